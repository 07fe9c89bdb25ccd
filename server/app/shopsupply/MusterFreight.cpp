// The goods documents of a shop-to-shop transfer. An execution makes a shop return bill PR from the
// sending shop into the transit warehouse, sent and accepted, and a shop delivery PS from the transit
// warehouse to the receiving shop, sent; without a transit warehouse the delivery PS goes from the
// sending shop to the receiving one and no PR is made. An acceptance accepts that delivery. Both are
// linked to the transfer by DJGL and inserted unbooked, so the stock rules book them when their flags
// are set. MusterFreightCreate (the shop transfer) and St_MusterFreightEx (the shop allocation) run the
// same routine in their transaction.

#include <cmath>

#include <sqlite3.h>

#include "kv/appbase/DocumentNumbers.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appstock/StockBook.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appshopsupply {

namespace {

using appbase::Statement;

// "code/rest" split at the first slash, both trimmed.
std::pair<QString, QString> codeAndRest(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('/'));
    if (at < 0)
        return {text.trimmed(), QString()};
    return {text.left(at).trimmed(), text.mid(at + 1).trimmed()};
}

// A price column of SpList as the schema spells it; a name that is not one is refused.
QString priceColumn(sqlite3* db, const QString& name)
{
    const QString column = appbase::findColumn(appbase::tableColumns(db, QStringLiteral("SpList")), name.trimmed());
    if (column.isEmpty() || name.trimmed().isEmpty())
        throw kv::Exception(QStringLiteral("MusterFreightCreate: no price column %1").arg(name));
    return appbase::quoteName(column);
}

// A discount sent as a 32-bit float, to the four places the tables keep.
double discountOf(const kv::RemoteValue& value) { return std::round(value.floatValue() * 10000.0) / 10000.0; }

struct Transfer {
    QString number;
    QString sender;   // DM1, the sending shop's warehouse
    QString receiver; // DM2, the receiving shop's warehouse
    QString transit;  // DM3
    QString person;
    QString day;
    QString channel;
};

// The document of the kind linked to the transfer, empty when there is none.
QString linkedDocument(sqlite3* db, const char* header, const QString& number)
{
    Statement st(db, QStringLiteral("SELECT DJBH FROM %1 WHERE DJGL = ?1 AND IFNULL(Stop, '0') <> '1' ORDER BY DJBH")
                         .arg(QLatin1String(header))
                         .toUtf8()
                         .toStdString());
    st.bindText(1, number);
    return st.step() ? st.textColumn(0) : QString();
}

// One goods document of the transfer's lines, priced by the column and discount, unbooked.
void insertDocument(sqlite3* db, const char* header, const QString& number, const Transfer& t, const QString& to,
                    const QString& from, const QString& column, double discount)
{
    Statement head(db, QStringLiteral("INSERT INTO %1 (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, ZDR, ZDRQ, "
                                      "Checked, Executed, Stop, Send, Acception, Notice, NoticeEnd, IFDiff) VALUES "
                                      "(?1, ?2 || ' 00:00:00', ?3, ?4, ?5, ?6, ?7, ?8, ?9, date('now', 'localtime') "
                                      "|| ' 00:00:00', '0', '0', '0', '0', '0', '0', '0', '0')")
                           .arg(QLatin1String(header))
                           .toUtf8()
                           .toStdString());
    head.bindText(1, number);
    head.bindText(2, t.day);
    head.bindText(3, t.number);
    head.bindText(4, t.channel);
    head.bindText(5, to);
    head.bindText(6, from);
    head.bindText(7, QString(column).remove(QLatin1Char('"')));
    sqlite3_bind_double(head.get(), 8, discount);
    head.bindText(9, t.person);
    head.execute();
    // Each product's price and discounted price once, then each line's amounts from them.
    Statement lines(
        db,
        QStringLiteral("WITH p AS MATERIALIZED (SELECT ProductID, IFNULL(%2, 0) AS BZJ, round(IFNULL(%2, 0) * ?2, 2) "
                       "AS DJ FROM SpList WHERE ProductID IN (SELECT ProductID FROM TransferManagementMX WHERE DJBH = "
                       "?3)) INSERT INTO %1MX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, "
                       "SL3, DJ, ZK, JE, BZJ, BZJE, REMARK, Spare5) SELECT ?1, m.MXBH, m.SPXH, m.ProductID, "
                       "m.SpProperty1, m.SpProperty2, m.SL, 0, 0, 0, IFNULL(p.DJ, 0), ?2, round(m.SL * IFNULL(p.DJ, "
                       "0), 2), IFNULL(p.BZJ, 0), round(m.SL * IFNULL(p.BZJ, 0), 2), m.REMARK, m.Spare5 FROM "
                       "TransferManagementMX m LEFT JOIN p ON p.ProductID = m.ProductID WHERE m.DJBH = ?3 AND "
                       "IFNULL(m.SL, 0) <> 0 ORDER BY m.MXBH")
            .arg(QLatin1String(header), column)
            .toUtf8()
            .toStdString());
    lines.bindText(1, number);
    sqlite3_bind_double(lines.get(), 2, discount);
    lines.bindText(3, t.number);
    lines.execute();
    Statement totals(db,
                     QStringLiteral("UPDATE %1 SET (SL, JE, BZJE) = (SELECT IFNULL(SUM(SL), 0), IFNULL(SUM(JE), 0), "
                                    "IFNULL(SUM(BZJE), 0) FROM %1MX WHERE DJBH = ?1) WHERE DJBH = ?1")
                         .arg(QLatin1String(header))
                         .toUtf8()
                         .toStdString());
    totals.bindText(1, number);
    totals.execute();
}

// Sets a goods document's flag triple by UPDATE, so its stock rule books it.
void setFlag(sqlite3* db, const char* header, const char* flag, const char* person, const char* time,
             const QString& number, const Transfer& t)
{
    Statement st(db, QStringLiteral("UPDATE %1 SET %2 = '1', %3 = ?1, %4 = ?2 || ' 00:00:00' WHERE DJBH = ?3")
                         .arg(QLatin1String(header), QLatin1String(flag), QLatin1String(person), QLatin1String(time))
                         .toUtf8()
                         .toStdString());
    st.bindText(1, t.person);
    st.bindText(2, t.day);
    st.bindText(3, number);
    st.execute();
}

// What the routine prices and draws by.
struct Pricing {
    QString sendingColumn;
    QString receivingColumn;
    double inDiscount = 0;
    double outDiscount = 0;
};

enum class Answer { Refused, Repeated, Moved };

// The transfer's state as the routine tests it; false for an unknown one.
bool readTransfer(sqlite3* db, Transfer& t, QString& stop)
{
    Statement st(db, "SELECT IFNULL(Stop, '0'), IFNULL(QDDM, '') FROM TransferManagement WHERE DJBH = ?1");
    st.bindText(1, t.number);
    if (!st.step())
        return false;
    stop = st.textColumn(0).trimmed();
    t.channel = st.textColumn(1).trimmed();
    return true;
}

// The transfer's execution made its documents already.
bool executedBefore(sqlite3* db, const Transfer& t)
{
    return (t.transit.isEmpty() || !linkedDocument(db, "PeihuoRetList", t.number).isEmpty())
           && !linkedDocument(db, "PeihuoStoList", t.number).isEmpty();
}

// The execution: the documents the transfer lacks (a repeat makes none).
Answer execute(sqlite3* db, const Transfer& t, const Pricing& p, const appbase::NumberDrawer& by)
{
    if (executedBefore(db, t))
        return Answer::Repeated;
    const bool viaTransit = !t.transit.isEmpty();
    const QString returned = viaTransit ? linkedDocument(db, "PeihuoRetList", t.number) : QString();
    const QString delivered = linkedDocument(db, "PeihuoStoList", t.number);
    if (viaTransit && returned.isEmpty()) {
        const QString bill = appbase::drawNumber(db, QStringLiteral("PR") + t.sender, by);
        insertDocument(db, "PeihuoRetList", bill, t, t.sender, t.transit, p.sendingColumn, p.outDiscount);
        setFlag(db, "PeihuoRetList", "Send", "Sender", "SendTime", bill, t);
        setFlag(db, "PeihuoRetList", "Acception", "Accepter", "AccTime", bill, t);
    }
    if (delivered.isEmpty()) {
        const QString delivery = appbase::drawNumber(db, QStringLiteral("PS") + t.receiver, by);
        insertDocument(db, "PeihuoStoList", delivery, t, t.receiver, viaTransit ? t.transit : t.sender,
                       p.receivingColumn, p.inDiscount);
        setFlag(db, "PeihuoStoList", "Send", "Sender", "SendTime", delivery, t);
    }
    return Answer::Moved;
}

// The acceptance of the transfer's delivery; refused before the execution.
Answer accept(sqlite3* db, const Transfer& t)
{
    const QString delivered = linkedDocument(db, "PeihuoStoList", t.number);
    if (delivered.isEmpty())
        return Answer::Refused;
    Statement accepted(db, "SELECT IFNULL(Acception, '0') FROM PeihuoStoList WHERE DJBH = ?1");
    accepted.bindText(1, delivered);
    if (!accepted.step() || accepted.textColumn(0).trimmed() == QLatin1String("1"))
        return Answer::Repeated;
    setFlag(db, "PeihuoStoList", "Acception", "Accepter", "AccTime", delivered, t);
    return Answer::Moved;
}

// MusterFreightCreate(number, DM1 "/" operator, DM2 "/INSERT" or "/UPDATE", DM3 "/" date, sending price
// column, receiving price column, transfer-in discount, transfer-out discount). False, changing
// nothing, for an unknown or stopped transfer and for an acceptance before the execution. A repeated
// call answers true and moves nothing again.
kv::RemoteValue musterFreightCreate(appsrv::MethodCall& call)
{
    sqlite3* db = call.db;
    Transfer t;
    t.number = call.text(0).trimmed();
    std::tie(t.sender, t.person) = codeAndRest(call.text(1));
    const qsizetype modeAt = call.text(2).lastIndexOf(QLatin1Char('/'));
    const QString mode = modeAt < 0 ? QString() : call.text(2).mid(modeAt + 1).trimmed().toUpper();
    t.receiver = call.text(2).left(modeAt < 0 ? 0 : modeAt).trimmed();
    QString date;
    std::tie(t.transit, date) = codeAndRest(call.text(3));
    if (mode != QLatin1String("INSERT") && mode != QLatin1String("UPDATE"))
        throw kv::Exception(QStringLiteral("MusterFreightCreate: no mode %1").arg(call.text(2)));
    t.day = appbase::dayOf(db, QStringLiteral("MusterFreightCreate"), date);

    appbase::WriteTransaction tx(db);
    QString stop;
    if (!readTransfer(db, t, stop) || stop == QLatin1String("1"))
        return kv::RemoteValue::fromBool(false);
    Answer answer = Answer::Refused;
    if (mode == QLatin1String("UPDATE")) {
        answer = accept(db, t);
    } else if (executedBefore(db, t)) {
        answer = Answer::Repeated;
    } else {
        const Pricing p{priceColumn(db, call.text(4)), priceColumn(db, call.text(5)), discountOf(call.args.at(6)),
                        discountOf(call.args.at(7))};
        answer = execute(db, t, p, appbase::NumberDrawer{call.operatorCode, call.workstation, call.sessionId});
    }
    if (answer == Answer::Refused)
        return kv::RemoteValue::fromBool(false);
    tx.commit();
    return kv::RemoteValue::fromBool(true);
}

// EXEC St_MusterFreightEx number, receiving shop DM2, sending shop DM1, operator, delivery information,
// delivery type, manual number, courier number, date, 'Executed' or 'Acception': the shop allocation's
// execution or acceptance. Both shops are read as their DefStock; the delivery is priced by the
// receiving shop's transfer price column and the header's DRZK. 'Executed' sends the delivery on the
// date and writes the execution triple with the delivery columns; 'Acception' accepts it and writes the
// acceptance triple. Refused, changing nothing, for an unknown, unchecked or stopped allocation and for
// an acceptance before the execution; a repeat moves and writes nothing again.
void musterFreightEx(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("St_MusterFreightEx");
    using appbase::procedureArg;
    Transfer t;
    t.number = procedureArg(call, 0);
    const QString receivingShop = procedureArg(call, 1);
    const QString sendingShop = procedureArg(call, 2);
    t.person = procedureArg(call, 3);
    const QString mode = procedureArg(call, 9);
    const bool executing = mode.compare(QLatin1String("Executed"), Qt::CaseInsensitive) == 0;
    if (!executing && mode.compare(QLatin1String("Acception"), Qt::CaseInsensitive) != 0)
        throw appbase::StatementRefused(QStringLiteral("%1: no mode %2").arg(procedure, mode));
    t.day = appbase::dayOf(db, procedure, procedureArg(call, 8));
    QString checked;
    QString executed;
    QString accepted;
    double inDiscount = 0;
    {
        Statement st(db, "SELECT IFNULL(Checked, '0'), IFNULL(Executed, '0'), IFNULL(Acception, '0'), "
                         "IFNULL(DRZK, 0) FROM TransferManagement WHERE DJBH = ?1");
        st.bindText(1, t.number);
        if (!st.step())
            throw appbase::StatementRefused(QStringLiteral("%1: no allocation %2").arg(procedure, t.number));
        checked = st.textColumn(0).trimmed();
        executed = st.textColumn(1).trimmed();
        accepted = st.textColumn(2).trimmed();
        inDiscount = std::round(sqlite3_column_double(st.get(), 3) * 10000.0) / 10000.0;
    }
    QString stop;
    readTransfer(db, t, stop);
    if (checked != QLatin1String("1") || stop == QLatin1String("1"))
        throw appbase::StatementRefused(QStringLiteral("%1: %2 is unchecked or stopped").arg(procedure, t.number));
    if (!executing && executed != QLatin1String("1"))
        throw appbase::StatementRefused(QStringLiteral("%1: %2 is not executed").arg(procedure, t.number));
    if ((executing ? executed : accepted) == QLatin1String("1"))
        return; // a repeat
    t.sender = appstock::stockOf(db, sendingShop);
    t.receiver = appstock::stockOf(db, receivingShop);
    if (executing) {
        QString column;
        Statement price(db, "SELECT IFNULL(PREJGXZ, '') FROM CustomerList WHERE CustomerID = ?1");
        price.bindText(1, receivingShop);
        if (price.step())
            column = price.textColumn(0);
        const Pricing p{QString(), priceColumn(db, column), inDiscount, 0};
        // A procedure knows no caller: the server's own draw.
        execute(db, t, p, appbase::NumberDrawer{});
        Statement done(db, "UPDATE TransferManagement SET Executed = '1', Executer = ?2, ExecuteTime = ?3 || "
                           "' 00:00:00', FHXX = ?4, DeliveryType = ?5, SGDH = ?6, Spare4 = ?7 WHERE DJBH = ?1");
        done.bindText(1, t.number);
        done.bindText(2, t.person);
        done.bindText(3, t.day);
        for (size_t i = 4; i < 8; ++i)
            done.bindText(int(i), procedureArg(call, i));
        done.execute();
        return;
    }
    if (accept(db, t) == Answer::Refused)
        throw appbase::StatementRefused(QStringLiteral("%1: %2 has no delivery").arg(procedure, t.number));
    Statement done(db, "UPDATE TransferManagement SET Acception = '1', Accepter = ?2, AccTime = ?3 || ' 00:00:00' "
                       "WHERE DJBH = ?1");
    done.bindText(1, t.number);
    done.bindText(2, t.person);
    done.bindText(3, t.day);
    done.execute();
}

const appsrv::MethodRegistrar musterFreightRegistrar("MusterFreightCreate", musterFreightCreate);
const tsql::ProcedureRegistrar musterFreightExRegistrar(QStringLiteral("St_MusterFreightEx"),
                                                        tsql::ProcedureAccess::Writes, musterFreightEx);

} // namespace

} // namespace appshopsupply
