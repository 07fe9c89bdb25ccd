#pragma once

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QDateEdit;
class TStatCube;

namespace kv {
class DataSet;
} // namespace kv

namespace till {

// The daily in/sales/stock of the malls: per warehouse and variant the stock at the start of the
// month, the current stock and its amount, and per day of the month up to the end date what came
// in, went out and was sold with the day-end stock, from CustAveryDayInOutStockSub and
// st_CustAveryDayInOutStock, in the pivot.
class TFrmEveryDayInOutStock : public TStatWindow {
    Q_OBJECT
public:
    TFrmEveryDayInOutStock();
    ~TFrmEveryDayInOutStock() override;

    TStatCube* Cube = nullptr;
    kv::DataSet* CDS_Main = nullptr; // the stock levels
    kv::DataSet* cds1 = nullptr;     // the day movements
    QDateEdit* RzDateTimeEdit1 = nullptr;
    QDateEdit* RzDateTimeEdit2 = nullptr;
    QAction* N1 = nullptr; // 显示格式
    QAction* N2 = nullptr; // 保存格式

    void RzBitBtn1Click() override;
    QString condition() const;

protected:
    void doShow() override;

private:
    void endDateChanged();
    void feed();
};

} // namespace till
