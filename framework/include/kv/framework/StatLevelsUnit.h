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

// The levels frame of the statistics: N grid levels, each a read-only view over its own result set
// with its own layout list name; a run makes one level active and fills its set, the others stay
// closed. Footers and group sums follow the level's columns; the view's group box groups by one
// field.

enum class StatTotal { None, Sum, Average };

struct StatLevelColumn {
    QString field;
    QString title;
    int width = 80;
    StatTotal footer = StatTotal::None;
    QString footerFormat;  // "0", "0.00"
    QString groupFormat;   // "数量：0": the group rows' sum; empty: none
    QString displayFormat; // "0.00": the cells' format; empty: the field's
};

// A column of the table of a level: "0"/"0.00" footers, "数量：0" group rows.
StatLevelColumn StatColumn(const char* field, const char* title, StatTotal footer = StatTotal::None,
                           const char* footerFormat = "", const char* groupFormat = "");

struct StatLevel {
    QString dataSetName; // "CDS_NULL"
    QString listName;    // "库存统计_明细"
    QVector<StatLevelColumn> columns;
};

class TStatLevels : public QWidget {
    Q_OBJECT
public:
    TStatLevels(const QVector<StatLevel>& levels, QWidget* parent);
    ~TStatLevels() override;

    int levelCount() const;
    int activeLevel() const; // from 1; 0 before the first
    // Shows the level and, when it changes, applies its saved layout by position (rows beyond its
    // columns and rows naming a field it lacks are skipped).
    void setActiveLevel(int level);
    // Closes every set, then opens sql into the active level's set; its first fill applies its
    // saved layout again.
    void open(const QString& sql);
    // The same with the set filled by fill (a remote call in place of a statement).
    void open(const std::function<void(kv::DataSet&)>& fill);
    // Every fill applies the level's saved layout, not the first alone.
    void setLayoutOnEveryRun(bool every);
    void closeAll();

    kv::DataGrid* view(int level) const;
    kv::DataSet* dataSet(int level) const;
    kv::DataGrid* activeView() const;
    kv::DataSet* activeDataSet() const;
    kv::DataSet* layoutQuery() const; // ADOQ, on the local database
    // Columns of these fields (any case) stay hidden after every fill and layout, and the column
    // chooser offers them disabled. None by default.
    void setHiddenFields(const QStringList& fields);

    // The menu's commands on the active view.
    void saveLayout();                               // "保存格式"
    void clearLayout();                              // "清除格式": the active level's, then every column shown
    void showItems();                                // "显示格式"
    void showItems(const QStringList& lockedFields); // the same; those fields' entries cannot change
    void filterRows();                               // "过滤"
    void cancelFilter();                             // "取消过滤"
    void sortRows();                                 // "排序"
    void exportExcel(const QString& title, bool displayTexts = false); // "导出EXCEL": every row, groups expanded
    std::function<void(kv::DataSet&)> pictures;                        // "显示商品图片": set by the form
    void showPictures();

    // Settings; the defaults keep the frame as above.
    void setKeepsOtherSets(bool keeps);     // a fill leaves the other levels' rows
    void setColumnsRequired(bool required); // an answer lacking a level's column fails the fill
    // A double-click on a row of a listed level (all when empty) whose set has a DJBH hands the
    // trimmed number to open, once the click is handled.
    void setDetailOpen(const QVector<int>& levels, const std::function<void(const QString&)>& open);
    void clearAllLayouts();    // "清除格式": the rows of every level's name; the views unchanged
    void deleteActiveLayout(); // "清除格式": the active level's rows; the view unchanged

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The grid commands every statistics frame shares.
// The column chooser "显示项目": every column's title, ticked when shown; OK applies the ticks. The
// entries of the columns showing the locked fields (letter case ignored) cannot be changed. Trimmed:
// the titles are listed without their outer blanks.
void ShowGridItems(kv::DataGrid* grid, const QStringList& locked = {}, bool trimmed = false);
// "过滤": the filter dialog over the columns that show a data field of the grid's set; OK filters
// the set by its text, a text the set refuses leaves the rows as they were (and, unless swallowed,
// its error reaches the caller).
void FilterGridRows(kv::DataGrid* grid, bool swallowErrors = true);
// "取消过滤": every row again.
void CancelGridFilter(kv::DataSet* set);
// Hides the grid's columns of these fields (any case).
void HideGridFields(kv::DataGrid* grid, const QStringList& fields);
// The sort dialog over the columns that show a field; OK orders the grid's set by the ticked rows
// in their order. No ticked row keeps the order as it is.
void SortGridRows(kv::DataGrid* grid);
// The same over the columns that show a data field, into the named index of the grid's set: the ticked
// rows' fields in their order, the unticked "是否升序" descending, the ticked ones compared without
// letter case; the index replaces one of that name and becomes the set's order.
void SortGridRowsByIndex(kv::DataGrid* grid, const QString& indexName);
// The level's layout by position, skipping saved rows beyond the grid's columns.
void ApplyGridLayoutByPosition(kv::DataSet* query, const QString& listName, kv::DataGrid* grid);
