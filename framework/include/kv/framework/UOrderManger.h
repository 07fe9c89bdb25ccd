#pragma once

#include <QList>
#include <QString>

#include "kv/framework/OkCancelDialog.h"

class QLabel;
namespace kv {
class StringGrid;
}

// The sort dialog of statistics grids. The caller gives the grid two rows and adds one row per
// stored grid column (caption in column 2, field name in column 4; the first in row 1); the
// operator ticks "选中" and "是否升序" and drags rows into the sort order; after OK the caller reads
// the rows top to bottom.
class TFrmOrderManager : public TOkCancelDialog {
    Q_OBJECT
public:
    TFrmOrderManager();
    ~TFrmOrderManager() override;

    kv::StringGrid* Rzgrid = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    // A column row after the rows filled so far (row 1 for the first).
    void addColumn(const QString& caption, const QString& fieldName);

    struct SortColumn {
        QString fieldName;
        bool ascending = true;
        bool operator==(const SortColumn&) const = default;
    };
    // The ticked rows in row order.
    QList<SortColumn> sortColumns() const;

    // Moves a data row to another data row's place, the rows between shifting by one.
    void moveRow(int from, int to);

    void RzgridSelectCell(int col, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_filled = 0;
    int m_dragRow = -1;
};
