// The entry points of the order fair module library.
#include "kv/framework/ModuleEntry.h"

KV_MODULE_ENTRY_POINTS()
