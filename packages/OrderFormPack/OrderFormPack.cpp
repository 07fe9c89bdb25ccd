/*
 * Makes the order unit's initialise and finalise functions the package's entry points.
 */
#include "PackageEntry.h"
#include "ProductStockOrderUnit.h"

KV_PACKAGE_ENTRY_POINTS(ProductStockOrderUnitInitialize, ProductStockOrderUnitFinalize)
