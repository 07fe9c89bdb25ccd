/*
 * Runs st_SPBarCodeCheck as SQL text on the demo database and compares the whole answered row, so
 * the remark and the cut codes are checked together. An expected row that begins with "|" has an
 * empty remark, which means the scan passed. Each test builds its own TestDatabase, because one of
 * them replaces and deletes the layout rows that the other needs.
 */
#include <gtest/gtest.h>

#include "kv/testsupport/TestDatabase.h"
#include "kv/testsupport/TextAnswer.h"

namespace {

// The one answered row as "Remark|SPDM|GG1DM|GG2DM".
QStringList answer(kvtest::TestDatabase& t, const QString& text, QStringList* columns = nullptr)
{
    const kvtest::TextAnswer a = kvtest::runText(t, text);
    if (columns != nullptr)
        *columns = a.columns;
    return a.joinedRows();
}

} // namespace

// A scan is cut by the first layout row and each part checked; a refusal names what failed.
TEST(BarCodeCheck, CutsByTheLayoutAndChecksEachPart)
{
    kvtest::TestDatabase t(kvtest::DatabaseContent::demoCompany());
    // 'A260010' has seven characters: six go to the product, the colour gets only "0" and the size
    // place lies past the end, hence the length remark. The doubled quote in the 'A2''00101M' case
    // is one character in SQL, so the product is cut as A2'001.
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
        QStringList columns;
        EXPECT_EQ(answer(t, QString::fromUtf8(c.text), &columns), QStringList{QString::fromUtf8(c.row)});
        EXPECT_EQ(columns, (QStringList{"Remark", "SPDM", "GG1DM", "GG2DM"}));
    }
}

// The first layout row by id counts; without one every scan is refused.
TEST(BarCodeCheck, TheFirstLayoutRowCounts)
{
    kvtest::TestDatabase t(kvtest::DatabaseContent::demoCompany());
    // Id 0 is to sort ahead of the demo's layout. It puts the colour at 1, the product at 3 and
    // the size at 9, so '01A26001M' gives 01, A26001 and M.
    answer(t, QStringLiteral("INSERT INTO BarCode (id, spstart, splengh, G1start, G1lengh, G2start, G2lengh, PRI) "
                             "VALUES (0, 3, 6, 1, 2, 9, 2, 1)"));
    EXPECT_EQ(answer(t, QStringLiteral("EXEC st_SPBarCodeCheck '01A26001M'")), QStringList{"|A26001|01|M"});
    answer(t, QStringLiteral("DELETE FROM BarCode"));
    EXPECT_EQ(answer(t, QStringLiteral("EXEC st_SPBarCodeCheck 'A2600101M'")),
              QStringList{QString::fromUtf8("条码解析规则未设置！|||")});
}
