/*
 * Prepares what a client needs to run inside a test: a program folder with settings, the data
 * module, an operator's login and report templates. A ClientFolder redirects program file lookups
 * for as long as it lives, so the steps that use such files belong within its lifetime.
 */
#include "kv/testsupport/ClientHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kv/data/DataSet.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/md5.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/testsupport/TestServer.h"

namespace kvtest {

kv::AccountSet accountSet(const QString& address, int port, bool selected, const QString& name)
{
    kv::AccountSet set = ProgramFolder::selectedAccountSet(address, port);
    set.ztName = name;
    if (!selected)
        set.ztState.clear();
    return set;
}

ClientFolder::ClientFolder() { kv::setProgramDirOverride(path()); }

ClientFolder::ClientFolder(const QString& address, int port) : ClientFolder()
{
    writeDataIni(address, port);
    writeDataDat(address, port);
}

ClientFolder::~ClientFolder() { kv::setProgramDirOverride(QString()); }

TDMServer* createDMServer(DMServerLogin login)
{
    auto* module = new TDMServer();
    // Without a connection the module is returned with nobody logged in; the caller has to check
    // the socket.
    if (login == DMServerLogin::DemoOperator && module->Socket->connected())
        logInDataModule(QString::fromUtf16(DemoOperator), QString::fromUtf16(DemoPassword));
    return module;
}

// Code and password are trimmed, and the password goes out as a hex digest. An empty groupId in
// the result means that the server refused.
OperatorCheck logInDataModule(const QString& code, const QString& password)
{
    const QString operatorCode = code.trimmed();
    const QString digest = DigestToHex(DigestText(password.trimmed()));
    kv::DataSet answer;
    OpenServerQuery(QStringLiteral("Exec st_CheckUserLoginNew ") + quotedSql(operatorCode) + QLatin1Char(',')
                        + quotedSql(digest) + QStringLiteral(",'/1','0'"),
                    QString(), answer);
    OperatorCheck check{answer.fieldByName(u"GroupID").asString(), answer.fieldByName(u"C_Dept").asString()};
    // Only an accepted login is stored in the module; a refused one leaves the earlier login in
    // place.
    if (!check.groupId.isEmpty()) {
        if (kv::DataModule* module = kv::dataModule())
            module->setOperatorLogin(operatorCode, digest);
    }
    return check;
}

void freeDMServer() { FreeDMServer(); }

bool shipReportTemplate(const QString& title)
{
    const QString file = QStringLiteral("report/") + title + QStringLiteral(".rtm");
    const QString shipped = QDir(TestServer::binFolder()).filePath(file);
    const QString target = kv::programFile(file);
    // When the program folder is the build's own folder, both paths name one file, and the removal
    // below would delete the shipped template.
    if (QFileInfo(shipped) == QFileInfo(target))
        return QFile::exists(target);
    QDir().mkpath(kv::programFile(u"report"));
    // QFile::copy does not overwrite, so an older copy has to go first.
    QFile::remove(target);
    return QFile::copy(shipped, target);
}

} // namespace kvtest
