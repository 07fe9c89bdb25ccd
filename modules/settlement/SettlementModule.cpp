// The entry points of the settlement module library.
#include "kv/framework/ModuleEntry.h"

KV_MODULE_ENTRY_POINTS()
