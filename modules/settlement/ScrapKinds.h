#pragma once

#include "DiffSettleBillUnit.h"

namespace settlement {

// The values of the channel's or the shop's scrap bill form and red-offset bill form.
TSettleBillKind scrapKind(bool shop);
TSettleBillKind adjustmentKind(bool shop);

} // namespace settlement
