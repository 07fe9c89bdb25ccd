/*
 * Builds the shared settlement bill from the channel scrap settings and registers it.
 */
#include "RoutepeihuoscrapUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "ScrapKinds.h"

TRoutescrapFrm::TRoutescrapFrm() : TDiffSettleBill(settlement::scrapKind(false)) {}

KV_REGISTER_CLASS(TRoutescrapFrm)
