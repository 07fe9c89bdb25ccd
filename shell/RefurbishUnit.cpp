#include "kv/shell/RefurbishUnit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScreen>

#include "kv/rtl/Application.h"
#include "kv/shell/LoginDDUnit.h"

namespace {

constexpr int RefurbishWidth = 334;
constexpr int RefurbishHeight = 61;

QPointer<TRefurbish> g_refurbish;

void centreOnMainForm(QWidget* w)
{
    QRect area;
    if (QWidget* main = kv::application().mainForm())
        area = main->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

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
    bsSkinStdLabel1->setGeometry(12, 20, RefurbishWidth - 24, 21);
    QPalette pal = bsSkinStdLabel1->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    bsSkinStdLabel1->setPalette(pal);

    centreOnMainForm(this);
    g_refurbish = this;
}

TRefurbish::~TRefurbish() = default;

void TRefurbish::doClose(kv::CloseAction& action)
{
    action = kv::CloseAction::Free;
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
    kv::application().processMessages();
    DownloadCacheTables(QStringLiteral("2"));
    form->close();
}
