#pragma once

#include <QString>
#include <QStringList>

#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/StatWindowUnit.h"

class QAction;

namespace kv {
class DataSet;
}

// What a channel shipment window is made of: its names, its grid's columns and layout name, the rights
// of its export and of the cost column, and its export's title and warehouse heading.
struct RouteShipmentValues {
    const char* formName = "";
    const char* caption = ""; // also the layout's list name
    const char* exportRight = "";
    const char* costRight = "";
    const char* exportTitle = "";
    const char* warehouseHeading = ""; // "渠道仓库:"
    QVector<StatLevelColumn> columns;
};

// The channel shipments per dealer warehouse on one level of the levels frame: the dealer names from the
// downloaded warehouse cache, the saved layout on show and after every run, then the rights (the cost
// column only with its right, also in the column chooser), the export by the grid writer with its
// title rows into the chosen file + ".xls".
class TRouteShipmentWindow : public TStatWindow {
    Q_OBJECT
public:
    TRouteShipmentWindow(const RouteShipmentValues& values, const StatWindowValues& window);
    ~TRouteShipmentWindow() override;

    TStatLevels* cxGrid1 = nullptr;
    kv::DataSet* StorageList = nullptr; // the warehouse cache
    QAction* N1 = nullptr;              // 过滤
    QAction* N2 = nullptr;              // 取消过滤
    QAction* N3 = nullptr;              // 显示格式
    QAction* N4 = nullptr;              // 保存格式

    void RzBitBtn1Click() override;
    virtual QString conditionText() const = 0; // without its leading " and"
    kv::DataSet* result() const;

protected:
    void doShow() override;
    // Fills the result for the condition.
    virtual void fill(kv::DataSet& set) = 0;
    void applyRights();
    void showColumns(); // "显示格式": the cost column's entry locked without its right
    void exportSheet(const QString& dealer, const QString& from, const QString& to);
    const RouteShipmentValues& shipment() const { return m_shipment; }

private:
    RouteShipmentValues m_shipment;
};
