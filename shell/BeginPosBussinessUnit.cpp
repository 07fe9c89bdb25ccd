#include "kv/shell/BeginPosBussinessUnit.h"

void ShowBeginPosBussiness() {}
