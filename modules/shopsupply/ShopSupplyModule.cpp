// The entry points of the shop supply module library.
#include "kv/framework/ModuleEntry.h"

KV_MODULE_ENTRY_POINTS()
