#pragma once

// The figure of a request execution dialog's "获取商品可用数": from the click to the list of the
// request's open lines redrawn with their usable quantities, over a generated stock journal, against
// the server's own time for the procedure the dialog sent, run in-process on its database file. Used
// by the module benchmarks over their own generated requests.

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace kvbench {

// Ten warehouses' journal (CK00 to CK09) of 1,200 variants each: products P0000 to P0099, colours
// 00 to 02, sizes 0 to 3.
QString stockJournalSql(int rows);

struct UsableFetch {
    QStringList fixtureSql; // the journal and the generated request
    QString operatorCode;
    QString password;
    QString module;    // the module library
    QString formClass; // the request form
    QString request;   // the request's number
    QString dialog;    // the execution dialog's component name
    QString kindName;  // "request", "shop request": the printed line
    int lines = 0;     // the request's open lines
    int journalRows = 0;
};

void measureUsableFetch(benchmark::State& state, const UsableFetch& fetch);

} // namespace kvbench
