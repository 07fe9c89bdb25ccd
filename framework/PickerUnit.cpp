/*
 * Runs a modal picker in which a check tree and a search box supply SQL conditions and the user
 * ticks rows of the resulting list. Descendants declare groups and fields and answer hooks such as
 * showQuery() and treeQuery(). Every query passes through runListQuery(), which fills Cds_Main,
 * and reloadList(), which copies it into Temp with the extra tick column sel. OK starts
 * RzBitBtn2Click(), which either writes ResultCondition and ResultCaption or leaves Temp filtered
 * to the ticked rows. doShow() resets this state at each showing, so one form object can be used
 * again and again.
 */
#include "kv/framework/PickerUnit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerTwoLists.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

namespace {

constexpr int GroupRole = Qt::UserRole + 1; // the node's filter group; -1: none
constexpr int CodeRole = Qt::UserRole + 2;
constexpr int NameRole = Qt::UserRole + 3;
constexpr int WholeRole = Qt::UserRole + 4; // a root standing for its whole group

const QString kWaitText = QStringLiteral("请稍等系统正在查询数据！");

template <typename W>
W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A decimal column gets precision 18 and scale 2 and ignores size; the other types take size.
kv::ColumnInfo listColumn(const QString& name, const QString& caption, int size, kv::FieldType type)
{
    kv::ColumnInfo info;
    info.name = name;
    info.type = type;
    info.displayLabel = caption;
    if (type == kv::FieldType::Decimal) {
        info.precision = 18;
        info.scale = 2;
    } else {
        info.size = size;
    }
    return info;
}

} // namespace

struct TPickerForm::Private {
    struct ListField {
        QString name;
        QString caption;
        int size = 20;
        kv::FieldType type = kv::FieldType::String;
        kv::DataSet* table = nullptr; // lookups
        // keyField is a column of the query's rows, while lookupKey and lookupResult are columns
        // of table.
        QString keyField, lookupKey, lookupResult;
    };
    // The order counts: field i becomes column i + 1 of Temp, because sel is column 0.
    std::vector<ListField> fields;
    bool centreOnMainWindow = false;
    QVBoxLayout* listArea = nullptr;
    QWidget* buttonPanel = nullptr; // holds OK and cancel; may be the tick panel
};

// Some widgets exist only on request: GroupBox4 with its two mode buttons needs a listModeCaption,
// and the tick panel with its two buttons needs a tickPanelName. Otherwise their pointers stay
// unset and the methods using them test for that.
TPickerForm::TPickerForm(const PickerLayout& layout) : d(std::make_unique<Private>())
{
    setObjectName(layout.className);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setCaption(layout.caption);
    d->centreOnMainWindow = layout.centreOnMainWindow;

    Cds_Main = new kv::DataSet(QStringLiteral("Cds_Main"), this);
    Temp = new kv::DataSet(QStringLiteral("Temp"), this);
    // The filter is only installed here. It takes effect with setFiltered(true), which
    // confirmSingle() uses to reduce the list to the ticked rows.
    Temp->setOnFilterRecord([](kv::DataSet& set) { return set.fieldByName(u"sel").asString() == u"1"; });

    RzGroupBox1 = named(new QGroupBox(layout.treeTitle, this), QStringLiteral("RzGroupBox1"));
    tv1 = named(new kv::CheckTree(RzGroupBox1), QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    (new QVBoxLayout(RzGroupBox1))->addWidget(tv1);
    RzGroupBox1->setFixedWidth(200);

    GroupBox1 = named(new QGroupBox(QStringLiteral("条件查询"), this), QStringLiteral("GroupBox1"));
    RadioButton1 = named(new QRadioButton(QStringLiteral("代码"), GroupBox1), QStringLiteral("RadioButton1"));
    RadioButton2 = named(new QRadioButton(QStringLiteral("名称"), GroupBox1), QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    edtsp = named(new QLineEdit(GroupBox1), QStringLiteral("edtsp"));
    edtsp->installEventFilter(this);
    RzBitBtn1 = kv::createButton(GroupBox1, "RzBitBtn1", QStringLiteral("查询"));
    auto* searchRow = new QHBoxLayout(GroupBox1);
    searchRow->addWidget(RadioButton1);
    searchRow->addWidget(RadioButton2);
    searchRow->addWidget(edtsp, 1);
    searchRow->addWidget(RzBitBtn1);

    auto* topRow = new QHBoxLayout;
    topRow->addWidget(GroupBox1, 1);
    if (!layout.listModeCaption.isEmpty()) {
        GroupBox4 = named(new QGroupBox(QStringLiteral("筛选类别"), this), QStringLiteral("GroupBox4"));
        RadioButton3 = named(new QRadioButton(layout.listModeCaption, GroupBox4), QStringLiteral("RadioButton3"));
        RadioButton4 = named(new QRadioButton(QStringLiteral("属性"), GroupBox4), QStringLiteral("RadioButton4"));
        RadioButton3->setChecked(true);
        auto* modeRow = new QHBoxLayout(GroupBox4);
        modeRow->addWidget(RadioButton3);
        modeRow->addWidget(RadioButton4);
        topRow->addWidget(GroupBox4);
        kv::connect(RadioButton3, &QRadioButton::clicked, this, &TPickerForm::RadioButton3Click);
        kv::connect(RadioButton4, &QRadioButton::clicked, this, &TPickerForm::RadioButton4Click);
    }
    GroupBox2 = named(new QGroupBox(QStringLiteral("条件信息"), this), QStringLiteral("GroupBox2"));
    lblCondition = named(new QLabel(GroupBox2), QStringLiteral("lblCondition"));
    lblCount = named(new QLabel(GroupBox2), QStringLiteral("lblCount"));
    auto* infoRow = new QHBoxLayout(GroupBox2);
    infoRow->addWidget(new QLabel(QStringLiteral("查询条件："), GroupBox2));
    infoRow->addWidget(lblCondition, 1);
    infoRow->addWidget(new QLabel(layout.countCaption, GroupBox2));
    infoRow->addWidget(lblCount);

    listPanel = named(new QWidget(this), layout.listPanelName);
    DBGridEh1 = named(new kv::DataGrid(listPanel), QStringLiteral("DBGridEh1"));
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setDataSet(Temp);
    kv::GridColumn tick;
    tick.fieldName = QStringLiteral("sel");
    tick.title = QStringLiteral("状态");
    tick.width = 40;
    tick.checkBox = true;
    // The tick column must be the first and, until a descendant adds its own, the only one:
    // createTemp() takes a count of 1 to mean that no columns were given.
    DBGridEh1->addColumn(tick);
    auto* listLayout = new QVBoxLayout(listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(DBGridEh1);

    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("确定"));
    RzBitBtn3 = kv::createButton(this, "RzBitBtn3", QStringLiteral("取消"));
    setButtonModalResult(RzBitBtn3, kv::mrCancel);
    auto* bottomRow = new QHBoxLayout;
    if (!layout.tickPanelName.isEmpty()) {
        tickPanel = named(new QWidget(this), layout.tickPanelName);
        RzShapeButton1 = kv::createButton(tickPanel, "RzShapeButton1", QStringLiteral("全选"));
        RzShapeButton2 = kv::createButton(tickPanel, "RzShapeButton2", QStringLiteral("不选"));
        auto* ticks = new QHBoxLayout(tickPanel);
        ticks->setContentsMargins(0, 0, 0, 0);
        ticks->addWidget(RzShapeButton1);
        ticks->addWidget(RzShapeButton2);
        bottomRow->addWidget(tickPanel);
        kv::connect(RzShapeButton1, &QPushButton::clicked, this, &TPickerForm::RzShapeButton1Click);
        kv::connect(RzShapeButton2, &QPushButton::clicked, this, &TPickerForm::RzShapeButton2Click);
    }
    bottomRow->addStretch();
    // Equal panel names mean one shared panel for ticks and OK/cancel. Two empty names are equal
    // as well, but then there is no tick panel and a separate button panel is made.
    QWidget* buttonPanel = layout.buttonPanelName == layout.tickPanelName && tickPanel ? tickPanel : nullptr;
    if (buttonPanel) {
        buttonPanel->layout()->addWidget(RzBitBtn2);
        buttonPanel->layout()->addWidget(RzBitBtn3);
    } else {
        buttonPanel = named(new QWidget(this), layout.buttonPanelName);
        auto* buttons = new QHBoxLayout(buttonPanel);
        buttons->setContentsMargins(0, 0, 0, 0);
        RzBitBtn2->setParent(buttonPanel);
        RzBitBtn3->setParent(buttonPanel);
        buttons->addWidget(RzBitBtn2);
        buttons->addWidget(RzBitBtn3);
        bottomRow->addWidget(buttonPanel);
    }
    d->buttonPanel = buttonPanel;

    auto* right = new QVBoxLayout;
    right->addLayout(topRow);
    right->addWidget(GroupBox2);
    right->addWidget(listPanel, 1);
    d->listArea = right;
    right->addLayout(bottomRow);
    auto* main = new QHBoxLayout(this);
    main->addWidget(RzGroupBox1);
    main->addLayout(right, 1);
    setFixedSize(820, 520);

    kv::connect(edtsp, &QLineEdit::textChanged, this, &TPickerForm::edtspChange);
    // The two buttons exclude each other, so the toggles of this one report a switch in either
    // direction, and TextCondition is rebuilt for the new search field.
    kv::connect(RadioButton1, &QRadioButton::toggled, this, &TPickerForm::edtspChange);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TPickerForm::RzBitBtn1Click);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TPickerForm::DBGridEh1DblClick);
    kv::connect(DBGridEh1, &kv::DataGrid::cellClick, this, &TPickerForm::DBGridEh1CellClick);
    kv::connect(tv1, &kv::CheckTree::nodePressed, this, &TPickerForm::BuildTreeFilter);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TPickerForm::RzBitBtn2Click);
}

TPickerForm::~TPickerForm() = default;

// ---- Descendants' set-up

int TPickerForm::addGroup(const QString& column, const QString& title)
{
    // The returned index is what tree nodes carry in GroupRole. clearGroups() empties the entries
    // but does not remove them, so the index stays valid.
    Groups.append(FilterGroup{column, title, {}, {}, false});
    return int(Groups.size()) - 1;
}

void TPickerForm::clearGroups()
{
    for (FilterGroup& group : Groups) {
        group.codes.clear();
        group.names.clear();
        group.whole = false;
    }
}

// Values within a group are alternatives and the groups narrow each other. A group with column c1
// and codes '01','02' adds "  and  c1 in ('01','02')"; a group without codes adds nothing.
QString TPickerForm::groupConditions() const
{
    QString text;
    for (const FilterGroup& group : Groups)
        if (!group.codes.isEmpty())
            text += QStringLiteral("  and  ") + group.column + QStringLiteral(" in (") + group.codes + QLatin1Char(')');
    return text;
}

// Ticking such a root selects the group as a whole, which BuildTreeFilter() turns into no
// condition for it.
QTreeWidgetItem* TPickerForm::addGroupRoot(const QString& caption, int group)
{
    QTreeWidgetItem* node = tv1->addNode(nullptr, caption);
    node->setData(0, GroupRole, group);
    node->setData(0, WholeRole, true);
    return node;
}

QTreeWidgetItem* TPickerForm::addValueNode(QTreeWidgetItem* parent, const QString& caption, int group,
                                           const QString& code, const QString& name)
{
    QTreeWidgetItem* node = tv1->addNode(parent, caption);
    node->setData(0, GroupRole, group);
    node->setData(0, CodeRole, code);
    node->setData(0, NameRole, name);
    return node;
}

// Adds one leaf per row that is not deleted, captioned like "01-Red". A closed table or a missing
// column adds no leaves and raises nothing.
void TPickerForm::addTableValues(QTreeWidgetItem* root, int group, kv::DataSet* table, QStringView codeField,
                                 QStringView nameField)
{
    const std::shared_ptr<kv::RecordSet> rows = table->isActive() ? table->recordSet() : nullptr;
    if (!rows)
        return;
    const int code = rows->indexOf(codeField);
    const int name = rows->indexOf(nameField);
    std::vector<std::pair<QString, QString>> values;
    for (int row = 0; code >= 0 && name >= 0 && row < rows->rowCount(); ++row)
        if (rows->status(row) != kv::RowStatus::Deleted)
            values.emplace_back(rows->textAt(row, code).trimmed(), rows->textAt(row, name).trimmed());
    // The pairs are sorted as text by code and then by name, so code "10" comes before "2".
    std::sort(values.begin(), values.end());
    for (const auto& [valueCode, valueName] : values)
        addValueNode(root, valueCode + QLatin1Char('-') + valueName, group, valueCode, valueName);
}

// Adds eight groups with consecutive indices starting at firstGroup; fillPropertyTree() relies on
// that run. A cache file that cannot be loaded is logged and its set left as it is, so the
// remaining ones are still tried.
TPickerForm::PropertyTables TPickerForm::addPropertyGroups()
{
    PropertyTables tables;
    tables.firstGroup = static_cast<int>(Groups.size());
    for (int i = 0; i < 8; ++i) {
        tables.values[i] = new kv::DataSet(QStringLiteral("SpProperty%1").arg(i + 1), this);
        addGroup(QStringLiteral("SpProperty%1").arg(i + 1), QString());
        try {
            tables.values[i]->open(
                kv::loadRecordSet(kv::programFile(QStringLiteral("CacheData\\SpProperty%1.dat").arg(i + 1))));
        } catch (...) {
            WriteErrorLog(QStringLiteral("商品属性%1内存表").arg(i + 1));
        }
    }
    tables.information = new kv::DataSet(QStringLiteral("Information"), this);
    try {
        tables.information->open(kv::loadRecordSet(kv::programFile(u"CacheData\\Information.dat")));
    } catch (...) {
        WriteErrorLog(QStringLiteral("Information内存表加载"));
    }
    return tables;
}

// Each field looks up the row's SpPropertyN value in the table of the same number: GGDM is matched
// and GGMC is shown.
void TPickerForm::addPropertyFields(const PropertyTables& tables)
{
    static const char* const titles[] = {"属性一", "属性二", "属性三", "属性四",
                                         "属性五", "属性六", "属性七", "属性八"};
    for (int i = 0; i < 8; ++i)
        addLookupField(QStringLiteral("spsx%1").arg(i + 1), QString::fromUtf8(titles[i]), 30, tables.values[i],
                       QStringLiteral("SpProperty%1").arg(i + 1), QStringLiteral("GGDM"), QStringLiteral("GGMC"));
}

// Needs the tables returned by addPropertyGroups(), whose firstGroup locates the groups. A title
// comes from the current record of Information and stays empty when that set is closed or lacks
// the field.
void TPickerForm::fillPropertyTree(const PropertyTables& tables)
{
    for (int i = 0; i < 8; ++i) {
        const int group = tables.firstGroup + i;
        QString name;
        if (tables.information->isActive()) {
            const kv::Field field = tables.information->findField(QStringLiteral("SpProperty%1").arg(i + 1));
            if (field.isValid())
                name = field.asString();
        }
        Groups[group].title = name;
        addTableValues(addGroupRoot(name, group), group, tables.values[i], u"GGDM", u"GGMC");
    }
}

// Builds the tree from rows that name their parent: Code is the node's key, Up the parent's key,
// MC the caption and DM the value used for filtering. Without an active set or one of these
// columns the tree is left as it was.
void TPickerForm::fillNavigationTree(kv::DataSet& navigation, int (*groupOf)(const QString& code))
{
    const std::shared_ptr<kv::RecordSet> rows = navigation.isActive() ? navigation.recordSet() : nullptr;
    if (!rows)
        return;
    const int dm = rows->indexOf(u"DM");
    const int mc = rows->indexOf(u"MC");
    const int up = rows->indexOf(u"Up");
    const int key = rows->indexOf(u"Code");
    if (dm < 0 || mc < 0 || up < 0 || key < 0)
        return;
    QSet<QString> codes;
    QSet<QString> parents;
    for (int row = 0; row < rows->rowCount(); ++row) {
        codes.insert(rows->textAt(row, key));
        parents.insert(rows->textAt(row, up));
    }
    QHash<QString, QList<int>> children;
    QList<int> roots;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QString parent = rows->textAt(row, up);
        // A row whose parent is empty, unknown or itself becomes a root; otherwise it would hang
        // below nothing and never be shown.
        if (parent.isEmpty() || !codes.contains(parent) || parent == rows->textAt(row, key))
            roots.append(row);
        else
            children[parent].append(row);
    }
    // Depth-first, with the nodes still to add beside their parents (no recursion on the rows).
    QList<std::pair<QTreeWidgetItem*, int>> pending;
    // The pending list is worked from its end, so rows go in reversed and come out in their
    // original order.
    for (auto it = roots.crbegin(); it != roots.crend(); ++it)
        pending.append({nullptr, *it});
    QSet<int> added;
    while (!pending.isEmpty()) {
        const auto [parent, row] = pending.takeLast();
        // Rows sharing a key also share its children in the hash; each child is added once, below
        // the node that reaches it first.
        if (added.contains(row))
            continue;
        added.insert(row);
        const QString code = rows->textAt(row, key);
        const QString name = rows->textAt(row, mc);
        const QString value = rows->textAt(row, dm).trimmed();
        // Only leaves with a value carry a group and a code. Inner nodes and leaves with an empty
        // DM are plain nodes, which BuildTreeFilter() passes over.
        QTreeWidgetItem* node = parents.contains(code) || value.isEmpty()
                                    ? tv1->addNode(parent, name)
                                    : addValueNode(parent, name, groupOf(code), value, name);
        const QList<int> below = children.value(code);
        for (auto it = below.crbegin(); it != below.crend(); ++it)
            pending.append({node, *it});
    }
    tv1->collapseAll();
}

void TPickerForm::addListField(const QString& name, const QString& caption, int size, kv::FieldType type)
{
    d->fields.push_back({name, caption, size, type, nullptr, {}, {}, {}});
}

void TPickerForm::addLookupField(const QString& name, const QString& caption, int size, kv::DataSet* table,
                                 const QString& keyField, const QString& lookupKey, const QString& lookupResult)
{
    d->fields.push_back({name, caption, size, kv::FieldType::String, table, keyField, lookupKey, lookupResult});
}

void TPickerForm::addGridColumn(const QString& field, const QString& title, int width)
{
    DBGridEh1->addColumn(field, title, width);
}

void TPickerForm::createTemp()
{
    // The grid: the tick column, then the columns given or every field of the list.
    if (DBGridEh1->columnCount() == 1)
        for (const Private::ListField& field : d->fields)
            DBGridEh1->addColumn(field.name, field.caption);
}

// The panel goes directly after the list panel in the right-hand column, with the same stretch.
void TPickerForm::addBesideList(QWidget* panel)
{
    d->listArea->insertWidget(d->listArea->indexOf(listPanel) + 1, panel, 1);
}

// Call this after the fields and grid columns are complete, since both are copied during
// construction. The layout must have had a listModeCaption, because the check box goes into
// GroupBox4. The returned object belongs to the form.
PickerTwoLists* TPickerForm::addTwoLists(const QStringList& movedFields)
{
    PickerTwoLists::Setup lists;
    lists.form = this;
    lists.modeGroup = GroupBox4;
    lists.candidates = Temp;
    lists.model = DBGridEh1;
    lists.columns = listColumns();
    lists.movedFields = movedFields;
    lists.emptyCandidates = [this] { emptyList(); };
    auto* twoLists = new PickerTwoLists(lists);
    addBesideList(twoLists->Panel5);
    return twoLists;
}

std::vector<kv::ColumnInfo> TPickerForm::listColumns() const
{
    std::vector<kv::ColumnInfo> columns;
    columns.push_back(listColumn(QStringLiteral("sel"), QStringLiteral("状态"), 1, kv::FieldType::String));
    for (const Private::ListField& field : d->fields)
        columns.push_back(listColumn(field.name, field.caption, field.size, field.type));
    return columns;
}

// ---- The list

bool TPickerForm::propertyMode() const { return RadioButton4 && RadioButton4->isChecked(); }

QString TPickerForm::searchText() const { return edtsp->text().trimmed(); }

// ChosenCount goes back to 0 because freshly loaded rows carry no ticks made by the user. An empty
// query text is a valid request for an empty list and a count of 0.
void TPickerForm::runListQuery(const ListQuery& query)
{
    ChosenCount = 0;
    if (query.sql.isEmpty()) {
        emptyList();
        lblCount->setNum(0);
        return;
    }
    if (query.wait)
        ShowWaitMessage(kWaitText);
    try {
        OpenServerQuery(query.sql, QString(), *Cds_Main);
    } catch (...) {
        // A failed query ends the handler silently; the list keeps what it had.
        if (query.wait)
            ShowWaitMessage(QString());
        return;
    }
    reloadList();
    // A query without rows leaves Temp closed, so its count is shown as 0.
    lblCount->setNum(Temp->isActive() ? Temp->recordCount() : 0);
    if (query.wait)
        ShowWaitMessage(QString());
}

void TPickerForm::emptyList()
{
    Cds_Main->close();
    Temp->close();
}

// Copies Cds_Main into Temp by column position, resolving lookups on the way. Ticks are thus
// written to the copy, and Cds_Main keeps the query's result unchanged.
void TPickerForm::reloadList()
{
    Temp->close();
    const std::shared_ptr<kv::RecordSet> source = Cds_Main->recordSet();
    if (!Cds_Main->isActive() || !source || Cds_Main->isEmpty())
        return;
    std::vector<kv::ColumnInfo> columns = listColumns();
    struct Copy {
        // -1 means that the query did not return the column; the cell then stays null.
        int from = -1;
        const QHash<QString, QVariant>* names = nullptr;
    };
    std::vector<Copy> copies;
    // Sized once before the loop, because copies keeps pointers to its elements and a later growth
    // would invalidate them.
    std::vector<QHash<QString, QVariant>> lookups(d->fields.size());
    for (std::size_t i = 0; i < d->fields.size(); ++i) {
        const Private::ListField& field = d->fields[i];
        Copy copy;
        if (field.table) {
            copy.from = source->indexOf(field.keyField);
            if (const std::shared_ptr<kv::RecordSet> table = field.table->recordSet()) {
                const int key = table->indexOf(field.lookupKey);
                // If a key occurs twice in the table, the later row wins, since insert() replaces
                // the earlier entry.
                const int result = table->indexOf(field.lookupResult);
                for (int row = 0; key >= 0 && result >= 0 && row < table->rowCount(); ++row)
                    lookups[i].insert(table->textAt(row, key), table->valueAt(row, result));
            }
            copy.names = &lookups[i];
        } else {
            copy.from = source->indexOf(field.name);
        }
        copies.push_back(copy);
    }
    kv::RecordSet rows(columns);
    // In property mode the tree conditions make the choice, so the loaded rows all start ticked;
    // in list mode they start unticked.
    const QString sel = propertyMode() ? QStringLiteral("1") : QStringLiteral("0");
    rows.reserveRows(source->rowCount());
    for (int row = 0; row < source->rowCount(); ++row) {
        if (source->status(row) == kv::RowStatus::Deleted)
            continue;
        const int to = rows.appendRow();
        rows.setText(to, 0, sel);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            const Copy& copy = copies[i];
            if (copy.from < 0 || source->isNull(row, copy.from))
                continue;
            if (copy.names) {
                // A key without an entry, or with a null result, leaves the cell null instead of
                // showing the raw key.
                const auto found = copy.names->constFind(source->textAt(row, copy.from));
                if (found != copy.names->constEnd() && !found->isNull())
                    rows.setValue(to, int(i) + 1, *found);
            } else {
                rows.setValue(to, int(i) + 1, source->valueAt(row, copy.from));
            }
        }
    }
    // confirmSingle() leaves the filter on after a successful OK, so it has to be off before new
    // rows are opened, or unticked rows would be hidden.
    Temp->setFiltered(false);
    Temp->open(std::move(rows));
    if (!sortField().isEmpty())
        Temp->setIndexFieldNames(sortField());
    Temp->first();
}

// Counts on the record set itself, so neither the filter nor the cursor of Temp matters and
// neither is changed.
int TPickerForm::tickedCount()
{
    if (!Temp->isActive())
        return 0;
    int count = 0;
    const std::shared_ptr<kv::RecordSet> rows = Temp->recordSet();
    const int sel = rows->indexOf(u"sel");
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->status(row) != kv::RowStatus::Deleted && rows->textAt(row, sel) == u"1")
            ++count;
    return count;
}

// Works on the current row of Temp: callers must have placed the cursor, and they adjust
// ChosenCount themselves.
void TPickerForm::setSel(const QString& value)
{
    Temp->edit();
    Temp->fieldByName(u"sel").setString(value);
    Temp->post();
}

// ---- Show and close

void TPickerForm::doShow()
{
    if (d->centreOnMainWindow)
        kv::centreOnMainForm(*this);
    else
        kv::centreOnScreen(*this);

    BaseQuery.clear();
    TextCondition.clear();
    FilterText.clear();
    ResultCondition.clear();
    ResultCaption.clear();
    clearGroups();
    {
        // Without the blocker, clearing the box would emit textChanged and run edtspChange() in
        // the middle of the reset.
        const QSignalBlocker block(edtsp);
        edtsp->clear();
    }
    lblCondition->clear();
    lblCount->clear();
    ChosenCount = 0;
    // Must be set before applyMode() below, which shows or hides the tick buttons by it.
    AllowMulti = multiAllowed();
    emptyList();
    tv1->clear();
    FillTree();
    BaseQuery = baseQuery();
    // setChecked() does not emit clicked, so RadioButton3Click() does not run and the mode is
    // applied explicitly below.
    if (RadioButton3)
        RadioButton3->setChecked(true);
    applyMode(false);
    runListQuery(showQuery());
}

// ResultCondition and ResultCaption are left alone, since PickMany() reads them after the dialog
// has closed; the next doShow() clears them. SelectMode is cleared, so a caller has to set it
// before every showing that needs it.
void TPickerForm::doClose(kv::CloseAction& action)
{
    SelectMode.clear();
    BaseQuery.clear();
    TextCondition.clear();
    FilterText.clear();
    pickerClosed();
    action = kv::CloseAction::Hide;
}

bool TPickerForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the search box are handled here; everything else goes on to the base
    // class.
    if (watched == edtsp && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == u"'")
            return true; // a typed apostrophe is dropped
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            kv::guard([this] {
                // Enter first moves the cursor to a matching row of the present list and then runs
                // the search query. An empty field name skips the first part.
                const QString field = searchField(RadioButton2->isChecked());
                if (!field.isEmpty() && Temp->isActive())
                    Temp->locate(field, searchText(),
                                 kv::LocateOptions(kv::LocateOption::PartialKey) | kv::LocateOption::CaseInsensitive);
                RzBitBtn1Click();
            });
            // Consuming the key keeps Enter from travelling on to keyPressEvent(), which would
            // press OK.
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

void TPickerForm::keyPressEvent(QKeyEvent* event)
{
    // What the focused control leaves: Esc cancels; Enter presses the focused button, else OK.
    QPushButton* target = nullptr;
    if (event->key() == Qt::Key_Escape) {
        target = RzBitBtn3;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        target = focused && isAncestorOf(focused) ? focused : RzBitBtn2;
    }
    // A button that is hidden or disabled is not clicked; the key gets the base class's treatment
    // instead.
    if (!target || !target->isVisible() || !target->isEnabled()) {
        kv::Form::keyPressEvent(event);
        return;
    }
    target->click();
}

// ---- Handlers

QString TPickerForm::searchField(bool byName) const
{
    // The default names no field, which switches off the locate on Enter until a descendant
    // supplies one.
    Q_UNUSED(byName);
    return {};
}

void TPickerForm::edtspChange()
{
    // searchCondition() must end inside an open string literal, because the text and the closing
    // %' are appended to it. If it ended in "like '", the input O'B would give "like 'O''B%'".
    const QString text = searchText();
    // A pasted text may hold quotes: they are doubled inside the literal.
    TextCondition = text.isEmpty()
                        ? QString()
                        : searchCondition(RadioButton2->isChecked()) + doubledQuotes(text) + QStringLiteral("%'");
}

void TPickerForm::RzBitBtn1Click() { runListQuery(searchQuery()); }

// Rebuilds the groups from the ticked nodes at each press in the tree and runs the list query
// again. Ticked leaves 01 Red and 02 Blue of one group give codes '01','02' and names
// 'Red','Blue'.
void TPickerForm::BuildTreeFilter()
{
    ChosenCount = 0;
    Temp->setFiltered(false);
    clearGroups();
    for (QTreeWidgetItem* node : tv1->checkedNodes()) {
        const QVariant groupData = node->data(0, GroupRole);
        const int group = groupData.isValid() ? groupData.toInt() : -1;
        // A group root is only noted here; its group is emptied after the loop, whatever the order
        // in which root and leaves are met.
        if (node->data(0, WholeRole).toBool()) {
            if (group >= 0 && group < Groups.size())
                Groups[group].whole = true;
            continue;
        }
        // A ticked inner node is opened to show what lies below it but adds no code of its own.
        if (node->childCount() > 0) {
            node->setExpanded(true);
            continue;
        }
        if (group < 0 || group >= Groups.size())
            continue;
        FilterGroup& g = Groups[group];
        const QString sep = g.codes.isEmpty() ? QString() : QStringLiteral(",");
        g.codes += sep + quotedSql(node->data(0, CodeRole).toString());
        g.names += sep + QLatin1Char('\'') + node->data(0, NameRole).toString() + QLatin1Char('\'');
    }
    // A whole group needs no condition, so codes gathered from its leaves are dropped and
    // groupConditions() passes over it.
    for (FilterGroup& group : Groups)
        if (group.whole) {
            group.codes.clear();
            group.names.clear();
        }
    runListQuery(treeQuery());
}

// A negative index or one past the last column is answered with false, so callers may pass a click
// outside the columns.
bool TPickerForm::onTickBox(int index) const
{
    return index >= 0 && index < DBGridEh1->columnCount() && DBGridEh1->column(index).checkBox;
}

void TPickerForm::DBGridEh1CellClick(int row, int index)
{
    // A click on the tick box ticks as a double click on the row does (a double click there brings
    // two presses and the double click: ticked once).
    if (onTickBox(index) && Temp->isActive() && row == Temp->recNo())
        toggleTick();
}

void TPickerForm::DBGridEh1DblClick() { toggleTick(); }

// Unticking is possible in either mode. Ticking without AllowMulti works only while ChosenCount is
// 0, so the old tick has to be removed before another row can be chosen.
void TPickerForm::toggleTick()
{
    if (!Temp->isActive() || Temp->isEmpty() || !canToggle())
        return;
    if (Temp->fieldByName(u"sel").asString() == u"1") {
        setSel(QStringLiteral("0"));
        --ChosenCount;
        tickChanged(false);
    } else if (AllowMulti || ChosenCount < 1) {
        setSel(QStringLiteral("1"));
        ++ChosenCount;
        tickChanged(true);
    }
}

// Cds_Main is tested besides Temp because it tells whether the last query returned rows at all.
void TPickerForm::RzShapeButton1Click()
{
    if (!AllowMulti || !Cds_Main->isActive() || Cds_Main->isEmpty() || !Temp->isActive())
        return;
    // The loop moves the cursor through the list; the bookmark brings the user back to the row
    // they were on.
    const kv::Bookmark at = Temp->bookmark();
    Temp->disableControls();
    // Rows already ticked are skipped, so with 3 of 10 rows ticked ChosenCount rises by 7 and
    // tickChanged() is called 7 times.
    for (Temp->first(); !Temp->eof(); Temp->next())
        if (Temp->fieldByName(u"sel").asString() != u"1") {
            setSel(QStringLiteral("1"));
            ++ChosenCount;
            tickChanged(true);
        }
    Temp->enableControls();
    if (Temp->bookmarkValid(at))
        Temp->gotoBookmark(at);
}

void TPickerForm::RzShapeButton2Click()
{
    if (!Temp->isActive())
        return;
    const kv::Bookmark at = Temp->bookmark();
    Temp->disableControls();
    // Only ticked rows are touched, so ChosenCount drops by one for each tick removed.
    for (Temp->first(); !Temp->eof(); Temp->next())
        if (Temp->fieldByName(u"sel").asString() == u"1") {
            setSel(QStringLiteral("0"));
            --ChosenCount;
            tickChanged(false);
        }
    Temp->enableControls();
    if (Temp->bookmarkValid(at))
        Temp->gotoBookmark(at);
}

// Property mode locks the search box, the grid and the tick buttons, leaving the tree to make the
// choice. Visibility of the tick buttons depends on AllowMulti alone, not on the mode.
void TPickerForm::applyMode(bool property)
{
    GroupBox1->setEnabled(!property);
    DBGridEh1->setEnabled(!property);
    if (tickPanel) {
        setTicksVisible(AllowMulti);
        RzShapeButton1->setEnabled(!property);
        RzShapeButton2->setEnabled(!property);
    }
}

void TPickerForm::setTicksVisible(bool visible)
{
    if (!tickPanel)
        return;
    RzShapeButton1->setVisible(visible);
    RzShapeButton2->setVisible(visible);
    // A panel that also holds OK and cancel stays.
    if (tickPanel != d->buttonPanel)
        tickPanel->setVisible(visible);
}

void TPickerForm::RadioButton3Click() { applyMode(false); }

void TPickerForm::RadioButton4Click()
{
    // The radio button is already checked when clicked arrives, so propertyMode() is true during
    // this query and reloadList() ticks its rows.
    runListQuery(propertyQuery());
    applyMode(true);
}

// ---- OK

QString TPickerForm::choiceCaption() const
{
    // The caption becomes the word for "all" when there is neither a search text nor a group with
    // codes. With a group titled T holding 'Red' and the code search 01 it reads
    // 属性_T['Red']_代码[01].
    bool blank = TextCondition.trimmed().isEmpty();
    for (const FilterGroup& group : Groups)
        blank = blank && group.codes.trimmed().isEmpty();
    if (blank)
        return QStringLiteral("全部");
    QString caption = QStringLiteral("属性");
    for (const FilterGroup& group : Groups)
        if (!group.names.trimmed().isEmpty())
            caption += QLatin1Char('_') + group.title + QLatin1Char('[') + group.names + QLatin1Char(']');
    if (!edtsp->text().trimmed().isEmpty())
        caption += QLatin1Char('_') + (RadioButton1->isChecked() ? QStringLiteral("代码") : QStringLiteral("名称"))
                   + QLatin1Char('[') + edtsp->text() + QLatin1Char(']');
    return caption;
}

// Collects the ticked rows into a value list. Codes A and B first give 'A','B', with a trailing
// comma; the comma is cut, selectionOpening() goes in front and ")" closes the list, so that
// opening must contain the "(".
void TPickerForm::CollectSelection()
{
    const std::shared_ptr<kv::RecordSet> rows = Temp->recordSet();
    const int sel = rows->indexOf(u"sel");
    const int code = rows->indexOf(resultCodeField());
    const int name = rows->indexOf(resultNameField());
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->status(row) == kv::RowStatus::Deleted || rows->textAt(row, sel) != u"1")
            continue;
        ResultCondition += quotedSql(code >= 0 ? rows->textAt(row, code) : QString()) + QLatin1Char(',');
        ResultCaption += QLatin1Char('\'') + (name >= 0 ? rows->textAt(row, name) : QString()) + QStringLiteral("',");
    }
    // With no row ticked the text is still empty and stays so, without an opening or a closing
    // parenthesis.
    if (ResultCondition.trimmed().size() > 2) {
        ResultCondition.chop(1);
        ResultCaption.chop(1);
        ResultCondition = selectionOpening() + ResultCondition + QStringLiteral(") ");
    }
}

// Sets only the caption. ResultCondition stays empty, which PickMany() passes on as no restriction
// at all.
void TPickerForm::allRowsResult(const QString& caption) { ResultCaption = caption; }

void TPickerForm::propertyResult(const QString& caption) { ResultCaption = caption; }

void TPickerForm::confirmSingle()
{
    // Switching the filter off and on again has it evaluated against the present ticks, so
    // recordCount() counts just the ticked rows.
    Temp->setFiltered(false);
    Temp->setFiltered(true);
    const int rows = Temp->isActive() ? Temp->recordCount() : 0;
    if (rows == 0) {
        // Each refusal takes the filter off again, so the user is back at the full list and can
        // correct the choice.
        kv::showInformation(noRowMessage());
        Temp->setFiltered(false);
        return;
    }
    if (rows > 1 && !severalRowsAllowed()) {
        kv::showWarning(severalRowsMessage());
        Temp->setFiltered(false);
        return;
    }
    // checkChosenRow() and the caller after it find the cursor on the first ticked row; on success
    // the filter stays on.
    Temp->first();
    if (!checkChosenRow()) {
        Temp->setFiltered(false);
        return;
    }
    setModalResult(kv::mrOk);
}

// Decides how OK ends: with a refusal that keeps the dialog open, with a descendant's own
// confirmation, as a single choice, or as a multiple choice described by a condition and a
// caption.
void TPickerForm::RzBitBtn2Click()
{
    beforeConfirm();
    ResultCondition.clear();
    ResultCaption.clear();
    // With an empty list OK does nothing visible: the results are cleared and the dialog stays
    // open.
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    Temp->checkBrowseMode();
    Temp->refresh();
    const int ticked = tickedCount();
    // A descendant that returns an empty noTickMessage() lets a choice without ticks go on to the
    // next steps.
    if (ticked == 0 && !noTickMessage().isEmpty()) {
        kv::showMessage(noTickMessage());
        return;
    }
    // The filter has to be off here, so that allChosen() compares the ticks with the number of all
    // rows and not with the filtered ones.
    Temp->setFiltered(false);
    const bool all = allChosen(ticked, Temp->recordCount());
    const QString caption = choiceCaption();
    // A true result means that the descendant has dealt with OK completely, the modal result
    // included.
    if (confirmOwn(all, caption))
        return;
    const QString multi = multiSelectMode();
    // The multiple choice needs a SelectMode equal to the descendant's own multi mode. A caller
    // that sets no mode, or a descendant that has none, gets the single choice.
    if (multi.isEmpty() || SelectMode != multi) {
        confirmSingle();
        return;
    }
    // Property mode goes first, even when every row is ticked. Codes are listed only for a partial
    // choice, which keeps a full one from producing a long value list.
    if (propertyMode())
        propertyResult(caption);
    else if (!all)
        CollectSelection();
    else
        allRowsResult(caption);
    setModalResult(kv::mrOk);
}

// On cancel neither edit nor condition is touched, so the caller's earlier choice survives. The
// mode is set before showModal(), because closing the form clears it.
bool PickMany(TPickerForm& picker, const QString& mode, kv::ButtonEdit* edit, const QString& column, QString& condition)
{
    picker.SelectMode = mode;
    if (picker.showModal() != kv::mrOk)
        return false;
    edit->setText(picker.ResultCaption.trimmed());
    // With column c1 and the result "in ('A') " the condition becomes " and  c1 in ('A') ", ready
    // to be appended to a where clause. An empty result gives an empty condition.
    condition = picker.ResultCondition.trimmed().isEmpty()
                    ? QString()
                    : QStringLiteral(" and  ") + column + QLatin1Char(' ') + picker.ResultCondition;
    return true;
}
