// Revoking one state of a document: UpdateOrderQuitAmount.

#include <sqlite3.h>

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/rtlcore/Exceptions.h"

namespace appbase {

namespace {

// A state code, the header's flag column and the columns that record who set it and when.
struct RevocableState {
    const char* code;
    const char* flag;
    const char* who;
    const char* when;
};

const RevocableState States[] = {
    {"1", "Checked", "Checker", "CheckTime"},     {"2", "Spare1", nullptr, nullptr},
    {"3", "Send", "Sender", "SendTime"},          {"4", "Acception", "Accepter", "AccTime"},
    {"5", "Stop", "Stoper", "StopTime"},          {"6", "NoticeEnd", "NoticeEnder", "NoticeEndTime"},
    {"7", "Executed", "Executer", "ExecuteTime"},
};

const RevocableState* stateOf(const QString& code)
{
    for (const RevocableState& s : States)
        if (code == QLatin1String(s.code))
            return &s;
    return nullptr;
}

// UpdateOrderQuitAmount(state code, '', '', '', header table, number, ''): sets the state's flag of
// the document back to '0' and clears who set it and when. The stock journal's triggers take back
// what the flag had booked. False when the code, table or document is unknown, the flag is not set,
// or the database refuses the change (a guard of a booked document); then nothing changes.
kv::RemoteValue updateOrderQuitAmount(appsrv::MethodCall& call)
{
    const RevocableState* state = stateOf(call.text(0).trimmed());
    const QString table = tableName(call.db, call.text(4).trimmed());
    if (!state || table.isEmpty())
        return kv::RemoteValue::fromBool(false);
    const auto columns = tableColumns(call.db, table);
    const QString flag = findColumn(columns, QString::fromLatin1(state->flag));
    const QString number = findColumn(columns, QStringLiteral("DJBH"));
    if (flag.isEmpty() || number.isEmpty())
        return kv::RemoteValue::fromBool(false);
    QString set = QStringLiteral("%1 = '0'").arg(quoteName(flag));
    for (const char* extra : {state->who, state->when}) {
        const QString column = extra ? findColumn(columns, QString::fromLatin1(extra)) : QString();
        if (!column.isEmpty())
            set += QStringLiteral(", %1 = NULL").arg(quoteName(column));
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?1 AND %4 = '1'")
                            .arg(quoteName(table), set, quoteName(number), quoteName(flag));
    try {
        WriteTransaction tx(call.db);
        Statement st(call.db, sql.toUtf8().toStdString());
        st.bindText(1, call.text(5).trimmed());
        st.execute();
        const bool changed = sqlite3_changes(call.db) > 0;
        tx.commit();
        return kv::RemoteValue::fromBool(changed);
    } catch (const kv::Exception&) {
        return kv::RemoteValue::fromBool(false);
    }
}

const appsrv::MethodRegistrar revokeRegistrar("UpdateOrderQuitAmount", updateOrderQuitAmount);

} // namespace

} // namespace appbase
