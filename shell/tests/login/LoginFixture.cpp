#include "LoginFixture.h"

#include <QLineEdit>
#include <QTest>

#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/ClientShell.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/ResourceStrUnit.h"

void LoginFixture::SetUp()
{
    kvtest::TestServerOptions options;
    options.demo = true;
    options.logCalls = true;
    server.start(options);
    folder = std::make_unique<kvtest::ClientFolder>();
    folder->writeDataDat(server.address(), server.port());
    kv::application().setTitle(QString::fromUtf16(ApplicationTitle));
    LoginUserCode.clear();
    LoginDept.clear();
    LoginAttemptCount = 0;
}

void LoginFixture::TearDown()
{
    login.reset();
    kvtest::freeDMServer();
    kv::application().resetTerminated();
    m_admin.reset();
    folder.reset();
}

TLogin& LoginFixture::createLogin(kv::DialogScript& script)
{
    script.answer(kv::mrOk, QStringLiteral("更新配置错误，请重新配置！"));
    login = std::make_unique<TLogin>();
    login->show();
    return *login;
}

void LoginFixture::type(QLineEdit* edit, const QString& text) { QTest::keyClicks(edit, text); }

void LoginFixture::logIn(const QString& code, const QString& password)
{
    type(login->edtUser, code);
    type(login->edtPwd, password);
    pressLogin();
}

void LoginFixture::pressLogin() { kv::clickButton(login.get(), u"LoginButton"); }

QStringList LoginFixture::operatorChecks() const
{
    QStringList sqls;
    for (const kvtest::LoggedCall& call : kvtest::loggedCalls(server)) {
        if (call.method == u"GetDataFromSrvRdt" && !call.args.isEmpty()
            && call.args.first().contains(u"st_CheckUserLoginNew"))
            sqls << loggedText(call.args.first());
    }
    return sqls;
}

kv::RemoteConnection& LoginFixture::admin()
{
    if (!m_admin)
        m_admin = server.connect();
    return *m_admin;
}

QString loggedText(const QString& arg)
{
    if (arg.size() >= 2 && arg.startsWith(u'"') && arg.endsWith(u'"'))
        return arg.mid(1, arg.size() - 2).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return arg;
}
