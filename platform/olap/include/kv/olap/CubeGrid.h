#pragma once

#include <functional>

#include <QColor>
#include <QWidget>

class QTableView;

namespace kv {

class Cube;
class CubeField;
class CubeFlowLayout;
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

// Shows a cube as a pivot table: its four areas, page, column, row and data (pageArea, columnArea,
// rowArea, dataArea), each a flow of field buttons at their captions' width that wraps where the
// width ends (a page field's button carries its item choice, named like the field; a click on a
// button opens the field chooser on that field), above a table whose first rows hold the column
// headings and whose first columns hold the row headings. Follows the cube's changes on the next
// pass of the event loop.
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
    // Not modal; the chooser edits the cube as it goes, starting on the field when one is given.
    void showFieldChooser(CubeField* field = nullptr);
    // An area's widget by the field orientation it holds (the hidden fields have none).
    QWidget* area(int orientation) const;

    void setCellAttributeHook(CubeCellAttributeHook hook); // asked for every body cell drawn
    // The view row of the selection's first cell; -1 without a selection or on a heading row.
    int selStartRow() const;

signals:
    void dblClick(); // a double-click on the table

private:
    void rebuildAreas();
    QWidget* fieldButton(CubeField* field, QWidget* area);
    Cube* m_cube;
    CubeGridModel* m_model;
    QTableView* m_table;
    QWidget* m_areas[4] = {};        // by orientation - 1: column, row, data, page
    CubeFlowLayout* m_flows[4] = {}; // their field buttons
};

} // namespace kv
