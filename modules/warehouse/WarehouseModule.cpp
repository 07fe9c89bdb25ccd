// The entry points of the warehouse module library.
#include "kv/docsearch/BDSearchesUnit.h"
#include "kv/framework/ModuleEntry.h"

KV_MODULE_ENTRY_POINTS()

// The module's document search window, with the warehouse documents' variant.
KV_REGISTER_CLASS(TBDSearches)

namespace {
const bool WarehouseSearchVariantSet = [] {
    SetModuleSearchVariant(WarehouseSearchVariant());
    return true;
}();
} // namespace
