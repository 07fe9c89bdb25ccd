/*
 * Answers the update protocol's calls from a list of releases. readReleaseFile turns a text file
 * into that list, UpdateSite shares it among the sessions, and UpdateSession::call checks a call
 * against the protocol table, finds the customer's release and either compares versions or builds
 * the address of its list. A refused call is logged and raised as kv::Exception. The releases are
 * read without a lock, so they must be complete before the first session calls.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include "kv/remote/Protocol.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/server/CallLog.h"
#include "kv/updatecommon/Sha256.h"

#include "FileHost_p.h"
#include "UpdateSession_p.h"

namespace updsrv {

namespace {

// Compares two runs of digits as numbers, however long.
int compareDigits(QStringView a, QStringView b)
{
    // Leading zeros go but the last digit stays, so "001" becomes "1" and "000" becomes "0". After
    // that more digits mean a larger number, and equal lengths compare as text: "10" beats "9" by
    // length. Nothing is converted, so nothing can overflow.
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// How a method's arguments are told in its error.
QString argumentsText(const kv::ProtocolMethod& m)
{
    if (m.name == "CheckUpdateStatus")
        return QStringLiteral("three texts: version, CustomerID, SoftTypeCode");
    return QStringLiteral("four texts and two variants by reference: version, CustomerID, SoftTypeCode, MAC, "
                          "list address, run number");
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

QList<Release> readReleaseFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw kv::Exception(QStringLiteral("cannot read the release file %1: %2").arg(path, f.errorString()));
    static const QRegularExpression blanks(QStringLiteral(R"([ \t]+)"));
    QList<Release> out;
    int lineNo = 0;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        // Skipped lines count too, so the number in an error is the line's place in the file.
        ++lineNo;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(blanks);
        const auto bad = [&](const QString& why) {
            return kv::Exception(QStringLiteral("%1 line %2: %3").arg(path).arg(lineNo).arg(why));
        };
        if (fields.size() < 3 || fields.size() > 4)
            throw bad(QStringLiteral("expected CustomerID SoftTypeCode Version [list]"));
        if (!isDottedVersion(fields[2]))
            throw bad(QStringLiteral("version %1 is no dotted numbers").arg(fields[2]));
        // value(3) gives an empty text when the line has three fields, which stands for a release
        // without a list.
        Release r{fields[0], fields[1], fields[2], fields.value(3)};
        // Checks only the form of the path. Whether the list exists shows when GetVInfo opens it.
        if (!r.list.isEmpty() && !isServablePath(r.list))
            throw bad(QStringLiteral("list %1 leaves the folder").arg(r.list));
        out << r;
    }
    return out;
}

const Release* UpdateSite::find(const QString& customerId, const QString& softTypeCode) const
{
    // The first match wins when a customer and type occur twice. The pointer is into releases and
    // holds only while that list is unchanged.
    for (const Release& r : releases)
        if (r.customerId == customerId && r.softTypeCode == softTypeCode)
            return &r;
    return nullptr;
}

UpdateSession::UpdateSession(std::shared_ptr<UpdateSite> site, QString peer, std::shared_ptr<kvserver::CallLog> log)
    : m_site(std::move(site)), m_peer(std::move(peer)), m_log(std::move(log))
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
    // Always throws; the return type merely lets each refusal be written as a return statement.
    // Logging comes first, so refused calls are in the log too.
    const auto refuse = [&](const QString& message) -> kv::RemoteValue {
        logCall(QStringLiteral("error: %1").arg(message));
        throw kv::Exception(message);
    };
    const kv::ProtocolMethod* proto = kv::findUpdateProtocolMethod(QStringView(method));
    if (!proto)
        return refuse(QStringLiteral("Unknown method %1").arg(method));
    // The count is compared before any element is read, and the fixed indexes used below rely on
    // this check.
    bool fits = args.size() == proto->argKinds.size();
    for (size_t i = 0; fits && i < args.size(); ++i)
        fits = kv::protocolArgFits(proto->argKinds[i], args[i]);
    if (!fits)
        return refuse(QStringLiteral("%1 takes %2").arg(method, argumentsText(*proto)));

    const Release* release = m_site->find(args[1].text(), args[2].text());
    if (proto->name == "CheckUpdateStatus") {
        const bool due = release && isNewer(release->version, args[0].text().trimmed());
        logCall(due ? QStringLiteral("true") : QStringLiteral("false"));
        return kv::RemoteValue::fromBool(due);
    }

    // GetVInfo: the list's address with the digest of what it holds now, so a list changed on its
    // way or on the host is refused by the client.
    QString url;
    // Without a list or a host the address stays empty; the call still takes a run number and
    // answers false.
    if (release && !release->list.isEmpty() && !m_site->filesUrl.isEmpty()) {
        QFile list(QDir(m_site->filesFolder).filePath(release->list));
        // Refused before the run number is drawn, so a list that cannot be read uses none up.
        if (!list.open(QIODevice::ReadOnly))
            return refuse(QStringLiteral("GetVInfo: the list %1 cannot be read").arg(release->list));
        // Slashes stay as they are, but a "#" in the path becomes "%23" and cannot be taken for
        // the start of the digest fragment.
        url = m_site->filesUrl + QString::fromLatin1(QUrl::toPercentEncoding(release->list, "/"))
              + QStringLiteral("#sha256=") + kvupd::Sha256::hexOf(list.readAll());
    }
    // The increment is atomic, so sessions sharing the site draw different numbers; the first is
    // 1.
    const qint32 run = ++m_site->runNumber;
    // Set even when empty, so a text the caller passed in does not survive as if it were an
    // address.
    setReturnedArg(4, kv::RemoteValue::fromText(url));
    setReturnedArg(5, kv::RemoteValue::fromInt(run));
    logCall(QStringLiteral("%1 %2").arg(url.isEmpty() ? QStringLiteral("<no list>") : url).arg(run));
    return kv::RemoteValue::fromBool(!url.isEmpty());
}

} // namespace updsrv
