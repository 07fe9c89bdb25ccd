#include "kv/testsupport/MoveWhileWaiting.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace kvtest {

namespace {

bool waitWindowShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), "TWaitForm") == 0)
            return true;
    return false;
}

} // namespace

bool moveWhileWaiting(int pass, const std::function<void()>& start, const std::function<void()>& move)
{
    int passes = 0;
    bool moved = false;
    // A zero timer fires once in every event pass; it goes with this function.
    QTimer each;
    QObject::connect(&each, &QTimer::timeout, [&] {
        if (!waitWindowShown() || ++passes < pass)
            return;
        each.stop();
        moved = true;
        move();
    });
    each.start(0);
    start();
    QApplication::processEvents();
    return moved;
}

} // namespace kvtest
