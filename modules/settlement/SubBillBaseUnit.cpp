/*
 * Carries a settlement bill through its life on one form, with the list of bills on the left and
 * the current bill's header and lines on the right. A derived bill supplies a TSubBillKind and the
 * hooks for loading, picking and totalling; the code here branches on that kind. CDS_main holds
 * the headers and CDS_Delta the lines of the current one. Loading the list ends in a scroll that
 * brings the lines, and editing locks the list so that the two stay together. m_partyCode
 * remembers whose lines the bill holds, and refreshControls has to follow a change of CDS_main's
 * state.
 */
#include "SubBillBaseUnit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "BillSteps.h"

namespace {

using settlement::errorBox;
using settlement::hint;

const QString ConnectionError = QString::fromUtf8(settlement::ConnectionError);

} // namespace

// The kind is copied into m_bill before the body runs. buildLayout comes last because it reads
// that copy and binds its fields to CDS_main, DM1MC among them.
TSubBillBase::TSubBillBase(const TSubBillKind& bill)
    : TSettlementBill(bill.kind.formName, bill.kind.caption, bill.kind.linesTable), m_bill(bill)
{
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    Information = new kv::DataSet(QStringLiteral("Information"), this);
    LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表加载"));
    LoadCacheTable(*Information, QStringLiteral("Information"), QStringLiteral("Information内存表加载"));
    // Without a name column in the header, DM1MC is a lookup: the row's DM1 is sought as
    // CustomerID in CustomerList and the CustomerName found is shown. A stored name needs no
    // lookup, as RZ12ButtonClick writes it.
    if (!m_bill.partyNameStored)
        CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 60, CustomerList,
                                 QStringLiteral("DM1"), QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    m_moveWaitText = QStringLiteral("等待");
    buildLayout();
}

TSubBillBase::~TSubBillBase() = default;

void TSubBillBase::buildLayout()
{
    auto* layout = new QHBoxLayout(this);
    buildList({{"Checked", "审核"}});
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this,
                [this](int, const QString& field) { ToggleIndexSort(CDS_main, field); });
    layout->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 3);
    right->addWidget(ToolBar1);
    // Entries with a null handler are dealt with below: two are hidden, the others get lambdas
    // because they pass an argument or call close. The names matter, since buttonByName finds the
    // buttons by them, here and in btnrefreshClick.
    const struct {
        const char* name;
        const char* caption;
        void (TSubBillBase::*handler)();
    } tools[] = {
        {"btnSave", "保存F2", &TSubBillBase::btnSaveClick},
        {"ToolButton2", "新增", &TSubBillBase::btnNewClick},
        {"ToolButton3", "修改", &TSubBillBase::btnEditClick},
        {"ToolButton4", "取消", &TSubBillBase::btnCancelClick},
        {"btnDelete", "删除", &TSubBillBase::btnDeleteClick},
        {"ToolButton6", "审核", &TSubBillBase::btnCheckClick},
        {"ToolButton10", "检索", nullptr},
        {"ToolButton11", "查找", nullptr},
        {"ToolButton12", "打印", nullptr},
        {"ToolButton13", "预览", nullptr},
        {"btnrefresh", "刷新", &TSubBillBase::btnrefreshClick},
        {"ToolButton15", "关闭", nullptr},
    };
    for (const auto& t : tools) {
        QToolButton* b = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
        if (t.handler != nullptr)
            kv::connect(b, &QToolButton::clicked, this, t.handler);
    }
    ToolBar1->buttonByName(QStringLiteral("ToolButton10"))->setVisible(false);
    ToolBar1->buttonByName(QStringLiteral("ToolButton11"))->setVisible(false);
    kv::connect(ToolBar1->buttonByName(QStringLiteral("ToolButton12")), &QToolButton::clicked, this,
                [this] { print(true); });
    kv::connect(ToolBar1->buttonByName(QStringLiteral("ToolButton13")), &QToolButton::clicked, this,
                [this] { print(false); });
    kv::connect(ToolBar1->buttonByName(QStringLiteral("ToolButton15")), &QToolButton::clicked, this,
                [this] { close(); });

    auto* header = new QHBoxLayout;
    right->addLayout(header);
    // refreshControls leaves the fields built here alone, so they stay read-only while the bill is
    // edited too.
    const auto readOnlyEdit = [this](QWidget* parent, QFormLayout* form, const char* name, const char* label,
                                     const char* field) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), parent);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        form->addRow(QString::fromUtf8(label), edit);
    };
    auto* info = new QGroupBox(QStringLiteral("单据信息"), this);
    auto* infoForm = new QFormLayout(info);
    readOnlyEdit(info, infoForm, "RZ1", "单据编号", "DJBH");
    if (m_bill.dateTyped) {
        auto* date = new kv::DBDateEdit(QStringLiteral("Rz2"), info);
        date->bind(CDS_main, QStringLiteral("DJRQ"));
        infoForm->addRow(QStringLiteral("单据日期"), date);
        Rz2 = date;
    } else {
        readOnlyEdit(info, infoForm, "Rz2", "单据日期", "DJRQ");
        // The lambda returns nothing, so the edit is fetched by name from the group box that owns
        // it. Rz2 is thus set in both branches.
        Rz2 = info->findChild<QWidget*>(QStringLiteral("Rz2"));
    }
    header->addWidget(info);
    auto* parties = new QGroupBox(QStringLiteral("供需方"), this);
    auto* partyForm = new QFormLayout(parties);
    RZ12 = new kv::DBButtonEdit(QStringLiteral("RZ12"), parties);
    RZ12->bind(CDS_main, QStringLiteral("DM1MC"));
    // A typed code needs the event filter, which swaps code and name on focus. Otherwise the field
    // just displays the name and the party comes from its button.
    if (m_bill.partyTyped)
        RZ12->installEventFilter(this);
    else
        RZ12->setReadOnly(true);
    lblParty = new QLabel(m_bill.partyLabel, parties);
    lblParty->setObjectName(QStringLiteral("lblParty"));
    partyForm->addRow(lblParty, RZ12);
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, &TSubBillBase::RZ12ButtonClick);
    header->addWidget(parties);
    auto* extra = new QGroupBox(QStringLiteral("附加信息"), this);
    auto* extraForm = new QFormLayout(extra);
    readOnlyEdit(extra, extraForm, "RZ21", "制单人", "ZDR");
    readOnlyEdit(extra, extraForm, "RZ22", "审核人", "Checker");
    readOnlyEdit(extra, extraForm, "RZ23", "制单日期", "ZDRQ");
    readOnlyEdit(extra, extraForm, "RZ24", "审核日期", "CheckTime");
    header->addWidget(extra);

    auto* strip = new QHBoxLayout;
    right->addLayout(strip);
    btnDelAll = new QToolButton(this);
    btnDelAll->setObjectName(QStringLiteral("btnDelAll"));
    btnDelAll->setText(QStringLiteral("删除所有明细"));
    btnSel = new QToolButton(this);
    btnSel->setObjectName(QStringLiteral("btnSel"));
    btnSel->setText(m_bill.pickCaption);
    RzMenuButton1 = new QToolButton(this);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("单据导出"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    RzMenuButton1->setMenu(new QMenu(RzMenuButton1));
    strip->addWidget(btnSel);
    strip->addWidget(btnDelAll);
    strip->addWidget(RzMenuButton1);
    strip->addStretch(1);
    kv::connect(btnSel, &QToolButton::clicked, this, [this] {
        if (CDS_main->isEditing() || m_bill.pickWhileBrowsing)
            pickLines();
    });
    kv::connect(btnDelAll, &QToolButton::clicked, this, &TSubBillBase::btnDelAllClick);

    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setFooterRowCount(1);
    // A column marked editable can be typed into just while the whole grid is writable, which
    // refreshControls allows during an edit. A summed column shows its total with two decimals in
    // the single footer row.
    for (const TSubBillColumn& c : m_bill.columns) {
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.title = QString::fromUtf8(c.title);
        column.width = c.width;
        column.readOnly = !c.editable;
        column.checkBox = c.checkBox;
        if (c.sum)
            column.footers = {kv::GridFooter{kv::FooterKind::Sum, {}, QStringLiteral("0.00"), {}}};
        cxGrid1->addColumn(column);
    }
    cxGrid1->setDataSet(CDS_Delta);
    right->addWidget(cxGrid1, 2);
}

bool TSubBillBase::eventFilter(QObject* watched, QEvent* event)
{
    // The party field shows its code while focused; a changed code takes the lines away on leaving.
    if (watched == RZ12 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        RZ12->bind(CDS_main, in ? QStringLiteral("DM1") : QStringLiteral("DM1MC"));
        if (!in && CDS_main->isEditing()) {
            // The code is compared trimmed and without regard to case: with K01 remembered, typing
            // k01 keeps the lines, while K02 or an emptied field removes them. The new code is
            // then remembered for the next time the focus leaves.
            const QString code = CDS_main->fieldByName(u"DM1").asString().trimmed();
            if (code.compare(m_partyCode, Qt::CaseInsensitive) != 0)
                btnDelAllClick();
            m_partyCode = code;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

void TSubBillBase::refreshControls()
{
    // A closed data set has no state to derive the controls from, so after the message they stay
    // as they were.
    if (!CDS_main->isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    kv::ApplyToolbarTable(m_bill.kind.toolbar, *CDS_main, *ToolBar1);
    const bool editing = CDS_main->isEditing();
    // The list and the line grid switch in opposite directions. While a bill is edited the list is
    // disabled, so the user cannot move to another row and leave the lines belonging to the wrong
    // bill.
    DBGridEh1->setEnabled(!editing);
    cxGrid1->setReadOnly(!editing);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSel, btnDelAll})
        w->setEnabled(editing);
    RZ12->setEnabled(editing);
    if (m_bill.partyTyped)
        RZ12->setReadOnly(!editing);
    if (m_bill.dateTyped) {
        Rz2->setEnabled(editing);
        kv::setDataAwareReadOnly(Rz2, !editing);
    }
}

void TSubBillBase::doShow() { loadList(); }

void TSubBillBase::loadList()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The old lines go together with the record of their loading, so that CDS_mainAfterScroll
    // below fetches lines again even if the same bill is current after the reload.
    CDS_Delta->close();
    m_lineLoad.forget();
    try {
        loadListRows(settlement::billCountCondition(*Information));
    } catch (const std::exception&) {
        // The wait window is closed before the error box opens. refreshControls is called just for
        // a list that is still open, since a closed one would bring up a second message. EAbort
        // then keeps the caller from going on as if the list had been loaded.
        ShowWaitMessage(QString());
        errorBox(ConnectionError);
        if (CDS_main->isActive())
            refreshControls();
        throw kv::EAbort();
    }
    ShowWaitMessage(QString());
    CDS_mainAfterScroll();
    refreshControls();
}

void TSubBillBase::loadBillLines(const QString& bill)
{
    loadLines(QStringLiteral("select * from ") + m_bill.kind.linesTable + QStringLiteral(" where DJBH=")
                  + quotedSql(bill),
              bill);
    // The header's total follows the lines while the bill is edited.
    const auto total = [this](kv::DataSet&) {
        if (CDS_main->isEditing())
            CDS_main->fieldByName(u"JE").setFloat(linesTotal());
    };
    // Posting or deleting a line brings JE up to date at once. The handler tests the state first
    // because JE can be written just while the header row is in edit.
    CDS_Delta->setAfterPost(total);
    CDS_Delta->setAfterDelete(total);
}

void TSubBillBase::btnNewClick()
{
    // The callback forgets the previous bill's party before newBill lets the derived bill fill in
    // its own values. Kept, the old code would be compared with the one typed into the new bill.
    appendBill(m_bill.kind.numberPrefix, QStringLiteral("请稍等系统正在提交数据！"), [this](const QString&) {
        m_partyCode.clear();
        newBill();
    });
}

void TSubBillBase::RZ12ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    // Picking is stricter than typing: here the user has to delete the lines first, whereas
    // leaving the typed field with another code deletes them.
    if (hasLines()) {
        hint(QStringLiteral("请先删除明细数据！"));
        return;
    }
    TCustomerSel picker;
    picker.ExtraCondition = m_bill.partyCondition;
    if (picker.showModal() != kv::mrOk)
        return;
    // Remembering the picked code keeps eventFilter from taking it for a typed change and deleting
    // lines picked later for this party.
    m_partyCode = picker.Temp->fieldByName(u"CustomerID").asString().trimmed();
    CDS_main->fieldByName(u"DM1").setString(m_partyCode);
    if (m_bill.partyNameStored)
        CDS_main->fieldByName(u"DM1MC").setString(picker.Temp->fieldByName(u"CustomerName").asString().trimmed());
}

void TSubBillBase::btnDelAllClick() { deleteAllLines(); }

void TSubBillBase::btnSaveClick()
{
    // A save is also accepted outside an edit when either data set still holds pending changes, so
    // that these can be sent later.
    if (m_busy || (!CDS_main->isEditing() && !CDS_main->pendingChanges() && !CDS_Delta->pendingChanges()))
        return;
    m_busy = true;
    // The flag stops a second click from starting another save while a message or the saving
    // itself is running. The guard resets it on the early returns and on exceptions too; otherwise
    // one refused save would block the later ones.
    const auto done = qScopeGuard([this] { m_busy = false; });
    // An open line edit is ended first, so that the line counts in hasLines and its amount in
    // linesTotal.
    if (CDS_Delta->isActive())
        CDS_Delta->checkBrowseMode();
    if (!hasLines()) {
        hint(QStringLiteral("明细不允许为空！"));
        return;
    }
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        hint(QStringLiteral("客户不允许为空，请选择客户！"));
        return;
    }
    // With changes pending the header may be out of edit, and JE could not be set. The total is
    // taken from the lines once more, so the saved value does not depend on the line hooks having
    // run.
    if (!CDS_main->isEditing())
        CDS_main->edit();
    CDS_main->fieldByName(u"JE").setFloat(linesTotal());
    saveHeaderThenLines();
    refreshControls();
}

void TSubBillBase::btnEditClick()
{
    // The order counts: number() needs a current row, so a closed or empty list is ruled out
    // before the checked state is tested.
    if (!CDS_main->isActive() || CDS_main->isEmpty() || settlement::refusedAsChecked(number(), m_bill.checkTable))
        return;
    // Taken from the bill as the edit begins, so that merely passing through the party field finds
    // the same code and keeps the lines.
    m_partyCode = CDS_main->fieldByName(u"DM1").asString().trimmed();
    CDS_main->edit();
    refreshControls();
}

void TSubBillBase::btnCancelClick()
{
    if (!cancelChanges(m_bill.kind.numberPrefix))
        return;
    // After a cancel the current row can be another bill, since a new one disappears. The lines
    // are loaded for the row now current before the controls are set.
    CDS_mainAfterScroll();
    refreshControls();
}

void TSubBillBase::btnDeleteClick()
{
    // An empty result means that nothing was deleted, and then no number may be handed to
    // CallGetInNumber.
    const QString bill = deleteCurrent(m_bill.checkTable, m_bill.deleteStatement);
    if (!bill.isEmpty() && m_bill.givesNumberBackOnDelete)
        CallGetInNumber(m_bill.kind.numberPrefix, bill);
}

void TSubBillBase::btnCheckClick()
{
    if (checkCurrent(m_bill.checkTable))
        kv::messageBox(QStringLiteral("恭喜，审核成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
}

void TSubBillBase::btnrefreshClick()
{
    // The reload needs an open list with rows. The controls are set in either case, and a closed
    // data set is reported there.
    if (CDS_main->isActive() && !CDS_main->isEmpty())
        refreshKeeping(ToolBar1->buttonByName(QStringLiteral("btnrefresh")));
    refreshControls();
}
