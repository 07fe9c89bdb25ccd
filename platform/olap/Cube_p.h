#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

#include "kv/olap/Cube.h"

namespace kv {

// A number field's value for none.
inline constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The values one field received, one per fed record. A field in a data area at feed time keeps
// numbers (NaN for none), any other one keeps ids into its own dictionary of texts; the other form
// is made from it when the field has moved since.
struct FedColumn {
    enum class Kind { Ids, Numbers };
    Kind kind = Kind::Ids;
    std::vector<int32_t> ids;
    std::vector<QString> texts; // id -> text
    QHash<QString, int32_t> index;
    QHash<qint64, int32_t> dateTimes; // a date-time's id by its fields: its text is made once
    std::vector<double> numbers;
    bool hasNulls = false;
    // made on demand, dropped when the column grows
    std::vector<double> numbersFromIds;
    bool numbersFromIdsNulls = false;
    std::unique_ptr<FedColumn> idsFromNumbers;

    int32_t intern(const QString& text);
    void appendText(const QString& text) { ids.push_back(intern(text)); }
    void appendValue(const QVariant& value);
    void appendNumber(double v);
    void appendNull();
    // for the engine
    const FedColumn& asIds(); // this, or the ids made from the numbers
    const std::vector<double>& asNumbers(bool* hasNulls);
};

// One line (a view row, or a group of view columns): its headings and the sorted leaves it sums.
struct ViewLine {
    int depth = 0;
    QStringList headings; // level 1 first
    int first = 0;        // range of sorted leaves, inclusive
    int last = 0;
};

struct CubeViewData {
    std::vector<ViewLine> rows;
    std::vector<ViewLine> columnGroups;
    int rowLevels = 0;
    int columnLevels = 1;
    int columnFieldCount = 0;
    int dataPerGroup = 1;       // visible data fields, at least 1
    std::vector<int> dataIndex; // per data column in a group: index among the data fields (-1 none)
    QStringList dataCaptions;
    QStringList dataFormats;
    std::vector<double> cells; // rows x columns, NaN for empty
    int columns() const { return int(columnGroups.size()) * dataPerGroup; }
};

struct Cube::Private {
    std::vector<std::unique_ptr<CubeField>> fields;  // all, in the order they were added
    std::vector<std::unique_ptr<FedColumn>> columns; // per field, parallel to fields
    std::vector<CubeField*> areas[5];                // by orientation, in position order
    qsizetype records = 0;
    std::vector<int> slotOf; // per field: its slot in a fed row, -1 none
    bool slotsValid = false;
    CubeViewData view;
    bool viewValid = false;

    int indexOf(const CubeField* f) const;
    std::vector<CubeField*>& area(CubeOrientation o) { return areas[int(o)]; }
    void computeSlots();
};

// What the view is computed from: every field with its fed column, and the areas in position order.
struct CubeInput {
    std::vector<CubeField*> fields;
    std::vector<FedColumn*> columns;                // parallel to fields
    const std::vector<CubeField*>* areas = nullptr; // five, by orientation
    qsizetype records = 0;
};

CubeViewData computeCubeView(const CubeInput& input);

// Orders item texts: numbers by value before texts, texts by code point.
bool cubeItemLess(const QString& a, const QString& b);
// The positions of texts in that order (each text read as a number once).
std::vector<int> cubeItemOrder(const std::vector<QString>& texts);

} // namespace kv
