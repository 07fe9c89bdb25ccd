/*
 * Checks a tree view that builds its nodes from the rows of a data set, using a key column, a
 * parent key column and a text column. The current node and the set's current row must move
 * together, whichever of them moves first. The second test makes the set refuse to leave its row
 * and expects the tree to return to it.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Columns.h"
#include "kv/widgets/DBTreeView.h"

using namespace kvtest;

TEST(WidgetsDBTreeView, NodesUnderTheirParentKeyAndInStepWithTheCursor)
{
    kv::DataSet areas("AreaTree");
    areas.open(rows({text("qydm", 6), text("up", 6), text("qymc", 30)}, {{"000", "", "全部"},
                                                                         {"01", "000", "华东"},
                                                                         {"0101", "01", "上海"},
                                                                         {"0102", "01", "杭州"},
                                                                         {"02", "000", "华南"},
                                                                         {"09", "99", "孤儿"},
                                                                         {"07", "07", "自指"}}));
    kv::DBTreeView tree("dxDBTreeView1", nullptr);
    tree.bind(&areas, "qydm", "up", "qymc");
    tree.resize(300, 300);
    tree.show();

    // "000" has no parent key, "09" names a parent "99" that is not in the table, and "07" names
    // itself. Rows like these must become top-level nodes instead of vanishing or looping.
    ASSERT_EQ(tree.topLevelItemCount(), 3) << "全部, the orphan and the self-parent";
    QTreeWidgetItem* east = tree.nodeOfKey("01");
    ASSERT_NE(east, nullptr);
    EXPECT_EQ(east->text(0), "华东");
    EXPECT_EQ(east->parent(), tree.nodeOfKey("000"));
    EXPECT_EQ(east->childCount(), 2);
    EXPECT_EQ(tree.nodeOfKey("0102")->text(0), "杭州");
    EXPECT_EQ(tree.currentKey(), "000");

    // First the data set moves and the tree follows, then the tree moves and the set follows. The
    // count is a lower bound, so extra signals are allowed, but the last one must carry the key
    // "02".
    QSignalSpy changes(&tree, &kv::DBTreeView::nodeChanged);
    areas.locate("qydm", "0101");
    EXPECT_EQ(tree.currentKey(), "0101");
    tree.setCurrentItem(tree.nodeOfKey("02"));
    EXPECT_EQ(areas.fieldByName(u"qymc").asString(), "华南");
    ASSERT_GE(changes.count(), 2);
    EXPECT_EQ(changes.last().at(0).toString(), "02");

    // New rows appear once the events are handled.
    areas.append();
    areas.fieldByName(u"qydm").setString("0201");
    areas.fieldByName(u"up").setString("02");
    areas.fieldByName(u"qymc").setString("广州");
    areas.post();
    // The node may not exist yet when post() returns, so the test runs the event loop until it can
    // be found by its key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.nodeOfKey("0201") != nullptr; }));
    EXPECT_EQ(tree.nodeOfKey("0201")->parent(), tree.nodeOfKey("02"));
}

TEST(WidgetsDBTreeView, ARefusedMoveKeepsTheNodeAndShowsTheError)
{
    kv::DataSet areas("AreaTree");
    areas.open(rows({text("qydm", 6), text("up", 6), text("qymc", 30)},
                    {{"000", "", "全部"}, {"01", "000", "华东"}, {"02", "000", "华南"}}));
    kv::DBTreeView tree("dxDBTreeView1", nullptr);
    tree.bind(&areas, "qydm", "up", "qymc");
    tree.resize(300, 300);
    tree.show();
    // The click below is aimed at a node's rectangle, so the window has to be laid out and exposed
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    areas.setBeforePost([](kv::DataSet&) { throw kv::Exception("区域名称不能为空！"); });
    // Leaves the row open with an unposted change. Selecting another node then has to post it, and
    // the handler refuses that.
    areas.edit();
    areas.fieldByName(u"qymc").setString("");

    kv::DialogScript script;
    script.answer(kv::mrOk, "区域名称不能为空！");
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tree.nodeOfKey("02")).center());
    // Waits for both effects, since the message and the return to the old node need not happen in
    // the same step.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !script.texts().isEmpty() && tree.currentKey() == "000"; }));
    EXPECT_EQ(script.texts(), QStringList{"区域名称不能为空！"});
    EXPECT_EQ(areas.state(), kv::DataSetState::Edit) << "the row stays for the operator to mend";
    EXPECT_EQ(areas.fieldByName(u"qydm").asString(), "000");
    EXPECT_EQ(tree.currentKey(), "000") << "the tree goes back to the data set's row";
}
