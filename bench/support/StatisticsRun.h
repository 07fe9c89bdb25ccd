#pragma once

// The figure of a statistics window: from the click on "统计" to the grid drawn with its footer sums,
// through the module library against a reference server, against the server's own time for the
// statement the window sent.

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

class QWidget;

namespace kvbench {

struct StatisticsRun {
    const char* title;         // printed before the figures
    const char* formClass;     // opened from WarehouseModule
    const char* warehouseBox;  // the button edit whose picker chooses the warehouse
    const char* warehouse;     // ticked in the picker
    const char* grid;          // the grid the run fills
    const char* footerField;   // a summed column
    const char* statementHead; // the beginning of the statement the run sends
    int rows;                  // the rows the run must list
};

// Ticks the warehouse in the multiple-choice picker once it lists, then its OK.
void tickWarehouse(QWidget* dlg, const QString& code, int turns = 500);

// Opens the window on a fresh server with the fixture as the administrator, chooses the warehouse,
// times three runs after a first one and the server's own call; prints both and their ratio.
void measureStatisticsRun(benchmark::State& state, const StatisticsRun& run, const QStringList& fixture);

} // namespace kvbench
