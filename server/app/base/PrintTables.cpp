/*
 * Maps table names, compared in upper case, to print statements that registrars add and
 * registeredPrintStatement looks up.
 */
#include "kv/appbase/PrintTables.h"

#include <cstdio>
#include <cstdlib>

#include <QHash>

namespace appbase {

namespace {

QHash<QString, QString>& statements()
{
    // Created on first use, so it exists even for registrars constructed during static
    // initialisation.
    static QHash<QString, QString> byTable;
    return byTable;
}

} // namespace

PrintTableRegistrar::PrintTableRegistrar(const QString& table, const QString& sql)
{
    const QString key = table.toUpper();
    if (statements().contains(key)) {
        std::fprintf(stderr, "st_PrintTable: %s registered twice\n", qPrintable(table));
        std::abort();
    }
    statements().insert(key, sql);
}

QString registeredPrintStatement(const QString& table) { return statements().value(table.toUpper()); }

} // namespace appbase
