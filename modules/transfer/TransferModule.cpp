// The entry points of the transfer module library.
#include "kv/framework/ModuleEntry.h"

KV_MODULE_ENTRY_POINTS()
