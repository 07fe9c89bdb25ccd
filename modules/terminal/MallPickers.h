#pragma once

#include <functional>

#include <QString>

#include "kv/framework/StatConditionUnit.h"

namespace kv {
class ButtonEdit;
}

// What the mall analyses share besides the band grid: their pickers, and a run a click during it
// does not start again.

// The mall picker (the brand's own shops, several): on OK the box shows the names and filter becomes
// prefix + the picker's clause, empty without one; false when cancelled (nothing changes).
bool PickMalls(kv::ButtonEdit* box, QString& filter, const QString& prefix = QStringLiteral(" and CustomerID "));
// The product picker (several), the same way.
bool PickProducts(kv::ButtonEdit* box, QString& filter, const QString& prefix = QStringLiteral(" and  ProductID "));
// The same two pickers as boxes of a condition panel.
StatPickerBox MallBox(const QString& name, const QString& caption, const QString& prefix);
StatPickerBox ProductBox(const QString& name, const QString& caption);
// Lets pending messages run, then runs, unless a run under the same flag is going on (a click queued
// before the run's own guard is set does nothing).
void RunOnce(bool& busy, const std::function<void()>& run);
