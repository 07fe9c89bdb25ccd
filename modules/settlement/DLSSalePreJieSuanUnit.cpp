/*
 * Defines the agent pre-settlement form purely by data: agentPre fills TPreJieSuanKind by
 * position, so its values must keep the order of that struct's members.
 */
#include "DLSSalePreJieSuanUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {

TPreJieSuanKind agentPre()
{
    return {QStringLiteral("frmDLSSalePreJieSuan"),
            QStringLiteral("代理商预结算单"),
            1,
            QStringLiteral("代理商"),
            QStringLiteral(" and SXDM='4'"),
            QStringLiteral("请先录入代理商！"),
            QStringLiteral("VW_JieSuanPreDLS"),
            QStringLiteral("代理商预结算单")};
}

} // namespace

TfrmDLSSalePreJieSuan::TfrmDLSSalePreJieSuan() : TPreJieSuanBase(agentPre()) {}

KV_REGISTER_CLASS(TfrmDLSSalePreJieSuan)
