/*
 * Gives the package entry points two functions that start its units and stop them in reverse
 * order.
 */
#include "BaseDataUnit.h"
#include "PackageEntry.h"
#include "ShangPinListUnit.h"

namespace {

void initializeUnits()
{
    BaseDataUnitInitialize();
    ShangPinListUnitInitialize();
}

void finalizeUnits()
{
    ShangPinListUnitFinalize();
    BaseDataUnitFinalize();
}

} // namespace

KV_PACKAGE_ENTRY_POINTS(initializeUnits, finalizeUnits)
