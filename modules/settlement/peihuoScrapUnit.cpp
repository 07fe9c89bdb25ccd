/*
 * Sets up a TDiffSettleBill with scrapKind(true) and registers the class.
 */
#include "peihuoScrapUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "ScrapKinds.h"

TPerhuoScrapFrm::TPerhuoScrapFrm() : TDiffSettleBill(settlement::scrapKind(true)) {}

KV_REGISTER_CLASS(TPerhuoScrapFrm)
