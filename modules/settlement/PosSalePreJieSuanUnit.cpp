/*
 * Gives the shared pre-settlement form its shop settings: IsDLS 0, parties limited to SXDM '3',
 * and the view its picker reads; then registers the class.
 */
#include "PosSalePreJieSuanUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TPreJieSuanKind shopPre()
{
    return {QStringLiteral("frmPosSalePreJieSuan"),
            QStringLiteral("POS销售预结算单"),
            0,
            QStringLiteral("商店"),
            QStringLiteral(" and SXDM='3'"),
            QStringLiteral("请先录入商店！"),
            QStringLiteral("VW_JieSuanPre"),
            QStringLiteral("POS销售预结算单")};
}

} // namespace

TfrmPosSalePreJieSuan::TfrmPosSalePreJieSuan() : TPreJieSuanBase(shopPre()) {}

KV_REGISTER_CLASS(TfrmPosSalePreJieSuan)
