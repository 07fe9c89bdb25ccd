// The entry points of the basics module library.
#include "kv/framework/ModuleEntry.h"

KV_MODULE_ENTRY_POINTS()
