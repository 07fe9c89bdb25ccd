#pragma once

#include <QDate>
#include <QStringList>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"

namespace stocktest {

inline kvtest::TestServerOptions demo()
{
    kvtest::TestServerOptions options;
    options.demo = true;
    return options;
}

// A demo server of the test's own and a connection logged in to it.
struct DemoServer {
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
    DemoServer()
    {
        server.start(demo());
        connection = server.connect();
    }
};

inline kv::RemoteArgs texts(const QStringList& values)
{
    kv::RemoteArgs args;
    for (const QString& v : values)
        args.push_back(kv::RemoteValue::fromText(v));
    return args;
}

// A remote method with text arguments and a Boolean answer.
inline bool boolean(kv::RemoteConnection& c, const QString& method, const QStringList& args)
{
    bool ok = false;
    const bool v = c.invoke(method, texts(args)).toBoolean(&ok);
    return ok && v;
}

// The client's UpDateTableSTR: the whole text in one transaction, true when it went through.
inline bool run(kv::RemoteConnection& c, const QString& text)
{
    return boolean(c, QStringLiteral("UpDateTableSTR"), {text, QStringLiteral("0")});
}

// As the client's SaveADODataSet: the record set's pending changes; accepted locally on success.
inline bool save(kv::RemoteConnection& c, kv::RecordSet& rs)
{
    kv::RemoteArgs args{kv::RemoteValue::fromRecordSet(kv::encodeRecordSet(rs))};
    for (int i = 0; i < 5; ++i)
        args.push_back(kv::RemoteValue::fromText(QString()));
    bool ok = false;
    const bool accepted = c.invoke(QStringLiteral("SaveADOData"), args).toBoolean(&ok) && ok;
    if (accepted)
        rs.acceptChanges();
    return accepted;
}

// Each row of an answer as its cells joined by "|", trimmed.
inline QStringList rowTexts(const kv::RecordSet& rs)
{
    QStringList rows;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int col = 0; col < rs.columnCount(); ++col)
            cells << rs.textAt(r, col).trimmed();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

inline QStringList rows(kv::RemoteConnection& c, const QString& sql) { return rowTexts(kvtest::query(c, sql)); }

// The journal rows of a document: line, event, reversal, warehouse, variant, quantity, booking day.
inline QStringList journal(kv::RemoteConnection& c, const QString& number)
{
    return rows(c, QStringLiteral("select MXBH, Event, Rev, CKDM, ProductID, SpProperty1, SpProperty2, "
                                  "cast(SL as int), convert(varchar(10), RQ, 23) from CKJXCMX where DJBH = '%1' "
                                  "order by Rev, MXBH")
                       .arg(number));
}

// The rows of a usable-count answer (ProductID, SpProperty1, SpProperty2, SL) as "colour|size|SL".
inline QStringList variantRows(const kv::RecordSet& rs)
{
    QStringList got;
    for (int r = 0; r < rs.rowCount(); ++r)
        got << QStringLiteral("%1|%2|%3").arg(rs.textAt(r, 1), rs.textAt(r, 2), QString::number(rs.doubleAt(r, 3)));
    return got;
}

inline QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

} // namespace stocktest
