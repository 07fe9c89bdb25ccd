/*
 * Drives the batch picking form through its buttons, grids and dialogs against a test server, and
 * checks the requests sent, the rows shown and the rows stored. Each test opens its own
 * PickingSession, which logs in, loads the module and opens the form, then selects a planned order
 * and presses 修改 to edit it. Answers to message boxes and scripts for modal dialogs are registered
 * before the click that raises them. Allocation also saves and leaves edit mode, so tests that go
 * on working with the lines press 修改 again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "TransferTestText_p.h"

namespace {

// The shown rows come back sorted as plain strings, so an expected list can be written in a
// readable order and sorted the same way.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

using namespace kvtest::FormSteps;

struct PickingSession {
    explicit PickingSession(const QStringList& fixtureSql = {}) : client(adminSession(fixtureSql))
    {
        {
            // The setting is changed before logging in again, so the new login finds it in place.
            // The inner block ends the connection's scope before that.
            auto c = client.server().connect();
            kvtest::query(*c, QStringLiteral("UPDATE Information SET BillCount = 30"));
        }
        client.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        client.loadModule(QStringLiteral("TransferModule"));
        form = client.openForm(QStringLiteral("TFrmBatchPicking"));
    }
    ~PickingSession()
    {
        // Closing may ask questions, and yes is the answer to them. The deferred deletions are
        // then carried out at once, because the client member is destroyed right after this body
        // and the form should be gone by then.
        client.dialogs().allowMessages(kv::mrYes);
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A copy would hold the same form pointer and close the form a second time.
    PickingSession(const PickingSession&) = delete;
    PickingSession& operator=(const PickingSession&) = delete;

    kv::DataSet& header() const { return *dataSet(form, "CDS_main"); }
    kv::DataSet& lines() const { return *dataSet(form, "CDS_delta"); }
    kv::DataSet& variants() const { return *dataSet(form, "Cds_Pro1"); }
    kv::DataSet& stores() const { return *dataSet(form, "CDS_DeltaSub1"); }
    QString field(const char* name) const { return header().fieldByName(name).asString().trimmed(); }
    QStringList sent(const char* method) { return sentTexts(client.server(), QString::fromLatin1(method)); }
    // Looks for the text as a part of any request sent through the method since the log began, so
    // a caller need not give the whole statement.
    bool wasSent(const QString& text, const char* method = "GetDataFromServer")
    {
        for (const QString& s : sent(method))
            if (s.contains(text))
                return true;
        return false;
    }
    void select(const QString& order) { clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), order); }
    // Each variant as colour:size:plan:picked:ispick.
    QStringList shownVariants() const
    {
        QStringList out;
        // Reading moves the set's own cursor to the end, so a test that needs a certain variant
        // afterwards has to locate it again.
        kv::DataSet& v = variants();
        for (v.first(); !v.eof(); v.next())
            out << QStringList{v.fieldByName(u"SpProperty1").asString().trimmed(),
                               v.fieldByName(u"SpProperty2").asString().trimmed(),
                               QString::number(v.fieldByName(u"SL").asFloat()),
                               QString::number(v.fieldByName(u"Psl").asFloat()),
                               v.fieldByName(u"ispick").asString().trimmed()}
                       .join(u':');
        out.sort();
        return out;
    }
    QStringList shownLines() const
    {
        // Each line as warehouse:size:SL:SL1:order. CK9984:M:1:3:DH9900003 means 1 picked of the 3
        // that order asks for.
        QStringList out;
        kv::DataSet& l = lines();
        for (l.first(); !l.eof(); l.next())
            out << QStringList{l.fieldByName(u"InStoreCode").asString().trimmed(),
                               l.fieldByName(u"SpProperty2").asString().trimmed(),
                               QString::number(l.fieldByName(u"SL").asFloat()),
                               QString::number(l.fieldByName(u"SL1").asFloat()),
                               l.fieldByName(u"GLDH").asString().trimmed()}
                       .join(u':');
        out.sort();
        return out;
    }

    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};

} // namespace

// The completed fairs offered; a planned order's variants; order allocation allots them to the fair's
// orders and saves; then nothing is left to allot.
TEST(BatchPicking, OrderAllocationBringsTheFairsOrdersLines)
{
    PickingSession s;
    // Sent while the form opens, before any order is selected.
    EXPECT_TRUE(
        s.wasSent(QStringLiteral("select * from OrderClass where isnull(NoticeEnd,0)=1 "), "GetDataFromSrvRdt"));
    s.select(QStringLiteral("WM90005"));
    EXPECT_EQ(s.shownVariants(), (QStringList{QStringLiteral("01:L:5:0:0"), QStringLiteral("01:M:8:0:0")}));
    clickCaption(s.form, u8("修改"));
    ASSERT_TRUE(s.header().isEditing());
    clickCaption(s.form, u8("订货分配"));
    // The allocation run passes empty dates and mode '1'. The quotes around the fair number are
    // doubled because the condition is itself a quoted argument.
    EXPECT_TRUE(s.wasSent(QStringLiteral("exec ST_FrmBatchPick '','','','1',' and OrderGMBilltype=''OG990100001''',"
                                         "'WM90005'")));
    EXPECT_FALSE(s.header().isEditing());
    // For M the orders ask for 4, 3 and 3, together 10, but only 8 are planned: the lines get 4, 3
    // and 1. For L the orders ask for 2 and 2, so 4 of the planned 5 are picked.
    EXPECT_EQ(s.shownLines(),
              sorted({QStringLiteral("CK03:L:2:2:DH9900001"), QStringLiteral("CK03:M:4:4:DH9900001"),
                      QStringLiteral("CK9984:M:1:3:DH9900003"), QStringLiteral("CK9902:M:3:3:DH9900002"),
                      QStringLiteral("CK9982:L:2:2:DH9900004")}));
    EXPECT_EQ(s.shownVariants(), (QStringList{QStringLiteral("01:L:5:4:1"), QStringLiteral("01:M:8:8:1")}));
    // L still has 1 of its 5 open, yet both runs report no unpicked goods: its ispick is already
    // 1. No dates are set here, and the message still comes before any request for a period.
    clickCaption(s.form, u8("修改"));
    s.client.dialogs().answer(kv::mrOk, u8("不存在未配货商品！！"));
    clickCaption(s.form, u8("订货分配"));
    s.client.dialogs().answer(kv::mrOk, u8("不存在未配货商品！！"));
    clickCaption(s.form, u8("参考销存"));
}

// The checks before either run, in their order.
TEST(BatchPicking, TheRunsCheckTheHeaderFirst)
{
    PickingSession s;
    s.select(QStringLiteral("WM90005"));
    clickCaption(s.form, u8("修改"));
    // Empties the field in the set directly, which lets each check be provoked alone without going
    // through the form's controls.
    const auto clear = [&s](const char* field) { s.header().fieldByName(field).clear(); };
    clear("DHBH");
    s.client.dialogs().answer(kv::mrOk, u8("请选择订货会"));
    clickCaption(s.form, u8("订货分配"));
    // The fair is put back before the warehouse class is cleared, so the next message can only
    // come from the second check.
    s.header().fieldByName(u"DHBH").setString(QStringLiteral("OG990100001"));
    clear("CKXZ");
    s.client.dialogs().answer(kv::mrOk, u8("请在仓库信息中选择配货仓库类别！！"));
    clickCaption(s.form, u8("订货分配"));
    // The reference run: the period first.
    s.client.dialogs().answer(kv::mrOk, u8("请选择开始日期！！"));
    clickCaption(s.form, u8("参考销存"));
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    s.header().fieldByName(u"ksrq").setDateTime(today);
    // The end is one day before the start, the nearest date that has to be refused.
    s.header().fieldByName(u"jsrq").setDateTime(today.addDays(-1));
    s.client.dialogs().answer(kv::mrOk, u8("参考销存的结束日期必须大于开始日期！！"));
    clickCaption(s.form, u8("参考销存"));
    // Equal dates pass the date check (the warehouse class is next).
    s.header().fieldByName(u"jsrq").setDateTime(today);
    s.client.dialogs().answer(kv::mrOk, u8("请在仓库信息中选择配货仓库类别！！"));
    clickCaption(s.form, u8("参考销存"));
    // None of the refused attempts got as far as calling the procedure.
    EXPECT_FALSE(s.wasSent(QStringLiteral("ST_FrmBatchPick")));
}

// The reference run sends the period as days and the condition without a warehouse restriction for
// the administrator.
TEST(BatchPicking, TheReferenceRunSendsThePeriod)
{
    PickingSession s;
    s.select(QStringLiteral("WM90005"));
    clickCaption(s.form, u8("修改"));
    const QDate today = QDate::currentDate();
    // Three days back to today, both at midnight; the request must carry them as plain ISO dates
    // without a time.
    s.header().fieldByName(u"ksrq").setDateTime(QDateTime(today.addDays(-3), QTime(0, 0)));
    s.header().fieldByName(u"jsrq").setDateTime(QDateTime(today, QTime(0, 0)));
    clickCaption(s.form, u8("参考销存"));
    // Mode '2' marks the reference run. The condition closes right after the fair number, which
    // shows that no warehouse restriction was added.
    EXPECT_TRUE(s.wasSent(QStringLiteral("exec ST_FrmBatchPick '','%1','%2','2',' and OrderGMBilltype=''OG990100001''',"
                                         "'WM90005'")
                              .arg(today.addDays(-3).toString(Qt::ISODate), today.toString(Qt::ISODate))));
    // No sales in the demo's journal for these warehouses: every share is 0, the variants picked.
    EXPECT_EQ(s.shownVariants(), (QStringList{QStringLiteral("01:L:5:0:1"), QStringLiteral("01:M:8:0:1")}));
}

// Deleting a warehouse lowers the picked quantity of every variant it had lines of.
TEST(BatchPicking, DeletingAWarehouseLowersThePickedQuantities)
{
    PickingSession s;
    s.select(QStringLiteral("WM90005"));
    clickCaption(s.form, u8("修改"));
    clickCaption(s.form, u8("订货分配"));
    clickCaption(s.form, u8("修改"));
    // Only M is current, but the deletion below also has to reach the warehouse's line of L.
    ASSERT_TRUE(s.variants().locate(QStringLiteral("SpProperty2"), QStringLiteral("M")));
    ASSERT_TRUE(s.stores().locate(QStringLiteral("InStoreCode"), QStringLiteral("CK03")));
    s.client.dialogs().answer(kv::mrYes, u8("当前选中仓库将被删除"));
    clickCaption(s.form, u8("删除仓库"));
    // CK03 had 2 of L and 4 of M, so the picked quantities fall from 4 to 2 and from 8 to 4. Its
    // two lines go, leaving 3 of the 5.
    EXPECT_EQ(s.shownVariants(), (QStringList{QStringLiteral("01:L:5:2:1"), QStringLiteral("01:M:8:4:1")}));
    EXPECT_EQ(s.shownLines().size(), 3);
    clickCaption(s.form, u8("保存F2"));
    // Counted in the database, to show that the save removed the two lines there and not just in
    // the form.
    EXPECT_EQ(
        column(s.client.server(), QStringLiteral("select count(*) from WholeMixNotListMX where DJBH = 'WM90005'")),
        QStringList{QStringLiteral("3")});
}

namespace {

// Types into a cell of a string grid as the operator does: its editor opened, the text, Enter.
void typeAt(QWidget* dialog, int col, int row, const QString& value)
{
    auto* grid = kv::widgetByName<kv::StringGrid>(dialog, u"StringGrid1");
    // The helper takes column then row, as cell() does, while a Qt model index takes row then
    // column.
    const QModelIndex cell = grid->model()->index(row, col);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QLineEdit* editor = nullptr;
    // The viewport can hold editors that are no longer shown; only the visible one belongs to the
    // cell just opened.
    for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    // A failed ASSERT leaves this helper alone, not the test that called it, so the checks after
    // it still run.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, value);
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the grid handle the entry, including a message box or a revert, before the caller reads
    // the cell.
    QCoreApplication::processEvents();
}

} // namespace

// The picking detail of a warehouse: a quantity above its order or above the maximum reverts; the
// confirmed total sets the warehouse row and the variant's picked quantity.
TEST(BatchPicking, ThePickingDetailKeepsItsLimitsAndThePickedQuantity)
{
    PickingSession s;
    s.select(QStringLiteral("WM90005"));
    clickCaption(s.form, u8("修改"));
    clickCaption(s.form, u8("订货分配"));
    clickCaption(s.form, u8("修改"));
    ASSERT_TRUE(s.variants().locate(QStringLiteral("SpProperty2"), QStringLiteral("L")));
    ASSERT_TRUE(s.stores().locate(QStringLiteral("InStoreCode"), QStringLiteral("CK03")));
    // The answers are used in this order: typing 3 passes the maximum of 3 but exceeds the order's
    // 2, and typing 4 exceeds both. That 4 brings the maximum's message shows that this limit is
    // checked first.
    s.client.dialogs()
        .answer(kv::mrOk, u8("配货数量不能超过订单数！！"))
        .answer(kv::mrOk, u8("配货数量不能超过最大配货总数数！！"));
    s.client.dialogs().onModal(QStringLiteral("FrmPickingEdit"), [](QWidget* dialog) {
        auto* grid = kv::widgetByName<kv::StringGrid>(dialog, u"StringGrid1");
        EXPECT_EQ(grid->cell(1, 1), QStringLiteral("DH9900001"));
        // L has 5 planned and 4 picked, so 1 is free; with the 2 this warehouse already holds, it
        // can have at most 3.
        EXPECT_TRUE(kv::widgetByName<QLabel>(dialog, u"lblMaximum")->text().endsWith(QStringLiteral(":3")));
        typeAt(dialog, 2, 1, QStringLiteral("3")); // above the order's 2
        EXPECT_EQ(grid->cell(2, 1), QStringLiteral("2"));
        typeAt(dialog, 2, 1, QStringLiteral("4")); // above the maximum
        EXPECT_EQ(grid->cell(2, 1), QStringLiteral("2"));
        typeAt(dialog, 2, 1, QStringLiteral("1"));
        clickCaption(dialog, u8("确定"));
    });
    // The signal is emitted directly, so the rows located above, L and CK03, decide which detail
    // opens.
    emit kv::widgetByName<kv::DataGrid>(s.form, u"cxGridStore")->dblClick();
    EXPECT_EQ(s.stores().fieldByName(u"sl").asFloat(), 1);
    // CK03 goes from 2 to 1, so the picked quantity of L falls from 4 to 3, while M keeps its 8.
    EXPECT_EQ(s.shownVariants(), (QStringList{QStringLiteral("01:L:5:3:1"), QStringLiteral("01:M:8:8:1")}));
    // Cancelled: nothing changes.
    s.client.dialogs().onModal(QStringLiteral("FrmPickingEdit"), [](QWidget* dialog) {
        // Confirmed, this entry would bring L back to 4 picked, so the unchanged 3 below proves
        // that cancelling drops it.
        typeAt(dialog, 2, 1, QStringLiteral("2"));
        clickCaption(dialog, u8("取消"));
    });
    emit kv::widgetByName<kv::DataGrid>(s.form, u"cxGridStore")->dblClick();
    EXPECT_EQ(s.shownVariants(), (QStringList{QStringLiteral("01:L:5:3:1"), QStringLiteral("01:M:8:8:1")}));
}

// The editing grid takes digits alone and Enter stays on its last row; the order rows' own grid
// builds a quantity digit by digit, refuses one above the order and restores the row's, and what it
// takes is the editing grid's cell too.
TEST(BatchPicking, ThePickingDetailsKeysInBothGrids)
{
    PickingSession s;
    s.select(QStringLiteral("WM90005"));
    clickCaption(s.form, u8("修改"));
    clickCaption(s.form, u8("订货分配"));
    clickCaption(s.form, u8("修改"));
    ASSERT_TRUE(s.variants().locate(QStringLiteral("SpProperty2"), QStringLiteral("M")));
    ASSERT_TRUE(s.stores().locate(QStringLiteral("InStoreCode"), QStringLiteral("CK9984")));
    s.client.dialogs().answer(kv::mrOk, u8("配货数不能大于订货数！！"));
    s.client.dialogs().onModal(QStringLiteral("FrmPickingEdit"), [](QWidget* dialog) {
        auto* grid = kv::widgetByName<kv::StringGrid>(dialog, u"StringGrid1");
        ASSERT_EQ(grid->rowCount(), 2); // one order, holding the variant on two lines
        EXPECT_EQ(grid->cell(3, 1), QStringLiteral("3"));
        // The letters are dropped and the digit stays, so the cell reads 1 and no message appears.
        typeAt(dialog, 2, 1, QStringLiteral("a1b"));
        EXPECT_EQ(grid->cell(2, 1), QStringLiteral("1"));
        EXPECT_EQ(grid->currentRow(), 1); // Enter stays on the last row
        auto* rows = kv::widgetByName<kv::DataGrid>(dialog, u"DBGrid1");
        kv::DataSet* aa = dataSet(dialog, "aa");
        EXPECT_EQ(aa->fieldByName(u"sl").asInteger(), 1);
        aa->first();
        // The row holds 1, and the first key after moving to it starts a new number: the result is
        // 2, not 12.
        QTest::keyClick(rows, Qt::Key_2);
        EXPECT_EQ(aa->fieldByName(u"sl").asInteger(), 2);
        EXPECT_EQ(grid->cell(2, 1), QStringLiteral("2"));
        QTest::keyClick(rows, Qt::Key_1); // 21 is above the order's 3
        EXPECT_EQ(aa->fieldByName(u"sl").asInteger(), 2);
        // Removing the only digit leaves 0, not an empty field, and the letter after it changes
        // nothing.
        QTest::keyClick(rows, Qt::Key_Backspace);
        EXPECT_EQ(aa->fieldByName(u"sl").asInteger(), 0);
        QTest::keyClick(rows, Qt::Key_A);
        EXPECT_EQ(aa->fieldByName(u"sl").asInteger(), 0);
        QTest::keyClick(rows, Qt::Key_3);
        EXPECT_EQ(grid->cell(2, 1), QStringLiteral("3"));
        clickCaption(dialog, u8("取消"));
    });
    emit kv::widgetByName<kv::DataGrid>(s.form, u"cxGridStore")->dblClick();
}

// The planned-quantity matrix's stock panel shows the main warehouse's stock of the product, as its
// adjustment, sales and return left it.
TEST(BatchPicking, TheStockPanelShowsTheMainWarehousesStock)
{
    PickingSession s;
    s.select(QStringLiteral("WM90005"));
    clickCaption(s.form, u8("修改"));
    s.client.dialogs().onModal(QStringLiteral("WM_RouteInputProductDelta"), [](QWidget* m) {
        clickCaption(m, u8("附加信息&F3"));
        EXPECT_EQ(kv::widgetByName<QTabWidget>(m, u"StockPanel")->tabText(0), u8("总仓库存数"));
        auto* stock = kv::widgetByName<kv::StringGrid>(m, u"StringGrid2");
        // Row 0 holds the sizes and column 0 the colours, so the search starts at 1 in both
        // directions. "none" makes a missing heading visible in the failure text.
        const auto at = [stock](const char* colour, const char* size) {
            for (int r = 1; r < stock->rowCount(); ++r)
                for (int c = 1; c < stock->colCount(); ++c)
                    if (stock->cell(0, r) == QLatin1String(colour) && stock->cell(c, 0) == QLatin1String(size))
                        return stock->cell(c, r);
            return QStringLiteral("none");
        };
        EXPECT_EQ(at("01", "M"), QStringLiteral("16"));
        EXPECT_EQ(at("01", "L"), QStringLiteral("9"));
        clickCaption(m, u8("退出"));
    });
    // Entering the product opens the matrix, so the script above has to be registered before these
    // keys.
    typeKeys(s.form, u"edtProduct", QStringLiteral("A26001"));
    pressKeyIn(s.form, u"edtProduct");
}

// One warehouse with two orders of a variant gets a line per order; the picking detail changes one
// of them and the save stores each line under its order.
TEST(BatchPicking, TwoOrdersOfOneWarehouseAreSavedLineByLine)
{
    PickingSession s;
    s.select(QStringLiteral("WM90006"));
    clickCaption(s.form, u8("修改"));
    clickCaption(s.form, u8("订货分配"));
    // Both lines share warehouse and size and differ in their order, so the order number is what
    // keeps them apart.
    EXPECT_EQ(s.shownLines(), sorted({QStringLiteral("CK03:M:2:2:DH9900007"), QStringLiteral("CK03:M:3:3:DH9900008")}));
    clickCaption(s.form, u8("修改"));
    ASSERT_TRUE(s.variants().locate(QStringLiteral("SpProperty2"), QStringLiteral("M")));
    ASSERT_TRUE(s.stores().locate(QStringLiteral("InStoreCode"), QStringLiteral("CK03")));
    s.client.dialogs().onModal(QStringLiteral("FrmPickingEdit"), [](QWidget* dialog) {
        auto* grid = kv::widgetByName<kv::StringGrid>(dialog, u"StringGrid1");
        // One heading row and two orders; row 2 is DH9900008, which goes from 3 to 1 below.
        ASSERT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(grid->cell(1, 2), QStringLiteral("DH9900008"));
        typeAt(dialog, 2, 2, QStringLiteral("1"));
        clickCaption(dialog, u8("确定"));
    });
    emit kv::widgetByName<kv::DataGrid>(s.form, u"cxGridStore")->dblClick();
    clickCaption(s.form, u8("保存F2"));
    EXPECT_FALSE(s.header().isEditing());
    // No message may have come up during the save; if one did, its text is printed with the
    // failure.
    EXPECT_TRUE(s.client.dialogs().texts().isEmpty()) << s.client.dialogs().texts().join(u'\n').toStdString();
    // Each order keeps its own quantity, 2 and 1, rather than one line holding the warehouse's
    // total of 3.
    EXPECT_EQ(
        column(s.client.server(), QStringLiteral("select GLDH, cast(SL as int) from WholeMixNotListMX where DJBH = "
                                                 "'WM90006' order by GLDH")),
        (QStringList{QStringLiteral("DH9900007:2"), QStringLiteral("DH9900008:1")}));
    // Deleting the warehouse takes both lines out.
    clickCaption(s.form, u8("修改"));
    ASSERT_TRUE(s.variants().locate(QStringLiteral("SpProperty2"), QStringLiteral("M")));
    ASSERT_TRUE(s.stores().locate(QStringLiteral("InStoreCode"), QStringLiteral("CK03")));
    s.client.dialogs().answer(kv::mrYes, u8("当前选中仓库将被删除"));
    clickCaption(s.form, u8("删除仓库"));
    // This form also saves a document without lines, unlike TFrmWholeMusterFreight::saveDocument,
    // which refuses one without transfer-out rows.
    clickCaption(s.form, u8("保存F2"));
    EXPECT_EQ(
        column(s.client.server(), QStringLiteral("select count(*) from WholeMixNotListMX where DJBH = 'WM90006'")),
        QStringList{QStringLiteral("0")});
}
