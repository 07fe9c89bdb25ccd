#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

class QToolButton;

namespace kv {

class DataSet;
class ToolBar;

// A header flag a toolbar row tests: the field's text is "1" (trimmed first when trimmed) or it is not.
// A closed or empty header reads as not set, and so does a field the header lacks unless the table's
// flags are strict.
struct FlagTest {
    QString field;
    bool set = true;
    bool trimmed = false;
};
inline FlagTest isSet(const char* field) { return {QLatin1String(field), true, false}; }
inline FlagTest notSet(const char* field) { return {QLatin1String(field), false, false}; }
inline FlagTest isSetTrimmed(const char* field) { return {QLatin1String(field), true, true}; }
inline FlagTest notSetTrimmed(const char* field) { return {QLatin1String(field), false, true}; }

// The header's state a toolbar row needs.
enum class ToolbarState {
    Editing,    // edit or insert
    NotEditing, // anything but edit or insert
    Browsing,   // browse
    Document,   // browse on a row
    Never,
};

// How a table is applied.
struct ToolbarOptions {
    // Whether the operator holds a row's right (rows without one need none).
    std::function<bool(const QString&)> rightHeld = {};
    // A flag the header lacks raises kv::EDatabaseError, ending the pass there.
    bool strictFlags = false;
};

// What a row's own rule sees.
struct ToolbarContext {
    DataSet& header;
    ToolBar& toolBar;
    QToolButton& button;
    const ToolbarOptions& options;
    // The flag's text is "1" (raw).
    bool flag(const char* field) const;
    QString text(const char* field) const;
    bool right(const QString& name) const;
    bool editing() const;
    bool browsing() const;
    bool document() const;
};

// One row of a toolbar table: the buttons it governs (object names or captions, exact) are enabled
// when every flag test holds (tested in order, up to the first that fails), then the operator holds
// the right, and the header is in the state. A row with a rule decides by the rule instead (nullopt
// leaves the button as it is).
struct ToolbarRow {
    QStringList buttons;
    ToolbarState state = ToolbarState::Document;
    QList<FlagTest> flags = {};
    QString right = {};
    std::function<std::optional<bool>(const ToolbarContext&)> rule = {};
};

using ToolbarTable = QList<ToolbarRow>;

// Sets each button of the toolbar, in the toolbar's order, by the first row that names it (object name
// or caption); buttons no row names keep their state.
void ApplyToolbarTable(const ToolbarTable& table, DataSet& header, ToolBar& toolBar,
                       const ToolbarOptions& options = {});

} // namespace kv
