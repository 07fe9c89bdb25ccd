// The entry points of the terminal sales module library.
#include "kv/framework/ModuleEntry.h"

KV_MODULE_ENTRY_POINTS()
