/*
 * Shows a small window while the cache tables are downloaded again. The window registers itself in
 * a file-wide pointer when constructed and leaves it on close, which lets other code reach it
 * through currentRefurbish during the download.
 */
#include "kv/shell/RefurbishUnit.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>

#include "kv/rtl/Application.h"
#include "kv/rtl/Controls.h"
#include "kv/shell/LoginDDUnit.h"

namespace {

constexpr int RefurbishWidth = 334;
constexpr int RefurbishHeight = 61;

QPointer<TRefurbish> g_refurbish;

} // namespace

TRefurbish::TRefurbish()
{
    setObjectName(QStringLiteral("Refurbish"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFormStyle(kv::FormStyle::StayOnTop);
    setCaption(QStringLiteral("加载档案"));
    setFixedSize(RefurbishWidth, RefurbishHeight);

    bsSkinStdLabel1 = new QLabel(this);
    bsSkinStdLabel1->setObjectName(QStringLiteral("bsSkinStdLabel1"));
    // Leaves 12 pixels free on both sides: 334 - 24 = 310 wide.
    bsSkinStdLabel1->setGeometry(12, 20, RefurbishWidth - 24, 21);
    QPalette pal = bsSkinStdLabel1->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    bsSkinStdLabel1->setPalette(pal);

    kv::centreOnMainForm(*this);
    g_refurbish = this;
}

TRefurbish::~TRefurbish() = default;

void TRefurbish::doClose(kv::CloseAction& action)
{
    action = kv::CloseAction::Free;
    // Emptied at close, so a form awaiting deletion is not handed out again.
    if (g_refurbish == this)
        g_refurbish = nullptr;
}

TRefurbish* currentRefurbish() { return g_refurbish; }

void RefreshCacheTables()
{
    TRefurbish* form = g_refurbish;
    if (!form)
        form = new TRefurbish();
    form->show();
    // Lets the window paint before the download starts.
    kv::application().processMessages();
    DownloadCacheTables(QStringLiteral("2"));
    form->close();
}
