#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "kv/testsupport/ClientSession.h"

namespace kv {
class Form;
}

namespace pricetest {

// A logged-in administrator with the call log on and the basics module loaded.
std::unique_ptr<kvtest::ClientSession> session();

// One value of the server's database (NULL as "NULL").
QString dbValue(kvtest::ClientSession& session, const QString& sql);
// Runs SQL on the server's database file directly (a trigger that makes the server refuse a step).
void dbExec(kvtest::ClientSession& session, const QString& sql);
// A trigger that fails every change of a table: the server refuses the step that writes it.
void refuseWrites(kvtest::ClientSession& session, const QString& table);

// The calls of the given methods since the mark, as "Method(arg, arg)".
qsizetype callMark(kvtest::ClientSession& session);
QStringList callsSince(kvtest::ClientSession& session, qsizetype mark, const QStringList& methods);

// Text of a field of the form's data set (by component name) at its current row.
QString fieldText(kv::Form* form, const QString& dataSet, const QString& field);
bool enabled(kv::Form* form, const QString& name);
// Types into a line edit and presses Enter.
void typeEnter(kv::Form* form, const QString& edit, const QString& text);

} // namespace pricetest

namespace kv {
class DataGrid;
}

namespace pricetest {

// The grid row whose field shows text; -1 when none.
int rowOf(const kv::DataGrid* grid, const QString& field, const QString& text);
void doubleClickRow(kv::DataGrid* grid, int row);
// The texts a grid shows in a field's column, top to bottom.
QStringList columnTexts(const kv::DataGrid* grid, const QString& field);
// Chooses the customer in the customer picker the next modal opens.
void pickCustomer(kvtest::ClientSession& session, const QString& code);

} // namespace pricetest
