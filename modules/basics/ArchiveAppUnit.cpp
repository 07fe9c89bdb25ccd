/*
 * Runs a list-and-detail screen for applications that become archive records on approval, with
 * table, fields and texts taken from ArchiveAppParams. CDS_Main holds the list; tree clicks filter
 * it, and a change of row reloads the detail sets through loadCurrent unless m_loading is set.
 * Edits and approvals stay in the sets until btnSaveClick runs saveRecord, which sends them to the
 * server. The steps loadDetails, checkRecord, prepareRecord and mayApprove are called at fixed
 * points of this flow. Buttons and editors are recomputed from the set's state and m_mode, so
 * handlers that change either call the two Set methods afterwards.
 */
#include "ArchiveAppUnit.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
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

#include "ChoiseAreaUnit.h"
#include "DefConsignmentStorageUnit.h"
#include "LoadProgress.h"
#include "WarehouseSteps_p.h"

namespace {

// The position is the stored code: buildTree uses index + 1, so 总部 is "1" and 代理商店 is "7".
// Reordering or inserting a name would attach existing records to the wrong nature.
const char* const kNatureNames[] = {"总部", "分部", "专卖店", "代理商", "批发商", "中转仓", "代理商店"};

// The toolbar from left to right. The null name stands for the export button, which is named by
// params.excelButton. The names are looked up again as strings in the constructor and in
// SetApplicationToolButtons, so their spelling must agree there.
const char* const kButtons[][2] = {{"btnSave", "保存F2"},  {"btnNew", "新增"},     {"btnEdit", "修改"},
                                   {"BtnCancel", "取消"},  {"btnChecked", "审核"}, {"btnDelete", "删除"},
                                   {"btnLocate", "查找"},  {"BtnPrint", "打印"},   {nullptr, "EXCEL"},
                                   {"btnrefresh", "刷新"}, {"btnClose", "关闭"}};

// Sends the pending rows of a set to a table by its keys; the server's refusal stops the save.
void applyPending(kv::DataSet& set, const QString& table, const QString& key1, const QString& key2)
{
    // Ends an open edit first, so that the row being edited counts among the pending changes.
    set.checkBrowseMode();
    if (!set.pendingChanges())
        return;
    // Any refusal is reported as a duplicate code. The changes are accepted only after success, so
    // a failed save leaves them pending and can be repeated.
    if (!CallApplyUpdateMaster(kv::encodeRecordSet(set.changePacket()), table, key1, key2, QString(), QString()))
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    set.acceptChanges();
}

} // namespace

QStringList TArchiveAppForm::natureNames()
{
    QStringList names;
    for (const char* n : kNatureNames)
        names << QString::fromUtf8(n);
    return names;
}

TArchiveAppForm::TArchiveAppForm(const ArchiveAppParams& params) : m_params(params)
{
    setObjectName(params.formName);
    setCaption(params.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    CDS_Copy = new kv::DataSet(QStringLiteral("CDS_Copy"), this);

    auto* layout = new QHBoxLayout(this);
    RzGroupBox1 = new QGroupBox(params.natureTitle, this);
    RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* treeLayout = new QVBoxLayout(RzGroupBox1);
    TreeView1 = new QTreeWidget(RzGroupBox1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeLayout->addWidget(TreeView1);
    layout->addWidget(RzGroupBox1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    for (const auto& b : kButtons)
        ToolBar1->addButton(b[0] ? QLatin1String(b[0]) : params.excelButton, QString::fromUtf8(b[1]));
    right->addWidget(ToolBar1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    warehousesteps::alternateRows(DBGridEh1);
    right->addWidget(DBGridEh1, 1);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    right->addWidget(RzPageControl1, 1);
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setAutoHide(true);
    auto* find = new QGridLayout(dxDockPanel2->content());
    RzBitBtn2 = new QPushButton(QStringLiteral("查找"), dxDockPanel2->content());
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = new QPushButton(QStringLiteral("取消"), dxDockPanel2->content());
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    // Row 10 keeps the buttons below the search rows, which addFindRow places from row 0 on; there
    // is room for ten of them.
    find->addWidget(RzBitBtn2, 10, 0);
    find->addWidget(RzBitBtn3, 10, 1);
    right->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TArchiveAppForm::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, dxDockPanel2, &kv::DockPanel::hidePanel);

    const std::pair<const char*, void (TArchiveAppForm::*)()> handlers[] = {
        {"btnSave", &TArchiveAppForm::btnSaveClick},       {"btnNew", &TArchiveAppForm::btnNewClick},
        {"btnEdit", &TArchiveAppForm::btnEditClick},       {"BtnCancel", &TArchiveAppForm::BtnCancelClick},
        {"btnChecked", &TArchiveAppForm::btnCheckedClick}, {"btnDelete", &TArchiveAppForm::btnDeleteClick},
        {"BtnPrint", &TArchiveAppForm::BtnPrintClick},     {"btnrefresh", &TArchiveAppForm::btnrefreshClick},
        {"btnClose", &TArchiveAppForm::btnCloseClick},     {"btnLocate", &TArchiveAppForm::btnLocateClick}};
    for (const auto& [name, handler] : handlers)
        kv::connect(ToolBar1->buttonByName(QLatin1String(name)), &QToolButton::clicked, this, handler);
    kv::connect(ToolBar1->buttonByName(params.excelButton), &QToolButton::clicked, this,
                &TArchiveAppForm::btnExcelClick);
    kv::connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { TreeView1Click(node); });
    kv::connect(TreeView1, &QTreeWidget::itemExpanded, this,
                [this](QTreeWidgetItem* node) { TreeView1Expanding(node); });
    // Each change of row loads the details of the new one. m_loading holds this back while a query
    // opens or a tree node is filled, where the cursor moves without the user choosing a row.
    CDS_Main->setAfterScroll([this](kv::DataSet&) {
        if (!m_loading)
            kv::guard([this] { loadCurrent(); });
    });
}

void TArchiveAppForm::addLookups(kv::DataSet& set, std::initializer_list<LookupSpec> specs)
{
    for (const LookupSpec& l : specs)
        set.addLookupField(QLatin1String(l.name), kv::FieldType::String, 50, l.table, QLatin1String(l.key),
                           QLatin1String(l.tableKey), QLatin1String(l.result));
}

QWidget* TArchiveAppForm::addPage(const char* name, const char* caption)
{
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    RzPageControl1->addTab(page, QString::fromUtf8(caption));
    return page;
}

// Kind 'l' makes a combo over a list with the columns DM and MC, 'b' a field with a button that
// runs the handler, 'r' a field that is never editable, and other values a plain field. The editor
// is named "Ed" plus the field. The page must have no layout yet or a form layout; a second call
// for the same page then appends to it.
void TArchiveAppForm::addEditorRows(QWidget* page, std::initializer_list<EditorSpec> rows)
{
    auto* form = qobject_cast<QFormLayout*>(page->layout());
    if (!form)
        form = new QFormLayout(page);
    for (const EditorSpec& r : rows) {
        const QString name = QStringLiteral("Ed") + QLatin1String(r.field);
        const QString field = QLatin1String(r.field);
        QWidget* editor = nullptr;
        if (r.kind == 'l') {
            auto* combo = new kv::DBLookupCombo(name, page);
            combo->bind(CDS_Main, field);
            combo->setListSource(r.list, QStringLiteral("DM"), QStringLiteral("MC"));
            editor = combo;
        } else if (r.kind == 'b') {
            auto* edit = new kv::DBButtonEdit(name, page);
            edit->bind(CDS_Main, field);
            // The handler is copied into the lambda, because the list of specs no longer exists
            // when the button is clicked.
            kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [handler = r.handler] { handler(); });
            editor = edit;
        } else {
            auto* edit = new kv::DBEdit(name, page);
            edit->bind(CDS_Main, field);
            // Remembered for SetEditorsReadOnly, which unlocks the other editors during an edit
            // and must leave these locked.
            if (r.kind == 'r')
                m_alwaysReadOnly << edit;
            editor = edit;
        }
        form->addRow(QString::fromUtf8(r.caption), editor);
    }
}

// Reads the codes by row number instead of moving the table's cursor. An inactive table gives an
// empty box that can still be typed into. The box has no parent yet; addFindRow gives it one if it
// is used as a search input.
QComboBox* TArchiveAppForm::codeBox(const char* name, kv::DataSet* table, const char* code)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    for (int row = 0; table->isActive() && row < table->recordCount(); ++row)
        box->addItem(table->valueAt(row, table->fieldByName(code).index()).toString().trimmed());
    return box;
}

kv::DataSet* TArchiveAppForm::cacheTable(const QString& name)
{
    auto* set = new kv::DataSet(name, this);
    LoadCacheTable(*set, name, name + QStringLiteral("内存表加载"));
    return set;
}

// A failure in any step is logged and goes no further, so the form still opens with whatever the
// earlier steps have loaded.
void TArchiveAppForm::openLists()
{
    try {
        loadLists();
        reloadList(m_params.loadSql);
        takeCopy();
        buildTree();
        m_mode = Mode::Idle;
    } catch (...) {
        logQuietly(m_params.table == u"CustomerAppList" ? QStringLiteral("CustomerList信息加载错误")
                                                        : QStringLiteral("StorageList信息加载错误"));
    }
}

void TArchiveAppForm::doShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Must be set before the buttons are, since the user's rights are looked up by this id.
    CurrentCDID = m_params.menuItemId;
    SetApplicationToolButtons();
    SetEditorsReadOnly();
    ShowWaitMessage(QString());
}

void TArchiveAppForm::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

bool TArchiveAppForm::editing() const { return CDS_Main->isEditing(); }

// An inactive set gives an empty string, so callers such as listCode need no check of their own.
QString TArchiveAppForm::text(const QString& field) const
{
    return CDS_Main->isActive() ? CDS_Main->fieldByName(field).asString().trimmed() : QString();
}

QString TArchiveAppForm::listCode() const { return text(m_params.keyField); }

// Does not return: EAbort ends the running check or save, and btnSaveClick swallows it because the
// message has already been shown. The page is switched first so that the editor taking the focus
// is visible.
void TArchiveAppForm::refuse(const QString& message, QWidget* editor, int page)
{
    kv::messageDlg(message, kv::MessageKind::Warning);
    RzPageControl1->setCurrentIndex(page);
    if (editor)
        editor->setFocus();
    throw kv::EAbort();
}

void TArchiveAppForm::reloadList(const QString& sql)
{
    {
        // With the flag set, opening the query does not fetch details through the scroll handler;
        // loadCurrent does it once afterwards. The rollback restores the flag even if the query
        // throws.
        const QScopedValueRollback loading(m_loading, true);
        OpenServerQuery(sql, QString(), *CDS_Main);
        // Drops the filter left by an earlier tree click, which would hide part of the new rows.
        CDS_Main->setFiltered(false);
    }
    loadCurrent();
}

// Rebuilds CDS_Copy as a snapshot of code and name, taken after the first load, a save and a
// delete. It reads the record set directly, so it moves no cursor in CDS_Main.
void TArchiveAppForm::takeCopy()
{
    CDS_Copy->close();
    CDS_Copy->clearFields();
    CDS_Copy->addDataField(m_params.keyField, kv::FieldType::String, 20);
    CDS_Copy->addDataField(m_params.nameField, kv::FieldType::String, 50);
    CDS_Copy->createDataSet();
    const std::shared_ptr<kv::RecordSet> rows = CDS_Main->recordSet();
    if (rows) {
        const int key = rows->indexOf(m_params.keyField);
        const int name = rows->indexOf(m_params.nameField);
        for (int row = 0; row < rows->rowCount(); ++row) {
            // Rows deleted locally are still in the record set and must not reach the copy.
            if (rows->status(row) == kv::RowStatus::Deleted)
                continue;
            CDS_Copy->append();
            CDS_Copy->fieldByName(m_params.keyField).setString(rows->textAt(row, key).trimmed());
            CDS_Copy->fieldByName(m_params.nameField).setString(rows->textAt(row, name));
            CDS_Copy->post();
        }
    }
    // The copied rows are not changes to be sent, so they are accepted at once.
    CDS_Copy->acceptChanges();
}

void TArchiveAppForm::loadCurrent()
{
    // The buttons and editors are refreshed even when the details fail to load, because the
    // current row has already changed; the error then goes on to the caller.
    try {
        loadDetails();
    } catch (...) {
        SetApplicationToolButtons();
        SetEditorsReadOnly();
        throw;
    }
    SetApplicationToolButtons();
    SetEditorsReadOnly();
}

void TArchiveAppForm::SetApplicationToolButtons()
{
    kv::MainWindow* main = kv::mainWindow();
    bool found = false;
    // A right counts only if the row for this menu entry was found and its flag is exactly "1".
    // Without a main window or an active rights list found stays false, so main is not touched and
    // the rights are all refused.
    auto right = [&](const char* flag) {
        return found && main->listLimit().fieldByName(flag).asString() == QLatin1String("1");
    };
    if (main && main->listLimit().isActive())
        found = main->listLimit().locate(QStringLiteral("CDID"), CurrentCDID.trimmed());
    const bool active = CDS_Main->isActive();
    const bool browse = active && CDS_Main->state() == kv::DataSetState::Browse;
    const bool rows = active && !CDS_Main->isEmpty();
    // Read only when there is a row. An approved record can no longer be edited, deleted or
    // approved again, but it can still be printed and exported.
    const bool approved = rows && CDS_Main->fieldByName(u"checked").asBoolean();
    auto set = [&](const QString& name, bool on) {
        if (QToolButton* b = ToolBar1->buttonByName(name))
            b->setEnabled(on);
    };
    set(QStringLiteral("btnSave"), editing());
    set(QStringLiteral("BtnCancel"), editing());
    set(QStringLiteral("btnNew"), right("New") && browse);
    set(QStringLiteral("btnrefresh"), browse);
    set(QStringLiteral("btnEdit"), !approved && right("Edit") && browse && rows);
    set(QStringLiteral("btnDelete"), !approved && right("Deleted") && browse && rows);
    set(QStringLiteral("btnChecked"), !approved && right("Checked") && rows && browse);
    set(QStringLiteral("BtnPrint"), right("Printion") && rows && browse);
    set(m_params.excelButton, right("EXCEL") && rows && browse);
}

void TArchiveAppForm::SetEditorsReadOnly()
{
    const bool on = editing();
    for (QWidget* inspector : m_inspectors) {
        for (QWidget* w : inspector->findChildren<QWidget*>())
            kv::setDataAwareReadOnly(w, !on || m_alwaysReadOnly.contains(w));
    }
    // Moving to another row during an edit would reload the details under it, so the grid is
    // disabled until the edit ends.
    DBGridEh1->setEnabled(!on);
    // When an existing record is modified, its code and name stay locked although the other
    // editors are open.
    if (m_mode == Mode::Modify && on) {
        kv::setDataAwareReadOnly(m_codeEdit, true);
        kv::setDataAwareReadOnly(m_nameEdit, true);
    }
}

void TArchiveAppForm::buildTree()
{
    TreeView1->clear();
    const QStringList names = natureNames();
    for (int n = 0; n < names.size(); ++n) {
        auto* node = new QTreeWidgetItem(TreeView1, {names[n]});
        node->setData(0, Qt::UserRole, QString::number(n + 1));
        // The empty child only gives the node its expand arrow; TreeView1Expanding replaces it
        // with the real records.
        new QTreeWidgetItem(node, {QString()});
    }
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

void TArchiveAppForm::TreeView1Click(QTreeWidgetItem* node)
{
    if (!node || !CDS_Main->isActive())
        return;
    // A click on a record filters by the nature above it, so both levels show the same rows; the
    // record is then located among them.
    QTreeWidgetItem* nature = node->parent() ? node->parent() : node;
    const QString code = nature->data(0, Qt::UserRole).toString();
    CDS_Main->setFilter(QLatin1Char(' ') + m_params.natureField + QStringLiteral("='") + code + QStringLiteral("' "));
    CDS_Main->setFiltered(true);
    if (node->parent()) {
        const QString t = node->text(0).trimmed();
        // A record node reads "[code]name". For "[A01]Shop" the bracket closes at position 4, so
        // mid(1, 3) yields "A01". The size test skips the empty placeholder child.
        if (t.size() > 2) {
            CDS_Main->locate(m_params.keyField, t.mid(1, t.indexOf(u']') - 1));
            TreeView1->setCurrentItem(node);
        }
    }
}

void TArchiveAppForm::TreeView1Expanding(QTreeWidgetItem* node)
{
    if (!node || node->parent() || node->childCount() == 0 || !CDS_Main->isActive())
        return;
    // The children are rebuilt on each expansion, so they follow the rows now in the list.
    qDeleteAll(node->takeChildren());
    // The filter goes off before the test for emptiness; one left from another nature could make
    // the whole list look empty.
    CDS_Main->setFiltered(false);
    if (CDS_Main->isEmpty() || !natureNames().contains(node->text(0)))
        return;
    CDS_Main->setFilter(QLatin1Char(' ') + m_params.natureField + QStringLiteral("='")
                        + node->data(0, Qt::UserRole).toString() + QStringLiteral("' "));
    CDS_Main->setFiltered(true);
    CDS_Main->first();
    // Counted with the filter on, so it is the number of nodes to add and the base of the
    // percentage.
    const int count = CDS_Main->recordCount();
    if (count == 0)
        return;
    // The loop below steps through every row of the nature; without the flag each step would load
    // that row's details.
    const QScopedValueRollback loading(m_loading, true);
    CDS_Main->disableControls();
    TreeView1->setUpdatesEnabled(false);
    RzGroupBox1->setEnabled(false);
    auto progress = std::make_unique<TLoadProgressF>(this);
    // Shared by the normal and the failing path. Skipping it after an exception would leave the
    // tree frozen, its group disabled and the grid detached from the set.
    auto resume = [&] {
        progress.reset();
        TreeView1->setUpdatesEnabled(true);
        CDS_Main->enableControls();
        RzGroupBox1->setEnabled(true);
    };
    try {
        progress->show();
        for (int n = 0; !CDS_Main->eof(); ++n) {
            new QTreeWidgetItem(node, {QLatin1Char('[') + listCode() + QLatin1Char(']')
                                       + CDS_Main->fieldByName(m_params.nameField).asString().trimmed()});
            // Integer percentage: three records give 33, 66 and 100.
            progress->Progress = (n + 1) * 100 / count;
            progress->repaint();
            CDS_Main->next();
        }
    } catch (...) {
        resume();
        throw;
    }
    resume();
}

void TArchiveAppForm::btnNewClick()
{
    // m_busy is shared by new, edit, cancel, check, save, delete and refresh, so a click that
    // arrives while one of them still runs is dropped.
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    // A tree click would filter the list under the open edit, so the tree stays disabled until a
    // save succeeds or a cancel is confirmed.
    RzGroupBox1->setEnabled(false);
    m_mode = Mode::New;
    RzPageControl1->setCurrentIndex(0);
    CDS_Main->append();
    // The new record takes the nature selected in the tree, through the parent if a record is
    // selected: a node under 专卖店 gives "3".
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (node && node->parent())
        node = node->parent();
    if (node)
        CDS_Main->fieldByName(m_params.natureField).setString(node->data(0, Qt::UserRole).toString());
    CDS_Main->fieldByName(u"checked").setBoolean(false);
    SetApplicationToolButtons();
    SetEditorsReadOnly();
    if (m_codeEdit)
        m_codeEdit->setFocus();
}

void TArchiveAppForm::btnEditClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    RzGroupBox1->setEnabled(false);
    m_mode = Mode::Modify;
    // Kept so that saveRecord can tell whether the code was changed; a changed code is checked
    // like that of a new record.
    m_originalCode = listCode();
    CDS_Main->edit();
    SetApplicationToolButtons();
    SetEditorsReadOnly();
}

void TArchiveAppForm::BtnCancelClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes) {
        // Drops the pending changes of the list and of the detail sets together; details left
        // pending would be sent with the next approval. Answering no keeps the edit, the mode and
        // the disabled tree.
        CDS_Main->cancelChanges();
        for (const ArchiveDetail& d : details())
            d.set->cancelChanges();
        RzGroupBox1->setEnabled(true);
        m_mode = Mode::Idle;
    }
    SetApplicationToolButtons();
    SetEditorsReadOnly();
}

void TArchiveAppForm::btnCheckedClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    // mayApprove has three ways to say no: false ends quietly, EAbort passes on unchanged, and any
    // other exception is shown as a connection error and discards the pending changes of the list.
    try {
        if (!mayApprove())
            return;
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程连接错误！！！"), kv::MessageKind::Warning);
        CDS_Main->cancelChanges();
        SetApplicationToolButtons();
        SetEditorsReadOnly();
        return;
    }
    // The approval is only entered in the row here, with the user's name and today's date at
    // midnight. It reaches the server when the user saves, and Cancel can still withdraw it.
    CDS_Main->edit();
    setApproval(true, kv::mainWindow() ? kv::mainWindow()->UserName : QString(), QDate::currentDate().startOfDay());
    SetApplicationToolButtons();
    SetEditorsReadOnly();
}

void TArchiveAppForm::setApproval(bool approved, const QString& checker, const QVariant& when)
{
    // saveRecord calls this again after posting the row, when the set is no longer in edit state.
    if (!editing())
        CDS_Main->edit();
    CDS_Main->fieldByName(u"checked").setBoolean(approved);
    // A null string clears the field to null, which is how saveRecord removes the checker; an
    // empty but non-null name is stored as it is.
    CDS_Main->fieldByName(u"checker").setValue(checker.isNull() ? QVariant() : QVariant(checker));
    CDS_Main->fieldByName(checkTimeField()).setValue(when);
}

void TArchiveAppForm::btnSaveClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    // Takes the focus away from the current editor, so that text still being typed can reach its
    // field before the record is checked.
    ToolBar1->setFocus();
    // EAbort is caught first and silently, since refuse has already told the user. After either
    // failure the tree stays disabled and the mode unchanged, so the user can correct the record
    // and save again.
    try {
        saveRecord();
    } catch (const kv::EAbort&) {
        SetApplicationToolButtons();
        SetEditorsReadOnly();
        return;
    } catch (const kv::Exception& e) {
        kv::messageDlg(e.message(), kv::MessageKind::Warning);
        SetApplicationToolButtons();
        SetEditorsReadOnly();
        return;
    }
    SetApplicationToolButtons();
    SetEditorsReadOnly();
    RzGroupBox1->setEnabled(true);
    m_mode = Mode::Idle;
}

// Stores an ordinary change in one step and an approval in several: the application unapproved,
// the archive record, the detail rows, then the approval itself. The detail sets are sent only
// during an approval.
void TArchiveAppForm::saveRecord()
{
    if (editing()) {
        const bool inserting = CDS_Main->state() == kv::DataSetState::Insert;
        // True asks for the code to be checked as a new one: on insert, or when Modify has changed
        // it from m_originalCode.
        checkRecord(inserting || (m_mode == Mode::Modify && listCode() != m_originalCode));
        prepareRecord();
    }
    for (const ArchiveDetail& d : details())
        d.set->checkBrowseMode();
    CDS_Main->checkBrowseMode();
    // An approval not yet stored: the row is approved here and changed since it was loaded.
    const bool approving = CDS_Main->isActive() && !CDS_Main->isEmpty() && CDS_Main->fieldByName(u"checked").asBoolean()
                           && CDS_Main->rowStatus() != kv::RowStatus::Unchanged;
    if (!approving) {
        applyPending(*CDS_Main, m_params.table, m_params.keyField, m_params.keyField);
        takeCopy();
        return;
    }
    // The application goes first as entered; it is stored as approved once its archive rows are in.
    const QString code = listCode();
    // Saved because setApproval(false) wipes them. They are put back both for the final store and
    // when a step fails.
    const QString checker = CDS_Main->fieldByName(u"checker").asString();
    const QVariant when = CDS_Main->fieldByName(checkTimeField()).value();
    try {
        setApproval(false, QString(), QVariant());
        CDS_Main->post();
        applyPending(*CDS_Main, m_params.table, m_params.keyField, m_params.keyField);
        takeCopy();
        // Remembers the code whose archive record was created. If a detail set fails afterwards,
        // the next save skips the creation and goes on with the details.
        if (m_archiveCreated != code) {
            if (!CallCreateStorageList(code + m_params.archiveSuffix))
                throw kv::Exception(QStringLiteral("记录更新失败！"));
            m_archiveCreated = code;
        }
        // Sets whose rows already went through have nothing pending on a repeated save, so
        // applyPending passes over them.
        for (const ArchiveDetail& d : details())
            applyPending(*d.set, d.table, d.key1, d.key2);
        setApproval(true, checker, when);
        CDS_Main->post();
        applyPending(*CDS_Main, m_params.table, m_params.keyField, m_params.keyField);
    } catch (...) {
        // Still unapproved on the server: the approval waits in edit state for Save or Cancel.
        setApproval(true, checker, when);
        throw;
    }
}

void TArchiveAppForm::btnDeleteClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    if (kv::messageDlg(m_params.deleteQuestion, kv::MessageKind::Confirmation, kv::MessageButtons::YesNo) == kv::mrYes
        && CDS_Main->isActive() && !CDS_Main->isEmpty()) {
        // The column is trimmed in the statement because listCode returns the code trimmed.
        const QString sql = QStringLiteral("delete from ") + m_params.table + QStringLiteral(" where rtrim(")
                            + m_params.keyField + QStringLiteral(")=") + quotedSql(listCode());
        if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
            // The row was already deleted by the statement above, so the local deletion is
            // accepted at once and is not sent again by the next save. The bookmark is taken
            // before the deletion, while the row is still current, and limits the acceptance to
            // it.
            const kv::Bookmark row = CDS_Main->bookmark();
            CDS_Main->deleteRecord();
            CDS_Main->acceptChanges({row});
            takeCopy();
        }
    }
    SetApplicationToolButtons();
    SetEditorsReadOnly();
}

void TArchiveAppForm::btnrefreshClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    // Goes back to the standard query, which also ends a search. The tree is rebuilt because its
    // expanded nodes show the old rows.
    reloadList(m_params.loadSql);
    buildTree();
}

void TArchiveAppForm::BtnPrintClick()
{
    DBGridEh1->setPrintTitle(m_params.exportTitle);
    DBGridEh1->printPreview();
}

void TArchiveAppForm::btnExcelClick()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The wait message is taken down on failure too, before the error goes on.
    try {
        ExportGridToXls(*DBGridEh1, kv::programFile(m_params.exportFile), m_params.exportTitle, m_params.exportTitle,
                        {true, QStringLiteral("Page &P of &N")});
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
}

void TArchiveAppForm::btnCloseClick() { close(); }

// Adds one search condition to the panel. The row number is the count of conditions so far, so the
// first lands in row 0. The cast relies on the grid layout made in the constructor, the panel
// becomes the input's parent, and value is called only when a search runs.
void TArchiveAppForm::addFindRow(const char* boxName, const QString& caption, const QString& column, QWidget* input,
                                 std::function<QString()> value)
{
    auto* box = new QCheckBox(caption, dxDockPanel2->content());
    box->setObjectName(QLatin1String(boxName));
    input->setParent(dxDockPanel2->content());
    auto* grid = static_cast<QGridLayout*>(dxDockPanel2->content()->layout());
    const int row = int(m_findRows.size());
    grid->addWidget(box, row, 0);
    grid->addWidget(input, row, 1);
    m_findRows.append({box, column, std::move(value)});
}

void TArchiveAppForm::btnLocateClick() { dxDockPanel2->showPanel(); }

void TArchiveAppForm::RzBitBtn2Click()
{
    QStringList conditions;
    for (const FindRow& r : m_findRows) {
        // Only ticked conditions count, and all of them must match. An input of " ab " becomes the
        // pattern %ab%; a ticked but empty input gives %%, which matches any value that is not
        // null.
        if (r.box->isChecked())
            conditions << r.column + QStringLiteral(" LIKE ")
                              + quotedSql(QLatin1Char('%') + r.value().trimmed() + QLatin1Char('%'));
    }
    if (conditions.isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        // The hits replace the whole list until the next refresh. Records without a nature are
        // left out, as the tree has no node for them.
        reloadList(QStringLiteral("Select * from ") + m_params.table + QStringLiteral(" where ") + m_params.natureField
                   + QStringLiteral(" is not null and ") + conditions.join(QStringLiteral(" and "))
                   + QStringLiteral(" order by ") + m_params.natureField + QLatin1Char(',') + m_params.keyField);
        // Without hits the tree keeps its nodes.
        if (!CDS_Main->isEmpty()) {
            CDS_Main->first();
            buildTree();
            CDS_Main->setFiltered(false);
        }
    } catch (...) {
        // The list keeps what it had.
    }
    ShowWaitMessage(QString());
    SetApplicationToolButtons();
    SetEditorsReadOnly();
}

void TArchiveAppForm::chooseFromList(const QString& caption, const QString& sql, const QString& codeField)
{
    QString chosen;
    // The chooser opens only during an edit and starts from the field's present code; unless it
    // reports a choice, the field keeps its value.
    if (editing() && TChoiseArea::chooseOne(caption, sql, text(codeField), chosen))
        CDS_Main->fieldByName(codeField).setString(chosen);
}

void TArchiveAppForm::chooseWarehouse(const QString& condition, const QString& codeField, const QString& caption)
{
    // The condition is handed over in a shared variable instead of an argument, so it is set
    // before the chooser is created.
    StorageChooserCondition = condition;
    auto chooser = std::make_unique<TDefConsignmentStorage>();
    if (!caption.isEmpty())
        chooser->SetChooserCaption(caption);
    if (chooser->showModal() != kv::mrOk)
        return;
    // Unlike chooseFromList, a choice made here starts an edit by itself, which is why the buttons
    // and editors are refreshed below. A cancelled chooser has already returned without touching
    // the record.
    if (!editing())
        CDS_Main->edit();
    // The choice is the current row of the chooser's own set, so the chooser must still exist
    // after its dialog has closed.
    CDS_Main->fieldByName(codeField).setString(chooser->ADO_Main->fieldByName(u"storageID").asString().trimmed());
    SetApplicationToolButtons();
    SetEditorsReadOnly();
}
