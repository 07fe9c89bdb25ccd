// UpdateUpBillToDownBillExeNumb: the quantities of a production plan's lines that stored notices cover,
// recomputed from the notices, never by deltas.

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/rtlcore/Exceptions.h"

#include "NoticeAmounts.h"

namespace appproduction {

namespace {

using appbase::quoteName;

QString lineTable(sqlite3* db, const QString& name)
{
    const QString table = appbase::tableName(db, name.trimmed());
    if (table.isEmpty() || !table.endsWith(QLatin1String("MX"), Qt::CaseInsensitive))
        throw kv::Exception(QStringLiteral("UpdateUpBillToDownBillExeNumb: no line table %1").arg(name));
    return table;
}

// Mode "1": the notices' received quantities, "PI1" the receipts' quantities on return notices
// (NoticeAmounts.cpp).
// (notice lines, plan lines, "", "", "", notice, plan, mode). "PI11": each line of the plan gets SL3 :=
// the quantity on the lines of the plan's notices not stopped with the line's SPXH and variant; "PI10"
// the same with the named notice left out.
kv::RemoteValue updatePlanAmounts(appsrv::MethodCall& call)
{
    const QString mode = call.text(7).trimmed().toUpper();
    if (mode == QLatin1String("1"))
        return updateNoticeAmounts(call);
    if (mode == QLatin1String("PI1"))
        return updateReceiptReturnAmounts(call);
    if (mode != QLatin1String("PI10") && mode != QLatin1String("PI11"))
        throw kv::Exception(QStringLiteral("UpdateUpBillToDownBillExeNumb: no mode %1").arg(call.text(7)));
    const QString noticeLines = lineTable(call.db, call.text(0));
    const QString noticeHeader = appbase::tableName(call.db, noticeLines.left(noticeLines.size() - 2));
    const QString planLines = lineTable(call.db, call.text(1));
    if (noticeHeader.isEmpty())
        throw kv::Exception(QStringLiteral("UpdateUpBillToDownBillExeNumb: no header of %1").arg(noticeLines));
    const QString sql =
        QStringLiteral("UPDATE %1 AS p SET SL3 = (SELECT IFNULL(SUM(l.SL), 0) FROM %2 l JOIN %3 h ON h.DJBH = l.DJBH "
                       "WHERE h.DJGL = p.DJBH AND IFNULL(h.Stop, '0') <> '1' AND h.DJBH <> ?2 AND l.SPXH = p.SPXH "
                       "AND l.ProductID = p.ProductID AND l.SpProperty1 = p.SpProperty1 "
                       "AND l.SpProperty2 = p.SpProperty2) WHERE p.DJBH = ?1")
            .arg(quoteName(planLines), quoteName(noticeLines), quoteName(noticeHeader));
    appbase::WriteTransaction transaction(call.db);
    appbase::Statement update(call.db, sql.toUtf8().toStdString());
    update.bindText(1, call.text(6).trimmed());
    update.bindText(2, mode == QLatin1String("PI10") ? call.text(5).trimmed() : QString());
    update.execute();
    transaction.commit();
    return kv::RemoteValue::fromBool(true);
}

const appsrv::MethodRegistrar planAmountsRegistrar("UpdateUpBillToDownBillExeNumb", updatePlanAmounts);

} // namespace

} // namespace appproduction
