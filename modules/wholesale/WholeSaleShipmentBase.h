#pragma once

#include <QString>
#include <QVector>

#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/StatWindowUnit.h"

class QAction;

namespace kv {
class DataSet;
}

// What a wholesale list over vw_WholeSalePeihuo is made of: its names (the caption is also the
// layout's list name), the kind it asks for, the export's right (none: always offered) and title, the
// cost column's right, the caption of the filter's undo and the template entry.
struct WholeSaleShipmentValues {
    const char* formName = "";
    const char* caption = "";
    const char* kind = "";
    const char* exportRight = "";
    const char* exportTitle = "";
    bool costRight = false;    // CBJE follows the ListLimit row "01301"
    bool templateItem = false; // "导入EXCEL模板" after "导出EXCEL"
    const char* cancelFilterCaption = "取消过滤";
    QVector<StatLevelColumn> columns;
};

// The wholesale shipment list's scheme: the filter panel (acceptance, period, send, the product and
// wholesaler pickers) into one condition, one remote call into the result, the saved layout on show
// and after every run, the menu's filter, column chooser, layout and sort into the index "xx", and the
// export by the grid writer into the chosen name + ".xls".
class TWholeSaleShipmentBase : public TStatWindow {
    Q_OBJECT
public:
    explicit TWholeSaleShipmentBase(const WholeSaleShipmentValues& values);
    ~TWholeSaleShipmentBase() override;

    TStatLevels* cxGrid1 = nullptr;
    QAction* EXCEL2 = nullptr; // 导入EXCEL模板, when the values ask for it
    QAction* N1 = nullptr;     // 过滤
    QAction* N2 = nullptr;     // 取消过滤 / 撤消过滤
    QAction* N3 = nullptr;     // 显示格式
    QAction* N4 = nullptr;     // 保存格式
    QAction* N5 = nullptr;     // 排序

    void RzBitBtn1Click() override;
    QString conditionText() const; // without its leading " and"
    kv::DataSet* result() const;
    QString wholesalerText() const; // the "批发商" edit's text

protected:
    void doShow() override;

private:
    void applyCostRight();
    int costRight() const;
    void showColumns();
    void exportSheet();
    WholeSaleShipmentValues m_values;
};
