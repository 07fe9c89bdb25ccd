#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// The steps the settlement module's bills share.
namespace settlement {

extern const char* const ConnectionError; // "远程数据连接错误！"

void errorBox(const QString& text);
// A box "提示" with the warning icon.
void hint(const QString& text);

// The server has the bill checked already: "该单据已审核，操作取消！" and true.
bool refusedAsChecked(const QString& number, const QString& table);

// The check's UPDATE of the current bill; on success the header row takes Checked, Checker and
// CheckTime and is marked saved (only that row). False when the server refused, said so.
bool checkBill(kv::DataSet& header, const QString& table, const QString& user);

// The delete statement of the current bill; on success the row leaves the list and the lines close.
// False when the server refused, said so.
bool deleteBill(kv::DataSet& header, kv::DataSet& lines, const QString& statement);

// The list's condition from the system's BillCount: the bills dated from that many days before the
// server date on (" djrq >='<date>'", a blank after it when BillCount is 0).
QString billCountCondition(kv::DataSet& information);

} // namespace settlement
