/*
 * Sets up TFairCodeList for the table OrderPoDuan with code PDDM and name PDMC, its own delete
 * question and a combo that starts unchosen.
 */
#include "PoDuanU.h"

#include <QComboBox>

namespace {

TCodeListParams waves()
{
    TCodeListParams p =
        TFairCodeList::fairList(QStringLiteral("PoDuan"), QStringLiteral("波段基础数据"), QStringLiteral("波段"),
                                QStringLiteral("OrderPoDuan"), QStringLiteral("PDDM"), QStringLiteral("PDMC"));
    p.deleteConfirm = QStringLiteral("当前波段信息将被删除，请确认是否继续");
    return p;
}

} // namespace

TPoDuan::TPoDuan() : TFairCodeList(waves()) { cxComboBox1->setCurrentIndex(-1); }

TPoDuan::~TPoDuan() = default;
