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

#include "PosBusinessDialog_p.h"

namespace {
QPointer<TBeginPosBussiness> g_dialog;
}

TBeginPosBussiness::TBeginPosBussiness()
{
    setObjectName(QStringLiteral("BeginPosBussiness"));
    const PosDayComponents parts =
        buildPosDayDialog(*this, QStringLiteral("前台收银初始化"), QStringLiteral("开始营业"));
    bsSkinEdit1 = parts.bsSkinEdit1;
    bsSkinEdit2 = parts.bsSkinEdit2;
    bsSkinEdit3 = parts.bsSkinEdit3;
    RzBitBtn1 = parts.RzBitBtn1;
    RzBitBtn2 = parts.RzBitBtn2;
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TBeginPosBussiness::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TBeginPosBussiness::RzBitBtn2Click);
    kv::guard([this] { FormCreate(); });
}

TBeginPosBussiness::~TBeginPosBussiness() = default;

void TBeginPosBussiness::FormCreate()
{
    bsSkinEdit1->clear();
    bsSkinEdit2->clear();
    bsSkinEdit3->clear();
}

void TBeginPosBussiness::doShow()
{
    centrePosDayDialog(*this);
    bsSkinEdit1->setText(posDayTerminalCode());
    bsSkinEdit2->setFocus();
}

void TBeginPosBussiness::doClose(kv::CloseAction& action)
{
    action = kv::CloseAction::Free;
    if (g_dialog == this)
        g_dialog = nullptr;
}

bool TBeginPosBussiness::eventFilter(QObject* watched, QEvent* event)
{
    if (posDayEnterKey({bsSkinEdit1, bsSkinEdit2, bsSkinEdit3, RzBitBtn1, RzBitBtn2}, watched, event))
        return true;
    return kv::Form::eventFilter(watched, event);
}

void TBeginPosBussiness::RzBitBtn1Click()
{
    if (!kv::confirm(QStringLiteral("正在进行POS前台营业初始化，请确认是否继续？"))) {
        close();
        return;
    }
    const QString terminal = bsSkinEdit1->text().trimmed();
    const QString clerk = bsSkinEdit2->text().trimmed();
    const QString password = bsSkinEdit3->text().trimmed();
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

void TBeginPosBussiness::RzBitBtn2Click() { close(); }

TBeginPosBussiness* BeginPosBussiness() { return g_dialog; }

void ShowBeginPosBussiness()
{
    if (!g_dialog)
        g_dialog = new TBeginPosBussiness();
    g_dialog->showModal();
}
