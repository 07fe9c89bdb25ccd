#include "kv/widgets/StringGrid.h"

#include <QHeaderView>

namespace kv {

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDefaultColWidth(64);
    setDefaultRowHeight(24);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_setting)
            emit cellEdited(item->column(), item->row());
    });
}

StringGrid::~StringGrid() = default;

QString StringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    m_setting = true;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem(text);
        setItem(row, col, it); // the grid owns it
        styleCell(it);
    } else {
        it->setText(text);
    }
    m_setting = false;
}

void StringGrid::clearCells()
{
    m_setting = true;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                it->setText(QString());
    m_setting = false;
}

int StringGrid::fixedRows() const { return m_fixedRows; }
int StringGrid::fixedCols() const { return m_fixedCols; }

void StringGrid::setFixedRows(int n)
{
    m_fixedRows = qMax(0, n);
    m_setting = true; // restyling is not an edit
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                styleCell(it);
    m_setting = false;
}

void StringGrid::setFixedCols(int n)
{
    m_fixedCols = qMax(0, n);
    setFixedRows(m_fixedRows);
}

bool StringGrid::isFixed(int col, int row) const { return col < m_fixedCols || row < m_fixedRows; }

void StringGrid::setDefaultColWidth(int w) { horizontalHeader()->setDefaultSectionSize(w); }

void StringGrid::setDefaultRowHeight(int h)
{
    verticalHeader()->setMinimumSectionSize(qMin(h, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(h);
}

bool StringGrid::isEditable() const { return m_editable; }
void StringGrid::setEditable(bool on) { m_editable = on; }

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!m_editable || isFixed(index.column(), index.row()))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

void StringGrid::styleCell(QTableWidgetItem* it)
{
    const bool fixed = isFixed(it->column(), it->row());
    if (fixed) {
        it->setBackground(palette().button());
        it->setFlags(Qt::ItemIsEnabled);
    } else {
        it->setBackground(QBrush());
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
}

} // namespace kv
