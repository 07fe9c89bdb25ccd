#pragma once

// The figure of a document form's search panel: from the click on its find button with a product
// condition (A26001 through the product picker) or a state box's item to the documents listed and the first one's lines
// drawn, against the server's own time for the search statement the form sent. Used by the module
// benchmarks over their own generated documents.

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace kvbench {

struct PanelSearch {
    QStringList fixtureSql; // the generated documents
    QString operatorCode;
    QString password;
    QString module;       // the module library
    QString formClass;    // the registered form
    QString listGrid;     // the document list
    QString linesGrid;    // the current document's lines
    QString findButton;   // the panel's "查找"
    QString sentPrefix;   // how the search statement begins
    QString documentName; // "requests", "applications": the printed line
    int documents = 0;
    int lines = 0;
    // A state box and its item chosen instead of the product condition (empty: the product), and
    // what the sent statement then holds.
    QString stateBox;
    QString stateItem;
    QString sentHolds = QStringLiteral("ProductID");
    // How the first document's lines statement begins; given, the baseline is the server's own time
    // for both statements plus one render of the form the click refills.
    QString linesPrefix;
};

void measurePanelSearch(benchmark::State& state, const PanelSearch& search);

} // namespace kvbench
