/*
 * Builds a small progress window with a bar running from 0 to 100, places it and shows it, all in
 * the constructor, so creating the object is enough to put it on screen.
 */
#include "kv/framework/bar.h"

#include <QGuiApplication>
#include <QScreen>

#include "kv/rtl/Application.h"
#include "kv/widgets/ProgressBar.h"

Tbarform::Tbarform()
{
    setObjectName(QStringLiteral("barform"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCaption(QStringLiteral("正在整理数据请稍候 . . . . . ."));
    setFixedSize(420, 48);
    ProgressBar1 = new kv::ProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 14, 404, 20);
    ProgressBar1->setBarColor(QColor(0, 0, 166));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setPosition(0);

    QRect area;
    if (QWidget* main = kv::application().mainForm(); main && main->isVisible())
        area = main->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Centred on the visible main form, else on the primary screen: in an area 1920 wide starting
    // at 0, x is (1920 - 420) / 2 = 750. With neither, the position is left alone.
    if (area.isValid())
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    show();
}

Tbarform::~Tbarform() = default;

void Tbarform::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }
