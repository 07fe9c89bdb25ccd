#pragma once

#include <QString>

// Whether the operator holds a rights item: the code (a rights code, a dash and three digits, as
// "101-001-001") is looked up in the main window's VW_LimitListMX by FunctionsItemID, whole value,
// letter case ignored. Raises kv::EInvalidOperation when there is no main window.
bool HasRightsItem(const QString& itemCode);
