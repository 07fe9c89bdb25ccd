#include "kv/framework/document/StateSteps.h"

#include <QDateTime>
#include <QString>
#include <QToolButton>

#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv {

bool StateDateOpen(const QString& code, const QDateTime& date)
{
    const int closed = CheckBillDateClosed(code, date);
    if (closed == 0)
        return true;
    messageBox(closed == 1 ? QStringLiteral("单据日期在月结日期之内,操作终止！！")
                           : QStringLiteral("单据日期在盈亏日期之内,操作终止！！"),
               QString(), MessageButtons::Ok, MessageKind::Plain);
    return false;
}

void RunServerStep(QToolButton* button, const std::function<void()>& step)
{
    try {
        step();
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        ShowWaitMessage(QString());
        messageBox(QStringLiteral("远程数据连接错误！"), QString(), MessageButtons::Ok, MessageKind::Error);
        if (button != nullptr)
            button->setEnabled(true);
        throw EAbort();
    }
}

} // namespace kv
