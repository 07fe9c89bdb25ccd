#pragma once

#include <functional>

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QTableView;

namespace kv {

class Cube;
class CubeGridModel;

// What a form may change of a body cell before it is drawn. The attribute number is the cell's view
// row, so a test of its evenness shades alternate rows.
struct CubeCellAttributes {
    int row = 0;    // view row
    int column = 0; // view column
    int attribute = 0;
    QColor backColor; // invalid: the table's own
};
using CubeCellAttributeHook = std::function<void(CubeCellAttributes&)>;

// Shows a cube as a pivot table: a bar with one choice per page field above a table whose first
// rows hold the column headings and whose first columns hold the row headings. Follows the cube's
// changes on the next pass of the event loop.
class CubeGrid : public QWidget {
    Q_OBJECT
public:
    explicit CubeGrid(Cube* cube, QWidget* parent = nullptr);
    ~CubeGrid() override;

    Cube* cube() const { return m_cube; }
    QTableView* table() const { return m_table; }
    // The table's cell texts, for the first heading rows and columns as shown.
    QString text(int row, int column) const;
    int headingRows() const;
    int headingColumns() const;
    void showFieldChooser(); // not modal; the chooser edits the cube as it goes

    void setCellAttributeHook(CubeCellAttributeHook hook); // asked for every body cell drawn
    // The view row of the selection's first cell; -1 without a selection or on a heading row.
    int selStartRow() const;

signals:
    void dblClick(); // a double-click on the table

private:
    void rebuildPageBar();
    Cube* m_cube;
    CubeGridModel* m_model;
    QTableView* m_table;
    QWidget* m_pageBar;
    QHBoxLayout* m_pageLayout;
    bool m_pagePending = false;
};

} // namespace kv
