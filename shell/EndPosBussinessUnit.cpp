#include "kv/shell/EndPosBussinessUnit.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "kv/framework/GlobalUnit.h"
#include "kv/framework/md5.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"

#include "PosBusinessDialog_p.h"

namespace {
QPointer<TEndPosBussiness> g_dialog;
}

TEndPosBussiness::TEndPosBussiness()
{
    setObjectName(QStringLiteral("EndPosBussiness"));
    const PosDayComponents parts = buildPosDayDialog(*this, QStringLiteral("结束营业"), QStringLiteral("结束营业"));
    bsSkinEdit1 = parts.bsSkinEdit1;
    bsSkinEdit2 = parts.bsSkinEdit2;
    bsSkinEdit3 = parts.bsSkinEdit3;
    RzBitBtn1 = parts.RzBitBtn1;
    RzBitBtn2 = parts.RzBitBtn2;
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TEndPosBussiness::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TEndPosBussiness::RzBitBtn2Click);
    kv::guard([this] { FormCreate(); });
}

TEndPosBussiness::~TEndPosBussiness() = default;

void TEndPosBussiness::FormCreate()
{
    bsSkinEdit1->clear();
    bsSkinEdit2->clear();
    bsSkinEdit3->clear();
}

void TEndPosBussiness::doShow()
{
    centrePosDayDialog(*this);
    bsSkinEdit1->setText(posDayTerminalCode());
    bsSkinEdit2->setFocus();
}

void TEndPosBussiness::doClose(kv::CloseAction& action)
{
    action = kv::CloseAction::Free;
    if (g_dialog == this)
        g_dialog = nullptr;
}

bool TEndPosBussiness::eventFilter(QObject* watched, QEvent* event)
{
    if (posDayEnterKey({bsSkinEdit1, bsSkinEdit2, bsSkinEdit3, RzBitBtn1, RzBitBtn2}, watched, event))
        return true;
    return kv::Form::eventFilter(watched, event);
}

void TEndPosBussiness::RzBitBtn1Click()
{
    if (!kv::confirm(QStringLiteral("正在进行结束营业操作，请确认是否继续？")))
        return;
    const QString terminal = bsSkinEdit1->text().trimmed();
    const QString clerk = bsSkinEdit2->text().trimmed();
    const QString password = bsSkinEdit3->text().trimmed();
    try {
        if (CallGetLogin(clerk, DigestToHex(DigestText(password)), terminal).isEmpty()) {
            kv::showWarning(QStringLiteral("用户身份验证失败！"));
        } else if (CallEndPosBusiness(terminal, terminal, clerk, password)) {
            // The day has ended: the cash register is not to be asked for until the next begin.
            if (kv::MainWindow* main = kv::mainWindow())
                main->PosBusinessResult.clear();
            kv::showInformation(QStringLiteral("POS前台营业已结束,数据已转入终端配货申请单！"));
        }
    } catch (...) {
        kv::showWarning(QStringLiteral("系统操作异常退出！"));
    }
    close();
}

void TEndPosBussiness::RzBitBtn2Click() { close(); }

TEndPosBussiness* EndPosBussiness() { return g_dialog; }

void ShowEndPosBussiness()
{
    if (!g_dialog)
        g_dialog = new TEndPosBussiness();
    g_dialog->showModal();
}
