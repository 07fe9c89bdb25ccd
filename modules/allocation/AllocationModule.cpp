// The entry points of the allocation module library.
#include "kv/framework/ModuleEntry.h"

KV_MODULE_ENTRY_POINTS()
