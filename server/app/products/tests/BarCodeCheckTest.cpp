#include <gtest/gtest.h>
#include <sqlite3.h>

#include "kv/data/RecordSet.h"
#include "kv/testsupport/TestDatabase.h"
#include "kv/tsql/Session.h"

namespace {

// The one answered row as "Remark|SPDM|GG1DM|GG2DM".
class RowSink : public tsql::ResultSink {
public:
    QStringList columns;
    QStringList rows;

    void statementRows(sqlite3_stmt* stmt, const std::vector<std::optional<kv::FieldType>>&) override
    {
        const int n = sqlite3_column_count(stmt);
        for (int c = 0; c < n; ++c)
            columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < n; ++c)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
            rows << row.join(u'|');
        }
    }
    void recordSetRows(const kv::RecordSet&) override { ADD_FAILURE() << "no record set expected"; }
};

RowSink run(kvtest::TestDatabase& t, const QString& text)
{
    tsql::Session session(t.db());
    RowSink sink;
    const QByteArray utf8 = text.toUtf8();
    session.run(std::string_view(utf8.constData(), size_t(utf8.size())), &sink);
    return sink;
}

} // namespace

// A scan is cut by the first layout row and each part checked; a refusal names what failed.
TEST(BarCodeCheck, CutsByTheLayoutAndChecksEachPart)
{
    kvtest::TestDatabase t(kvtest::DatabaseContent::demoCompany());
    const struct {
        const char* text;
        const char* row;
    } cases[] = {
        {"EXEC st_SPBarCodeCheck 'A2600101M'", "|A26001|01|M"},
        {"EXEC st_SPBarCodeCheck 'A2600101XL'", "|A26001|01|XL"},
        {"EXEC st_SPBarCodeCheck 'C260010239'", "|C26001|02|39"},
        {"EXEC st_SPBarCodeCheck 'A2500903S'", "|A25009|03|S"}, // stopped: the form refuses it
        {"EXEC st_SPBarCodeCheck '  A2600101M  '", "|A26001|01|M"},
        {"EXEC st_SPBarCodeCheck 'Z9999901M'", "商品不存在：Z99999|Z99999|01|M"},
        {"EXEC st_SPBarCodeCheck 'A2600109M'", "商品A26001没有此颜色：09|A26001|09|M"},
        {"EXEC st_SPBarCodeCheck 'C2600101XL'", "商品C26001没有此尺码：XL|C26001|01|XL"},
        {"EXEC st_SPBarCodeCheck 'A260010'", "条码长度不正确：A260010|A26001|0|"},
        {"EXEC st_SPBarCodeCheck ''", "条码长度不正确：|||"},
        {"EXEC st_SPBarCodeCheck 'A2''00101M'", "商品不存在：A2'001|A2'001|01|M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RowSink answer = run(t, QString::fromUtf8(c.text));
        EXPECT_EQ(answer.columns, (QStringList{"Remark", "SPDM", "GG1DM", "GG2DM"}));
        EXPECT_EQ(answer.rows, QStringList{QString::fromUtf8(c.row)});
    }
}

// The first layout row by id counts; without one every scan is refused.
TEST(BarCodeCheck, TheFirstLayoutRowCounts)
{
    kvtest::TestDatabase t(kvtest::DatabaseContent::demoCompany());
    run(t, QStringLiteral("INSERT INTO BarCode (id, spstart, splengh, G1start, G1lengh, G2start, G2lengh, PRI) "
                          "VALUES (0, 3, 6, 1, 2, 9, 2, 1)"));
    EXPECT_EQ(run(t, QStringLiteral("EXEC st_SPBarCodeCheck '01A26001M'")).rows, QStringList{"|A26001|01|M"});
    run(t, QStringLiteral("DELETE FROM BarCode"));
    EXPECT_EQ(run(t, QStringLiteral("EXEC st_SPBarCodeCheck 'A2600101M'")).rows,
              QStringList{QString::fromUtf8("条码解析规则未设置！|||")});
}
