#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/SizeMatrixUnit.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/Columns.h"
#include "kv/widgets/StringGrid.h"

namespace {

// Lines of one document: product A12 in C1-M (7) first, then product A1 in C1-M (3) and C2-L (1),
// the codes padded as the server's fixed-width columns give them. A match on leading characters
// would take A12's line for A1's.
kv::RecordSet documentLines()
{
    using kvtest::col;
    using kvtest::text;
    kv::RecordSet rs({text("DJBH"), text("ProductID"), col("SPXH", kv::FieldType::Int32), text("SpProperty1"),
                      text("SpProperty2"), col("SL", kv::FieldType::Decimal), col("BZJ", kv::FieldType::Decimal),
                      col("DJ", kv::FieldType::Decimal), col("JE", kv::FieldType::Decimal)});
    const char* data[][6] = {{"A12", "1101", "C1", "M", "7.00", "90.00"},
                             {"A1  ", "1001", "C1 ", "M ", "3.00", "100.00"},
                             {"A1", "1002", "C2", "L", "1.00", "100.00"}};
    for (const auto& row : data) {
        const int r = rs.appendRow();
        rs.setText(r, 0, QStringLiteral("QD0001"));
        for (int c = 0; c < 5; ++c)
            rs.setText(r, c + 1, QString::fromLatin1(row[c]));
        rs.setText(r, 6, QString::fromLatin1(row[5]));
    }
    return rs;
}

QStringList lineTexts(kv::DataSet& lines)
{
    QStringList out;
    lines.setFiltered(false);
    for (lines.first(); !lines.eof(); lines.next())
        out << QStringLiteral("%1-%2-%3:%4@%5 JE%6")
                   .arg(lines.fieldByName("ProductID").asString().trimmed(),
                        lines.fieldByName("SpProperty1").asString().trimmed(),
                        lines.fieldByName("SpProperty2").asString().trimmed(),
                        QString::number(lines.fieldByName("SL").asFloat()), lines.fieldByName("SPXH").asString(),
                        lines.fieldByName("JE").asString());
    return out;
}

QStringList gridTexts(kv::StringGrid& grid)
{
    QStringList out;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.colCount(); ++c)
            row << grid.cell(c, r);
        out << row.join(u'|');
    }
    return out;
}

class SizeMatrix : public ::testing::Test {
protected:
    void SetUp() override
    {
        lines.open(documentLines());
        grid.resize(400, 200);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    void openA1(bool editing)
    {
        matrix.setEditing(editing);
        matrix.open({{"A1", "C1", "C1"}, {"A1", "C2", "C2"}}, {{"S", "小"}, {"M", "中"}, {"L", "大"}},
                    QStringLiteral("CacheData/qryTmpExit.dat"));
    }

    // Types the text into a cell and presses Enter, as the operator does.
    void type(int col, int row, const QString& text)
    {
        grid.setCurrentCell(row, col);
        QTest::keyClick(grid.viewport(), Qt::Key_F2);
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "no editor at " << col << "," << row;
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    kvtest::ClientFolder folder;
    kv::DataSet lines{QStringLiteral("CDS_delta")};
    kv::StringGrid grid;
    TSizeMatrix matrix{grid, lines};
};

// Cells by exact variant, totals per row and column and 4 in the corner; A12's line has no cell.
TEST_F(SizeMatrix, OpensWithTheQuantitiesOfTheProductsVariants)
{
    openA1(true);
    EXPECT_EQ(gridTexts(grid), (QStringList{"|小|中|大|合计", "C1||3||3", "C2|||1|1", "合计|0|3|1|4"}));
    EXPECT_TRUE(matrix.isTotals(4, 1));
    EXPECT_TRUE(matrix.isTotals(1, 3));
    EXPECT_FALSE(grid.canEditCell(4, 1));
    EXPECT_FALSE(grid.canEditCell(1, 3));
    EXPECT_TRUE(grid.canEditCell(1, 1));
    EXPECT_EQ(TSizeMatrix::cellOf(grid, "C1", "中"), "3");
    EXPECT_EQ(TSizeMatrix::cellOf(grid, "C9", "中"), "");
}

// Typing 2, emptying a cell, 3 to 5: appended, deleted, updated; the same value writes nothing;
// A12 never changes; the snapshot puts back every line and its pending state exactly.
TEST_F(SizeMatrix, CellsWriteTheLinesAndTheSnapshotRestoresThem)
{
    lines.edit();
    lines.fieldByName("JE").setFloat(300); // a pending change before the matrix opens
    lines.post();
    const QStringList before = lineTexts(lines);
    const int pendingBefore = lines.pendingCount();
    QList<bool> priced;
    matrix.setLinePricer([&priced](kv::DataSet& set, const TSizeMatrix::Cell& cell, bool isNew) {
        priced << isNew;
        set.fieldByName("DJ").setFloat(80);
        set.fieldByName("JE").setFloat(TSizeMatrix::round2(80.0 * cell.quantity()));
    });
    openA1(true);
    ASSERT_TRUE(QFile::exists(kv::programFile(u"CacheData/qryTmpExit.dat")));
    EXPECT_EQ(kv::loadRecordSet(kv::programFile(u"CacheData/qryTmpExit.dat")).rowCount(), 3);

    type(1, 1, "2");
    type(3, 2, "");
    type(2, 1, "5");
    type(2, 1, "5");
    EXPECT_EQ(priced, (QList<bool>{true, false}));
    EXPECT_EQ(gridTexts(grid), (QStringList{"|小|中|大|合计", "C1|2|5||7", "C2||||0", "合计|2|5|0|7"}));
    EXPECT_EQ(lineTexts(lines), (QStringList{"A12-C1-M:7@1101 JE300", "A1-C1-M:5@1001 JE400", "A1-C1-S:2@1003 JE160"}));

    matrix.restoreSnapshot();
    EXPECT_EQ(lineTexts(lines), before);
    EXPECT_EQ(lines.pendingCount(), pendingBefore);
    lines.cancelChanges();
    EXPECT_EQ(lineTexts(lines).first(), "A12-C1-M:7@1101 JE");
}

// A product without lines numbers its first new line in the block after the document's highest.
TEST_F(SizeMatrix, NewProductStartsTheNextHundredBlock)
{
    matrix.setEditing(true);
    matrix.open({{"B7", "C1", "C1"}}, {{"S", "小"}}, QStringLiteral("CacheData/qryTmpExit.dat"));
    type(1, 1, "4");
    EXPECT_EQ(lineTexts(lines).last(), "B7-C1-S:4@2101 JE");
}

// Entries refused in the cell: not a whole number, negative unless switched on, a caller's
// check; nothing is written and the editor keeps the text.
TEST_F(SizeMatrix, RefusedEntriesStayInTheCell)
{
    struct Case {
        const char* entry;
        bool negatives;
        const char* refusal; // empty: accepted
    };
    const Case cases[] = {
        {"1.5", false, "第1行,第1列,数量必须为整数！"},
        {"abc", false, "第1行,第1列,数量必须为整数！"},
        {"-2", false, "第1行,第1列,数量必须为整数！"},
        {"-2", true, ""},
        {"9", false, "第1行,第1列,当前商品不能大于可用库存数！"},
        {"6", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        lines.open(documentLines());
        kv::StringGrid own;
        own.show();
        TSizeMatrix m(own, lines);
        m.setAllowNegative(c.negatives);
        m.addCellCheck([](TSizeMatrix&, const TSizeMatrix::Cell& cell) {
            return cell.quantity() > 8
                       ? QStringLiteral("第%1行,第%2列,当前商品不能大于可用库存数！").arg(cell.row).arg(cell.col)
                       : QString();
        });
        m.setEditing(true);
        m.open({{"A1", "C1", "C1"}}, {{"S", "小"}}, QString());
        kv::DialogScript script;
        if (*c.refusal)
            script.answer(kv::mrOk, QString::fromUtf8(c.refusal));
        own.setCurrentCell(1, 1);
        QTest::keyClick(own.viewport(), Qt::Key_F2);
        auto* editor = own.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromUtf8(c.entry));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        if (*c.refusal) {
            EXPECT_TRUE(own.isCellEditing());
            EXPECT_EQ(own.cell(1, 1), "");
            EXPECT_EQ(own.cell(2, 2), "0");
            EXPECT_EQ(lines.recordCount(), 3);
            QTest::keyClick(editor, Qt::Key_Escape);
            QApplication::processEvents();
        } else {
            EXPECT_FALSE(own.isCellEditing());
            EXPECT_EQ(own.cell(2, 2), QString::fromUtf8(c.entry));
            EXPECT_EQ(lines.recordCount(), 4);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(script.texts(), *c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList{});
    }
}

// Letters never reach a cell; a document in browse shows its quantities and opens no editor.
TEST_F(SizeMatrix, KeysAndBrowseState)
{
    openA1(true);
    grid.setCurrentCell(1, 1);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "4x y2");
    EXPECT_EQ(editor->text(), "42");
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    openA1(false);
    grid.setCurrentCell(1, 1);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    QTest::keyClicks(grid.viewport(), "5");
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_FALSE(matrix.writeCell(1, 1));
    EXPECT_EQ(lines.recordCount(), 3);
}

// Enter moves along the row and to the next row; in the totals column of the last row it hands
// the focus on.
TEST_F(SizeMatrix, EnterMovesOnAndEndsAtTheLastTotal)
{
    int handedOn = 0;
    matrix.setOnLastEnter([&handedOn] { ++handedOn; });
    openA1(true);
    type(3, 1, "1");
    EXPECT_EQ(grid.currentColumn(), 4);
    grid.setCurrentCell(1, 4);
    QTest::keyClick(grid.viewport(), Qt::Key_Return);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 1);
    grid.setCurrentCell(2, 4);
    QTest::keyClick(grid.viewport(), Qt::Key_Return);
    EXPECT_EQ(handedOn, 1);
}

TEST(SizeMatrixRounding, TwoDecimalsInDoublePrecision)
{
    EXPECT_DOUBLE_EQ(TSizeMatrix::round2(12345.67 * 1000), 12345670.0);
    EXPECT_DOUBLE_EQ(TSizeMatrix::round2(2.675), 2.68);
    EXPECT_DOUBLE_EQ(TSizeMatrix::round2(0.1 * 3), 0.3);
    EXPECT_DOUBLE_EQ(TSizeMatrix::round2(-1.005), -1.01);
}

} // namespace
