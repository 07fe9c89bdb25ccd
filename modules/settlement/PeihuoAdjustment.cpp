/*
 * Runs the shared settling-bill form with the kind that adjustmentKind(true) returns.
 */
#include "PeihuoAdjustment.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "ScrapKinds.h"

TPeihuoadjustmentFrm::TPeihuoadjustmentFrm() : TDiffSettleBill(settlement::adjustmentKind(true)) {}

KV_REGISTER_CLASS(TPeihuoadjustmentFrm)
