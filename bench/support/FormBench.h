#pragma once

// The frame of a form benchmark: its session's options, and its measurement, where an error skips the
// benchmark with the text the client would show for it.

#include <exception>

#include <benchmark/benchmark.h>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/DataGrid.h"

namespace kvbench {

// A fresh reference server with the fixture, its calls logged, and the operator logged in.
inline kvtest::ClientSessionOptions formSession(const QStringList& fixture, const QString& code,
                                                const QString& password)
{
    kvtest::ClientSessionOptions options;
    options.server.logCalls = true;
    options.server.fixtureSql = fixture;
    options.operatorCode = code;
    options.password = password;
    return options;
}

// Moves the form's document list (the grid) to the row whose DJBH in the list's data set is number;
// false when no row has it.
inline bool moveToDocument(kv::Form* form, const char16_t* grid, const QString& set, const QString& number)
{
    auto* list = kv::widgetByName<kv::DataGrid>(form, grid);
    auto* header = form->findChild<kv::DataSet*>(set);
    for (int r = 0; r < list->rowCount(); ++r) {
        list->setCurrentRow(r);
        if (header->fieldByName(u"DJBH").asString().trimmed() == number)
            return true;
    }
    return false;
}

template <class Measure>
void runFormBench(benchmark::State& state, Measure&& measure)
{
    try {
        for (auto _ : state)
            measure(state);
    } catch (...) {
        state.SkipWithError(qPrintable(kv::Application::exceptionText(std::current_exception())));
    }
}

} // namespace kvbench
