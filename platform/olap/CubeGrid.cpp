#include "kv/olap/CubeGrid.h"

#include <utility>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "kv/olap/Cube.h"
#include "kv/olap/CubeFieldChooser.h"

#include "CubeGridModel_p.h"

namespace kv {

namespace {
const QString kAllItems = QStringLiteral("全部");
}

CubeGrid::CubeGrid(Cube* cube, QWidget* parent)
    : QWidget(parent), m_cube(cube), m_model(new CubeGridModel(cube, this)), m_table(new QTableView(this)),
      m_pageBar(new QWidget(this)), m_pageLayout(new QHBoxLayout(m_pageBar))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pageLayout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_pageBar);
    layout->addWidget(m_table, 1);
    m_table->setModel(m_model);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CubeGrid::rebuildPageBar);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &CubeGrid::dblClick);
    rebuildPageBar();
}

CubeGrid::~CubeGrid() = default;

QString CubeGrid::text(int row, int column) const { return m_model->text(row, column); }

int CubeGrid::headingRows() const { return m_model->headingRows(); }

int CubeGrid::headingColumns() const { return m_model->headingColumns(); }

void CubeGrid::showFieldChooser()
{
    auto* chooser = new CubeFieldChooser(m_cube, this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->show();
}

void CubeGrid::setCellAttributeHook(CubeCellAttributeHook hook) { m_model->setCellAttributeHook(std::move(hook)); }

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

void CubeGrid::rebuildPageBar()
{
    while (QLayoutItem* item = m_pageLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const CubeFieldList pages = m_cube->pageFields();
    for (int i = 0; i < pages.count(); ++i) {
        CubeField* field = pages.field(i);
        m_pageLayout->addWidget(new QLabel(field->caption(), m_pageBar));
        auto* choice = new QComboBox(m_pageBar);
        choice->setObjectName(field->name());
        const QStringList items = field->items();
        choice->addItem(kAllItems);
        choice->addItems(items);
        QStringList shown;
        for (const QString& item : items)
            if (field->isItemVisible(item))
                shown.append(item);
        choice->setCurrentIndex(shown.size() == items.size() ? 0
                                : shown.size() == 1          ? int(items.indexOf(shown[0])) + 1
                                                             : -1);
        connect(choice, &QComboBox::activated, this, [this, name = field->name(), items](int index) {
            CubeField* f = m_cube->fieldByName(name);
            if (!f)
                return;
            QStringList hidden;
            if (index > 0)
                for (int k = 0; k < items.size(); ++k)
                    if (k != index - 1)
                        hidden.append(items[k]);
            f->setHiddenItems(hidden);
        });
        m_pageLayout->addWidget(choice);
    }
    m_pageLayout->addStretch(1);
    m_pageBar->setVisible(pages.count() > 0);
}

} // namespace kv
