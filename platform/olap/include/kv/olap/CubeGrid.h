#pragma once

#include <QWidget>

class QHBoxLayout;
class QTableView;

namespace kv {

class Cube;
class CubeGridModel;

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
