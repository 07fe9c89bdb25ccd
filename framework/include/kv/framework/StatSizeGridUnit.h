#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The size-column frame of the statistics: fixed columns, one quantity column per size position
// (WZ1..WZ25) titled from the size axis Guige2, the trailing total, price and amount; layout by
// field name or by position; title sort, filter, show, save and clear layouts, export with title lines.

struct StatSizeSet {
    QString dataSetName; // "CDS_MXG1"
    QString listName;
    int fixedColumns = 0;
};

// Where the frame's windows differ.
struct StatSizeGridOptions {
    bool totalsAfterSizes = false;  // the totals are the three columns after WZ25, not the last three
    int fixedWidth = 0;             // the fixed columns' width; 0: 80, names 120
    bool sortToggles = false;       // the same title again sorts ascending
    bool layoutByPosition = false;  // saved rows set the columns by position, not by field name
    bool evenClearClause = false;   // " or " between every term of the clear clause
    bool clearKeepsGrid = false;    // "清除格式" leaves the grid as it is until the next run
    bool clearShownList = false;    // "清除格式" deletes the shown set's list alone (DeleteListLayout)
    int exportRow = 4;              // the sheet row the exported grid starts at
    int totalColumns = 3;           // the summed columns after the sizes
    bool titleSort = true;          // a title click sorts the rows
    bool rowSelect = true;          // whole rows are selected, else single cells
    bool filterErrorsShown = false; // a filter the set refuses reaches the error box
    bool clearHidesColumns = false; // "清除格式" hides every column until the next run
    bool trimmedTitles = false;     // "显示格式" lists and "保存格式" keeps the titles without outer blanks
    bool layoutLast = false;        // the footers on before the layout: a failed layout leaves the rows shown
};

// One size of the axis: its name, group (GGWZ1) and position (GGWZ2).
struct StatSize {
    QString code;
    QString name;
    int group = 0;
    int position = 0;
};

// The highest position that gets a column: the result carries WZ1 to WZ25.
inline constexpr int StatSizePositions = 25;

// The titles of the size columns 1..positions (at most StatSizePositions) for groups size groups:
// "尺码|" and per group the first size's name at that place, " " in the first group and "_" in later
// ones where none stands.
QStringList SizeColumnTitles(const QVector<StatSize>& sizes, int groups, int positions);

class TStatSizeGrid : public QWidget {
    Q_OBJECT
public:
    TStatSizeGrid(const QVector<StatSizeSet>& sets, QWidget* parent, const StatSizeGridOptions& options = {});
    ~TStatSizeGrid() override;

    // Opens sql into the set, reads the size axis and builds every column; then the set's layout.
    // Sizes at positions beyond StatSizePositions get no column and are written to error.log.
    void run(int set, const QString& sql);
    // The same with the set filled by fill.
    void run(int set, const std::function<void(kv::DataSet&)>& fill);
    kv::DataGrid* grid() const; // DBGridEh1
    kv::DataSet* shown() const; // the set of the last run; nullptr before
    kv::DataSet* dataSet(int set) const;
    kv::DataSet* layoutQuery() const;
    // Columns of these fields (any case) stay hidden after every run and layout, and the column
    // chooser offers them disabled. None by default.
    void setHiddenFields(const QStringList& fields);
    // Columns of these fields (any case) are shown after every run and "清除格式", whatever a layout
    // says. None by default.
    void setShownFields(const QStringList& fields);

    void titleClick(const QString& fieldName); // descending by the field (then ascending, when it toggles)
    void filterRows();                         // "过滤"
    void cancelFilter();                       // "取消过滤"
    void showItems();                          // "显示格式"
    void sortRows();                           // "排序"
    void saveLayout();                         // "保存格式"
    void clearLayouts();                       // "清除格式": every list name of the frame
    void exportExcel(const QString& title, const QStringList& lines);
    std::function<void(kv::DataSet&)> pictures;
    void showPictures();

private:
    void applyLayout(const QString& listName);
    struct Private;
    std::unique_ptr<Private> d;
};
