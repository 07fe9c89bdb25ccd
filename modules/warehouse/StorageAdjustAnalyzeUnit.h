#pragma once

#include "StorageCheckAnalyzeUnit.h"

// "仓库调整数据分析": the stock adjustment lines of a period, as the check pivot over vw_StorageAdjList.
class TStorageAdjustAnalyze : public TStorageCheckAnalyze {
    Q_OBJECT
public:
    TStorageAdjustAnalyze();
};
