/*
 * Drives a document that creates numbered coupons: the header's prefix, suffix, number range and
 * digit count are expanded into one line per coupon, each with a generated password. createKind()
 * gives the base its tables, texts, toolbar rules and state steps; the constructor adds the header
 * edits, the line entry and the line buttons. Lines reach CDS_delta from the bulk generator, a
 * typed number or a scan, only while CDS_main is being edited, and btnSaveClick() sends them after
 * the header. m_generating silences updateEditState() while a loop runs through the lines. After a
 * change of state or lines the toolbar and panels are brought in line through refreshState() or
 * updateEditState().
 */
#include "CouponsCreateUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/bar.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ProgressBar.h"
#include "kv/widgets/ToolBar.h"

#include "CouponPasswords.h"

namespace {

// Handed to GeneratePasswords() by the bulk generator, the renewal of passwords and the two
// single-line entries, so a line's password has the same form whichever way it came in.
constexpr int PasswordDigits = 10;
// The duplicate check asks for this many numbers in one query.
constexpr int DuplicateBatch = 1000;

// Serves twice: as the select list of the kind's line query and, split at each comma and space, as
// the export's column names. Keep exactly ", " between names, also where two literals join, or a
// name comes out with a stray blank and exportColumns() no longer matches GGK_PW.
const char* const LineColumns =
    "CreateDH, CreateNo, CouponsID, GGK_PW, GuestName, GuestPhone, GuestAddress, JE, OutDJBH, WDLimitIF, SPLimitIF, "
    "DateLimitIF, BeginDate, EndDate, UseState, UseStateName, UseWD, UseTime, UseJE, UseName, UsePhone, UseAddress, "
    "UseRemark";

// The flag's text is exactly the value (an empty flag is neither "0" nor "1").
kv::ToolbarRow flagsRow(QStringList buttons, std::vector<std::pair<const char*, const char*>> flags)
{
    kv::ToolbarRow row;
    row.buttons = std::move(buttons);
    // The rule keeps the moved list for as long as the toolbar table lives, but the list holds
    // bare pointers, so callers pass string literals.
    row.rule = [flags = std::move(flags)](const kv::ToolbarContext& c) -> std::optional<bool> {
        if (!c.document())
            return false;
        // All pairs must match. With Stop "0" and Checked "1" the btnEdit row fails at its second
        // pair, while the ToolButton4 row goes on to ask ReChecked.
        for (const auto& [field, value] : flags)
            if (c.text(field) != QLatin1String(value))
                return false;
        return true;
    };
    return row;
}

// Builds the value the base constructor receives, so it runs before the form has any widget and
// works from constants alone. A button or field renamed here must be renamed in the form as well,
// since the two sides meet by text.
TCouponKind createKind()
{
    TCouponKind kind;
    kind.formName = QStringLiteral("CouponsCreateFrm");
    kind.caption = QStringLiteral("提货劵制劵单");
    kind.headerTable = QStringLiteral("CouponsCreateList");
    kind.linesTable = QStringLiteral("CouponsCreateListMX");
    kind.numberPrefix = QStringLiteral("COC");
    kind.numberKey = QStringLiteral("CreateDH");
    kind.menuItem = QStringLiteral("09501");
    kind.rightsPrefix = QStringLiteral("0095-001-");
    // GGK_PWColumn is no button but the object name of the action that carries the password
    // column. Its item 013 is asked again in passwordsShown(), so the two must stay the same.
    kind.addRights({{"btnSave", "001"},
                    {"btnNew", "002"},
                    {"btnEdit", "003"},
                    {"BtnCancel", "004"},
                    {"btnDelete", "005"},
                    {"confirm", "006"},
                    {"ToolButton4", "007"},
                    {"Stop", "008"},
                    {"btnLocate", "009"},
                    {"BtnPrint", "011"},
                    {"ToolButton1", "012"},
                    {"GGK_PWColumn", "013"}});
    using kv::ToolbarState;
    // The flag rows spell out the life of a document: edit, delete and confirm before the check,
    // ToolButton4 after it, and Stop at either point until ReChecked is set. A checked document
    // that is not re-checked therefore offers both ToolButton4 and Stop.
    kind.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnLocate"), QStringLiteral("ToolButton1"),
          QStringLiteral("BtnPrint"), QStringLiteral("btnrefresh")},
         ToolbarState::Browsing},
        flagsRow({QStringLiteral("btnEdit"), QStringLiteral("btnDelete"), QStringLiteral("confirm")},
                 {{"Stop", "0"}, {"Checked", "0"}}),
        flagsRow({QStringLiteral("ToolButton4")}, {{"Stop", "0"}, {"Checked", "1"}, {"ReChecked", "0"}}),
        flagsRow({QStringLiteral("Stop")}, {{"ReChecked", "0"}, {"Stop", "0"}}),
    };
    kind.listOrder = QStringLiteral("djrq desc,CreateDH desc");
    kind.lineQuery = QStringLiteral("select ") + QString::fromLatin1(LineColumns)
                     + QStringLiteral(" from  CouponsCreateListMX  where CreateDH=%1");
    kind.deleteQuestion = QStringLiteral("当前提货券制券单将被删除，请确认是否继续");
    kind.reportTitle = QStringLiteral("提货券制券单");
    kind.printView = QStringLiteral("select * from vw_CouponsCreatePnt where CreateDH=%1");
    kind.lineCaption = QStringLiteral("商品信息");
    kind.listColumns = {{"Checked", "审核", true},
                        {"ReChecked", "复审", true},
                        {"Stop", "终止", true},
                        {"CreateDH", "单据编号"},
                        {"DJRQ", "单据日期"}};
    kind.lineColumns = {{"CouponsID", "券号"},
                        {"GGK_PW", "刮刮卡密码"},
                        {"UseStateName", "使用状态名称"},
                        {"GuestName", "购买者姓名"},
                        {"GuestPhone", "购买者电话"},
                        {"GuestAddress", "购买者地址"},
                        {"JE", "金额"},
                        {"UseWD", "使用网点"},
                        {"UseTime", "使用日期"},
                        {"UseJE", "使用金额"},
                        {"UseRemark", "使用备注"}};
    kind.countColumn = QStringLiteral("CouponsID");
    // None of these goes through CouponsMovingStep(): the statements change the header table only
    // and leave the coupon lines alone. Each flag column is named twice, once for the question to
    // the server and once inside the statement, and both must name the same column.
    kind.states = {
        CouponStateStep("confirm", "审核", "Checked", "Checker", "CheckTime",
                        "UPDATE CouponsCreateList SET checked=1, checker=%1,checkTime=%2 where CreateDH=%3"),
        CouponStateStep("ToolButton4", "复审", "ReChecked", "ReCheckR", "ReCheckDate",
                        "UPDATE CouponsCreateList SET ReChecked=1, ReCheckR=%1,ReCheckDate=%2 where CreateDH=%3"),
        CouponStateStep("Stop", "终止", "Stop", "Stoper", "StopTime",
                        "UPDATE CouponsCreateList SET Stop=1, Stoper=%1,StopTime=%2 where CreateDH=%3"),
    };
    kind.exportColumns = QString::fromLatin1(LineColumns).split(QStringLiteral(", "));
    kind.exportHeads = {QStringLiteral("单据编号:=CreateDH"), QStringLiteral("单据日期：=DJRQ"),
                        QStringLiteral("仓库：=WDMC")};
    kind.exportFeet = {QStringLiteral("制单人:=ZDR"), QStringLiteral("制单日期:=ZDRQ"),
                       QStringLiteral("验收人:=Accepter"), QStringLiteral("验收日期:=AccTime")};
    return kind;
}

// The order of the items counts, because comboCondition() pairs the first item with its first
// condition and the second with its second. "未复审,复审,全部" thus gives the ='0' condition, the =1
// condition and none. The list must contain "全部" for the preselection to find it.
void offer(QComboBox* box, const char* items)
{
    box->clear();
    box->addItems(QString::fromUtf8(items).split(u','));
    box->setCurrentText(QStringLiteral("全部"));
}

} // namespace

// The base has already built the layouts, data sets, grids and common buttons, so this only fills
// them in, adds this document's widgets and hides what it has no use for.
TCouponsCreateFrm::TCouponsCreateFrm() : TCoupnsBase(createKind())
{
    // Stores the new edit through the member's address, so one call creates, binds and labels a
    // field.
    const auto edit = [this](QFormLayout* form, kv::DBEdit** e, const char* name, const char* field,
                             const char* label) {
        *e = new kv::DBEdit(QString::fromLatin1(name), this);
        (*e)->bind(CDS_main, QString::fromLatin1(field));
        form->addRow(QString::fromUtf8(label), *e);
    };
    // Shows the dealer's name WDMC and, while it has the focus, the code WDDM; eventFilter() swaps
    // the binding. It is set read-only because a dealer is taken through the button, in
    // RZ3ButtonClick().
    RZ3 = new kv::DBButtonEdit(QStringLiteral("RZ3"), this);
    RZ3->bind(CDS_main, QStringLiteral("WDMC"));
    RZ3->setProperty("kvAlwaysReadOnly", true);
    RZ3->setReadOnly(true);
    RZ3->installEventFilter(this);
    infoLayout->addRow(QStringLiteral("经销商*"), RZ3);
    kv::connect(RZ3, &kv::ButtonEdit::buttonClicked, this, [this] { RZ3ButtonClick(); });
    edit(infoLayout, &RZ4, "RZ4", "Remark", "备注");
    edit(partyLayout, &RZ41, "RZ41", "CouponsPrefix", "券前缀");
    edit(partyLayout, &RZ42, "RZ42", "CouponsSuffix", "券后缀");
    edit(partyLayout, &RZ43, "RZ43", "StartNumber", "起始编号*");
    edit(partyLayout, &RZ44, "RZ44", "StopNumber", "终止编号*");
    edit(partyLayout, &RZ45, "RZ45", "CouponsDigit", "券位数*");
    // The coupon numbers are derived from this group's fields. Handing it to the base as the
    // numbering group locks it once the document has lines, so the header goes on describing the
    // numbers made from it.
    numberingGroup = RzGroupBox2;

    // The line entry: a typed number, or the scan with its voices.
    RzPageWriteList = new QTabWidget(Panel16);
    RzPageWriteList->setObjectName(QStringLiteral("RzPageWriteList"));
    entryLayout->addWidget(RzPageWriteList);
    auto* typed = new QWidget(RzPageWriteList);
    typed->setObjectName(QStringLiteral("TabSheet2"));
    RzPageWriteList->addTab(typed, QStringLiteral("明细输入"));
    auto* typedLayout = new QHBoxLayout(typed);
    auto* couponBox = new QGroupBox(QStringLiteral("提货券"), typed);
    typedLayout->addWidget(couponBox);
    auto* couponForm = new QFormLayout(couponBox);
    cxButtonEdit1 = new kv::ButtonEdit(couponBox);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    couponForm->addRow(QStringLiteral("券号"), cxButtonEdit1);
    kv::connect(cxButtonEdit1, &QLineEdit::returnPressed, this, [this] { cxButtonEdit1KeyDown(); });

    auto* scan = new QWidget(RzPageWriteList);
    scan->setObjectName(QStringLiteral("TabSheet3"));
    RzPageWriteList->addTab(scan, QStringLiteral("条码输入"));
    auto* scanLayout = new QHBoxLayout(scan);
    auto* barcode = new QGroupBox(QStringLiteral("条码"), scan);
    auto* barcodeLayout = new QHBoxLayout(barcode);
    CheckBox3 = new QCheckBox(QStringLiteral("条码输入"), barcode);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    edttm = new QLineEdit(barcode);
    edttm->setObjectName(QStringLiteral("edttm"));
    // Hidden until CheckBox3 opens it; CheckBox3Click() reads this visibility as its on/off state.
    edttm->setVisible(false);
    barcodeLayout->addWidget(CheckBox3);
    barcodeLayout->addWidget(edttm, 1);
    auto* voice = new QGroupBox(QStringLiteral("语音"), scan);
    auto* voiceLayout = new QHBoxLayout(voice);
    voiceLayout->addWidget(new QLabel(QStringLiteral("语音选择"), voice));
    cbVoices = new QComboBox(voice);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    CheckBox2 = new QCheckBox(QStringLiteral("错误语音"), voice);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox1 = new QCheckBox(QStringLiteral("正确语音"), voice);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    for (QWidget* w : std::initializer_list<QWidget*>{cbVoices, CheckBox2, CheckBox1})
        voiceLayout->addWidget(w);
    scanLayout->addWidget(barcode, 1);
    scanLayout->addWidget(voice);
    // A scan "ab12" becomes "AB12" as it arrives, so the lookups see upper case. textEdited
    // reports user input only, so the setText() inside does not call this handler again.
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            edttm->setText(text.toUpper());
    });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    // activated comes from a user's choice only, so filling the list just below does not pick a
    // voice.
    kv::connect(cbVoices, &QComboBox::activated, this, [this] { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); });
    kv::ScanVoice::listVoices(*SpVoice, *cbVoices);

    btnDeldelta = addLineButton("btnDeldelta", "全部删除", 0);
    RzBitBtn1 = addLineButton("RzBitBtn1", "生成密码", 1);
    RzBitBtn3 = addLineButton("RzBitBtn3", "删除明细", 2);
    RzBitBtn4 = addLineButton("RzBitBtn4", "生成券号", 3);
    kv::connect(btnDeldelta, &QToolButton::clicked, this, [this] { btnDeldeltaClick(); });
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn3, &QToolButton::clicked, this, [this] { RzBitBtn3Click(); });
    kv::connect(RzBitBtn4, &QToolButton::clicked, this, [this] { RzBitBtn4Click(); });
    // The base declares no handler for new and edit, so both buttons get theirs here.
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });

    addLineColumns();
    // The password column follows its rights item through this action.
    m_passwordColumn = new QAction(QStringLiteral("刮刮卡密码"), this);
    m_passwordColumn->setObjectName(QStringLiteral("GGK_PWColumn"));
    // changed covers any property of the action, not just its visibility, so the handler simply
    // sets the column to the present state again. It needs the columns of addLineColumns() and
    // must be connected before the rights are applied at the end, or that change would not reach
    // the grid.
    kv::connect(m_passwordColumn, &QAction::changed, this, [this] {
        for (int i = 0; i < cxGrid1DBTableView1->columnCount(); ++i)
            if (cxGrid1DBTableView1->column(i).fieldName == u"GGK_PW")
                cxGrid1DBTableView1->setColumnVisible(i, m_passwordColumn->isVisible());
    });

    // The search panel of this document.
    relabelSearch(cxComboBox2, "复审");
    offer(cxComboBox2, "未复审,复审,全部");
    relabelSearch(cxComboBox3, "终止");
    offer(cxComboBox3, "未终止,终止,全部");
    relabelSearch(cxButtonEdit6, "经销商代码");
    // These rows are hidden rather than removed, so the base's pointers to their edits stay valid.
    searchLayout->setRowVisible(cxButtonEdit5, false);
    searchLayout->setRowVisible(cxButtonEdit7, false);
    cxButtonEdit6->installEventFilter(this);
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit6PropertiesButtonClick(); });

    ToolButton2->setVisible(false);
    Execute->setVisible(false);
    ToolButton3->setVisible(false);
    N2->setVisible(false);
    // Comes last, when the buttons and the password action named in the kind's rights exist and
    // the action is already connected to its column.
    kv::ApplyDocumentRights(*this, kind());
}

// The list is read when the form is shown, after the base has done its own part, and the scan box
// starts closed.
void TCouponsCreateFrm::doShow()
{
    TCoupnsBase::doShow();
    edttm->setVisible(false);
    loadList();
}

// An administrator sees the passwords without the rights item. When there is no main window yet,
// the item alone decides.
bool TCouponsCreateFrm::passwordsShown() const
{
    const kv::MainWindow* main = kv::mainWindow();
    return (main && main->IsAdministrator) || HasRightsItem(kind().rightsItem("013"));
}

// Keeps the export in step with the grid: hiding the grid column alone would still write the
// passwords into the exported table, whose columns come from the kind and not from the grid.
QStringList TCouponsCreateFrm::exportColumns() const
{
    QStringList columns = TCoupnsBase::exportColumns();
    if (!passwordsShown())
        columns.removeAll(QStringLiteral("GGK_PW"));
    return columns;
}

bool TCouponsCreateFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the binding changes here. The event is not consumed but goes on to the base, so the
    // edit still handles its focus as usual.
    if (watched == RZ3 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        RZ3->bind(CDS_main, event->type() == QEvent::FocusIn ? QStringLiteral("WDDM") : QStringLiteral("WDMC"));
    // The text of this box is a piece of the search statement, put in as it stands by
    // btnSearchClick(), so a single typed character would break the condition.
    if (watched == cxButtonEdit6 && event->type() == QEvent::KeyPress) {
        // The box takes the picker's text only: Backspace clears it.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backspace) {
            cxButtonEdit6->clear();
            return true;
        }
        // Return, Enter and Tab go through for the usual handling; any other key is swallowed by
        // returning true, so a typed "5" leaves the text as it was.
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
            return true;
    }
    return TCoupnsBase::eventFilter(watched, event);
}

// Adds the line entry and the line buttons to the base's edit state. Both follow the header's
// state, not that of the lines: lines can be changed only while the header is in edit.
void TCouponsCreateFrm::updateEditState()
{
    // A loop over the lines would otherwise rebuild the whole state for each row it touches.
    if (m_generating)
        return;
    TCoupnsBase::updateEditState();
    const bool editing = CDS_main->isEditing();
    for (QWidget* w : std::initializer_list<QWidget*>{RzBitBtn4, RzBitBtn3, RzBitBtn1, btnDeldelta})
        w->setEnabled(editing);
    Panel16->setVisible(editing);
    Panel16->setEnabled(editing);
    if (editing)
        RzPageWriteList->setCurrentIndex(0);
}

void TCouponsCreateFrm::btnNewClick()
{
    // Switched off before the server calls below, so a second press cannot append another
    // document. The scope guard sets it again by the toolbar rules on every way out, errors
    // included.
    btnNew->setEnabled(false);
    // Must be read before the append, after which the current document is the new one.
    LastDocumentNumber = currentNumber();
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        CDS_main->append();
        const QString today = GetServerDate().toString(Qt::ISODate);
        // The server's day, not the workstation's, at 00:00; one value for all three dates, so
        // they cannot differ around midnight.
        const QDateTime day(QDate::fromString(today, Qt::ISODate), QTime(0, 0));
        CDS_main->fieldByName(u"CreateDH").setString(CallGetOutNumber(kind().numberPrefix));
        for (const char16_t* field : {u"DJRQ", u"InitTime", u"ZDRQ"})
            CDS_main->fieldByName(field).setDateTime(day);
        CDS_main->fieldByName(u"ZDR").setString(CurrentUserName);
        // The flags need a written "0": flagsRow() compares the text exactly, so an empty Checked
        // or Stop would keep edit, delete and confirm off for this document.
        for (const char16_t* flag : {u"Acception", u"Checked", u"ReChecked", u"Send", u"Executed", u"Stop"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"WDDM").setString(kv::mainWindow()->DealerCode.trimmed());
        // The generator and the entries write into CDS_delta, so when no document has opened it
        // yet the scroll handler is called by hand.
        if (!CDS_delta->isActive())
            CDS_mainAfterScroll();
    } catch (const kv::EAbort&) {
        // An abort is a deliberate, silent end and passes on without the connection message.
        throw;
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        return;
    }
    refreshState();
    RZ43->setFocus();
}

void TCouponsCreateFrm::RZ3ButtonClick()
{
    // The dealer can be picked only while the document is new; one that is merely reopened for
    // editing keeps the dealer it was saved with.
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    const QString dealer = pickDealer(u"DefStock");
    // An empty result means the picker was cancelled, and the dealer stays. Only the code is
    // written, since the kind's dealerNames derive the name from it.
    if (!dealer.isEmpty())
        CDS_main->fieldByName(u"WDDM").setString(dealer);
}

int TCouponsCreateFrm::highestLineNumber() const
{
    int highest = 0;
    if (!CDS_delta->isActive())
        return highest;
    const int index = CDS_delta->fieldByName(u"CreateNo").index();
    for (int row = 0; row < CDS_delta->recordCount(); ++row)
        highest = std::max(highest, CDS_delta->valueAt(row, index).toInt());
    return highest;
}

// Finds coupons of this document, including those not saved yet, which onServer() cannot see. The
// stored text is trimmed but the argument is not, so callers pass it trimmed. Reading by row index
// leaves the current line where it is.
bool TCouponsCreateFrm::lineHolds(const QString& coupon) const
{
    if (!CDS_delta->isActive())
        return false;
    const int index = CDS_delta->fieldByName(u"CouponsID").index();
    for (int row = 0; row < CDS_delta->recordCount(); ++row)
        if (CDS_delta->valueAt(row, index).toString().trimmed() == coupon)
            return true;
    return false;
}

// Asks across the lines of all documents, not just this one, since a coupon number may exist only
// once.
bool TCouponsCreateFrm::onServer(const QString& coupon)
{
    kv::DataSet rows;
    OpenServerQuery(QStringLiteral("select * from CouponsCreateListMX where CouponsID=") + quotedSql(coupon), QString(),
                    rows);
    return !rows.isEmpty();
}

QString TCouponsCreateFrm::firstOnServer(const std::vector<std::string>& coupons)
{
    // 2500 numbers take three queries, for 0 to 999, 1000 to 1999 and 2000 to 2499. An empty list
    // sends none and counts as no duplicate.
    for (std::size_t from = 0; from < coupons.size(); from += DuplicateBatch) {
        QString sql = QStringLiteral("select CouponsID from CouponsCreateListMX where CouponsID IN (");
        for (std::size_t i = from; i < std::min(coupons.size(), from + DuplicateBatch); ++i)
            sql += quotedSql(QString::fromStdString(coupons[i])) + u',';
        // Each number was added with a comma after it, and a batch has at least one, so the last
        // character is a comma to overwrite: "IN ('A1','A2'," becomes "IN ('A1','A2')".
        sql.back() = u')';
        kv::DataSet rows;
        OpenServerQuery(sql, QString(), rows);
        // The first batch with a hit ends the search; the remaining batches are not sent.
        if (!rows.isEmpty())
            return rows.fieldByName(u"CouponsID").asString();
    }
    return {};
}

// Adds one posted line for the typed and the scanned entry. The caller has checked the coupon for
// duplicates and passes the next free line number. The state values must match those the bulk
// generator writes cell by cell, or lines of one document would start in different states.
void TCouponsCreateFrm::appendLine(int number, const QString& coupon, const QString& password, const QString& dateLimit)
{
    CDS_delta->append();
    CDS_delta->fieldByName(u"CreateDH").setString(currentNumber());
    CDS_delta->fieldByName(u"CreateNo").setInteger(number);
    CDS_delta->fieldByName(u"WDLimitIF").setString(QStringLiteral("0"));
    CDS_delta->fieldByName(u"SPLimitIF").setString(QStringLiteral("0"));
    CDS_delta->fieldByName(u"DateLimitIF").setString(dateLimit);
    CDS_delta->fieldByName(u"UseState").setString(QStringLiteral("0"));
    CDS_delta->fieldByName(u"UseStateName").setString(QStringLiteral("未打印金额"));
    CDS_delta->fieldByName(u"CouponsID").setString(coupon);
    CDS_delta->fieldByName(u"GGK_PW").setString(password);
    CDS_delta->post();
}

// Turns the header's range into lines. The checks run from the cheapest to the dearest: fields,
// passwords, then the server. Nothing is written to the lines until all have passed, so a refusal
// leaves the document as it was.
void TCouponsCreateFrm::RzBitBtn4Click()
{
    const CouponBusy busy(m_busy);
    if (!busy.taken() || !CDS_main->isEditing())
        return;
    // The range is made as a whole and never added to existing lines; the user has to delete these
    // first.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        kv::messageDlg(QStringLiteral("已经生成了明细，故请删除明细表重新生成！"), kv::MessageKind::Warning);
        return;
    }
    const auto text = [this](const char16_t* field) { return CDS_main->fieldByName(field).asString().trimmed(); };
    const auto refuse = [](const char* message, QWidget* focus) {
        kv::messageDlg(QString::fromUtf8(message), kv::MessageKind::Error);
        if (focus)
            focus->setFocus();
    };
    if (text(u"StartNumber").isEmpty())
        return refuse("请输入起始编号！！！", RZ43);
    const qint64 start = text(u"StartNumber").toLongLong();
    if (start < 0)
        return refuse("起始编号不能为负数！！！", RZ43);
    if (text(u"StopNumber").isEmpty())
        return refuse("请输入终止编号！！！", RZ44);
    const qint64 stop = text(u"StopNumber").toLongLong();
    if (stop < start)
        return refuse("终止编号不能小于起始编号！！！", RZ44);
    if (text(u"CouponsDigit").isEmpty())
        return refuse("请输入券位数！！！", RZ45);
    const int digits = text(u"CouponsDigit").toInt();
    // Start 98 and stop 102 need at least 3 digits; 2 are refused, because "102" would not fit.
    // The fill loop below relies on this: it writes the digits from the right and would otherwise
    // run over the prefix.
    if (digits < QString::number(stop).size())
        return refuse("券位数不能小于终止编号位数！！！", RZ45);
    const QString prefix = text(u"CouponsPrefix");
    const QString suffix = text(u"CouponsSuffix");
    // Prefix, digits and suffix count together: "AB" with 26 digits and a suffix of two is exactly
    // 30 and passes, 27 digits are refused.
    if (digits + prefix.size() + suffix.size() > 30)
        return refuse("券号总长度只能30位！！！", RZ45);

    // Both ends belong to the range, so 98 to 102 gives 5 coupons.
    const qint64 count = stop - start + 1;
    bool ok = false;
    const QStringList passwords = GeneratePasswords(PasswordDigits, int(std::min<qint64>(count, 99999)), ok);
    if (!ok)
        return;
    // The numbers as the bytes the record set keeps: the prefix, the running number to its digits, the suffix.
    const std::string head = prefix.toStdString();
    const std::string tail = suffix.toStdString();
    std::vector<std::string> coupons;
    coupons.reserve(std::size_t(passwords.size()));
    for (qint64 k = start; k <= stop; ++k) {
        std::string& coupon = coupons.emplace_back(head);
        coupon.append(std::size_t(digits), '0');
        // The running number's digits from the right over the zeros.
        std::size_t at = coupon.size();
        // With prefix "AB", 5 digits and k = 98 the text is "AB00000"; 8 and then 9 replace its
        // last two zeros and give "AB00098". For k = 0 the loop does not run and the zeros stand
        // as the number.
        for (qint64 n = k; n > 0; n /= 10)
            coupon[--at] = char('0' + n % 10);
        coupon += tail;
    }

    auto* bar = new Tbarform;
    bar->setCaption(QStringLiteral("正在整理数据请稍候 . . . . . ."));
    bar->ProgressBar1->setRange(0, int(count));
    bar->show();
    // Closes the window on every way out: the duplicate refusal, an error and the normal end.
    const auto closeBar = qScopeGuard([bar] { bar->close(); });
    try {
        // Only the server needs asking: the numbers made here differ among themselves, since each
        // running number is written to the same width between the same prefix and suffix.
        if (!firstOnServer(coupons).isEmpty()) {
            kv::messageDlg(QStringLiteral("有重复的券号，请重新生成"), kv::MessageKind::Error);
            RZ43->setFocus();
            return;
        }
        // The lines are written straight into the lines' record set and shown at once.
        kv::RecordSet& made = *CDS_delta->recordSet();
        // Looks each column up once by name; the loop then works with indexes instead of searching
        // names for each cell.
        const auto column = [&made](const char16_t* name) { return made.indexOf(name); };
        const int createDH = column(u"CreateDH"), createNo = column(u"CreateNo"), id = column(u"CouponsID"),
                  password = column(u"GGK_PW"), wdLimit = column(u"WDLimitIF"), spLimit = column(u"SPLimitIF"),
                  dateLimit = column(u"DateLimitIF"), useState = column(u"UseState"),
                  useStateName = column(u"UseStateName");
        // The cells every line shares, as the bytes the record set keeps.
        const std::string number = currentNumber().toStdString();
        const std::string notPrinted = QStringLiteral("未打印金额").toStdString();
        const int highest = highestLineNumber();
        // Each move of the bar redraws it at once: it moves by hundredths, at most every tenth of a second.
        const int step = std::max(1, int(coupons.size()) / 100);
        QElapsedTimer sinceMoved;
        sinceMoved.start();
        // The Inserted status marks the rows as new for the next save. The new rows start at first
        // and follow each other, so coupon i belongs in row first + i.
        const int first = made.appendRows(int(coupons.size()), kv::RowStatus::Inserted);
        // A value a column cannot take: none of the lines is added.
        auto dropMade = qScopeGuard([&made, first] {
            // Removes from the end backwards, so the indexes of the rows still to go do not shift.
            for (int r = made.rowCount() - 1; r >= first; --r)
                made.removeRow(r);
        });
        for (int i = 0; i < int(coupons.size()); ++i) {
            const int row = first + i;
            made.setUtf8(row, createDH, number);
            made.setInt64(row, createNo, highest + i + 1);
            made.setUtf8(row, id, coupons[std::size_t(i)]);
            made.setText(row, password, passwords.at(i));
            made.setUtf8(row, wdLimit, "0");
            made.setUtf8(row, spLimit, "0");
            // Lines made in bulk carry "1" here, while the typed and scanned entries pass "0" to
            // appendLine().
            made.setUtf8(row, dateLimit, "1");
            made.setUtf8(row, useState, "0");
            made.setUtf8(row, useStateName, notPrinted);
            // For 2500 lines the step is 25, and below 200 lines it is 1. A step reached too soon
            // is skipped, so the bar may jump several hundredths at once.
            if ((i + 1) % step == 0 && sinceMoved.hasExpired(100)) {
                bar->ProgressBar1->setPosition(i + 1);
                sinceMoved.restart();
            }
        }
        // From here on the lines are complete and stay, whatever the refresh does.
        dropMade.dismiss();
        // The rows were written past the data set, which has to be told to take them up before the
        // grid can show them.
        CDS_delta->refresh();
    } catch (...) {
        remoteError();
    }
    CDS_delta->first();
    // The document has lines now, so this locks the numbering group.
    updateEditState();
}

// Gives each existing line a new password in place of the one it has; coupon and line numbers
// stay.
void TCouponsCreateFrm::RzBitBtn1Click()
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive())
        return;
    auto* bar = new Tbarform;
    bar->setCaption(QStringLiteral("正在整理数据请稍候 . . . . . ."));
    bar->ProgressBar1->setRange(0, CDS_delta->recordCount());
    bar->show();
    const auto closeBar = qScopeGuard([bar] { bar->close(); });
    bool ok = false;
    const QStringList passwords = GeneratePasswords(PasswordDigits, CDS_delta->recordCount(), ok);
    if (!ok)
        return;
    m_generating = true;
    CDS_delta->disableControls();
    // The flag falls before the controls are enabled, so an edit state update set off by
    // enableControls() is no longer ignored.
    const auto done = qScopeGuard([this] {
        m_generating = false;
        CDS_delta->enableControls();
    });
    CDS_delta->first();
    // The list and the cursor move together, one password to one line from the first, which is why
    // as many passwords as lines were asked for. The post comes before the move, so each line is
    // finished before it is left.
    for (const QString& password : passwords) {
        CDS_delta->edit();
        CDS_delta->fieldByName(u"GGK_PW").setString(password);
        CDS_delta->post();
        CDS_delta->next();
        bar->ProgressBar1->stepBy();
    }
}

void TCouponsCreateFrm::cxButtonEdit1KeyDown()
{
    const QString coupon = cxButtonEdit1->text().trimmed();
    if (coupon.isEmpty() || !CDS_main->isEditing())
        return;
    try {
        // The document's own lines come first: that needs no server call and covers lines not
        // saved yet.
        if (lineHolds(coupon)) {
            kv::messageDlg(QStringLiteral("此券号不可重复,请重新输入！！！"), kv::MessageKind::Warning);
            cxButtonEdit1->setFocus();
            return;
        }
        if (onServer(coupon)) {
            kv::messageDlg(QStringLiteral("此券号已存在系统中，请重新输入"), kv::MessageKind::Warning);
            cxButtonEdit1->setFocus();
            return;
        }
        bool ok = false;
        const QStringList password = GeneratePasswords(PasswordDigits, 1, ok);
        // value(0) gives an empty text for an empty list, where at(0) would read out of range.
        appendLine(highestLineNumber() + 1, coupon, password.value(0), QStringLiteral("0"));
    } catch (...) {
        remoteError();
    }
    refreshState();
}

void TCouponsCreateFrm::edttmKeyPress()
{
    if (!CDS_main->isEditing())
        return;
    const QString coupon = edttm->text().trimmed();
    // Emptied before any check, so whichever way this ends the next scan starts in an empty box
    // instead of being joined to the last one.
    edttm->clear();
    if (coupon.isEmpty())
        return;
    try {
        if (onServer(coupon)) {
            kv::messageDlg(QStringLiteral("此券号已存在系统中!"), kv::MessageKind::Warning);
            edttm->setFocus();
            return;
        }
        if (lineHolds(coupon)) {
            // Spoken before the message, which waits for an answer; CheckBox2 is the switch of the
            // error voice.
            kv::ScanVoice::speak(*SpVoice, VoiceErrorText, *CheckBox2);
            kv::messageDlg(QStringLiteral("明细中已存在！"), kv::MessageKind::Warning);
            edttm->setFocus();
            return;
        }
        bool ok = false;
        const QStringList password = GeneratePasswords(PasswordDigits, 1, ok);
        appendLine(highestLineNumber() + 1, coupon, password.value(0), QStringLiteral("0"));
    } catch (...) {
        remoteError();
    }
    refreshState();
    // Back to the box after the state update, so scanning can go on without the mouse.
    edttm->setFocus();
}

// Works as a toggle on the box's visibility, not on the check mark. The voice is prepared only on
// opening, before the first scan can need it.
void TCouponsCreateFrm::CheckBox3Click()
{
    if (edttm->isVisible()) {
        edttm->setVisible(false);
        return;
    }
    edttm->setVisible(true);
    edttm->clear();
    edttm->setFocus();
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
}

// Deletes the current line after a question. The other lines keep their numbers, so a gap may
// remain, which highestLineNumber() allows for.
void TCouponsCreateFrm::RzBitBtn3Click()
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    if (kv::messageBox(QStringLiteral("当前记录选中的明细将被删除，请确认是否继续"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        == kv::mrYes)
        CDS_delta->deleteRecord();
}

void TCouponsCreateFrm::btnDeldeltaClick()
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    if (kv::messageBox(QStringLiteral("当前记录明细将全部被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    // Without this the edit state would be worked out again for each line deleted.
    m_generating = true;
    CDS_delta->disableControls();
    {
        const auto done = qScopeGuard([this] {
            m_generating = false;
            CDS_delta->enableControls();
        });
        // Goes from the last line to the first, so no remaining line has to move up.
        while (!CDS_delta->isEmpty()) {
            CDS_delta->last();
            CDS_delta->deleteRecord();
        }
    }
    // Has to stand outside the block above: while the guard is still alive m_generating is set and
    // this call would return at once. With no lines left the numbering group opens again for a new
    // range.
    updateEditState();
}

void TCouponsCreateFrm::btnSaveClick()
{
    TCoupnsBase::btnSaveClick();
    // Off while the save runs. Until the scope guard further down exists, each refusal has to
    // switch the button on again itself.
    btnSave->setEnabled(false);
    const struct {
        const char16_t* field;
        const char* message;
        QWidget* focus;
    } required[] = {
        {u"WDDM", "经销商不能为空，请选择！！！", RZ3},
        {u"StartNumber", "起始编号不能为空，请选择！！！", RZ43},
        {u"StopNumber", "终止编号不能为空，请选择！！！", RZ44},
        {u"CouponsDigit", "券位数不能为空，请选择！！！", RZ45},
    };
    // Asked in the table's order; the first empty field gets the message and the focus, and
    // nothing is saved.
    for (const auto& r : required)
        if (CDS_main->fieldByName(r.field).asString().trimmed().isEmpty()) {
            kv::messageDlg(QString::fromUtf8(r.message), kv::MessageKind::Warning);
            r.focus->setFocus();
            btnSave->setEnabled(true);
            return;
        }
    // A document without lines ends here too, so its user is told to generate passwords.
    if (!CDS_delta->isActive() || CDS_delta->isEmpty()
        || CDS_delta->fieldByName(u"GGK_PW").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("卡密码不能为空，请生成密码！！！"), kv::MessageKind::Warning);
        btnSave->setEnabled(true);
        return;
    }
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        kv::SaveSteps steps;
        steps.raises = false;
        // Read before the save, because the lines are fetched again by it afterwards.
        const QString number = currentNumber();
        // After a full save the lines are replaced by what the server now holds, so the grid shows
        // the stored rows and none of them is pending any more.
        if (kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps)) {
            kv::DataSet rows;
            OpenServerQuery(QStringLiteral("select * from CouponsCreateListMX where CreateDH=") + quotedSql(number),
                            QString(), rows);
            CDS_delta->close();
            CDS_delta->open(rows.recordSet());
        } else {
            // The refused lines stay pending on a document still in edit, saved with the next save.
            CDS_main->edit();
        }
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("单据保存时出现异常！"), kv::MessageKind::Error);
    }
}

void TCouponsCreateFrm::btnEditClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        const QString number = currentNumber();
        // The server is asked although the toolbar already went by the flags, because another
        // workstation may have checked or stopped the document since the list was read.
        if (CallCheckOperationState(number, QStringLiteral("Checked"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
            return;
        }
        if (CallCheckOperationState(number, QStringLiteral("Stop"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
            return;
        }
        CDS_main->edit();
        // Lines are put in edit only when there is one to edit.
        if (CDS_delta->isActive() && !CDS_delta->isEmpty())
            CDS_delta->edit();
    } catch (...) {
        remoteError();
    }
}

// Collects the conditions, each beginning with " and ", so that any of them can be left out after
// "WHERE 1=1".
void TCouponsCreateFrm::btnSearchClick()
{
    TCoupnsBase::btnSearchClick();
    QString condition;
    const QString number = RzEdit1->text().trimmed();
    if (!number.isEmpty())
        condition += QStringLiteral(" and A.CreateDH=") + quotedSql(number) + QStringLiteral(" ");
    try {
        // A period text that is no date raises an error, which ends the search before anything is
        // sent; the list stays as it was.
        condition += periodConditions(QStringLiteral("A.djrq"));
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    // IsNull counts a flag that was never written as "0", so such documents are found among the
    // unchecked ones too.
    condition += comboCondition(cxComboBox1, QStringLiteral(" and IsNull(A.Checked,'0')='0'"),
                                QStringLiteral(" and A.Checked=1"));
    condition += comboCondition(cxComboBox2, QStringLiteral(" and IsNull(A.ReChecked,'0')='0'"),
                                QStringLiteral(" and A.ReChecked=1"));
    condition +=
        comboCondition(cxComboBox3, QStringLiteral(" and IsNull(A.Stop,'0')='0'"), QStringLiteral(" and A.Stop=1"));
    const QString dealers = cxButtonEdit6->text().trimmed();
    // The picker's text follows the column name directly, so it has to bring its own operator.
    if (!dealers.isEmpty())
        condition += QStringLiteral(" and WDDM ") + dealers;
    // The join repeats a header once for each of its lines, so a document with 500 coupons would
    // fill 500 rows; DISTINCT folds them into one. The left join keeps documents without lines.
    runSearch(QStringLiteral(" select DISTINCT A.* from CouponsCreateList A left join  CouponsCreateListMX B ON "
                             "A.CreateDH=B.CreateDH  WHERE 1=1 ")
              + condition + QStringLiteral(" order by A.DJRQ DESC,A.CreateDH DESC"));
}

// Puts the picker's ready condition for several dealers into the box; a cancelled picker leaves
// the earlier choice.
void TCouponsCreateFrm::cxButtonEdit6PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.SelectMode = QStringLiteral("经销商多选");
    picker.ExtraCondition = QStringLiteral(" and 1=1 ");
    if (picker.showModal() == kv::mrOk)
        cxButtonEdit6->setText(picker.ResultCondition.trimmed());
}

// Makes the form known by its class name, so the shell can open it; the base has no such entry.
KV_REGISTER_CLASS(TCouponsCreateFrm)
