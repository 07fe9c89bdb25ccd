#pragma once

#include <functional>

class QDateTime;
class QString;
class QToolButton;

namespace kv {

// The date tests of a document's state change on a warehouse or party (CheckBillDateClosed): a closed
// month says "单据日期在月结日期之内,操作终止！！", a profit-and-loss date on or after the date "单据日期在
// 盈亏日期之内,操作终止！！" (plain boxes); false after the message.
bool StateDateOpen(const QString& code, const QDateTime& date);

// Runs a state action pressed on the button: a failure (but kv::EAbort) hides the wait window, shows
// "远程数据连接错误！", enables the button again (when there is one) and ends in kv::EAbort.
void RunServerStep(QToolButton* button, const std::function<void()>& step);

} // namespace kv
