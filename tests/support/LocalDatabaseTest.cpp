#include "kv/shelltest/LocalDatabaseTest.h"

#include <sqlite3.h>

#include <QCoreApplication>

#include "kv/rtl/Application.h"
#include "kv/shelltest/CacheFixture.h"

namespace kvshelltest {

void LocalDatabaseTest::SetUp()
{
    dialogs.allowMessages();
    OperatorCache().write(folder);
    main = std::make_unique<Tmain>();
    main->show();
    kv::application().processMessages();
    ASSERT_NE(main->localConnection(), nullptr);
}

void LocalDatabaseTest::TearDown()
{
    main.reset();
    kvtest::freeDMServer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LocalDatabaseTest::exec(const QString& sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(main->localConnection(), sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql.toStdString();
    sqlite3_free(error);
}

QStringList LocalDatabaseTest::newTexts()
{
    const QStringList all = dialogs.texts();
    const QStringList fresh = all.mid(m_seen);
    m_seen = int(all.size());
    return fresh;
}

} // namespace kvshelltest
