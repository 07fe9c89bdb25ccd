/*
 * Lets the user choose which columns sort a list, in which direction and in what precedence. Rows
 * are filled through addColumn and the outcome is read from sortColumns; in between, presses
 * toggle ticks and drags reorder the rows. The choice lives in the grid's cell text alone, ticks
 * and hidden field names included, so the order of the rows is the order of the sort.
 */
#include "kv/framework/UOrderManger.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/rtl/Guard.h"
#include "kv/widgets/StringGrid.h"

namespace {

const QString Tick = QStringLiteral("√");

QLabel* makeNote(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(pal);
    return label;
}

} // namespace

TFrmOrderManager::TFrmOrderManager()
    : TOkCancelDialog(QStringLiteral("FrmOrderManager"), QStringLiteral("排序条件设置"))
{
    Rzgrid = new kv::StringGrid(this);
    Rzgrid->setObjectName(QStringLiteral("Rzgrid"));
    Rzgrid->setColCount(5);
    // Row 0 holds the captions and data starts at row 1, so the grid opens with one blank data row
    // for the first addColumn to fill.
    Rzgrid->setRowCount(2);
    Rzgrid->setFixedRows(1);
    Rzgrid->setFixedCols(1);
    Rzgrid->setCell(1, 0, QStringLiteral("选中"));
    Rzgrid->setCell(2, 0, QStringLiteral("条件列"));
    Rzgrid->setCell(3, 0, QStringLiteral("是否升序"));
    Rzgrid->horizontalHeader()->setMinimumSectionSize(0);
    Rzgrid->setColWidth(0, 15);
    Rzgrid->setColWidth(1, 40);
    Rzgrid->setColWidth(2, 120);
    Rzgrid->setColWidth(3, 60);
    // Column 4 carries the field name that sortColumns hands back. Hidden or not, it counts in
    // colCount, so moveRow takes it along with its row.
    Rzgrid->setColumnHidden(4, true);
    Rzgrid->setStyleSheet(QStringLiteral("QTableView { gridline-color: blue; }"));
    Rzgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // A Qt item view receives its mouse events on the viewport, so a filter on the grid itself
    // would not see the drags.
    Rzgrid->viewport()->installEventFilter(this);

    Label1 = makeNote(this, "Label1",
                      QStringLiteral("注：第四列 【√】 表示选中的条件将以升序进行排序，否则以降序参与排序。"));
    Label2 = makeNote(
        this, "Label2",
        QStringLiteral("        如果要改变排序的先后顺序可以拖动行进行改变，系统是按照行的顺序进行先后排序。"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Rzgrid, 1);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
    setFixedSize(620, 420);

    // The signal gives row before column, the handler takes column before row.
    kv::connect(Rzgrid, &QTableWidget::cellPressed, this, [this](int row, int col) { RzgridSelectCell(col, row); });
}

TFrmOrderManager::~TFrmOrderManager() = default;

void TFrmOrderManager::addColumn(const QString& caption, const QString& fieldName)
{
    // Raised before use, so row 0 is never overwritten. With two rows filled, the third call
    // writes row 3 and grows the grid from 3 rows to 4.
    const int row = ++m_filled;
    if (Rzgrid->rowCount() <= row)
        Rzgrid->setRowCount(row + 1);
    Rzgrid->setCell(2, row, caption);
    Rzgrid->setCell(4, row, fieldName);
}

QList<TFrmOrderManager::SortColumn> TFrmOrderManager::sortColumns() const
{
    QList<SortColumn> columns;
    for (int row = 1; row < Rzgrid->rowCount(); ++row) {
        // Column 1 decides whether the row takes part; a tick in column 3 alone has no effect.
        if (Rzgrid->cell(1, row) == Tick)
            columns.append({Rzgrid->cell(4, row), Rzgrid->cell(3, row) == Tick});
    }
    return columns;
}

// Takes one row out and closes the gap by shifting those between. With from 2 and to 4, rows 3 and
// 4 move up to 2 and 3, then the old row 2 is written to 4.
void TFrmOrderManager::moveRow(int from, int to)
{
    const int rows = Rzgrid->rowCount();
    if (from < 1 || to < 1 || from >= rows || to >= rows || from == to)
        return;
    // Saved first, because the first pass of the shift overwrites this row.
    QStringList moved;
    for (int col = 0; col < Rzgrid->colCount(); ++col)
        moved.append(Rzgrid->cell(col, from));
    const int step = from < to ? 1 : -1;
    for (int row = from; row != to; row += step) {
        for (int col = 0; col < Rzgrid->colCount(); ++col)
            Rzgrid->setCell(col, row, Rzgrid->cell(col, row + step));
    }
    for (int col = 0; col < Rzgrid->colCount(); ++col)
        Rzgrid->setCell(col, to, moved.at(col));
}

void TFrmOrderManager::RzgridSelectCell(int col, int row)
{
    if (row < 1 || (col != 1 && col != 3))
        return;
    // An unticked cell is an empty string, so anything but the tick turns into one.
    Rzgrid->setCell(col, row, Rzgrid->cell(col, row) == Tick ? QString() : Tick);
}

bool TFrmOrderManager::eventFilter(QObject* watched, QEvent* event)
{
    // Dragging a row: pressed on one data row, released on another.
    if (watched == Rzgrid->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // rowAt gives -1 below the last row; the release then finds from below 1 and moves
            // nothing.
            if (mouse->button() == Qt::LeftButton)
                m_dragRow = Rzgrid->rowAt(mouse->position().toPoint().y());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int from = m_dragRow;
            // Cleared before the move, so a later release without its own press on a row starts
            // from -1.
            m_dragRow = -1;
            const int to = Rzgrid->rowAt(mouse->position().toPoint().y());
            if (mouse->button() == Qt::LeftButton && from >= 1 && to >= 1 && from != to) {
                kv::guard([&] { moveRow(from, to); });
                Rzgrid->setCurrentCell(to, Rzgrid->currentColumn());
            }
        }
    }
    return TOkCancelDialog::eventFilter(watched, event);
}
