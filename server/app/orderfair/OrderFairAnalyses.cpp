// The order-fair analyses' procedures: the index statistics (ST_JOrderQualityList), the style
// direction and wave analysis (st_JOrderKuanXingBoDuanAnalyze), the difference between two fairs
// (st_JTwoOrderProdDiff) and the size-column report (ST_OrderGoodEXPList). They read the fair's
// order lines and settings; the party list is a parenthesised list of quoted codes (empty: every
// participant); the size-column report's arguments are the client's conditions over the lines.

#include <QRegularExpression>
#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace apporderfair {

namespace {

using appbase::procedureArg;
using appbase::Statement;
using appbase::utf8;

// The codes of a "('A','B') " list, each as a bound-free SQL literal with its quotes doubled; empty
// when the list names none.
QString codeList(const QString& list)
{
    static const QRegularExpression quoted(QStringLiteral("'((?:[^']|'')*)'"));
    QStringList codes;
    for (auto it = quoted.globalMatch(list); it.hasNext();)
        codes << QLatin1Char('\'') + it.next().captured(1) + QLatin1Char('\'');
    return codes.join(u',');
}

// " AND <column> IN (...)" for a party list, or nothing for an empty one.
QString partyFilter(const QString& column, const QString& list)
{
    const QString codes = codeList(list);
    return codes.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)").arg(column, codes);
}

// The order lines (of the fairs where names) with their party, class, colour, size, style direction
// and wave; the amounts as decimals, so that an answer's amount column is one whatever its first row.
QString fairLines(const QString& where)
{
    return QStringLiteral(
               "SELECT h.OrderGMBillType AS LBDM, h.CustomerID, h.BusinessWayID, c.CustomerName, s.SpProperty1 AS "
               "DLDM, d.GGMC AS DLMC, l.ProductID, s.ProductName, l.SpProperty1 AS GG1DM, g1.GGMC AS GG1MC, "
               "l.SpProperty2 AS GG2DM, g2.GGMC AS GG2MC, g2.GGWZ2, IFNULL(l.SL, 0) AS SL, IFNULL(l.JE, 0) * 1.0 AS JE, "
               "IFNULL(l.BZJE, 0) * 1.0 AS BZJE, IFNULL(l.DFJE, 0) * 1.0 AS DFJE, IFNULL(l.DFBZJE, 0) * 1.0 AS DFBZJE, "
               "kx.KXMC, "
               "pd.PDMC FROM OrdersGoodListMX l JOIN OrdersGoodList h ON h.DJBH = l.DJBH LEFT JOIN CustomerList c ON "
               "c.CustomerID = h.CustomerID LEFT JOIN SpList s ON s.ProductID = l.ProductID LEFT JOIN SpProperty1 d "
               "ON d.GGDM = s.SpProperty1 LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON "
               "g2.GGDM = l.SpProperty2 LEFT JOIN OrderClassGLSP sp ON sp.LBDM = h.OrderGMBillType AND sp.ProductID "
               "= l.ProductID LEFT JOIN OrderKuanXiang kx ON kx.KXDM = sp.KXDM LEFT JOIN OrderPoDuan pd ON pd.PDDM = "
               "sp.PDDM WHERE %1")
        .arg(where);
}

void answer(tsql::ProcedureCall& call, const QString& sql, const QStringList& binds)
{
    Statement st(call.session.db(), utf8(sql));
    for (int i = 0; i < binds.size(); ++i)
        st.bindText(i + 1, binds[i]);
    appbase::answerRows(call, st);
}

// EXEC ST_JOrderQualityList fair, list, '', business way: per participant and class of the fair the
// indexes (ZB), the ordered figures (DH) and their difference (CE): quantity, amount, styles and
// colours, each amount's share of the participant's whole (the difference's: the orders' share of
// the index), the class's structure share.
void orderQualityList(tsql::ProcedureCall& call)
{
    const QString list = procedureArg(call, 1);
    const QString way = procedureArg(call, 3);
    const QString sql =
        QStringLiteral(
            "WITH parts AS (SELECT CustID AS CustomerID FROM OrderClassGLJXS WHERE LBDM = ?1 %1), "
            "lines AS (SELECT * FROM (%2) WHERE (?2 = '' OR BusinessWayID = ?2)), "
            "zb AS (SELECT p.CustomerID, dl.DLDM, IFNULL(z.ZBSL, 0) AS SL, IFNULL(z.JE, 0) AS JE, IFNULL(z.KSSL, 0) AS "
            "KS, IFNULL(z.YSSL, 0) AS SS, dl.FrameRate FROM parts p CROSS JOIN OrderClassGLDL dl LEFT JOIN "
            "OrderClassSpdlZb z ON z.LBDM = dl.LBDM AND z.CustomerID = p.CustomerID AND z.GGDM = dl.DLDM WHERE "
            "dl.LBDM = ?1), "
            "dh AS (SELECT CustomerID, DLDM, SUM(SL) AS SL, SUM(JE) AS JE, COUNT(DISTINCT ProductID) AS KS, "
            "COUNT(DISTINCT ProductID || '/' || IFNULL(GG1DM, '')) AS SS FROM lines GROUP BY CustomerID, DLDM), "
            "t AS (SELECT zb.CustomerID, zb.DLDM, zb.SL AS ZB_SL, zb.JE AS ZB_JE, zb.KS AS ZB_KS, zb.SS AS ZB_SS, "
            "IFNULL(dh.SL, 0) AS DH_SL, IFNULL(dh.JE, 0) AS DH_JE, IFNULL(dh.KS, 0) AS DH_KS, IFNULL(dh.SS, 0) AS "
            "DH_SS, zb.FrameRate FROM zb LEFT JOIN dh ON dh.CustomerID = zb.CustomerID AND dh.DLDM = zb.DLDM), "
            "tot AS (SELECT CustomerID, SUM(ZB_JE) AS ZB, SUM(DH_JE) AS DH FROM t GROUP BY CustomerID) "
            "SELECT oc.LBMC, c.CustomerName, d.GGMC AS dlmc, t.ZB_SL, t.ZB_JE, t.ZB_KS, t.ZB_SS, "
            "CASE WHEN tot.ZB <> 0 THEN ROUND(t.ZB_JE * 100.0 / tot.ZB, 2) ELSE 0 END AS Rate1, t.DH_SL, t.DH_JE, "
            "t.DH_KS, t.DH_SS, CASE WHEN tot.DH <> 0 THEN ROUND(t.DH_JE * 100.0 / tot.DH, 2) ELSE 0 END AS Rate2, "
            "t.DH_SL - t.ZB_SL AS CE_SL, t.DH_JE - t.ZB_JE AS CE_JE, t.DH_KS - t.ZB_KS AS CE_KS, t.DH_SS - t.ZB_SS "
            "AS CE_SS, CASE WHEN t.ZB_JE <> 0 THEN ROUND(t.DH_JE * 100.0 / t.ZB_JE, 2) ELSE 0 END AS Rate3, "
            "IFNULL(t.FrameRate, 0) AS FrameRate, 0 AS AimSaleSL FROM t JOIN tot ON tot.CustomerID = t.CustomerID "
            "LEFT JOIN OrderClass oc ON oc.LBDM = ?1 LEFT JOIN CustomerList c ON c.CustomerID = t.CustomerID LEFT "
            "JOIN SpProperty1 d ON d.GGDM = t.DLDM ORDER BY t.CustomerID, t.DLDM")
            .arg(partyFilter(QStringLiteral("CustID"), list), fairLines(QStringLiteral("h.OrderGMBillType = ?1")));
    answer(call, sql, {procedureArg(call, 0), way});
}

// EXEC st_JOrderKuanXingBoDuanAnalyze fair, list, mode, '': mode '' per party, class, style
// direction and wave the quantity, amount and the amount's share of the whole; '1' per style
// direction, '2' per wave the quantity and amount.
void orderKuanXingBoDuanAnalyze(tsql::ProcedureCall& call)
{
    const QString mode = procedureArg(call, 2);
    const QString lines = QStringLiteral("SELECT * FROM (%1) WHERE 1 = 1%2")
                              .arg(fairLines(QStringLiteral("h.OrderGMBillType = ?1")),
                                   partyFilter(QStringLiteral("CustomerID"), procedureArg(call, 1)));
    QString sql;
    if (mode.isEmpty())
        sql = QStringLiteral("WITH t AS (%1) SELECT CustomerName, DLMC, KXMC, PDMC, SUM(SL) AS Quantity, SUM(JE) AS "
                             "Money, CASE WHEN (SELECT SUM(JE) FROM t) <> 0 THEN ROUND(SUM(JE) * 100.0 / (SELECT "
                             "SUM(JE) FROM t), 2) ELSE 0 END AS Rate FROM t GROUP BY CustomerID, DLDM, KXMC, PDMC "
                             "ORDER BY CustomerID, DLDM, KXMC, PDMC")
                  .arg(lines);
    else if (mode == QLatin1String("1"))
        sql =
            QStringLiteral("WITH t AS (%1) SELECT IFNULL(KXMC, '') AS KXMC, SUM(SL) AS SL, SUM(JE) AS JE FROM t GROUP "
                           "BY KXMC ORDER BY KXMC")
                .arg(lines);
    else if (mode == QLatin1String("2"))
        sql =
            QStringLiteral("WITH t AS (%1) SELECT IFNULL(PDMC, '') AS PDMC, SUM(SL) AS SL, SUM(JE) AS JE FROM t GROUP "
                           "BY PDMC ORDER BY PDMC")
                .arg(lines);
    else
        throw kv::Exception(QStringLiteral("st_JOrderKuanXingBoDuanAnalyze: no mode %1").arg(mode));
    answer(call, sql, {procedureArg(call, 0)});
}

// EXEC st_JTwoOrderProdDiff target, comparison, list, '', '': the order lines of both fairs per fair,
// party, product, colour and size, the comparison fair's negated, so that the sums are the
// difference.
void twoOrderProdDiff(tsql::ProcedureCall& call)
{
    const QString parties = partyFilter(QStringLiteral("CustomerID"), procedureArg(call, 2));
    const QString side = QStringLiteral("SELECT oc.LBMC, CustomerName, DLMC, ProductID, ProductName, GG1DM AS gg1dm, "
                                        "GG1MC AS gg1mc, GG2DM AS gg2dm, GG2MC AS gg2mc, %1 * SUM(SL) AS SL, %1 * "
                                        "SUM(JE) AS JE FROM (%2) x LEFT JOIN OrderClass oc ON oc.LBDM = x.LBDM WHERE "
                                        "1 = 1%3 GROUP BY x.LBDM, CustomerID, ProductID, GG1DM, GG2DM");
    const QString sql = side.arg(QStringLiteral("1"), fairLines(QStringLiteral("h.OrderGMBillType = ?1")), parties)
                        + QStringLiteral(" UNION ALL ")
                        + side.arg(QStringLiteral("-1"), fairLines(QStringLiteral("h.OrderGMBillType = ?2")), parties);
    answer(call, sql, {procedureArg(call, 0), procedureArg(call, 1)});
}

// EXEC ST_OrderGoodEXPList customer condition, product condition, 'ALLGG1' | 'NOGG1': the lines the
// two conditions keep (their columns: LBDM, CustomerID, ProductID), per party, fair and product
// (and colour with 'ALLGG1'), a quantity per size position z1..z25, the total, the product's tag
// price and the amounts.
void orderGoodEXPList(tsql::ProcedureCall& call)
{
    const QString kind = procedureArg(call, 2).toUpper();
    if (kind != QLatin1String("ALLGG1") && kind != QLatin1String("NOGG1"))
        throw kv::Exception(QStringLiteral("ST_OrderGoodEXPList: no kind %1").arg(kind));
    const bool colour = kind == QLatin1String("ALLGG1");
    sqlite3* db = call.session.db();
    appbase::executeSql(db, "DROP TABLE IF EXISTS temp.exp_rows");
    appbase::executeSql(db, utf8(QStringLiteral("CREATE TEMP TABLE exp_rows AS SELECT ROW_NUMBER() OVER () AS RowNo, "
                                                "* FROM (%1)")
                                     .arg(fairLines(QStringLiteral("1 = 1")))));
    // The conditions are the client's texts over the line columns.
    const QString kept = procedureArg(call, 0) + QLatin1Char(' ') + procedureArg(call, 1);
    if (!kept.trimmed().isEmpty()) {
        const QByteArray text = (QStringLiteral("SELECT RowNo FROM exp_rows WHERE 1 = 1 ") + kept).toUtf8();
        QString translated = tsql::translate(std::string_view(text.constData(), size_t(text.size()))).trimmed();
        while (translated.endsWith(QLatin1Char(';')))
            translated.chop(1);
        appbase::executeSql(db,
                            utf8(QStringLiteral("DELETE FROM temp.exp_rows WHERE RowNo NOT IN (%1)").arg(translated)));
    }
    QStringList sizes;
    for (int p = 1; p <= 25; ++p)
        sizes << QStringLiteral("SUM(CASE WHEN GGWZ2 = %1 THEN SL ELSE 0 END) AS z%1").arg(p);
    const QString sql =
        QStringLiteral(
            "SELECT CustomerID, CustomerName, t.LBDM, oc.LBMC, DLDM, DLMC, t.ProductID, t.ProductName, %1, %2, "
            "%3, SUM(SL) AS SUMSL, MAX(sp.OutPrice1) AS OutPrice1, SUM(JE) AS JE, SUM(BZJE) AS BZJE, "
            "SUM(DFJE) AS DFJE, SUM(DFBZJE) AS DFBZJE FROM temp.exp_rows t LEFT JOIN OrderClass oc ON "
            "oc.LBDM = t.LBDM LEFT JOIN SpList sp ON sp.ProductID = t.ProductID GROUP BY CustomerID, "
            "t.LBDM, t.ProductID%4 ORDER BY CustomerID, t.LBDM, DLDM, t.ProductID%4")
            .arg(colour ? QStringLiteral("GG1DM") : QStringLiteral("'' AS GG1DM"),
                 colour ? QStringLiteral("GG1MC") : QStringLiteral("'' AS GG1MC"), sizes.join(QStringLiteral(", ")),
                 colour ? QStringLiteral(", GG1DM") : QString());
    answer(call, sql, {});
}

const tsql::ProcedureRegistrar qualityRegistrar(QStringLiteral("ST_JOrderQualityList"), tsql::ProcedureAccess::Reads,
                                                orderQualityList);
const tsql::ProcedureRegistrar styleRegistrar(QStringLiteral("st_JOrderKuanXingBoDuanAnalyze"),
                                              tsql::ProcedureAccess::Reads, orderKuanXingBoDuanAnalyze);
const tsql::ProcedureRegistrar diffRegistrar(QStringLiteral("st_JTwoOrderProdDiff"), tsql::ProcedureAccess::Reads,
                                             twoOrderProdDiff);
const tsql::ProcedureRegistrar expRegistrar(QStringLiteral("ST_OrderGoodEXPList"), tsql::ProcedureAccess::Reads,
                                            orderGoodEXPList);

} // namespace

} // namespace apporderfair
