#include <QElapsedTimer>
#include <QRegularExpression>

#include "kv/rtlcore/Exceptions.h"
#include "kv/server/CallLog.h"

#include "UpdateSession_p.h"

namespace updsrv {

namespace {

// Compares two runs of digits as numbers, however long.
int compareDigits(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

QList<kv::RemoteIdentity> acceptedIdentities()
{
    const QString name = QStringLiteral("KvSUService.KvSoftWareUpdateServer");
    return {{QStringLiteral("{60E6E9BE-CCCC-4F7B-A46C-BC422B8B3224}"), name},
            {QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"), name}};
}

bool isDottedVersion(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral(R"(^[0-9]+(\.[0-9]+)*$)"));
    return dotted.match(text).hasMatch();
}

bool isNewer(const QString& release, const QString& installed)
{
    if (!isDottedVersion(release))
        return false;
    const QStringList r = release.split(u'.');
    const QStringList i = isDottedVersion(installed) ? installed.split(u'.') : QStringList{QStringLiteral("0")};
    for (qsizetype k = 0; k < std::max(r.size(), i.size()); ++k) {
        const QString a = k < r.size() ? r[k] : QStringLiteral("0");
        const QString b = k < i.size() ? i[k] : QStringLiteral("0");
        if (const int c = compareDigits(a, b); c != 0)
            return c > 0;
    }
    return false;
}

UpdateSession::UpdateSession(QString release, QString peer, std::shared_ptr<kvserver::CallLog> log)
    : m_release(std::move(release)), m_peer(std::move(peer)), m_log(std::move(log))
{
}

UpdateSession::~UpdateSession() = default;

kv::RemoteValue UpdateSession::call(const QString& method, const kv::RemoteArgs& args)
{
    QElapsedTimer timer;
    timer.start();
    const auto logCall = [&](const QString& outcome) {
        if (m_log)
            m_log->write(m_peer, method, args, outcome, timer.elapsed());
    };
    const auto refuse = [&](const QString& message) -> kv::RemoteValue {
        logCall(QStringLiteral("error: %1").arg(message));
        throw kv::Exception(message);
    };
    if (method != QLatin1String("CheckUpdateStatus"))
        return refuse(QStringLiteral("Unknown method %1").arg(method));
    const bool texts = std::all_of(args.begin(), args.end(),
                                   [](const kv::RemoteValue& a) { return a.kind() == kv::RemoteValue::Kind::Text; });
    if (args.size() != 3 || !texts)
        return refuse(QStringLiteral("%1 takes three texts: version, CustomerID, SoftTypeCode").arg(method));
    const bool due = isNewer(m_release, args[0].text().trimmed());
    logCall(due ? QStringLiteral("true") : QStringLiteral("false"));
    return kv::RemoteValue::fromBool(due);
}

} // namespace updsrv
