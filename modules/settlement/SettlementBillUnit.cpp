/*
 * Keeps a bill list and the lines of its current bill in step, and carries the steps that change a
 * bill. A move in the list ends in CDS_mainAfterScroll, which calls the derived loadBillLines;
 * that is expected to come back through loadLines. m_lineLoad remembers whose lines are held, so a
 * repeated move to the same bill reads nothing, and steps that make those lines stale call
 * forget(). Server failures are shown in a message box and mostly end in kv::EAbort, so a caller's
 * next statement does not run as if the step had worked.
 */
#include "SettlementBillUnit.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "BillSteps.h"

TSettlementBill::TSettlementBill(const QString& formName, const QString& caption, const QString& linesTable)
    : m_linesTable(linesTable)
{
    setObjectName(formName);
    setCaption(caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    CDS_Delta = new kv::DataSet(QStringLiteral("CDS_Delta"), this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    // Without a main window both texts stay empty. UserName is later written as ZDR on a new bill
    // and passed to checkBill as the operator.
    if (kv::MainWindow* main = kv::mainWindow()) {
        UserName = main->UserName.trimmed();
        ChannelCode = main->ChannelCode.trimmed();
    }
    // The handler ends in the pure virtual loadBillLines and refreshControls, so CDS_main must not
    // be opened before the derived constructor is running.
    CDS_main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_mainAfterScroll(); }); });
}

TSettlementBill::~TSettlementBill() = default;

void TSettlementBill::buildList(std::initializer_list<std::pair<const char*, const char*>> flags)
{
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setTitleButtons(true);
    // Columns appear in the order they are added, so the flags have to come before DJBH and DJRQ
    // to stand at the left.
    for (const auto& [field, title] : flags)
        DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    DBGridEh1->setDataSet(CDS_main);
}

QString TSettlementBill::number() const { return CDS_main->fieldByName(u"DJBH").asString().trimmed(); }

bool TSettlementBill::hasLines() const { return CDS_Delta->isActive() && !CDS_Delta->isEmpty(); }

void TSettlementBill::deleteAllLines()
{
    if (!hasLines())
        return;
    // A line still being edited is dropped first, so the deleting loop starts from a settled row.
    if (CDS_Delta->isEditing())
        CDS_Delta->cancel();
    // The loop goes back to the last row after each deletion and stops on an empty set, so it
    // needs no count that would shrink under it.
    for (CDS_Delta->last(); !CDS_Delta->isEmpty(); CDS_Delta->last())
        CDS_Delta->deleteRecord();
}

void TSettlementBill::loadLines(const QString& sql, const QString& bill)
{
    // The ticket is taken before the query because another load may begin while this one waits. If
    // bill A is still being read when bill B is asked for, A's ticket is overtaken and its result
    // is thrown away, so B's lines are not replaced by A's.
    const kv::LineLoad::Ticket ticket = m_lineLoad.begin();
    // The result goes into a local set first: a query that raises, or one that is overtaken,
    // leaves CDS_Delta as it was.
    kv::DataSet lines;
    OpenServerQuery(sql, QString(), lines);
    if (ticket.overtaken())
        return;
    CDS_Delta->close();
    CDS_Delta->open(lines.recordSet());
    // Recording the bill only after the open means holds() cannot answer for lines that never
    // arrived.
    m_lineLoad.loaded(ticket, bill);
}

void TSettlementBill::CDS_mainAfterScroll()
{
    // Lines are read only in Browse. During an insert or edit the lines on screen belong to
    // unsaved work, such as the empty set appendBill has just prepared, and a reload would replace
    // them.
    if (m_holdLines || !CDS_main->isActive() || CDS_main->state() != kv::DataSetState::Browse)
        return;
    // The list's open and the move after it each end here: the bill's lines are read once.
    if (CDS_Delta->isActive() && m_lineLoad.holds(number())) {
        refreshControls();
        return;
    }
    ShowWaitMessage(m_moveWaitText);
    try {
        loadBillLines(number());
    } catch (const std::exception&) {
        // The wait text is cleared before the message box, so the two do not stand on the screen
        // together.
        ShowWaitMessage(QString());
        settlement::errorBox(QStringLiteral("数据加载出错！"));
        throw kv::EAbort();
    }
    ShowWaitMessage(QString());
    refreshControls();
}

void TSettlementBill::appendBill(const QString& prefix, const QString& waitText,
                                 const std::function<void(const QString&)>& fields)
{
    ShowWaitMessage(waitText);
    try {
        // The number, the server date and the empty lines are all obtained before append(), so a
        // failure in one of them leaves no half-filled row in the list.
        const QString bill = CallGetOutNumber(prefix);
        const QString today = ShortDateText(GetServerDate());
        loadBillLines(QString());
        CDS_main->append();
        CDS_main->fieldByName(u"DJBH").setString(bill);
        CDS_main->fieldByName(u"DJRQ").setString(today);
        CDS_main->fieldByName(u"ZDR").setString(UserName);
        CDS_main->fieldByName(u"ZDRQ").setString(today);
        CDS_main->fieldByName(u"Checked").setString(QStringLiteral("0"));
        // The bill's own fields come last, so they can build on the common ones or overwrite them.
        fields(today);
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        settlement::errorBox(QString::fromUtf8(settlement::ConnectionError) + QStringLiteral("！"));
        refreshControls();
        throw kv::EAbort();
    }
    ShowWaitMessage(QString());
    refreshControls();
}

QString TSettlementBill::deleteCurrent(const QString& stateTable, const QString& statement)
{
    // The server's check state is asked before the operator, so a bill that is refused as checked
    // never reaches the question.
    if (!CDS_main->isActive() || CDS_main->isEmpty() || settlement::refusedAsChecked(number(), stateTable))
        return {};
    if (kv::messageBox(QStringLiteral("当前单据将被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return {};
    // The number is kept now because the deletion moves the list to another row, and number()
    // would then name that one.
    const QString bill = number();
    bool deleted = false;
    try {
        deleted = settlement::deleteBill(*CDS_main, *CDS_Delta, statement.arg(quotedSql(bill)));
        if (deleted) {
            // forget() must come before the call below, which could otherwise take its shortcut
            // for lines already held and leave the list's new current bill unread.
            m_lineLoad.forget();
            CDS_mainAfterScroll();
        }
    } catch (const std::exception&) {
        settlement::errorBox(QString::fromUtf8(settlement::ConnectionError));
        refreshControls();
        throw kv::EAbort();
    }
    refreshControls();
    return deleted ? bill : QString();
}

bool TSettlementBill::checkCurrent(const QString& table)
{
    if (!CDS_main->isActive() || CDS_main->isEmpty()
        || kv::messageBox(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), QString(),
                          kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
               != kv::mrYes)
        return false;
    bool checked = false;
    try {
        // The && makes the order binding: checkBill runs only when the server has not refused the
        // bill. A failure here is shown and returned as false instead of raised, so the controls
        // are refreshed in every case.
        checked = !settlement::refusedAsChecked(number(), table) && settlement::checkBill(*CDS_main, table, UserName);
    } catch (const std::exception&) {
        settlement::errorBox(QString::fromUtf8(settlement::ConnectionError));
    }
    refreshControls();
    return checked;
}

void TSettlementBill::saveHeaderThenLines()
{
    const QString refused = QString::fromUtf8(settlement::ConnectionError);
    kv::SaveSteps steps;
    steps.headerRefused = refused;
    steps.linesRefused = refused;
    // With this set a refusal arrives as kv::EAbort, which the first handler below passes on
    // without a second message box.
    steps.abortsOnRefusal = true;
    steps.reloadTable = m_linesTable;
    steps.number = number();
    QToolButton* save = ToolBar1->buttonByName(QStringLiteral("btnSave"));
    try {
        kv::SaveHeaderThenLines(*CDS_main, *CDS_Delta, steps);
    } catch (const kv::EAbort&) {
        // A bill another workstation changed was read again.
        m_lineLoad.forget();
        save->setEnabled(true);
        throw;
    } catch (const std::exception&) {
        settlement::errorBox(refused);
        save->setEnabled(true);
        throw kv::EAbort();
    }
    // The next scroll then reads the lines again, even for the same bill, instead of trusting the
    // copy from before the save.
    m_lineLoad.forget();
}

bool TSettlementBill::cancelChanges(const QString& prefix)
{
    if (kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes)
        return false;
    // The number goes back before the changes are dropped, because dropping them removes the new
    // row and number() would read a different bill. If giving it back fails, the unsaved changes
    // are still there.
    try {
        // A new bill's number goes back, also once a rule has posted its row.
        if (CDS_main->state() == kv::DataSetState::Insert || CDS_main->rowStatus() == kv::RowStatus::Inserted)
            CallGetInNumber(prefix, number());
        CDS_main->cancelChanges();
        if (CDS_Delta->isActive())
            CDS_Delta->cancelChanges();
    } catch (const std::exception&) {
        settlement::errorBox(QString::fromUtf8(settlement::ConnectionError) + QStringLiteral("！"));
        throw kv::EAbort();
    }
    m_lineLoad.forget();
    return true;
}

void TSettlementBill::refreshKeeping(QToolButton* button)
{
    button->setEnabled(false);
    // The guard turns the button on again on every way out, including an exception from loadList.
    const auto enable = qScopeGuard([button] { button->setEnabled(true); });
    // The number is read before the reload; it stays empty for a closed or empty list, and then
    // nothing is searched for.
    const QString remembered = CDS_main->isActive() && !CDS_main->isEmpty() ? number() : QString();
    {
        // The list opens on its first bill: only the bill found again has its lines read.
        const QScopedValueRollback holding(m_holdLines, true);
        loadList();
    }
    if (!remembered.isEmpty())
        CDS_main->locate(QStringLiteral("DJBH"), remembered);
    // The locate may make no move, when the bill is gone or is already the current row, so the
    // lines are asked for explicitly. If the move has just loaded them, this call only refreshes
    // the controls.
    CDS_mainAfterScroll();
}

bool TSettlementBill::closeQuery() { return ConfirmDiscardEdits({CDS_Delta, CDS_main}); }

void TSettlementBill::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TSettlementBill::keyPressEvent(QKeyEvent* event)
{
    QToolButton* save = ToolBar1->buttonByName(QStringLiteral("btnSave"));
    // F2 saves only while the button itself could be pressed. The key is used up either way and
    // does not reach the base form.
    if (event->key() == Qt::Key_F2) {
        if (save != nullptr && save->isVisible() && save->isEnabled())
            kv::guard([this] { btnSaveClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}
