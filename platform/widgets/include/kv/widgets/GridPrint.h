#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractItemModel;
class QModelIndex;
class QPagedPaintDevice;
class QPainter;

namespace kv {

// What a printed grid shows: its columns in screen order with their titles ("|" for levels) and
// widths in screen pixels, its rows read from the model one at a time, and the footer texts.
struct GridPrintColumn {
    QString title;
    int width = 80;
    int modelColumn = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool checkBox = false; // shows a tick for checkedValue
    QString checkedValue = QStringLiteral("1");
    QString displayFormat; // numbers: as the grid shows them
    QStringList footers;   // one text per footer line
};

struct GridPrintJob {
    QString title; // printed above the grid on every page
    QVector<GridPrintColumn> columns;
    const QAbstractItemModel* model = nullptr;
    int firstRow = 0;
    int rowCount = -1; // -1: every row of the model
};

// Whether a tick column's cell is ticked, on screen and on paper: a Boolean value by itself, any
// other (a flag "1"/"0", a number) by its trimmed text against the checked value.
bool isTickedCell(const QModelIndex& index, const QString& checkedValue);
// What a printed cell shows: a tick column "√" or nothing, a number in the column's format, else
// the cell's text.
QString printedCellText(const GridPrintColumn& column, const QModelIndex& index);

// Lays the grid out on the device's pages (columns scaled down to the page width when wider),
// repeating the titles on each page and printing the footers after the last row. Answers the
// number of pages printed.
int printGrid(const GridPrintJob& job, QPagedPaintDevice* device);

// The number of pages printGrid would print on a device of that page size.
int gridPageCount(const GridPrintJob& job, QPagedPaintDevice* device);

} // namespace kv
