#pragma once

#include <QAbstractTableModel>

#include "kv/olap/CubeGrid.h"

namespace kv {

class Cube;

// The cube's view as one table: heading rows, then the view's rows; heading columns, then the
// view's columns. Counts are taken at each reset, which follows the cube's changes once per pass of
// the event loop.
class CubeGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CubeGridModel(Cube* cube, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int headingRows() const { return m_headingRows; }
    int headingColumns() const { return m_headingColumns; }
    QString text(int row, int column) const;
    void reload();
    void setCellAttributeHook(CubeCellAttributeHook hook);

private:
    void schedule();
    Cube* m_cube;
    int m_headingRows = 0;
    int m_headingColumns = 0;
    int m_rows = 0;
    int m_columns = 0;
    bool m_pending = false;
    CubeCellAttributeHook m_attributes;
};

} // namespace kv
