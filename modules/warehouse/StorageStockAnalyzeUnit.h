#pragma once

#include "StorageAnalyzeBaseUnit.h"

class QCheckBox;

namespace kv {
class DataSet;
}

// "仓库现存量数据分析": the stock on hand at a date, valued by two price columns; the cost price and
// cost amount only for an operator who may see them and ticks "成本价".
class TStorageStockAnalyze : public warehouse::TStorageAnalyzeBase {
    Q_OBJECT
public:
    TStorageStockAnalyze();
    ~TStorageStockAnalyze() override;

    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* notCostPrice = nullptr;
    QCheckBox* CostPrice = nullptr; // "成本价"

    QString runStatement() const override;

protected:
    void doShow() override;
    QStringList headerLines() const override;
    void openResult() override;
    void finishRun() override;
};
