// The booking rules and what they generate on a new database: booking, unbooking and reversal
// triggers, the guards, and the pending and usable views.

#include "kv/appstock/StockRules.h"

#include <sqlite3.h>

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/Database.h"

namespace appstock {

namespace {

// Turns one table of rules into the SQLite triggers and views that keep the journal CKJXCMX in
// step with the documents. A rule ties a header flag to signed journal rows: ruleProjection
// renders it as a SELECT, which ruleObjects wraps in triggers and pendingView collects for
// documents not yet flagged. Booking then happens inside SQLite, when a statement changes a flag,
// a Stop mark or a line. The usable views sum the journal, the pending OUTs and the open notice
// lines. createStockObjects joins it all into one script, and the lookups give other code the same
// rules.
const char* const kShopMoveGiving =
    "COALESCE((SELECT NULLIF(TRIM(c.DefStock), '') FROM CustomerList c WHERE c.CustomerID = h.DM2), h.DM2)";
// Both expressions need the header under the alias h. The outer COALESCE falls back to the
// document's own code when the customer row is missing as well as when its DefStock is blank. The
// parentheses in the text are what partyColumn recognises an expression by.
const char* const kShopMoveReceiving =
    "COALESCE((SELECT NULLIF(TRIM(c.DefStock), '') FROM CustomerList c WHERE c.CustomerID = h.DM1), h.DM1)";

// The kind names the triggers and is the lookup key, so it must stay unique. An outKind must name
// a rule on the same header, because the booking and unbooking triggers read the OUT's flag and
// dates from that header row. Rules may share a header: their filters then decide which one yields
// rows, as 'QS' and 'QR' do on RoutePeihuoDiffList. The sign is independent of the event: a
// difference is an IN with sign -1, so a line of 3 books -3 in DM1.
const std::vector<StockRule> kRules = {
    {.kind = "StorageAdjList_IN",
     .name = "库存调整",
     .ledgerColumn = 13,
     .header = "StorageAdjList",
     .lines = "StorageAdjListMX",
     .flag = "Checked",
     .user = "Checker",
     .date = "CheckTime",
     .event = StockEvent::One,
     .warehouse = "DM2",
     .sign = 1},
    {.kind = "RoutePeiHuoList_Out",
     .name = "渠道配货出库",
     .ledgerColumn = 4,
     .header = "RoutePeihuoList",
     .lines = "RoutePeihuoListMX",
     .flag = "Send",
     .user = "Sender",
     .date = "SendTime",
     .event = StockEvent::Out,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = -1},
    {.kind = "RoutePeiHuoList_IN",
     .name = "渠道配货入库",
     .ledgerColumn = 3,
     .header = "RoutePeihuoList",
     .lines = "RoutePeihuoListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = 1,
     .outKind = "RoutePeiHuoList_Out"},
    {.kind = "RoutePeiHuoRetList_Out",
     .name = "渠道退货出库",
     .ledgerColumn = 6,
     .header = "RoutePeihuoRetList",
     .lines = "RoutePeihuoRetListMX",
     .flag = "Send",
     .user = "Sender",
     .date = "SendTime",
     .event = StockEvent::Out,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = -1},
    {.kind = "RoutePeiHuoRetList_IN",
     .name = "渠道退货入库",
     .ledgerColumn = 5,
     .header = "RoutePeihuoRetList",
     .lines = "RoutePeihuoRetListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = 1,
     .outKind = "RoutePeiHuoRetList_Out"},
    {.kind = "VA_RoutePeihuoDiffList_In",
     .name = "渠道配货差异单",
     .ledgerColumn = 18,
     .header = "RoutePeihuoDiffList",
     .lines = "RoutePeihuoDiffListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = -1,
     .filter = "h.DJLX = 'QS'"},
    {.kind = "VA_RoutePeihuoRetDiffList_In",
     .name = "渠道退货差异单",
     .ledgerColumn = 19,
     .header = "RoutePeihuoDiffList",
     .lines = "RoutePeihuoDiffListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = -1,
     .filter = "h.DJLX = 'QR'"},
    {.kind = "PeiHuoStoList_Out",
     .name = "商店配货出库",
     .ledgerColumn = 8,
     .header = "PeihuoStoList",
     .lines = "PeihuoStoListMX",
     .flag = "Send",
     .user = "Sender",
     .date = "SendTime",
     .event = StockEvent::Out,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = -1},
    {.kind = "PeiHuoStoList_In",
     .name = "商店配货入库",
     .ledgerColumn = 7,
     .header = "PeihuoStoList",
     .lines = "PeihuoStoListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = 1,
     .outKind = "PeiHuoStoList_Out"},
    {.kind = "VA_PeihuoDiffList_In",
     .name = "商店配货差异单",
     .ledgerColumn = 20,
     .header = "PeihuoDiffList",
     .lines = "PeihuoDiffListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = -1,
     .filter = "h.DJLX = 'PS'"},
    {.kind = "PeiHuoRetList_Out",
     .name = "商店退货出库",
     .ledgerColumn = 10,
     .header = "PeihuoRetList",
     .lines = "PeihuoRetListMX",
     .flag = "Send",
     .user = "Sender",
     .date = "SendTime",
     .event = StockEvent::Out,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = -1},
    {.kind = "PeiHuoRetList_In",
     .name = "商店退货入库",
     .ledgerColumn = 9,
     .header = "PeihuoRetList",
     .lines = "PeihuoRetListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = 1,
     .outKind = "PeiHuoRetList_Out"},
    {.kind = "PosSellList_Out",
     .name = "终端销售出库",
     .ledgerColumn = 12,
     .header = "POSSellList",
     .lines = "POSSellListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::Out,
     .warehouse = "DM1",
     .sign = -1},
    {.kind = "PosRetList_In",
     .name = "终端退货入库",
     .ledgerColumn = 11,
     .header = "POSRetList",
     .lines = "POSRetListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .sign = 1},
    {.kind = "VA_PeihuoRetDiffList_In",
     .name = "商店退货差异单",
     .ledgerColumn = 21,
     .header = "PeihuoDiffList",
     .lines = "PeihuoDiffListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = -1,
     .filter = "h.DJLX = 'PR'"},
    {.kind = "MoveStorageList_Out",
     .name = "商品移仓出库",
     .ledgerColumn = 15,
     .header = "MoveStorageList",
     .lines = "MoveStorageListMX",
     .flag = "Send",
     .user = "Sender",
     .date = "SendTime",
     .event = StockEvent::Out,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = -1},
    {.kind = "MoveStorageList_In",
     .name = "商品移仓入库",
     .ledgerColumn = 14,
     .header = "MoveStorageList",
     .lines = "MoveStorageListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = 1,
     .outKind = "MoveStorageList_Out"},
    // A shop move's parties are customers: it books on their DefStock (the code itself when blank).
    {.kind = "ShopMoveList_Out",
     .name = "移店出库",
     .ledgerColumn = 15,
     .header = "ShopMoveList",
     .lines = "ShopMoveListMX",
     .flag = "Executed",
     .user = "Executer",
     .date = "ExecuteTime",
     .event = StockEvent::Out,
     .warehouse = kShopMoveGiving,
     .otherParty = kShopMoveReceiving,
     .sign = -1},
    {.kind = "ShopMoveList_In",
     .name = "移店入库",
     .ledgerColumn = 14,
     .header = "ShopMoveList",
     .lines = "ShopMoveListMX",
     .flag = "Executed",
     .user = "Executer",
     .date = "ExecuteTime",
     .event = StockEvent::In,
     .warehouse = kShopMoveReceiving,
     .otherParty = kShopMoveGiving,
     .sign = 1},
    {.kind = "PurChaseStolist_IN",
     .name = "采购入库",
     .ledgerColumn = 1,
     .header = "PurchaseStoList",
     .lines = "PurchaseStoListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::One,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = 1},
    {.kind = "PurchaseRetList_Out",
     .name = "采购退货",
     .ledgerColumn = 2,
     .header = "PurchaseRetList",
     .lines = "PurchaseRetListMX",
     .flag = "Send",
     .user = "Sender",
     .date = "SendTime",
     .event = StockEvent::One,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = -1},
    // A red-offset bill of a difference books its signed lines into DM1, by its source's kind.
    {.kind = "VA_RoutePeihuoFinAdj_In",
     .name = "渠道配货红冲单",
     .ledgerColumn = 22,
     .header = "FinAdjustmentList",
     .lines = "FinAdjustmentListMX",
     .flag = "Executed",
     .user = "Executer",
     .date = "ExecuteTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = 1,
     .filter = "UPPER(SUBSTR(TRIM(h.SingleID), 1, 2)) = 'QS'"},
    {.kind = "VA_RoutePeihuoRetFinAdj_In",
     .name = "渠道退货红冲单",
     .ledgerColumn = 23,
     .header = "FinAdjustmentList",
     .lines = "FinAdjustmentListMX",
     .flag = "Executed",
     .user = "Executer",
     .date = "ExecuteTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = 1,
     .filter = "UPPER(SUBSTR(TRIM(h.SingleID), 1, 2)) = 'QR'"},
    {.kind = "VA_PeihuoFinAdj_In",
     .name = "商店配货红冲单",
     .ledgerColumn = 24,
     .header = "FinAdjustmentList",
     .lines = "FinAdjustmentListMX",
     .flag = "Executed",
     .user = "Executer",
     .date = "ExecuteTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = 1,
     .filter = "UPPER(SUBSTR(TRIM(h.SingleID), 1, 2)) = 'PS'"},
    {.kind = "VA_PeihuoRetFinAdj_In",
     .name = "商店退货红冲单",
     .ledgerColumn = 25,
     .header = "FinAdjustmentList",
     .lines = "FinAdjustmentListMX",
     .flag = "Executed",
     .user = "Executer",
     .date = "ExecuteTime",
     .event = StockEvent::In,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = 1,
     .filter = "UPPER(SUBSTR(TRIM(h.SingleID), 1, 2)) = 'PR'"},
    {.kind = "WholeSalePeiHuoList_Out",
     .name = "批发销货出库",
     .ledgerColumn = 17,
     .header = "WholeSalePeihuoList",
     .lines = "WholeSalePeihuoListMX",
     .flag = "Send",
     .user = "Sender",
     .date = "SendTime",
     .event = StockEvent::Out,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = -1},
    {.kind = "WholeSalePeiHuoRetList_In",
     .name = "批发退货入库",
     .ledgerColumn = 16,
     .header = "WholeSalePeihuoRetList",
     .lines = "WholeSalePeihuoRetListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = 1},
    {.kind = "P_ProduceInStorage_IN",
     .name = "生产入库",
     .ledgerColumn = 1,
     .header = "P_ProduceInStorage",
     .lines = "P_ProduceInStorageMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::One,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = 1,
     .repairKind = "PurChaseStolist_IN"},
    // An OUT without an IN (the processor holds no stock): a saved return counts as pending out of DM2.
    {.kind = "P_ProduceRetList_Out",
     .name = "生产退货",
     .ledgerColumn = 2,
     .header = "P_ProduceRetList",
     .lines = "P_ProduceRetListMX",
     .flag = "Send",
     .user = "Sender",
     .date = "SendTime",
     .event = StockEvent::Out,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = -1,
     .repairKind = "PurchaseRetList_Out"},
};

// Gives a quoted SQL literal, for values; name() gives bare text, for identifiers and SQL
// fragments. The UTF-8 decoding matters for the Chinese rule names stored in LXMC.
QString lit(const char* text) { return appbase::sqlLiteral(QString::fromUtf8(text)); }
QString name(const char* text) { return QString::fromUtf8(text); }

// A party of a rule: a header column, or an expression over the header h where it is derived.
QString partyColumn(const char* party)
{
    // An opening parenthesis marks an expression, which already qualifies its own columns; putting
    // "h." before it would break the SQL. A plain DM2 becomes h.DM2.
    const QString text = name(party);
    return text.contains(QLatin1Char('(')) ? text : QStringLiteral("h.") + text;
}

// The day of a date column as the journal stores it; the server date when blank or not a date.
QString dayOf(const QString& column)
{
    // SQLite's date() gives NULL for text it cannot read, so COALESCE covers blank and malformed
    // values alike. '2024-03-05 14:20:00' becomes '2024-03-05 00:00:00'. The fixed width and zero
    // time let days be compared as text.
    return QStringLiteral("COALESCE(date(NULLIF(%1, '')), date('now', 'localtime')) || ' 00:00:00'").arg(column);
}

// A NULL flag makes this comparison NULL, which a WHERE or WHEN treats as not met. flagClear maps
// NULL to '0' first, so a flag that was never filled in counts as clear and no row falls between
// the two tests.
QString flagSet(const QString& column) { return QStringLiteral("%1 = '1'").arg(column); }
QString flagClear(const QString& column) { return QStringLiteral("COALESCE(%1, '0') <> '1'").arg(column); }

// The header of the line NEW or OLD is booked.
QString headerBooked(const StockRule& r, const char* row)
{
    // The row name must be NEW or OLD of a trigger on the lines table, since its DJBH is what
    // leads back to the header. Only this rule's own flag is looked at; another rule on the same
    // header brings its own triggers for its flag.
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE DJBH = %2.DJBH AND %3)")
        .arg(name(r.header), QLatin1String(row), flagSet(name(r.flag)));
}

// Rows that collide with a unique key of the journal are skipped instead of failing the statement,
// so a document reached by more than one trigger does not raise an error. The columns are matched
// by position, so the projection must follow the order of journalColumns().
QString insertRows(const QString& projection)
{
    return QStringLiteral("INSERT OR IGNORE INTO CKJXCMX (%1) %2;\n").arg(journalColumns(), projection);
}

// Searches the list being generated rather than kRules, and compares case exactly, unlike
// findStockRule. An outKind spelled differently from its rule's kind gives null, and the callers
// then leave out the missing OUT without any error.
const StockRule* findIn(const std::vector<StockRule>& rules, const char* kind)
{
    for (const StockRule& r : rules) {
        if (qstrcmp(r.kind, kind) == 0)
            return &r;
    }
    return nullptr;
}

QString reversalWhere(const std::vector<StockRule>& rules, const StockRule& r, const QString& where)
{
    // The parentheses are needed because bookedCondition may be several flags joined by OR;
    // without them the document condition would bind to the last flag alone and rows of other
    // documents would be reversed.
    return QStringLiteral("(%1) AND %2").arg(bookedCondition(rules, r), where);
}

// The journal rows of one document's event (and its reversal when stopped), and of its missing OUT:
// one whose own flag is set has booked it already, so its rows are not made again to be ignored.
// headerRow: where the header's dates are read (see ruleProjection).
QString bookRows(const std::vector<StockRule>& rules, const StockRule& r, const QString& where,
                 const char* headerRow = "h")
{
    QString body;
    // Goods may be received without having been sent. Accepting 5 pieces with Send clear books -5
    // at the giving warehouse and +5 at the receiving one, so the total stays level.
    if (r.outKind) {
        if (const StockRule* out = findIn(rules, r.outKind)) {
            const QString missing =
                QStringLiteral("%1 AND %2").arg(flagClear(QStringLiteral("h.") + name(out->flag)), where);
            // Unflagged leaves out the OUT's flag test, which would fail here by definition; the
            // condition in missing takes its place. The date still comes from the OUT's own date
            // column, so a blank one falls back to the server date.
            body += insertRows(ruleProjection(*out, Projection::Unflagged, missing, headerRow));
            body += insertRows(ruleProjection(*out, Projection::Reversal, missing, headerRow));
        }
    }
    body += insertRows(ruleProjection(r, Projection::Booked, where, headerRow));
    // Yields rows only when Stop is already '1'. A document that was stopped first and booked
    // later gets its booking and its reversal together, since the stop trigger has nothing more to
    // react to.
    body += insertRows(ruleProjection(r, Projection::Reversal, reversalWhere(rules, r, where), headerRow));
    return body;
}

// Selects the journal rows by header table, document and event. Neither Kind nor Rev is tested:
// rules that share a header and an event share these rows, and bookings and reversals are matched
// together unless the caller adds a test on Rev.
QString eventRows(const StockRule& r, const char* row)
{
    return QStringLiteral("BillTable = %1 AND DJBH = %2.DJBH AND Event = '%3'")
        .arg(lit(r.header), QLatin1String(row), eventName(r.event));
}

// IF NOT EXISTS means a trigger already in the database keeps its old body: a changed rule does
// not replace it until the old one is dropped. The name is quoted and built from kind and suffix,
// so each suffix may be used once per rule.
QString trigger(const StockRule& r, const char* suffix, const QString& when, const QString& body)
{
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"stk_%1_%2\" %3\nBEGIN\n%4END;\n")
        .arg(name(r.kind), QLatin1String(suffix), when, body);
}

// RAISE works only inside a trigger body. ABORT undoes the statement that fired the trigger,
// journal rows included, but leaves earlier statements of the same transaction in place.
QString refusal(const char* message) { return QStringLiteral("SELECT RAISE(ABORT, %1);\n").arg(lit(message)); }

// Writes one rule's triggers. The body texts come from bookRows, eventRows and ruleProjection, so
// booking, undoing and reversing agree on which rows belong to a document. The whole list is
// passed along because an IN needs its OUT, and an OUT needs to know which INs can have booked it.
QString ruleObjects(const std::vector<StockRule>& rules, const StockRule& r)
{
    const QString h = name(r.header);
    const QString l = name(r.lines);
    const QString f = name(r.flag);
    QString sql;
    // Booking: the flag turns '1', a header is saved with it, or a line joins a booked header.
    sql +=
        trigger(r, "book",
                QStringLiteral("AFTER UPDATE OF %1 ON %2 WHEN NEW.%1 = '1' AND COALESCE(OLD.%1, '0') <> '1'").arg(f, h),
                bookRows(rules, r, QStringLiteral("h.DJBH = NEW.DJBH"), "NEW"));
    // Books the lines that are already there when a flagged header is inserted. Lines saved after
    // it are picked up one by one by the bookLine trigger.
    sql += trigger(r, "bookNew", QStringLiteral("AFTER INSERT ON %1 WHEN NEW.%2 = '1'").arg(h, f),
                   bookRows(rules, r, QStringLiteral("h.DJBH = NEW.DJBH"), "NEW"));
    // The rowid test limits the booking to the line just inserted; the others were booked when
    // they arrived or when the flag was set. Dates are read from h here, because NEW is a line and
    // carries no header dates.
    sql += trigger(r, "bookLine", QStringLiteral("AFTER INSERT ON %1 WHEN %2").arg(l, headerBooked(r, "NEW")),
                   bookRows(rules, r, QStringLiteral("h.DJBH = NEW.DJBH AND l.rowid = NEW.rowid")));
    // Unbooking: the flag leaves '1'; an OUT whose IN is booked stays.
    QString unbook;
    // The SELECT yields no row when there is no IN in the journal, so RAISE is not reached and the
    // deletion below goes ahead. This check must come before that deletion.
    if (r.event == StockEvent::Out)
        unbook += QStringLiteral("SELECT RAISE(ABORT, 'The goods of this document are received: it cannot be revoked') "
                                 "WHERE EXISTS (SELECT 1 FROM CKJXCMX WHERE BillTable = %1 AND DJBH = OLD.DJBH AND "
                                 "Event = 'IN');\n")
                      .arg(lit(r.header));
    // Takes the reversals away along with the bookings, since eventRows does not test Rev. Each
    // deleted row also passes the closing guard, so a document with a row in a closed period
    // cannot be unbooked.
    unbook += QStringLiteral("DELETE FROM CKJXCMX WHERE %1;\n").arg(eventRows(r, "OLD"));
    // An IN that booked its missing OUT takes it back unless the OUT's own flag holds it.
    if (r.outKind) {
        // The flag is read from NEW, the header as the update leaves it. If Acception is cleared
        // while Send is '1', the -5 of the OUT stays and only the +5 of the IN goes; with Send
        // clear both go.
        if (const StockRule* out = findIn(rules, r.outKind))
            unbook += QStringLiteral("DELETE FROM CKJXCMX WHERE %1 AND %2;\n")
                          .arg(eventRows(*out, "OLD"), flagClear(QStringLiteral("NEW.") + name(out->flag)));
    }
    sql +=
        trigger(r, "unbook",
                QStringLiteral("AFTER UPDATE OF %1 ON %2 WHEN OLD.%1 = '1' AND COALESCE(NEW.%1, '0') <> '1'").arg(f, h),
                unbook);
    // A stop of a booked document writes reversals; its revocation takes them back.
    sql += trigger(
        r, "stop",
        QStringLiteral("AFTER UPDATE OF Stop ON %1 WHEN NEW.Stop = '1' AND COALESCE(OLD.Stop, '0') <> '1'").arg(h),
        insertRows(ruleProjection(r, Projection::Reversal, reversalWhere(rules, r, QStringLiteral("h.DJBH = NEW.DJBH")),
                                  "NEW")));
    // Only rows with Rev = 1 are deleted, so the original booking counts again. For a document
    // with no booking there is nothing to delete.
    sql += trigger(
        r, "unstop",
        QStringLiteral("AFTER UPDATE OF Stop ON %1 WHEN OLD.Stop = '1' AND COALESCE(NEW.Stop, '0') <> '1'").arg(h),
        QStringLiteral("DELETE FROM CKJXCMX WHERE %1 AND Rev = 1;\n").arg(eventRows(r, "OLD")));
    // Guards: a booked document keeps its lines and their stock columns.
    sql += trigger(r, "keepHeader", QStringLiteral("BEFORE DELETE ON %1 WHEN OLD.%2 = '1'").arg(h, f),
                   refusal("A booked document cannot be deleted"));
    sql += trigger(r, "keepLine", QStringLiteral("BEFORE DELETE ON %1 WHEN %2").arg(l, headerBooked(r, "OLD")),
                   refusal("A line of a booked document cannot be deleted"));
    // IS NOT also sees a change from or to NULL, where <> would give NULL and let it pass. The
    // comparison lets through a save that writes back the same values. The other line columns are
    // not covered by this trigger.
    sql += trigger(r, "keepLineStock",
                   QStringLiteral("BEFORE UPDATE OF SL, ProductID, SpProperty1, SpProperty2 ON %1 WHEN (NEW.SL IS NOT "
                                  "OLD.SL OR NEW.ProductID IS NOT OLD.ProductID OR NEW.SpProperty1 IS NOT "
                                  "OLD.SpProperty1 OR NEW.SpProperty2 IS NOT OLD.SpProperty2) AND %2")
                       .arg(l, headerBooked(r, "OLD")),
                   refusal("The quantity or product of a booked line cannot be changed"));
    return sql;
}

bool tableExists(sqlite3* db, const char* table) { return !appbase::tableName(db, name(table)).isEmpty(); }

// What a booked or settled document keeps: its header's quantities, amounts, prices, discounts and
// parties (those of the named columns the header has) while the flag stays set.
struct KeptDocument {
    const char* kind; // names the triggers
    const char* header;
    const char* flag;
    const char* lines = nullptr; // lines whose kept columns stay too (none: the stock rules' own guards)
};

// One list serves tables of different shapes: changedOf leaves out the columns a table lacks. The
// lengths are taken with sizeof, so a column can be added without adjusting a count.
const char* const kKeptHeaderColumns[] = {"SL",        "JE",     "BZJE",      "SJJE", "ZK",  "JGXZ", "Price",
                                          "SHOULDAMT", "PREAMT", "ACTUALAMT", "QDDM", "DM1", "DM2"};
const char* const kKeptLineColumns[] = {"YWDH", "DM1", "JE", "EXEJE", "SL", "ZK"};

// Settled bills: what the settlement took is fixed while it stands.
const KeptDocument kSettledDocuments[] = {
    {"YewuJiesuan", "YewuJiesuanList", "JiZhang", "YewuJiesuanListMX"},
    {"JinhuoJiesuan", "JinhuoJiesuanList", "JiZhang", "JinhuoJiesuanListMX"},
};

// "NEW.c IS NOT OLD.c OR ..." over those of the columns the table has; empty when it has none.
QString changedOf(sqlite3* db, const char* table, const char* const* columns, size_t count)
{
    // The schema is read when the triggers are generated, so a column added to the table later is
    // not watched by a trigger that already exists.
    const auto schema = appbase::tableColumns(db, name(table));
    QStringList parts;
    for (size_t i = 0; i < count; ++i) {
        const QString c = appbase::findColumn(schema, name(columns[i]));
        if (!c.isEmpty())
            parts << QStringLiteral("NEW.%1 IS NOT OLD.%1").arg(c);
    }
    // For a table with just JE and DM1 this gives "NEW.JE IS NOT OLD.JE OR NEW.DM1 IS NOT
    // OLD.DM1". Callers must test for the empty text, as "AND ()" is not valid SQL, and must put
    // parentheses round the ORs.
    return parts.join(QStringLiteral(" OR "));
}

// Serves two kinds of caller: for a stock rule, which passes no lines table, it writes the header
// guard alone; for a settled bill it adds the guards on the lines.
QString keptObjects(sqlite3* db, const KeptDocument& d)
{
    const QString h = name(d.header);
    const QString f = name(d.flag);
    QString sql;
    const QString header =
        changedOf(db, d.header, kKeptHeaderColumns, sizeof kKeptHeaderColumns / sizeof *kKeptHeaderColumns);
    // The flag must be '1' both before and after the update. The statement that books or unbooks a
    // document may therefore change its amounts too; in between they are fixed.
    if (!header.isEmpty())
        sql += QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"keep_%1_header\" BEFORE UPDATE ON %2 WHEN OLD.%3 = '1' "
                              "AND NEW.%3 = '1' AND (%4)\nBEGIN\n%5END;\n")
                   .arg(name(d.kind), h, f, header,
                        refusal("The amounts and parties of a booked or settled document cannot be changed"));
    if (!d.lines || !tableExists(db, d.lines))
        return sql;
    const QString l = name(d.lines);
    // The two-argument arg() fills %1 and %2 and leaves %3 open, so the row name can be put in by
    // the later arg() calls.
    const QString settled = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE DJBH = %3.DJBH AND %2 = '1')").arg(h, f);
    const QString line = changedOf(db, d.lines, kKeptLineColumns, sizeof kKeptLineColumns / sizeof *kKeptLineColumns);
    if (!line.isEmpty())
        sql += QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"keep_%1_line\" BEFORE UPDATE ON %2 WHEN (%3) AND %4\n"
                              "BEGIN\n%5END;\n")
                   .arg(name(d.kind), l, line, settled.arg(QStringLiteral("OLD")),
                        refusal("A line of a settled document cannot be changed"));
    // Needs no column comparison, so it is created even when the lines table has none of the kept
    // columns.
    sql +=
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"keep_%1_lineOut\" BEFORE DELETE ON %2 WHEN %3\nBEGIN\n%4END;\n")
            .arg(name(d.kind), l, settled.arg(QStringLiteral("OLD")),
                 refusal("A line of a settled document cannot be deleted"));
    return sql;
}

// Journal rows dated on or before the latest closing stay as they are. The guards run after the row is
// written: the refusal still undoes the whole statement, and an insert does not pay for the copy of
// the row a BEFORE trigger needs (booking writes thousands per check).
const char* const kClosingGuards = R"(
CREATE TRIGGER IF NOT EXISTS stk_closedInsert AFTER INSERT ON CKJXCMX
WHEN NEW.RQ <= (SELECT MAX(ClosingDate) FROM StockClosing)
BEGIN SELECT RAISE(ABORT, 'The stock of this date is closed'); END;
CREATE TRIGGER IF NOT EXISTS stk_closedDelete AFTER DELETE ON CKJXCMX
WHEN OLD.RQ <= (SELECT MAX(ClosingDate) FROM StockClosing)
BEGIN SELECT RAISE(ABORT, 'The stock of this date is closed'); END;
CREATE TRIGGER IF NOT EXISTS stk_closedUpdate AFTER UPDATE ON CKJXCMX
WHEN OLD.RQ <= (SELECT MAX(ClosingDate) FROM StockClosing) OR NEW.RQ <= (SELECT MAX(ClosingDate) FROM StockClosing)
BEGIN SELECT RAISE(ABORT, 'The stock of this date is closed'); END;
)";

// Both tables are needed, since each projection joins header and lines. A database without one of
// a rule's tables goes without that rule.
bool ruleTablesExist(sqlite3* db, const StockRule& r) { return tableExists(db, r.header) && tableExists(db, r.lines); }

// Saved live documents whose event has not booked yet, dated by document date.
QString pendingView(sqlite3* db, const std::vector<StockRule>& rules)
{
    QStringList parts;
    for (const StockRule& r : rules) {
        // SQLite would accept a view that names a missing table and then fail on every query of
        // it, so such rules must be left out here.
        if (ruleTablesExist(db, r))
            parts << ruleProjection(
                r, Projection::Pending,
                QStringLiteral("%1 AND %2")
                    .arg(flagClear(QStringLiteral("h.") + name(r.flag)), flagClear(QStringLiteral("h.Stop"))));
    }
    // With no usable rule the view still needs a SELECT. WHERE 0 gives the right columns and no
    // rows, which keeps the usable views readable.
    if (parts.isEmpty())
        parts << QStringLiteral("SELECT %1 FROM CKJXCMX WHERE 0").arg(journalColumns());
    // Dropping and recreating the view lets changed rules take effect on the next run. UNION ALL
    // keeps each line's row as it is and spares the sorting that UNION would need to remove
    // duplicates.
    return QStringLiteral("DROP VIEW IF EXISTS VW_CKJXCMX_Pending;\nCREATE VIEW VW_CKJXCMX_Pending (%1) AS\n%2;\n")
        .arg(journalColumns(), parts.join(QStringLiteral("\nUNION ALL\n")));
}

// Book stock today less what pending OUTs will take. Both rules read the same sources until the
// notice and request families join.
// The usable view; reserved rows (CKDM, ProductID, SpProperty1, SpProperty2, SL) are taken off.
QString usableView(const char* view, const QString& reserved = {})
{
    // Reserved quantities are positive, so they are negated here; journal and pending rows already
    // carry their sign. A book stock of 10, a pending OUT of -3 and a reserve of 2 give 10 - 3 - 2
    // = 5. Pending INs are left out, as goods not yet received cannot be used. An empty text adds
    // no branch to the union.
    const QString reserve =
        reserved.isEmpty()
            ? QString()
            : QStringLiteral("  UNION ALL\n  SELECT CKDM, ProductID, SpProperty1, SpProperty2, -SL FROM (%1)\n")
                  .arg(reserved);
    return QStringLiteral(
               "DROP VIEW IF EXISTS %1;\n"
               "CREATE VIEW %1 (StorageID, ProductID, SpProperty1, SpProperty2, sl) AS\n"
               "SELECT CKDM, ProductID, SpProperty1, SpProperty2, SUM(SL) FROM (\n"
               "  SELECT CKDM, ProductID, SpProperty1, SpProperty2, SL FROM CKJXCMX WHERE RQ <= date('now', "
               "'localtime')\n"
               "  UNION ALL\n"
               "  SELECT CKDM, ProductID, SpProperty1, SpProperty2, SL FROM VW_CKJXCMX_Pending WHERE Event = 'OUT'\n"
               "%2) GROUP BY CKDM, ProductID, SpProperty1, SpProperty2;\n")
        .arg(QLatin1String(view), reserve);
}

void createOnSchema(sqlite3* db) { createStockObjects(db, kRules); }

// Hands createOnSchema over while the static objects of the program are being set up. kRules is
// defined above it in the same file and is therefore built first.
const appsrv::SchemaStepRegistrar schemaStep(createOnSchema);

} // namespace

const std::vector<StockRule>& stockRules() { return kRules; }

// Ignores case, as the kinds themselves mix endings such as _IN and _In. Gives null for an unknown
// kind. The pointer stays valid while the program runs, because kRules is constant and is not
// resized.
const StockRule* findStockRule(const QString& kind)
{
    for (const StockRule& r : kRules) {
        if (kind.compare(QString::fromUtf8(r.kind), Qt::CaseInsensitive) == 0)
            return &r;
    }
    return nullptr;
}

// The kind's own rule comes first, followed by those that name it as their repairKind.
// "PurChaseStolist_IN" gives itself and P_ProduceInStorage_IN, while asking for
// P_ProduceInStorage_IN gives that rule alone. An unknown kind gives an empty list.
std::vector<const StockRule*> repairRules(const QString& kind)
{
    std::vector<const StockRule*> rules;
    if (const StockRule* own = findStockRule(kind))
        rules.push_back(own);
    for (const StockRule& r : kRules)
        if (r.repairKind && kind.compare(QString::fromUtf8(r.repairKind), Qt::CaseInsensitive) == 0)
            rules.push_back(&r);
    return rules;
}

// A fixed list in its own order, so a rule added to kRules does not appear here by itself. The two
// P_Produce kinds are absent because repairRules reaches them through their repairKind; the two
// ShopMoveList kinds are absent as well.
const QStringList& repairKinds()
{
    static const QStringList kinds = {
        QStringLiteral("PurChaseStolist_IN"),
        QStringLiteral("PurchaseRetList_Out"),
        QStringLiteral("RoutePeiHuoList_Out"),
        QStringLiteral("RoutePeiHuoList_IN"),
        QStringLiteral("RoutePeiHuoRetList_Out"),
        QStringLiteral("RoutePeiHuoRetList_IN"),
        QStringLiteral("PeiHuoStoList_Out"),
        QStringLiteral("PeiHuoStoList_In"),
        QStringLiteral("PeiHuoRetList_Out"),
        QStringLiteral("PeiHuoRetList_In"),
        QStringLiteral("PosSellList_Out"),
        QStringLiteral("PosRetList_In"),
        QStringLiteral("StorageAdjList_IN"),
        QStringLiteral("MoveStorageList_Out"),
        QStringLiteral("MoveStorageList_In"),
        QStringLiteral("WholeSalePeiHuoList_Out"),
        QStringLiteral("WholeSalePeiHuoRetList_In"),
        QStringLiteral("VA_RoutePeihuoDiffList_In"),
        QStringLiteral("VA_RoutePeihuoRetDiffList_In"),
        QStringLiteral("VA_PeihuoDiffList_In"),
        QStringLiteral("VA_PeihuoRetDiffList_In"),
        QStringLiteral("VA_RoutePeihuoFinAdj_In"),
        QStringLiteral("VA_RoutePeihuoRetFinAdj_In"),
        QStringLiteral("VA_PeihuoFinAdj_In"),
        QStringLiteral("VA_PeihuoRetFinAdj_In"),
    };
    return kinds;
}

// These texts are stored in the journal and compared in SQL: the unbooking check looks for 'IN'
// and the usable views for 'OUT'. Changing one would leave the rows already booked unmatched.
QString eventName(StockEvent event)
{
    switch (event) {
    case StockEvent::Out: return QStringLiteral("OUT");
    case StockEvent::In: return QStringLiteral("IN");
    case StockEvent::One: break;
    }
    return QStringLiteral("ONE");
}

// The order is a contract with the SELECT list of ruleProjection, since the INSERT and the pending
// view both match by position. A column must be added at the same place in both.
QString journalColumns()
{
    return QStringLiteral("Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, CKDM1, QDDM, DJRQ, RQ, "
                          "BookedAt, Operator, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, BZJ, JE, BZJE");
}

// Builds the SELECT behind bookings, reversals and pending rows. Booked tests the rule's flag and
// Reversal tests Stop; Pending and Unflagged test neither, so their callers must put the flag
// condition into where. The header is h and the lines are l, and where may use both names.
QString ruleProjection(const StockRule& r, Projection kind, const QString& where, const char* headerRow)
{
    // Only the dates follow headerRow; everything else is read from h. With "NEW" the SELECT works
    // only inside a trigger on the header table.
    const auto day = [&](const char* column) {
        return dayOf(QStringLiteral("%1.%2").arg(QLatin1String(headerRow), QLatin1String(column)));
    };
    const bool reversal = kind == Projection::Reversal;
    // A reversal negates the rule's sign: an OUT of 5 pieces books -5 and its reversal +5, so the
    // two cancel out.
    const QString s = QString::number(reversal ? -r.sign : r.sign);
    QStringList cond;
    if (kind == Projection::Booked)
        cond << flagSet(QStringLiteral("h.") + name(r.flag));
    if (reversal)
        cond << flagSet(QStringLiteral("h.Stop"));
    // Lines with a zero or NULL quantity leave no journal row, even if they carry an amount.
    cond << QStringLiteral("COALESCE(l.SL, 0) <> 0");
    // The parentheses keep a filter or where that contains OR from breaking up the AND chain.
    if (r.filter)
        cond << QStringLiteral("(%1)").arg(name(r.filter));
    if (!where.isEmpty())
        cond << QStringLiteral("(%1)").arg(where);
    // RQ is the day the stock moves: the rule's own date for a booking, StopTime for a reversal
    // and the document date while pending. A reversal thus falls on the day of the stop and leaves
    // the stock of earlier days as it was.
    QString rq = day(r.date);
    if (reversal)
        rq = day("StopTime");
    else if (kind == Projection::Pending)
        rq = day("DJRQ");
    // The literal NULL holds the column's place, so the positions still fit when a rule has no
    // other party.
    const QString other = r.otherParty ? partyColumn(r.otherParty) : QStringLiteral("NULL");
    const QString user = reversal ? QStringLiteral("h.Stoper") : QStringLiteral("h.") + name(r.user);
    const QString head =
        QStringLiteral("SELECT %1 AS Kind, %2 AS LXMC, %3 AS SCol, %4 AS BillTable, h.DJBH AS DJBH, "
                       "l.MXBH AS MXBH, '%5' AS Event, %6 AS Rev, %7 AS CKDM, %8 AS CKDM1, "
                       "h.QDDM AS QDDM, ")
            .arg(lit(r.kind), lit(r.name), QString::number(r.ledgerColumn), lit(r.header), eventName(r.event),
                 QLatin1String(reversal ? "1" : "0"), partyColumn(r.warehouse), other);
    const QString dates =
        QStringLiteral("%1 AS DJRQ, %2 AS RQ, %3 AS BookedAt, %4 AS Operator, ")
            .arg(day("DJRQ"), rq,
                 kind == Projection::Pending ? QStringLiteral("NULL") : QStringLiteral("datetime('now', 'localtime')"),
                 user);
    // Blank properties become '' so that NULL and empty do not form separate stock groups in the
    // usable views. Prices and discounts take the sign as well as quantities and amounts, and a
    // NULL price stays NULL.
    const QString amounts =
        QStringLiteral("l.ProductID AS ProductID, COALESCE(l.SpProperty1, '') AS SpProperty1, COALESCE(l.SpProperty2, "
                       "'') AS SpProperty2, %1 * l.SL AS SL, %1 * l.DJ AS DJ, %1 * l.ZK AS ZK, %1 * l.BZJ AS BZJ, "
                       "%1 * l.JE AS JE, %1 * l.BZJE AS BZJE ")
            .arg(s);
    // The inner join means that a document without lines gives no rows at all.
    return head + dates + amounts
           + QStringLiteral("FROM %1 h JOIN %2 l ON l.DJBH = h.DJBH WHERE %3")
                 .arg(name(r.header), name(r.lines), cond.join(QStringLiteral(" AND ")));
}

QString bookedCondition(const std::vector<StockRule>& rules, const StockRule& rule)
{
    QStringList flags{flagSet(QStringLiteral("h.") + name(rule.flag))};
    // An IN may have booked this rule's OUT for it, so its flag counts too. For PeiHuoStoList_Out
    // the result is "h.Send = '1' OR h.Acception = '1'"; for an IN it is the rule's own flag
    // alone. Callers must add parentheses before joining it with AND.
    for (const StockRule& in : rules) {
        if (in.outKind && qstrcmp(in.outKind, rule.kind) == 0)
            flags << flagSet(QStringLiteral("h.") + name(in.flag));
    }
    return flags.join(QStringLiteral(" OR "));
}

namespace {

// The open lines (SL less the done column) of the checked, live, unfinished documents of one family,
// from their warehouse (DM2; the channel, shop and wholesale return notices send back from DM1); extra: a further
// condition.
QString openLines(sqlite3* db, const char* header, const char* lines, const char* done, const QString& extra = {},
                  const char* warehouse = "DM2")
{
    // The empty text means there is nothing to reserve; callers must skip it, as an empty branch
    // would break the UNION ALL.
    if (!tableExists(db, header) || !tableExists(db, lines))
        return {};
    // A line of 10 with 4 done reserves 6. A line of 10 with 12 done would give -2, and the last
    // condition drops it, so an overfilled line does not raise the usable stock. The extra text is
    // appended as it is and must start with " AND".
    return QStringLiteral("SELECT h.%5 AS CKDM, l.ProductID AS ProductID, COALESCE(l.SpProperty1, '') AS SpProperty1, "
                          "COALESCE(l.SpProperty2, '') AS SpProperty2, COALESCE(l.SL, 0) - COALESCE(l.%3, 0) AS SL "
                          "FROM %1 h JOIN %2 l ON l.DJBH = h.DJBH "
                          "WHERE TRIM(COALESCE(h.Checked, '0')) = '1' AND TRIM(COALESCE(h.Stop, '0')) <> '1' "
                          "AND TRIM(COALESCE(h.NoticeEnd, '0')) <> '1' AND TRIM(COALESCE(h.Executed, '0')) <> '1' "
                          "AND COALESCE(l.SL, 0) - COALESCE(l.%3, 0) > 0%4")
        .arg(QLatin1String(header), QLatin1String(lines), QLatin1String(done), extra, QLatin1String(warehouse));
}

// The notice families count what is done in SL3. P_ProduceRetNotList uses SL1 and therefore calls
// openLines directly.
QString openNoticeLines(sqlite3* db, const char* header, const char* lines, const char* warehouse = "DM2")
{
    return openLines(db, header, lines, "SL3", {}, warehouse);
}

// The purchase return notices' part: what they are to send back from DM2.
QString purchaseReturnReserveRows(sqlite3* db)
{
    return openNoticeLines(db, "PurchaseRetNotList", "PurchaseRetNotListMX");
}

} // namespace

// Joins the families whose tables exist, and gives an empty text when there are none. Quantities
// are positive and the same goods may appear in several rows; usableView negates and sums them.
QString noticeReserveRows(sqlite3* db)
{
    QStringList parts;
    for (const QString& rows :
         {openNoticeLines(db, "RoutePeihuoNotList", "RoutePeihuoNotListMX"),
          openNoticeLines(db, "RoutePeihuoRetNotList", "RoutePeihuoRetNotListMX", "DM1"), purchaseReturnReserveRows(db),
          openNoticeLines(db, "PeihuoStoNotList", "PeihuoStoNotListMX"),
          openNoticeLines(db, "PeihuoRetNotList", "PeihuoRetNotListMX", "DM1"),
          openNoticeLines(db, "WholeSalePeihuoNotList", "WholeSalePeihuoNotListMX"),
          openNoticeLines(db, "WholeSalePeihuoRetNotList", "WholeSalePeihuoRetNotListMX", "DM1"),
          openLines(db, "P_ProduceRetNotList", "P_ProduceRetNotListMX", "SL1")})
        if (!rows.isEmpty())
            parts << rows;
    return parts.join(QStringLiteral(" UNION ALL "));
}

QString shopReserveRows(sqlite3* db)
{
    // The setting is read whenever the view is queried, so a change takes effect without
    // rebuilding it. MAX gives one row even when Information is empty; the value is then '' and
    // matches neither method. Since a single value is compared, at most one of the two sources
    // below contributes rows.
    const auto method = [](const char* name) {
        return QStringLiteral(" AND (SELECT TRIM(COALESCE(MAX(SDUsableCountMethod), '')) FROM Information) = %1")
            .arg(lit(name));
    };
    QStringList parts;
    // Each source's condition queries Information, so without that table neither can be used and
    // the view shows the stock with no reserve.
    if (tableExists(db, "Information")) {
        for (const QString& rows :
             {openLines(db, "RoutePeihuoAppList", "RoutePeihuoAppListMX", "SL1", method("CurrentStockAndRountOrder")),
              openLines(db, "RoutePeihuoNotList", "RoutePeihuoNotListMX", "SL3", method("CurrentStockAndRountNotice"))})
            if (!rows.isEmpty())
                parts << rows;
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

// May be run again on the same database: triggers already present are kept, and the views are
// dropped and rebuilt from the rules given and the tables found at that moment.
void createStockObjects(sqlite3* db, const std::vector<StockRule>& rules)
{
    // All triggers and views built here write to or read the journal or guard documents against
    // it, so a database without CKJXCMX gets none of them.
    if (!tableExists(db, "CKJXCMX"))
        return;
    // While StockClosing is empty, MAX gives NULL, the comparisons are not met and no journal row
    // is refused.
    QString sql = QString::fromUtf8(kClosingGuards);
    for (const StockRule& r : rules) {
        if (ruleTablesExist(db, r)) {
            sql += ruleObjects(rules, r);
            // No lines table is passed, because ruleObjects already guards the stock columns of
            // the lines; the other line columns stay editable.
            sql += keptObjects(db, KeptDocument{r.kind, r.header, r.flag});
        }
    }
    for (const KeptDocument& d : kSettledDocuments) {
        if (tableExists(db, d.header))
            sql += keptObjects(db, d);
    }
    sql += pendingView(db, rules);
    // Both views start from the same stock and differ in the reserve: this one takes off the open
    // notices of every family present, the next one only what the setting in Information selects.
    sql += usableView("VW_RouteUsableCount", noticeReserveRows(db));
    sql += usableView("VW_PeihuoUsableCount", shopReserveRows(db));
    appsrv::execScript(db, sql.toUtf8(), QStringLiteral("stock rules"));
}

} // namespace appstock
