// The state procedures' common step: one flag, its person and date on one document.

#include "kv/appbase/DocumentStates.h"

#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"

namespace appbase {

namespace {

// Only "1" counts as set, blanks around it ignored; "0" and empty text do not.
bool isSet(const QString& flag) { return flag.trimmed() == QLatin1String("1"); }

bool same(const QString& text, const char* name) { return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

} // namespace

// Finds the kind and action, reads the document's flags, refuses or writes, and returns what it
// matched. An unknown kind or action throws kv::Exception, a missing document or a wrong state
// StatementRefused. The returned pointers lead into the caller's tables, which must outlive the
// result.
StateChange setDocumentState(sqlite3* db, const QString& procedure, std::span<const StateKind> kinds,
                             const QString& number, const QString& kind, const QString& action, const QString& person)
{
    StateChange change;
    for (const StateKind& k : kinds)
        if (same(kind, k.code))
            change.kind = &k;
    if (change.kind == nullptr)
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, kind));
    for (const StateAction& a : change.kind->actions)
        if (same(action, a.action))
            change.action = &a;
    if (change.action == nullptr)
        throw kv::Exception(QStringLiteral("%1: no action %2").arg(procedure, action));

    // Table and column names cannot be bound as parameters, so they come from the matched table
    // entries, never from the call's text; number and person are bound.
    const QString header = QLatin1String(change.kind->header);
    const QString flag = QLatin1String(change.action->flag);
    // A kind without a Send column selects NULL instead, which IFNULL turns into '0', so the query
    // keeps three columns for every kind.
    const QString send = change.kind->sends ? QStringLiteral("Send") : QStringLiteral("NULL");
    Statement state(db, QStringLiteral("SELECT IFNULL(%1, '0'), IFNULL(Stop, '0'), IFNULL(%2, '0') FROM %3 "
                                       "WHERE DJBH = ?1")
                            .arg(flag, send, header)
                            .toUtf8()
                            .toStdString());
    state.bindText(1, number);
    if (!state.step())
        throw StatementRefused(QStringLiteral("%1: no document %2").arg(procedure, number));
    if (isSet(state.textColumn(0)) || isSet(state.textColumn(1)))
        throw StatementRefused(QStringLiteral("%1: %2 is %3 or stopped already").arg(procedure, number, flag));
    // For kinds that are sent, the order is fixed: stopping is possible only before sending,
    // accepting only after it.
    if (change.kind->sends) {
        const bool sent = isSet(state.textColumn(2));
        if (same(flag, "Stop") && sent)
            throw StatementRefused(QStringLiteral("%1: %2 is sent").arg(procedure, number));
        if (same(flag, "Acception") && !sent)
            throw StatementRefused(QStringLiteral("%1: %2 is not sent").arg(procedure, number));
    }
    // The placeholders are filled by number, not by position, so the header goes last into %4
    // though it stands first. The date is today's local date with a midnight time.
    Statement update(db,
                     QStringLiteral("UPDATE %4 SET %1 = '1', %2 = ?2, %3 = date('now', 'localtime') || ' 00:00:00' "
                                    "WHERE DJBH = ?1")
                         .arg(flag, QLatin1String(change.action->person), QLatin1String(change.action->date), header)
                         .toUtf8()
                         .toStdString());
    update.bindText(1, number);
    update.bindText(2, person);
    update.execute();
    return change;
}

} // namespace appbase
