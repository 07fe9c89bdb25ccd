#pragma once

#include <functional>

#include <QString>

class TRouteBase;

namespace kv {
class DataSet;
}

// What changed the source: a saved, deleted or stopped successor.
enum class SourceChange { Saved, Deleted, Stopped };

// Writes the source's executed flag, read back from the server into cds, into every open form named
// formName (the source kind, over header table sourceHeader) when it equals expected: the form moves
// to the source (by its exact number), sets the flag and returns to the document it showed.
void UpdateOpenSources(kv::DataSet& cds, const QString& formName, const QString& sourceHeader, const QString& orderId,
                       const QString& expected, SourceChange change);

// The frame of those updates: for every open form named formName, the server's flag (flagField of
// flagQuery, read into cds, trimmed when trimmed) is compared with expected; when they agree, apply
// writes the document's header (current: the form shows it; otherwise the list is moved to it first),
// and the list returns to the document it showed. A form in edit is updated once it has left edit (cds
// is no longer used: each update reads the flag into a set of its own).
void UpdateOpenForms(kv::DataSet& cds, const QString& formName, const QString& flagQuery, const QString& flagField,
                     bool trimmed, const QString& expected, const QString& number,
                     const std::function<void(TRouteBase& form, kv::DataSet& header, bool current)>& apply);

// Runs write on header as a local change: posted, and marked saved unless the header already held
// other pending changes, so it does not go back to the server with the form's next save.
void WriteLocally(kv::DataSet& header, const std::function<void()>& write);
