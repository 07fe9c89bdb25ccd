/*
 * Shows a cube as a table below four strips of field buttons, from which the user opens the field
 * chooser or filters a page field. The strips are rebuilt from the cube at each model reset, so
 * buttons and table change together. Handlers therefore hold a field's name instead of its pointer
 * and look it up when they fire. Row numbers come in two kinds: those of the table, which include
 * the heading rows, and those of the view, which do not.
 */
#include "kv/olap/CubeGrid.h"

#include <utility>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/olap/Cube.h"
#include "kv/olap/CubeFieldChooser.h"

#include "CubeFlowLayout_p.h"
#include "CubeGridModel_p.h"

namespace kv {

namespace {

// The first entry of a page field's choice, meaning no filter. The items follow it, so an item's
// entry is its index plus 1.
const QString kAllItems = QStringLiteral("全部");

// One strip: name becomes the widget's object name, and caption is UTF-8 text for its label.
struct AreaText {
    CubeOrientation orientation;
    const char* name;
    const char* caption;
};

// In the order they are shown.
const AreaText kAreaTexts[] = {
    {CubeOrientation::Page, "pageArea", "页"},
    {CubeOrientation::Column, "columnArea", "列"},
    {CubeOrientation::Row, "rowArea", "行"},
    {CubeOrientation::Data, "dataArea", "数据"},
};

} // namespace

CubeGrid::CubeGrid(Cube* cube, QWidget* parent)
    : QWidget(parent), m_cube(cube), m_model(new CubeGridModel(cube, this)), m_table(new QTableView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const AreaText& a : kAreaTexts) {
        auto* area = new QWidget(this);
        area->setObjectName(QLatin1String(a.name));
        auto* line = new QHBoxLayout(area);
        line->setContentsMargins(2, 1, 2, 1);
        auto* title = new QLabel(QString::fromUtf8(a.caption), area);
        // Gives one-character and two-character captions the same minimum width, so the button
        // strips line up.
        title->setMinimumWidth(title->fontMetrics().horizontalAdvance(QStringLiteral("数据")) + 6);
        line->addWidget(title, 0, Qt::AlignTop);
        auto* buttons = new QWidget(area);
        auto* flow = new CubeFlowLayout(buttons);
        line->addWidget(buttons, 1);
        // Orientations 1 to 4 map to slots 0 to 3, whatever the display order: the page strip is
        // shown first but sits in slot 3. Hidden is 0 and must not appear in the table of strips,
        // since it would give -1.
        const int index = int(a.orientation) - 1;
        m_areas[index] = area;
        m_flows[index] = flow;
        layout->addWidget(area);
    }
    layout->addWidget(m_table, 1);
    m_table->setModel(m_model);
    // The headings are ordinary cells of the model, so the view's own headers would add a second
    // set.
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model resets from a timer after a change in the cube, not inside the change itself. A
    // choice box can thus finish its own signal before the rebuild deletes it.
    connect(m_model, &QAbstractItemModel::modelReset, this, &CubeGrid::rebuildAreas);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &CubeGrid::dblClick);
    // The model's first reset happened in its constructor, before the connection above, so the
    // first build is called directly.
    rebuildAreas();
}

CubeGrid::~CubeGrid() = default;

QString CubeGrid::text(int row, int column) const { return m_model->text(row, column); }

int CubeGrid::headingRows() const { return m_model->headingRows(); }

int CubeGrid::headingColumns() const { return m_model->headingColumns(); }

void CubeGrid::showFieldChooser(CubeField* field)
{
    auto* chooser = new CubeFieldChooser(m_cube, this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    if (field)
        chooser->selectField(field);
    chooser->show();
}

QWidget* CubeGrid::area(int orientation) const
{
    return orientation >= 1 && orientation <= 4 ? m_areas[orientation - 1] : nullptr;
}

void CubeGrid::setCellAttributeHook(CubeCellAttributeHook hook) { m_model->setCellAttributeHook(std::move(hook)); }

// Returns the topmost selected row counted in view rows, or the current cell's row when nothing is
// selected. With 2 heading rows, table row 5 gives 3; table row 1 is a heading and gives -1, as
// does having no valid cell.
int CubeGrid::selStartRow() const
{
    const QModelIndexList chosen = m_table->selectionModel()->selectedIndexes();
    QModelIndex first = chosen.isEmpty() ? m_table->currentIndex() : chosen.first();
    for (const QModelIndex& i : chosen)
        if (i.row() < first.row())
            first = i;
    if (!first.isValid() || first.row() < m_model->headingRows())
        return -1;
    return first.row() - m_model->headingRows();
}

QWidget* CubeGrid::fieldButton(CubeField* field, QWidget* area)
{
    auto* button = new QToolButton(area);
    button->setObjectName(field->name() + QStringLiteral("Field"));
    button->setText(field->caption());
    button->setToolTip(field->caption());
    connect(button, &QToolButton::clicked, this, [this, name = field->name()] {
        if (CubeField* f = m_cube->fieldByName(name))
            showFieldChooser(f);
    });
    if (field->orientation() != CubeOrientation::Page)
        return button;

    // A page field's button with its item choice: every item, or one of them.
    auto* box = new QWidget(area);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(1);
    // The layout moves the button from area into box, so deleting the box in rebuildAreas() takes
    // both controls with it.
    line->addWidget(button);
    auto* choice = new QComboBox(box);
    choice->setObjectName(field->name());
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice->setMinimumContentsLength(4);
    const QStringList items = field->items();
    choice->addItem(kAllItems);
    choice->addItems(items);
    QStringList shown;
    for (const QString& item : items)
        if (field->isItemVisible(item))
            shown.append(item);
    // Entry 0 when nothing is hidden, the item's own entry when just one is shown, and no entry
    // for other mixtures. With items A, B and C and only B shown, the index is 2.
    choice->setCurrentIndex(shown.size() == items.size() ? 0
                            : shown.size() == 1          ? int(items.indexOf(shown[0])) + 1
                                                         : -1);
    // The captured items are those the box was filled with, so the index still fits the entries
    // the user sees even if the field's items have changed since.
    connect(choice, &QComboBox::activated, this, [this, name = field->name(), items](int index) {
        CubeField* f = m_cube->fieldByName(name);
        if (!f)
            return;
        // Stays empty for entry 0, which clears the filter. Entry 2 of A, B and C hides A and C.
        QStringList hidden;
        if (index > 0)
            for (int k = 0; k < items.size(); ++k)
                if (k != index - 1)
                    hidden.append(items[k]);
        f->setHiddenItems(hidden);
    });
    line->addWidget(choice);
    return box;
}

void CubeGrid::rebuildAreas()
{
    for (const AreaText& a : kAreaTexts) {
        const int index = int(a.orientation) - 1;
        CubeFlowLayout* flow = m_flows[index];
        // Deleting a layout item leaves its widget alive, so the widget is deleted first, while
        // the item can still name it.
        while (QLayoutItem* item = flow->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        const CubeFieldList fields = m_cube->areaFields(a.orientation);
        for (int i = 0; i < fields.count(); ++i) {
            QWidget* button = fieldButton(fields.field(i), flow->parentWidget());
            flow->addWidget(button);
            button->show(); // on a shown grid at once, not on a later pass
        }
        flow->invalidate();
    }
}

} // namespace kv
