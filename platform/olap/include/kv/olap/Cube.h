#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace kv {

class Cube;

// The area a field stands in; the numbers are those the forms pass when they add a field.
enum class CubeOrientation { Hidden = 0, Column = 1, Row = 2, Data = 3, Page = 4 };

// What a data field shows per cell. On a row, column, page or hidden field the same property is the
// subtotal switch: 0 none, anything else subtotals.
namespace CubeSummary {
constexpr int Sum = 0;
constexpr int Count = 1;
constexpr int Calculated = 4; // the source is a formula over other fields by name ("JE/SL")
constexpr int NoSubtotals = 0;
constexpr int Subtotals = 1;
} // namespace CubeSummary

// How a row or column field orders its items.
namespace CubeSort {
constexpr int ByItems = 0;          // by the item texts; sortOrder 0 ascending, 1 descending
constexpr int ByDataAscending = 1;  // by the totals of data field sortReference
constexpr int ByDataDescending = 2; //
} // namespace CubeSort

// One field of a cube. Owned by the cube; every change reaches the cube's view.
class CubeField {
public:
    CubeField(const CubeField&) = delete;
    CubeField& operator=(const CubeField&) = delete;
    ~CubeField();

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString source() const { return m_source; } // the fed column, or the formula of a calculated field
    void setSource(const QString& source);
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    CubeOrientation orientation() const { return m_orientation; }
    // Moves the field to the end of another area, or to position (clamped) when one is given.
    void setOrientation(CubeOrientation orientation, int position = -1);
    int position() const; // 0-based within its area
    void setPosition(int position);

    float width() const { return m_width; }
    void setWidth(float width);
    bool isVisible() const { return m_visible; } // data fields: shown as columns
    void setVisible(bool visible);
    QString numberFormat() const { return m_numberFormat; } // "#####.##", "##", "0.00"
    void setNumberFormat(const QString& format);
    int summaryKind() const { return m_summaryKind; } // CubeSummary
    void setSummaryKind(int kind);
    bool isFormula() const { return m_formula; }
    void setFormula(bool formula);

    int sortMode() const { return m_sortMode; } // CubeSort
    void setSortMode(int mode);
    int sortReference() const { return m_sortReference; } // 0-based index among the data fields
    void setSortReference(int dataField);
    int sortOrder() const { return m_sortOrder; } // 0 ascending, 1 descending
    void setSortOrder(int order);

    // The distinct values fed to this field, in sort order; and the items the field filters out (a
    // row, column or page field keeps only the records whose value is not hidden).
    QStringList items() const;
    bool isItemVisible(const QString& item) const { return !m_hiddenItems.contains(item); }
    void setItemVisible(const QString& item, bool visible);
    QStringList hiddenItems() const { return m_hiddenItems; }
    void setHiddenItems(const QStringList& items);

private:
    friend class Cube;
    CubeField(Cube* cube, const QString& source, const QString& name, CubeOrientation orientation);
    void changed();

    Cube* m_cube;
    QString m_name;
    QString m_source;
    QString m_caption;
    CubeOrientation m_orientation;
    float m_width = 64;
    bool m_visible = true;
    QString m_numberFormat;
    int m_summaryKind;
    bool m_formula = false;
    int m_sortMode = CubeSort::ByItems;
    int m_sortReference = 0;
    int m_sortOrder = 0;
    QStringList m_hiddenItems;
};

// The fields of one area, or of all areas, in order.
class CubeFieldList {
public:
    int count() const;
    CubeField* field(int index) const; // null outside 0..count-1

private:
    friend class Cube;
    CubeFieldList(const Cube* cube, int area) : m_cube(cube), m_area(area) {}
    const Cube* m_cube;
    int m_area; // -1: all fields
};

// A pivot cube: fields in the row, column, data, page and hidden areas, rows fed by the form, and
// the view (headings and cells) computed from them.
//
// Feed: refresh() drops the rows, raises fetchData(), in which the form hands over its records with
// addRow(), and recalculates. A fed row has one value per slot: the row fields by position, then the
// column fields, the page fields and the data fields that are not calculated, in that order.
//
// View: rows and columns count from 0 and are walked with nextRow()/nextColumn(); heading levels
// count from 1. A row has one level per row field; its heading depth is the number of levels it
// carries (a subtotal row of level j carries j, the grand total 1). Columns likewise over the column
// fields, with one more level for the data field's caption when more than one data field is shown;
// without column fields each column is one data field and has depth 0.
class Cube : public QObject {
    Q_OBJECT
public:
    static constexpr int UnboundConnect = 99; // the rows come from fetchData()

    explicit Cube(QObject* parent = nullptr);
    ~Cube() override;

    CubeFieldList fields() const { return {this, -1}; }
    CubeFieldList rowFields() const { return {this, int(CubeOrientation::Row)}; }
    CubeFieldList columnFields() const { return {this, int(CubeOrientation::Column)}; }
    CubeFieldList dataFields() const { return {this, int(CubeOrientation::Data)}; }
    CubeFieldList hiddenFields() const { return {this, int(CubeOrientation::Hidden)}; }
    CubeFieldList pageFields() const { return {this, int(CubeOrientation::Page)}; }
    CubeFieldList areaFields(CubeOrientation area) const { return {this, int(area)}; }
    CubeField* addField(const QString& source, const QString& name, CubeOrientation orientation);
    void clearFields();                                // and the rows
    CubeField* fieldByName(const QString& name) const; // ignoring case

    bool autoDataRefresh() const { return m_autoDataRefresh; }
    void setAutoDataRefresh(bool on); // off: the view stays as it is until recalculate() or refresh()
    int connectType() const { return m_connectType; }
    void setConnectType(int type) { m_connectType = type; }

    void refresh();     // drops the rows, raises fetchData() in the unbound mode, recalculates
    void recalculate(); // the view from the rows held
    void addRow(const QVariantList& values);
    void clearRows();
    qsizetype recordCount() const;

    int rowCount();
    int columnCount();
    int nextRow(int row) { return row + 1; }
    int nextColumn(int column) { return column + 1; }
    int rowLevels();    // levels of the row headings: the number of row fields
    int columnLevels(); // levels of the column headings, at least 1
    int rowHeadingDepth(int row);
    int colHeadingDepth(int column);
    QString rowHeading(int row, int level);
    QString colHeading(int column, int level);
    double cellValue(int row, int column); // 0 for an empty cell
    bool isCellEmpty(int row, int column);
    QString cellText(int row, int column); // in the number format of the cell's data field
    int columnDataField(int column);       // index among the data fields, -1 when none

    // The layout as text (fields, areas, properties, item filters) and back. A text that is not a
    // layout fails with a reason and leaves the cube as it was; a loaded layout drops the rows.
    QString layoutText() const;
    bool setLayoutText(const QString& text, QString* error = nullptr);

signals:
    void fetchData();     // the cube asks for its rows (addRow)
    void fieldsChanged(); // a field was added, removed, moved or changed
    void viewChanged();   // the view was recalculated

private:
    friend class CubeField;
    friend class CubeFieldList;
    struct Private;
    void fieldChanged(bool layout);
    void ensureView();
    std::unique_ptr<Private> d;
    bool m_autoDataRefresh = true;
    int m_connectType = 0;
};

} // namespace kv
