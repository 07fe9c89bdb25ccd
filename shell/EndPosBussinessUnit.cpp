#include "kv/shell/EndPosBussinessUnit.h"

void ShowEndPosBussiness() {}
