/*
 * Checks that numbers and dates keep their value and their shown text after a trip through the
 * server. SetUp turns the shared NumberTextCases into rows, and the tests read them back through
 * OpenServerQuery and compare display texts or filter results.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"

#include "NumberTextCases.h"
#include "RemoteFixture.h"

namespace {

// Numbers and dates as they come back from the reference server in a record set.
class ServerValueTexts : public RemoteFixture {
protected:
    void SetUp() override
    {
        QString sql =
            QStringLiteral("CREATE TABLE T_Num (N INT NOT NULL PRIMARY KEY, F REAL, D NUMERIC(18,6), DT DATETIME);");
        int n = 0;
        for (const NumberTextCase& c : NumberTextCases) {
            // Seventeen significant digits are enough to bring a double back unchanged.
            const QString v = QString::number(c.value, 'g', 17);
            // N counts from 1 in the order of the cases, and the same text goes into the REAL and
            // the NUMERIC column.
            sql += QStringLiteral("INSERT INTO T_Num VALUES (%1, %2, %3, NULL);").arg(QString::number(++n), v, v);
        }
        // Numbered from 100 to stay apart from the number cases, which the tests select with N <
        // 100.
        sql += QStringLiteral("INSERT INTO T_Num VALUES (100, 0, 0, '2024-03-11');"
                              "INSERT INTO T_Num VALUES (101, 0, 0, '2024-03-12 08:00:00');");
        kvtest::TestServerOptions options;
        options.fixtureSql = {sql};
        server.start(options);
        folder = std::make_unique<kvtest::ClientFolder>(server.address(), server.port());
        startClient();
    }
};

TEST_F(ServerValueTexts, NumbersShowAsTheFieldAndTheGridShowThem)
{
    kv::DataSet set;
    OpenServerQuery(QStringLiteral("SELECT F, D FROM T_Num WHERE N < 100 ORDER BY N"), {}, set);
    ASSERT_EQ(set.recordCount(), int(std::size(NumberTextCases)));
    EXPECT_EQ(set.fieldByName(u"D").type(), kv::FieldType::Decimal);
    int row = 0;
    for (const NumberTextCase& c : NumberTextCases) {
        // Record numbers start at 0 and the query sorts by N, so row and case advance together.
        set.setRecNo(row++);
        for (const char* name : {"F", "D"}) {
            kv::Field f = set.fieldByName(QString::fromLatin1(name));
            f.setDisplayFormat(QString::fromUtf8(c.format));
            EXPECT_EQ(f.displayText(), QString::fromUtf8(c.text)) << name << ' ' << c.value << " with " << c.format;
        }
    }
}

TEST_F(ServerValueTexts, AStoredDateIsFoundByAFilterWrittenEitherWay)
{
    kv::DataSet set;
    OpenServerQuery(QStringLiteral("SELECT N, DT FROM T_Num WHERE N >= 100 ORDER BY N"), {}, set);
    ASSERT_EQ(set.recordCount(), 2);
    EXPECT_EQ(set.fieldByName(u"DT").asDateTime(), QDateTime(QDate(2024, 3, 11), QTime(0, 0)));
    // Three spellings of one day. Each must match only row 100, stored at midnight, and not row
    // 101 of the following day.
    for (const char* filter : {"DT = '20240311'", "DT = '2024-03-11'", "DT = '2024/3/11'"}) {
        set.setFilter(QString::fromLatin1(filter));
        set.setFiltered(true);
        ASSERT_EQ(set.recordCount(), 1) << filter;
        EXPECT_EQ(set.fieldByName(u"N").asInteger(), 100) << filter;
    }
}

} // namespace
