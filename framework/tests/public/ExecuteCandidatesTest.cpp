#include <gtest/gtest.h>

#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/testsupport/Columns.h"

namespace {

// An execution list of three products, on the second.
void openList(kv::DataSet& list)
{
    kv::RecordSet rs({kvtest::text("zt"), kvtest::text("ProductID")});
    for (const char* product : {"A01", "B02", "C03"}) {
        const int r = rs.appendRow();
        rs.setText(r, 0, QStringLiteral("0"));
        rs.setText(r, 1, QString::fromLatin1(product));
    }
    list.open(std::move(rs));
    list.setRecNo(1);
}

} // namespace

TEST(ExecuteCandidatesLocate, FindsTheTrimmedCodeAndStaysPutOnABlankOrUnknownOne)
{
    struct Case {
        const char* typed;
        int recNo;
    } const cases[] = {{"C03", 2}, {"  A01 ", 0}, {"   ", 1}, {"", 1}, {"Z99", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        kv::DataSet list("dx_main");
        openList(list);
        QLineEdit edit;
        edit.setText(QString::fromLatin1(c.typed));
        ExecuteCandidates::locateProduct(list, edit);
        EXPECT_EQ(list.recNo(), c.recNo);
    }
}

TEST(ExecuteCandidatesLocate, AClosedListIsLeftAlone)
{
    kv::DataSet list("dx_main");
    QLineEdit edit;
    edit.setText(QStringLiteral("A01"));
    EXPECT_NO_THROW(ExecuteCandidates::locateProduct(list, edit));
    EXPECT_FALSE(list.isActive());
}

namespace {

// The answer of a list query: three lines out of their SPXH order, one of them without a product.
std::shared_ptr<kv::RecordSet> answerRows()
{
    return kvtest::makeRows(
        {kvtest::text("zt"), kvtest::text("ProductID"), kvtest::number("SPXH"), kvtest::number("SL")},
        {{QStringLiteral("0"), QStringLiteral("B02"), 2, 5},
         {QStringLiteral("0"), QVariant(), 3, 7},
         {QStringLiteral("0"), QStringLiteral("A01"), 1, 9}});
}

} // namespace

// The list takes the answer's shown rows in SPXH order, unchanged, with the fields the caller adds:
// an answer as loaded, one with an edited line (taken as shown, not as changed), a filtered one
// (only the rows it shows) and one with a field the list leaves out.
TEST(ExecuteCandidatesFill, TheListTakesTheShownRowsUnchangedInTheirOrder)
{
    struct Case {
        const char* name;
        const char* skipped;
        std::function<void(kv::DataSet&)> prepare;
        const char* products;
        const char* twice;
    } const cases[] = {
        {"as loaded", "", [](kv::DataSet&) {}, "A01,B02,", "18,10,14"},
        {"an edited line", "",
         [](kv::DataSet& rows) {
             rows.first();
             rows.edit();
             rows.fieldByName(u"SL").setFloat(4);
             rows.post();
         },
         "A01,B02,", "18,8,14"},
        {"filtered", "",
         [](kv::DataSet& rows) {
             rows.setFilter(QStringLiteral("SL > 6"));
             rows.setFiltered(true);
         },
         "A01,", "18,14"},
        {"a field left out", "zt", [](kv::DataSet&) {}, "A01,B02,", "18,10,14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kv::DataSet rows("cds");
        rows.open(answerRows());
        c.prepare(rows);
        kv::DataSet list("dx_main");
        list.setOnCalcFields(
            [](kv::DataSet& set) { set.fieldByName(u"twice").setFloat(2 * set.fieldByName(u"SL").asFloat()); });
        ExecuteCandidates::fillList(list, rows, QString::fromLatin1(c.skipped),
                                    [&list] { list.addCalcField(QStringLiteral("twice"), kv::FieldType::Float); });
        EXPECT_EQ(kvtest::column(list, QStringLiteral("ProductID")), QString::fromLatin1(c.products));
        EXPECT_EQ(kvtest::column(list, QStringLiteral("twice")), QString::fromLatin1(c.twice));
        EXPECT_EQ(list.recNo(), 0);
        EXPECT_FALSE(list.recordSet()->pendingChanges());
        EXPECT_EQ(list.findField(QStringLiteral("zt")).isValid(), *c.skipped == '\0');
        // The list's rows are its own: a change there leaves the answer as it was.
        list.edit();
        list.fieldByName(u"SL").setFloat(100);
        list.post();
        EXPECT_NE(rows.recordSet()->doubleAt(0, 3), 100);
    }
}

// takeList: an answer as it came gives the list its rows and is closed; a changed, filtered or
// ordered one is copied as fillList copies it and stays open. Either way the list is the same.
TEST(ExecuteCandidatesFill, AnAnswerAsItCameGivesItsRowsUp)
{
    struct Case {
        const char* name;
        std::function<void(kv::DataSet&)> prepare;
        const char* products;
        const char* twice;
        bool taken;
    } const cases[] = {
        {"as loaded", [](kv::DataSet&) {}, "A01,B02,", "18,10,14", true},
        {"an edited line",
         [](kv::DataSet& rows) {
             rows.first();
             rows.edit();
             rows.fieldByName(u"SL").setFloat(4);
             rows.post();
         },
         "A01,B02,", "18,8,14", false},
        {"filtered",
         [](kv::DataSet& rows) {
             rows.setFilter(QStringLiteral("SL > 6"));
             rows.setFiltered(true);
         },
         "A01,", "18,14", false},
        {"ordered", [](kv::DataSet& rows) { rows.setIndexFieldNames(QStringLiteral("SL")); }, "A01,B02,", "18,10,14",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kv::DataSet rows("cds");
        rows.open(answerRows());
        c.prepare(rows);
        const std::shared_ptr<kv::RecordSet> answer = rows.recordSet();
        kv::DataSet list("dx_main");
        list.setOnCalcFields(
            [](kv::DataSet& set) { set.fieldByName(u"twice").setFloat(2 * set.fieldByName(u"SL").asFloat()); });
        ExecuteCandidates::takeList(list, rows,
                                    [&list] { list.addCalcField(QStringLiteral("twice"), kv::FieldType::Float); });
        EXPECT_EQ(kvtest::column(list, QStringLiteral("ProductID")), QString::fromLatin1(c.products));
        EXPECT_EQ(kvtest::column(list, QStringLiteral("twice")), QString::fromLatin1(c.twice));
        EXPECT_EQ(list.recNo(), 0);
        EXPECT_FALSE(list.recordSet()->pendingChanges());
        EXPECT_EQ(list.recordSet() == answer, c.taken);
        EXPECT_EQ(rows.isActive(), !c.taken);
    }
}
