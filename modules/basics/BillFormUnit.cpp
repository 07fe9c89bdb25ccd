/*
 * Runs the browse, edit, save, delete, check and search cycle of a form showing a document list,
 * CDS_Main, and the lines of its current row, cds_delta. Moving in the list reloads the lines from
 * the server, so the list grid is locked while a header is edited. New and edited data stay in the
 * local sets until btnSaveClick sends them, whereas deletions of documents and flag changes go to
 * the server at once and are then repeated on the local row. After a change of state the handlers
 * call EnableButtonsByState and SetEditorsReadOnly, which derive the controls from the state of
 * CDS_Main.
 */
#include "BillFormUnit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

// Throws before the flag is touched when another handler is running. As the constructor then never
// completes, no destructor runs for the refused scope and the outer handler keeps its claim.
TBillForm::BusyScope::BusyScope(TBillForm& form) : m_form(form)
{
    if (m_form.Busy)
        throw kv::EAbort();
    m_form.Busy = true;
}

// Releases the flag on early returns and exceptions too, so handlers need no cleanup of their own.
TBillForm::BusyScope::~BusyScope() { m_form.Busy = false; }

TBillForm::TBillForm()
{
    setFormStyle(kv::FormStyle::MdiChild);
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(ToolBar1);
    btnSave = ToolBar1->addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
    btnSave->setShortcut(Qt::Key_F2);
    btnNew = ToolBar1->addButton(QStringLiteral("btnNew"), QStringLiteral("新增"));
    btnEdit = ToolBar1->addButton(QStringLiteral("btnEdit"), QStringLiteral("修改"));
    BtnCancel = ToolBar1->addButton(QStringLiteral("BtnCancel"), QStringLiteral("取消"));
    btnDelete = ToolBar1->addButton(QStringLiteral("btnDelete"), QStringLiteral("删除"));
    // The lambdas call the virtual handlers at click time, so a descendant's override runs
    // although the connection is made in the base constructor.
    kv::connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });
    kv::connect(BtnCancel, &QToolButton::clicked, this, [this] { BtnCancelClick(); });
    kv::connect(btnDelete, &QToolButton::clicked, this, [this] { btnDeleteClick(); });

    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    cds_delta = new kv::DataSet(QStringLiteral("cds_delta"), this);
    // Ties the two sets together: a move to another document in the list fetches that document's
    // lines.
    CDS_Main->setAfterScroll([this](kv::DataSet&) { CDS_MainAfterScroll(); });

    auto* body = new QHBoxLayout;
    // Kept so that addSearchPanel can later place its panel to the right of the grids.
    m_body = body;
    layout->addLayout(body, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setDataSet(CDS_Main);
    body->addWidget(DBGridEh1, 1);
    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    m_header = new QHBoxLayout;
    right->addLayout(m_header);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), this);
    DBGridEh2->setDataSet(cds_delta);
    right->addWidget(DBGridEh2, 1);
    m_entry = new QHBoxLayout;
    right->addLayout(m_entry);
}

TBillForm::~TBillForm() = default;

QToolButton* TBillForm::addToolButton(const QString& name, const QString& caption)
{
    return ToolBar1->addButton(name, caption);
}

// Must have run before the form is shown, because EnableButtonsByState uses btnrefresh and
// btnClose without testing them for null.
void TBillForm::addClosingButtons()
{
    btnrefresh = ToolBar1->addButton(QStringLiteral("btnrefresh"), QStringLiteral("刷新"));
    btnClose = ToolBar1->addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    kv::connect(btnrefresh, &QToolButton::clicked, this, [this] { btnrefreshClick(); });
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });
}

QBoxLayout* TBillForm::headerLayout() const { return m_header; }
QBoxLayout* TBillForm::entryLayout() const { return m_entry; }

QString TBillForm::currentNumber() const { return CDS_Main->fieldByName(u"DJBH").asString().trimmed(); }

// Any text other than "1" after trimming, such as "0" or an empty value, counts as not set. This
// reads the local row; refusedByState asks the server instead.
bool TBillForm::currentFlag(const QString& field) const
{
    return CDS_Main->fieldByName(field).asString().trimmed() == u"1";
}

bool TBillForm::editing() const { return CDS_Main->isEditing(); }

// By default a checked document can be neither edited nor deleted, since deleteRefusals() returns
// this same list. A descendant overrides either one to add states.
QList<TBillForm::StateRefusal> TBillForm::editRefusals() const
{
    return {{QStringLiteral("Checked"), QStringLiteral("该单据已审核，操作取消！")}};
}

QList<TBillForm::StateRefusal> TBillForm::deleteRefusals() const { return editRefusals(); }

void TBillForm::newHeader() {}

void TBillForm::ApplyButtonRights()
{
    QList<RightsItemWidget> items;
    // Buttons are found by object name, so the names in buttonRights() must match those given at
    // creation; a name without a match puts a null widget in the list.
    for (const ButtonRight& right : buttonRights())
        items.append({QString::fromUtf16(right.itemCode), findChild<QWidget*>(QString::fromUtf16(right.button))});
    ApplyRightsItems(items);
}

// The first load waits until the form is shown, because the table names come from pure virtual
// methods that cannot be called from the base constructor.
void TBillForm::doShow()
{
    kv::guard([this] { btnrefreshClick(); });
}

void TBillForm::openList()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(QStringLiteral("Select * from ") + headerTable() + QStringLiteral(" order by djbh "), QString(),
                        *CDS_Main);
    } catch (const std::exception&) {
        // A failed load is logged and not rethrown. If the list is left closed, the following
        // EnableButtonsByState call tells the user.
        WriteErrorLog(listLoadLog());
    }
    ShowWaitMessage(QString());
}

void TBillForm::btnrefreshClick()
{
    BusyScope busy(*this);
    // The number is read before the reload replaces the rows, so that the same document can be
    // selected again afterwards. It stays empty for a closed or empty list, and then no search is
    // made.
    const QString number = CDS_Main->isActive() && !CDS_Main->isEmpty() ? currentNumber() : QString();
    openList();
    if (!number.isEmpty() && CDS_Main->isActive())
        CDS_Main->locate(QStringLiteral("DJBH"), number);
    EnableButtonsByState();
    SetEditorsReadOnly();
    ClearLineEntry();
}

void TBillForm::btnCloseClick() { close(); }

void TBillForm::doClose(kv::CloseAction& action)
{
    // The number has to be given back before cancelChanges below, which discards the inserted row
    // it is read from. Only a document still in insert state qualifies, as a saved one keeps its
    // number.
    if (givesNumberBackOnClose() && CDS_Main->state() == kv::DataSetState::Insert && !currentNumber().isEmpty())
        kv::guard([this] { CallGetInNumber(numberKey(), currentNumber()); });
    if (cds_delta->isActive())
        cds_delta->cancelChanges();
    if (CDS_Main->isActive())
        CDS_Main->cancelChanges();
    action = kv::CloseAction::Free;
}

// Also called directly after saving and cancelling, to replace the local lines with what the
// server holds. Unsaved lines are lost here, because the set is closed and opened again.
void TBillForm::CDS_MainAfterScroll()
{
    ShowWaitMessage(QStringLiteral("系统正在检索数据,请稍等！"));
    try {
        cds_delta->close();
        OpenServerQuery(QStringLiteral("select ") + lineColumns() + QStringLiteral(" from ") + linesTable()
                            + QStringLiteral(" where DJBH=") + quotedSql(currentNumber()),
                        QString(), *cds_delta);
    } catch (...) {
        // The wait message is cleared before the error travels on to the caller, for example to
        // BtnCancelClick, which reports remote errors itself.
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    EnableButtonsByState();
    SetEditorsReadOnly();
}

void TBillForm::EnableButtonsByState()
{
    // Without an open list there is no state to derive the buttons from, so they stay as they
    // were.
    if (!CDS_Main->isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    // Edit and browse exclude each other: while a header is in edit or insert, just save and
    // cancel of the common buttons are enabled, and the user has to finish with one of them before
    // refreshing, closing or starting another document.
    const bool edit = editing();
    const bool browse = CDS_Main->state() == kv::DataSetState::Browse;
    btnSave->setEnabled(edit);
    BtnCancel->setEnabled(edit);
    btnNew->setEnabled(browse);
    btnrefresh->setEnabled(browse);
    btnClose->setEnabled(browse);
    // The descendant also learns whether the list has rows, since edit, delete and its own buttons
    // need a current document.
    enableDocumentButtons(browse, !CDS_Main->isEmpty());
}

void TBillForm::SetEditorsReadOnly()
{
    const bool edit = editing();
    for (QObject* child : findChildren<QObject*>())
        kv::setDataAwareReadOnly(child, !edit);
    // Plain fields, which are bound to no data set, follow the state unless the descendant opts
    // out through entryFieldsFollowState() or the field carries the property alwaysReadOnly.
    for (QLineEdit* plain : findChildren<QLineEdit*>()) {
        if (!kv::isDataAwareEdit(plain) && entryFieldsFollowState() && !plain->property("alwaysReadOnly").toBool())
            plain->setReadOnly(!edit);
    }
    // Locked during editing: a move to another row would reload cds_delta and drop the lines
    // entered so far.
    DBGridEh1->setEnabled(!edit);
    DBGridEh2->setEnabled(true);
    DBGridEh2->setReadOnly(!edit);
    // The first two columns stay read-only even in edit. With five columns, indexes 2 to 4 become
    // editable, so the order in which a descendant adds its columns matters.
    for (int i = 0; i < DBGridEh2->columnCount(); ++i)
        DBGridEh2->setColumnReadOnly(i, !edit || i < 2);
}

void TBillForm::btnNewClick()
{
    BusyScope busy(*this);
    ClearLineEntry();
    if (QWidget* focus = lineEntryFocus())
        focus->setFocus();
    CDS_Main->append();
    // The workstation's date at midnight, as Qt replaces an invalid time with 00:00 when the date
    // is valid. checkDocument takes the server's date instead.
    const QDateTime today(QDate::currentDate(), QTime());
    CDS_Main->fieldByName(u"DJRQ").setDateTime(today);
    CDS_Main->fieldByName(u"ZDR").setString(kv::mainWindow()->UserName);
    CDS_Main->fieldByName(u"ZDRQ").setDateTime(today);
    // Comes after the common defaults, so a descendant can overwrite them as well as add its own
    // values.
    newHeader();
    EnableButtonsByState();
    SetEditorsReadOnly();
}

void TBillForm::btnSaveClick()
{
    BusyScope busy(*this);
    // F2 triggers the save without moving the focus. Taking it away from the current editor lets a
    // value still being typed reach its data set before the sets are sent.
    ToolBar1->setFocus();
    // Ends a row edit still open in the lines, then in the header, so that those values are part
    // of what is submitted.
    cds_delta->checkBrowseMode();
    CDS_Main->checkBrowseMode();
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    bool saved = false;
    try {
        // The header goes first, and the short circuit keeps the lines back when it is refused. A
        // remote error leaves saved false and so ends in the same message as a refusal.
        saved = SaveADODataSet(*CDS_Main) && SaveADODataSet(*cds_delta);
    } catch (const kv::ERemoteError&) {
    }
    ShowWaitMessage(QString());
    if (!saved) {
        // The refused changes stay pending: the next save sends them again.
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    } else {
        // Fetches the saved lines again so that the grid shows the server's version of them.
        CDS_MainAfterScroll();
        ClearLineEntry();
    }
    EnableButtonsByState();
    SetEditorsReadOnly();
}

// Asks the server rather than the local row, so a flag set at another workstation since the list
// was loaded still refuses the operation. The tests run in list order and stop at the first hit;
// an empty list refuses nothing.
bool TBillForm::refusedByState(const QList<StateRefusal>& refusals)
{
    const QString number = currentNumber();
    for (const StateRefusal& r : refusals) {
        if (CallCheckOperationState(number, r.field, headerTable())) {
            kv::messageDlg(r.message, kv::MessageKind::Error);
            return true;
        }
    }
    return false;
}

void TBillForm::btnEditClick()
{
    BusyScope busy(*this);
    if (refusedByState(editRefusals()))
        return;
    // The focus moves only once the server has allowed the edit, so a refusal leaves the form as
    // it was.
    if (QWidget* focus = lineEntryFocus())
        focus->setFocus();
    CDS_Main->edit();
    EnableButtonsByState();
    SetEditorsReadOnly();
}

void TBillForm::BtnCancelClick()
{
    BusyScope busy(*this);
    if (!kv::confirm(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？")))
        return;
    try {
        // Only an inserted document has a number to return, and it is read before cancelChanges
        // removes the row. When returning it raises a remote error, the steps below are skipped
        // and the pending changes remain.
        if (CDS_Main->state() == kv::DataSetState::Insert) {
            const QString number = currentNumber();
            if (!number.isEmpty())
                CallGetInNumber(numberKey(), number);
        }
        CDS_Main->cancelChanges();
        // The lines are restored by loading them from the server, not by undoing changes in
        // cds_delta.
        CDS_MainAfterScroll();
    } catch (const kv::ERemoteError&) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！！"), kv::MessageKind::Error);
    }
    ClearLineEntry();
    EnableButtonsByState();
    SetEditorsReadOnly();
}

void TBillForm::btnDeleteClick()
{
    BusyScope busy(*this);
    if (refusedByState(deleteRefusals()))
        return;
    if (!kv::confirm(deleteQuestion()) || CDS_Main->isEmpty())
        return;
    const QString number = quotedSql(currentNumber());
    // Both deletes travel as one command text, lines before header, so the header is not removed
    // ahead of the lines that refer to it.
    const QString sql = QStringLiteral("delete from ") + linesTable() + QStringLiteral(" where rtrim(DJBH)=") + number
                        + QStringLiteral(" delete from ") + headerTable() + QStringLiteral(" where rtrim(DJBH)=")
                        + number;
    if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        // The bookmark is taken while the row still exists. Accepting just this row keeps the
        // deletion, already done on the server, out of the next save and leaves pending changes of
        // other rows alone.
        const kv::Bookmark row = CDS_Main->bookmark();
        CDS_Main->deleteRecord();
        CDS_Main->acceptChanges({row});
    } else {
        kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
    }
    EnableButtonsByState();
    SetEditorsReadOnly();
}

bool TBillForm::writeHeaderFields(const QList<QPair<QString, QVariant>>& values)
{
    QStringList sets;
    // Builds one assignment per pair: Checked with "1" and Checker with a null value give
    // Checked='1',Checker=NULL.
    for (const auto& [field, value] : values)
        sets << field + QLatin1Char('=') + (value.isNull() ? QStringLiteral("NULL") : quotedSql(value.toString()));
    const QString sql = QStringLiteral("update ") + headerTable() + QStringLiteral(" set ")
                        + sets.join(QLatin1Char(',')) + QStringLiteral(" where DJBH=") + quotedSql(currentNumber());
    // On refusal the local row is left untouched, so it never shows a value the server did not
    // take.
    if (!CallUpDateTableSTR(sql, QStringLiteral("0")))
        return false;
    const kv::Bookmark row = CDS_Main->bookmark();
    CDS_Main->edit();
    for (const auto& [field, value] : values) {
        kv::Field f = CDS_Main->fieldByName(field);
        // Date values arrive as text and must have the form yyyy-MM-dd; they are stored locally as
        // midnight of that day. Other types take the value as it is.
        if (f.type() == kv::FieldType::DateTime && !value.isNull())
            f.setDateTime(QDateTime(QDate::fromString(value.toString(), QStringLiteral("yyyy-MM-dd")), QTime()));
        else
            f.setValue(value);
    }
    CDS_Main->post();
    // Marks the row as already stored; otherwise the next save would send the same values again.
    CDS_Main->acceptChanges({row});
    return true;
}

// Trailing zeros disappear: 12.50 gives "12.5".
QString TBillForm::valueText(const kv::Field& field)
{
    return field.isNull() ? QString() : QString::number(field.asFloat());
}

// Surrounding blanks are ignored and the decimal sign is a point: " 3.456 " is stored as "3.46",
// while an empty text or "12,5" returns false.
bool TBillForm::setPriceText(kv::Field field, const QString& text)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (!number)
        return false;
    field.setString(QString::asprintf("%.2f", value));
    return true;
}

// Takes no BusyScope and does not refresh the buttons itself; both are up to the calling handler.
void TBillForm::checkDocument(const QString& dateField, const std::function<bool(const QString&)>& apply)
{
    if (!kv::confirm(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！")))
        return;
    try {
        // Tested after the confirmation, so that a check made elsewhere while the question was
        // open is still noticed.
        if (refusedByState({{QStringLiteral("Checked"), QStringLiteral("该单据已审核，操作取消！")}}))
            return;
        const QString date = ShortDateText(GetServerDate());
        const QString number = currentNumber();
        // The flag is written before apply runs, so the document already counts as checked while
        // its follow-up work is done.
        if (!writeHeaderFields({{QStringLiteral("Checked"), QStringLiteral("1")},
                                {QStringLiteral("Checker"), kv::mainWindow()->UserName},
                                {dateField, date}})) {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
            return;
        }
        // Without follow-up work the check is complete at this point.
        if (!apply)
            return;
        bool applied = false;
        try {
            // A remote error leaves applied false, so it is undone in the same way as an answer of
            // false.
            applied = apply(number);
        } catch (const kv::ERemoteError&) {
        }
        if (applied)
            return;
        // The check stands only with its work done: set it back so that it can be checked again.
        try {
            // Clears the same three fields that were set above. A plain false is turned into an
            // exception so that both kinds of failure reach the handler below.
            if (!writeHeaderFields({{QStringLiteral("Checked"), QStringLiteral("0")},
                                    {QStringLiteral("Checker"), QVariant()},
                                    {dateField, QVariant()}}))
                throw kv::ERemoteError(QStringLiteral("远程服务器连接错误！"));
        } catch (const kv::ERemoteError& e) {
            // The document is now marked as checked although its work was not done; the log keeps
            // its number so that it can be found.
            WriteErrorLog(headerTable() + QStringLiteral("审核撤销失败：") + number);
            kv::messageDlg(e.message(), kv::MessageKind::Error);
        }
        // Shown whether or not the flag could be set back, since the check has failed in both
        // cases.
        kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
    } catch (const kv::ERemoteError&) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
}

void TBillForm::addPriceColumn(kv::DataGrid& grid, const QString& field, const QString& title)
{
    const int index = grid.addColumn(field, title, 70);
    // column() hands out a copy here, so the format takes effect only when the column is set
    // again.
    kv::GridColumn column = grid.column(index);
    column.displayFormat = QStringLiteral("0.00");
    grid.setColumn(index, column);
}

// Called at most once per form, from the descendant's constructor. The panel starts hidden and
// showSearchPanel() opens it.
void TBillForm::addSearchPanel(const QList<SearchFlag>& flags, bool byProduct)
{
    m_searchByProduct = byProduct;
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setDockSide(Qt::RightDockWidgetArea);
    m_body->addWidget(dxDockPanel2);
    auto* rows = new QFormLayout(dxDockPanel2->content());
    const auto criterion = [this, rows](const char* name, const QString& caption, QWidget* field) {
        auto* box = new QCheckBox(caption, dxDockPanel2->content());
        box->setObjectName(QString::fromLatin1(name));
        rows->addRow(box, field);
        return box;
    };
    edDJBH = new QLineEdit(dxDockPanel2->content());
    edDJBH->setObjectName(QStringLiteral("edDJBH"));
    cbDJBH = criterion("cbDJBH", QStringLiteral("单据编号"), edDJBH);
    edDJRQ = new QLineEdit(dxDockPanel2->content());
    edDJRQ->setObjectName(QStringLiteral("edDJRQ"));
    cbDJRQ = criterion("cbDJRQ", QStringLiteral("单据日期"), edDJRQ);
    for (qsizetype i = 0; i < flags.size(); ++i) {
        auto* choice = new QComboBox(dxDockPanel2->content());
        choice->setObjectName(QStringLiteral("coFlag%1").arg(i + 1));
        // RzBitBtn1Click relies on this order: index 0 sets no condition, 1 means not yet and 2
        // means done.
        choice->addItems({QStringLiteral("全部"), flags[i].notYet, flags[i].done});
        // The field name travels with the combo box, so the search needs no separate copy of the
        // flags.
        choice->setProperty("field", flags[i].field);
        coFlags << choice;
        // Check box and combo box are appended together and share an index, which the search uses
        // to pair them. The temporary name lives until the call ends, and criterion copies it.
        cbFlags << criterion(QStringLiteral("cbFlag%1").arg(i + 1).toLatin1().constData(), flags[i].caption, choice);
    }
    if (byProduct) {
        edProductID = new QLineEdit(dxDockPanel2->content());
        edProductID->setObjectName(QStringLiteral("edProductID"));
        cbProductID = criterion("cbProductID", QStringLiteral("商品代码"), edProductID);
    }
    RzBitBtn1 = kv::createButton(dxDockPanel2->content(), "RzBitBtn1", QStringLiteral("查找"));
    RzBitBtn2 = kv::createButton(dxDockPanel2->content(), "RzBitBtn2", QStringLiteral("取消"));
    rows->addRow(RzBitBtn1, RzBitBtn2);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { dxDockPanel2->hidePanel(); });
    dxDockPanel2->hide();
}

void TBillForm::showSearchPanel()
{
    // Does nothing in a form that built no search panel.
    if (dxDockPanel2)
        dxDockPanel2->showPanel();
}

void TBillForm::RzBitBtn1Click()
{
    const QString a = QStringLiteral("a.");
    QString where;
    // Records that a box was ticked, even if it adds no condition. Ticking a flag and leaving it
    // at 全部 therefore lists the documents without restriction by that flag.
    bool any = false;
    if (cbDJBH->isChecked()) {
        any = true;
        where += QStringLiteral("  and  a.DJBH=") + quotedSql(edDJBH->text().trimmed());
    }
    if (cbDJRQ->isChecked()) {
        any = true;
        where += QStringLiteral("  and  a.DJRQ=") + quotedSql(edDJRQ->text().trimmed());
    }
    for (qsizetype i = 0; i < cbFlags.size(); ++i) {
        if (!cbFlags[i]->isChecked())
            continue;
        any = true;
        // For the field Checked, choice 1 adds (a.Checked='0' or a.Checked is null), so a flag
        // never written counts as not yet done. The brackets keep the "or" from bypassing the
        // other conditions.
        const QString field = a + coFlags[i]->property("field").toString();
        if (coFlags[i]->currentIndex() == 1)
            where +=
                QStringLiteral("  and  (") + field + QStringLiteral("='0' or ") + field + QStringLiteral(" is null)");
        else if (coFlags[i]->currentIndex() == 2)
            where += QStringLiteral("  and  ") + field + QStringLiteral("='1'");
    }
    // The check box is null when the panel was built without byProduct. An empty code adds no
    // condition, and a given one matches anywhere within ProductID.
    if (cbProductID && cbProductID->isChecked()) {
        any = true;
        const QString code = edProductID->text().trimmed();
        if (!code.isEmpty())
            where += QStringLiteral("  and  b.ProductID like ") + quotedSql(QLatin1Char('%') + code + QLatin1Char('%'));
    }
    // With no box ticked the present list stays as it is.
    if (!any)
        return;
    // The join yields a document once per matching line; distinct reduces three matching lines to
    // one row. The other form starts with 1=1 so that each condition can begin with "and".
    const QString sql =
        (m_searchByProduct ? QStringLiteral("select distinct a.* from ") + headerTable() + QStringLiteral(" a, ")
                                 + linesTable() + QStringLiteral(" b where a.DJBH=b.DJBH")
                           : QStringLiteral("select * from ") + headerTable() + QStringLiteral(" a where 1=1"))
        + where + QStringLiteral(" order by a.DJRQ desc, a.DJBH desc");
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        OpenServerQuery(sql, QString(), *CDS_Main);
    } catch (const std::exception&) {
    }
    ShowWaitMessage(QString());
    EnableButtonsByState();
    SetEditorsReadOnly();
}

void TBillForm::addLinesMenu(const QStringList& importFields)
{
    m_importFields = importFields;
    RzMenuButton2 = new QToolButton(this);
    RzMenuButton2->setObjectName(QStringLiteral("RzMenuButton2"));
    RzMenuButton2->setText(QStringLiteral("单据操作"));
    RzMenuButton2->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(RzMenuButton2);
    N1 = menu->addAction(QStringLiteral("导入关联制单人"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = menu->addAction(QStringLiteral("导入关联日期"));
    N2->setObjectName(QStringLiteral("N2"));
    RzMenuButton2->setMenu(menu);
    m_entry->addWidget(RzMenuButton2);
    // Without import fields N1 and N2 stay visible but disabled and unconnected, and N3 remains
    // null.
    if (importFields.isEmpty()) {
        N1->setEnabled(false);
        N2->setEnabled(false);
        return;
    }
    N3 = menu->addAction(QStringLiteral("删除当前货品"));
    N3->setObjectName(QStringLiteral("N3"));
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });
}

void TBillForm::N1Click() { importProducts(true); }
void TBillForm::N2Click() { importProducts(false); }

// Works only while the header is being edited. The new lines stay in cds_delta until the document
// is saved.
void TBillForm::importProducts(bool sameMaker)
{
    if (!editing())
        return;
    // Products are matched by the header's make date, ZDRQ, not by the document date DJRQ.
    QString sql = QStringLiteral("select * from SpList where CreateDate=")
                  + quotedSql(ShortDateText(CDS_Main->fieldByName(u"ZDRQ").asDateTime().date()));
    if (sameMaker)
        sql += QStringLiteral(" and CreateUser=") + quotedSql(CDS_Main->fieldByName(u"ZDR").asString().trimmed());
    kv::DataSet cds_temp;
    OpenServerQuery(sql + QStringLiteral(" order by ProductID"), QString(), cds_temp);
    for (cds_temp.first(); !cds_temp.eof(); cds_temp.next()) {
        cds_delta->append();
        cds_delta->fieldByName(u"DJBH").setString(currentNumber());
        // Values are copied under the same name, so each import field has to exist both in SpList
        // and among the columns of lineColumns().
        for (const QString& field : m_importFields)
            cds_delta->fieldByName(field).setValue(cds_temp.fieldByName(field).value());
        cds_delta->post();
    }
}

// Removes the line from the local set only: saving sends the deletion, and cancelling brings the
// line back by reloading from the server.
void TBillForm::N3Click()
{
    if (!editing() || cds_delta->isEmpty())
        return;
    if (kv::confirm(QStringLiteral("当前商品信息将被删除，请确认是否继续！")))
        cds_delta->deleteRecord();
}
