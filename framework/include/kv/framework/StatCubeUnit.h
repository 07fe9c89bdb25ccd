#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "kv/framework/CubeUnit.h"
#include "kv/olap/Cube.h"

namespace kv {
class Cube;
class CubeGrid;
class DataSet;
} // namespace kv

// The cube frame of the analyses: the pivot fed from the result set in its fetch event, cream
// alternate rows, the saved layout or the default one built from the result's fields, the field
// chooser, clearing and the export of the view with header lines.

// A work table key: the last six bytes of a new GUID as twelve upper-case hexadecimal digits.
QString CubeRunKey();
// Adds the text fields QYMC1..QYMCn ("区域1".."区域n") to the unopened result set, n the deepest area
// level of VW_Area1; nothing when there is none.
void AddAreaLevelFields(kv::DataSet* result);
// Declares the result columns of an analysis, each "NAME label": a text of 20 characters ("/width" after
// the label gives another), a figure with two decimals shown "0.00" ("#" after the label).
void DeclareCubeFields(kv::DataSet& result, const QStringList& columns);

// A field of a window's default layout: its area, source column (and name), caption, whether it
// shows totals and, for a data field, its number format.
struct StatCubeField {
    kv::CubeOrientation area = kv::CubeOrientation::Row;
    QString name;
    QString caption;
    bool totals = true;
    QString format;
};

// A window's layout table: the default fields, the fields that keep their totals under a saved layout
// (upper-case names) and the saved data fields' format.
struct StatCubeLayout {
    QVector<StatCubeField> fields;
    QStringList keptTotals;
    QString dataFormat;
};

class TStatCube : public QWidget {
    Q_OBJECT
public:
    TStatCube(const QString& listName, QWidget* parent);
    ~TStatCube() override;

    kv::Cube* cube() const;              // DCube1
    kv::CubeGrid* view() const;          // its pivot table
    kv::DataSet* result() const;         // the result set the pivot is fed from
    kv::DataSet* layoutQuery() const;    // ADOQ
    void setResult(kv::DataSet* result); // another set feeds the next refresh
    // The feed takes each value from the result's column named like the cube field (LoadCubeDataByName).
    void setFeedByName(bool byName);
    // A source the result set lacks feeds an empty text (0 to a data field) instead of failing.
    void setMissingColumnsEmpty(bool empty);
    // A feed of the window's own in place of the result set's records (none: the result set).
    void setFeed(const std::function<void()>& feed);
    // The formats and page decimals loadLayout applies (the analyses' defaults unless set).
    void setLayoutRules(const CubeLayoutRules& rules);

    // The saved layout, or the default from the result's fields; true when a saved one was found.
    bool loadLayout(const QString& mode = QStringLiteral("0"));
    // The saved layout (mode "1": no fields of its own when none is saved), then the table's totals
    // and format on it; without one the table's fields. True when a saved one was found.
    bool loadTableLayout(const StatCubeLayout& table);
    // "清除格式" by deleting the layout ("删除格式成功！"), then the table's layout again.
    void deleteLayout(const StatCubeLayout& table);
    // Feeds the pivot from the result set: refresh with the automatic refresh off.
    void refresh();
    void saveLayout();  // "保存格式"
    void setupFields(); // "显示格式"
    // The same in the mode; the money fields offered only when allowed.
    void setupFields(const QString& mode, bool allowMoney);
    void clearLayout(bool reload); // "清除格式"; reload: the default layout at once
    // "导出EXCEL": the view under the title and header lines (the table's first row follows them).
    void exportExcel(const QString& title, const QStringList& lines);
    // The same from the sheet row firstRow on.
    void exportExcel(const QString& title, const QStringList& lines, int firstRow);

private:
    void fetchData();
    struct Private;
    std::unique_ptr<Private> d;
};
