/*
 * Helpers for building windows: a named push button, and centring on the primary screen or over
 * the main form.
 */
#include "kv/rtl/Controls.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "kv/rtl/Application.h"

namespace kv {

QPushButton* createButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a QDialog push buttons are auto-default, so Enter would press whichever one has the
    // focus.
    button->setAutoDefault(false);
    return button;
}

namespace {

void centreIn(QWidget& window, const QRect& area)
{
    // Without a screen the area is invalid and the window stays put. For an area of 1920x1040 at
    // 0,0 the centre is 959,519, so a 400x300 window moves to 759,369.
    if (area.isValid())
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

QRect screenArea()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void centreOnScreen(QWidget& window) { centreIn(window, screenArea()); }

void centreOnMainForm(QWidget& window)
{
    Application* app = Application::instance();
    QWidget* main = app ? app->mainForm() : nullptr;
    centreIn(window, main && main->isVisible() ? main->frameGeometry() : screenArea());
}

} // namespace kv
