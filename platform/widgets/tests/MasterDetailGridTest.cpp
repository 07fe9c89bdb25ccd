// The master-detail grid: the lower grid shows the child rows of the current master row, follows
// the master's cursor and a new set of detail rows, and leaves the detail set's own cursor alone.
#include <gtest/gtest.h>

#include <QApplication>

#include "kv/data/DataSet.h"
#include "kv/testsupport/Columns.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/MasterDetailGrid.h"

using namespace kvtest;

namespace {

// Two bills with their tickets, the ticket number repeated across the bills.
struct Tickets {
    kv::DataSet tickets{"Tickets"};
    kv::DataSet lines{"Lines"};
    kv::MasterDetailGrid grid{QStringLiteral("cxGrid1")};
    Tickets()
    {
        tickets.open(rows({text("DJBH", 20, "单据编号"), text("Xulh", 20, "小票号")},
                          {{"ZX01", "0001"}, {"ZX01", "0002"}, {"ZT01", "0001"}, {"ZX02", "0009"}}));
        openLines({{"ZX01", "0001", "P01"},
                   {"ZT01", "0001", "P02"},
                   {"ZX01", "0002", "P03"},
                   {"ZX01", "0001 ", "P04"},
                   {"ZX01", "", "P05"}});
        grid.setDataSets(&tickets, &lines);
        grid.setLinks(
            {{QStringLiteral("DJBH"), QStringLiteral("DJBH")}, {QStringLiteral("Xulh"), QStringLiteral("Spare3")}});
    }
    void openLines(std::initializer_list<QStringList> values)
    {
        lines.open(rows({text("DJBH", 20, "单据编号"), text("Spare3", 20, "小票号"), text("ProductID", 20, "商品代码")},
                        values));
    }
    QStringList shown()
    {
        QStringList products;
        kv::DataGrid* detail = grid.detail();
        for (int r = 0; r < detail->rowCount(); ++r)
            products << detail->cellText(r, detail->columnOfField(QStringLiteral("ProductID")));
        return products;
    }
};

} // namespace

TEST(MasterDetailGrid, TheLowerGridShowsTheCurrentMasterRowsChildren)
{
    Tickets t;
    EXPECT_EQ(t.grid.master()->objectName(), QStringLiteral("cxGrid1DBTableView1"));
    EXPECT_EQ(t.grid.detail()->objectName(), QStringLiteral("cxGrid1DBTableView2"));
    const struct {
        int ticket;
        QStringList products;
    } cases[] = {{0, {"P01", "P04"}}, {1, {"P03"}}, {2, {"P02"}}, {3, {}}};
    for (const auto& c : cases) {
        t.grid.master()->setCurrentRow(c.ticket);
        QApplication::processEvents();
        EXPECT_EQ(t.tickets.recNo(), c.ticket);
        EXPECT_EQ(t.shown(), c.products) << c.ticket;
    }
    EXPECT_EQ(t.grid.childRows(0), (QVector<int>{0, 3}));
    EXPECT_EQ(t.grid.childRows(3), QVector<int>());
    EXPECT_EQ(t.grid.childRows(9), QVector<int>());
    // the detail set's own cursor stays where it was
    EXPECT_EQ(t.lines.recNo(), 0);
}

TEST(MasterDetailGrid, NewDetailRowsAndAClosedSetAreFollowed)
{
    Tickets t;
    t.tickets.setRecNo(1);
    t.openLines({{"ZX01", "0002", "P07"}, {"ZX01", "0002", "P08"}});
    EXPECT_EQ(t.shown(), QStringList({"P07", "P08"}));
    t.lines.close();
    EXPECT_EQ(t.grid.detail()->rowCount(), 0);
    t.openLines({{"ZX01", "0002", "P09"}});
    EXPECT_EQ(t.shown(), QStringList({"P09"}));
    t.tickets.close();
    EXPECT_EQ(t.grid.detail()->rowCount(), 0);
}
