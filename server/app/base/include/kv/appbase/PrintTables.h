#pragma once

#include <QString>

namespace appbase {

// A line table whose print rows are more than its lines: st_PrintTable answers this statement instead,
// the document number bound as ?1. An area registers its tables at load; a table registered twice
// stops the server at start.
class PrintTableRegistrar {
public:
    PrintTableRegistrar(const QString& table, const QString& sql);
};

// The statement registered for the table (letter case ignored); empty when none is.
QString registeredPrintStatement(const QString& table);

} // namespace appbase
