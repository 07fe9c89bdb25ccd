#pragma once

// Copies of a server database's tables with their columns and indexes and no triggers: where a
// routine's floor makes the plain inserts of the rows the routine writes.

#include <initializer_list>

#include <QString>

struct sqlite3;

namespace kvbench {

// The copy of a table: the table's name after "Plain".
QString plainName(const char* table);

// Creates the copy of each table on db with the table's definition and its indexes (renamed alike),
// without its triggers; withRows fills each copy with the table's rows, so it holds what the table
// holds when a routine writes into it.
void createPlainCopies(sqlite3* db, std::initializer_list<const char*> tables, bool withRows);

} // namespace kvbench
