/*
 * Runs a maintenance window for one server list of codes and names, shaped by the parameters
 * handed to its constructor. CDS_Main holds the rows on screen with their pending changes, while
 * LookupSet holds the full list as last loaded and serves the duplicate checks. FormShow fills
 * both; new, edit, cancel, save, delete and refresh then run through busyRun, which drops a second
 * action while one is under way. A save checks and posts the current row, sends the pending batch
 * and reloads LookupSet. After a change of data set state, refreshControls must run so that
 * buttons and editors follow it.
 */
#include "kv/codelist/CodeListUnit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

namespace {

const QString WaitText = QStringLiteral("正在处理，请稍候...");

} // namespace

// The parameters are copied into m_params first, because the widgets and the later handlers read
// them from there. The data sets are created ahead of the grid and the editors that bind to
// CDS_Main. The list itself is not queried here but in FormShow.
TCodeListForm::TCodeListForm(const TCodeListParams& params) : m_params(params)
{
    setObjectName(m_params.formName);
    setCaption(m_params.caption);
    setFormStyle(kv::FormStyle::MdiChild);

    CDS_Main = new kv::DataSet(m_params.mainName, this);
    LookupSet = new kv::DataSet(m_params.lookupName, this);
    Information = new kv::DataSet(QStringLiteral("Information"), this);
    // Keeps the row's code and name as they were before the edit, so that saveChecks can tell a
    // changed value from an untouched one. Without them, an edited row would find its own entry in
    // LookupSet and be refused as a duplicate.
    CDS_Main->setBeforeEdit([this](kv::DataSet& set) {
        m_oldCode = set.fieldByName(m_params.codeField).asString();
        m_oldName = set.fieldByName(m_params.nameField).asString();
    });

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = CreateFrameToolBar(this);
    ToolBar1->setFocusPolicy(Qt::StrongFocus);
    // The names looked up here must match the object names that CreateFrameToolBar gives its
    // buttons.
    const auto button = [this](const char* name) { return ToolBar1->buttonByName(QLatin1String(name)); };
    btnSave = button("btnSave");
    btnNew = button("btnNew");
    btnEdit = button("btnEdit");
    BtnCancel = button("BtnCancel");
    btnDelete = button("btnDelete");
    btnLocate = button("btnLocate");
    BtnPrint = button("BtnPrint");
    btnExcel = button("btnExcel");
    btnrefresh = button("btnrefresh");
    btnClose = button("btnClose");
    layout->addWidget(ToolBar1);

    auto* middle = new QHBoxLayout;
    dxDockPanel1 = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("记录列表"), this);
    dxDockPanel1->setDockSide(Qt::LeftDockWidgetArea);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), dxDockPanel1->content());
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->addColumn(m_params.codeField, m_params.codeLabel, 100);
    DBGridEh1->addColumn(m_params.nameField, m_params.nameLabel, 180);
    DBGridEh1->setDataSet(CDS_Main);
    auto* listLayout = new QVBoxLayout(dxDockPanel1->content());
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(DBGridEh1);
    middle->addWidget(dxDockPanel1, 1);

    RzGroupBox1 = new QGroupBox(m_params.entryCaption, this);
    RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* entry = new QGridLayout(RzGroupBox1);
    CodeLabel = new QLabel(m_params.codeLabel, RzGroupBox1);
    CodeLabel->setObjectName(QStringLiteral("Label1"));
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), RzGroupBox1);
    RZ1->bind(CDS_Main, m_params.codeField);
    NameLabel = new QLabel(m_params.nameLabel, RzGroupBox1);
    NameLabel->setObjectName(QStringLiteral("Label2"));
    RZ2 = new kv::DBEdit(QStringLiteral("RZ2"), RzGroupBox1);
    RZ2->bind(CDS_Main, m_params.nameField);
    entry->addWidget(CodeLabel, 0, 0);
    entry->addWidget(RZ1, 0, 1);
    entry->addWidget(NameLabel, 1, 0);
    entry->addWidget(RZ2, 1, 1);
    entry->setAlignment(Qt::AlignTop);
    RZ1->installEventFilter(this);
    middle->addWidget(RzGroupBox1, 1);
    layout->addLayout(middle, 1);

    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setDockSide(Qt::BottomDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    auto* find = new QHBoxLayout(dxDockPanel2->content());
    auto* findLabel = new QLabel(QStringLiteral("查找条件："), dxDockPanel2->content());
    findLabel->setObjectName(QStringLiteral("Label3"));
    cxComboBox1 = new QComboBox(dxDockPanel2->content());
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems(m_params.findChoices);
    cxComboBox1->setCurrentIndex(0);
    cxTextEdit1 = new QLineEdit(dxDockPanel2->content());
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    if (m_params.findUpperCase)
        connect(cxTextEdit1, &QLineEdit::textEdited, cxTextEdit1, [this](const QString& text) {
            // setText puts the cursor at the end, so its position is restored for typing in
            // mid-text. textEdited fires for the operator's typing only, so setText does not call
            // this handler again.
            if (text != text.toUpper()) {
                const int cursor = cxTextEdit1->cursorPosition();
                cxTextEdit1->setText(text.toUpper());
                cxTextEdit1->setCursorPosition(cursor);
            }
        });
    RzBitBtn1 = new QPushButton(QStringLiteral("查找"), dxDockPanel2->content());
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    find->addWidget(findLabel);
    find->addWidget(cxComboBox1);
    find->addWidget(cxTextEdit1, 1);
    find->addWidget(RzBitBtn1);
    layout->addWidget(dxDockPanel2);
    dxDockPanel2->hide();

    kv::connect(btnSave, &QToolButton::clicked, this, &TCodeListForm::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TCodeListForm::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TCodeListForm::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TCodeListForm::BtnCancelClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TCodeListForm::btnDeleteClick);
    kv::connect(btnLocate, &QToolButton::clicked, this, &TCodeListForm::btnLocateClick);
    kv::connect(BtnPrint, &QToolButton::clicked, this, &TCodeListForm::BtnPrintClick);
    kv::connect(btnExcel, &QToolButton::clicked, this, &TCodeListForm::btnExcelClick);
    kv::connect(btnrefresh, &QToolButton::clicked, this, &TCodeListForm::btnrefreshClick);
    kv::connect(btnClose, &QToolButton::clicked, this, &TCodeListForm::btnCloseClick);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TCodeListForm::RzBitBtn1Click);

    Busy = false;
    if (!m_params.informationField.isEmpty())
        loadCaptions();
    // With rightsAtCreation the rights are applied once here and FormShow leaves them alone;
    // otherwise each show and each refresh applies them again.
    if (m_params.rightsAtCreation)
        kv::guard([this] { ApplyButtonRights(); });
}

TCodeListForm::~TCodeListForm() = default;

// Puts entityWord in place of %1: with 品牌, "请输入%1代码！" becomes "请输入品牌代码！".
QString TCodeListForm::message(const char* pattern) const
{
    return QString::fromUtf8(pattern).arg(m_params.entityWord);
}

// A call made while another runs is dropped, not queued. An action passed in must therefore not
// call a handler that itself uses busyRun, as that inner call would do nothing.
template <typename F>
void TCodeListForm::busyRun(F&& f)
{
    if (Busy)
        return;
    Busy = true;
    try {
        f();
    } catch (...) {
        // The flag has to be cleared before the exception leaves, or the handlers that use busyRun
        // would ignore every later click.
        Busy = false;
        throw;
    }
    Busy = false;
}

// Reads the cached file in the program folder, not the server. A value of 品牌 gives the caption
// 品牌维护 and the box title 品牌. If the file cannot be read, the failure is logged and the texts set
// from the parameters stay.
void TCodeListForm::loadCaptions()
{
    try {
        Information->close();
        Information->open(kv::loadRecordSet(kv::programFile(u"CacheData\\Information.dat")));
        const QString name = Information->fieldByName(m_params.informationField).asString();
        setCaption(name + QStringLiteral("维护"));
        RzGroupBox1->setTitle(name);
    } catch (...) {
        kv::guard([this] { WriteErrorLog(m_params.informationLogText); });
    }
}

void TCodeListForm::doShow() { FormShow(); }

// Serves both the first show and btnrefreshClick. A failed load is logged and not passed on, so
// the window still opens, with its controls set to whatever state CDS_Main is in.
void TCodeListForm::FormShow()
{
    try {
        if (!m_params.rightsAtCreation)
            ApplyButtonRights();
        // The load below has no find condition, so an old find text would no longer describe the
        // rows shown.
        cxTextEdit1->clear();
        ShowWaitMessage(WaitText);
        loadList();
        ShowWaitMessage(QString());
        refreshControls();
    } catch (...) {
        kv::guard([this] {
            WriteErrorLog(m_params.loadFailureText);
            refreshControls();
        });
        ShowWaitMessage(QString());
    }
}

// The same statement fills two separate sets: a duplicate search in LookupSet then does not move
// the current row of CDS_Main, and it still covers the full list after a find has narrowed
// CDS_Main.
void TCodeListForm::loadList()
{
    const QString sql = m_params.listSql + m_params.orderSql;
    OpenServerQuery(sql, QString(), *CDS_Main);
    OpenServerQuery(sql, QString(), *LookupSet);
}

void TCodeListForm::refreshControls()
{
    EnableButtonsByState(*CDS_Main, *ToolBar1);
    SetEditorsReadOnly(*CDS_Main);
}

// Without a menuItemId the buttons follow the data set's state by their captions. With one,
// CurrentCDID is set on every call just before the bill-state routine runs.
void TCodeListForm::EnableButtonsByState(kv::DataSet& dataSet, kv::ToolBar& toolBar)
{
    if (m_params.menuItemId.isEmpty()) {
        SetToolButtonsByState(dataSet, toolBar);
        return;
    }
    CurrentCDID = m_params.menuItemId;
    SetToolBarByBillState(&dataSet, &toolBar);
}

void TCodeListForm::ApplyButtonRights()
{
    // The :: is needed because the member function hides the free function of the same name.
    if (m_params.menuItemId.isEmpty() && !m_params.noRights)
        ::ApplyButtonRights(m_params.rightsCode, *ToolBar1);
}

// With RZ1 passed, the code can be typed only in a new row and is locked while an existing one is
// edited; a null pointer skips that extra lock.
void TCodeListForm::SetEditorsReadOnly(kv::DataSet& dataSet)
{
    // Lists kept by their menu item's bill-state buttons leave the code editable while edited.
    ::SetEditorsReadOnly(*this, dataSet, m_params.menuItemId.isEmpty() ? RZ1 : nullptr);
}

void TCodeListForm::btnNewClick()
{
    busyRun([this] {
        RZ1->setFocus();
        // Must be read before append, which makes the new row current. A closed or empty list
        // gives an empty string, and BtnCancelClick then has no row to return to.
        m_codeBeforeNew = CDS_Main->isActive() && !CDS_Main->isEmpty()
                              ? CDS_Main->fieldByName(m_params.codeField).asString().trimmed()
                              : QString();
        CDS_Main->append();
        refreshControls();
    });
}

void TCodeListForm::btnEditClick()
{
    busyRun([this] {
        RZ1->setFocus();
        // Starting the edit fires the BeforeEdit handler set in the constructor, which records the
        // old code and name.
        CDS_Main->edit();
        refreshControls();
    });
}

void TCodeListForm::BtnCancelClick()
{
    busyRun([this] {
        if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                           kv::MessageButtons::YesNo)
            == kv::mrYes) {
            // Read before cancel, which ends the insert state. For example, pressing 新增 on row 03
            // and cancelling goes back to 03 if cancelReturnsToPrevious is set; a cancelled edit
            // needs no such search.
            const bool wasNew = CDS_Main->state() == kv::DataSetState::Insert;
            CDS_Main->cancel();
            if (wasNew && m_params.cancelReturnsToPrevious && !m_codeBeforeNew.isEmpty())
                CDS_Main->locate(m_params.codeField, m_codeBeforeNew);
        }
        refreshControls();
    });
}

void TCodeListForm::btnSaveClick()
{
    busyRun([this] {
        try {
            // Takes the focus out of the editor being typed in before the row is checked.
            ToolBar1->setFocus();
            // With no row in edit the checks are skipped but the batch is still sent, so a posted
            // change that the server refused earlier can be tried again.
            if (CDS_Main->isEditing())
                saveChecks();
            sendBatch();
        } catch (const kv::EAbort&) {
            // An EAbort means the operator has already seen the reason, so it is passed on without
            // a log entry.
            kv::guard([this] { refreshControls(); });
            throw;
        } catch (...) {
            kv::guard([this] { refreshControls(); });
            if (m_params.logFailures)
                kv::guard([] { WriteErrorLog(kv::Application::exceptionText(std::current_exception())); });
            throw;
        }
        refreshControls();
    });
}

// It never returns, which lets saveChecks run its tests one after another without else branches.
// The focus is set after the dialog has closed, because the dialog holds it while open.
void TCodeListForm::refuseSave(const QString& text, QWidget* field)
{
    kv::messageDlg(text, kv::MessageKind::Warning);
    field->setFocus();
    throw kv::EAbort();
}

// A refused check shows its warning, focuses the field and ends the save silently; the row stays in
// its edit or insert state.
void TCodeListForm::saveChecks()
{
    // The list's own messages are used only when exactly four are given, in the order code
    // missing, name missing, code taken, name taken; otherwise the pattern is filled in by
    // message().
    const auto text = [this](int k, const char* pattern) {
        return m_params.saveMessages.size() == 4 ? m_params.saveMessages.at(k) : message(pattern);
    };
    const bool inserting = CDS_Main->state() == kv::DataSetState::Insert;
    kv::Field code = CDS_Main->fieldByName(m_params.codeField);
    kv::Field name = CDS_Main->fieldByName(m_params.nameField);
    // A code of blanks only counts as missing, just like a null one.
    if (code.isNull() || code.asString().trimmed().isEmpty())
        refuseSave(text(0, "请输入%1代码！"), RZ1);
    if (name.asString().trimmed().isEmpty())
        refuseSave(text(1, "请输入%1名称！"), RZ2);
    checkFields();
    // A new row is always looked up, an edited one only if its trimmed code has changed. Changing
    // 01 to 02 searches for 02, while an edit that leaves 01 alone skips the search and so does
    // not meet its own entry.
    if ((inserting || m_oldCode.trimmed() != code.asString().trimmed())
        && LookupSet->locate(m_params.codeField, code.asString()))
        refuseSave(text(2, "%1代号重复,请重新输入！"), RZ1);
    // The same rule for the name, judged apart from the code: a row whose code changes but whose
    // name stays has only its code looked up.
    if ((inserting || m_oldName.trimmed() != name.asString().trimmed())
        && LookupSet->locate(m_params.nameField, name.asString()))
        refuseSave(text(3, "%1名称重复,请重新输入！"), RZ2);
    // Posting comes last because it takes the row out of edit; a check refused after it could no
    // longer leave the row open for correction.
    postRow();
}

void TCodeListForm::postRow() { CDS_Main->post(); }

// On refusal, either saveRefused is raised as an exception, or the dialogs are shown in turn and
// EAbort ends the save without a further message.
void TCodeListForm::sendBatch()
{
    if (!SaveADODataSet(*CDS_Main)) {
        if (m_params.saveRefusedDialogs.isEmpty())
            throw kv::Exception(m_params.saveRefused);
        for (const QString& text : m_params.saveRefusedDialogs)
            kv::messageDlg(text, kv::MessageKind::Error);
        throw kv::EAbort();
    }
    // Reloaded only after a successful save, so the next duplicate check knows the new codes and
    // names. CDS_Main is not reloaded and keeps its rows and any find.
    OpenServerQuery(m_params.listSql + m_params.orderSql, QString(), *LookupSet);
}

bool TCodeListForm::confirmDelete()
{
    return kv::messageDlg(m_params.deleteConfirm, kv::MessageKind::Confirmation, kv::MessageButtons::YesNo)
           == kv::mrYes;
}

bool TCodeListForm::runDeleteStatement(const QString& sql) { return CallUpDateTableSTR(sql, QStringLiteral("0")); }

void TCodeListForm::btnDeleteClick()
{
    busyRun([this] {
        try {
            // Returning here leaves only the lambda, so busyRun still clears its flag.
            if (!confirmDelete() || CDS_Main->isEmpty())
                return;
            const QString code = CDS_Main->fieldByName(m_params.codeField).asString().trimmed();
            // Trailing blanks are stripped on both sides, so a column value padded to "01  " still
            // matches the code 01.
            const QString sql = QStringLiteral("delete from ") + m_params.table + QStringLiteral(" where rtrim(")
                                + m_params.codeField + QStringLiteral(")=") + quotedSql(code);
            // The delete goes to the server at once, apart from the batch. The row leaves CDS_Main
            // only after the server has accepted it, so a refusal leaves the list unchanged.
            if (!runDeleteStatement(sql)) {
                kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
                if (!m_params.deleteRefusedFollowUp.isEmpty())
                    kv::messageDlg(m_params.deleteRefusedFollowUp, kv::MessageKind::Error);
                refreshControls();
                return;
            }
            // Only the deleted row is committed: a change the server refused earlier stays pending.
            const kv::Bookmark row = CDS_Main->bookmark();
            // The bookmark is taken before this line because the deletion moves the current
            // position to another row.
            CDS_Main->deleteRecord();
            CDS_Main->acceptChanges({row});
            refreshControls();
            // Without the reload the deleted code would still count as taken if it were entered
            // again.
            OpenServerQuery(m_params.listSql + m_params.orderSql, QString(), *LookupSet);
        } catch (const kv::EAbort&) {
            throw;
        } catch (...) {
            if (m_params.logFailures)
                kv::guard([] { WriteErrorLog(kv::Application::exceptionText(std::current_exception())); });
            throw;
        }
    });
}

void TCodeListForm::btnrefreshClick()
{
    // FormShow can be called here because it does not use busyRun itself.
    busyRun([this] { FormShow(); });
}

void TCodeListForm::btnLocateClick() { dxDockPanel2->showPanel(); }

void TCodeListForm::RzBitBtn1Click()
{
    // The find reopens CDS_Main, which would throw away a row still being typed.
    if (CDS_Main->isEditing())
        return;
    QString where;
    if (!findCondition(where))
        return;
    CDS_Main->close();
    // The three parts are joined without separators, so listSql has to end with a blank: "Select
    // PPDM,PPMC from PINPAI " + "where PPDM like '%01%' " + "order by PPdm ". An empty condition
    // brings back the whole list.
    OpenServerQuery(m_params.listSql + where + m_params.orderSql, QString(), *CDS_Main);
    refreshControls();
}

bool TCodeListForm::findCondition(QString& where)
{
    const QString text = cxTextEdit1->text().trimmed();
    if (!text.isEmpty()) {
        const int choice = cxComboBox1->currentIndex();
        // An entry in findFields wins. Without one, choice 1 searches the name and any other
        // index, including -1 for no choice, searches the code.
        const QString field = choice >= 0 && choice < m_params.findFields.size() ? m_params.findFields.at(choice)
                              : choice == 1                                      ? m_params.nameField
                                                                                 : m_params.codeField;
        where = QStringLiteral("where ") + field + QStringLiteral(" like ")
                + quotedSql(QLatin1Char('%') + text + QLatin1Char('%')) + QLatin1Char(' ');
    }
    return true;
}

void TCodeListForm::BtnPrintClick()
{
    // Set at each print because the caption can come from the cached system parameter. The preview
    // prints the grid, so after a find it covers the rows found.
    DBGridEh1->setPrintTitle(caption());
    DBGridEh1->printPreview();
}

QString TCodeListForm::exportPath() const { return kv::programFile(m_params.exportFile); }

void TCodeListForm::btnExcelClick() { ExportListToXls(*DBGridEh1, exportPath(), m_params.exportTitle); }

void TCodeListForm::btnCloseClick() { close(); }

bool TCodeListForm::closeQuery() { return ConfirmDiscardEdits({CDS_Main}); }

void TCodeListForm::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// F2 is consumed even when the save button is hidden, in which case it does nothing. The guard is
// there because exceptions must not escape from a Qt event handler.
void TCodeListForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        if (!btnSave->isHidden())
            kv::guard([this] { btnSaveClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

// The cast holds because the constructor gives RzGroupBox1 a QGridLayout; another layout type
// there would break it.
QGridLayout* TCodeListForm::entryLayout() const { return static_cast<QGridLayout*>(RzGroupBox1->layout()); }

// The constructor fills rows 0 and 1, so the first extra editor of a derived list gets row 2.
int TCodeListForm::entryRowCount() const { return entryLayout()->rowCount(); }

void TCodeListForm::moveFocusOnEnter(QWidget* editor)
{
    m_enterMovesOn.append(editor);
    editor->installEventFilter(this);
}

// Accepting the event is how an override tells eventFilter that the key is used up; a key left
// unaccepted goes on to the editor.
void TCodeListForm::codeKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        event->accept();
    }
}

bool TCodeListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == RZ1) {
            // Key events arrive already accepted, so the mark is cleared first. Otherwise every
            // key would look handled and nothing could be typed into the code.
            key->ignore();
            kv::guard([&] { codeKeyDown(key); });
            return key->isAccepted();
        }
        if (m_enterMovesOn.contains(watched) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}
