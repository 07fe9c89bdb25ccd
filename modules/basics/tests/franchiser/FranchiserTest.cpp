/*
 * Drives the dealer form through its trees, search, record editing, delete, export and button
 * rights. The shared base class loads the module and holds the logged-in session; many tests first
 * put rows straight into the server's tables, so that the form reads them when it opens or fetches
 * a list. Expected lists are often queried from the same server instead of written out, so they
 * follow the demo data. Dialog answers and handlers are queued before the step that needs them,
 * and several tests finish by comparing the dialog texts, which exposes a message nobody expected.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "FranchiserFixture.h"
#include "ListStyle.h"

namespace {

using namespace franchisertest;

// Adds nothing to the base; it gives these tests a suite name of their own, since TEST_F names the
// suite after the class.
class FranchiserTest : public FranchiserTestBase {};

// A comma-separated list in sorted order.
QString sortedList(const QString& list)
{
    // The text is split at the commas, sorted and joined again, so "A02,A01" becomes "A01,A02". It
    // suits values without a comma of their own, and an empty text comes back empty.
    QStringList items = list.split(u',');
    items.sort();
    return items.join(u',');
}

TEST_F(FranchiserTest, TheKindTreesFilterTheListByArea)
{
    // A02 is the agent of another area than A01. Without it an area filter that did nothing could
    // go unnoticed.
    serverRun(QStringLiteral("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, QYDM) VALUES "
                             "('A02', '广州代理商', '4', '0102', '000', '02')"));
    struct Case {
        int tab;
        const char* node;
        const char* customers; // the condition of the node's customers in the database
    };
    // Kept in a variable because the tree case, the check of the set-up and the warehouse
    // comparison at the end use the same condition.
    const char* const underT12 = "SXDM = '4' and QYDM in (select QYDM from Area where Spare2 = 'T12')";
    const Case cases[] = {
        {3, "#4", "SXDM = '4'"},                 // the first node: every customer of the kind
        {3, "T12", underT12},                    // a type: the customers of the areas right under it
        {3, "02", "SXDM = '4' and QYDM = '02'"}, // an area
        {2, "#3", "SXDM = '3'"},
        {4, "#5", "SXDM = '5'"},
    };
    // Gives the codes that meet a condition, joined with commas in code order, the same form in
    // which gridColumn returns a column.
    const auto customers = [](const QString& condition) {
        return serverColumn(QStringLiteral("select CustomerID from CustomerList where ") + condition
                            + QStringLiteral(" order by CustomerID"));
    };
    // The south agent of the set-up is of its area alone; the demo's A01 of T12 (area 01).
    ASSERT_EQ(customers(QString::fromUtf8(cases[2].customers)), QStringLiteral("A02"));
    // The premises are asserted before the form is used: if the demo data did not keep the two
    // agents apart, the comparisons below would prove nothing.
    ASSERT_TRUE(customers(QString::fromUtf8(underT12)).startsWith(u"A01"));
    kv::Form* form = open();
    EXPECT_EQ(form->caption(), QStringLiteral("经销商档案管理"));
    // Until a kind is chosen the list holds every customer, by kind.
    QStringList byKind;
    // One query for each kind, appended in the order of the kinds, gives the order of kind and
    // then code. Customers without a kind are left out of the expected list.
    for (const QString& kind :
         serverColumn(QStringLiteral("select distinct SXDM from CustomerList where SXDM is not null order by SXDM"))
             .split(u','))
        byKind << customers(QStringLiteral("SXDM = '%1'").arg(kind));
    EXPECT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("CustomerID")), byKind.join(u','));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        showKind(form, c.tab);
        selectNode(form, c.tab, QString::fromUtf8(c.node));
        // A node's query has no order: the server's own order, compared as a set.
        EXPECT_EQ(sortedList(gridColumn(form, u"DBGridEh1", QStringLiteral("CustomerID"))),
                  customers(QString::fromUtf8(c.customers)));
    }
    // The current customer's (A01's) warehouses; each customer's receiving warehouse by name.
    showKind(form, 3);
    // Selecting the type lists its agents afresh with A01 as the current row, and the second grid
    // follows the current row.
    selectNode(form, 3, QStringLiteral("T12"));
    EXPECT_EQ(gridColumn(form, u"DBGridEh2", QStringLiteral("StorageID")), QStringLiteral("CK03"));
    // The left join keeps customers without a receiving warehouse and coalesce gives them an empty
    // name, so both sides have one item for each customer. Both are sorted because the two queries
    // promise no common order.
    EXPECT_EQ(sortedList(gridColumn(form, u"DBGridEh1", QStringLiteral("DefStockMC"))),
              sortedList(serverColumn(QStringLiteral("select coalesce(S.StorageName, '') from CustomerList C left join "
                                                     "StorageList S on S.StorageID = C.DefStock where C.CustomerID in "
                                                     "(select CustomerID from CustomerList where ")
                                      + QString::fromUtf8(underT12) + QStringLiteral(")"))));
    // Makes sure that the comparison above covered a real name and not just blanks.
    EXPECT_TRUE(gridColumn(form, u"DBGridEh1", QStringLiteral("DefStockMC")).contains(QStringLiteral("杭州代理仓")));
}

// A click on "关闭" that reaches the window while a list is being fetched is refused with the notice;
// once the list is in, "关闭" closes the window.
TEST_F(FranchiserTest, CloseWhileAListLoadsWaitsForTheLoad)
{
    // A QPointer turns null when its object is destroyed, which is how the test tells a closed
    // window from an open one.
    const QPointer<kv::Form> form = open();
    ASSERT_FALSE(form.isNull());
    // The queued call does not click now but on the next turn of the event loop. That turn comes
    // while showKind below waits for the list, so the click arrives in the middle of the load. The
    // order matters: click posted, answer queued, load started.
    QMetaObject::invokeMethod(
        form, [form] { kv::clickButton(form, u"btnClose"); }, Qt::QueuedConnection);
    session.dialogs().answer(kv::mrOk, QStringLiteral("数据交互中,请稍后关闭..."));
    showKind(form, 3); // the agents' list is fetched
    EXPECT_EQ(session.dialogs().texts(), QStringList{QStringLiteral("数据交互中,请稍后关闭...")});
    // Carries out deletions that were only posted. Without it a window about to be deleted would
    // still look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(form.isNull()) << "the window stays open";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("CustomerID")),
              serverColumn(QStringLiteral("select CustomerID from CustomerList where SXDM = '4' order by CustomerID")))
        << "the agents' list arrived";
    // The same click with no load running is accepted, and the posted deletion is again carried
    // out before the pointer is looked at.
    kv::clickButton(form, u"btnClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// The first save is refused for want of price rows; after they are generated the second one stores
// the customer, a warehouse under the customer's code, and one price row for each business way.
TEST_F(FranchiserTest, ANewAgentWithoutWarehousesGetsItsReceivingWarehouseAndPriceRows)
{
    kv::Form* form = open();
    typeNewAgent(form, QStringLiteral("A09"), QStringLiteral("苏州代理商"));
    EXPECT_EQ(kv::editText(form, u"RZB4"), QStringLiteral("华东区"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("请输入经销商价格信息！"));
    kv::clickButton(form, u"btnSave");
    kv::clickButton(form, u"RzBitBtn4");
    // Generating twice leaves one row per business way.
    kv::clickButton(form, u"RzBitBtn4");
    // The business ways are read from the server and serve as the expected value for the stored
    // price rows, so the test holds for whatever ways the demo data has.
    const QString ways =
        serverColumn(QStringLiteral("SELECT BusinessWayID FROM BusinessWayList ORDER BY BusinessWayID"));
    EXPECT_EQ(gridColumn(form, u"DBGridEh3", QStringLiteral("BusinessWayName")),
              serverColumn(QStringLiteral("SELECT BusinessWayName FROM BusinessWayList ORDER BY BusinessWayID")));
    kv::clickButton(form, u"btnSave");

    // The fields are joined into one text, and a null in any of them would make the whole text
    // null, so a match also shows that each one was filled. DefStock is A09, the new warehouse's
    // code, while DefCK is the warehouse that was picked.
    EXPECT_EQ(
        serverColumn(QStringLiteral("SELECT SXDM + '|' + QDDM + '|' + SJJXS + '|' + DefCK + '|' + DefStock + '|' + "
                                    "QYDM + '|' + LBDM + '|' + JGXZ FROM CustomerList WHERE CustomerID = 'A09'")),
        QStringLiteral("4|0102|000|CK01|A09|01|02|OutPrice3"));
    // The warehouse takes its name, channel, area and class from the dealer. Its price and
    // discount are OutPrice1 and 1, not the OutPrice3 and 0.9 entered for the dealer.
    EXPECT_EQ(
        serverColumn(QStringLiteral("SELECT StorageName + '|' + XZDM + '|' + QDDM + '|' + QYDM + '|' + LBDM + '|' + "
                                    "JXSDM + '|' + Xz + '|' + JGXZ + '|' + CONVERT(VARCHAR(10), ZK) FROM "
                                    "StorageList WHERE StorageID = 'A09'")),
        QStringLiteral("苏州代理商|4|0102|01|02|A09|1|OutPrice1|1"));
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT BusinessWayID FROM CustomerListMX WHERE CustomerID = 'A09' "
                                          "ORDER BY BusinessWayID")),
              ways);
    // DISTINCT reduces the rows to their different values, so a single result means that the
    // generated rows are alike in price, discount and PRI.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT DISTINCT JGXZ + '|' + CONVERT(VARCHAR(10), ZK) + '|' + "
                                          "CONVERT(VARCHAR(1), PRI) FROM CustomerListMX WHERE CustomerID = 'A09'")),
              QStringLiteral("OutPrice1|1|1"));
    // The record, the warehouse, the price rows and the special prices, each sent once.
    EXPECT_EQ(sent(QStringLiteral("SaveADOData")).size(), 4);
    // After the save the form is back on its list page and the record page is hidden.
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl1");
    EXPECT_TRUE(pages->isTabVisible(0));
    EXPECT_FALSE(pages->isTabVisible(1));
    // The new agent is the last row, and its receiving warehouse bears the dealer's own name.
    EXPECT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("DefStockMC")).split(u',').last(),
              QStringLiteral("苏州代理商"));
    EXPECT_EQ(session.dialogs().texts(), QStringList{QStringLiteral("请输入经销商价格信息！")});
}

TEST_F(FranchiserTest, AWholesalerOrACustomerWithAWarehouseGetsNoReceivingWarehouse)
{
    struct Case {
        int tab;
        const char* code;
        const char* existingWarehouse; // already owned by the new code
        const char* warehouses;        // of the code after the save
    };
    // W01 is a wholesaler and ends with no warehouse. A08 is an agent that already owns CK08, so
    // its count must stay at 1.
    const Case cases[] = {{4, "W01", "", "0"}, {3, "A08", "CK08", "1"}};
    kv::Form* form = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromUtf8(c.code);
        // The warehouse is stored before the record is begun, so that it exists when the save
        // looks for one.
        if (*c.existingWarehouse)
            serverRun(QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, JXSDM) VALUES ('%1', "
                                     "'已有仓', '4', '%2')")
                          .arg(QString::fromUtf8(c.existingWarehouse), code));
        typeNewAgent(form, code, QStringLiteral("新客户"));
        // typeNewAgent works on the agents' tab whatever the case says, so the kind is set
        // afterwards through the drop-down. For A08 this chooses the agent again.
        choose(form, u"RZDBC1", QString::fromUtf8(c.tab == 4 ? "批发商" : "代理商"));
        kv::clickButton(form, u"RzBitBtn4");
        kv::clickButton(form, u"btnSave");
        EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM CustomerList WHERE CustomerID = '%1'").arg(code)),
                  QStringLiteral("1"));
        EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM StorageList WHERE JXSDM = '%1'").arg(code)),
                  QString::fromUtf8(c.warehouses));
        // Looks for a warehouse under the dealer's own code, the one an agent without warehouses
        // would have been given.
        EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM StorageList WHERE StorageID = '%1'").arg(code)),
                  QStringLiteral("0"));
    }
    // With the price rows generated, neither save has anything to ask or to report.
    EXPECT_EQ(session.dialogs().texts(), QStringList());
}

TEST_F(FranchiserTest, ANewCodeMayBeNeitherACustomerNorAWarehouse)
{
    // S01 is already a customer, CK01 and CK02 are warehouses. The last code is typed in small
    // letters, so the comparison has to ignore case.
    const std::pair<const char*, const char*> cases[] = {{"S01", "在经销商维护中,经销商代号重复！"},
                                                         {"CK01", "在经销商维护中,经销商代号和已存在的仓库代号重复！"},
                                                         {"ck02", "在经销商维护中,经销商代号和已存在的仓库代号重复！"}};
    kv::Form* form = open();
    const QString before = serverColumn(QStringLiteral("SELECT COUNT(*) FROM CustomerList"));
    for (const auto& [code, message] : cases) {
        SCOPED_TRACE(code);
        typeNewAgent(form, QString::fromUtf8(code), QStringLiteral("重复客户"));
        // The price rows are generated so that their absence cannot be what stops the save.
        kv::clickButton(form, u"RzBitBtn4");
        session.dialogs().answer(kv::mrOk, QString::fromUtf8(message));
        kv::clickButton(form, u"btnSave");
        // The refused record is still being edited. Cancelling it, with the question answered in
        // advance, returns the form to browsing for the next code.
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(form, u"BtnCancel");
    }
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM CustomerList")), before);
    // No save call reached the server, so the refusal comes before anything is sent and not from a
    // failed insert.
    EXPECT_TRUE(sent(QStringLiteral("SaveADOData")).isEmpty());
}

TEST_F(FranchiserTest, TheSaveChecksStopAtTheFirstMissingTerm)
{
    struct Case {
        const char* editor; // emptied or set to 0
        const char* message;
    };
    const Case cases[] = {{"RZ2", "请输入经销商名称！"},
                          {"cxDBTextEdit1", "请输入销售折扣！"},
                          {"cxDBTextEdit3", "请输入退货折扣！"},
                          {"cxDBTextEdit4", "请输入调货折扣！"},
                          {"cxDBTextEdit13", "请输入吊牌折扣！"}};
    kv::Form* form = open();
    // Each round fills in a complete agent and then spoils a single term, so the message must name
    // exactly that term.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        typeNewAgent(form, QStringLiteral("A07"), QStringLiteral("检查客户"));
        kv::clickButton(form, u"RzBitBtn4");
        // The editors whose name begins with cx are the discounts. They get 0, which counts as
        // missing, while the name is emptied.
        const bool discount = QByteArray(c.editor).startsWith("cx");
        type(form, QString::fromLatin1(c.editor), discount ? QStringLiteral("0") : QString());
        session.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        kv::clickButton(form, u"btnSave");
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(form, u"BtnCancel");
    }
    // The head office needs only its code, name, kind, channel and parent dealer.
    showKind(form, 0);
    selectNode(form, 0, QStringLiteral("#1"));
    kv::clickButton(form, u"btnEdit");
    pickCode(session, form, u"RZB4", QStringLiteral("02"));
    // For the head office a discount of 0 does not matter: the save complains about the parent
    // dealer alone and goes through once that is chosen.
    type(form, u"cxDBTextEdit1", QStringLiteral("0"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("请选择上级经销商！"));
    kv::clickButton(form, u"btnSave");
    // The head office is its own parent here: customer 000 gets 000, as the query below shows.
    pickCode(session, form, u"RZB2", QStringLiteral("000"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT QYDM + '|' + SJJXS FROM CustomerList WHERE CustomerID = '000'")),
              QStringLiteral("02|000"));
    // The agents of the loop were cancelled one by one, so none of them may have been stored.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM CustomerList WHERE CustomerID = 'A07'")),
              QStringLiteral("0"));
}

TEST_F(FranchiserTest, DeleteTakesTheSameCodeWarehouseWithItsRowsAndWarnsOfTheRest)
{
    // A01 with a warehouse of its own code, transfer rows of it, and two warehouses still naming it.
    serverRun(QStringLiteral(
        "INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, Xz) VALUES ('A01', '杭州收货仓', "
        "'4', '0102', 'A01', '01', '1'); INSERT INTO StorageListMX (StorageID, MoveCKDM, Arrivaldays) VALUES ('A01', "
        "'CK01', 1), ('CK02', 'A01', 2); INSERT INTO TransferArea (StorageID, QYDM) VALUES ('A01', '02'); INSERT INTO "
        "CustomerDefineSpPrice (CustomerID, XH, SpProperty1, JGXZ, ZK) VALUES ('A01', 1, '01,', 'OutPrice2', 0.9)"));
    kv::Form* form = open();
    showKind(form, 3);
    selectNode(form, 3, QStringLiteral("#4"));
    // A01 owns two warehouses at this point. Only the one with the dealer's own code goes with the
    // delete; CK03 stays.
    EXPECT_EQ(gridColumn(form, u"DBGridEh2", QStringLiteral("StorageID")), QStringLiteral("CK03,A01"));
    // The answers are queued in the order of the dialogs: the question before the delete, then the
    // warning after it. The warning names CK02, which has a transfer row to A01, and CK03, whose
    // owner is A01.
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前经销商档案将被删除，请确认是否继续"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("以下仓库仍指向已删除的经销商或其仓库，请修改：CK02,CK03"));
    kv::clickButton(form, u"btnDelete");
    // The kind's other agents stay listed.
    const QString others =
        serverColumn(QStringLiteral("select CustomerID from CustomerList where SXDM = '4' order by CustomerID"));
    EXPECT_FALSE(others.contains(u"A01"));
    EXPECT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("CustomerID")), others);
    // Rows kept under the code A01 must be gone from six tables. The last two counts show what is
    // left alone: CK03 itself and both rows of CK02, including the one that still points to A01.
    const std::pair<const char*, const char*> counts[] = {
        {"SELECT COUNT(*) FROM CustomerList WHERE CustomerID = 'A01'", "0"},
        {"SELECT COUNT(*) FROM CustomerListMX WHERE CustomerID = 'A01'", "0"},
        {"SELECT COUNT(*) FROM CustomerDefineSpPrice WHERE CustomerID = 'A01'", "0"},
        {"SELECT COUNT(*) FROM StorageList WHERE StorageID = 'A01'", "0"},
        {"SELECT COUNT(*) FROM StorageListMX WHERE StorageID = 'A01'", "0"},
        {"SELECT COUNT(*) FROM TransferArea WHERE StorageID = 'A01'", "0"},
        {"SELECT COUNT(*) FROM StorageList WHERE StorageID = 'CK03'", "1"},
        {"SELECT COUNT(*) FROM StorageListMX WHERE StorageID = 'CK02'", "2"}};
    for (const auto& [sql, count] : counts)
        EXPECT_EQ(serverColumn(QString::fromUtf8(sql)), QString::fromUtf8(count)) << sql;
    // The fixture's statement, then the form's one text.
    const QStringList deletes = sent(QStringLiteral("UpDateTableSTR"));
    // Asserted before last() is used, since an empty list has no last item.
    ASSERT_EQ(deletes.size(), 2);
    // The form sends its deletes as one text in one call. Rows that depend on a record come before
    // it: the warehouse's transfer rows before the warehouse, the price rows before the customer.
    // rtrim lets codes padded with blanks match as well.
    EXPECT_EQ(deletes.last(),
              QStringLiteral("\" delete from TransferArea where rtrim(StorageID)='A01' delete from StorageListMX where "
                             "rtrim(StorageID)='A01' delete from StorageList where rtrim(StorageID)='A01' delete from "
                             "CustomerListMX where rtrim(CustomerID)='A01' delete from CustomerDefineSpPrice where "
                             "rtrim(CustomerID)='A01' delete from CustomerList where rtrim(CustomerID)='A01'\""));
}

TEST_F(FranchiserTest, ACodeWithAQuoteIsDeletedWithItDoubled)
{
    // The quoted code is the only wholesaler: the demo's own are set apart as shops.
    serverRun(QStringLiteral("UPDATE CustomerList SET SXDM = '3' WHERE SXDM = '5'"));
    // Inside an SQL text a quote is written twice, so 'B''1' stores the code B'1. The form's own
    // delete has to do the same doubling.
    serverRun(
        QStringLiteral("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM) VALUES ('B''1', '奥客户', '5')"));
    const int before = serverColumn(QStringLiteral("SELECT COUNT(*) FROM CustomerList")).toInt();
    kv::Form* form = open();
    showKind(form, 4);
    selectNode(form, 4, QStringLiteral("#5"));
    // The delete works on the current row, so the list must hold this customer and no other before
    // the button is pressed.
    ASSERT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("CustomerID")), QStringLiteral("B'1"));
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前经销商档案将被删除"));
    kv::clickButton(form, u"btnDelete");
    // Exactly one customer fewer: the quote must neither make the delete miss its row nor let it
    // reach others.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM CustomerList")).toInt(), before - 1);
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM CustomerList WHERE CustomerID = 'B''1'")),
              QStringLiteral("0"));
    // Only the question was shown; an error message or a warning about warehouses would be a
    // second text.
    EXPECT_EQ(session.dialogs().texts().size(), 1);
}

TEST_F(FranchiserTest, TheSearchNarrowsByEveryTickedCondition)
{
    // A02 differs from the other agents by area, and A03 has a quote in its name, which the search
    // by name must get through unharmed.
    serverRun(
        QStringLiteral("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, QYDM, LBDM) VALUES "
                       "('A02', '广州代理商', '4', '0102', '02', '01'), ('A03', 'O''Neil代理', '4', '0102', '01', "
                       "'01')"));
    struct Case {
        QList<std::pair<int, QString>> ticks; // check box number from 1, value typed or chosen
        const char* customers;                // the condition of the customers found in the database
    };
    // Boxes 1 and 2 look for a part of the code or name, boxes 3 to 6 compare the whole value. Two
    // ticks must both hold: the code part 00 finds nobody in channel 0101, while the part 0 finds
    // S01 there.
    const Case cases[] = {
        {{{5, QStringLiteral("代理商")}}, "SXDM = '4'"},
        {{{5, QStringLiteral("代理商")}, {6, QStringLiteral("01")}}, "SXDM = '4' and LBDM = '01'"},
        {{{5, QStringLiteral("代理商")}, {4, QStringLiteral("01")}}, "SXDM = '4' and QYDM = '01'"},
        {{{2, QStringLiteral("O'Neil")}}, "CustomerName like '%O''Neil%'"},
        {{{1, QStringLiteral("00")}, {3, QStringLiteral("0101")}}, "CustomerID like '%00%' and QDDM = '0101'"},
        {{{1, QStringLiteral("0")}, {3, QStringLiteral("0101")}}, "CustomerID like '%0%' and QDDM = '0101'"},
    };
    // Orders by kind and then code, because the search result is compared as it stands, without
    // sorting. Customers without a kind are left out.
    const auto customers = [](const char* condition) {
        return serverColumn(QStringLiteral("select CustomerID from CustomerList where SXDM is not null and ")
                            + QString::fromUtf8(condition) + QStringLiteral(" order by SXDM, CustomerID"));
    };
    // Each tick narrows: the set-up's agents fall out by class and by area; the last two differ.
    ASSERT_TRUE(customers(cases[0].customers).contains(u"A01"));
    ASSERT_FALSE(customers(cases[1].customers).contains(u"A01"));
    ASSERT_FALSE(customers(cases[2].customers).contains(u"A02"));
    ASSERT_EQ(customers(cases[3].customers), QStringLiteral("A03"));
    ASSERT_EQ(customers(cases[4].customers), QString());
    ASSERT_TRUE(customers(cases[5].customers).contains(u"S01"));
    kv::Form* form = open();
    kv::clickButton(form, u"btnLocate");
    // The editors stand in the order of the check boxes, so box 3 belongs to values[2], the
    // channel drop-down.
    const char* const values[] = {"Edit1", "Edit2", "LookupRoute", "LookupArea", "LookupKind", "LookupClass"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.customers);
        // The ticks of the previous case are cleared, but its values stay in the editors. A
        // condition that is no longer ticked must therefore be ignored even though its editor is
        // filled.
        for (int box = 1; box <= 6; ++box)
            kv::widgetByName<QCheckBox>(form, QStringLiteral("CheckBox%1").arg(box))->setChecked(false);
        for (const auto& [box, value] : c.ticks) {
            kv::widgetByName<QCheckBox>(form, QStringLiteral("CheckBox%1").arg(box))->setChecked(true);
            QWidget* w = kv::widgetByName<QWidget>(form, QString::fromLatin1(values[box - 1]));
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                edit->setText(value);
            } else {
                auto* combo = qobject_cast<QComboBox*>(w);
                // A value may be the code behind an entry, such as 01, or its visible text, such
                // as 代理商. The code is tried first, and the text only if no entry has that code.
                const int index = combo->findData(value) >= 0 ? combo->findData(value) : combo->findText(value);
                ASSERT_GE(index, 0) << value.toStdString();
                combo->setCurrentIndex(index);
            }
        }
        kv::clickButton(form, u"RzBitBtn2");
        EXPECT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("CustomerID")), customers(c.customers));
    }
}

TEST_F(FranchiserTest, ADoubleClickShowsTheRecordReadOnlyUntilReturnOrEscape)
{
    kv::Form* form = open();
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl1");
    auto* returnButton = kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->buttonByName(QStringLiteral("btnReturn"));
    // The first round returns with the button, the second with Escape.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        // In the second round this also shows that the return of the first one switched the button
        // off again.
        EXPECT_FALSE(returnButton->isEnabled());
        Q_EMIT kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1")->dblClick();
        EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
        EXPECT_TRUE(kv::widgetByName<QLineEdit>(form, u"RZ2")->isReadOnly());
        EXPECT_TRUE(returnButton->isEnabled());
        if (way == 0) {
            returnButton->click();
        } else {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The key goes to the form itself and not to an editor, and sendEvent returns after it
            // has been handled, so the page can be checked at once.
            QCoreApplication::sendEvent(form, &escape);
        }
        EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
        EXPECT_FALSE(pages->isTabVisible(1));
    }
}

TEST_F(FranchiserTest, TheParentDealerComesFromTheShopsChannelOrTheParentChannel)
{
    // B01 and B03 are of kind 2, in channel 0101 and in its parent channel 01. B02 shares the
    // channel of B01 but is a wholesaler, so it must not be offered as a parent.
    serverRun(
        QStringLiteral("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM) VALUES ('B01', '华东分部', "
                       "'2', '0101'), ('B02', '华东批发', '5', '0101'), ('B03', '总部分部', '2', '01')"));
    struct Case {
        int tab;
        const char* channel;
        const char* offered;
    };
    // For the agent, channel 0102 leads to its parent 01, hence B03 and not B01. Customer 000 is
    // on offer both times, so the loop can pick it in either case.
    const Case cases[] = {
        {2, "0101", "B01---华东分部,000---总代理"}, // a shop: its own channel's head offices, branches and agents
        {3, "0102", "000---总部,B03---总部分部"},   // an agent: those of the parent channel
    };
    kv::Form* form = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        showKind(form, c.tab);
        kv::clickButton(form, u"btnNew");
        // Asking for a parent before a channel is chosen gives only this notice, so the channel
        // has to be picked first.
        session.dialogs().answer(kv::mrOk, QStringLiteral("请选择渠道！！！"));
        pressButtonOf(form, u"RZB2");
        pickCode(session, form, u"RZB1", QString::fromUtf8(c.channel));
        // Filled by the handler inside pickCode, which has finished by the time the call returns.
        QStringList offered;
        pickCode(session, form, u"RZB2", QStringLiteral("000"), &offered);
        EXPECT_EQ(offered.join(u','), QString::fromUtf8(c.offered));
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(form, u"BtnCancel");
    }
}

TEST_F(FranchiserTest, ANewRecordTakesTheKindOfItsTabAndTheAreaOfALeaf)
{
    struct Case {
        const char* node;
        const char* area;
    };
    // Only the area 01 is a leaf that gives the record an area. The top node and the type T1 leave
    // it empty.
    const Case cases[] = {{"01", "华东区"}, {"#7", ""}, {"T1", ""}};
    kv::Form* form = open();
    showKind(form, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        selectNode(form, 6, QString::fromUtf8(c.node));
        kv::clickButton(form, u"btnNew");
        // The kind follows from the tab, whichever node is selected.
        EXPECT_EQ(kv::editText(form, u"RZDBC1"), QStringLiteral("代理商店"));
        EXPECT_EQ(kv::editText(form, u"RZB4"), QString::fromUtf8(c.area));
        // The group box is disabled while the new record is open and must be enabled again after
        // the cancel below.
        EXPECT_FALSE(kv::widgetByName<QWidget>(form, u"RzGroupBox1")->isEnabled());
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(form, u"BtnCancel");
        EXPECT_TRUE(kv::widgetByName<QWidget>(form, u"RzGroupBox1")->isEnabled());
    }
}

TEST_F(FranchiserTest, TheListGoesToTheWorkbookOfItsTitle)
{
    kv::Form* form = open();
    const QString path = kv::programFile(QStringLiteral("经销商.xls"));
    // A workbook left by an earlier run would satisfy the check for the file, so it is removed
    // first.
    QFile::remove(path);
    kv::clickButton(form, u"btnEXCEL");
    ASSERT_TRUE(QFile::exists(path));
    const kv::RecordSet sheet = kv::readSheetTable(path, QStringLiteral("经销商"));
    QStringList written;
    // Row 0 holds the column captions, because the title line above them has become the column
    // names of the table. The customers therefore start at row 1.
    for (int r = 1; r < sheet.rowCount(); ++r)
        written << sheet.textAt(r, 0).trimmed();
    EXPECT_EQ(sheet.column(0).name, QStringLiteral("经销商")); // the header line
    EXPECT_EQ(sheet.textAt(0, 0), QStringLiteral("经销商代码"));
    // The list is exported as the form shows it after opening, by kind and then code, so the order
    // is compared too.
    EXPECT_EQ(written.join(u','),
              serverColumn(QStringLiteral("SELECT CustomerID FROM CustomerList ORDER BY SXDM, CustomerID")));
    QFile::remove(path);
}

// Does not use the fixture, whose session is the administrator's: the buttons have to be seen by
// an operator with fewer rights.
TEST(FranchiserRights, AnOperatorWithoutTheItemsSeesOnlyRefreshReturnAndClose)
{
    kvtest::ClientSessionOptions options;
    options.operatorCode = QStringLiteral("U001");
    options.password = QStringLiteral("1234");
    kvtest::ClientSession session(options);
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TFranchiser"));
    auto* bar = kv::widgetByName<kv::ToolBar>(form, u"ToolBar1");
    QStringList shown;
    for (QToolButton* b : bar->buttons()) {
        // isHidden tells whether the button itself was hidden. isVisible would also depend on the
        // windows around it being shown.
        if (!b->isHidden())
            shown << b->objectName();
    }
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("btnReturn"), QStringLiteral("btnrefresh"), QStringLiteral("btnClose")}));
}

// The update-server chooser: OK stores the server's code and shows its name, address and port;
// the next record shows none; outside editing the button does nothing.
TEST_F(FranchiserTest, TheUpdateServerChooserStoresTheCodeAndShowsTheServer)
{
    kv::Form* form = open();
    showKind(form, 3);
    selectNode(form, 3, QStringLiteral("#4"));
    // The code is read from the form so that the later query asks for the very customer that was
    // edited.
    const QString customer = kv::editText(form, QStringLiteral("RZ1"));
    // The highest code is expected because the handler below takes the last row of the chooser's
    // list.
    const QString server = serverColumn(QStringLiteral("SELECT MAX(SXDM) FROM UpdateServerList"));
    const QString shown =
        serverColumn(QStringLiteral("SELECT ServerName + '  ' + IP + ':' + CONVERT(VARCHAR(10), Port) "
                                    "FROM UpdateServerList WHERE SXDM = '")
                     + server + QStringLiteral("'"));
    int opened = 0;
    // Only queues the handler, so it must be called before the button is pressed. The choice
    // itself waits in whenOpen, since the list may still be closed when the dialog appears.
    const auto chooseLast = [&] {
        session.dialogs().onModal(QStringLiteral("TUpdateServerSelF"), [&opened](QWidget* dlg) {
            ++opened;
            auto* list = dlg->findChild<kv::DataSet*>(QStringLiteral("CDS_Main"));
            ASSERT_NE(list, nullptr);
            whenOpen(dlg, list, [dlg, list] {
                list->last();
                kv::clickButton(dlg, u"RzBitBtn2");
            });
        });
    };
    pressButtonOf(form, u"RZB11");
    EXPECT_EQ(opened, 0) << "not while browsing";

    kv::clickButton(form, u"btnEdit");
    chooseLast();
    pressButtonOf(form, u"RZB11");
    // Counts the chooser's openings; without this a button that did nothing would show up only as
    // a wrong label.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(kv::widgetByName<QLabel>(form, u"UpdateServerInfo")->text(), shown);
    kv::clickButton(form, u"btnSave");
    // The label is filled by the choice, but the code is looked for in the table only after the
    // save.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT Spare3 FROM CustomerList WHERE CustomerID = '") + customer
                           + QStringLiteral("'")),
              server);
    kv::clickButton(form, u"btnrefresh");
    EXPECT_EQ(kv::widgetByName<QLabel>(form, u"UpdateServerInfo")->text(), QString());
}

// The selected row of a list is written in red; Enter in the parent dealer's editor moves on to
// the default dispatch warehouse.
TEST_F(FranchiserTest, TheSelectedRowIsRedAndEnterMovesOnFromTheParentDealer)
{
    kv::Form* form = open();
    expectListStyle(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1"));

    kv::clickButton(form, u"btnEdit");
    auto* parent = kv::widgetByName<QWidget>(form, u"RZB2");
    form->window()->activateWindow();
    parent->setFocus();
    // Asserted first, since Enter says nothing about moving on if the editor never had the focus.
    ASSERT_EQ(form->window()->focusWidget(), parent);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(parent, &enter);
    EXPECT_EQ(form->window()->focusWidget(), kv::widgetByName<QWidget>(form, u"RZB3"));
}

} // namespace
