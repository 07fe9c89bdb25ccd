/*
 * Opens the read-only detail view of a document's transfer-out rows from the batch transfer form
 * and checks what it lists, totals and exports. The form's current document, product line and
 * receiving warehouse decide what a view shows, so a test positions these first and then clicks
 * the button. The helper view copies the contents into a Seen while the modal view is open and
 * leaves it. The export test scripts the view itself, because 导出 closes it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/DataGrid.h"

#include "FreightSteps.h"

namespace {

using namespace kvtest::FormSteps;
using freightsteps::text;
using freightsteps::u8;

// Holds plain text copies, since the view is closed by the time the test compares them.
struct Seen {
    QString number;
    QString product;
    QString store;
    QStringList rows; // InStoreCode:OutStoreCode:SpProperty2:SL, in the grid's order
    QStringList classes;
    QStringList footers; // SL, JE, BZJE
};

// Clicks the view button and reads the detail view it shows, then leaves it with 退出.
Seen view(freightsteps::Session& s, const QString& caption)
{
    Seen seen;
    // Registered before the button is clicked: the click opens the view modally and returns only
    // after 退出 at the end of this script.
    s.client.dialogs().onModal(QStringLiteral("TWholeMusterFreightListLook"), [&seen](QWidget* dlg) {
        seen.number = kv::editText(dlg, u"edtDJBH");
        seen.product = kv::editText(dlg, u"edtProduct");
        seen.store = kv::editText(dlg, u"edtInStore");
        auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
        // Columns are found by field name, so the checks do not depend on their order in the grid.
        const auto cell = [grid](int row, const char* field) {
            return grid->cellText(row, grid->columnOfField(QString::fromLatin1(field))).trimmed();
        };
        for (int r = 0; r < grid->rowCount(); ++r) {
            seen.rows << QStringList{cell(r, "InStoreCode"), cell(r, "OutStoreCode"), cell(r, "SpProperty2"),
                                     cell(r, "SL")}
                             .join(u':');
            // Code and name are joined with a colon, the same form in which the server helper
            // returns a row of two columns.
            seen.classes << cell(r, "dldm") + u':' + cell(r, "dlmc");
        }
        // This order matters: the test for all rows compares the footers by position with SL, JE
        // and BZJE from the header.
        for (const char* field : {"SL", "JE", "BZJE"})
            seen.footers << grid->footerText(grid->columnOfField(QString::fromLatin1(field)));
        clickCaption(dlg, u8("退出"));
    });
    clickCaption(s.form, caption);
    return seen;
}

} // namespace

// The three views of a document's transfer-out rows: the current product line's, the current receiving
// warehouse's over every product line, all; by receiving warehouse and row number, with the product's
// class; the totals of all equal the header's.
TEST(FreightViews, TheProductLineTheReceivingWarehouseAndAll)
{
    freightsteps::Session s;
    s.select(QStringLiteral("WT90002"));
    kv::DataSet* lines = dataSet(s.form, "cds_Instore_1");
    // Makes size M the current product line, which the first view is limited to.
    ASSERT_TRUE(lines->locate(QStringLiteral("spproperty2"), QStringLiteral("M")));
    const QString productName =
        s.server(QStringLiteral("select ProductName from SpList where ProductID = 'A26001'")).value(0);
    const QString colourName = s.server(QStringLiteral("select GGMC from guige1 where GGDM = '01'")).value(0);
    const QString sizeName = s.server(QStringLiteral("select GGMC from guige2 where GGDM = 'M'")).value(0);
    // A missing class name becomes an empty text instead of null, so the result keeps the
    // code:name form of Seen::classes.
    const QString kind = s.server(QStringLiteral("select p.SpProperty1, IsNull(c.GGMC, '') from SpList p left join "
                                                 "SpProperty1 c on c.GGDM = p.SpProperty1 where p.ProductID = "
                                                 "'A26001'"))
                             .value(0);

    // The view lists M for both receiving warehouses, 3 + 2 = 5 pieces. BZJE is 5 × 139 = 695.00,
    // and JE is lower at 639.40 because it includes the discounts.
    const Seen product = view(s, u8("按选中调货商品"));
    EXPECT_EQ(product.number, QStringLiteral("WT90002"));
    EXPECT_EQ(product.product, QStringLiteral("[A26001]%1_[01]%2_[M]%3").arg(productName, colourName, sizeName));
    // This view spans several receiving warehouses, so its warehouse box stays empty.
    EXPECT_TRUE(product.store.isEmpty());
    EXPECT_EQ(product.rows, (QStringList{QStringLiteral("CK02:CK0101:M:3"), QStringLiteral("CK9902:CK0101:M:2")}));
    EXPECT_EQ(product.classes, (QStringList{kind, kind}));
    EXPECT_EQ(product.footers, (QStringList{QStringLiteral("5"), QStringLiteral("639.40"), QStringLiteral("695.00")}));

    kv::DataSet* stores = dataSet(s.form, "Cds_InStore");
    // Only the receiving warehouse is changed. M is still the current product line, yet the next
    // view also lists L.
    ASSERT_TRUE(stores->locate(QStringLiteral("instorecode"), QStringLiteral("CK9902")));
    const QString storeName = s.server(QStringLiteral("select StorageName from StorageList where StorageID = "
                                                      "'CK9902'"))
                                  .value(0);
    const Seen store = view(s, u8("按选中调入仓库"));
    EXPECT_EQ(store.store, QStringLiteral("[CK9902]%1").arg(storeName));
    // By row number: 11011002 (L) before 11021001 (M).
    EXPECT_EQ(store.rows, (QStringList{QStringLiteral("CK9902:CK0101:L:1"), QStringLiteral("CK9902:CK0101:M:2")}));

    // All rows of a document: the totals are the header's.
    s.select(QStringLiteral("WT90001"));
    // The caption has to match the button's text including its inner spaces.
    const Seen all = view(s, u8("全                 部"));
    EXPECT_EQ(all.number, QStringLiteral("WT90001"));
    EXPECT_EQ(all.rows, QStringList{QStringLiteral("CK02:CK0101:M:2")});
    EXPECT_TRUE(all.product.isEmpty() && all.store.isEmpty());
    const QStringList saved =
        s.server(QStringLiteral("select SL, JE, BZJE from WholeTransferManagent where DJBH = 'WT90001'"))
            .value(0)
            .split(u':');
    // Guards the indexing below in case the row is missing or splits into another number of parts.
    ASSERT_EQ(saved.size(), 3);
    // Compared as numbers, because a footer such as "278.00" and the server's text for the same
    // amount may be written differently.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(saved[i].toDouble(), all.footers.value(i).toDouble()) << i;
    EXPECT_EQ(all.footers, (QStringList{QStringLiteral("2"), QStringLiteral("278.00"), QStringLiteral("278.00")}));
    // The form's rows are as they were: no filter left behind.
    EXPECT_EQ(dataSet(s.form, "CDS_delta")->recordCount(), 1);
}

// 导出 writes every row of the view as an .xls sheet and closes the view; no file chosen, nothing written.
TEST(FreightViews, TheExportWritesTheRows)
{
    freightsteps::Session s;
    s.select(QStringLiteral("WT90002"));
    // Given without an extension; the export adds .xls, as the reading below shows.
    const QString path = QDir(s.client.folder().path()).filePath(QStringLiteral("freight"));
    s.client.dialogs().answerFile(path);
    bool closed = false;
    s.client.dialogs().onModal(QStringLiteral("TWholeMusterFreightListLook"),
                               [](QWidget* dlg) { clickCaption(dlg, u8("导出")); });
    clickCaption(s.form, u8("全                 部"));
    // The script clicks only 导出 and not 退出, so the view can be gone only because the export closed
    // it.
    closed = freightsteps::shownForm(QStringLiteral("WholeMusterFreightListLook")) == nullptr;
    EXPECT_TRUE(closed);
    const kv::RecordSet sheet = kv::readSheetTable(path + QStringLiteral(".xls"), u8("批量调货单指定单号明细查看"));
    // Under the heading line the titles, then the three rows.
    ASSERT_EQ(sheet.rowCount(), 4);
    // Row 0 holds the titles; the quantity column is then found by its title, not by a fixed
    // position.
    QStringList titles;
    for (int c = 0; c < sheet.columnCount(); ++c)
        titles << sheet.textAt(0, c).trimmed();
    EXPECT_EQ(titles.mid(0, 4), (QStringList{u8("调入仓代码"), u8("调入仓名称"), u8("调出仓代码"), u8("调出仓名称")}));
    const int sl = static_cast<int>(titles.indexOf(u8("数量")));
    // indexOf gives -1 for a missing title, which must not be used as a column below.
    ASSERT_GE(sl, 0);
    double total = 0;
    // Starts at 1 to skip the titles. The three rows hold 3, 2 and 1 pieces, so the total is 6.
    for (int r = 1; r < sheet.rowCount(); ++r)
        total += sheet.textAt(r, sl).toDouble();
    EXPECT_EQ(total, 6.0);

    // The same export once more with no file chosen. The folder still holds one .xls, the sheet
    // from the first export.
    s.client.dialogs().answerFile(QString());
    s.client.dialogs().onModal(QStringLiteral("TWholeMusterFreightListLook"),
                               [](QWidget* dlg) { clickCaption(dlg, u8("导出")); });
    clickCaption(s.form, u8("全                 部"));
    EXPECT_EQ(QDir(s.client.folder().path()).entryList({QStringLiteral("*.xls")}).size(), 1);
}
