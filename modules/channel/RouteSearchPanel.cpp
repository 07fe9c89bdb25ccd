// The search panel of the channel document forms (its layout, opening, pickers, reset and find) and
// the find button that opens the search dialog.

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"

#include "RouteBaseUnit.h"
#include "RouteSearchUnit.h"

namespace {

// Runs the action on Enter in the watched controls.
class EnterKeys : public QObject {
public:
    // The object watches nothing by itself: each control has to install it as its event filter.
    // One instance can serve many controls, since the action does not depend on which one got the
    // key.
    EnterKeys(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The find can end in EAbort, and an exception must not travel through Qt's event
                // dispatch, so the action runs under the guard.
                kv::guard(m_action);
                // Enter is used up here and does not reach the control; other keys go on to it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// Trimmed, so an edit holding only blanks counts as empty in the find. The pointer must not be
// null; optional edits are tested before the call.
QString text(const QLineEdit* edit) { return edit->text().trimmed(); }

} // namespace

// The order of the calls is the order on the screen, five label and control pairs to a row. The
// kind decides the wording of two boxes and whether cxComboBox4 and cxTextEdit13 are made at all,
// so code using those two has to test them for null.
void TRouteBase::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    dxDockPanel2->setDockSide(Qt::BottomDockWidgetArea);
    QWidget* area = dxDockPanel2->content();
    auto* grid = new QGridLayout(area);
    int cell = 0;
    // Each pair takes two grid columns. The eighth control, with cell 7, lands in row 7/5 = 1 at
    // pair 7%5 = 2: its label in grid column 4, the control itself in column 5.
    const auto place = [&](QWidget* w, const QString& label) {
        const int row = cell / 5;
        const int column = cell % 5;
        grid->addWidget(new QLabel(label, area), row, column * 2);
        grid->addWidget(w, row, column * 2 + 1);
        ++cell;
        return w;
    };
    const auto lineEdit = [&](const char* name, const QString& label) {
        auto* e = new QLineEdit(area);
        e->setObjectName(QString::fromLatin1(name));
        place(e, label);
        return e;
    };
    const auto buttonEdit = [&](const char* name, const QString& label) {
        auto* e = new kv::ButtonEdit(area);
        e->setObjectName(QString::fromLatin1(name));
        place(e, label);
        return e;
    };
    // The items come as one comma-separated text, and their order is a contract with
    // searchPanelSql, which works with indexes. 全部 has to be among them: selecting a text that a
    // non-editable box does not hold changes nothing, and the box would stay on its first item.
    const auto combo = [&](const char* name, const QString& label, const QString& items) {
        auto* box = new QComboBox(area);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(items.split(u','));
        box->setCurrentText(QStringLiteral("全部"));
        place(box, label);
        return box;
    };
    const bool delivery = m_kind.delivery;
    RzEdit1 = lineEdit("RzEdit1", QStringLiteral("单据编号"));
    cxButtonEdit3 = buttonEdit("cxButtonEdit3", QStringLiteral("日  期  起"));
    cxButtonEdit4 = buttonEdit("cxButtonEdit4", QStringLiteral("日  期  止"));
    // Only the words differ between the kinds. Index 0 is the unset state, 1 the set one and 2
    // all, so the find can use the index without knowing the kind.
    cxComboBox1 = combo("cxComboBox1", delivery ? QStringLiteral("验收") : QStringLiteral("审核"),
                        delivery ? QStringLiteral("未验收,验收,全部") : QStringLiteral("未审核,审核,全部"));
    cxComboBox2 = combo("cxComboBox2", delivery ? QStringLiteral("发出") : QStringLiteral("执行"), m_kind.stateItems);
    cxComboBox3 = combo("cxComboBox3", QStringLiteral("打印"), QStringLiteral("未打印,打印,全部"));
    cxcmb10 = combo("cxcmb10", QStringLiteral("终止"), QStringLiteral("未终止,终止,全部"));
    cxButtonEdit5 = buttonEdit("cxButtonEdit5", QStringLiteral("代      理"));
    cxButtonEdit6 = buttonEdit("cxButtonEdit6", QStringLiteral("仓      库"));
    cxTextEdit9 = lineEdit("cxTextEdit9", QStringLiteral("关联单号"));
    cxButtonEdit7 = buttonEdit("cxButtonEdit7", QStringLiteral("商品"));
    cxButtonEdit8 = buttonEdit("cxButtonEdit8", QStringLiteral("店铺"));
    if (!m_kind.recheckPieces.isEmpty())
        cxComboBox4 = combo("cxComboBox4", QStringLiteral("复审"), QStringLiteral("未复审,复审,全部"));
    if (m_kind.searchesManualNumber)
        cxTextEdit13 = lineEdit("cxTextEdit13", QStringLiteral("手工单号"));
    // The partner edits are filled by their pickers.
    for (kv::ButtonEdit* e : {cxButtonEdit5, cxButtonEdit6, cxButtonEdit7, cxButtonEdit8})
        e->setReadOnly(true);
    auto* RzBitBtn1 = new QToolButton(area);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setText(QStringLiteral("查找"));
    auto* RzBitBtn2 = new QToolButton(area);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    // One row below the last control: after 12 controls cell is 12, the last one sits in row 11/5
    // = 2 and the buttons go to row 12/5 + 1 = 3.
    const int buttonsRow = cell / 5 + 1;
    grid->addWidget(RzBitBtn1, buttonsRow, 0);
    grid->addWidget(RzBitBtn2, buttonsRow, 1);
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });

    // The panel is pinned first, so that it does not slide away while the picker has the focus.
    // The picker starts from the server's date, not from the one already in the edit, and a cancel
    // leaves the edit unchanged.
    const auto datePicker = [this](kv::ButtonEdit* edit) {
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [this, edit] {
            dxDockPanel2->setAutoHide(false);
            TSelectDateCon picker;
            picker.SetDate(ShortDateText(GetServerDate()));
            if (picker.showModal() == kv::mrOk)
                edit->setText(picker.GetDate());
        });
    };
    datePicker(cxButtonEdit3);
    datePicker(cxButtonEdit4);
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit5PropertiesButtonClick(); });
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit6PropertiesButtonClick(); });
    kv::connect(cxButtonEdit7, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit7PropertiesButtonClick(); });
    kv::connect(cxButtonEdit8, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit8PropertiesButtonClick(); });

    // Enter finds; the return notice's re-check box takes no Enter.
    auto* enter = new EnterKeys(this, [this] { RzBitBtn1Click(); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{RzEdit1, cxButtonEdit3, cxButtonEdit4, cxComboBox1, cxComboBox3, cxcmb10})
        w->installEventFilter(enter);
    if (cxComboBox4 != nullptr && m_kind.recheckTakesEnter)
        cxComboBox4->installEventFilter(enter);
    dxDockPanel2->setAutoHide(true);
    dxDockPanel2->hidePanel();
}

// Undoes the hidden state the panel is built with and sets the date range anew at each opening,
// overwriting dates typed before. With BillCount 7 the range runs from seven days ago to today,
// eight calendar days; with 0 it is today alone. The server's date is used, so a wrong clock on
// the workstation does not shift it.
void TRouteBase::btnLocateClick()
{
    dxDockPanel2->setAutoHide(false);
    dxDockPanel2->showPanel();
    const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
    const QDate today = GetServerDate();
    cxButtonEdit3->setText(ShortDateText(today.addDays(-days)));
    cxButtonEdit4->setText(ShortDateText(today));
}

void TRouteBase::cxButtonEdit5PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" AND SXDM='4'");
    // The edit and AgentCondition belong together: the find adds the condition only while the edit
    // has text.
    PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit5, QStringLiteral("DM1"), AgentCondition);
}

void TRouteBase::cxButtonEdit6PropertiesButtonClick()
{
    TStorageSel picker;
    picker.ExtraCondition = QStringLiteral("  and xzdm<>3 ");
    PickMany(picker, QStringLiteral("仓库多选"), cxButtonEdit6, QStringLiteral("DM2"), StorageCondition);
}

void TRouteBase::cxButtonEdit7PropertiesButtonClick()
{
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit7, QStringLiteral("ProductID"), ProductCondition);
}

// Unlike the other partner pickers this one takes a single shop and builds its condition here. A
// CustomerID of S01 gives the condition and DM3='S01', and the edit shows 'S01' with its quotes. A
// cancel keeps the earlier choice.
void TRouteBase::cxButtonEdit8PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" AND SXDM in ('3','7','8') ");
    if (picker.showModal() != kv::mrOk)
        return;
    const QString shop = quotedSql(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
    ShopCondition = QStringLiteral(" and DM3=") + shop;
    cxButtonEdit8->setText(shop);
}

// Empties the criteria but keeps the document number in RzEdit1. The partner conditions keep their
// text, yet they drop out of the next find because their edits are now empty.
void TRouteBase::RzBitBtn2Click()
{
    // The search goes down through all levels and would also meet the line edit inside an editable
    // combo box, hence the test on the parent.
    for (QLineEdit* e : dxDockPanel2->content()->findChildren<QLineEdit*>())
        if (e != RzEdit1 && qobject_cast<QComboBox*>(e->parent()) == nullptr)
            e->clear();
    for (QComboBox* box : dxDockPanel2->content()->findChildren<QComboBox*>())
        box->setCurrentText(QStringLiteral("全部"));
    dxDockPanel2->setAutoHide(true);
}

// Turns the panel into one statement. It is not a silent getter: it may ask for a print count, and
// a date that cannot be converted leaves it as EConvertError, which the caller turns into a
// message.
QString TRouteBase::searchPanelSql()
{
    // value() answers an empty text for an index outside the list, -1 included. So 全部 at index 2
    // adds nothing to a list of two pieces, and a box the kind does not have adds nothing either.
    const auto piece = [](const QStringList& pieces, const QComboBox* box) {
        return box != nullptr ? pieces.value(box->currentIndex()) : QString();
    };
    QString pieces;
    if (!text(RzEdit1).isEmpty())
        pieces += QStringLiteral(" and A.djbh=") + quotedSql(text(RzEdit1));
    if (!text(cxButtonEdit3).isEmpty())
        pieces += QStringLiteral(" and A.djrq>='") + ConditionDateText(text(cxButtonEdit3)) + QStringLiteral("' ");
    if (!text(cxButtonEdit4).isEmpty())
        pieces += QStringLiteral(" and A.djrq<='") + ConditionDateText(text(cxButtonEdit4)) + QStringLiteral("' ");
    pieces += piece(m_kind.searchPieces1, cxComboBox1);
    pieces += piece(m_kind.searchPieces2, cxComboBox2);
    // A document whose counter is null counts as unprinted, just like one with 0.
    if (cxComboBox3->currentIndex() == 0) {
        pieces += QStringLiteral(" and (A.spare8=0 or A.spare8 is null)");
    } else if (cxComboBox3->currentIndex() == 1) {
        // The count is a lower bound: 3 finds documents printed three times or more. After a
        // cancel the find still runs, without any condition on printing.
        QString count = QStringLiteral("1");
        if (kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), count))
            pieces += QStringLiteral(" and A.spare8>=") + quotedSql(count.trimmed());
    }
    pieces += piece(m_kind.recheckPieces, cxComboBox4);
    if (!text(cxTextEdit9).isEmpty())
        pieces += QStringLiteral(" and A.DJGL=") + quotedSql(text(cxTextEdit9));
    // A null Stop is read as 0, so documents that carry no stop mark are found as not stopped.
    if (cxcmb10->currentIndex() == 0)
        pieces += QStringLiteral(" and IsNull(A.Stop,'0')='0'");
    else if (cxcmb10->currentIndex() == 1)
        pieces += QStringLiteral(" and A.Stop=1");
    // From here the edit's text only switches the condition on; the condition itself was stored
    // when the partner was picked. Testing the stored text instead would bring back choices the
    // reset has cleared.
    if (!text(cxButtonEdit5).isEmpty())
        pieces += AgentCondition;
    if (!text(cxButtonEdit6).isEmpty())
        pieces += StorageCondition;
    if (!text(cxButtonEdit7).isEmpty())
        pieces += ProductCondition;
    if (cxTextEdit13 != nullptr && !text(cxTextEdit13).isEmpty())
        pieces += QStringLiteral(" and A.Spare3 like '%") + doubledQuotes(text(cxTextEdit13)) + QStringLiteral("%'");
    if (!text(cxButtonEdit8).isEmpty())
        pieces += ShopCondition;
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    // The join lets conditions reach the columns of the lines, and DISTINCT folds the result back:
    // a document with five lines would otherwise appear five times. The left join keeps documents
    // that have no lines yet. A user with entries in UserListMX sees only documents whose DM1 is
    // among them; a user without entries is not restricted.
    return QStringLiteral(" select DISTINCT A.* from ") + m_kind.headerTable + QStringLiteral(" A left join  ")
           + m_kind.linesTable + QStringLiteral(" B ON A.DJBH=B.DJBH ")
           + (m_kind.searchWideWhere ? QStringLiteral(" WHERE") : QStringLiteral("WHERE"))
           + QStringLiteral(" ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
           + QStringLiteral(" AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =") + user
           + QStringLiteral(" )) ") + pieces + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC");
}

void TRouteBase::RzBitBtn1Click()
{
    // Always throws, so the code after a call to it runs only on success.
    const auto fail = [](const std::exception& e) {
        kv::messageBox(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), QString(),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
        throw kv::EAbort();
    };
    // Stands outside the try: an exception from the range check is not reported as a connection
    // error.
    CheckDateRangeText(cxButtonEdit3, cxButtonEdit4);
    QString sql;
    try {
        // Built before the grid is detached, so a bad date leaves nothing to undo.
        sql = searchPanelSql();
    } catch (const kv::EConvertError& e) {
        fail(e);
    }
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The list is replaced as a whole, so the grid and the controls are taken off first and do not
    // follow each record while it loads.
    DetachMainGrid();
    CDS_main->disableControls();
    CDS_delta->disableControls();
    try {
        OpenServerQuery(sql, QString(), *CDS_main);
    } catch (const std::exception& e) {
        // Everything is put back before fail, which throws and would otherwise leave the controls
        // disabled and the wait message standing. Each disableControls needs its enableControls on
        // both ways out.
        CDS_main->enableControls();
        CDS_delta->enableControls();
        ShowWaitMessage(QString());
        AttachMainGrid();
        fail(e);
    }
    CDS_main->enableControls();
    CDS_delta->enableControls();
    // The open hooked the list in and loaded the current document's lines.
    ShowWaitMessage(QString());
}

// Hands the dialog a statement that ends inside its WHERE clause, so that it can append further
// pieces beginning with "and". CDS_main goes along as the target: the documents chosen there are
// loaded straight into this form's list.
void TRouteBase::ToolButton7Click()
{
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    // The form whose button was pressed is the active document window.
    TRouteSearch& search =
        OpenRouteSearch({QStringLiteral(" select * from ") + kind().headerTable
                             + QStringLiteral(" WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
                             + QStringLiteral(" AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
                             + user + QStringLiteral(" ))"),
                         CDS_main, objectName()});
    // Must be set before SetupForKind, which chooses the inputs by this caption.
    search.KindCaption = kind().caption;
    search.SetupForKind();
    search.show();
    search.setWindowState(Qt::WindowMaximized);
}
