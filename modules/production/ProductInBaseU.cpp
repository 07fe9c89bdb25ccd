/*
 * Holds the behaviour shared by the production document windows, notices as well as receipts and
 * returns, on top of TPurchaseBaseForm. A TProductInKind names the tables, flags and rights, and
 * the constructor turns it into a form variant, then relabels and wires the inherited controls.
 * Scrolling CDS_main loads the lines into CDS_delta, and a change of its state leads to
 * refreshState, which sets the toolbar and the edits. Checking and stopping a notice first send an
 * update and then repeat the same values in the local header. m_busy keeps such actions from
 * re-entering, and m_quietState holds back the refresh while code edits the header itself.
 */
#include "ProductInBaseU.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/docsearch/BDSearchesUnit.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "AddDeltaU.h"
#include "HasTreeBaseFileSelU.h"
#include "NoticeExecuteU.h"
#include "ProduceGlobalU.h"
#include "ProductionTexts_p.h"
#include "ReportProcessorSelectU.h"

// Fills the kind with the rights that SetLimit applies and the toolbar rules that ControlBtnState
// applies. kind.notice and kind.stateFlag must be set beforehand, because both decide which
// entries are made.
void AddProductionRightsAndToolbar(TProductInKind& kind)
{
    kind.addRights({{"btnSave", "001"},
                    {"btnNew", "002"},
                    {"btnEdit", "003"},
                    {"BtnCancel", "004"},
                    {"btnDelete", "005"},
                    {"confirm", "006"},
                    {"Stop", "008"},
                    {"btnLocate", "013"},
                    {"ToolButton3", "010"},
                    {"BtnPrint", "011"},
                    {"ToolButton1", "012"},
                    {"RzMenuButton1", "014"}});
    if (kind.notice)
        kind.addRights({{"Execute", "007"}, {"ToolButton2", "015"}});

    using kv::isSetTrimmed;
    using kv::notSetTrimmed;
    using kv::ToolbarState;
    const QByteArray flagName = kind.stateFlag.toLatin1();
    const kv::FlagTest flag = notSetTrimmed(flagName.constData());
    const kv::FlagTest flagSet = isSetTrimmed(flagName.constData());
    // Each entry names buttons, the editing state they need and the flags that must hold as well.
    // With a stateFlag of "Send", for example, editing, deleting and stopping need both Send and
    // Stop to be unset.
    kind.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnLocate"), QStringLiteral("ToolButton3"),
          QStringLiteral("BtnPrint"), QStringLiteral("ToolButton1"), QStringLiteral("btnrefresh")},
         ToolbarState::NotEditing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete")},
         ToolbarState::NotEditing,
         {flag, notSetTrimmed("Stop")}},
        {{QStringLiteral("Stop")}, ToolbarState::NotEditing, {notSetTrimmed("Stop"), flag}},
    };
    // The state flag moves a notice from one rule to the next: confirming needs it unset,
    // executing needs it set. Executed or NoticeEnd then switches off both.
    if (kind.notice) {
        kind.toolbar.append({{QStringLiteral("confirm")},
                             ToolbarState::NotEditing,
                             {flag, notSetTrimmed("Stop"), notSetTrimmed("NoticeEnd"), notSetTrimmed("Executed")}});
        kind.toolbar.append({{QStringLiteral("Execute")},
                             ToolbarState::NotEditing,
                             {flagSet, notSetTrimmed("Executed"), notSetTrimmed("Stop"), notSetTrimmed("NoticeEnd")}});
        // Stop is not among these tests, so a stopped notice leaves the button enabled;
        // completeNotice makes its own test of Stop and refuses with a message.
        kind.toolbar.append({{QStringLiteral("ToolButton2")},
                             ToolbarState::NotEditing,
                             {flagSet, notSetTrimmed("NoticeEnd"), notSetTrimmed("Executed")}});
    } else {
        kind.toolbar.append({{QStringLiteral("confirm")}, ToolbarState::NotEditing, {flag, notSetTrimmed("Stop")}});
    }
}

namespace {

// The box layout under root that holds the widget.
QBoxLayout* boxHolding(QLayout* root, QWidget* widget)
{
    // itemAt(i)->layout() is null for an item that holds a widget, so this test is what ends the
    // recursion there.
    if (root == nullptr)
        return nullptr;
    // indexOf looks only at the box's own items. The box returned is therefore the direct holder,
    // and an index taken from it can be used for inserting beside the widget.
    if (auto* box = qobject_cast<QBoxLayout*>(root); box && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < root->count(); ++i)
        if (QBoxLayout* found = boxHolding(root->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

// The receipts show their acceptance, the returns their send, where the notices show their check.
TPurchaseBaseVariant productionVariant(const TProductInKind& kind)
{
    const bool notice = kind.notice;
    const bool sent = kind.stateFlag == u"Send";
    using kv::FieldType;
    using Source = TPurchaseBaseVariant::Source;
    TPurchaseBaseVariant v;
    v.productListName = QStringLiteral("Splist");
    v.productListFile = QStringLiteral("SpList");
    v.headerLookups = {
        {"DM2MC", FieldType::String, 30, Source::Storages, QStringLiteral("DM2"), "StorageID", "StorageName"},
        {"DefCK", FieldType::String, 6, Source::Storages, QStringLiteral("DM1"), "StorageID", "DefCK"},
    };
    v.fixedParties = false;
    v.extraFields = {{"RZ21", "制单日期", "ZDRQ"}, {"RZ22", "审核日期", "CheckTime"}, {"RZ23", "终止日期", "StopTime"},
                     {"RZ31", "制单人", "ZDR"},    {"RZ32", "审核人", "Checker"},     {"RZ33", "终止人", "Stoper"}};
    // The list above starts with the wording of a notice. Index 1 is the second date and index 4
    // the second person, so reordering the list would make these assignments replace the wrong
    // fields.
    if (sent) {
        v.extraFields[1] = {"RZ22", "发出日期", "SendTime"};
        v.extraFields[4] = {"RZ32", "发出人", "Sender"};
    } else if (!notice) {
        v.extraFields[1] = {"RZ22", "验收日期", "AccTime"};
        v.extraFields[4] = {"RZ32", "验收人", "Accepter"};
    }
    v.entryPageName = "TabSheet2";
    v.scanPageName = "TabSheet3";
    v.statePageName = "TabSheet4";
    v.entryCells = {{"商品代码", 0, 0}, {"", 0, 1},     {"数量", 0, 2}, {"标准价", 1, 0}, {"折扣", 1, 1},
                    {"单价", 1, 2},     {"金额", 1, 3}, {"备注", 2, 0}, {"", 2, 1}};
    v.entryButtonRow = 2;
    v.entryButtonColumn = 4;
    v.scanBoxFirst = true;
    v.stateFlags = {{"RKEnd", "入库完成", true}, {"Executed", "执行", true}, {"NoticeEnd", "通知完成", true},
                    {"Stop", "终止", true},      {"Checked", "审核", true},  {"Acception", "验收", true},
                    {"Send", "发出", true},      {"Notice", "通知", true}};
    // The kind's flags; without them a notice shows every flag, the others their own flag and stop.
    const QStringList shown = !kind.shownFlags.isEmpty() ? kind.shownFlags
                              : notice                   ? QStringList()
                                                         : QStringList{kind.stateFlag, QStringLiteral("Stop")};
    // Flags that are not shown stay in the list with shown false. The match is by field name, so a
    // name in shownFlags that fits no field shows nothing and raises no error.
    for (TPurchaseBaseVariant::Flag& flag : v.stateFlags)
        flag.shown = shown.isEmpty() || shown.contains(QLatin1String(flag.field));
    v.stateLabelEnd = QStringLiteral(":");
    v.totalsOnPost = false;
    v.searchNumber = {"RzEdit1", "单据编号"};
    v.searchFrom = {"cxButtonEdit3", "日  期  起"};
    v.searchTo = {"cxButtonEdit4", "日  期  止"};
    // noticeStateConditions and printCondition compare these item texts literally. A word changed
    // here must be changed there too, or the choice falls through and limits nothing.
    v.searchStates = {notice ? TPurchaseBaseVariant::Piece{"cxComboBox1", "审核", "未审核,审核,全部"}
                      : sent ? TPurchaseBaseVariant::Piece{"cxComboBox1", "发出", "未发出,发出,全部"}
                             : TPurchaseBaseVariant::Piece{"cxComboBox1", "验收", "未验收,验收,全部"},
                      {"cxComboBox2", "执行", "全部执行,部分执行,未执行,全部"},
                      {"cxComboBox3", "打印", "未打印,打印,全部"}};
    v.searchPickers = {{"cxButtonEdit5", "厂商代码"}, {"cxButtonEdit6", "仓库代码"}, {"cxButtonEdit7", "商品代码"}};
    v.searchStatesStartEmpty = false;
    v.searchExitClearsAll = true;
    v.entryLocatesProduct = false;
    v.scanPriceField = QStringLiteral("JGXZ");
    v.scanAlwaysUnfilters = false;
    v.firstOfFewerVoices = false;
    return v;
}

} // namespace

// Takes the day from the server and not from the workstation, as ISO text. markState parses it
// back with the same format, so the two must stay in step.
QString TProductInBase::serverDay() { return GetServerDate().toString(Qt::ISODate); }

// The base class is built before m_kind, which is why the variant is made from the parameter. The
// base has created the controls by the time this body runs, so the body mostly names, relabels,
// hides and connects what is already there.
TProductInBase::TProductInBase(const TProductInKind& kind)
    : TPurchaseBaseForm(kind, productionVariant(kind)), m_kind(kind)
{
    // These names are aliases of the base's search controls. The indexes follow the order of
    // searchStates and searchPickers in productionVariant: picker 0 is the processor, 1 the
    // warehouse, 2 the product.
    RzEdit1 = SearchNumber;
    cxButtonEdit3 = SearchFrom;
    cxButtonEdit4 = SearchTo;
    cxComboBox1 = SearchStates.at(0);
    cxComboBox2 = SearchStates.at(1);
    cxComboBox3 = SearchStates.at(2);
    cxButtonEdit5 = SearchPickers.at(0);
    cxButtonEdit6 = SearchPickers.at(1);
    cxButtonEdit7 = SearchPickers.at(2);
    for (kv::ButtonEdit* e : {cxButtonEdit3, cxButtonEdit4})
        kv::connect(e, &kv::ButtonEdit::buttonClicked, this, [this, e] {
            // After the end date has been asked for, the search panel goes back to hiding itself;
            // the start date leaves the panel as it is.
            pickSearchDate(e);
            if (e == cxButtonEdit4)
                dxDockPanel2->setAutoHide(true);
        });
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit5PropertiesButtonClick(); });
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit6PropertiesButtonClick(); });
    kv::connect(cxButtonEdit7, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit7PropertiesButtonClick(); });

    Noticelist = new kv::DataSet(QStringLiteral("Noticelist"), this);
    CDS_PRINT1 = new kv::DataSet(QStringLiteral("CDS_PRINT1"), this);
    kv::connect(N2, &QAction::triggered, this, [this] { kv::guard([this] { N2Click(); }); });

    // The processors come from the server; without them the names stay empty.
    M_Processor = new kv::DataSet(QStringLiteral("M_Processor"), this);
    IgnoringFailure([this] {
        OpenServerQuery(QStringLiteral("select ProcessorCode,ProcessorName from M_Processor"), QString(), *M_Processor);
    });
    // The processor's name is looked up by matching DM1 with ProcessorCode, so the code here
    // writes only DM1 and the name follows from it.
    CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 50, M_Processor, QStringLiteral("DM1"),
                             QStringLiteral("ProcessorCode"), QStringLiteral("ProcessorName"));
    // The label is found through the form layout that pairs it with RZ12. Under another kind of
    // layout the casts give null and the inherited text stays.
    if (auto* parties = qobject_cast<QFormLayout*>(RZ12->parentWidget()->layout()))
        if (auto* label = qobject_cast<QLabel*>(parties->labelForField(RZ12)))
            label->setText(QStringLiteral("加工商"));

    // The state page's totals as the production documents name them.
    for (QLabel* label : StatePage->findChildren<QLabel*>()) {
        // Only the beginning of the text is compared, so a label is recognised whatever ending
        // follows it.
        if (label->text().startsWith(QStringLiteral("标准金额")))
            label->setText(QStringLiteral("参考金额:"));
        else if (label->text().startsWith(QStringLiteral("实际金额")))
            label->setText(QStringLiteral("批次金额:"));
    }

    // The line picking's button beside the line deletes; the hidden line tools take no part.
    btnAddDelta = new QToolButton(this);
    btnAddDelta->setObjectName(QStringLiteral("btnAddDelta"));
    btnAddDelta->setText(QStringLiteral("增明细"));
    // The button goes directly behind btndelMain in the box that holds btnDeldelta. If btndelMain
    // were not in that box, indexOf would give -1 and the button would be inserted at position 0.
    if (QBoxLayout* tools = boxHolding(layout(), btnDeldelta))
        tools->insertWidget(tools->indexOf(btndelMain) + 1, btnAddDelta);
    for (QToolButton* hidden : {btnCopy, btnplaster, btnexpand})
        hidden->setVisible(false);
    kv::connect(btnAddDelta, &QToolButton::clicked, this, [this] { btnAddDeltaClick(); });

    // The entry and scan pages take no part in the notices.
    if (m_kind.notice) {
        // The entry page is hidden for both sorts of document; the difference is the scan page,
        // which receipts and returns keep.
        RzPageControl2->setTabVisible(RzPageControl2->indexOf(EntryPage), false);
        RzPageControl2->setTabVisible(RzPageControl2->indexOf(ScanPage), false);
    } else {
        RzPageControl2->setTabVisible(RzPageControl2->indexOf(EntryPage), false);
    }
    if (!m_kind.notice) {
        // AddProductionRightsAndToolbar gives these two buttons rights and rules only for a
        // notice. For the other documents they are hidden, as no rule would ever switch them.
        for (QToolButton* b : {Execute, ToolButton2})
            b->setVisible(false);
        // The execution filter takes no part in the receipts.
        if (auto* panel = qobject_cast<QFormLayout*>(dxDockPanel2->content()->layout()))
            panel->setRowVisible(cxComboBox2, false);
    }

    kv::connect(CDS_main, &kv::DataSet::stateChanged, this, [this](kv::DataSetState state) {
        // markState and executeNotice take the header through edit and post in one go. Without
        // this test each step would refresh the controls and turn them to the editing look and
        // back.
        if (m_quietState)
            return;
        if (state == kv::DataSetState::Browse || state == kv::DataSetState::Edit || state == kv::DataSetState::Insert)
            refreshState();
    });
    // loadList takes this handler off and attaches an equal one afterwards, so a change here has
    // to be repeated there.
    CDS_main->setAfterScroll([this](kv::DataSet&) { CDS_mainAfterScroll(); });
    kv::connect(BtnCancel, &QToolButton::clicked, this, [this] { BtnCancelClick(); });
    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });
    kv::connect(BtnPrint, &QToolButton::clicked, this, [this] { BtnPrintClick(); });
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    kv::connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    kv::connect(RZ13, &kv::ButtonEdit::buttonClicked, this, [this] { RZ13ButtonClick(); });
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    // The delegate reports that an editor has handed over its value. The view's column is first
    // mapped to the grid's own column, and its field name then decides whether the amounts are
    // worked out again.
    kv::connect(cxGrid1DBTableView1->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] {
        const int index = cxGrid1DBTableView1->gridColumnAt(cxGrid1DBTableView1->currentIndex().column());
        if (index >= 0)
            cxGrid1DBTableView1EditValueChanged(cxGrid1DBTableView1->column(index).fieldName);
    });
    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::keyDown, this,
                [this](int key, Qt::KeyboardModifiers) { cxGrid1DBTableView1EditKeyDown(key); });

    // Comes last because the rights are applied to the controls of this window, btnAddDelta among
    // them, which must exist by then.
    SetLimit();
}

TProductInBase::~TProductInBase() = default;

// Builds a condition that lets through documents whose warehouse DM2 is listed for the user in
// UserListMX. A user without a row there is not limited at all, while one listed with 001 and 002
// sees only those two. It has no leading "and", so it can stand directly after WHERE and be
// followed by pieces that begin with one.
QString TProductInBase::warehouseScope()
{
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
           + QStringLiteral(" AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =") + user
           + QStringLiteral(" )) ");
}

// Brings buttons and edits in line with the present state of CDS_main. Code that has disabled a
// button by hand calls this to hand the button back to the toolbar rules.
void TProductInBase::refreshState()
{
    ControlBtnState();
    SetEditControlsState();
}

// Fills the header list without loading lines for the records passed while it opens. The scroll
// handler is off during the query, so the caller has to run CDS_mainAfterScroll itself afterwards,
// as searchNotices does.
void TProductInBase::loadList(const QString& sql)
{
    CDS_main->setAfterScroll(nullptr);
    CDS_main->disableControls();
    // The guard runs on each way out, so a query that throws does not leave the list with disabled
    // controls or without its handler. The controls are enabled before the handler is back, so
    // that step does not start a load.
    const auto reattach = qScopeGuard([this] {
        CDS_main->enableControls();
        CDS_main->setAfterScroll([this](kv::DataSet&) { CDS_mainAfterScroll(); });
    });
    OpenServerQuery(sql, QString(), *CDS_main);
}

// Loads the lines of the current header into CDS_delta. It is attached to the header's scrolling
// and is also called directly where the current document has changed while the handler was off or
// the lines were dropped.
void TProductInBase::CDS_mainAfterScroll()
{
    // The ticket is drawn before the early return below, so an empty new header also begins a load
    // of its own.
    const kv::LineLoad::Ticket load = LinesLoad.begin();
    // A new header without a number has no lines on the server.
    if (CDS_main->state() == kv::DataSetState::Insert && currentNumber().isEmpty() && CDS_delta->isActive()) {
        CDS_delta->emptyDataSet();
        return;
    }
    ShowWaitMessage(QStringLiteral("等待"));
    const QString sql =
        QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,"
                       "VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,"
                       "Spare6,Spare7,Spare8,Spare9,Spare10 from ")
        + m_kind.linesSource + QStringLiteral(" where djbh=") + quotedSql(currentNumber());
    // When the load gives false, the rest is skipped and the controls keep the state they have.
    if (!loadDocumentLines(load, sql, currentNumber()))
        return;
    // During an edit or insert the controls have already been set by the change of state, so only
    // browsing calls for a refresh here.
    if (CDS_main->state() == kv::DataSetState::Browse)
        refreshState();
}

// The current header may be another one once the base has handled the click, so its lines are
// loaded explicitly.
void TProductInBase::DBGridEh1TitleClick(const QString& field)
{
    TPurchaseBaseForm::DBGridEh1TitleClick(field);
    CDS_mainAfterScroll();
}

void TProductInBase::btnrefreshClick()
{
    TPurchaseBaseForm::btnrefreshClick();
    btnrefresh->setEnabled(false);
    // The number is copied before doShow, so the document sought afterwards does not depend on
    // what showing the window again does to RefreshNumber.
    const QString number = RefreshNumber;
    kv::guard([&] {
        doShow();
        if (!number.isEmpty())
            CDS_main->locate(QStringLiteral("DJBH"), number);
    });
    btnrefresh->setEnabled(true);
}

// Drops the unsaved changes of all documents in the list, not just the current one, which is why
// the question says so. The lines are loaded again afterwards, whether or not the current header
// has changed.
void TProductInBase::BtnCancelClick()
{
    BtnCancel->setEnabled(false);
    try {
        if (kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes) {
            BtnCancel->setEnabled(true);
            return;
        }
        // Read before cancelChanges, because the insert state is gone once the changes are
        // cancelled.
        const bool inserted = CDS_main->state() == kv::DataSetState::Insert;
        // The number of the abandoned document is passed on while its record still exists; after
        // cancelChanges currentNumber() would read another record.
        if (inserted)
            CallGetInNumber(m_kind.numberPrefix, currentNumber());
        CDS_delta->cancelChanges();
        CDS_main->cancelChanges();
        // An abandoned insert leaves no record of its own to stand on, so the list goes back to
        // the document named in PreviousBillNo.
        if (inserted && !PreviousBillNo.isEmpty())
            CDS_main->locate(QStringLiteral("DJBH"), PreviousBillNo);
        CDS_mainAfterScroll();
    } catch (...) {
        kv::messageDlg(m_kind.cancelFailure, kv::MessageKind::Error);
        refreshState();
        // The user has already been told; the exception only carries the abort on to the caller.
        throw kv::EAbort();
    }
    refreshState();
}

// Opens the document for editing once the linked plan is found not completed and neither the state
// flag nor Stop is set. These are asked through CallCheckOperationState and not read from the
// header, whose values may be older.
void TProductInBase::btnEditClick()
{
    if (m_busy)
        return;
    // The flag is restored on each way out, the thrown abort included. A second click that arrives
    // while one of the message boxes is open finds it set and returns at once.
    const QScopedValueRollback busy(m_busy, true);
    if (PlanComplete())
        return;
    btnEdit->setEnabled(false);
    try {
        if (refusedByState(currentNumber())) {
            btnEdit->setEnabled(true);
            return;
        }
        CDS_main->edit();
        // An empty line set is left alone, since it has no record that could be edited.
        if (CDS_delta->isActive() && !CDS_delta->isEmpty())
            CDS_delta->edit();
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！！"), kv::MessageKind::Error);
        refreshState();
        throw kv::EAbort();
    }
    refreshState();
}

// Stops at the first code that is missing, in the order channel, processor, warehouse, so the user
// gets one message at a time. A code of blanks counts as missing.
bool TProductInBase::hasRequiredParties()
{
    const struct {
        const char16_t* field;
        const char* message;
    } required[] = {{u"QDDM", "请选择渠道！"}, {u"DM1", "请选择加工商！"}, {u"DM2", "请选择仓库！"}};
    for (const auto& r : required) {
        if (CDS_main->fieldByName(r.field).asString().trimmed().isEmpty()) {
            kv::messageDlg(QString::fromUtf8(r.message), kv::MessageKind::Error);
            return false;
        }
    }
    return true;
}

// Prepares two print jobs over the same data sets: m_print with the kind's lines and the print
// procedure, m_standardPrint with the given table and no procedure. It must have run before
// BtnPrintClick, ToolButton1Click, N4Click or noticePrintSetup, which all use these pointers.
void TProductInBase::makePrints(const QString& standardTable)
{
    TBillPrintKind print;
    print.title = m_kind.printTitle;
    print.headerTable = m_kind.headerTable;
    print.linesTable = m_kind.linesSource;
    // The same column is tested by printCondition when documents are searched by how often they
    // were printed, so the two names belong together.
    print.counterField = QStringLiteral("Spare8");
    print.counterSavedWithHeader = true;
    print.printProcedure = QStringLiteral("stp_PrintTable");
    print.countRefused = QStringLiteral("代码重复，记录更新失败！");
    const TBillPrintSets sets{CDS_main, CDS_delta, Print, SpList, Guige1};
    m_print = std::make_unique<TBillPrint>(print, sets);
    TBillPrintKind standard = print;
    standard.linesTable = standardTable;
    standard.printProcedure.clear();
    m_standardPrint = std::make_unique<TBillPrint>(standard, sets);
}

void TProductInBase::BtnPrintClick() { m_print->printAndCount(); }

void TProductInBase::ToolButton1Click() { m_print->preview(); }

// The data must be opened before the report prints. Unlike BtnPrintClick, this way does not go
// through printAndCount.
void TProductInBase::N4Click()
{
    m_standardPrint->openPrintData();
    m_standardPrint->report().print();
}

// Returns true when the action must not go on, and has then already told the user why. The state
// flag is asked before Stop, so a document with both set gets the kind's own message.
bool TProductInBase::refusedByState(const QString& number)
{
    if (CallCheckOperationState(number, m_kind.stateFlag, m_kind.headerTable)) {
        kv::messageDlg(m_kind.stateRefusal, kv::MessageKind::Error);
        return true;
    }
    if (CallCheckOperationState(number, QStringLiteral("Stop"), m_kind.headerTable)) {
        kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
        return true;
    }
    return false;
}

// Repeats in the local header what the server has already accepted. acceptChanges after the post
// keeps these values from remaining as pending changes. The day must be ISO text, as serverDay
// gives it.
void TProductInBase::markState(const QStringList& flags, const QString& userColumn, const QString& timeColumn,
                               const QString& day)
{
    {
        // The block limits the silence to the edit and the post; the single refresh comes after
        // it, when the header is browsing again.
        const QScopedValueRollback quiet(m_quietState, true);
        CDS_main->edit();
        for (const QString& flag : flags)
            CDS_main->fieldByName(flag).setString(QStringLiteral("1"));
        CDS_main->fieldByName(userColumn).setString(OperatorName.trimmed());
        // The server was sent a day without a time, so the local value is set to midnight of that
        // day.
        CDS_main->fieldByName(timeColumn).setDateTime(QDateTime(QDate::fromString(day, Qt::ISODate), QTime(0, 0)));
        CDS_main->post();
        CDS_main->acceptChanges();
    }
    refreshState();
}

// Sends one UPDATE for the current document, setting the flag to '1' together with its user and
// day, for example Checked with Checker and CheckTime. Only when that succeeds does markState
// repeat it locally; a refusal shows the given text and leaves the local header as it was.
void TProductInBase::sendStateFlag(const QString& table, const QString& flag, const QString& user, const QString& time,
                                   const QString& day, const QString& refused, const std::function<void()>& afterSent)
{
    const QString sql = QStringLiteral("Update ") + table + QStringLiteral(" Set ") + flag + QStringLiteral("='1', ")
                        + user + QLatin1Char('=') + quotedSql(OperatorName.trimmed()) + QLatin1Char(',') + time
                        + QStringLiteral("='") + day + QStringLiteral("'Where DJBH=") + quotedSql(currentNumber());
    if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        kv::showMessage(refused);
        return;
    }
    // Runs after the server has the flag but before the local header does. An exception from here
    // would skip markState, so a follow-up that may fail has to contain its own failure, as the
    // one in stopNotice does.
    if (afterSent)
        afterSent();
    markState({flag}, user, time, day);
}

// Each filled field adds one piece that begins with " and", so the result can be appended to an
// existing condition; empty fields add nothing. Both dates belong to the range. The pieces need a
// query that calls the header table A.
QString TProductInBase::numberAndDateConditions() const
{
    QString conditions;
    const QString number = RzEdit1->text().trimmed();
    if (!number.isEmpty())
        conditions += QStringLiteral(" and A.djbh=") + quotedSql(number) + QLatin1Char(' ');
    if (!cxButtonEdit3->text().trimmed().isEmpty())
        conditions +=
            QStringLiteral(" and A.djrq>='") + ConditionDateText(cxButtonEdit3->text()) + QStringLiteral("' ");
    if (!cxButtonEdit4->text().trimmed().isEmpty())
        conditions +=
            QStringLiteral(" and A.djrq<='") + ConditionDateText(cxButtonEdit4->text()) + QStringLiteral("' ");
    return conditions;
}

// The piece for unprinted documents comes from the caller. For printed ones the user is asked for
// the least number of prints: an answer of 3 gives A.spare8>='3'. Cancelling the question gives no
// condition at all, so documents are found whether printed or not.
QString TProductInBase::printCondition(const QString& unprinted) const
{
    const QString printed = cxComboBox3->currentText();
    if (printed == u"未打印")
        return unprinted;
    if (printed != u"打印")
        return {};
    QString count = QStringLiteral("1");
    if (!kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), count))
        return {};
    bool isWhole = false;
    // An answer that is no whole number, such as "2.5" or an empty text, ends in an exception, so
    // the search does not run as if no limit had been asked for. searchNotices turns it into its
    // failure message.
    const int times = count.trimmed().toInt(&isWhole);
    if (!isWhole)
        throw kv::EConvertError(QStringLiteral("'%1' is not a count").arg(count.trimmed()));
    return QStringLiteral(" and A.spare8>='") + QString::number(times) + QLatin1Char('\'');
}

// The pieces themselves were built when the pickers closed; the text of a field only decides
// whether its piece is used. Clearing a field therefore lifts the limit although the stored piece
// is still there.
QString TProductInBase::pickerConditions() const
{
    QString conditions;
    if (!cxButtonEdit5->text().trimmed().isEmpty())
        conditions += ProcessorFilter;
    if (!cxButtonEdit6->text().trimmed().isEmpty())
        conditions += StorageFilter;
    if (!cxButtonEdit7->text().trimmed().isEmpty())
        conditions += ProductFilter;
    return conditions;
}

// Switches the scan field on and off. Switching on loads the lines of the source document into
// Noticelist, from which edttmKeyPress takes variants that are new to this document; the field
// appears only if that document has lines.
void TProductInBase::CheckBox3Click()
{
    if (edttm->isVisible()) {
        edttm->setVisible(false);
        return;
    }
    if (m_kind.scanSourceTable.isEmpty())
        return;
    Noticelist->close();
    OpenServerQuery(QStringLiteral("select djbh,ProductID+SpProperty1+SpProperty2 bar,bzj,dj,ProductID,SpProperty1,"
                                   "SpProperty2 from ")
                        + m_kind.scanSourceTable + QStringLiteral(" where djbh=")
                        + quotedSql(CDS_main->fieldByName(m_kind.pickSourceField).asString().trimmed())
                        + QLatin1Char(' '),
                    QString(), *Noticelist);
    if (Noticelist->isEmpty())
        return;
    edttm->setVisible(true);
    edttm->clear();
    edttm->setEnabled(true);
    edttm->setFocus();
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
}

// Takes one scanned barcode into the lines. A variant already present has its quantity raised;
// another one is appended, provided that Noticelist contains it. Outside editing the scan is
// ignored.
void TProductInBase::edttmKeyPress()
{
    if (!CDS_main->isEditing())
        return;
    ScannedVariant variant;
    // When the code cannot be split, the text stays in the field. It is cleared only after
    // splitting, so the next scan starts with an empty field even if the variant is then refused.
    if (!SplitScan(*BarCode, edttm->text(), variant)) {
        ShowDialog(QStringLiteral("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
        return;
    }
    edttm->clear();
    if (!CallCheckStandard(variant.product, variant.colour, variant.size)) {
        kv::ScanVoice::speak(*SpVoice, VoiceErrorText, *CheckBox2);
        ShowDialog(QStringLiteral("当前条码规格不存在！"));
        return;
    }
    // One scan counts as 1 unless Chksl is ticked and edtsl holds a number; with 5 entered there,
    // each scan adds 5.
    const int step = Chksl->isChecked() && !edtsl->text().trimmed().isEmpty() ? edtsl->value() : 1;
    // From here on each way out, refusals included, removes the filter from the lines and puts the
    // cursor on the scanned variant if it has a line.
    const auto finish = qScopeGuard([&] {
        CDS_delta->setFiltered(false);
        LocateVariant(*CDS_delta, variant.product, variant.colour, variant.size);
    });
    if (LocateVariant(*CDS_delta, variant.product, variant.colour, variant.size)) {
        CDS_delta->edit();
        // The old quantity is cut to a whole number before the step is added. A line with SL 3, DJ
        // 10 and BZJ 12 and a step of 2 ends with SL 5, JE 50 and BZJE 60.
        const qint64 quantity = qint64(CDS_delta->fieldByName(u"SL").asFloat()) + step;
        CDS_delta->fieldByName(u"SL").setFloat(double(quantity));
        CDS_delta->fieldByName(u"JE").setFloat(CDS_delta->fieldByName(u"DJ").asFloat() * double(quantity));
        CDS_delta->fieldByName(u"BZJE").setFloat(CDS_delta->fieldByName(u"BZJ").asFloat() * double(quantity));
        CDS_delta->post();
        // The line is opened again after the post because the grid's handlers work only while
        // CDS_delta is editing.
        CDS_delta->edit();
        kv::ScanVoice::speak(*SpVoice, VoiceCorrectText, *CheckBox1);
        return;
    }
    // A variant without a line can come only from the source document. If its lines were not
    // loaded, the scan ends here without a message.
    if (!Noticelist->isActive() || Noticelist->isEmpty())
        return;
    // The notice's line of the variant, each code equal.
    if (!LocateVariant(*Noticelist, variant.product, variant.colour, variant.size)) {
        ShowDialog(QStringLiteral("请确认上级单据存在此商品！！！"));
        return;
    }
    // The new line's number is one above what LineNumberBase gives for this product, so a base of
    // 4 leads to 5. It is taken before append, while the set holds only finished lines.
    const int number = LineNumberBase(*CDS_delta, variant.product) + 1;
    kv::DataSet& products = kv::mainWindow()->spList();
    const auto refuse = [this](const char* text) {
        speak(VoiceErrorText);
        ShowDialog(QString::fromUtf8(text));
    };
    // The product must be known in the local list and must not be stopped. Both are tested before
    // append, so a refusal leaves no half-filled line behind.
    if (!products.locate(QStringLiteral("ProductID"), variant.product)) {
        refuse("当前条码对应的商品代码在本地内存表中未找到，尝试先更新基础信息再进行该业务处理！");
        return;
    }
    if (products.fieldByName(u"Stop").asString().trimmed() == u"1") {
        refuse("当前商品已停用！");
        return;
    }
    // Noticelist still stands on the row that LocateVariant found, so this is the variant's own
    // standard price. At a price of 12 and a step of 2 the line gets a BZJE of 24.
    const double standard = Noticelist->fieldByName(u"bzj").asFloat();
    CDS_delta->setFiltered(false);
    CDS_delta->append();
    CDS_delta->fieldByName(u"DJBH").setString(CDS_main->fieldByName(u"DJBH").asString());
    CDS_delta->fieldByName(u"SPXH").setInteger(number);
    CDS_delta->fieldByName(u"ProductID").setString(variant.product);
    CDS_delta->fieldByName(u"SpProperty1").setString(variant.colour);
    CDS_delta->fieldByName(u"SpProperty2").setString(variant.size);
    CDS_delta->fieldByName(u"SL").setInteger(step);
    CDS_delta->fieldByName(u"BZJ").setFloat(standard);
    CDS_delta->fieldByName(u"BZJE").setFloat(standard * step);
    CDS_delta->post();
    CDS_delta->edit();
    kv::ScanVoice::speak(*SpVoice, VoiceCorrectText, *CheckBox1);
}

// Exports the current document to Excel with its sizes spread into columns. CanSeePrices decides
// whether the form with amounts or the one with quantities alone is produced.
void TProductInBase::N2Click()
{
    // The state is remembered because the header may no longer be editing after the export; in
    // that case the same kind of editing is entered again at the end.
    const kv::DataSetState before = CDS_main->state();
    try {
        // The form with prices is built in CDS_PRINT and the one without in CDS_PRINT1, so the two
        // do not share declared fields here.
        kv::DataSet& rows = CanSeePrices ? *CDS_PRINT : *CDS_PRINT1;
        DeclareSizeGridExportFields(
            rows, {CDS_main, CDS_delta, &rows, SpList, Guige1}, CanSeePrices, false,
            {QStringLiteral("bzj"), QStringLiteral("bzje"), QStringLiteral("dj"), QStringLiteral("je")});
        if (CanSeePrices)
            ProduceSizeGridAmountToExcel(rows, *cds_ExportToExcel, m_kind.linesSource, currentNumber(),
                                         m_kind.printTitle, QStringLiteral("加工商:"), QStringLiteral("仓库："));
        else
            ProduceSizeGridToExcel(rows, *cds_ExportToExcel, m_kind.linesSource, currentNumber(), m_kind.printTitle,
                                   QStringLiteral("加工商:"), QStringLiteral("仓库："));
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        throw kv::EAbort();
    }
    if (before == kv::DataSetState::Insert && !CDS_main->isEditing())
        CDS_main->append();
    else if (before == kv::DataSetState::Edit && !CDS_main->isEditing())
        CDS_main->edit();
}

// Hides the price columns of the lines and masks the two edits, whose values stay in place but
// show as password characters. A field without a column gives a negative index and is passed over.
void TProductInBase::hidePrices()
{
    for (const char* field : {"BZJ", "DJ", "JE", "BZJE"}) {
        const int index = cxGrid1DBTableView1->columnOfField(QString::fromLatin1(field));
        if (index >= 0)
            cxGrid1DBTableView1->setColumnVisible(index, false);
    }
    for (QLineEdit* edit : {static_cast<QLineEdit*>(DBEdit2), static_cast<QLineEdit*>(DBEdit3)})
        edit->setEchoMode(QLineEdit::Password);
}

// Puts the chosen warehouse's code into DM2; its name follows through the lookup DM2MC. Outside
// editing the button does nothing, as the field could not be set then.
void TProductInBase::RZ13ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TStorageSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    CDS_main->fieldByName(u"DM2").setString(picker.Temp->fieldByName(u"storageID").asString());
}

// Works out both amounts as soon as a new quantity has been committed: SL 5 at DJ 8 and BZJ 10
// gives JE 40 and BZJE 50. A change in another column is ignored.
void TProductInBase::cxGrid1DBTableView1EditValueChanged(const QString& field)
{
    if (field.compare(u"SL", Qt::CaseInsensitive) != 0 || !CDS_delta->isEditing())
        return;
    const double quantity = CDS_delta->fieldByName(u"SL").asFloat();
    CDS_delta->fieldByName(u"JE").setFloat(CDS_delta->fieldByName(u"DJ").asFloat() * quantity);
    CDS_delta->fieldByName(u"BZJE").setFloat(CDS_delta->fieldByName(u"BZJ").asFloat() * quantity);
}

// Enter finishes the line: the amounts are worked out from the quantity, SL2 is set and the line
// is posted. Other keys and a line that is not being edited are ignored.
void TProductInBase::cxGrid1DBTableView1EditKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (!CDS_delta->isActive() || !CDS_delta->isEditing())
        return;
    const auto whole = [](double value) { return double(qint64(value)); };
    const double quantity = CDS_delta->fieldByName(u"SL").asFloat();
    CDS_delta->fieldByName(u"JE").setFloat(quantity * CDS_delta->fieldByName(u"DJ").asFloat());
    CDS_delta->fieldByName(u"BZJE").setFloat(quantity * CDS_delta->fieldByName(u"BZJ").asFloat());
    // SL2 is the distance from SL to SL1, each cut to a whole number first. SL1 10 and SL 4 give
    // 6, SL1 10.9 and SL 4 also give 6, and an SL above SL1 gives a negative value.
    CDS_delta->fieldByName(u"SL2").setFloat(whole(CDS_delta->fieldByName(u"SL1").asFloat()) - whole(quantity));
    CDS_delta->post();
}

// Finds out whether the user may see prices and applies the document rights to the window. Without
// a main window, and for an administrator, prices are visible and no rights are applied, which
// leaves the buttons to the toolbar rules alone.
void TProductInBase::SetLimit()
{
    kv::MainWindow* main = kv::mainWindow();
    if (main == nullptr || main->IsAdministrator) {
        CanSeePrices = true;
        return;
    }
    try {
        // This sets only the flag; the columns and edits are not hidden until hidePrices is
        // called.
        CanSeePrices = HasRightsItem(m_kind.rightsItem("016"));
    } catch (const std::exception& e) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：") + QString::fromUtf8(e.what()), QStringLiteral("错误"),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
        return;
    }
    kv::ApplyDocumentRights(*this, m_kind);
}

void TProductInBase::ControlBtnState() { kv::ApplyToolbarTable(m_kind.toolbar, *CDS_main, *ToolBar1); }

// Opens the edits while the header is edited or inserted and locks them while it is browsed. It
// also chooses the page in front: scanning for receipts and returns in edit, the state page while
// browsing.
void TProductInBase::SetEditControlsState()
{
    const bool editing = CDS_main->isEditing();
    const bool browsing = CDS_main->state() == kv::DataSetState::Browse;
    // A header in some other state, such as closed, leaves the controls as they were last set.
    if (!editing && !browsing)
        return;
    // Edits marked kvAlwaysReadOnly are passed over; without that test the start of an edit would
    // open them for typing.
    for (QWidget* w : findChildren<QWidget*>())
        if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
            kv::setDataAwareReadOnly(w, !editing);
    // The document list is locked during an edit, so the user cannot move to another document from
    // it before saving or cancelling.
    DBGridEh1->setEnabled(!editing);
    cxGrid1DBTableView1->setReadOnly(!editing);
    Rz2->setEnabled(editing);
    Rz2->setButtonVisible(editing);
    RZ3->setReadOnly(!editing);
    RzPageControl2->setTabEnabled(RzPageControl2->indexOf(EntryPage), editing);
    RzPageControl2->setTabEnabled(RzPageControl2->indexOf(ScanPage), editing && !m_kind.notice);
    if (editing) {
        CheckBox3->setChecked(false);
        if (!m_kind.notice)
            RzPageControl2->setCurrentWidget(ScanPage);
    } else {
        RzPageControl2->setCurrentWidget(StatePage);
    }
}

// Returns true, after a message, when the plan named in DJGL is completed, and the caller must
// then give up. If the header is closed, the question is asked with an empty number.
bool TProductInBase::PlanComplete()
{
    const QString plan = CDS_main->isActive() ? CDS_main->fieldByName(u"DJGL").asString().trimmed() : QString();
    if (!CallCheckOperationState(plan, QStringLiteral("plancomplete"), QStringLiteral("M_produceplan")))
        return false;
    kv::messageDlg(QStringLiteral("关联计划单已完成，操作取消！"), kv::MessageKind::Error);
    return true;
}

void TProductInBase::btnAddDeltaClick()
{
    // The line picking takes place only while the document is edited.
    if (!CDS_main->isEditing())
        return;
    try {
        // One picking window serves all clicks. The pointer becomes null when the window is
        // destroyed, and the next click then creates a new one.
        if (m_addDelta.isNull())
            m_addDelta = new TAddDelta();
        TAddDelta& window = *m_addDelta;
        // Set again at each click, because a window used before still carries the values of the
        // document it was last opened for.
        window.Target = this;
        window.SourceNumber = CDS_main->fieldByName(m_kind.pickSourceField).asString().trimmed();
        window.SourceView = m_kind.pickSourceView;
        window.TargetTable = m_kind.pickTargetTable;
        window.DocumentNumber = currentNumber();
        // The window writes into this document's own line rows.
        if (!CDS_delta->isActive())
            OpenServerQuery(QStringLiteral("select Top 0 * from ") + m_kind.pickTargetTable, QString(), *CDS_delta);
        // Settles a line that is still being edited before the window's two sets are opened on the
        // same record set; they would otherwise start beside an unfinished line.
        CDS_delta->checkBrowseMode();
        window.TempCDS1->open(CDS_delta->recordSet());
        window.TempCDS2->open(CDS_delta->recordSet());
        window.show();
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        ControlBtnState();
        SetEditControlsState();
        throw kv::EAbort();
    }
}

// Lets several processors be chosen and keeps the result twice: the codes as a condition in
// ProcessorFilter and the names as the field's text. Choosing P1 and P2 gives "and DM1 in
// ('P1','P2')". Cancelling leaves both as they were.
void TProductInBase::cxButtonEdit5PropertiesButtonClick()
{
    // Keeps the search panel open during the picking and afterwards; the end date's button is what
    // lets it hide itself again.
    dxDockPanel2->setAutoHide(false);
    THasTreeBaseFileSel picker;
    picker.SetupTypePicker(ProcessorPickerSetup());
    picker.SetMultiple(true);
    if (picker.showModal() != kv::mrOk)
        return;
    // Switching the filter off and on applies it afresh, so the loop passes the rows that meet it
    // after the dialog has closed.
    picker.Temp->setFiltered(false);
    picker.Temp->setFiltered(true);
    QStringList codes;
    QStringList names;
    for (picker.Temp->first(); !picker.Temp->eof(); picker.Temp->next()) {
        codes << quotedSql(picker.Temp->fieldByName(u"code").asString().trimmed());
        names << quotedSql(picker.Temp->fieldByName(u"Name").asString().trimmed());
    }
    // Confirming with nothing chosen clears the condition, since SQL accepts no empty list after
    // "in".
    ProcessorFilter = codes.isEmpty() ? QString() : QStringLiteral("and DM1 in (") + codes.join(u',') + u')';
    cxButtonEdit5->setText(names.join(u','));
}

// Sets the document's one processor, unlike the search field, which takes several. Confirming with
// an empty list counts as no choice and leaves DM1 alone.
void TProductInBase::RZ12ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    THasTreeBaseFileSel picker;
    picker.SetupTypePicker(ProcessorPickerSetup());
    picker.SetMultiple(false);
    if (picker.showModal() != kv::mrOk || picker.Temp->isEmpty())
        return;
    CDS_main->fieldByName(u"DM1").setString(picker.Temp->fieldByName(u"code").asString().trimmed());
}

// PickMany receives StorageFilter to hold the condition on DM2, which pickerConditions later adds
// to the search. The product picker below works in the same way with ProductID.
void TProductInBase::cxButtonEdit6PropertiesButtonClick()
{
    dxDockPanel2->setAutoHide(false);
    TStorageSel picker;
    PickMany(picker, QStringLiteral("仓库多选"), cxButtonEdit6, QStringLiteral("DM2"), StorageFilter);
}

void TProductInBase::cxButtonEdit7PropertiesButtonClick()
{
    dxDockPanel2->setAutoHide(false);
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit7, QStringLiteral("ProductID"), ProductFilter);
}

// Gives the trimmed document number, or an empty text when the list is closed or has no record, so
// callers need not test the set themselves.
QString TProductInBase::currentNumber() const
{
    return CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"DJBH").asString().trimmed()
                                                        : QString();
}

// Checks the current notice: it asks the user, makes sure the notice is not checked yet and sends
// the flag with user and day. The refresh at the end also follows a failure and gives the confirm
// button back to the toolbar rules.
void TProductInBase::checkNotice(const QString& table)
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    confirm->setEnabled(false);
    try {
        if (kv::messageBox(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes) {
            refreshState();
            return;
        }
        // Asked after the user has agreed and directly before the update, because someone else may
        // have checked the notice since the list was loaded.
        if (CallCheckOperationState(currentNumber(), QStringLiteral("Checked"), table)) {
            kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
            refreshState();
            return;
        }
        const QString day = serverDay();
        sendStateFlag(table, QStringLiteral("Checked"), QStringLiteral("Checker"), QStringLiteral("CheckTime"), day,
                      QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
    } catch (...) {
        kv::messageDlg(kFailure, kv::MessageKind::Error);
    }
    refreshState();
}

// Ends a notice by setting NoticeEnd and Executed together. It builds its own statement because
// sendStateFlag writes one flag only; the local header is marked with both flags once the server
// has accepted them.
void TProductInBase::completeNotice(const QString& table)
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    if (CDS_main->fieldByName(u"Stop").asString().trimmed() == u"1") {
        kv::messageDlg(QStringLiteral("此单据已经停止，不能完成！"), kv::MessageKind::Warning);
        return;
    }
    try {
        if (kv::messageBox(QStringLiteral("你确定要完成单据么？"), QString(), kv::MessageButtons::YesNo,
                           kv::MessageKind::Confirmation)
            != kv::mrYes)
            return;
        const QString day = serverDay();
        const QString sql = QStringLiteral("Update ") + table
                            + QStringLiteral(" Set NoticeEnd='1',Executed='1', Executer=")
                            + quotedSql(OperatorName.trimmed()) + QStringLiteral(",ExecuteTime='") + day
                            + QStringLiteral("'Where DJBH=") + quotedSql(currentNumber());
        if (!CallUpDateTableSTR(sql, QStringLiteral("0")))
            kv::showMessage(QStringLiteral("可能由于系统繁忙，完成失败，请重新完成"));
        else
            markState({QStringLiteral("NoticeEnd"), QStringLiteral("Executed")}, QStringLiteral("Executer"),
                      QStringLiteral("ExecuteTime"), day);
    } catch (...) {
        kv::messageDlg(kFailure, kv::MessageKind::Error);
    }
    refreshState();
}

// Starts the execution of a notice: it collects the header's values, counts the execution in
// Spare9 and opens the execution window, which receives the line table, the target table and the
// notice's number.
void TProductInBase::executeNotice(const QString& table, const QString& view, const QString& targetLines)
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    // Asked before the button is disabled, so this way out needs no refresh to enable it again.
    if (PlanComplete())
        return;
    Execute->setEnabled(false);
    try {
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("Executed"), table)) {
            kv::messageDlg(QStringLiteral("该单据已执行，操作取消！"), kv::MessageKind::Error);
            refreshState();
            return;
        }
        // The header's values are copied before the counter is saved, so they do not depend on
        // what the save does to the current record.
        TProduceNoticeSource source;
        source.View = view;
        source.DJGL = CDS_main->fieldByName(u"DJGL").asString().trimmed();
        source.QDDM = CDS_main->fieldByName(u"QDDM").asString().trimmed();
        source.DM1 = CDS_main->fieldByName(u"DM1").asString().trimmed();
        source.DM2 = CDS_main->fieldByName(u"DM2").asString().trimmed();
        source.ZDR = CDS_main->fieldByName(u"ZDR").asString().trimmed();
        source.Spare5 = CDS_main->fieldByName(u"Spare5").asFloat();
        source.Remark = CDS_main->fieldByName(u"Remark").asString();
        // The execution counter is saved with the header.
        {
            const QScopedValueRollback quiet(m_quietState, true);
            const kv::Field count = CDS_main->fieldByName(u"Spare9");
            // An empty counter stands for no execution yet, so it becomes 1; a stored 2 becomes 3.
            const int executions = count.isNull() || count.asString().trimmed().isEmpty() ? 1 : count.asInteger() + 1;
            CDS_main->edit();
            CDS_main->fieldByName(u"Spare9").setInteger(executions);
            CDS_main->post();
            // A failed save is raised as an exception, so the execution window does not open for a
            // notice whose counter was not stored.
            if (!SaveADODataSet(*CDS_main))
                throw kv::Exception(kFailure);
        }
        OpenNoticeExecute(productKind().linesTable, targetLines, number, 1, source);
    } catch (...) {
        kv::messageDlg(kFailure, kv::MessageKind::Error);
    }
    refreshState();
}

// Turns the check, execution and completion selectors into pieces that begin with " and". The
// choice "全部" matches none of the comparisons and so adds nothing.
QString TProductInBase::noticeStateConditions(const QString& header, QComboBox* completion) const
{
    QString pieces;
    // A finished notice is found whatever the check filter says.
    const QString completed = completion->currentText();
    const QString checked = completed == u"完成" ? QString() : cxComboBox1->currentText();
    // IsNull makes a notice whose flag was never set count as unchecked.
    if (checked == u"未审核")
        pieces += QStringLiteral(" and Isnull(A.checked,'0') ='0'");
    else if (checked == u"审核")
        pieces += QStringLiteral(" and A.checked = 1");
    // Full execution is read from the flag, the other two from summed quantities. Rows with sl 10
    // and 5 and sl3 4 and 0 give 15 against 4, which is partly executed; with sl3 summing to 0 or
    // NULL the notice counts as not executed.
    const QString executed = cxComboBox2->currentText();
    if (executed == u"全部执行")
        pieces += QStringLiteral(" and IsNull(A.Executed,'0') ='1'");
    else if (executed == u"部分执行")
        // The header's SL3 holds the received quantity.
        pieces += QStringLiteral(" and A.DJBH in (SELECT djbh FROM ") + header
                  + QStringLiteral("  GROUP BY djbh "
                                   "HAVING SUM(sl)>SUM(sl3) AND SUM(sl3)>0)");
    else if (executed == u"未执行")
        pieces += QStringLiteral(" and A.DJBH in (SELECT djbh FROM ") + header
                  + QStringLiteral("  GROUP BY djbh "
                                   "HAVING IsNull(SUM(sl3),0)=0)");
    if (completed == u"未完成")
        pieces += QStringLiteral(" and IsNull(A.NoticeEnd,'0')='0'");
    else if (completed == u"完成")
        pieces += QStringLiteral(" and A.NoticeEnd >= 1");
    return pieces;
}

// Brings an open notice window up to date after its notice has changed elsewhere. The window is
// sought by object name and must also be a TProductInBase; if none is open, nothing needs doing.
void TProductInBase::refreshNoticeForm(const QString& formName, const QString& table, const QString& notice)
{
    TProductInBase* found = nullptr;
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == formName && (found = qobject_cast<TProductInBase*>(f)) != nullptr)
            break;
    if (found == nullptr)
        return;
    // A notice window in edit keeps what was typed: it is brought up to date once it has left edit.
    const QPointer<TProductInBase> window(found);
    // The follow-up may run later, when the window has been closed. The guarded pointer is null by
    // then and the follow-up does nothing; a failure inside it is ignored and does not disturb the
    // caller.
    FollowUpWhenBrowsing(found, {found->CDS_main, found->CDS_delta}, [window, table, notice] {
        if (window)
            IgnoringFailure([&] { window->followNotice(table, notice); });
    });
}

// Reads the Executed flag of one notice from the server into its header record and refreshes the
// window. A notice that is not in the list needs no update, and the header shown before is located
// again at the end.
void TProductInBase::followNotice(const QString& table, const QString& notice)
{
    kv::DataSet& header = *CDS_main;
    const auto update = [&] {
        kv::DataSet executed;
        OpenServerQuery(QStringLiteral("select Executed from ") + table + QStringLiteral(" where djbh=")
                            + quotedSql(notice),
                        QString(), executed);
        // Without a row for this notice on the server there is no flag to take over, so the local
        // record stays as it is.
        if (executed.isEmpty())
            return;
        Execute->setEnabled(false);
        header.edit();
        // Anything but "1", NULL included, is written as "0", so the toolbar rules meet one of two
        // values.
        header.fieldByName(u"Executed")
            .setString(executed.fieldByName(u"Executed").asString().trimmed() == u"1" ? QStringLiteral("1")
                                                                                      : QStringLiteral("0"));
        header.post();
        header.acceptChanges();
        btnrefreshClick();
    };
    // Kept before the search moves the cursor, so that the last step can return to it.
    const QString shown =
        header.isActive() && !header.isEmpty() ? header.fieldByName(u"DJBH").asString().trimmed() : QString();
    if (shown == notice) {
        update();
        return;
    }
    if (header.locate(QStringLiteral("DJBH"), notice, kv::LocateOptions{}))
        update();
    header.locate(QStringLiteral("DJBH"), shown, kv::LocateOptions{});
}

// Deletes a document with its lines, first on the server and then locally. A completed plan, a set
// state flag, a stop or a "no" from the user ends it before anything is sent.
void TProductInBase::deleteHeaderAndLines(const QString& question, const std::function<void()>& recompute)
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    if (PlanComplete())
        return;
    btnDelete->setEnabled(false);
    const QString number = currentNumber();
    if (refusedByState(number)) {
        btnDelete->setEnabled(true);
        return;
    }
    if (kv::messageBox(question, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) != kv::mrYes) {
        btnDelete->setEnabled(true);
        return;
    }
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    bool deleted = false;
    try {
        // The lines go before their header and both statements travel in one call, so a single
        // answer decides whether the local rows may be removed.
        deleted = CallUpDateTableSTR(QStringLiteral("Delete ") + m_kind.linesTable + QStringLiteral(" Where DJBH=")
                                         + quotedSql(number) + QStringLiteral(" Delete ") + m_kind.headerTable
                                         + QStringLiteral(" Where DJBH=") + quotedSql(number),
                                     QStringLiteral("0"));
    } catch (...) {
        // An exception is treated like a refusal: the local rows stay and the user gets the same
        // message.
        deleted = false;
    }
    if (deleted) {
        // The document is already gone from the server, so a failing recompute must not keep the
        // local rows from being removed.
        IgnoringFailure(recompute);
        // The old lines are closed before the header record goes, so they cannot stand under the
        // next document. acceptChanges then settles the removal locally, as the server has already
        // carried it out.
        CDS_delta->close();
        LinesLoad.forget();
        CDS_main->deleteRecord();
        CDS_main->acceptChanges();
        // Another header may now be current while CDS_delta is closed, so its lines are loaded
        // here.
        kv::guard([this] { CDS_mainAfterScroll(); });
    } else {
        kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
    }
    ShowWaitMessage(QString());
    refreshState();
}

// The variant is built at the first call and lives until the program ends, so the reference stays
// valid. It differs from its base in the first picker, which chooses a processor.
const TBDSearchVariant& ProductionSearchVariant()
{
    static const TBDSearchVariant variant = [] {
        TBDSearchVariant v = ProductionSearchVariantBase();
        v.firstPicker = [](QWidget* owner, QString& caption, QString& condition) {
            return PickProcessor(owner, caption, condition);
        };
        return v;
    }();
    return variant;
}

// The query ends in the warehouse condition, so the search window is held to the same warehouses
// as the list and can have further conditions appended. The object name ties it to this window for
// doClose.
void TProductInBase::ToolButton3Click()
{
    OpenBDSearches(
        ProductionSearchVariant(), m_kind.caption,
        {QStringLiteral(" select * from ") + m_kind.searchTable + QStringLiteral(" WHERE ") + warehouseScope(),
         CDS_main, objectName()});
}

// A search window opened from here was given CDS_main, so it must not outlive this window.
void TProductInBase::doClose(kv::CloseAction& action)
{
    TPurchaseBaseForm::doClose(action);
    CloseBDSearchesFor(objectName());
}

// Runs the notice search from the panel: it joins the pieces of all filters, loads the list and
// then the lines of the first header. A failure in between clears the wait message, reports and
// leaves the controls alone.
void TProductInBase::searchNotices(const QString& header, const QString& lines, QComboBox* completion)
{
    try {
        QString conditions = numberAndDateConditions();
        conditions += noticeStateConditions(header, completion);
        // IsNull lets a document whose counter was never written count as printed zero times.
        conditions += printCondition(QStringLiteral(" and IsNull(A.spare8,0)=0"));
        conditions += pickerConditions();
        ShowWaitMessage(QStringLiteral("请稍等"));
        // The join lets a condition reach the lines, and Distinct undoes its side effect: a notice
        // with three lines would otherwise appear three times in the list.
        loadList(QStringLiteral(" select  Distinct A.* from ") + header + QStringLiteral(" A  left join  ") + lines
                 + QStringLiteral(" B ON A.DJBH=B.DJBH   WHERE ") + warehouseScope() + conditions
                 + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC"));
        ShowWaitMessage(QString());
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(kFailure, kv::MessageKind::Error);
        return;
    }
    // The scroll handler was off during loadList, so the lines of the current header are still to
    // be loaded.
    kv::guard([this] { CDS_mainAfterScroll(); });
    refreshState();
}

void TProductInBase::noticePrintSetup()
{
    if (CDS_main->isEditing()) {
        kv::messageDlg(QStringLiteral("新增、修改单据时，不能进行打印设置！"), kv::MessageKind::Information);
        return;
    }
    m_standardPrint->design();
}

// Adds the completion selector to the search panel and returns it. The box belongs to the panel's
// content widget; the caller keeps the pointer, because searchNotices takes it as an argument.
QComboBox* TProductInBase::addCompletionSelector(const QString& label)
{
    auto* box = new QComboBox(dxDockPanel2->content());
    box->setObjectName(QStringLiteral("cxComboBox4"));
    box->addItems({QStringLiteral("未完成"), QStringLiteral("完成"), QStringLiteral("全部")});
    box->setCurrentText(QStringLiteral("全部"));
    if (auto* panel = qobject_cast<QFormLayout*>(dxDockPanel2->content()->layout())) {
        int row = 0;
        QFormLayout::ItemRole role{};
        // The new row goes directly below the print selector: with that one in row 4, the new one
        // becomes row 5.
        panel->getWidgetPosition(cxComboBox3, &row, &role);
        panel->insertRow(row + 1, label, box);
        if (auto* processor = qobject_cast<QLabel*>(panel->labelForField(cxButtonEdit5)))
            processor->setText(QStringLiteral("加  工  商"));
    }
    // With all selectors on "全部" the first search is not narrowed by a state the user has not
    // chosen.
    for (QComboBox* other : {cxComboBox1, cxComboBox2, cxComboBox3})
        other->setCurrentText(QStringLiteral("全部"));
    return box;
}

// Stops the current notice in the same steps as checkNotice, with the plan tested beforehand and a
// recompute once the server holds the flag.
void TProductInBase::stopNotice(const QString& table, const std::function<void()>& recompute)
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    if (PlanComplete())
        return;
    Stop->setEnabled(false);
    try {
        if (kv::messageBox(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes) {
            refreshState();
            return;
        }
        if (CallCheckOperationState(currentNumber(), QStringLiteral("Stop"), table)) {
            kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
            refreshState();
            return;
        }
        const QString day = serverDay();
        // The stop stands whatever becomes of the recompute.
        sendStateFlag(table, QStringLiteral("Stop"), QStringLiteral("Stoper"), QStringLiteral("StopTime"), day,
                      QStringLiteral("可能由于系统繁忙，终止失败，请重新终止"),
                      [&recompute] { IgnoringFailure(recompute); });
    } catch (...) {
        kv::messageDlg(kFailure, kv::MessageKind::Error);
    }
    refreshState();
}

// Saves the header and then the lines, and returns true only when both have gone through. The
// parties, the line quantities and, if inOpenMonth is set, the accounting month are tested first,
// so a refusal there sends nothing. An exception shows the caller's failure text and goes on as an
// abort.
bool TProductInBase::saveHeaderThenLines(bool inOpenMonth, const QString& failure,
                                         const std::function<void()>& recompute)
{
    btnSave->setEnabled(false);
    // Takes the focus out of the edit in use, so that what was typed there can reach its field
    // before the checks read it.
    cxGrid1DBTableView1->setFocus();
    if (!hasRequiredParties()) {
        btnSave->setEnabled(true);
        return false;
    }
    if (const QString refusal = kv::LineQuantityRefusal(*CDS_delta); !refusal.isEmpty()) {
        kv::messageDlg(refusal, kv::MessageKind::Error);
        btnSave->setEnabled(true);
        return false;
    }
    try {
        if (inOpenMonth && !IsDateAfterMonthEnd(CDS_main->fieldByName(u"DJRQ").asDateTime())) {
            kv::showMessage(QStringLiteral("单据日期不在当前会计月历之内,不能保存！！"));
            btnSave->setEnabled(true);
            return false;
        }
        // With raises off, a refused save comes back as false and is handled below, apart from
        // real exceptions. The recompute is handed over as the step after the lines, since it
        // needs them stored.
        kv::SaveSteps steps;
        steps.headerRefused = kFailure;
        steps.linesRefused = kFailure;
        steps.raises = false;
        steps.afterLines = recompute;
        steps.reloadTable = m_kind.linesTable;
        steps.number = currentNumber();
        if (!kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps)) {
            btnSave->setEnabled(true);
            ShowWaitMessage(QString());
            refreshState();
            return false;
        }
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(failure, kv::MessageKind::Error);
        btnSave->setEnabled(true);
        refreshState();
        throw kv::EAbort();
    }
    refreshState();
    return true;
}
