#pragma once

#include <functional>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

#include "kv/codelist/MaintenanceFrame.h"

class QToolButton;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
class ToolBar;
} // namespace kv

// What the product maintenance forms share beyond the toolbar frame (MaintenanceFrame.h): the
// editors' states, the export of the list and small guards.

// Runs f when the block ends, however it ends.
template <typename F>
struct AtEnd {
    F f;
    ~AtEnd() { f(); }
};
template <typename F>
AtEnd(F) -> AtEnd<F>;

// Shows the wait window for the time of a block.
struct WaitWindow {
    WaitWindow();
    ~WaitWindow();
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
};

// Writes the list as the sheet file "<title>.xls" in the program folder with title as its heading;
// the set's controls and its scroll handler are held back meanwhile and restoreScroll puts the
// handler back.
void exportListToSheet(kv::DataSet& set, kv::DataGrid& grid, const QString& title,
                       const std::function<void()>& restoreScroll);
