/*
 * Carries the shared behaviour of the purchase document forms: CDS_main holds the headers,
 * CDS_delta the lines of the current one, and m_params the tables, texts and switches in which the
 * kinds differ. Scrolling the header loads its lines, and a change of its state refreshes the
 * toolbar and edit mode. Changes to a document go to the server first; the source documents are
 * then recomputed and the local rows brought into line. Most button handlers disable their button,
 * work inside a try block and leave failures to failHandler(), which ends them with EAbort.
 */
#include "PurchaseRetBaseUnit.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/inputdelta/InputProductDeltaUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "PurchaseHandOver.h"

namespace {

// Formats with two decimals for the entry boxes, for instance 8.4915 as "8.49".
QString twoDecimals(double value) { return QString::asprintf("%.2f", value); }

// Rounds by way of the text, so a stored amount equals what twoDecimals() displays for the same
// value.
double rounded(double value) { return twoDecimals(value).toDouble(); }

// Reads through double and cuts the fraction: "12.0" gives 12 and "3.7" gives 3. Text that is not
// a number gives 0, which callers must expect before dividing.
qint64 wholeNumber(const QString& text) { return qint64(text.trimmed().toDouble()); }

// Midnight of an ISO day such as 2024-03-05. Text that is no valid date yields an invalid
// QDateTime.
QDateTime dayOf(const QString& isoDate) { return QDateTime(QDate::fromString(isoDate, Qt::ISODate), QTime(0, 0)); }

} // namespace

// The ISO text serves twice: it goes into the SQL as it stands, and dayOf() parses it for the
// local row, so both receive the same day.
QString TPurchaseRetBase::serverDay() { return GetServerDate().toString(Qt::ISODate); }

// The base is initialised first and is handed params while they are still whole; only then are
// they moved into m_params. From there on the body must read m_params, not the emptied argument.
TPurchaseRetBase::TPurchaseRetBase(TPurchaseRetParams params) : TPurchaseBase1(params), m_params(std::move(params))
{
    DeltaCopy = new kv::DataSet(QStringLiteral("DeltaCopy"), this);
    CDS_PRINT1 = new kv::DataSet(QStringLiteral("CDS_PRINT1"), this);
    cds = new kv::DataSet(QStringLiteral("cds"), this);
    const QStringList plain = QStringLiteral("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,SL1,"
                                             "SL2,SL3,Remark")
                                  .split(u',');
    // Two plain objects that only carry a field list in a property. The first list adds prices,
    // discount and amounts to the common columns, the second leaves them out, and N1Click picks
    // one by ShowPrices.
    QExport3XLS1 = new QObject(this);
    QExport3XLS1->setObjectName(QStringLiteral("QExport3XLS1"));
    QExport3XLS1->setProperty("Fields", plain + QStringLiteral("DJ,ZK,JE,BZJ,BZJE").split(u','));
    QExport3XLS2 = new QObject(this);
    QExport3XLS2->setObjectName(QStringLiteral("QExport3XLS2"));
    QExport3XLS2->setProperty("Fields", plain);

    // Despite its name, Price holds no amount: it looks up JGXZ of the supplier in DM1, and that
    // text is the name of the product column from which the price is read. It follows DM1, so it
    // is usable only once a supplier is set.
    CDS_main->addLookupField(QStringLiteral("Price"), kv::FieldType::String, 10, SupplierList, QStringLiteral("DM1"),
                             QStringLiteral("SupplierID"), QStringLiteral("JGXZ"));
    CDS_main->addLookupField(QStringLiteral("ZK"), kv::FieldType::Float, 0, SupplierList, QStringLiteral("DM1"),
                             QStringLiteral("SupplierID"), QStringLiteral("ZK"));
    DeltaCopy->addLookupField(QStringLiteral("GG1MC"), kv::FieldType::String, 20, Guige1, QStringLiteral("SpProperty1"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    DeltaCopy->addLookupField(QStringLiteral("GG2MC"), kv::FieldType::String, 20, Guige2, QStringLiteral("SpProperty2"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"));

    // The toolbar and the edit mode follow every change of the header's state.
    kv::connect(CDS_main, &kv::DataSet::stateChanged, this, [this](kv::DataSetState state) {
        // markState() sets this flag while it edits and posts, and refreshes once itself
        // afterwards.
        if (m_quietState)
            return;
        if (state == kv::DataSetState::Browse || state == kv::DataSetState::Edit || state == kv::DataSetState::Insert)
            refreshState();
    });
    CDS_main->setAfterScroll([this](kv::DataSet&) { CDS_mainAfterScroll(); });

    // The search panel's state filter as this kind names it.
    cxComboBox1->clear();
    cxComboBox1->addItems(m_params.stateItems);
    // A combo box that was empty selects its first entry when items are added; -1 takes that back,
    // so no state is chosen at the start.
    cxComboBox1->setCurrentIndex(-1);
    if (auto* panel = qobject_cast<QFormLayout*>(dxDockPanel2->content()->layout())) {
        if (auto* label = qobject_cast<QLabel*>(panel->labelForField(cxComboBox1)))
            label->setText(m_params.stateCaption);
        // Works on the whole form row, so the label disappears together with the box.
        panel->setRowVisible(cxComboBox2, m_params.executionFilter);
    }

    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });
    kv::connect(BtnCancel, &QToolButton::clicked, this, [this] { BtnCancelClick(); });
    kv::connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnDelete, &QToolButton::clicked, this, [this] { btnDeleteClick(); });
    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(Stop, &QToolButton::clicked, this, [this] { StopClick(); });
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    kv::connect(RZ13, &kv::ButtonEdit::buttonClicked, this, [this] { RZ13ButtonClick(); });
    kv::connect(cxButtonEdit1, &QLineEdit::returnPressed, this, [this] { cxButtonEdit1KeyDown(); });
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(cxTextEdit3, &QLineEdit::returnPressed, this, [this] { cxTextEdit3KeyDown(); });
    kv::connect(cxTextEdit5, &QLineEdit::returnPressed, this, [this] { cxTextEdit5KeyDown(); });
    kv::connect(cxTextEdit6, &QLineEdit::returnPressed, this, [this] { cxTextEdit6KeyDown(); });
    kv::connect(RzBitBtn4, &QToolButton::clicked, this, [this] { RzBitBtn4Click(); });
    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::dblClick, this, [this] { cxGrid1DBTableView1DblClick(); });
    // Listens to the delegate the grid has at this moment; one installed later would not report
    // its edits here. The signal names no field, so the field is found through the current column,
    // and a column unknown to the grid is skipped.
    kv::connect(cxGrid1DBTableView1->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] {
        const int index = cxGrid1DBTableView1->gridColumnAt(cxGrid1DBTableView1->currentIndex().column());
        if (index >= 0)
            cxGrid1DBTableView1EditValueChanged(cxGrid1DBTableView1->column(index).fieldName);
    });
    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::keyDown, this,
                [this](int key, Qt::KeyboardModifiers) { cxGrid1DBTableView1EditKeyDown(key); });
    kv::connect(btnCopy, &QToolButton::clicked, this, [this] { btnCopyClick(); });
    kv::connect(btnplaster, &QToolButton::clicked, this, [this] { btnplasterClick(); });
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    kv::connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    kv::connect(BtnPrint, &QToolButton::clicked, this, [this] { BtnPrintClick(); });
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });

    TBillPrintKind print;
    // The title is the bare file name of the template: "report\商品采购入库单.rtm" is cut after the last
    // backslash or slash, then loses the four characters of ".rtm" and becomes "商品采购入库单".
    print.title = m_params.reportTemplate.section(u'\\', -1).section(u'/', -1);
    if (print.title.endsWith(u".rtm", Qt::CaseInsensitive))
        print.title.chop(4);
    print.headerTable = m_params.headerTable;
    print.linesTable = m_params.linesTable;
    // Prints are counted in Spare8; raiseExecutionCount() counts executions in Spare9, so the two
    // must stay apart.
    print.counterField = QStringLiteral("Spare8");
    print.counterSavedWithHeader = true;
    print.exportAmountWithoutDiscount = false;
    m_print = std::make_unique<TBillPrint>(print, printSets(Print));
}

// Defined here, where TBillPrint is a complete type, as a smart pointer that owns it needs for
// deletion.
TPurchaseRetBase::~TPurchaseRetBase() = default;

// Only the working set differs between uses: the printing gets Print, and the size grid export in
// N2Click gets CDS_PRINT or CDS_PRINT1. The initialiser follows the member order of
// TBillPrintSets.
TBillPrintSets TPurchaseRetBase::printSets(kv::DataSet* print) const
{
    return {CDS_main, CDS_delta, print, SpList, Guige1};
}

// Copies into the local header what the server has already stored, so call it only after the
// update succeeded, with the same name and day that went into the SQL. A confirmation, for
// example, passes Checked, Checker and CheckTime. The caller must still stand on that document's
// row.
void TPurchaseRetBase::markState(const QStringList& flags, const QString& userColumn, const QString& timeColumn,
                                 const QString& name, const QString& day)
{
    {
        // The edit state lasts only these lines: the form is not switched to editing and back.
        const QScopedValueRollback quiet(m_quietState, true);
        CDS_main->edit();
        for (const QString& flag : flags)
            CDS_main->fieldByName(flag).setString(QStringLiteral("1"));
        CDS_main->fieldByName(userColumn).setString(name);
        CDS_main->fieldByName(timeColumn).setDateTime(dayOf(day));
        CDS_main->post();
        // Without this the posted values would stay a pending change, to be sent again or undone
        // by a later cancel.
        CDS_main->acceptChanges();
    }
    // Runs after the inner block, when the quiet flag is back; the state changes inside it were
    // ignored.
    refreshState();
}

// For recomputes that follow a finished delete or stop. The document itself is already changed on
// the server, so a failure is shown and returned as false but not thrown, and the caller goes on
// to update its local rows. An exception not derived from std::exception still passes through.
bool TPurchaseRetBase::recomputeAfter(const std::function<void()>& recompute)
{
    try {
        recompute();
        return true;
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("来源单据的执行数量更新失败，请刷新后查看！"), kv::MessageKind::Error);
        return false;
    }
}

// Adds one to the header's Spare9 and saves it at once; from 4 it becomes 5. An empty header set
// is left alone without an error. A failed save throws, which keeps the execution from going
// further.
void TPurchaseRetBase::raiseExecutionCount()
{
    if (CDS_main->isEmpty())
        return;
    CDS_main->edit();
    kv::Field count = CDS_main->fieldByName(u"Spare9");
    count.setInteger(count.asInteger() + 1);
    CDS_main->post();
    if (!SaveADODataSet(*CDS_main))
        throw kv::Exception(QStringLiteral("Spare9 not saved"));
}

// For kinds confirmed by Checked. The purchase receipt adds its own list columns instead, because
// its box shows Acception.
void TPurchaseRetBase::addListColumns()
{
    const auto listColumn = [this](const char* field, const char* title, int width) {
        return DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), width);
    };
    DBGridEh1->setColumnCheckBox(listColumn("Checked", "审核", 40));
    listColumn("DJBH", "单据编号", 110);
    listColumn("DJRQ", "单据日期", 90);
}

// A null footer gives the column no sum, and a null group text no group sum. Titles and group
// texts are decoded as UTF-8 because they hold Chinese; field names and footer formats are plain
// ASCII, for which Latin-1 is enough.
void TPurchaseRetBase::addLineColumn(const char* field, const char* title, bool editable, const char* footer,
                                     const char* group)
{
    kv::GridColumn c;
    c.fieldName = QString::fromLatin1(field);
    c.title = QString::fromUtf8(title);
    c.readOnly = !editable;
    if (footer)
        c.footers = {kv::GridFooter{kv::FooterKind::Sum, QString(), QString::fromLatin1(footer), QString()}};
    if (group) {
        c.groupSum = true;
        c.groupFormat = QString::fromUtf8(group);
    }
    cxGrid1DBTableView1->addColumn(c);
}

// A column is editable only if its field stands in the second list with exactly the same case;
// otherwise it is read-only. The lines are attached after the loop, when the set of columns is
// complete.
void TPurchaseRetBase::addLineColumns(const std::vector<TLineColumn>& columns, const QStringList& editable)
{
    for (const TLineColumn& c : columns)
        addLineColumn(c.field, c.title, editable.contains(QString::fromLatin1(c.field)), c.footer, c.group);
    cxGrid1DBTableView1->setDataSet(CDS_delta);
}

// Sets every check box of the state page one way or the other, so the call states the full choice
// and a box left out is hidden. Names are compared with objectName().
void TPurchaseRetBase::showStateBoxes(const QStringList& names)
{
    for (kv::DBCheckBox* box : StatePage->findChildren<kv::DBCheckBox*>())
        box->setVisible(names.contains(box->objectName()));
}

void TPurchaseRetBase::BtnPrintClick()
{
    try {
        m_print->printAndCount();
    } catch (const std::exception&) {
        // ends silently, a refused counter too
    }
}

void TPurchaseRetBase::N4Click()
{
    try {
        m_print->printAndCount();
    } catch (const std::exception&) {
        // as the print
    }
}

void TPurchaseRetBase::ToolButton1Click() { m_print->preview(); }

void TPurchaseRetBase::N3Click()
{
    // The ban applies only to kinds that ask for it; the others may open the design while a
    // document is being edited.
    if (m_params.printSetupOnlyInBrowse && CDS_main->isEditing()) {
        kv::messageDlg(QStringLiteral("新增、修改单据时，不能进行打印设置！"), kv::MessageKind::Information);
        return;
    }
    m_print->design();
}

// The path does not depend on the form, so lines copied in one kind of purchase document can be
// pasted into another.
QString TPurchaseRetBase::copyFile() { return kv::programFile(u"CacheData/CaiGouDeltaCopy.Dat"); }

// Yields an empty string when the header set is closed or has no row, so callers can ask without
// checking first. The number is trimmed, as comparisons and SQL use it.
QString TPurchaseRetBase::currentNumber() const
{
    return CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"DJBH").asString().trimmed()
                                                        : QString();
}

// Called at the end of handlers as well as on state changes, since a handler whose question was
// declined leaves the header's state as it was and no signal comes.
void TPurchaseRetBase::refreshState()
{
    UpdateToolbarState(*CDS_main, *ToolBar1);
    SetEditMode(this, *CDS_main);
}

// Accepts a null button for callers that have none to enable.
void TPurchaseRetBase::endHandler(QToolButton* button)
{
    if (button)
        button->setEnabled(true);
    ShowWaitMessage(QString());
}

// To be called only inside a catch block, because it rethrows the current exception to learn its
// kind; without one the program would terminate. An EAbort passes on without a message. Anything
// else shows the message and becomes an EAbort. Neither path returns, so code after the caller's
// try block is skipped on failure.
void TPurchaseRetBase::failHandler(QToolButton* button, const QString& message)
{
    try {
        throw;
    } catch (const kv::EAbort&) {
        endHandler(button);
        throw;
    } catch (...) {
        kv::messageDlg(message, kv::MessageKind::Error);
        endHandler(button);
        throw kv::EAbort();
    }
}

// Starts a header with the server's day, the user's channel and name, and the default warehouse if
// there is one. It has no number yet: that is drawn in RZ12ButtonClick, once the supplier is
// known.
void TPurchaseRetBase::btnNewClick()
{
    TPurchaseBase1::btnNewClick();
    btnNew->setEnabled(false);
    try {
        kv::MainWindow* main = kv::mainWindow();
        const QDateTime today = dayOf(serverDay());
        CDS_main->append();
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        CDS_main->fieldByName(u"QDDM").setString(main->ChannelCode.trimmed());
        CDS_main->fieldByName(u"ZDR").setString(main->UserName.trimmed());
        if (!main->DefaultStorageCode.trimmed().isEmpty())
            CDS_main->fieldByName(u"DM2").setString(main->DefaultStorageCode.trimmed());
        for (const QString& flag : m_params.newFlags)
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), static_cast<QLineEdit*>(cxButtonEdit2),
                             cxTextEdit1, cxTextEdit3, cxTextEdit6})
            e->clear();
        for (QLineEdit* e : {cxTextEdit2, cxTextEdit5, cxTextEdit7})
            e->setText(QStringLiteral("0.00"));
        // Lines that are open and already empty need nothing. A closed set has to be opened and a
        // filled one cleared, and the scroll handler does both, emptying an open set for a new
        // header without a number.
        if (!CDS_delta->isActive() || !CDS_delta->isEmpty())
            CDS_mainAfterScroll();
    } catch (...) {
        failHandler(btnNew, m_params.newFailure);
    }
    refreshState();
}

// Both refusals ask for the document's state anew instead of trusting the loaded row, which may be
// older than a confirmation or stop made elsewhere. The header goes into editing before the lines.
void TPurchaseRetBase::btnEditClick()
{
    btnEdit->setEnabled(false);
    try {
        const QString number = currentNumber();
        if (CallCheckOperationState(number, m_params.confirmFlag, m_params.headerTable)) {
            kv::messageDlg(m_params.confirmedRefusal, kv::MessageKind::Error);
            return;
        }
        if (CallCheckOperationState(number, QStringLiteral("Stop"), m_params.headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
            return;
        }
        CDS_main->edit();
        // There has to be a line to edit; an empty set stays as it is until a line is added.
        if (CDS_delta->isActive() && !CDS_delta->isEmpty())
            CDS_delta->edit();
    } catch (...) {
        failHandler(btnEdit, m_params.editFailure);
    }
    refreshState();
}

// Drops the pending changes of lines and header after a question. For a new document the drawn
// number is handed back too, and the list returns to the row remembered in ScrollNumber.
void TPurchaseRetBase::BtnCancelClick()
{
    BtnCancel->setEnabled(false);
    try {
        if (kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            RelocateNumber.clear();
            if (CDS_main->state() == kv::DataSetState::Insert) {
                // Read before cancelChanges(), which removes the new row and the number with it.
                const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
                // The key repeats the one used for drawing: prefix plus party code, so "CS" and
                // supplier "A01" give "CSA01". With cancelGivesBackBlank the call is made even
                // when no number had been drawn.
                if (!number.isEmpty() || m_params.cancelGivesBackBlank)
                    CallGetInNumber(m_params.numberPrefix
                                        + CDS_main->fieldByName(m_params.numberField).asString().trimmed(),
                                    number);
                RelocateNumber = ScrollNumber;
            }
            // The lines are cancelled first, while the header they belong to is still the current
            // row.
            CDS_delta->cancelChanges();
            CDS_main->cancelChanges();
            if (!RelocateNumber.trimmed().isEmpty())
                CDS_main->locate(QStringLiteral("DJBH"), RelocateNumber);
            // Reads the lines even if the row did not move, as locate() may find nothing or not be
            // called at all.
            CDS_mainAfterScroll();
        }
    } catch (...) {
        failHandler(BtnCancel, m_params.cancelFailure);
    }
    refreshState();
}

// Checks the parties and the quantities, then saves header and lines in one call that also runs
// the recompute. A failed check shows its message, enables the button and leaves the document in
// editing with nothing sent.
void TPurchaseRetBase::btnSaveClick()
{
    btnSave->setEnabled(false);
    // Moves the focus away from the box being typed in, so that an editor which writes on losing
    // focus does so before the checks read the fields.
    cxGrid1DBTableView1->setFocus();
    // Checked in this order, and the first blank one ends the save. Blanks count as missing.
    const struct {
        const char16_t* field;
        const char* message;
    } required[] = {{u"QDDM", "请选择渠道！"}, {u"DM1", "请选择厂商！"}, {u"DM2", "请选择仓库！"}};
    for (const auto& r : required) {
        if (CDS_main->fieldByName(r.field).asString().trimmed().isEmpty()) {
            kv::messageDlg(QString::fromUtf8(r.message), kv::MessageKind::Error);
            btnSave->setEnabled(true);
            return;
        }
    }
    // The check answers with the text of its refusal; an empty answer means the quantities pass.
    if (const QString refusal = kv::LineQuantityRefusalZeroTaken(*CDS_delta); !refusal.isEmpty()) {
        kv::messageDlg(refusal, kv::MessageKind::Error);
        btnSave->setEnabled(true);
        return;
    }
    try {
        // With raises off, a refused save comes back as false and is handled below; exceptions
        // that still occur go to the catch. The recompute is passed as the step after the lines
        // because it must work from the saved lines, and linesTable tells which table is read
        // again.
        kv::SaveSteps steps;
        steps.raises = false;
        steps.afterLines = [this] { recomputeSources(); };
        steps.reloadTable = m_params.linesTable;
        steps.number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
        if (!kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps)) {
            // Only kinds with this switch show a message for a refused save. In either case the
            // handler ends here and the toolbar is refreshed.
            if (m_params.saveRefusalAborts)
                kv::messageDlg(m_params.saveFailure, kv::MessageKind::Error);
            endHandler(btnSave);
            refreshState();
            return;
        }
    } catch (...) {
        // Differs from failHandler(): an EAbort gets the message as well, and the toolbar is
        // refreshed before the handler ends.
        ShowWaitMessage(QString());
        kv::messageDlg(m_params.saveFailure, kv::MessageKind::Error);
        endHandler(btnSave);
        refreshState();
        throw kv::EAbort();
    }
    refreshState();
}

// Refuses a confirmed or stopped document, asks, and deletes on the server before touching the
// local rows, so a refused delete leaves the form as it was.
void TPurchaseRetBase::btnDeleteClick()
{
    btnDelete->setEnabled(false);
    try {
        const QString number = currentNumber();
        if (CallCheckOperationState(number, m_params.confirmFlag, m_params.headerTable)) {
            kv::messageDlg(m_params.confirmedRefusal, kv::MessageKind::Error);
            return;
        }
        if (CallCheckOperationState(number, QStringLiteral("Stop"), m_params.headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
            return;
        }
        if (kv::messageBox(m_params.deleteQuestion, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
            // Both deletes go out as one text. The lines come first: should the second statement
            // not run, a header without lines remains rather than lines without a header.
            const QString sql = QStringLiteral("Delete ") + m_params.linesTable + QStringLiteral(" Where DJBH=")
                                + quotedSql(number) + QStringLiteral(" Delete ") + m_params.headerTable
                                + QStringLiteral(" Where DJBH=") + quotedSql(number);
            if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                // Comes before the local delete because recomputeSources() takes no arguments and
                // the deleted document is still the current header here. Its failure is reported
                // but does not stop the removal, as the server has already deleted the document.
                recomputeAfter([this] { recomputeSources(); });
                if (!CDS_main->isEmpty() && CDS_delta->isActive()) {
                    // The lines are closed before their header goes, and acceptChanges() makes the
                    // removal final locally, so no second delete is pending.
                    CDS_delta->close();
                    CDS_main->deleteRecord();
                    CDS_main->acceptChanges();
                }
            } else {
                ShowWaitMessage(QString());
                kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
                // Kinds with this switch turn the refusal into an exception; failHandler() then
                // adds deleteFailure to the message just shown and ends with EAbort.
                if (m_params.deleteRefusalAborts)
                    throw kv::Exception(QStringLiteral("delete refused"));
            }
            ShowWaitMessage(QString());
        }
    } catch (...) {
        failHandler(btnDelete, m_params.deleteFailure);
    }
    refreshState();
}

// Confirms through Checked, Checker and CheckTime whatever confirmFlag says, so a kind confirmed
// by another flag needs a handler of its own. The server is updated first; on a refusal the local
// row stays unconfirmed.
void TPurchaseRetBase::confirmClick()
{
    confirm->setEnabled(false);
    try {
        if (kv::messageBox(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            const QString number = currentNumber();
            if (CallCheckOperationState(number, QStringLiteral("Checked"), m_params.headerTable)) {
                kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
                return;
            }
            const QString day = serverDay();
            const QString name = OperatorName.trimmed();
            const QString sql = QStringLiteral("Update ") + m_params.headerTable
                                + QStringLiteral(" Set Checked='1', Checker=") + quotedSql(name)
                                + QStringLiteral(",CheckTime='") + day + QStringLiteral("'Where DJBH=")
                                + quotedSql(number);
            if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
                endHandler(confirm);
                return;
            }
            // Takes the same name and day as the SQL, so the row shows what the server stored
            // without being read again.
            markState({QStringLiteral("Checked")}, QStringLiteral("Checker"), QStringLiteral("CheckTime"), name, day);
        }
    } catch (...) {
        failHandler(confirm, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

// Stops the document unless it is already stopped or has a live successor. It needs successorTable
// and successorKey from the parameters, since the query is built from them.
void TPurchaseRetBase::StopClick()
{
    Stop->setEnabled(false);
    try {
        if (kv::messageBox(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
            if (CallCheckOperationState(number, QStringLiteral("Stop"), m_params.headerTable)) {
                kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
                Stop->setEnabled(true);
                return;
            }
            // Only successors not stopped themselves count, and a null STOP is read as '0'. One
            // row with null blocks the stop, while rows with '1' do not.
            OpenServerQuery(QStringLiteral("SELECT * FROM ") + m_params.successorTable + QStringLiteral(" WHERE ")
                                + m_params.successorKey + QLatin1Char('=') + quotedSql(number)
                                + QStringLiteral(" AND IsNull(STOP,'0')='0'"),
                            QString(), *cds);
            if (!cds->isEmpty()) {
                kv::messageDlg(m_params.successorRefusal, kv::MessageKind::Error);
                Stop->setEnabled(true);
                return;
            }
            const QString day = GetServerDate().toString(Qt::ISODate);
            const QString name = OperatorName.trimmed();
            const QString sql = QStringLiteral("Update ") + m_params.headerTable
                                + QStringLiteral(" Set Stop='1', Stoper=") + quotedSql(name)
                                + QStringLiteral(",StopTime='") + day + QStringLiteral("'Where DJBH=")
                                + quotedSql(number);
            if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                kv::showMessage(QStringLiteral("可能由于系统繁忙，终止失败，请重新终止"));
                Stop->setEnabled(true);
                return;
            }
            // The server has stopped the document by now, so the local row is marked even if the
            // recompute fails and has shown its message.
            recomputeAfter([this] { recomputeSources(); });
            markState({QStringLiteral("Stop")}, QStringLiteral("Stoper"), QStringLiteral("StopTime"), name, day);
        }
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        Stop->setEnabled(true);
        throw kv::EAbort();
    }
    refreshState();
}

// Reads the headers again and returns to the document held in RefreshNumber. The number is copied
// to a local first, so it outlives whatever the reload does to the member. Close is disabled
// meanwhile, to keep its button from being used during the load.
void TPurchaseRetBase::btnrefreshClick()
{
    TPurchaseBase1::btnrefreshClick();
    btnrefresh->setEnabled(false);
    btnClose->setEnabled(false);
    const QString number = RefreshNumber;
    kv::guard([&] {
        // The lines are read once, for the row the refresh ends on: a found row's by its scroll.
        loadHeaders();
        if (CDS_main->isEmpty() || number.isEmpty() || !CDS_main->locate(QStringLiteral("DJBH"), number))
            CDS_mainAfterScroll();
    });
    btnrefresh->setEnabled(true);
    btnClose->setEnabled(true);
}

// Loads the lines of the current header. The ticket is drawn before any branch, so emptying the
// lines for a new header starts a new load as well. A false answer from loadDocumentLines() ends
// the handler without touching the toolbar.
void TPurchaseRetBase::CDS_mainAfterScroll()
{
    const kv::LineLoad::Ticket load = LinesLoad.begin();
    // A new header without a number has no lines on the server.
    if (CDS_main->state() == kv::DataSetState::Insert && currentNumber().isEmpty() && CDS_delta->isActive()) {
        CDS_delta->emptyDataSet();
        return;
    }
    ShowWaitMessage(QStringLiteral("等待"));
    // linesQuery ends in "djbh=", and the quoted number completes it.
    if (!loadDocumentLines(load, m_params.linesQuery + quotedSql(currentNumber()), currentNumber()))
        return;
    // While a header is being edited, its state change has already refreshed the toolbar.
    if (CDS_main->state() == kv::DataSetState::Browse)
        refreshState();
}

// Reads the lines after the base has handled the title, as another header may be the current one
// by then.
void TPurchaseRetBase::DBGridEh1TitleClick(const QString& field)
{
    TPurchaseBase1::DBGridEh1TitleClick(field);
    CDS_mainAfterScroll();
}

// The supplier can be chosen only for a new document without lines: the number is drawn under the
// supplier's code, and line prices come from the supplier's price column and discount.
void TPurchaseRetBase::RZ12ButtonClick()
{
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        kv::messageDlg(QStringLiteral("明细表中已有数据，不能修改厂商!!"), kv::MessageKind::Error);
        return;
    }
    TSupplierSel picker;
    picker.PriceCheck = QStringLiteral("1");
    if (picker.showModal() != kv::mrOk)
        return;
    const QString id = picker.Temp->fieldByName(u"SupplierID").asString().trimmed();
    // The filter works with this code, so it is set before the filter is switched on.
    SupplierFilterCode = id;
    SupplierList->setFiltered(true);
    const bool found = !SupplierList->isEmpty();
    // Price column and discount are read while the filter is on; once it is lifted, another
    // supplier may be the current row.
    const QString priceColumn = found ? SupplierList->fieldByName(u"JGXZ").asString().trimmed() : QString();
    const double zk = found ? SupplierList->fieldByName(u"ZK").asFloat() : 0;
    SupplierList->setFiltered(false);
    if (found && priceColumn.isEmpty()) {
        kv::messageDlg(QStringLiteral("请重新登录系统，并加载本地内存表!"), kv::MessageKind::Error);
        return;
    }
    // The supplier must be in the local list with a price column and a discount above 0; otherwise
    // nothing is written to the header and no number is drawn.
    if (!found || zk <= 0) {
        kv::messageDlg(QStringLiteral("请重新登录系统，并加载本地内存表!"), kv::MessageKind::Error);
        return;
    }
    // DM1 goes first because Price looks up through it, and JGXZ then stores the looked-up column
    // name in the document. The number is drawn under prefix plus code, such as "CSA01", the same
    // form in which BtnCancelClick gives it back.
    CDS_main->fieldByName(u"DM1").setString(id);
    CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(m_params.numberPrefix + id));
    CDS_main->fieldByName(u"JGXZ").setString(CDS_main->fieldByName(u"Price").asString());
}

// Allowed for new and existing documents, with or without lines, since neither number nor prices
// depend on the warehouse.
void TPurchaseRetBase::RZ13ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TStorageSel picker;
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DM2").setString(picker.Temp->fieldByName(u"storageID").asString());
}

// Looks up the typed product and fills the entry boxes, from its line if the document has one,
// else from the product list with quantity 1. The supplier must be set before, as it decides price
// and discount.
void TPurchaseRetBase::cxButtonEdit1KeyDown()
{
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请先选择厂商代号！"), kv::MessageKind::Information);
        return;
    }
    kv::MainWindow* main = kv::mainWindow();
    kv::DataSet& products = main->spList();
    main->ProductFilterKey = cxButtonEdit1->text().trimmed().toUpper();
    // Switching the filter off and on makes it evaluate the new key; left on, it could still hold
    // the rows of the previous one.
    products.setFiltered(false);
    products.setFiltered(true);
    // The product list belongs to the main window and is shared, so the filter is lifted on every
    // way out, exceptions included.
    const auto unfilter = qScopeGuard([&products] { products.setFiltered(false); });
    if (products.isEmpty())
        return;
    if (products.fieldByName(u"Stop").asString().trimmed() == u"1") {
        kv::messageDlg(QStringLiteral("商品已停用！"), kv::MessageKind::Information);
        refreshState();
        return;
    }
    const QString productId = products.fieldByName(u"ProductID").asString();
    // Finds one line of the product. With several colours or sizes, the boxes show the quantity
    // and amount of that line, not the product's total.
    if (CDS_delta->isActive() && CDS_delta->locate(QStringLiteral("ProductID"), productId)) {
        CDS_delta->edit();
        cxButtonEdit1->setText(CDS_delta->fieldByName(u"ProductID").asString());
        cxTextEdit1->setText(products.fieldByName(u"ProductName").asString());
        cxButtonEdit2->setText(CDS_delta->fieldByName(u"sl").asString());
        cxTextEdit2->setText(CDS_delta->fieldByName(u"bzj").asString());
        cxTextEdit3->setText(CDS_delta->fieldByName(u"zk").asString());
        cxTextEdit4->setText(CDS_delta->fieldByName(u"dj").asString());
        cxTextEdit5->setText(CDS_delta->fieldByName(u"je").asString());
    } else {
        cxButtonEdit1->setText(productId.toUpper());
        cxTextEdit1->setText(products.fieldByName(u"ProductName").asString().toUpper());
        cxButtonEdit2->setText(QStringLiteral("1"));
        const QString priceColumn = CDS_main->fieldByName(u"Price").asString().trimmed();
        if (!priceColumn.isEmpty()) {
            // Price names the column to read. A name the list lacks gives an invalid field and
            // blank boxes.
            const kv::Field price = products.findField(priceColumn);
            const QString value = price.isValid() ? price.asString() : QString();
            // Standard price, unit price and amount all start at the same value, as the quantity
            // is 1. The discount is applied on Enter in its box: 100 at 0.8 then turns unit price
            // and amount into 80.00.
            for (QLineEdit* e : {cxTextEdit2, cxTextEdit4, cxTextEdit5})
                e->setText(value);
        }
        cxTextEdit3->setText(CDS_main->fieldByName(u"ZK").asString());
    }
    cxButtonEdit2->setFocus();
    refreshState();
}

// Takes the product from the picker with quantity 1 and discount 1. The supplier is demanded only
// while the document is being edited.
void TPurchaseRetBase::cxButtonEdit1PropertiesButtonClick()
{
    if (CDS_main->isEditing() && CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择厂商！"), kv::MessageKind::Error);
        return;
    }
    TProductSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    cxButtonEdit1->setText(picker.Temp->fieldByName(u"ProductID").asString().toUpper());
    cxTextEdit1->setText(picker.Temp->fieldByName(u"ProductName").asString().toUpper());
    cxButtonEdit2->setText(QStringLiteral("1"));
    cxTextEdit3->setText(QStringLiteral("1"));
    cxTextEdit7->setText(picker.Temp->fieldByName(u"CostPrice").asString());
}

// Passes the product and its prices to the entry dialog through static members, so all of them
// must be set before ShowProductDelta() and none may be left from the previous call. A null
// discountEdit marks a call from the grid instead of the entry row.
void TPurchaseRetBase::handOverDelta(const QString& product, double standardPrice, double discount, double unitPrice,
                                     QLineEdit* discountEdit, int entryState)
{
    TInputProductDelta::ProductCode = product;
    TInputProductDelta::SourceLines = CDS_delta;
    TInputProductDelta::HeaderSet = CDS_main;
    TInputProductDelta::Lines = CDS_delta;
    TInputProductDelta::DocumentNo = CDS_main->fieldByName(u"DJBH").asString().trimmed();
    TInputProductDelta::StandardPrice = standardPrice;
    TInputProductDelta::Discount = discount;
    TInputProductDelta::UnitPrice = unitPrice;
    TInputProductDelta::FocusEdit = discountEdit;
    TInputProductDelta::Party1Code = CDS_main->fieldByName(u"DM1").asString();
    TInputProductDelta::Party1Name = CDS_main->fieldByName(u"DM1MC").asString();
    TInputProductDelta::Party2Code = CDS_main->fieldByName(u"DM2").asString();
    TInputProductDelta::Party2Name = CDS_main->fieldByName(u"DM2MC").asString();
    // The entry caption is used only for calls from the entry row, and only if the kind has one;
    // otherwise the general history caption serves.
    TInputProductDelta::HistoryCaption = discountEdit && !m_params.entryHistoryCaption.isEmpty()
                                             ? m_params.entryHistoryCaption
                                             : m_params.historyCaption;
    TInputProductDelta::HistoryView = m_params.historyView;
    TInputProductDelta::HistoryKind = QStringLiteral("StockListSumAll");
    // The form is not repainted while the dialog works on its lines; the guard turns painting on
    // again even after an exception.
    setUpdatesEnabled(false);
    const auto unlock = qScopeGuard([this] { setUpdatesEnabled(true); });
    TInputProductDelta::ShowProductDelta(entryState);
}

void TPurchaseRetBase::cxButtonEdit2KeyDown(int key)
{
    TPurchaseBase1::cxButtonEdit2KeyDown(key);
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || CDS_main->state() == kv::DataSetState::Browse)
        return;
    handOverDelta(cxButtonEdit1->text().trimmed(), number(cxTextEdit2), number(cxTextEdit3), number(cxTextEdit4),
                  cxTextEdit3, ProductEntryState);
}

// Works in browse mode too, and passes entry state 0 and no edit box. Prices come from the clicked
// line, not from the entry boxes.
void TPurchaseRetBase::cxGrid1DBTableView1DblClick()
{
    if (!CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    handOverDelta(CDS_delta->fieldByName(u"ProductID").asString().trimmed(), CDS_delta->fieldByName(u"BZJ").asFloat(),
                  CDS_delta->fieldByName(u"ZK").asFloat(), CDS_delta->fieldByName(u"DJ").asFloat(), nullptr, 0);
}

// Works from the discount towards the amount: 100 at 0.85 with quantity 3 gives 85.00 and 255.00.
// The amount uses the rounded unit price, so 9.99 at 0.85 gives 8.49 and for ten pieces 84.90, not
// 84.92. A blank standard price, unit price or quantity skips the step that needs it.
void TPurchaseRetBase::cxTextEdit3KeyDown()
{
    if (!CDS_main->isEditing())
        return;
    if (cxTextEdit3->text().trimmed().isEmpty())
        cxTextEdit3->setText(QStringLiteral("1"));
    if (!cxTextEdit2->text().trimmed().isEmpty())
        cxTextEdit4->setText(twoDecimals(number(cxTextEdit2) * number(cxTextEdit3)));
    if (!cxTextEdit4->text().trimmed().isEmpty() && !cxButtonEdit2->text().trimmed().isEmpty())
        cxTextEdit5->setText(twoDecimals(number(cxTextEdit4) * double(wholeNumber(cxButtonEdit2->text()))));
    cxTextEdit5->setFocus();
}

// False keeps the caller from going on. A blank discount becomes 1; 0 and 1 are accepted, while
// 1.2 is refused and the focus returns to the box.
bool TPurchaseRetBase::cxTextEdit3Exit()
{
    if (!TPurchaseBase1::cxTextEdit3Exit())
        return false;
    if (cxTextEdit3->text().trimmed().isEmpty())
        cxTextEdit3->setText(QStringLiteral("1"));
    const double discount = number(cxTextEdit3);
    if (discount < 0 || discount > 1) {
        kv::messageDlg(QStringLiteral("折扣在0~1之间，请重新输入！"), kv::MessageKind::Information);
        cxTextEdit3->setFocus();
        return false;
    }
    return true;
}

// Works backwards from the amount: 255 for quantity 3 gives a unit price of 85.00 and, at a
// standard price of 100, a discount of 0.85. Quantity 0 gives 0.00 instead of a division, and
// without a positive standard price the discount stays.
void TPurchaseRetBase::cxTextEdit5KeyDown()
{
    if (!CDS_main->isEditing())
        return;
    if (!cxTextEdit5->text().trimmed().isEmpty()) {
        kv::guard([this] {
            const double amount = number(cxTextEdit5);
            const qint64 quantity = wholeNumber(cxButtonEdit2->text());
            cxTextEdit4->setText(quantity != 0 ? twoDecimals(amount / double(quantity)) : QStringLiteral("0.00"));
            const double standard = number(cxTextEdit2);
            if (standard > 0 && amount > 0)
                cxTextEdit3->setText(twoDecimals(number(cxTextEdit4) / standard));
        });
    }
    cxTextEdit6->setFocus();
}

void TPurchaseRetBase::cxTextEdit6KeyDown() { RzBitBtn4->setFocus(); }

// Writes the entry row's price, discount and remark into every line of the product. Quantities are
// not touched: each line keeps its own SL, and its amounts are computed from that. If no line has
// the code, or the document is not being edited, only the boxes are cleared.
void TPurchaseRetBase::RzBitBtn4Click()
{
    const QString code = cxButtonEdit1->text().trimmed();
    if (code.isEmpty())
        return;
    if (CDS_main->isEditing() && CDS_delta->isActive()) {
        CDS_delta->disableControls();
        const auto resume = qScopeGuard([this] { CDS_delta->enableControls(); });
        for (int row = 0; row < CDS_delta->recordCount(); ++row) {
            CDS_delta->setRecNo(row);
            if (CDS_delta->fieldByName(u"ProductID").asString().trimmed() != code)
                continue;
            CDS_delta->edit();
            // A blank box leaves the line's value alone. The remark below has no such test and is
            // overwritten even with a blank.
            if (!cxTextEdit3->text().trimmed().isEmpty())
                CDS_delta->fieldByName(u"ZK").setFloat(number(cxTextEdit3));
            if (!cxTextEdit4->text().trimmed().isEmpty())
                CDS_delta->fieldByName(u"DJ").setFloat(number(cxTextEdit4));
            if (!cxTextEdit2->text().trimmed().isEmpty())
                CDS_delta->fieldByName(u"BZJ").setFloat(number(cxTextEdit2));
            const double sl = CDS_delta->fieldByName(u"SL").asFloat();
            if (!cxTextEdit4->text().trimmed().isEmpty())
                CDS_delta->fieldByName(u"JE").setFloat(rounded(sl * number(cxTextEdit4)));
            // With the switch, the fraction is cut for the standard amount only: SL 2.5 at BZJ 10
            // gives 20.00, without it 25.00.
            const double standardQuantity = m_params.wholeStandardAmount ? double(qint64(sl)) : sl;
            // Uses the line's BZJ, whether just written or kept.
            CDS_delta->fieldByName(u"BZJE").setFloat(
                rounded(standardQuantity * CDS_delta->fieldByName(u"BZJ").asFloat()));
            CDS_delta->fieldByName(u"Remark").setString(cxTextEdit6->text().trimmed());
            CDS_delta->post();
        }
    }
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2),
                         cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6, cxTextEdit7})
        e->clear();
    cxButtonEdit1->setFocus();
    refreshState();
}

// Brings the other figures of a line into step with the edited one: SL changes both amounts, ZK
// the unit price and then the amount, JE the unit price and the discount. Other fields change
// nothing. Results are not rounded here, unlike those of the entry row.
void TPurchaseRetBase::cxGrid1DBTableView1EditValueChanged(const QString& field)
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    // Posts the cell just edited, so the calculations read its new value.
    if (CDS_delta->isEditing())
        CDS_delta->post();
    const auto set = [this](const char16_t* name, double value) {
        CDS_delta->edit();
        CDS_delta->fieldByName(name).setFloat(value);
        CDS_delta->post();
    };
    const auto value = [this](const char16_t* name) { return CDS_delta->fieldByName(name).asFloat(); };
    const auto blank = [this](const char16_t* name) {
        return CDS_delta->fieldByName(name).asString().trimmed().isEmpty();
    };
    if (field.compare(u"SL", Qt::CaseInsensitive) == 0) {
        kv::guard([&] { set(u"JE", value(u"DJ") * value(u"SL")); });
        kv::guard([&] { set(u"BZJE", value(u"BZJ") * value(u"SL")); });
    } else if (field.compare(u"ZK", Qt::CaseInsensitive) == 0) {
        // DJ has to be posted before JE is computed from it: BZJ 100 at ZK 0.8 gives DJ 80, and
        // with SL 3 a JE of 240.
        kv::guard([&] { set(u"DJ", value(u"BZJ") * value(u"ZK")); });
        kv::guard([&] { set(u"JE", value(u"DJ") * value(u"SL")); });
    } else if (field.compare(u"JE", Qt::CaseInsensitive) == 0) {
        kv::guard([&] {
            // A blank or zero quantity leaves DJ as it is, which avoids the division.
            if (!blank(u"SL") && value(u"SL") != 0)
                set(u"DJ", value(u"JE") / value(u"SL"));
        });
        kv::guard([&] {
            // The discount is amount over standard amount: 240 over 300 gives 0.8.
            if (!blank(u"BZJE") && value(u"BZJE") != 0)
                set(u"ZK", value(u"JE") / value(u"BZJE"));
        });
    }
}

// Recalculates the line on Enter for kinds that ask for it. The quantity is cut to a whole number
// before use, so 7.9 counts as 7, and nulls count as 0.
void TPurchaseRetBase::cxGrid1DBTableView1EditKeyDown(int key)
{
    if (!m_params.enterRecalculatesLine || (key != Qt::Key_Return && key != Qt::Key_Enter) || !CDS_main->isEditing()
        || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    const auto whole = [this](const char16_t* name) {
        const kv::Field f = CDS_delta->fieldByName(name);
        return f.isNull() ? qint64(0) : qint64(f.asFloat());
    };
    if (!CDS_delta->isEditing())
        CDS_delta->edit();
    const qint64 sl = whole(u"SL");
    CDS_delta->fieldByName(u"JE").setFloat(rounded(double(sl) * CDS_delta->fieldByName(u"DJ").asFloat()));
    CDS_delta->fieldByName(u"BZJE").setFloat(rounded(double(sl) * CDS_delta->fieldByName(u"BZJ").asFloat()));
    // The difference of SL1 and SL: 10 and 7 give 3, and it turns negative when SL is the larger.
    CDS_delta->fieldByName(u"SL2").setInteger(whole(u"SL1") - sl);
    CDS_delta->post();
}

// A scan before the supplier is chosen is dropped and the box cleared, so the next code does not
// join the old one.
void TPurchaseRetBase::edttmKeyPress()
{
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        edttm->clear();
        ShowDialog(QStringLiteral("请先选择厂商代号！"));
        return;
    }
    TPurchaseBase1::edttmKeyPress();
}

// Saves all lines of the document to the copy file, not a selection. A line still being edited is
// posted first so that its values are included, and the folder is created if it is missing.
void TPurchaseRetBase::btnCopyClick()
{
    if (!CDS_delta->isActive())
        return;
    if (CDS_delta->isEditing())
        CDS_delta->post();
    QDir().mkpath(QFileInfo(copyFile()).absolutePath());
    try {
        kv::saveRecordSet(*CDS_delta->recordSet(), copyFile());
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("明细复制失败：") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    kv::messageDlg(QStringLiteral("明细复制成功！"), kv::MessageKind::Information);
}

// Adds the copied lines to the document being edited. They are priced anew from this document's
// supplier; of the copied line only product, colour, size, quantity and remark are used.
void TPurchaseRetBase::btnplasterClick()
{
    if (CDS_main->state() == kv::DataSetState::Browse)
        return;
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请先选择厂商代号！"), kv::MessageKind::Information);
        return;
    }
    if (!QFile::exists(copyFile())) {
        kv::messageDlg(QStringLiteral("无待黏贴明细！"), kv::MessageKind::Warning);
        return;
    }
    DeltaCopy->close();
    DeltaCopy->open(kv::loadRecordSet(copyFile()));
    kv::MainWindow* main = kv::mainWindow();
    kv::DataSet& products = main->spList();
    const QString priceColumn = CDS_main->fieldByName(u"Price").asString().trimmed();
    const double zk = CDS_main->fieldByName(u"ZK").asFloat();
    QString previous;
    int base = 0;
    QString refused; // the copied line that could not be taken
    if (CDS_delta->isEditing())
        CDS_delta->post();
    for (DeltaCopy->first(); !DeltaCopy->eof(); DeltaCopy->next()) {
        const QString product = DeltaCopy->fieldByName(u"ProductID").asString();
        const QString colour = DeltaCopy->fieldByName(u"SpProperty1").asString();
        const QString size = DeltaCopy->fieldByName(u"SpProperty2").asString();
        try {
            const qint64 copied = qint64(DeltaCopy->fieldByName(u"SL").asFloat());
            // The same product, colour and size exists already: the quantities are added, 3 and 2
            // to 5, and the amounts recomputed with the line's own prices. Its remark stays.
            if (CDS_delta->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"), {product, colour, size})) {
                CDS_delta->edit();
                const qint64 sl = qint64(CDS_delta->fieldByName(u"SL").asFloat()) + copied;
                CDS_delta->fieldByName(u"SL").setFloat(double(sl));
                CDS_delta->fieldByName(u"JE").setFloat(rounded(double(sl) * CDS_delta->fieldByName(u"DJ").asFloat()));
                CDS_delta->fieldByName(u"BZJE").setFloat(
                    rounded(double(sl) * CDS_delta->fieldByName(u"BZJ").asFloat()));
                CDS_delta->post();
                continue;
            }
            // The number base is looked up when the product changes and then counted on: with 12
            // as the product's highest SPXH, the new lines get 13 and 14. If the product returns
            // later in the copy, the lines added meanwhile are found in the count. Without an own
            // line, LineNumberBase() supplies the start.
            if (product != previous) {
                const int own = [&] {
                    int highest = -1;
                    for (int row = 0; row < CDS_delta->recordCount(); ++row)
                        if (CDS_delta->valueAt(row, CDS_delta->fieldByName(u"ProductID").index()).toString() == product)
                            highest = std::max(
                                highest, CDS_delta->valueAt(row, CDS_delta->fieldByName(u"SPXH").index()).toInt());
                    return highest;
                }();
                base = own >= 0 ? own : LineNumberBase(*CDS_delta, product);
            }
            previous = product;
            main->ProductFilterKey = product;
            products.setFiltered(false);
            products.setFiltered(true);
            const kv::Field price =
                priceColumn.isEmpty() || products.isEmpty() ? kv::Field() : products.findField(priceColumn);
            const bool priced = price.isValid();
            // Read before the filter is lifted, while the product is the current row. Without a
            // price BZJ is not written, and unit price and amounts become 0.
            const double bzj = priced ? price.asFloat() : 0;
            products.setFiltered(false);
            CDS_delta->append();
            CDS_delta->fieldByName(u"DJBH").setString(CDS_main->fieldByName(u"DJBH").asString());
            CDS_delta->fieldByName(u"SPXH").setInteger(++base);
            CDS_delta->fieldByName(u"ProductID").setString(product);
            CDS_delta->fieldByName(u"SpProperty1").setString(colour);
            CDS_delta->fieldByName(u"SpProperty2").setString(size);
            CDS_delta->fieldByName(u"SL").setFloat(double(copied));
            CDS_delta->fieldByName(u"Remark").setString(DeltaCopy->fieldByName(u"Remark").asString());
            if (priced)
                CDS_delta->fieldByName(u"BZJ").setFloat(bzj);
            CDS_delta->fieldByName(u"DJ").setFloat(rounded(bzj * zk));
            CDS_delta->fieldByName(u"ZK").setFloat(zk);
            // Built on the rounded unit price, so quantity times DJ matches JE: BZJ 9.99 at 0.85
            // gives DJ 8.49, and ten pieces 84.90.
            CDS_delta->fieldByName(u"JE").setFloat(rounded(double(copied) * rounded(bzj * zk)));
            CDS_delta->fieldByName(u"BZJE").setFloat(rounded(double(copied) * bzj));
            CDS_delta->post();
        } catch (const std::exception& e) {
            // The half-filled line is dropped and pasting ends here. Lines taken before it stay in
            // the document, and the message names the one that failed.
            if (CDS_delta->isEditing())
                CDS_delta->cancel();
            products.setFiltered(false);
            refused = QStringLiteral("%1 %2 %3: %4").arg(product, colour, size, QString::fromUtf8(e.what()));
            break;
        }
    }
    DeltaCopy->close();
    if (refused.isEmpty())
        kv::messageDlg(QStringLiteral("数据处理完成！"), kv::MessageKind::Information);
    else
        kv::messageDlg(QStringLiteral("明细未能全部粘贴，此行未粘贴：") + refused, kv::MessageKind::Warning);
}

void TPurchaseRetBase::N1Click()
{
    ExportBillToXls(*CDS_main, *CDS_delta, *DeltaPrint, m_params.exportTitle, QStringLiteral("厂商："),
                    (ShowPrices ? QExport3XLS1 : QExport3XLS2)->property("Fields").toStringList());
}

// Exports the size grid with or without amounts, as ShowPrices says. The chosen set gets its
// fields declared before the export uses it.
void TPurchaseRetBase::N2Click()
{
    const kv::DataSetState before = CDS_main->state();
    const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
    kv::DataSet& rows = ShowPrices ? *CDS_PRINT : *CDS_PRINT1;
    DeclareSizeGridExportFields(rows, printSets(&rows), ShowPrices, m_print->kind().exportAmountWithoutDiscount);
    if (ShowPrices)
        ExportSizeGridAmountToExcel(*CDS_PRINT, *cds_ExportToExcel, m_params.linesTable, number, m_params.exportTitle,
                                    QString(), QStringLiteral("厂商:"), QStringLiteral("仓库："),
                                    QStringLiteral("库位："), QStringLiteral("1"));
    else
        ExportSizeGridToExcel(*CDS_PRINT1, *cds_ExportToExcel, m_params.linesTable, number, m_params.exportTitle,
                              QString(), QStringLiteral("厂商:"), QStringLiteral("仓库："), QStringLiteral("库位："),
                              QStringLiteral("1"));
    // If the export has ended the header's editing, it is taken up again in the earlier mode.
    if (before == kv::DataSetState::Insert && !CDS_main->isEditing())
        CDS_main->append();
    else if (before == kv::DataSetState::Edit && !CDS_main->isEditing())
        CDS_main->edit();
}

// Opens the search window on the headers of this kind. A user with warehouses in UserListMX finds
// only documents whose DM2 is among them; a user with no rows there finds all. The query ends
// after its closed brackets, so further conditions can be added with "and".
void TPurchaseRetBase::ToolButton3Click()
{
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    OpenBDSearches(PurchaseSearchVariant(), m_params.searchTitle,
                   {QStringLiteral(" select * from ") + m_params.headerTable
                        + QStringLiteral(" WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
                        + QStringLiteral(" AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
                        + user + QStringLiteral(" )) "),
                    CDS_main, objectName()});
}

// The search windows were opened under this form's object name and hold a pointer to CDS_main, so
// they are closed together with the form.
void TPurchaseRetBase::doClose(kv::CloseAction& action)
{
    TPurchaseBase1::doClose(action);
    CloseBDSearchesFor(objectName());
}
