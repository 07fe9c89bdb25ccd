// The entry points of the production module library.
#include "kv/framework/ModuleEntry.h"

KV_MODULE_ENTRY_POINTS()
