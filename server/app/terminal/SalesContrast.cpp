// The sales contrast: st_TillSalesTQContrast answers the terminal sales of a period, and with the
// flag "1" those of the contrast period too, per shop, product, colour and size, each row under its
// period's label.

#include <sqlite3.h>

#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appterminal {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// One period's rows: its text is a condition over VW_POSSell, "/" and its label in quotes.
QString periodRows(const QString& text)
{
    // The last slash splits the text, so slashes inside the condition survive:
    // DJRQ>='2024/01/05'/'A' gives the condition DJRQ>='2024/01/05' and the label A. The label
    // itself can therefore hold no slash. A text without any is all condition, with an empty
    // label.
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    const QString condition = slash < 0 ? text : text.left(slash);
    QString label = slash < 0 ? QString() : text.mid(slash + 1).trimmed();
    if (label.size() >= 2 && label.startsWith(QLatin1Char('\'')) && label.endsWith(QLatin1Char('\'')))
        label = label.mid(1, label.size() - 2);
    QString properties;
    QString joins;
    // Property 1 is left out here because the select below joins c1 itself and names it DLMC.
    for (int i = 2; i <= 7; ++i) {
        properties += QStringLiteral("MAX(p.SpProperty%1) AS SpProperty%1, MAX(c%1.GGMC) AS SpProperty%1MC, ").arg(i);
        joins += QStringLiteral(" LEFT JOIN SpProperty%1 c%1 ON c%1.GGDM = p.SpProperty%1").arg(i);
    }
    // The factor 1.0 forces real division, as whole-number sums would truncate. With SL 3, BZJE
    // 300 and JE 240 the row shows BZJ 100, DJ 80 and ZK 80; when sales and returns cancel to 0,
    // NULLIF makes the ratio NULL. The four texts go in through one arg call, so a "%1" inside the
    // client's condition is not taken for a place marker.
    return QStringLiteral("SELECT %1 AS YEARS, v.ProductID AS ProductID, MAX(v.ProductName) AS ProductName, "
                          "round(SUM(v.SL), 2) AS SL, round(SUM(v.BZJE) * 1.0 / NULLIF(SUM(v.SL), 0), 2) AS BZJ, "
                          "round(SUM(v.BZJE), 2) AS BZJE, round(SUM(v.JE) * 1.0 / NULLIF(SUM(v.SL), 0), 2) AS DJ, "
                          "round(SUM(v.JE), 2) AS JE, round(SUM(v.JE) * 100.0 / NULLIF(SUM(v.BZJE), 0), 2) AS ZK, "
                          "MAX(p.SpProperty1) AS SpProperty1, MAX(c1.GGMC) AS DLMC, %2v.DM1 AS DM1, "
                          "MAX(v.DM1MC) AS DM1MC, v.SpProperty1 AS spp1, MAX(v.SX1MC) AS Spp1Name, "
                          "v.SpProperty2 AS spp2, MAX(v.SX2MC) AS Spp2Name FROM %3 LEFT JOIN SpList p ON "
                          "p.ProductID = v.ProductID LEFT JOIN SpProperty1 c1 ON c1.GGDM = p.SpProperty1%4 "
                          "GROUP BY v.DM1, v.ProductID, v.SpProperty1, v.SpProperty2")
        .arg(appbase::sqlLiteral(label), properties, appbase::filteredRows(QStringLiteral("VW_POSSell"), condition),
             joins);
}

// exec st_TillSalesTQContrast flag, period text, contrast text.
void tillSalesTQContrast(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_TillSalesTQContrast");
    const QString flag = procedureArg(call, 0);
    if (flag != u"0" && flag != u"1")
        throw kv::Exception(QStringLiteral("%1: no flag %2").arg(procedure, flag));
    QString sql = periodRows(procedureArg(call, 1));
    // The third argument is read only under flag "1". Both halves come from periodRows, so their
    // columns line up for the union.
    if (flag == u"1")
        sql += QStringLiteral(" UNION ALL ") + periodRows(procedureArg(call, 2));
    // The outer select lets one ORDER BY cover both halves; periods sort by label text, not by
    // argument order.
    sql = QStringLiteral("SELECT * FROM (%1) ORDER BY YEARS, DM1, ProductID, spp1, spp2").arg(sql);
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    appbase::answerRows(call, st);
}

const tsql::ProcedureRegistrar contrastRegistrar(QStringLiteral("st_TillSalesTQContrast"), tsql::ProcedureAccess::Reads,
                                                 tillSalesTQContrast);

} // namespace

} // namespace appterminal
