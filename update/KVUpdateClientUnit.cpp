#include "kv/update/KVUpdateClientUnit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "kv/os/WindowTitle.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/update/DMServerUnit.h"
#include "kv/update/KVSourceUnit.h"
#include "kv/update/UpgraderUnit.h"
#include "kv/updatecommon/CommonUnit.h"

namespace kvupd {

namespace {

// Runs a step; its first error ends it and is dropped. False when it ended early.
template <typename F>
bool quietly(F step)
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TKVUpdateClient::TKVUpdateClient(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("KVUpdateClient"));
    FirstArgument = QCoreApplication::arguments().value(1);
    setCaption(QStringLiteral("系统更新中…"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    setFixedSize(520, 266);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);
    auto* row = new QHBoxLayout(Panel1);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedWidth(96);
    Image1->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a6ea5, "
                                         "stop:1 #9cc3e6);"));
    row->addWidget(Image1);
    auto* right = new QVBoxLayout;
    row->addLayout(right, 1);
    right->addWidget(new QLabel(QStringLiteral("更新信息："), Panel1));
    MemoLog = new QPlainTextEdit(Panel1);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    right->addWidget(MemoLog, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("下载信息："), Panel1));
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    status->addWidget(Label1, 1);
    right->addLayout(status);
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    right->addWidget(ProgressBar1);
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* bottom = new QHBoxLayout(Panel3);
    bottom->addWidget(new QLabel(QStringLiteral("Dorvik更新程序"), Panel3), 1);
    Button1 = new QPushButton(QStringLiteral("继续"), Panel3);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    bottom->addWidget(Button1);
    outer->addWidget(Panel3);

    Upgrader1 = new TUpgrader(this);
    Upgrader1->setObjectName(QStringLiteral("Upgrader1"));
    Upgrader1->VersionPattern = vpByNumber;
    Upgrader1->VersionAsNumber = 1;
    Upgrader1->OnProgress2 = [this](int single, int multi, quint32 remnant, quint32 speed) {
        Upgrader1Progress2(single, multi, remnant, speed);
    };
    Upgrader1->OnFileBegin = [this](const QString& url, const QString& local, qint64 size) {
        Upgrader1FileBegin(url, local, size);
    };
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(2000);
    kv::connect(Timer1, &QTimer::timeout, this, &TKVUpdateClient::Timer1Timer);
    kv::connect(Timer2, &QTimer::timeout, this, &TKVUpdateClient::Timer2Timer);
    kv::connect(Button1, &QPushButton::clicked, this, &TKVUpdateClient::Button1Click);
}

TKVUpdateClient::~TKVUpdateClient() = default;

void TKVUpdateClient::doShow()
{
    quietly([&] {
        AppFolder = kv::programDir();
        if (!AppFolder.endsWith(u'/'))
            AppFolder += u'/';
        IniFileName = AppFolder + QStringLiteral("KVUpdate.ini");
        MemoLog->clear();
        Timer2->start();
    });
    const kv::IniFile ini(kv::programFile(u"data.ini"));
    CustomerID = ini.readString(QStringLiteral("SoftType"), QStringLiteral("CustomerID"), QStringLiteral("0"));
    SoftTypeCode = ini.readString(QStringLiteral("SoftType"), QStringLiteral("SoftTypeCode"), QStringLiteral("0"));
}

void TKVUpdateClient::Timer2Timer()
{
    Timer2->stop();
    // The update runs only when the check found it due (or was skipped) with the shell closed, and
    // the server named the list and the version was read.
    bool due = false;
    const bool stepA = quietly([&] {
        ReadUpdateConfig();
        Timer1->start();
        if (FirstArgument.isEmpty()) {
            if (!CallCheckUpdateStatus(Version, CustomerID, SoftTypeCode)) {
                kv::application().terminate(0);
                throw kv::EAbort();
            }
        }
        if (kv::isWindowTitleOpen(ExeTitle)) {
            kv::showMessage(QStringLiteral("请先将打开的主应用程序全部退出，再更新！"));
            Button1->show();
            throw kv::EAbort();
        }
        due = true;
    });
    if (!stepA && (Button1->isVisible() || kv::application().isTerminated()))
        return;
    bool listed = false;
    quietly([&] {
        const QString mac = GetMACAddress(0);
        CallGetVInfo(Version, CustomerID, SoftTypeCode, mac, UpdateListURL, InfoNumber);
        bool ok = false;
        Upgrader1->UpdateInfoURL = UpdateListURL.toText(&ok);
        if (!ok || Upgrader1->UpdateInfoURL.isEmpty())
            throw kv::EAbort();
        const int number = Version.trimmed().toInt(&ok);
        if (!ok)
            throw kv::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Version));
        Upgrader1->VersionAsNumber = number;
        Upgrader1->VersionPattern = vpByNumber;
        Upgrader1->ExeName = ExeFile;
        listed = true;
    });
    if (due && listed)
        Upgrader1->Start();
}

void TKVUpdateClient::ReadUpdateConfig()
{
    if (!QFileInfo::exists(IniFileName)) {
        kv::showMessage(QStringLiteral("Update.inf配置错误，请重新配置！"));
        throw kv::EAbort();
    }
    const kv::IniFile ini(IniFileName);
    ExeFile = ini.readString(QStringLiteral("connect"), QStringLiteral("exe"), QStringLiteral("KVClient"));
    ExeTitle = ini.readString(QStringLiteral("connect"), QStringLiteral("exeName"),
                              QStringLiteral("Dorvik营销决策管理信息系统"));
    const kv::IniFile version(AppFolder + QStringLiteral("RTKV_Update.inf"));
    Version = version.readString(QStringLiteral("version"), QStringLiteral("version"), QStringLiteral("0"));
    if (Version.isEmpty())
        Version = QStringLiteral("0");
}

void TKVUpdateClient::Button1Click()
{
    Timer2->start();
    Button1->hide();
}

void TKVUpdateClient::Timer1Timer()
{
    const quint32 idle = IdleMilliseconds();
    TDMServer* dm = dmServer();
    if (idle >= 240000) {
        Label1->setText(QStringLiteral("系统正在自动与服务器断开.."));
        if (dm && dm->Socket->connected())
            dm->Socket->close();
        Label1->setText(QStringLiteral("当前系统已经与服务器断开..."));
        return;
    }
    if (idle >= 1000 || (dm && dm->Socket->connected()))
        return;
    kv::application().processMessages();
    try {
        if (!NetworkConnected())
            throw kv::ERemoteError(QStringLiteral("no network"));
        Label1->setText(QStringLiteral("系统正在尝试连接服务器,请稍后..."));
        ReconnectUpdateServer();
        if (!dm || !dm->Socket->connected())
            throw kv::ERemoteError(QStringLiteral("not connected"));
        Label1->setText(QStringLiteral("服务器连接成功..."));
    } catch (...) {
        Label1->setText(QStringLiteral("尝试连接失败,请检查网络连接!..."));
        throw kv::EAbort();
    }
}

void TKVUpdateClient::WriteUpdateLog(const QString& fileName, const QString& text) const
{
    bool ok = false;
    const qint64 number = InfoNumber.isNull() ? 0 : InfoNumber.toText(&ok).toLongLong();
    kvupd::WriteLog(fileName, text + QStringLiteral("  ") + QString::number(number));
}

void TKVUpdateClient::Upgrader1Progress2(int SingleProgress, int MultiProgress, quint32 RemnantTime, quint32 Speed)
{
    Q_UNUSED(SingleProgress);
    // A download's pieces come far more often than the figures can be read: they are drawn at most ten
    // times a second, and at the end.
    if (ProgressShown.isValid() && ProgressShown.elapsed() < 100 && MultiProgress < 100)
        return;
    ProgressShown.start();
    ProgressBar1->setValue(MultiProgress);
    Label1->setText(QStringLiteral("剩余时间: %1   速度: %2 kb/s").arg(FormatDuration(RemnantTime)).arg(Speed));
}

void TKVUpdateClient::Upgrader1FileBegin(const QString& url, const QString& localfile, qint64 Size)
{
    Q_UNUSED(Size);
    const QString line = url + QStringLiteral("===>") + localfile;
    MemoLog->appendPlainText(line);
    WriteUpdateLog(AppFolder + QStringLiteral("UpdateList.Log"), line);
}

} // namespace kvupd
