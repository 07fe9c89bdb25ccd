#pragma once

#include <QDate>
#include <QString>

#include "kv/rtl/MainWindow.h"

// What several warehouse windows share: the operator's code and a day as the statements write it.
namespace warehouse {

// The code of the signed-in operator, trimmed; none without a main window.
inline QString operatorCode()
{
    kv::MainWindow* main = kv::mainWindow();
    return main ? main->UserCode.trimmed() : QString();
}

inline QString isoDay(const QDate& day) { return day.toString(Qt::ISODate); }

} // namespace warehouse
