// The check of a points-for-cash card scheme against the other schemes of its shops.

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace apppromotion {

namespace {

using appbase::procedureArg;
using appbase::Statement;

void answerItem(tsql::ProcedureCall& call, const char* item)
{
    Statement st(call.session.db(), "SELECT ?1 AS item");
    st.bindText(1, std::string_view(item));
    appbase::answerRows(call, st);
}

// exec st_PointForCashCardChecked scheme, begin date, operator; one row, item:
// "1" when a shop of the scheme is in another checked, unstopped scheme whose period overlaps (from
// the begin date given to the scheme's end): those shops get STATUS "9";
// "2" when the check is stored: the scheme checked by the operator today, its shops STATUS "1";
// "0" for a scheme that is unknown, checked, stopped or executed, or has no shop.
void pointsCardChecked(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QStringLiteral("st_PointForCashCardChecked");
    const QString scheme = procedureArg(call, 0);
    const QString begin = appbase::dayOf(db, procedure, procedureArg(call, 1));
    const QString person = procedureArg(call, 2);
    Statement state(db, "SELECT TRIM(COALESCE(Checked, '')), TRIM(COALESCE(Stoped, '')), "
                        "TRIM(COALESCE(Executed, '')), date(EndDate), "
                        "(SELECT COUNT(*) FROM PointsForCashCardSchemeMX m WHERE m.SchemeID = s.SchemeID) "
                        "FROM PointsForCashCardScheme s WHERE SchemeID = ?1");
    state.bindText(1, scheme);
    if (!state.step() || state.textColumn(0) == QLatin1String("1") || state.textColumn(1) == QLatin1String("1")
        || state.textColumn(2) == QLatin1String("1") || state.intColumn(4) == 0) {
        answerItem(call, "0");
        return;
    }
    const QString end = state.nullColumn(3) ? begin : state.textColumn(3);

    appbase::WriteTransaction transaction(db);
    Statement conflict(db, "UPDATE PointsForCashCardSchemeMX SET STATUS = '9' WHERE SchemeID = ?1 AND SDDM IN "
                           "(SELECT m.SDDM FROM PointsForCashCardSchemeMX m JOIN PointsForCashCardScheme o "
                           "ON o.SchemeID = m.SchemeID WHERE o.SchemeID <> ?1 AND TRIM(COALESCE(o.Checked, '')) = '1' "
                           "AND TRIM(COALESCE(o.Stoped, '')) <> '1' AND date(o.BeginDate) <= ?3 "
                           "AND date(o.EndDate) >= ?2)");
    conflict.bindText(1, scheme);
    conflict.bindText(2, begin);
    conflict.bindText(3, end);
    conflict.execute();
    if (sqlite3_changes(db) > 0) {
        transaction.commit();
        answerItem(call, "1");
        return;
    }
    Statement check(db, "UPDATE PointsForCashCardScheme SET Checked = '1', Checker = ?2, "
                        "CheckedTime = date('now', 'localtime') || ' 00:00:00' WHERE SchemeID = ?1");
    check.bindText(1, scheme);
    check.bindText(2, person);
    check.execute();
    Statement shops(db, "UPDATE PointsForCashCardSchemeMX SET STATUS = '1' WHERE SchemeID = ?1");
    shops.bindText(1, scheme);
    shops.execute();
    transaction.commit();
    answerItem(call, "2");
}

const tsql::ProcedureRegistrar checkedRegistrar(QStringLiteral("st_PointForCashCardChecked"),
                                                tsql::ProcedureAccess::Writes, pointsCardChecked);

} // namespace

} // namespace apppromotion
