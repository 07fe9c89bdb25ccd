// The clerk check and the point-of-sale business day of a terminal.

#include <sqlite3.h>

#include "kv/appbase/Operators.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/rtlcore/Exceptions.h"

namespace appbase {

namespace {

// GetLogin(clerk, password digest, terminal): the clerk's name, empty when refused.
kv::RemoteValue getLogin(appsrv::MethodCall& call)
{
    const auto op = checkOperator(call.db, call.text(0), call.text(1));
    if (!op)
        return kv::RemoteValue::fromText(QString());
    return kv::RemoteValue::fromText(op->name.isEmpty() ? op->code : op->name);
}

// The day's methods get the password as typed; it is checked as the login checks it.
std::optional<OperatorRow> clerk(appsrv::MethodCall& call)
{
    return checkOperator(call.db, call.text(2), passwordDigest(call.text(3).trimmed()));
}

// BeginPosBusiness(terminal, terminal, clerk, password): opens the terminal's business day, or
// answers the day already open; the answer is the day's date.
kv::RemoteValue beginPosBusiness(appsrv::MethodCall& call)
{
    const QString terminal = call.text(0).trimmed();
    if (terminal.isEmpty())
        throw kv::Exception(QStringLiteral("BeginPosBusiness: no terminal"));
    const auto op = clerk(call);
    if (!op)
        throw kv::Exception(QStringLiteral("BeginPosBusiness: the clerk is refused"));
    WriteTransaction tx(call.db);
    Statement open(call.db, "SELECT BusinessDate FROM PosBusinessDay WHERE TerminalCode = ?1 AND Ended = '0' "
                            "ORDER BY DayID DESC LIMIT 1");
    open.bindText(1, terminal);
    QString day;
    if (open.step()) {
        day = open.textColumn(0);
    } else {
        Statement add(call.db, "INSERT INTO PosBusinessDay (TerminalCode, BusinessDate, BeginClerk, BeginTime, Ended) "
                               "VALUES (?1, date('now', 'localtime'), ?2, datetime('now', 'localtime'), '0') "
                               "RETURNING BusinessDate");
        add.bindText(1, terminal);
        add.bindText(2, op->code);
        if (add.step())
            day = add.textColumn(0);
        add.execute();
    }
    open.reset();
    tx.commit();
    return kv::RemoteValue::fromText(day);
}

// EndPosBusiness(terminal, terminal, clerk, password): closes the terminal's open day; false when
// the clerk is refused or no day is open.
kv::RemoteValue endPosBusiness(appsrv::MethodCall& call)
{
    const QString terminal = call.text(0).trimmed();
    const auto op = clerk(call);
    if (terminal.isEmpty() || !op)
        return kv::RemoteValue::fromBool(false);
    WriteTransaction tx(call.db);
    Statement close(call.db,
                    "UPDATE PosBusinessDay SET Ended = '1', EndClerk = ?2, EndTime = datetime('now', 'localtime') "
                    "WHERE TerminalCode = ?1 AND Ended = '0'");
    close.bindText(1, terminal);
    close.bindText(2, op->code);
    close.execute();
    const bool closed = sqlite3_changes(call.db) > 0;
    tx.commit();
    return kv::RemoteValue::fromBool(closed);
}

const appsrv::MethodRegistrar loginRegistrar("GetLogin", getLogin);
const appsrv::MethodRegistrar beginRegistrar("BeginPosBusiness", beginPosBusiness);
const appsrv::MethodRegistrar endRegistrar("EndPosBusiness", endPosBusiness);

} // namespace

} // namespace appbase
