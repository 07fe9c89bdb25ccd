/*
 * Builds the shared settlement bill from the channel adjustment settings and registers its class.
 */
#include "RoutePeihuoAdjustmentUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "ScrapKinds.h"

TRoutepeihuoAdjustmentFrm::TRoutepeihuoAdjustmentFrm() : TDiffSettleBill(settlement::adjustmentKind(false)) {}

KV_REGISTER_CLASS(TRoutepeihuoAdjustmentFrm)
