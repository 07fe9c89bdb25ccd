/*
 * Searches allocation documents and hands the chosen ones back to the window that opened the
 * search. The picker buttons turn ticked parties and products into SQL fragments held in members,
 * and searchConditions joins these with the typed fields behind the caller's base statement.
 * RzBitBtn1Click loads the matches into CDS_main, and handBack then queries the chosen document
 * numbers into the caller's target dataset. One file-level instance serves the open and close
 * functions.
 */
#include "AllocateSearchUnit.h"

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
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace {

TDocSearchInstance<TAllocateSearch> Instance;

const QString kParties = QStringLiteral("  and SXDM in ('3','7', '4','2','8')");

// The parties ticked in the picker as a condition on their codes: the allocations name their
// parties by CustomerID, while the picker's own condition names their default warehouses.
bool pickParties(kv::ButtonEdit* edit, QString& condition)
{
    // Callers get only the "in (...)" part and must put the column name in front of it. Ticking A1
    // and B2 gives "in ('A1','B2') ", while the edit shows the two names joined by a comma.
    TCustomerSel picker;
    picker.ExtraCondition = kParties;
    picker.SelectMode = QStringLiteral("经销商多选");
    // Leaving the picker without OK returns false before the edit or the condition is touched, so
    // the earlier choice stays in force.
    if (picker.showModal() != kv::mrOk)
        return false;
    QStringList codes;
    QStringList names;
    kv::DataSet& rows = *picker.Temp;
    // Rows ticked earlier may be hidden by the picker's filter, so it is switched off before the
    // walk collects them.
    rows.setFiltered(false);
    for (rows.first(); !rows.eof(); rows.next())
        if (rows.fieldByName(u"sel").asString() == u"1") {
            codes << quotedSql(rows.fieldByName(u"CustomerID").asString().trimmed());
            names << rows.fieldByName(u"CustomerName").asString().trimmed();
        }
    edit->setText(names.join(QLatin1Char(',')));
    // Confirming with nothing ticked is still a success and yields an empty condition, since "in
    // ()" would not be valid SQL. Callers read the empty text as no restriction.
    condition =
        codes.isEmpty() ? QString() : QStringLiteral("in (") + codes.join(QLatin1Char(',')) + QStringLiteral(") ");
    return true;
}

} // namespace

TAllocateSearch& OpenAllocateSearch(const TDocSearchContext& context) { return Instance.open(context); }

void CloseAllocateSearchFor(const QString& owner) { Instance.closeFor(owner); }

TAllocateSearch::TAllocateSearch() : TDocSearchForm(QStringLiteral("AllocateSearch"))
{
    // The three datasets are created before the lookup fields because those fields take Route and
    // StorageList as their sources.
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    CDS_main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 30, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"), QStringLiteral("渠道名称"));
    // Each party code is matched against storageID, and the name found appears under the code's
    // own name plus MC, so DM1 yields DM1MC.
    for (const char* party : {"DM1", "DM2", "DM3"})
        CDS_main->addLookupField(QString::fromLatin1(party) + QStringLiteral("MC"), kv::FieldType::String, 30,
                                 StorageList, QString::fromLatin1(party), QStringLiteral("storageID"),
                                 QStringLiteral("storageName"));

    addInputGrid();
    const auto label = [this](const char* text, int row, int column) {
        addLabel(QString::fromUtf8(text), row, column);
    };
    label("单据编号", 0, 0);
    cxTextEdit1 = addTextEdit("cxTextEdit1", 0, 0);
    label("调入方", 0, 1);
    cxButtonEdit1 = addButtonEdit("cxButtonEdit1", 0, 1);
    label("单据日期", 1, 0);
    cxButtonEdit4 = addButtonEdit("cxButtonEdit4", 1, 0);
    label("至", 1, 1);
    cxButtonEdit5 = addButtonEdit("cxButtonEdit5", 1, 1);
    label("商品代码", 2, 0);
    cxButtonEdit6 = addButtonEdit("cxButtonEdit6", 2, 0);
    label("调  出  方", 2, 1);
    cxButtonEdit2 = addButtonEdit("cxButtonEdit2", 2, 1);
    label("手工单号", 3, 0);
    cxButtonEdit3 = addButtonEdit("cxButtonEdit3", 3, 0);
    label("关联单号", 3, 1);
    cxButtonEdit7 = addButtonEdit("cxButtonEdit7", 3, 1);
    for (kv::ButtonEdit* edit : {cxButtonEdit4, cxButtonEdit6, cxButtonEdit1, cxButtonEdit2})
        fillByPicker(edit);

    QHBoxLayout* states = addRow();
    // Each tuple carries the address of a member, so the loop fills cxRadioGroup1 to cxRadioGroup3
    // themselves, which searchConditions reads later.
    for (const auto& [group, name, setItem, unsetItem] :
         {std::tuple{&cxRadioGroup1, "cxRadioGroup1", "审核", "未审核"},
          std::tuple{&cxRadioGroup2, "cxRadioGroup2", "执行", "未执行"},
          std::tuple{&cxRadioGroup3, "cxRadioGroup3", "验收", "未验收"}}) {
        *group = stateGroup(name, setItem, unsetItem);
        states->addWidget(*group);
    }
    addSearchButtons(states);

    addGrid(*CDS_main,
            {
                {"DJBH", "单据编号"},         {"DJRQ", "日期"},        {"DJGL", "关联单号"},
                {"JGXZ", "价格选择"},         {"SGDH", "手工单号"},    {"QDDM", "渠道代码"},
                {"QDMC", "渠道名称"},         {"DM1", "协调方代码"},   {"DM1MC", "协调方名称"},
                {"DM2", "申请方代码"},        {"DM2MC", "申请方名称"}, {"DM3", "商店代码"},
                {"DM3MC", "商店名称"},        {"Manager", "业务员"},   {"OrderID", "订单"},
                {"NoticeID", "通知单"},       {"SL", "数量"},          {"JE", "金额"},
                {"BZJE", "标准金额"},         {"Acception", "验收"},   {"Accepter", "验收人"},
                {"AccTime", "验收日期"},      {"Checked", "审核"},     {"Checker", "审核人"},
                {"CheckTime", "审核日期"},    {"Send", "发出"},        {"Sender", "发出人"},
                {"SendTime", "发出日期"},     {"Executed", "执行"},    {"Executer", "执行人"},
                {"ExecuteTime", "执行日期"},  {"Stop", "终止"},        {"Stoper", "终止人"},
                {"StopTime", "终止日期"},     {"Notice", "通知"},      {"NoticeEnd", "通知完成"},
                {"NoticeTime", "通知完成日"}, {"RKEnd", "入库完成"},   {"Remark", "备注"},
                {"YJWG", "完工日"},           {"ZDR", "制单人"},       {"ZDRQ", "制单日期"},
            },
            {QStringLiteral("Acception"), QStringLiteral("Checked"), QStringLiteral("Send"), QStringLiteral("Executed"),
             QStringLiteral("Stop"), QStringLiteral("Notice"), QStringLiteral("NoticeEnd"), QStringLiteral("RKEnd")});
    addGridMenu();

    pickDateOnClick(cxButtonEdit4);
    pickDateOnClick(cxButtonEdit5);
    for (kv::ButtonEdit* edit : {cxButtonEdit1, cxButtonEdit3, cxButtonEdit7})
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this,
                    [this] { kv::guard([this] { cxButtonEdit1PropertiesButtonClick(); }); });
    kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this,
                [this] { kv::guard([this] { cxButtonEdit2PropertiesButtonClick(); }); });
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this,
                [this] { kv::guard([this] { cxButtonEdit6PropertiesButtonClick(); }); });

    // Each table stands alone: a missing one leaves its names empty.
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表"));
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表"));
}

TAllocateSearch::~TAllocateSearch() = default;

// The constructor titles DM1 and DM2 as 协调方 and 申请方; here they become 调出方 and 调入方, and the two
// shop columns are hidden.
void TAllocateSearch::showForAllocate()
{
    for (const auto& [field, title] : {std::pair{"DM1", "调出方代码"}, std::pair{"DM1MC", "调出方名称"},
                                       std::pair{"DM2", "调入方代码"}, std::pair{"DM2MC", "调入方名称"}})
        DBGridEh1->setColumnTitle(DBGridEh1->columnOfField(QString::fromLatin1(field)), QString::fromUtf8(title));
    for (const char* field : {"DM3", "DM3MC"})
        DBGridEh1->setColumnVisible(DBGridEh1->columnOfField(QString::fromLatin1(field)), false);
}

void TAllocateSearch::showForApplication()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cxButtonEdit2, cxButtonEdit3, cxRadioGroup3, cxButtonEdit7})
        w->setVisible(false);
    // These labels have no member of their own, so they are found by their exact text. A caption
    // changed in the constructor, even in its spacing, must be changed here too, or the label
    // stays visible beside a hidden edit.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->text() == u"调  出  方" || label->text() == u"手工单号" || label->text() == u"关联单号")
            label->setVisible(false);
}

void TAllocateSearch::doShow()
{
    showLastMonth(cxButtonEdit4, cxButtonEdit5);
    clearEdits({cxTextEdit1, cxButtonEdit1});
}

// The edits show only names, while the filter lives in a separate member. Emptying an edit must
// therefore empty its condition too, or the search would go on filtering by a choice no longer on
// screen.
void TAllocateSearch::pickerEditCleared(QLineEdit* edit)
{
    if (edit == cxButtonEdit1)
        InShopCondition.clear();
    else if (edit == cxButtonEdit2)
        OutShopCondition.clear();
    else if (edit == cxButtonEdit6)
        ProductCondition.clear();
}

// Every fragment brings its own leading " and", so the base statement must already end inside a
// WHERE clause. It must also use the alias A for the documents, as several conditions and the sort
// order name it.
QString TAllocateSearch::searchConditions() const
{
    const auto text = [](const QLineEdit* e) { return e->text().trimmed(); };
    // The wildcards are added before quoting so that they land inside the literal: 12 becomes
    // '%12%' and matches anywhere in the number. The document number above is compared for
    // equality instead.
    const auto containing = [](const QString& value) {
        return quotedSql(QStringLiteral("%") + value + QStringLiteral("%"));
    };
    QString sql;
    if (!text(cxTextEdit1).isEmpty())
        sql += QStringLiteral(" and A.djbh=") + quotedSql(text(cxTextEdit1)) + QLatin1Char(' ');
    const QString start = text(cxButtonEdit4);
    const QString end = text(cxButtonEdit5);
    // Both bounds are inclusive. Without a start text only the upper bound is applied, so the
    // search reaches back to the oldest document.
    if (!start.isEmpty())
        sql += QStringLiteral(" and djrq>='") + doubledQuotes(start) + QStringLiteral("' and djrq<='")
               + doubledQuotes(end) + QStringLiteral("' ");
    else
        sql += QStringLiteral(" and djrq<='") + doubledQuotes(end) + QStringLiteral("' ");
    // The groups are passed as 执行, 审核, 验收, which is not their order on the form.
    sql += stateConditions(cxRadioGroup2, cxRadioGroup1, cxRadioGroup3, nullptr);
    if (!text(cxButtonEdit3).isEmpty())
        sql += QStringLiteral(" and A.SGDH like ") + containing(text(cxButtonEdit3)) + QLatin1Char(' ');
    // The stored conditions are appended unchanged, so they must arrive complete with " and" and
    // their column, or empty.
    sql += ProductCondition + OutShopCondition;
    if (!text(cxButtonEdit7).isEmpty())
        sql += QStringLiteral(" and A.DJGL like ") + containing(text(cxButtonEdit7)) + QLatin1Char(' ');
    return sql + InShopCondition;
}

void TAllocateSearch::RzBitBtn1Click()
{
    CheckDateRangeText(cxButtonEdit4, cxButtonEdit5);
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The guard takes the wait message down on every way out, including the exceptions thrown
    // below.
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    try {
        OpenServerQuery(Context.baseSql + QLatin1Char(' ') + searchConditions()
                            + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC"),
                        QString(), *CDS_main);
    } catch (const kv::EAbort&) {
        // An abort passes through untouched, so no connection error is shown for it.
        throw;
    } catch (const std::exception& e) {
        // The guard would run only after the message box closes, so the wait message is cleared by
        // hand before the box opens.
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), QString(),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
        // The user has already seen the error, so it continues as an abort, which stops the caller
        // without carrying the original exception further.
        throw kv::EAbort();
    }
}

// Returns false only when no document is chosen, and the window then stays open for another try.
// Otherwise the chosen documents are loaded in full into the caller's dataset and the window is
// minimised. Without a target the query is skipped, but the call still counts as done.
bool TAllocateSearch::handBack()
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    const QString numbers = chosenNumbers();
    if (numbers.isEmpty()) {
        ShowWaitMessage(QString());
        sayNoneChosen();
        return false;
    }
    if (Context.target)
        OpenServerQuery(
            handBackStatement(QStringLiteral("select * from ") + DocumentTable + QStringLiteral(" where "), numbers),
            QString(), *Context.target);
    showMinimized();
    return true;
}

void TAllocateSearch::N1Click() { handBack(); }

void TAllocateSearch::N2Click()
{
    DBGridEh1->selectAllRows();
    // handBack minimises only on success; this guard does so as well when nothing was chosen or
    // the query throws.
    const auto minimise = qScopeGuard([this] { showMinimized(); });
    handBack();
}

void TAllocateSearch::cxButtonEdit1PropertiesButtonClick()
{
    QString condition;
    if (!pickParties(cxButtonEdit1, condition))
        return;
    // The receiving party sits in DM3 for the shop application document and in DM2 for the others.
    // Ticking A1 on such another document stores " and  DM2 in ('A1') ", and an empty pick stores
    // nothing, which lifts the restriction.
    const QString party = DocumentCaption == u"商店调拨申请单" ? QStringLiteral("DM3") : QStringLiteral("DM2");
    InShopCondition = condition.isEmpty() ? QString() : QStringLiteral(" and  ") + party + QLatin1Char(' ') + condition;
}

void TAllocateSearch::cxButtonEdit2PropertiesButtonClick()
{
    QString condition;
    if (!pickParties(cxButtonEdit2, condition))
        return;
    if (condition.isEmpty())
        OutShopCondition.clear();
    else if (DocumentCaption == u"商店调拨单")
        OutShopCondition = QStringLiteral(" and  DM1 ") + condition;
}

void TAllocateSearch::cxButtonEdit6PropertiesButtonClick()
{
    TProductSel picker;
    // The products are matched on ProductID, and the condition goes into ProductCondition, which
    // the next search picks up; picking alone does not refresh the grid.
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit6, QStringLiteral("ProductID"), ProductCondition);
}
