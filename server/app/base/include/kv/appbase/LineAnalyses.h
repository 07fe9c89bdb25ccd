#pragma once

#include <QString>
#include <QStringList>

namespace tsql {
struct ProcedureCall;
} // namespace tsql

namespace appbase {

// What one analysis procedure reads: the line views it accepts (sent trimmed, any case), the price
// columns of SpList it accepts after a "/" (none: no price part), the view's own columns it answers
// (the view aliased v), whether it adds the area levels of DM1's warehouse, and the order of the rows.
struct LineAnalysis {
    QString procedure;
    QStringList views;
    QStringList prices;
    QString columns;
    bool areas = true;
    QString order = QStringLiteral("v.DJRQ, v.DJBH, v.MXBH");
};

// The document line columns every line view of the shop supply, wholesale, purchase and channel
// documents carries.
QString documentLineColumns();

// Answers the analysis of (source, condition, third): the view's rows under the condition with the
// product's class, brand, season, year and property names, DM1's ABC class, Year, Month and Week of
// DJRQ, QYMC1..n and, with a price after "/", PRICE and CASEJE = PRICE × SL. An unknown view or price
// is refused.
void answerLineAnalysis(tsql::ProcedureCall& call, const LineAnalysis& analysis);

} // namespace appbase
