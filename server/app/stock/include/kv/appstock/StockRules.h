#pragma once

#include <vector>

#include <QString>
#include <QStringList>

struct sqlite3;

namespace appstock {

// What a rule's flag does to the stock of its warehouse: the giving side of a two-step move, the
// receiving side, or a document that books in one step.
enum class StockEvent { Out, In, One };

// One row of the booking rules: a document flag turning '1' books the document's lines into the
// journal CKJXCMX as SL * sign into the header's warehouse column.
struct StockRule {
    const char* kind;      // the repair code (Kind)
    const char* name;      // LXMC
    int ledgerColumn;      // SCol, 1 to 25
    const char* header;    // header table
    const char* lines;     // line table (joined by DJBH)
    const char* flag;      // the state flag that books
    const char* user;      // its user column (Operator)
    const char* date;      // its date column (RQ; the server date when blank)
    StockEvent event;      // OUT, IN or ONE
    const char* warehouse; // header column of the warehouse whose stock changes (CKDM), or an expression over h
    const char* otherParty = nullptr; // header column (or expression) of the other party (CKDM1), or none
    int sign;                         // +1 into the warehouse, -1 out of it
    const char* filter = nullptr;     // more condition on the header h, or none
    const char* outKind = nullptr;    // an IN rule's OUT of the same document, booked with it when missing; or none
    const char* repairKind = nullptr; // the repair code whose rebuild re-derives this rule too; or none
};

const std::vector<StockRule>& stockRules();
const StockRule* findStockRule(const QString& kind);
// The rules a repair code rebuilds: its own rule, then those that join it (repairKind).
std::vector<const StockRule*> repairRules(const QString& kind);
// The 25 kinds the stock repair runs, in its order; a kind without a rule yet rebuilds nothing.
const QStringList& repairKinds();

QString eventName(StockEvent event); // "OUT", "IN", "ONE"

// The journal's columns a projection yields, in order.
QString journalColumns();

// Which journal rows a projection derives: the booked event (flag '1'), the reversal of a stop
// (Stop '1', dated StopTime, negated; the caller says which events are booked), the event of a
// document whatever its flag (an IN booking its missing OUT), or the pending event (dated by
// document date).
enum class Projection { Booked, Reversal, Unflagged, Pending };

// The journal rows a rule derives from its lines with SL <> 0 under the header condition `where`
// (over h and l), as the journal's columns. RQ is the day of the date column, DJRQ the document's day.
// headerRow names the row those are read from: h, or NEW in a trigger on the header where `where` is
// h.DJBH = NEW.DJBH (the same row, whose days are then worked out once per statement, not per line).
QString ruleProjection(const StockRule& rule, Projection kind, const QString& where, const char* headerRow = "h");

// The condition on the header h under which a rule's event is booked: its flag, or for an OUT the
// flag of an IN of the rules that books it along.
QString bookedCondition(const std::vector<StockRule>& rules, const StockRule& rule);

// The open quantity (SL - SL3) of each open line of the checked, live, unfinished channel supply
// notices, purchase return notices and shop supply notices, as CKDM (the giving warehouse DM2), ProductID,
// SpProperty1, SpProperty2, SL; empty when the database has no notices.
QString noticeReserveRows(sqlite3* db);

// The shop rule's part in the same columns, by Information.SDUsableCountMethod: the open quantity of
// the checked, live, unfinished channel requests (SL - SL1, "CurrentStockAndRountOrder") or notices
// (SL - SL3, "CurrentStockAndRountNotice") giving from DM2; none under any other method.
QString shopReserveRows(sqlite3* db);

// Creates the triggers, guards and views of the rules whose tables exist; repeatable. Does nothing
// on a database without the journal. A new database gets those of stockRules().
void createStockObjects(sqlite3* db, const std::vector<StockRule>& rules);

} // namespace appstock
