// UpdateUpBillToDownBillExeNumb mode "1": (view, "<lines>/<header>" of the documents made from the
// notice, "<lines>/<header>" of the notice, "<column>='<number>' and Stop<>1", " ",
// " and <notice lines>.djbh='<number>' ", "", "1"). Each notice line's SL1 := the quantity on the
// counted documents' lines of its SPXH and variant (a line whose SPXH names no notice line of its
// variant counts for the variant's first line); the header's SL3 := the lines' SL1 total and Executed
// "1" exactly when no line stays open. Recomputed, never by deltas. The conditions are read as values,
// never run as SQL.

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

} // namespace

kv::RemoteValue updateNoticeAmounts(appsrv::MethodCall& call)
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
    const QString first = QStringLiteral("n.rowid = (SELECT f.rowid FROM %1 f WHERE f.DJBH = n.DJBH AND %2 ORDER BY "
                                         "f.SPXH, f.MXBH LIMIT 1) AND NOT EXISTS (SELECT 1 FROM %1 o WHERE o.DJBH = "
                                         "n.DJBH AND o.SPXH IS r.SPXH AND %3)")
                              .arg(quoteName(notice.lines), variant.arg(QStringLiteral("f"), QStringLiteral("n")),
                                   variant.arg(QStringLiteral("o"), QStringLiteral("r")));
    const QString receivedSql =
        QStringLiteral("UPDATE %1 AS n SET SL1 = (SELECT IFNULL(SUM(r.SL), 0) FROM %2 r JOIN %3 h ON h.DJBH = r.DJBH "
                       "WHERE h.%4 = ?2 AND IFNULL(h.Stop, '0') <> '1' AND %5 AND (r.SPXH IS n.SPXH OR (%6))) "
                       "WHERE n.DJBH = ?1")
            .arg(quoteName(notice.lines), quoteName(made.lines), quoteName(made.header), quoteName(sourceColumn),
                 variant.arg(QStringLiteral("r"), QStringLiteral("n")), first);
    const QString headerSql =
        QStringLiteral("UPDATE %1 AS h SET SL3 = (SELECT IFNULL(SUM(l.SL1), 0) FROM %2 l WHERE l.DJBH = h.DJBH), "
                       "Executed = CASE WHEN EXISTS (SELECT 1 FROM %2 l WHERE l.DJBH = h.DJBH AND IFNULL(l.SL, 0) > "
                       "IFNULL(l.SL1, 0)) THEN '0' ELSE '1' END WHERE h.DJBH = ?1")
            .arg(quoteName(notice.header), quoteName(notice.lines));

    appbase::WriteTransaction transaction(db);
    {
        appbase::Statement received(db, receivedSql.toUtf8().toStdString());
        received.bindText(1, unquoted(updated.captured(2)).trimmed());
        received.bindText(2, unquoted(which.captured(2)).trimmed());
        received.execute();
    }
    {
        appbase::Statement header(db, headerSql.toUtf8().toStdString());
        header.bindText(1, unquoted(updated.captured(2)).trimmed());
        header.execute();
    }
    transaction.commit();
    return kv::RemoteValue::fromBool(true);
}

} // namespace appproduction
