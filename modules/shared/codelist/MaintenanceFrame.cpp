/*
 * Supplies the parts that maintenance forms share: the standard toolbar, the switching of buttons
 * and editors by data set state, the rights, the Excel export and small choice lists. The toolbar
 * builders and the switching code depend on each other: SetToolButtonsByState finds buttons by
 * their captions, and ApplyButtonRights takes them by position. A change of caption or order in
 * addGovernedButtons must therefore be carried through to both.
 */
#include "kv/codelist/MaintenanceFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace {

// The buttons governed by rights items, in the order of their codes' suffixes -001 ... -008.
constexpr int GovernedButtons = 8;

} // namespace

// In browse state on an empty list, 新增, 刷新 and 关闭 are enabled, while 修改, 删除, 查找, 打印 and EXCEL are
// not; during an edit, only 保存F2 and 取消 of the standard buttons are. A closed set shows an error
// and leaves the buttons as they were.
void SetToolButtonsByState(kv::DataSet& set, kv::ToolBar& bar, const ButtonStateCaptions& extra)
{
    if (!set.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    const bool editing = set.isEditing();
    const bool browse = set.state() == kv::DataSetState::Browse;
    const bool rows = browse && !set.isEmpty();
    static const QStringList editCaptions{QStringLiteral("保存F2"), QStringLiteral("取消")};
    static const QStringList browseCaptions{QStringLiteral("新增"), QStringLiteral("刷新"), QStringLiteral("关闭")};
    static const QStringList rowCaptions{QStringLiteral("修改"), QStringLiteral("删除"), QStringLiteral("查找"),
                                         QStringLiteral("打印"), QStringLiteral("EXCEL")};
    for (QToolButton* button : bar.buttons()) {
        const QString caption = button->text();
        // The caption is the key, so a button whose text is in none of the lists keeps its present
        // state.
        if (editCaptions.contains(caption))
            button->setEnabled(editing);
        else if (browseCaptions.contains(caption))
            button->setEnabled(browse);
        else if (rowCaptions.contains(caption) || extra.browseWithRows.contains(caption))
            button->setEnabled(rows);
        else if (extra.insertOnly.contains(caption))
            button->setEnabled(set.state() == kv::DataSetState::Insert);
    }
}

void ApplyButtonRights(const QString& prefix, kv::ToolBar& bar)
{
    QList<QWidget*> governed;
    // Buttons are taken by position: with the prefix 101-001 the first button, 保存F2, belongs to
    // item 101-001-001. A button added in front would shift the rights of those behind it. Buttons
    // past the eighth, such as 刷新 and 关闭, are not governed, and a shorter bar simply ends the loop
    // early.
    for (int i = 0; i < GovernedButtons && i < bar.buttonCount(); ++i)
        governed.append(bar.button(i));
    ApplyRightsItems(NumberedRightsItems(prefix, governed));
}

void SetEditorsReadOnly(QWidget& root, kv::DataSet& set, QWidget* codeEdit, GridsWhileEditing grids,
                        const QList<QWidget*>& alwaysReadOnly)
{
    const kv::DataSetState state = set.state();
    const bool editing = set.isEditing();
    // A set that is neither browsing nor being edited, such as a closed one, leaves the editors as
    // they are.
    if (!editing && state != kv::DataSetState::Browse)
        return;
    // The search covers nested children too, so editors inside group boxes and panels are switched
    // without being registered.
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (kv::isDataAwareEdit(w)) {
            kv::setDataAwareReadOnly(w, !editing || alwaysReadOnly.contains(w));
        } else if (auto* grid = qobject_cast<kv::DataGrid*>(w)) {
            // The two modes work in opposite directions: Disabled locks the grid during an edit,
            // so the operator cannot move to another row there, while ReadOnly opens it for typing
            // only during an edit.
            if (grids == GridsWhileEditing::Disabled)
                grid->setEnabled(!editing);
            else if (grids == GridsWhileEditing::ReadOnly)
                grid->setReadOnly(!editing);
        }
    }
    // Has to follow the loop, whose setting it overrides: while an existing row is edited the loop
    // opens the code editor and this line locks it again; in a new row it stays open.
    if (codeEdit != nullptr)
        kv::setDataAwareReadOnly(codeEdit, state != kv::DataSetState::Insert);
}

void ExportListToXls(kv::DataGrid& grid, const QString& path, const QString& title)
{
    kv::DataSet* set = grid.dataSet();
    ShowWaitMessage(QStringLiteral("Begin"));
    // Controls are detached while the export runs. Each disableControls needs its enableControls,
    // so the call is repeated on the failure path before the exception is passed on.
    if (set)
        set->disableControls();
    try {
        ExportGridToXls(grid, path, title, title);
    } catch (...) {
        if (set)
            set->enableControls();
        ShowWaitMessage(QString());
        throw;
    }
    if (set)
        set->enableControls();
    ShowWaitMessage(QString());
}

void logQuietly(const QString& text)
{
    kv::guard([&] { WriteErrorLog(text); });
}

// The order must be that of addGovernedButtons, since rights items are numbered by position. 刷新,
// 关闭 and the extra buttons are left out.
QList<QWidget*> MaintenanceButtons::rightsButtons() const
{
    return {btnSave, btnNew, btnEdit, BtnCancel, btnDelete, btnLocate, BtnPrint, btnExcel};
}

namespace {

// The eight governed buttons, in the order of their rights items.
void addGovernedButtons(kv::ToolBar& bar, MaintenanceButtons& b, const QString& excelButtonName)
{
    b.btnSave = bar.addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
    b.btnNew = bar.addButton(QStringLiteral("btnNew"), QStringLiteral("新增"));
    b.btnEdit = bar.addButton(QStringLiteral("btnEdit"), QStringLiteral("修改"));
    b.BtnCancel = bar.addButton(QStringLiteral("BtnCancel"), QStringLiteral("取消"));
    b.btnDelete = bar.addButton(QStringLiteral("btnDelete"), QStringLiteral("删除"));
    b.btnLocate = bar.addButton(QStringLiteral("btnLocate"), QStringLiteral("查找"));
    b.BtnPrint = bar.addButton(QStringLiteral("BtnPrint"), QStringLiteral("打印"));
    b.btnExcel = bar.addButton(excelButtonName, QStringLiteral("EXCEL"));
}

} // namespace

// Extra buttons come between 刷新 and 关闭, and b.extra lists them in the order given.
MaintenanceButtons addMaintenanceButtons(kv::ToolBar& bar, const QList<QPair<QString, QString>>& extra)
{
    MaintenanceButtons b;
    addGovernedButtons(bar, b, QStringLiteral("btnExcel"));
    b.btnrefresh = bar.addButton(QStringLiteral("btnrefresh"), QStringLiteral("刷新"));
    for (const auto& [name, caption] : extra)
        b.extra << bar.addButton(name, caption);
    b.btnClose = bar.addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    return b;
}

// Here the extra buttons stand before 刷新. The button pointers are not returned, so a caller finds
// its buttons by object name; excelButtonName changes that name for the export button but not its
// caption.
kv::ToolBar* CreateFrameToolBar(QWidget* parent, const QList<QPair<QString, QString>>& extraBeforeRefresh,
                                const QString& excelButtonName)
{
    auto* bar = new kv::ToolBar(parent);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    MaintenanceButtons b;
    addGovernedButtons(*bar, b, excelButtonName);
    for (const auto& extra : extraBeforeRefresh)
        bar->addButton(extra.first, extra.second);
    bar->addButton(QStringLiteral("btnrefresh"), QStringLiteral("刷新"));
    bar->addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    return bar;
}

kv::DataSet* CodeNameTable(QObject* owner, const QString& name, const QList<QPair<QString, QString>>& entries)
{
    auto* set = new kv::DataSet(name, owner);
    set->addDataField(QStringLiteral("DM"), kv::FieldType::String, 6);
    set->addDataField(QStringLiteral("MC"), kv::FieldType::String, 20);
    set->createDataSet();
    for (const auto& e : entries) {
        set->append();
        set->fieldByName(u"DM").setString(e.first);
        set->fieldByName(u"MC").setString(e.second);
        set->post();
    }
    // Marks the filled-in rows as the unchanged starting state, so they do not count as pending
    // inserts.
    set->acceptChanges();
    return set;
}

// The upper-case code appears only in the text: code "ab " with name "Red " shows "AB Red" but
// carries "ab" as its data. A closed table gives an empty box, and the loop leaves an open one
// past its last row.
QComboBox* CachedCodeChoice(kv::DataSet& table, const char* codeField, const char* nameField, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    if (!table.isActive())
        return box;
    for (table.first(); !table.eof(); table.next())
        box->addItem(table.fieldByName(codeField).asString().trimmed().toUpper() + QLatin1Char(' ')
                         + table.fieldByName(nameField).asString().trimmed(),
                     table.fieldByName(codeField).asString().trimmed());
    // A combo box selects the first item added to it, so the selection is cleared to make the
    // operator choose.
    box->setCurrentIndex(-1);
    return box;
}

QCheckBox* AddFindRow(QGridLayout& grid, int row, const char* name, const char* caption, QWidget* value)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), value->parentWidget());
    box->setObjectName(QString::fromLatin1(name));
    grid.addWidget(box, row, 0);
    grid.addWidget(value, row, 1);
    return box;
}

// Reads the record set directly, so the current row of temp does not move. With A ticked, B
// unticked and C ticked but deleted, the result is A alone; without a record set it is empty.
QStringList TickedValues(kv::DataSet& temp, const QString& field)
{
    QStringList values;
    const std::shared_ptr<kv::RecordSet> rows = temp.recordSet();
    if (!rows)
        return values;
    const int sel = rows->indexOf(u"sel");
    const int col = rows->indexOf(field);
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->status(row) != kv::RowStatus::Deleted && rows->textAt(row, sel) == u"1")
            values << rows->textAt(row, col);
    }
    return values;
}
