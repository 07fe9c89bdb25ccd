/*
 * Runs the dialog that opens a business day at a cash register. After the operator confirms,
 * RzBitBtn1Click has the login checked, makes the remote begin call and keeps its answer in the
 * main window's PosBusinessResult. g_beginDialog tracks the one dialog: ShowBeginPosBussiness
 * fills it on demand and BeginPosBussiness reads it.
 */
#include "kv/shell/BeginPosBussinessUnit.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "kv/framework/GlobalUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/md5.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"

namespace {
QPointer<TPosBusinessDayDialog> g_beginDialog;
}

TBeginPosBussiness::TBeginPosBussiness()
    : TPosBusinessDayDialog(QStringLiteral("BeginPosBussiness"), QStringLiteral("前台收银初始化"),
                            QStringLiteral("开始营业"), g_beginDialog)
{
}

TBeginPosBussiness::~TBeginPosBussiness() = default;

void TBeginPosBussiness::RzBitBtn1Click()
{
    if (!kv::confirm(QStringLiteral("正在进行POS前台营业初始化，请确认是否继续？"))) {
        close();
        return;
    }
    const QString terminal = terminalCode();
    const QString clerk = clerkCode();
    const QString password = this->password();
    // Shared ending for failures. With true, used once the begin call was tried, it also clears
    // the stored answer, so an earlier day's result cannot pass for this one. With false, when the
    // login check throws, the earlier answer stays.
    const auto failed = [this](bool emptyAnswer) {
        ShowWaitMessage(QString());
        if (emptyAnswer) {
            if (kv::MainWindow* main = kv::mainWindow())
                main->PosBusinessResult.clear();
        }
        kv::showWarning(QStringLiteral("POS前台初始化失败！"));
        close();
    };
    QString answer;
    try {
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        if (CallGetLogin(clerk, DigestToHex(DigestText(password)), terminal).isEmpty()) {
            ShowWaitMessage(QString());
            kv::showWarning(QStringLiteral("用户身份验证失败！"));
            close();
            return;
        }
    } catch (...) {
        failed(false);
        return;
    }
    try {
        answer = CallBeginPosBusiness(terminal, terminal, clerk, password);
    } catch (...) {
        failed(true);
        return;
    }
    kv::MainWindow* main = kv::mainWindow();
    // An empty answer opens no day the cash register could rely on.
    if (answer.isEmpty() || !main) {
        failed(true);
        return;
    }
    main->PosBusinessResult = answer;
    ShowWaitMessage(QString());
    kv::showInformation(QStringLiteral("POS前台营业初始化成功，现在可以进行前台收银操作！"));
    close();
}

TBeginPosBussiness* BeginPosBussiness() { return qobject_cast<TBeginPosBussiness*>(g_beginDialog.data()); }

void ShowBeginPosBussiness()
{
    // QPointer turns null once the dialog is destroyed, so a new one is built then; a dialog that
    // still exists is shown again.
    if (!g_beginDialog)
        g_beginDialog = new TBeginPosBussiness();
    g_beginDialog->showModal();
}
