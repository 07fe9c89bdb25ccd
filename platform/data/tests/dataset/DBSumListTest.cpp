#include <gtest/gtest.h>

#include <QSignalSpy>

#include "kv/data/DBSumList.h"

#include "DataSetFixture.h"

namespace {

// The sums of SL, Price and a field the lines lack, after each step of the set.
TEST(DBSumList, FollowsEveryChangeOfTheVisibleRows)
{
    kv::DataSet set;
    kv::DBSumList sums(QStringLiteral("DBSumList1"), nullptr);
    sums.setFields({QStringLiteral("SL"), QStringLiteral("Price"), QStringLiteral("Missing")});
    sums.setDataSet(&set);
    EXPECT_EQ(sums.sums(), (QList<double>{0, 0, 0})); // closed
    QSignalSpy changed(&sums, &kv::DBSumList::changed);

    const struct {
        const char* step;
        std::function<void()> change;
        QList<double> expected;
    } steps[] = {
        {"open", [&] { set.open(kvtest::lines()); }, {28, 20.75, 0}},
        {"edit",
         [&] {
             set.first();
             set.edit();
             set.fieldByName(u"SL").setInteger(15);
         },
         {38, 20.75, 0}},
        {"post", [&] { set.post(); }, {38, 20.75, 0}},
        {"append",
         [&] {
             set.append();
             set.fieldByName(u"SL").setInteger(2);
             set.fieldByName(u"Price").setFloat(0.25);
             set.post();
         },
         {40, 21.0, 0}},
        {"delete",
         [&] {
             set.last();
             set.deleteRecord();
         },
         {38, 20.75, 0}},
        {"filter",
         [&] {
             set.setFilter(QStringLiteral("ProductID = 'P100'"));
             set.setFiltered(true);
         },
         {23, 11.5, 0}},
        {"close", [&] { set.close(); }, {0, 0, 0}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const QList<double> before = sums.sums();
        changed.clear();
        s.change();
        EXPECT_EQ(sums.sums(), s.expected);
        if (before != s.expected) {
            EXPECT_FALSE(changed.isEmpty()); // a display bound to the signal sees the new sums
        }
    }
    EXPECT_EQ(sums.sum(5), 0.0);
}

// Changes with no read between them: each one signalled, the sums read afterwards are those of the
// rows as they are then.
TEST(DBSumList, SumsReadAfterSeveralChangesAreThoseOfTheRowsThen)
{
    kv::DataSet set;
    kv::DBSumList sums(QStringLiteral("DBSumList1"), nullptr);
    sums.setFields({QStringLiteral("SL"), QStringLiteral("Price")});
    sums.setDataSet(&set);
    QSignalSpy changed(&sums, &kv::DBSumList::changed);
    set.open(kvtest::lines());
    EXPECT_EQ(sums.sums(), (QList<double>{28, 20.75}));
    changed.clear();
    set.first();
    set.edit();
    set.fieldByName(u"SL").setInteger(15); // 28 - 5 + 15
    set.post();
    set.insert();
    set.fieldByName(u"SL").setInteger(4);
    set.fieldByName(u"Price").setFloat(0.5);
    set.post();
    set.last();
    set.deleteRecord(); // A5: SL 8, Price 1
    EXPECT_GE(changed.count(), 4);
    EXPECT_EQ(sums.sums(), (QList<double>{34, 20.25}));
    EXPECT_EQ(sums.sum(0), 34.0);
    // Rows changed while the controls are held: the sums follow once they are let go.
    set.disableControls();
    set.setFilter(QStringLiteral("ProductID = 'P100'"));
    set.setFiltered(true);
    set.first();
    set.edit();
    set.fieldByName(u"SL").setInteger(1);
    set.enableControls();
    EXPECT_EQ(sums.sums(), (QList<double>{1, 10.5})); // the row being edited counts
    set.cancel();
    EXPECT_EQ(sums.sums(), (QList<double>{15, 10.5}));
    set.setFiltered(false);
    set.close();
    EXPECT_EQ(sums.sums(), (QList<double>{0, 0}));
}

} // namespace
