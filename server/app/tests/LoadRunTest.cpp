// The load run of ./kv bench, smaller: 50 logged-in connections from two client processes for 5 s.
// Its times are not asserted here (the sanitizer folders run several times slower), what reached
// the database is.
#include <gtest/gtest.h>

#include <QProcess>

#include "kv/testsupport/TestServer.h"

TEST(LoadRun, FiftyConnectionsLoseNoAcknowledgedWrite)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(kvtest::TestServer::binFolder() + QStringLiteral("/appserver_load"),
              {"--connections", "50", "--seconds", "5", "--processes", "2", "--idle-calls", "10", "--check"});
    ASSERT_TRUE(run.waitForFinished(240'000));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    const QString last = output.trimmed().split(u'\n').last();
    EXPECT_TRUE(last.startsWith("load 50 connections: ")) << output.toStdString();
    EXPECT_TRUE(last.contains(", 0 lost,")) << output.toStdString();
    EXPECT_TRUE(output.contains("missing 0, half pairs 0;")) << output.toStdString();
    EXPECT_TRUE(output.contains("handed out twice 0")) << output.toStdString();
}
