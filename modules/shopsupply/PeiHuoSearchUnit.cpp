/*
 * Searches the shop supply documents and hands the chosen ones back to the window that asked. One
 * form serves several bill kinds, with SetupForBillKind fitting labels and boxes to the kind.
 * RzBitBtn1Click joins the caller's base statement with searchConditions and fills the grid;
 * handBack then loads the chosen numbers into the caller's dataset and minimizes the form. The
 * pickers leave their SQL conditions in strings that count as long as their box has text.
 */
#include "PeiHuoSearchUnit.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace {

// The one holder of the form, shared by the open and close functions below.
TDocSearchInstance<TPeiHuoSearch> Instance;

} // namespace

TPeiHuoSearch& OpenPeiHuoSearch(const TDocSearchContext& context) { return Instance.open(context); }

void ClosePeiHuoSearchFor(const QString& formName) { Instance.closeFor(formName); }

// The order matters: the lookup fields are added before the grid that shows them, and the widgets
// exist before their signals are connected. The name caches are loaded last, StorageList only if
// Route could be loaded.
TPeiHuoSearch::TPeiHuoSearch() : TDocSearchForm(QStringLiteral("PeiHuoSearch"))
{
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    // The server rows carry codes; the names come from the cached sets. QDMC, for instance, is
    // found by matching the row's QDDM with QDDM in Route.
    CDS_main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 30, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"), QStringLiteral("渠道名称"));
    CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 30, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("storageID"), QStringLiteral("storageName"), QStringLiteral("终端名称"));
    // DM2 is looked up in the same list as DM1, since depending on the bill kind it is a warehouse
    // or a second shop.
    CDS_main->addLookupField(QStringLiteral("DM2MC"), kv::FieldType::String, 30, StorageList, QStringLiteral("DM2"),
                             QStringLiteral("storageID"), QStringLiteral("storageName"), QStringLiteral("仓库名称"));

    addInputGrid();
    const auto label = [this](const char* text, int row, int column) {
        return addLabel(QString::fromUtf8(text), row, column);
    };
    label("单据编号", 0, 0);
    cxTextEdit1 = addTextEdit("cxTextEdit1", 0, 0);
    label("关联单号", 0, 1);
    cxTextEdit2 = addTextEdit("cxTextEdit2", 0, 1);
    // Kept in a member, as are the notice, shop and second-party labels, because SetupForBillKind
    // changes their text or visibility.
    m_thirdLabel = label("申请单号", 1, 0);
    cxTextEdit3 = addTextEdit("cxTextEdit3", 1, 0);
    m_noticeLabel = label("通知单号", 1, 1);
    cxTextEdit4 = addTextEdit("cxTextEdit4", 1, 1);
    label("单据日期", 2, 0);
    cxButtonEdit4 = addButtonEdit("cxButtonEdit4", 2, 0);
    label("至", 2, 1);
    cxButtonEdit5 = addButtonEdit("cxButtonEdit5", 2, 1);
    m_shopLabel = label("商店代码", 3, 0);
    cxButtonEdit1 = addButtonEdit("cxButtonEdit1", 3, 0);
    m_secondLabel = label("调入仓库", 3, 1);
    cxButtonEdit2 = addButtonEdit("cxButtonEdit2", 3, 1);
    label("商品代码", 4, 0);
    cxButtonEdit3 = addButtonEdit("cxButtonEdit3", 4, 0);
    // Only the end date is typed; the others take Backspace and Enter.
    for (kv::ButtonEdit* edit : {cxButtonEdit4, cxButtonEdit1, cxButtonEdit2, cxButtonEdit3})
        fillByPicker(edit);

    QHBoxLayout* states = addRow();
    // Builds a state group with a caption for the set and one for the unset state, and puts it
    // into the common row.
    const auto group = [this, states](const char* name, const char* setItem, const char* unsetItem) {
        QGroupBox* g = stateGroup(name, setItem, unsetItem);
        states->addWidget(g);
        return g;
    };
    cxRadioGroup1 = group("cxRadioGroup1", "审核", "未审核");
    cxRadioGroup2 = group("cxRadioGroup2", "执行", "未执行");
    cxRadioGroup4 = group("cxRadioGroup4", "发出", "未发出");
    cxRadioGroup3 = group("cxRadioGroup3", "验收", "未验收");
    addSearchButtons(states);

    // The list after the columns names the state fields once more, so a renamed state field has to
    // be changed in both.
    addGrid(*CDS_main,
            {
                {"DJBH", "单据编号"},
                {"DJRQ", "日期"},
                {"DJGL", "关联单号"},
                {"YJWG", "完工日"},
                {"QDDM", "渠道代码"},
                {"QDMC", "渠道名称"},
                {"DM1", "终端代码"},
                {"DM1MC", "终端名称"},
                {"DM2", "仓库代码"},
                {"DM2MC", "仓库名称"},
                {"Manager", "业务员"},
                {"OrderID", "订单"},
                {"NoticeID", "通知单"},
                {"SL", "数量"},
                {"JE", "金额"},
                {"BZJE", "标准金额"},
                {"Acception", "验收"},
                {"Accepter", "验收人"},
                {"AccTime", "验收日期"},
                {"Checked", "审核"},
                {"Checker", "审核人"},
                {"CheckTime", "审核日期"},
                {"Send", "发出"},
                {"Sender", "发出人"},
                {"SendTime", "发出日期"},
                {"Executed", "执行"},
                {"Executer", "执行人"},
                {"ExecuteTime", "执行日期"},
                {"Stop", "终止"},
                {"Stoper", "终止人"},
                {"StopTime", "终止日期"},
                {"Notice", "通知"},
                {"NoticeEnd", "通知完成"},
                {"NoticeTime", "通知完成日"},
                {"RKEnd", "入库完成"},
                {"Remark", "备注"},
                {"ZDR", "制单人"},
                {"ZDRQ", "制单日期"},
            },
            {QStringLiteral("Acception"), QStringLiteral("Checked"), QStringLiteral("Send"), QStringLiteral("Executed"),
             QStringLiteral("Stop"), QStringLiteral("Notice"), QStringLiteral("NoticeEnd"), QStringLiteral("RKEnd")});
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查看当前记录"));
    addGridMenu();

    pickDateOnClick(cxButtonEdit4);
    pickDateOnClick(cxButtonEdit5);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit2PropertiesButtonClick(); });
    kv::connect(cxButtonEdit3, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit3PropertiesButtonClick(); });

    // A cache file that cannot be loaded leaves the names empty.
    if (LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表")))
        LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表"));
}

TPeiHuoSearch::~TPeiHuoSearch() = default;

// Fits the form to BillKindCaption by exact comparison, so a changed caption elsewhere would fall
// through all branches and leave labels and visibility as they are.
void TPeiHuoSearch::SetupForBillKind()
{
    const QString kind = BillKindCaption;
    const auto show = [](std::initializer_list<QWidget*> widgets, bool on) {
        for (QWidget* w : widgets)
            w->setVisible(on);
    };
    if (kind == u"商品调货管理") {
        // A transfer runs between two shops, so the second party is shown and both labels name a
        // shop. The third box takes the manual number, which searchConditions looks up in SGDH
        // instead of OrderID.
        m_shopLabel->setText(QStringLiteral("调出商店"));
        m_secondLabel->setText(QStringLiteral("调入商店"));
        m_thirdLabel->setText(QStringLiteral("手工单号"));
        show({m_secondLabel, cxButtonEdit2}, true);
        show({m_noticeLabel, cxTextEdit4, cxRadioGroup4}, false);
    } else if (kind == u"商店配货申请单" || kind == u"商店退货申请单") {
        // Requests and return applications come first in the chain: they have no order or notice
        // number to search by, and the sent and accepted states are hidden.
        m_shopLabel->setText(QStringLiteral("商店代码"));
        show({m_secondLabel, cxButtonEdit2, m_thirdLabel, cxTextEdit3, m_noticeLabel, cxTextEdit4, cxRadioGroup4,
              cxRadioGroup3},
             false);
    } else if (kind == u"商店配货通知单" || kind == u"商店退货通知单") {
        // Notices keep the third box, because they refer to the request they came from.
        m_shopLabel->setText(QStringLiteral("商店代码"));
        show({m_secondLabel, cxButtonEdit2, m_noticeLabel, cxTextEdit4, cxRadioGroup4, cxRadioGroup3}, false);
    } else if (kind == u"商店配货单" || kind == u"商店退货单") {
        // Deliveries and return bills keep both source numbers, and hide the checked and executed
        // groups instead.
        m_shopLabel->setText(QStringLiteral("商店代码"));
        show({m_secondLabel, cxButtonEdit2, cxRadioGroup1, cxRadioGroup2}, false);
    }
}

// Starts the search with a preset date range and empty boxes. Boxes hidden for the bill kind are
// emptied too, so they add no condition the user cannot see.
void TPeiHuoSearch::doShow()
{
    showLastMonth(cxButtonEdit4, cxButtonEdit5);
    clearEdits({cxTextEdit1, cxTextEdit2, cxTextEdit3, cxTextEdit4, cxButtonEdit1, cxButtonEdit2, cxButtonEdit3});
}

// Builds the part of the statement that follows the base SQL. Each filled box adds a piece
// beginning with " and ", so the base SQL must already end in a where clause. Texts are trimmed
// first, and a box holding just spaces counts as empty.
QString TPeiHuoSearch::searchConditions() const
{
    const auto text = [](const QLineEdit* e) { return e->text().trimmed(); };
    QString sql;
    // The numbers are compared for equality; part of a number finds nothing.
    if (!text(cxTextEdit1).isEmpty())
        sql += QStringLiteral(" and A.djbh=") + quotedSql(text(cxTextEdit1)) + QLatin1Char(' ');
    if (!text(cxTextEdit2).isEmpty())
        sql += QStringLiteral(" and DJGL=") + quotedSql(text(cxTextEdit2)) + QLatin1Char(' ');
    // The same box searches SGDH for a transfer and OrderID for the other kinds, in step with the
    // label set in SetupForBillKind.
    if (!text(cxTextEdit3).isEmpty())
        sql += BillKindCaption == u"商品调货管理"
                   ? QStringLiteral(" and SGDH = ") + quotedSql(text(cxTextEdit3)) + QLatin1Char(' ')
                   : QStringLiteral(" and OrderID=") + quotedSql(text(cxTextEdit3)) + QLatin1Char(' ');
    if (!text(cxTextEdit4).isEmpty())
        sql += QStringLiteral(" and NoticeID=") + quotedSql(text(cxTextEdit4)) + QLatin1Char(' ');
    // An emptied end date restricts nothing (an empty bound would find no document).
    const QString start = text(cxButtonEdit4);
    const QString end = text(cxButtonEdit5);
    if (!start.isEmpty())
        sql += QStringLiteral(" and djrq>=") + quotedSql(ConditionDateText(start)) + QLatin1Char(' ');
    if (!end.isEmpty())
        sql += QStringLiteral(" and djrq<=") + quotedSql(ConditionDateText(end)) + QLatin1Char(' ');
    // The groups are passed as executed, checked, accepted, sent, which is neither their order on
    // the screen nor that of their numbers.
    sql += stateConditions(cxRadioGroup2, cxRadioGroup1, cxRadioGroup3, cxRadioGroup4);
    // ShopCondition was written by the picker and may be left from an earlier choice; the box
    // decides whether it is used. Emptying the box is therefore enough to lift the restriction,
    // and the same holds for the second party and the products.
    if (!text(cxButtonEdit1).isEmpty())
        sql += ShopCondition;
    if (!text(cxButtonEdit2).isEmpty())
        sql += SecondPartyCondition;
    if (!text(cxButtonEdit3).isEmpty())
        sql += ProductCondition;
    return sql;
}

void TPeiHuoSearch::RzBitBtn1Click()
{
    // Checked before the wait message is shown and before the server is asked.
    CheckDateRangeText(cxButtonEdit4, cxButtonEdit5);
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The guard clears the message on an error as well as on the normal return.
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    // The newest documents come first, and within a day the highest number. The base SQL must give
    // the alias A to the table holding DJRQ and DJBH.
    OpenServerQuery(Context.baseSql + QLatin1Char(' ') + searchConditions()
                        + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC"),
                    QString(), *CDS_main);
}

// Loads the chosen documents into the caller's dataset and minimizes the form, which stays open
// for another choice. With nothing chosen it says so and returns false, and neither the dataset
// nor the window is touched.
bool TPeiHuoSearch::handBack()
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    const QString numbers = chosenNumbers();
    if (numbers.isEmpty()) {
        sayNoneChosen();
        return false;
    }
    // The target is optional; without one no query is sent, but the form is minimized and the call
    // still counts as done.
    if (Context.target)
        OpenServerQuery(
            handBackStatement(QStringLiteral("select * from ") + BillTableName + QStringLiteral(" where "), numbers),
            QString(), *Context.target);
    showMinimized();
    return true;
}

void TPeiHuoSearch::N1Click() { handBack(); }

// Hands back the whole result by selecting every row first. Unlike N1Click it minimizes the form
// even when handBack reports nothing chosen, as with an empty grid.
void TPeiHuoSearch::N2Click()
{
    DBGridEh1->selectAllRows();
    try {
        if (!handBack())
            showMinimized();
    } catch (...) {
        ShowWaitMessage(QString());
    }
}

// Offers customers of the two SXDM kinds and turns the choice into a condition on DM1. PickMany
// gets both the box and ShopCondition, which belong together in searchConditions.
void TPeiHuoSearch::cxButtonEdit1PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral("  and SXDM in ('3','8') ");
    PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit1, QStringLiteral("DM1"), ShopCondition);
}

// The same customers as for the first shop, but the condition is on DM2 and goes to
// SecondPartyCondition, so both can restrict one search.
void TPeiHuoSearch::cxButtonEdit2PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral("  and SXDM in ('3','8') ");
    PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit2, QStringLiteral("DM2"), SecondPartyCondition);
}

// No extra condition narrows the product picker; the choice becomes a condition on ProductID,
// which the base SQL has to be able to resolve.
void TPeiHuoSearch::cxButtonEdit3PropertiesButtonClick()
{
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit3, QStringLiteral("ProductID"), ProductCondition);
}
