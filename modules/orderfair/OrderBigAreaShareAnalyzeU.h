#pragma once

#include <QString>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QComboBox;

namespace kv {
class ButtonEdit;
class DataSet;
class MergedCellGrid;
} // namespace kv

// "订货大区分货一览表": for one self-run big area and fair, each ordered product colour with the
// share of every shop class and a mark per shop that ordered it; a subtotal row heads each product
// class (a collapsible node) and a total grid below follows the grid.
class TOrderBigAreaShareAnalyze : public TStatWindow {
    Q_OBJECT
public:
    TOrderBigAreaShareAnalyze();
    ~TOrderBigAreaShareAnalyze() override;

    QComboBox* cbFair = nullptr;
    kv::ButtonEdit* edtArea = nullptr; // 订货大区选择
    kv::MergedCellGrid* Grid = nullptr;
    kv::MergedCellGrid* TotalGrid = nullptr;
    QAction* N1 = nullptr; // 收缩
    QAction* N2 = nullptr; // 扩展
    QString AreaCode;

    void RzBitBtn1Click() override;
    void chooseArea();
    void exportClick();
    // The sheet's folder: [Export] Folder of Config.ini, else the program folder.

protected:
    void doShow() override;

private:
    void fill(kv::DataSet& colours, kv::DataSet& shares, kv::DataSet& shopOrders, kv::DataSet& shops,
              kv::DataSet& kinds);
    void closeClass(int head, int last);
    int m_kinds = 0;
    int m_shops = 0;
};
