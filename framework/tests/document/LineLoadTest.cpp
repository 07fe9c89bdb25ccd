/*
 * Checks how overlapping loads of a document's lines are kept apart: begin() hands out a ticket
 * and overtakes the earlier one, and loaded() counts for the newest ticket alone.
 */
#include <gtest/gtest.h>

#include "kv/framework/document/LineLoad.h"

TEST(LineLoad, TheLastLoadWinsAndALoadedDocumentIsKnownUntilTheNextLoad)
{
    kv::LineLoad load;
    // Nothing is held before the first load, not even the null key.
    EXPECT_FALSE(load.holds(QString()));
    const kv::LineLoad::Ticket first = load.begin();
    EXPECT_FALSE(first.overtaken());
    const kv::LineLoad::Ticket second = load.begin(); // a move while the first one waits
    EXPECT_TRUE(first.overtaken());
    EXPECT_FALSE(second.overtaken());

    load.loaded(first, QStringLiteral("D1")); // the overtaken load brings nothing in
    EXPECT_FALSE(load.holds(QStringLiteral("D1")));
    load.loaded(second, QStringLiteral("D2"));
    EXPECT_TRUE(load.holds(QStringLiteral("D2")));
    EXPECT_FALSE(load.holds(QStringLiteral("D1")));

    load.forget();
    EXPECT_FALSE(load.holds(QStringLiteral("D2")));
    const kv::LineLoad::Ticket third = load.begin();
    load.loaded(third, QStringLiteral("D2"));
    EXPECT_TRUE(load.holds(QStringLiteral("D2")));
    (void)load.begin(); // begun, not yet in
    // Beginning a load already drops the document held so far, before new lines arrive.
    EXPECT_FALSE(load.holds(QStringLiteral("D2")));
}
