/*
 * Moves a list's cursor while the wait window of an earlier move is still showing, to test what
 * the program does with a move inside a move. A zero timer watches for that window from within the
 * event passes that the first move itself runs.
 */
#include "kv/testsupport/MoveWhileWaiting.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "kv/data/DataSet.h"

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
        // Passes count only while the wait window shows. With pass 3 the first two return here and
        // the third moves.
        if (!waitWindowShown() || ++passes < pass)
            return;
        // Stopped before move(), which may run events itself and would otherwise fire the timer
        // again.
        each.stop();
        moved = true;
        move();
    });
    each.start(0);
    start();
    QApplication::processEvents();
    return moved;
}

// The answer is empty unless the second move was made and the list ended on record 2.
QString moveOnWhileWaiting(int pass, kv::DataSet& list)
{
    if (list.recordCount() < 3
        || !moveWhileWaiting(
            pass, [&] { list.setRecNo(1); }, [&] { list.setRecNo(2); })
        || list.recNo() != 2)
        return {};
    return list.fieldByName(u"DJBH").asString().trimmed();
}

QStringList fieldTexts(kv::DataSet& set, QStringView field)
{
    QStringList texts;
    for (set.first(); !set.eof(); set.next())
        texts << set.fieldByName(field).asString().trimmed();
    return texts;
}

} // namespace kvtest
