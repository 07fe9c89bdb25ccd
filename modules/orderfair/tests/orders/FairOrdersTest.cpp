/*
 * Drives the order window of the fair module from outside, by clicks, typed keys and scripted
 * dialog answers, and compares what its datasets show with what the server's tables hold. A test
 * starts from an OrdersSession, which loads the module, opens the window and closes it again when
 * the scope ends. Answers and dialog handlers are put on client.dialogs() before the click that
 * raises them, since that click gives control back only once the dialogs are done. Results are
 * read on two sides: header() and lines() for what the operator sees, server() and sent() for what
 * was stored and sent. Changes by a second workstation are played by SQL run straight on the
 * server, behind the window's back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

namespace {

using namespace kvtest::FormSteps;

// The captions and messages are matched as text, so the literals' bytes have to be read as UTF-8.
// Read as Latin-1, one Chinese character would become several wrong ones and no caption would be
// found.
QString u8(const char* text) { return QString::fromUtf8(text); }

// One open order window on an administrator's client. The fixture SQL goes into the client before
// the module is loaded and the window opened, so the window's first read already sees those rows.
// Rows that a test changes later through server() reach the window only by what the test does
// next, such as 刷新.
struct OrdersSession {
    explicit OrdersSession(const QStringList& fixtureSql = {}) : client(adminSession(fixtureSql))
    {
        client.loadModule(QStringLiteral("OrderFairModule"));
        form = client.openForm(QStringLiteral("TfrmMeetOrderManage"));
    }
    ~OrdersSession()
    {
        // A test may leave an order in edit, and closing then can raise a question. It is allowed
        // beforehand, with Yes as the answer, so that the close is not held up by a dialog no test
        // has scripted.
        client.dialogs().allowMessages(kv::mrYes);
        form->close();
        // Objects released with deleteLater() wait for an event loop, and none runs here. Sending
        // the deferred deletes now destroys them while client still exists, because members go
        // only after this body has ended.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A copy would hold the same form pointer and close the window a second time.
    OrdersSession(const OrdersSession&) = delete;
    OrdersSession& operator=(const OrdersSession&) = delete;

    // Both datasets are looked up by component name at each call and dereferenced at once, so the
    // names must exist on the open form.
    kv::DataSet& header() const { return *dataSet(form, "CDS_main"); }
    kv::DataSet& lines() const { return *dataSet(form, "CDS_delta"); }
    // Reads the current row of header(), so the result depends on which order select() or the last
    // step left current. Blanks at the ends are cut to keep comparisons independent of padding.
    QString field(const char* name) const { return header().fieldByName(name).asString().trimmed(); }
    QStringList server(const QString& sql) { return column(client.server(), sql); }
    QString user() const { return kv::mainWindow()->UserName.trimmed(); }
    // The texts of the update calls joined by line breaks, so that contains() looks for a
    // statement in the whole lot and count() tells how often it went out. SQL run through server()
    // does not belong here: the check test runs an update that way and then expects not to find it
    // in this text.
    QString sent() { return sentTexts(client.server(), QStringLiteral("UpDateTableSTR")).join(u'\n'); }
    void select(const QString& order) { clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), order); }
    // The lines as SPXH:ProductID:colour:size:SL, in SPXH order.
    QStringList shownLines() const
    {
        // The walk sets the SPXH index and leaves the cursor behind the last line. A test that
        // reads single fields afterwards has to locate its line first, as the amount checks in the
        // first test do.
        QStringList out;
        kv::DataSet& l = lines();
        l.setIndexFieldNames(QStringLiteral("SPXH"));
        // QString::number writes a whole quantity without decimals, so 3 becomes "3" and -2
        // becomes "-2", and a line reads like 1001:A26001:01:M:3.
        for (l.first(); !l.eof(); l.next())
            out << QStringList{l.fieldByName(u"SPXH").asString(), l.fieldByName(u"ProductID").asString().trimmed(),
                               l.fieldByName(u"SpProperty1").asString().trimmed(),
                               l.fieldByName(u"SpProperty2").asString().trimmed(),
                               QString::number(l.fieldByName(u"SL").asFloat())}
                       .join(u':');
        return out;
    }
    // The ordering party through the linked picker, after the business way's question.
    void chooseParty(const QString& party)
    {
        client.dialogs().answer(kv::mrYes, u8("是否继续?"));
        client.dialogs().onModal(QStringLiteral("frmSelectGLJXS"),
                                 [party](QWidget* picker) { pickRow(picker, QStringLiteral("CustomerID"), party); });
        clickCaption(form, u8(">>>"));
    }
    // The product typed into the code box and its matrix driven.
    void enter(const QString& product, std::function<void(QWidget*)> drive)
    {
        // The handler is registered before the keys are sent, because the key pressed in the code
        // box is what opens the matrix. The function passed in has to close the matrix itself,
        // with 确定 or 退出, or the key press would not return.
        client.dialogs().onModal(QStringLiteral("frmOrdersMeetSPCInput"), std::move(drive));
        typeKeys(form, u"edtProduct", product);
        pressKeyIn(form, u"edtProduct");
    }
    // Cells typed, then OK.
    void enterCells(const QString& product, const QList<QStringList>& cells)
    {
        // A cell is given as colour, size and text: {"01", "M", "3"} types 3 where colour 01 meets
        // size M, and the line then shows 01:M:3. The list is copied into the handler, which runs
        // later, inside enter().
        enter(product, [cells](QWidget* matrix) {
            for (const QStringList& c : cells)
                typeInCell(matrix, u"StringGrid1", c.at(0), c.at(1), c.at(2));
            clickCaption(matrix, u8("确定"));
        });
    }

    // Declared before form and destroyed only after the destructor's body, so the window is closed
    // while its client is still alive.
    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};

// Follows one order from 新建 to the saved rows: party, a refused product, two products, a refused
// quantity, a refused change of party, a deleted line, then the save. The steps build on each
// other, so a changed quantity early on moves the sums further down.
TEST(FairOrders, ANewOrderTakesItsPartyFromTheFairAndItsLinesFromTheMatrix)
{
    OrdersSession s;
    // The current fair's two orders.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1")->rowCount(), 2);
    clickCaption(s.form, u8("新建"));
    // With no party chosen yet there is nothing to save, so the button has to stay off.
    EXPECT_FALSE(enabled(s.form, u"btnSave"));
    chooseItem(s.form, u"cbBusinessWay", u8("正常配货"));
    s.chooseParty(QStringLiteral("A01"));
    // The number carries the party's code and counts on: DHA0100001 and DHA0100002 are used by
    // other tests here as existing orders of A01, so the next is DHA0100003. The linked request
    // has the same tail behind another prefix, QDA0100003.
    EXPECT_EQ(s.field("DJBH"), QStringLiteral("DHA0100003"));
    EXPECT_EQ(s.field("DJGL"), QStringLiteral("QDA0100003"));
    EXPECT_EQ(s.field("DM1"), QStringLiteral("CK03"));
    EXPECT_EQ(s.field("CustomerID"), QStringLiteral("A01"));
    EXPECT_EQ(s.field("JGXZ"), QStringLiteral("OutPrice3"));
    EXPECT_EQ(s.header().fieldByName(u"ZK").asFloat(), 0.8);
    EXPECT_TRUE(s.header().fieldByName(u"IsChannels").asBoolean());

    // A product the fair does not offer.
    s.client.dialogs().answer(kv::mrOk, u8("该商品不存在，请维护基础信息!"));
    typeKeys(s.form, u"edtProduct", QStringLiteral("C26001"));
    pressKeyIn(s.form, u"edtProduct");

    // A negative quantity is accepted as a line of its own, here -2 of colour 02 in size L. It
    // counts as negative in the sums checked below.
    s.enterCells(QStringLiteral("A26001"), {{"01", "M", "3"}, {"02", "L", "-2"}});
    EXPECT_EQ(s.shownLines(),
              (QStringList{QStringLiteral("1001:A26001:01:M:3"), QStringLiteral("1002:A26001:02:L:-2")}));
    // Priced from OutPrice3 (79), the standard price too, the fair's discount as the preferential one.
    s.lines().locate(QStringLiteral("SPXH"), 1001);
    // 3 pieces at 79 give 237.
    EXPECT_EQ(s.lines().fieldByName(u"JE").asFloat(), 237);
    // The same 237 at the discount of 0.8 taken over with the party gives 189.6.
    EXPECT_EQ(s.lines().fieldByName(u"DFJE").asFloat(), 189.6);
    // Half a piece is refused (as typed, and again as the editor loses the focus); the next product
    // starts its own block.
    s.client.dialogs().answer(kv::mrOk, u8("数量必须为整数")).answer(kv::mrOk, u8("数量必须为整数"));
    // The handler leaves by 退出, so nothing of the refused 1.5 may reach the order, and the two
    // lines from before must be all there is.
    s.enter(QStringLiteral("B26001"), [](QWidget* matrix) {
        typeInCell(matrix, u"StringGrid1", QStringLiteral("01"), QStringLiteral("S"), QStringLiteral("1.5"));
        clickCaption(matrix, u8("退出"));
    });
    EXPECT_EQ(s.shownLines().size(), 2);
    s.enterCells(QStringLiteral("B26001"), {{"01", "S", "4"}});
    // The first product's lines are 1001 and 1002, and the second product starts at 2001 instead
    // of going on with 1003.
    EXPECT_EQ(s.shownLines().last(), QStringLiteral("2001:B26001:01:S:4"));
    // 3 - 2 + 4 = 5 pieces, with the negative line taken off.
    EXPECT_EQ(s.header().fieldByName(u"SL").asFloat(), 5);
    // 3 × 79 = 237, -2 × 79 = -158 and 4 × 159 = 636, together 715.
    EXPECT_EQ(s.header().fieldByName(u"JE").asFloat(), 237 - 158 + 4 * 159);

    // A new party once lines exist.
    s.client.dialogs().answer(kv::mrYes, u8("是否继续?"));
    // The question is still asked first and the refusal follows it. No picker is scripted for this
    // click, so the refusal has to end it before a picker opens.
    s.client.dialogs().answer(kv::mrOk, u8("明细表已有数据,不可再修改！！"));
    clickCaption(s.form, u8(">>>"));

    // Clearing a cell deletes its line.
    s.enterCells(QStringLiteral("A26001"), {{"02", "L", "\b"}});
    // The deleted 1002 leaves a gap: the remaining lines keep their numbers 1001 and 2001.
    EXPECT_EQ(s.shownLines(),
              (QStringList{QStringLiteral("1001:A26001:01:M:3"), QStringLiteral("2001:B26001:01:S:4")}));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.server(QStringLiteral("select SPXH, SL from OrdersGoodListMX where DJBH='DHA0100003' order by SPXH")),
              (QStringList{QStringLiteral("1001:3"), QStringLiteral("2001:4")}));
    // The stored head follows the deletion: 3 + 4 = 7 pieces, no longer the 5 shown before the
    // negative line went. The fields of a row come back joined by colons.
    EXPECT_EQ(s.server(QStringLiteral("select CustomerID, DM1, SL, OrderGMBillType, ZDR from OrdersGoodList where "
                                      "DJBH='DHA0100003'")),
              QStringList{QStringLiteral("A01:CK03:7:OG260100001:") + s.user()});
}

// The counterpart of the first test for a shop instead of a dealer. The same steps lead to a
// linked number starting with PD instead of QD, to OutPrice2 instead of OutPrice3, to a discount
// of 0.9 instead of 0.8, and to IsChannels being off.
TEST(FairOrders, AShopOrderIsLinkedToAShopRequestWithTheShopsTerms)
{
    OrdersSession s;
    clickCaption(s.form, u8("新建"));
    chooseItem(s.form, u"cbBusinessWay", u8("正常配货"));
    s.chooseParty(QStringLiteral("F02"));
    EXPECT_EQ(s.field("DJBH"), QStringLiteral("DHF0200002"));
    EXPECT_EQ(s.field("DJGL"), QStringLiteral("PDF0200002"));
    EXPECT_FALSE(s.header().fieldByName(u"IsChannels").asBoolean());
    EXPECT_EQ(s.field("JGXZ"), QStringLiteral("OutPrice2"));
    EXPECT_EQ(s.header().fieldByName(u"ZK").asFloat(), 0.9);
}

// Cancelling the picker must leave the new order as it was before: no number, no party and the
// save button still off. 新增 is then refused as well, because a line cannot be priced before the
// party has brought its terms.
TEST(FairOrders, WithoutAPartyTheOrderCannotBeSaved)
{
    OrdersSession s;
    clickCaption(s.form, u8("新建"));
    chooseItem(s.form, u"cbBusinessWay", u8("正常配货"));
    s.client.dialogs().answer(kv::mrYes, u8("是否继续?"));
    // The handler is written out here because chooseParty() always picks a row, and this test
    // needs the picker closed by 取消.
    s.client.dialogs().onModal(QStringLiteral("frmSelectGLJXS"),
                               [](QWidget* picker) { clickCaption(picker, u8("取消")); });
    clickCaption(s.form, u8(">>>"));
    EXPECT_TRUE(s.field("DJBH").isEmpty());
    EXPECT_FALSE(enabled(s.form, u"btnSave"));
    s.client.dialogs().answer(kv::mrOk, u8("请选择经销商代码!"));
    clickCaption(s.form, u8("新增"));
}

TEST(FairOrders, TheLinkedPickerOffersTheFairsParticipantsInUseAndTakesOne)
{
    OrdersSession s;
    clickCaption(s.form, u8("新建"));
    s.client.dialogs().answer(kv::mrYes, u8("是否继续?"));
    // The picker fills its list after it has opened, so the steps wait in whenReady until the grid
    // has rows. Capturing s by reference holds because the click on >>> returns only after the
    // picker is closed.
    s.client.dialogs().onModal(QStringLiteral("frmSelectGLJXS"), [&s](QWidget* picker) {
        auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
        whenReady(
            picker, [grid] { return grid->rowCount() > 0; },
            [&s, picker, grid] {
                // Each participant once, the agent shop as itself; F05 is stopped.
                QStringList codes;
                for (int row = 0; row < grid->rowCount(); ++row)
                    codes << grid->cellText(row, 1);
                EXPECT_EQ(codes, (QStringList{QStringLiteral("A01"), QStringLiteral("F02")}));
                // Both rows are marked by a double click after being made current. Two marks are
                // one too many for an order, so 确定 must answer with the message and leave the list
                // as it is.
                for (int row = 0; row < 2; ++row) {
                    grid->setCurrentRow(row);
                    emit grid->dblClick();
                }
                s.client.dialogs().answer(kv::mrOk, u8("选择非法，当前只能允许选择一条记录!"));
                clickCaption(picker, u8("确定"));
                EXPECT_EQ(grid->rowCount(), 2);
                // The refused 确定 leaves the picker open, so it has to be cancelled for the outer
                // click to return.
                clickCaption(picker, u8("取消"));
            });
    });
    clickCaption(s.form, u8(">>>"));
}

// Two rules at once. Colour C1 is the beginning of colour C12, so a search by prefix would put the
// new quantity on the existing C12 line; the test wants a separate line for C1. The fixture's line
// number 1150 also shows where numbering goes on, both inside a product's block and for the next
// product.
TEST(FairOrders, ProductLinesNumberOnAfterTheHighestBlockAndMatchTheirColourExactly)
{
    OrdersSession s({QStringLiteral(
        "INSERT INTO Guige1 (GGDM, GGMC) VALUES ('C1', '浅'), ('C12', '深');"
        "INSERT INTO SpGuige1 (SPDM, GGDM) VALUES ('A26002', 'C1'), ('A26002', 'C12');"
        "INSERT INTO OrderClassGLGG1 (LBDM, ProductID, GGDM) VALUES ('OG260100001', 'A26002', 'C1'), "
        "('OG260100001', 'A26002', 'C12');"
        "INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ) "
        "VALUES ('DHA0100002', 3, 1150, 'A26002', 'C12', 'S', 5, 149, 1, 745, 199);")});
    s.select(QStringLiteral("DHA0100002"));
    clickCaption(s.form, u8("修改"));
    s.enterCells(QStringLiteral("A26002"), {{"C1", "S", "2"}});
    // B26001 is new to the order and gets 2101: a thousand further, with the hundreds of the
    // highest number kept. After 1002 the first test gets 2001 in the same way, after 1151 it is
    // 2101.
    s.enterCells(QStringLiteral("B26001"), {{"02", "M", "1"}});
    EXPECT_EQ(s.shownLines(), (QStringList{QStringLiteral("1001:A26001:01:M:3"), QStringLiteral("1002:A26001:02:L:2"),
                                           QStringLiteral("1150:A26002:C12:S:5"), QStringLiteral("1151:A26002:C1:S:2"),
                                           QStringLiteral("2101:B26001:02:M:1")}));
}

// The order is selected but 修改 is not pressed, so the matrix may show its quantities and must not
// take any. Even 确定 leaves the lines without pending changes.
TEST(FairOrders, AViewedOrdersMatrixIsReadOnly)
{
    OrdersSession s;
    s.select(QStringLiteral("DHA0100002"));
    s.client.dialogs().onModal(QStringLiteral("frmOrdersMeetSPCInput"), [](QWidget* matrix) {
        auto* grid = kv::widgetByName<kv::StringGrid>(matrix, u"StringGrid1");
        EXPECT_EQ(grid->cell(2, 1), QStringLiteral("3"));
        EXPECT_FALSE(grid->canEditCell(2, 1));
        clickCaption(matrix, u8("确定"));
    });
    clickRow(s.form, u"cxGrid1", QStringLiteral("SPXH"), QStringLiteral("1001"));
    // The double click acts on the current line, which is why the row is clicked first.
    emit kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->dblClick();
    EXPECT_FALSE(s.lines().pendingChanges());
}

// The window's copy of an order may be older than the server's. Check, execute and stop therefore
// have to look at the server after the operator's Yes and before they change anything. Each
// refusal is tested by changing the order in the database while the window still shows the old
// state.
TEST(FairOrders, CheckExecuteAndStopAskTheServerFirst)
{
    OrdersSession s;
    s.select(QStringLiteral("DHA0100002"));
    // Another workstation checked it meanwhile.
    s.server(QStringLiteral("update OrdersGoodList set Checked='1' where DJBH='DHA0100002'"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据发出操作"));
    s.client.dialogs().answer(kv::mrOk, u8("该单据已审核，操作取消！"));
    clickCaption(s.form, u8("审核"));
    // The refusal does not read the order again: the window keeps showing 0 until 刷新.
    EXPECT_EQ(s.field("Checked"), QStringLiteral("0"));
    EXPECT_FALSE(s.sent().contains(QStringLiteral("update OrdersGoodList set Checked")));
    clickCaption(s.form, u8("刷新"));
    // The order is selected anew, because the refresh reads the list again and the steps below
    // need this order to be the current one.
    s.select(QStringLiteral("DHA0100002"));

    s.client.dialogs().answer(kv::mrYes, u8("是否继续以执行此单据?"));
    clickCaption(s.form, u8("执行"));
    // The call is compared with its surrounding quotes and with the logged-in user as an argument,
    // so a changed parameter order fails here.
    EXPECT_TRUE(s.sent().contains(
        QStringLiteral("\"exec St_ImportMeetsOrdersToAppList 'DHA0100002','SINGLE','%1',''\"").arg(s.user())))
        << s.sent().toStdString();
    // The execution has copied the lines into the linked request, whose number differs from the
    // order's in the prefix only, with line numbers and quantities unchanged.
    EXPECT_EQ(
        s.server(QStringLiteral("select SPXH, SL from RoutePeihuoAppListMX where DJBH='QDA0100002' order by SPXH")),
        (QStringList{QStringLiteral("1001:3"), QStringLiteral("1002:2")}));
    EXPECT_EQ(s.field("Executed"), QStringLiteral("1"));
    EXPECT_FALSE(enabled(s.form, u"btnExecute"));
    EXPECT_FALSE(enabled(s.form, u"btnStop"));

    // A second workstation that still shows the order unexecuted.
    OrdersSession other;
    // The flag is 0 when the row is selected and becomes 1 only afterwards, so the window holds 0
    // while the server holds 1. With the order of these statements turned round the button would
    // be judged by the new state.
    other.server(QStringLiteral("update OrdersGoodList set Executed='0' where DJBH='DHF0200001'"));
    other.select(QStringLiteral("DHF0200001"));
    other.server(QStringLiteral("update OrdersGoodList set Executed='1' where DJBH='DHF0200001'"));
    other.client.dialogs().answer(kv::mrYes, u8("是否继续以执行此单据?"));
    other.client.dialogs().answer(kv::mrOk, u8("该单据已被执行过，不能重复执行！"));
    clickCaption(other.form, u8("执行"));
    EXPECT_FALSE(other.sent().contains(QStringLiteral("St_ImportMeetsOrdersToAppList")));
    // Stopping has its own question and its own refusal, and the Stop flag must still be 0 on the
    // server at the end.
    other.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据终止操作"));
    other.client.dialogs().answer(kv::mrOk, u8("该单据已被执行过，不能被终止！"));
    clickCaption(other.form, u8("终止"));
    EXPECT_TRUE(other.server(QStringLiteral("select Stop from OrdersGoodList where DJBH='DHF0200001'"))
                == QStringList{QStringLiteral("0")});
}

TEST(FairOrders, AnOrderExecutedOnceIsNotExecutedAgain)
{
    OrdersSession s;
    s.select(QStringLiteral("DHF0200001"));
    s.client.dialogs().answer(kv::mrYes, u8("是否继续以执行此单据?"));
    clickCaption(s.form, u8("执行"));
    // One request exists after the first execution; it is the state a second run must not add to.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from PeihuoAPPList where DJBH='PDF0200001'")),
              QStringList{QStringLiteral("1")});
    // The button is off now; pressed through its handler all the same, nothing goes to the server.
    s.client.dialogs().answer(kv::mrYes, u8("是否继续以执行此单据?"));
    s.client.dialogs().answer(kv::mrOk, u8("该单据已被执行过，不能重复执行！"));
    // The button is switched on by hand to get past the disabled state. This way the test reaches
    // the handler's own check, which has to refuse without relying on the button.
    kv::widgetByName<QToolButton>(s.form, u"btnExecute")->setEnabled(true);
    kv::clickButton(s.form, u"btnExecute");
    // The one call counted is that of the first press.
    EXPECT_EQ(s.sent().count(QStringLiteral("St_ImportMeetsOrdersToAppList")), 1);
}

// The order comes up through the search by fair, and the window then allows reading only. The
// buttons are listed in two groups, so a new button that changes data belongs in the second one.
TEST(FairOrders, AnOrderOfAnEndedFairIsOnlyShown)
{
    OrdersSession s;
    clickCaption(s.form, u8("检索"));
    chooseItem(s.form, u"cbFair", u8("2025秋季订货会"));
    clickCaption(s.form, u8("查找"));
    EXPECT_EQ(s.field("DJBH"), QStringLiteral("DHA0100001"));
    EXPECT_TRUE(kv::widgetByName<QLabel>(s.form, u"lblEnded")->isVisible());
    const auto on = [&s](const char* name) {
        return kv::widgetByName<QWidget>(s.form, QString::fromLatin1(name))->isEnabled();
    };
    // Reading again, closing and searching change nothing in the order and stay available.
    for (const char* name : {"btnRefresh", "btnClose", "btnLocate"})
        EXPECT_TRUE(on(name)) << name;
    for (const char* name : {"btnSave", "btnNew", "btnModified", "btnDelete", "btnCheck", "btnExecute", "btnStop",
                             "btnCancel", "btnPrint", "btnParty", "btnAddProduct", "edtProduct", "cbBusinessWay"})
        EXPECT_FALSE(on(name)) << name;
}

// Month 13 and day 45 make a text that has the shape of a date without being one. The message has
// to contain the box's name, 日期开始.
TEST(FairOrders, ASearchDateThatIsNoDateSendsNothingAndNamesItsBox)
{
    OrdersSession s;
    clickCaption(s.form, u8("检索"));
    typeKeys(s.form, u"edtDateFrom", QStringLiteral("2026-13-45"));
    // Counted after the search panel is open, so that reads made before or while opening it do not
    // disturb the comparison.
    const int before = sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt")).size();
    s.client.dialogs().answer(kv::mrOk, u8("日期开始"));
    clickCaption(s.form, u8("查找"));
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt")).size(), before);
}

// The box ignores typed text and is filled by its picker alone. It shows the chosen name in single
// quotes, and the search then leaves the one order of F02.
TEST(FairOrders, ThePartyBoxTakesThePickersChoiceOnly)
{
    OrdersSession s;
    clickCaption(s.form, u8("检索"));
    typeKeys(s.form, u"edtParty", QStringLiteral("X"));
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"edtParty")->text().isEmpty());
    s.client.dialogs().onModal(QStringLiteral("TCustomerSel1"), [](QWidget* picker) {
        pickRow(picker, QStringLiteral("CustomerID"), QStringLiteral("F02"));
    });
    clickEditButton(s.form, u"edtParty");
    EXPECT_EQ(kv::widgetByName<QLineEdit>(s.form, u"edtParty")->text(), u8("'订货代理店'"));
    clickCaption(s.form, u8("查找"));
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1")->rowCount(), 1);
    EXPECT_EQ(s.field("DJBH"), QStringLiteral("DHF0200001"));
}

// The timer is set before the click and fires at the first event pass, which comes while the first
// press is at work. Only one Yes is scripted, so the second press may not even get as far as
// asking the question.
TEST(FairOrders, ASecondPressWhileTheExecutionRunsDoesNothing)
{
    OrdersSession s;
    s.select(QStringLiteral("DHF0200001"));
    s.client.dialogs().answer(kv::mrYes, u8("是否继续以执行此单据?"));
    // Pressed again while the first press's calls let events through.
    QTimer::singleShot(0, s.form, [&s] { kv::clickButton(s.form, u"btnExecute"); });
    clickCaption(s.form, u8("执行"));
    EXPECT_EQ(s.sent().count(QStringLiteral("St_ImportMeetsOrdersToAppList")), 1);
}

// Writes the export to the session's own folder and reads the sheet back, so the file itself is
// checked and not the window.
TEST(FairOrders, TheStandardExportHasTheOrdersHeadAndLines)
{
    OrdersSession s;
    s.select(QStringLiteral("DHA0100002"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(s.form, u"edtDM1MC")->text(), u8("杭州代理商"));
    const QString path = QDir(s.client.folder().path()).filePath(QStringLiteral("order.xls"));
    s.client.dialogs().answerFile(path);
    chooseMenuItem(s.form, u8("单据导出"), u8("标准格式"));
    const kv::RecordSet sheet = kv::readSheetTable(path, u8("订货会订单"));
    // The reader takes the sheet's first row as column names. The title therefore is missing from
    // the data rows and is put in front here, which makes an index in rows equal to the row in the
    // sheet, counted from 0.
    QStringList rows{sheet.column(0).name.trimmed()};
    for (int r = 0; r < sheet.rowCount(); ++r)
        rows << sheet.textAt(r, 0).trimmed();
    // Ends the test when the sheet is too short, since rows.at(6) below must not be asked of a
    // shorter list.
    ASSERT_GE(rows.size(), 8);
    EXPECT_EQ(rows.mid(0, 4),
              (QStringList{u8("订货会订单"), u8("单据编号:DHA0100002"),
                           u8("单据日期：") + s.header().fieldByName(u"DJRQ").displayText(), u8("终端：杭州代理商")}));
    // The first order line stands in the seventh row of the sheet, below the head.
    EXPECT_EQ(rows.at(6), QStringLiteral("1001"));
}

// Edited here while another workstation checks the order: the save is refused, the order keeps its
// lines and the check, and the window shows it so, out of edit.
TEST(FairOrders, ASaveAfterAnotherWorkstationCheckedTheOrderIsRefused)
{
    OrdersSession s;
    s.select(QStringLiteral("DHA0100002"));
    clickCaption(s.form, u8("修改"));
    s.enterCells(QStringLiteral("A26001"), {{"01", "M", "5"}});
    // An assertion and not an expectation: without the edit really being in the window, the
    // refused save would prove nothing.
    ASSERT_EQ(s.shownLines(),
              (QStringList{QStringLiteral("1001:A26001:01:M:5"), QStringLiteral("1002:A26001:02:L:2")}));
    // The check is set after the edit has begun, so the window's copy is out of date at the moment
    // of saving.
    s.server(QStringLiteral("update OrdersGoodList set Checked='1' where DJBH='DHA0100002'"));
    const QString changed = u8("单据DHA0100002已被其他用户修改，本次保存被取消，已重新读取该单据！");
    s.client.dialogs().answer(kv::mrOk, changed);
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), changed);
    EXPECT_EQ(s.server(QStringLiteral("select SPXH, SL from OrdersGoodListMX where DJBH='DHA0100002' order by SPXH")),
              (QStringList{QStringLiteral("1001:3"), QStringLiteral("1002:2")}));
    // The head keeps the old sums, 3 + 2 = 5 pieces and 5 × 79 = 395. With the refused edit they
    // would have been 7 and 553.
    EXPECT_EQ(s.server(QStringLiteral("select SL, JE, Checked from OrdersGoodList where DJBH='DHA0100002'")),
              QStringList{QStringLiteral("5:395:1")});
    EXPECT_FALSE(s.header().pendingChanges());
    EXPECT_FALSE(s.lines().pendingChanges());
    EXPECT_EQ(s.field("DJBH"), QStringLiteral("DHA0100002"));
    EXPECT_EQ(s.field("Checked"), QStringLiteral("1"));
    // The typed 5 is gone and the server's 3 is back, so the operator does not go on working with
    // figures that were not saved.
    EXPECT_EQ(s.shownLines(),
              (QStringList{QStringLiteral("1001:A26001:01:M:3"), QStringLiteral("1002:A26001:02:L:2")}));
    EXPECT_FALSE(enabled(s.form, u"btnSave"));
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(s.form, u"edtProduct")->isEnabled());
}

// The trigger makes the database abort the deletion of the head row. The two lines must still be
// there afterwards, so lines and head have to be deleted as one unit: if the lines went first on
// their own, an order without lines would remain.
TEST(FairOrders, ARefusedDeleteKeepsTheOrder)
{
    OrdersSession s({QStringLiteral("CREATE TRIGGER keep_order BEFORE DELETE ON OrdersGoodList "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.select(QStringLiteral("DHA0100002"));
    s.client.dialogs().answer(kv::mrYes, u8("配货单将被删除"));
    s.client.dialogs().answer(kv::mrOk, u8("可能由于系统繁忙，删除失败，请重新删除"));
    clickCaption(s.form, u8("删除"));
    EXPECT_EQ(s.field("DJBH"), QStringLiteral("DHA0100002"));
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrdersGoodListMX where DJBH='DHA0100002'")),
              QStringList{QStringLiteral("2")});
}

} // namespace
