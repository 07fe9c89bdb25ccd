/*
 * Sets up the check analysis window for stock adjustments by handing TStorageCheckAnalyze its
 * captions, messages, codes and the view vw_StorageAdjList; it adds no behaviour of its own beyond
 * registering the class.
 */
#include "StorageAdjustAnalyzeUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

TStorageAdjustAnalyze::TStorageAdjustAnalyze()
    : TStorageCheckAnalyze({QStringLiteral("StorageAdjustAnalyze"), QStringLiteral("仓库调整数据分析"),
                            QStringLiteral("仓库调整数据分析"), QStringLiteral(" vw_StorageAdjList "),
                            QStringLiteral("调整仓库"), QStringLiteral("调整仓库不能为空，请选择！"),
                            QStringLiteral("调整日期"), QStringLiteral("调整仓库："), QStringLiteral("014-702-001"),
                            QStringLiteral("014-702-002"), false})
{
}

KV_REGISTER_CLASS(TStorageAdjustAnalyze)
