/*
 * Builds a small fixed-size progress window and keeps its bar in step with a plain integer that a
 * timer polls.
 */
#include "LoadProgress.h"

#include <QTimer>
#include <QVBoxLayout>

#include "kv/rtl/Guard.h"
#include "kv/widgets/ProgressBar.h"

TLoadProgressF::TLoadProgressF(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("LoadProgressF"));
    setCaption(QStringLiteral("数据装载中......"));
    setFormStyle(kv::FormStyle::StayOnTop);
    // CustomizeWindowHint drops the default title bar controls, leaving a title without a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ProgressBar1 = new kv::ProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setPosition(0);
    layout->addWidget(ProgressBar1);
    setFixedSize(255, 22);
    // Must follow setFixedSize: rect() already has to be 255 by 22 for its centre, (127, 10), to
    // be the right offset.
    if (owner)
        move(owner->window()->geometry().center() - rect().center());
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);
    kv::connect(Timer1, &QTimer::timeout, this, &TLoadProgressF::Timer1Timer);
    Timer1->start();
}

// Runs from the event loop, so a new Progress shows at the next tick and not while the loop is
// blocked.
void TLoadProgressF::Timer1Timer() { ProgressBar1->setPosition(Progress); }
