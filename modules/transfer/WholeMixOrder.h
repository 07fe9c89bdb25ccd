#pragma once

#include <QString>

#include "kv/framework/document/DocumentKind.h"

namespace kv {
class DataSet;
} // namespace kv

// What the two windows over the batch distribution orders (WholeMixNotList) share: the kind with its
// rights map and toolbar table, and the state steps on the current order of the header set.
namespace wholemix {

// The kind of a window over the orders: its name, caption and rights prefix ("006-007-").
kv::DocumentKind orderKind(const QString& formName, const QString& caption, const QString& rightsPrefix);

// The order's Checked on the server: "该单据已审核，操作取消！" and true when set.
bool refusedChecked(const QString& number);

// The flag, person and date set in the loaded row alone (the server has them already).
void markLocally(kv::DataSet& header, const char* flag, const char* person, const char* time, const QString& user);

enum class StateStep { Check, Stop };
// The question, the server's Checked, then the statement; the row is marked only after the server
// took it, a refusal is reported. True when the order took the state.
bool setState(kv::DataSet& header, StateStep step, const QString& user);

// WholeMixOrdExe, then the statement and the row's mark; false (nothing shown) when the server refused.
bool execute(kv::DataSet& header, const QString& user);

// The question, then lines, picking list and header deleted in one text; the row is removed only after
// the server took it, a refusal is reported. True when the order went.
bool deleteOrder(kv::DataSet& header);

} // namespace wholemix
