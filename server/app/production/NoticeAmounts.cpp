// UpdateUpBillToDownBillExeNumb mode "1": (view, "<lines>/<header>" of the documents made from the
// notice, "<lines>/<header>" of the notice, "<column>='<number>' and Stop<>1", " ",
// " and <notice lines>.djbh='<number>' ", "", "1"). Each notice line's SL1 := the quantity on the
// counted documents' lines of its SPXH and variant (a line whose SPXH names no notice line of its
// variant counts for the variant's first line); the header's SL3 := the lines' SL1 total and Executed
// "1" when no line stays open or the notice was finished by hand (NoticeEnd "1"). Recomputed, never by deltas. The
// conditions are read as values, never run as SQL. Mode "PI1" from a return notice towards its receipt, with the same
// texts: each receipt line's SL3 := the quantity on the receipt's return notices not stopped; the receipt's header
// stays as it is.

#include "NoticeAmounts.h"

#include <QRegularExpression>

#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"

namespace appproduction {

namespace {

using appbase::quoteName;

[[noreturn]] void refuse(const QString& why)
{
    throw kv::Exception(QStringLiteral("UpdateUpBillToDownBillExeNumb: ") + why);
}

struct TablePair {
    QString lines;
    QString header;
};

// "<lines>/<header>", both existing tables.
TablePair tablePair(sqlite3* db, const QString& text)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 2)
        refuse(QStringLiteral("no tables in %1").arg(text));
    TablePair pair{appbase::tableName(db, parts[0].trimmed()), appbase::tableName(db, parts[1].trimmed())};
    if (pair.lines.isEmpty() || pair.header.isEmpty())
        refuse(QStringLiteral("no tables %1").arg(text));
    return pair;
}

// A quoted value with its quotes doubled, undoubled.
QString unquoted(const QString& quoted)
{
    return quoted.mid(1, quoted.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// The source lines' column that takes the counted quantities; the header's total and Executed only
// for a notice.
kv::RemoteValue recompute(appsrv::MethodCall& call, const QString& doneColumn, bool noticeHeader)
{
    sqlite3* db = call.db;
    const TablePair made = tablePair(db, call.text(1));
    const TablePair notice = tablePair(db, call.text(2));

    static const QRegularExpression counted(
        QStringLiteral(R"(^\s*(\w+)\s*=\s*('(?:[^']|'')*')\s+and\s+Stop\s*<>\s*1\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch which = counted.match(call.text(3));
    if (!which.hasMatch())
        refuse(QStringLiteral("no counted documents in %1").arg(call.text(3)));
    const QString sourceColumn = appbase::findColumn(appbase::tableColumns(db, made.header), which.captured(1));
    if (sourceColumn.isEmpty())
        refuse(QStringLiteral("no column %1 in %2").arg(which.captured(1), made.header));

    static const QRegularExpression lines(QStringLiteral(R"(^\s*and\s+(\w+)\.djbh\s*=\s*('(?:[^']|'')*')\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch updated = lines.match(call.text(5));
    if (!updated.hasMatch() || updated.captured(1).compare(notice.lines, Qt::CaseInsensitive) != 0)
        refuse(QStringLiteral("no notice lines in %1").arg(call.text(5)));

    const QString variant = QStringLiteral("%1.ProductID IS %2.ProductID AND %1.SpProperty1 IS %2.SpProperty1 AND "
                                           "%1.SpProperty2 IS %2.SpProperty2");
    const QString noticeNumber = unquoted(updated.captured(2)).trimmed();
    const QString source = unquoted(which.captured(2)).trimmed();
    const auto run = [db](const QString& sql, const QStringList& values = {}) {
        appbase::Statement st(db, sql.toUtf8().toStdString());
        for (int i = 0; i < values.size(); ++i)
            st.bindText(i + 1, values[i]);
        st.execute();
    };
    const QString columns = QStringLiteral("ProductID VARCHAR(20) COLLATE KV, SpProperty1 VARCHAR(6) COLLATE KV, "
                                           "SpProperty2 VARCHAR(6) COLLATE KV");

    appbase::WriteTransaction transaction(db);
    // The notice's lines by variant and SPXH, the counted documents' quantities by SPXH and variant,
    // each quantity given to its line: the one of its SPXH and variant, else the variant's first.
    run(QStringLiteral("DROP TABLE IF EXISTS temp.na_lines"));
    run(QStringLiteral("DROP TABLE IF EXISTS temp.na_taken"));
    run(QStringLiteral("DROP TABLE IF EXISTS temp.na_given"));
    run(QStringLiteral("CREATE TEMP TABLE na_lines (id INTEGER, SPXH INT, MXBH INT, %1)").arg(columns));
    run(QStringLiteral("CREATE TEMP TABLE na_taken (SPXH INT, %1, q DECIMAL(18,2))").arg(columns));
    run(QStringLiteral("INSERT INTO na_lines SELECT rowid, SPXH, MXBH, ProductID, SpProperty1, SpProperty2 FROM %1 "
                       "WHERE DJBH = ?1")
            .arg(quoteName(notice.lines)),
        {noticeNumber});
    run(QStringLiteral("CREATE INDEX temp.na_lines_variant ON na_lines (ProductID, SpProperty1, SpProperty2, SPXH, "
                       "MXBH)"));
    run(QStringLiteral("INSERT INTO na_taken SELECT r.SPXH, r.ProductID, r.SpProperty1, r.SpProperty2, "
                       "IFNULL(SUM(r.SL), 0) FROM %1 r JOIN %2 h ON h.DJBH = r.DJBH WHERE h.%3 = ?1 AND "
                       "IFNULL(h.Stop, '0') <> '1' GROUP BY r.SPXH, r.ProductID, r.SpProperty1, r.SpProperty2")
            .arg(quoteName(made.lines), quoteName(made.header), quoteName(sourceColumn)),
        {source});
    run(QStringLiteral("CREATE TEMP TABLE na_given AS SELECT COALESCE((SELECT n.id FROM na_lines n WHERE %1 AND "
                       "n.SPXH IS t.SPXH LIMIT 1), (SELECT n.id FROM na_lines n WHERE %1 ORDER BY n.SPXH, n.MXBH LIMIT "
                       "1)) AS id, t.q AS q FROM na_taken t")
            .arg(variant.arg(QStringLiteral("n"), QStringLiteral("t"))));
    run(QStringLiteral("CREATE INDEX temp.na_given_id ON na_given (id)"));
    run(QStringLiteral("UPDATE %1 SET %2 = IFNULL((SELECT SUM(g.q) FROM na_given g WHERE g.id = %1.rowid), 0) WHERE "
                       "DJBH = ?1")
            .arg(quoteName(notice.lines), doneColumn),
        {noticeNumber});
    if (noticeHeader)
        run(QStringLiteral(
                "UPDATE %1 AS h SET SL3 = (SELECT IFNULL(SUM(l.SL1), 0) FROM %2 l WHERE l.DJBH = h.DJBH), "
                "Executed = CASE WHEN IFNULL(h.NoticeEnd, '0') = '1' THEN '1' WHEN EXISTS (SELECT 1 FROM %2 l "
                "WHERE l.DJBH = h.DJBH AND IFNULL(l.SL, 0) > IFNULL(l.SL1, 0)) THEN '0' ELSE '1' END WHERE h.DJBH = ?1")
                .arg(quoteName(notice.header), quoteName(notice.lines)),
            {noticeNumber});
    run(QStringLiteral("DROP TABLE temp.na_lines"));
    run(QStringLiteral("DROP TABLE temp.na_taken"));
    run(QStringLiteral("DROP TABLE temp.na_given"));
    transaction.commit();
    return kv::RemoteValue::fromBool(true);
}

} // namespace

kv::RemoteValue updateNoticeAmounts(appsrv::MethodCall& call) { return recompute(call, QStringLiteral("SL1"), true); }

kv::RemoteValue updateReceiptReturnAmounts(appsrv::MethodCall& call)
{
    return recompute(call, QStringLiteral("SL3"), false);
}

} // namespace appproduction
