#pragma once

#include <functional>

#include <QString>

namespace kv {

class DataSet;

// Whether another workstation changed a document since this window read it, and the document read
// again. The document's rows are those of the set's base table whose numberColumn is number.

// True when a row the set changes or deletes is gone from the server or holds there no longer what
// the set read (its original values).
bool ChangedElsewhere(const DataSet& set, const QString& number, const QString& numberColumn = QStringLiteral("DJBH"));

// True when the server's row of the set's current row holds other values than the set shows (a
// row just saved that another workstation changed since), or is gone.
bool CurrentRowChangedElsewhere(const DataSet& set, const QString& number,
                                const QString& numberColumn = QStringLiteral("DJBH"));

// What the window says then: the save was refused and the document read again.
QString ChangedElsewhereText(const QString& number);

// The set's current row takes the server's values of its row, nothing pending; false when the
// server has no such row.
bool ReadRowAgain(DataSet& set, const QString& number, const QString& numberColumn = QStringLiteral("DJBH"));

// For a save the server refused, outside SaveHeaderThenLines: when another workstation changed the
// document (a pending row of the set, or its current row when nothing is pending: a header saved
// before its lines were refused), the set's changes are dropped, readAgain reads the document again and an error box
// says ChangedElsewhereText; true then. False (nothing done) when the refusal has another cause.
bool ReloadWhenChangedElsewhere(DataSet& set, const QString& number, const QString& numberColumn,
                                const std::function<void()>& readAgain);

} // namespace kv
