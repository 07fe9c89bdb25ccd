#pragma once

#include "StorageAnalyzeBaseUnit.h"

// "仓库库存可用数数据分析": on-hand, uncertain, in-transit and usable quantities at a date.
class TStorageUsableCountAnalyze : public warehouse::TStorageAnalyzeBase {
    Q_OBJECT
public:
    TStorageUsableCountAnalyze();
    ~TStorageUsableCountAnalyze() override;

    QString runStatement() const override;

protected:
    QStringList headerLines() const override;
};
