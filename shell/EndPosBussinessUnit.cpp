/*
 * Runs the dialog that ends the business day: it asks for confirmation, has the login checked and
 * then makes the remote end call. One dialog exists at a time, tracked by g_endDialog and built by
 * ShowEndPosBussiness when none is left.
 */
#include "kv/shell/EndPosBussinessUnit.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "kv/framework/GlobalUnit.h"
#include "kv/framework/md5.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

namespace {
QPointer<TPosBusinessDayDialog> g_endDialog;
}

TEndPosBussiness::TEndPosBussiness()
    : TPosBusinessDayDialog(QStringLiteral("EndPosBussiness"), QStringLiteral("结束营业"), QStringLiteral("结束营业"),
                            g_endDialog)
{
}

TEndPosBussiness::~TEndPosBussiness() = default;

void TEndPosBussiness::RzBitBtn1Click()
{
    // Declining leaves the dialog open, unlike the begin dialog, which closes itself.
    if (!kv::confirm(QStringLiteral("正在进行结束营业操作，请确认是否继续？")))
        return;
    const QString terminal = terminalCode();
    const QString clerk = clerkCode();
    const QString password = this->password();
    try {
        // The end call sits in the else branch, so it is made only after the login check gave a
        // non-empty answer.
        if (CallGetLogin(clerk, DigestToHex(DigestText(password)), terminal).isEmpty()) {
            kv::showWarning(QStringLiteral("用户身份验证失败！"));
        } else if (CallEndPosBusiness(terminal, terminal, clerk, password)) {
            // The begin's stored answer stays: only a failed begin empties it.
            kv::showInformation(QStringLiteral("POS前台营业已结束,数据已转入终端配货申请单！"));
        }
    } catch (...) {
        kv::showWarning(QStringLiteral("系统操作异常退出！"));
    }
    close();
}

TEndPosBussiness* EndPosBussiness() { return qobject_cast<TEndPosBussiness*>(g_endDialog.data()); }

void ShowEndPosBussiness()
{
    if (!g_endDialog)
        g_endDialog = new TEndPosBussiness();
    g_endDialog->showModal();
}
