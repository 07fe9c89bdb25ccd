#pragma once

#include "kv/codelist/CodeListUnit.h"

// The parameters of the list of product property n (1 to 9).
TCodeListParams propertyListParams(int n);
