/*
 * Drives the search panels and search windows of the shop supply forms through their widget names,
 * then checks both the query text the client sent and the documents the form lists. startSession
 * changes the demo data before a shop operator logs in; search fills in one panel and runs it, and
 * runCases repeats that on one open form for a table of PanelCase rows. Data sets keep a cursor
 * that the helpers move, so the order of reading and locating matters. The module is loaded before
 * a form is opened, and the server's call log grows through a whole test, so checks pick the last
 * matching text or compare counts taken before and after a click.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// The literals hold Chinese item names as well as SQL, so they are decoded as UTF-8 explicitly
// before they are compared with widget texts or sent to the server.
QString s(const char* text) { return QString::fromUtf8(text); }

// The demo's shop S98 documents in every state the panels tell apart. Notices: PTCK9810001
// checked, printed, 2 of 12 delivered; PTCK9810002 with NULL flags, nothing delivered;
// PTCK9810003 finished and stopped. Deliveries: PSCK9810001 sent (of the notice PTCK9810001 and
// the request PDCK9810002), PSCK9810002 sent and accepted, PSCK9810008 stopped and printed,
// PSCK9810009 with NULL flags, linked to GL995001, its lines stored out of their order.
std::unique_ptr<kvtest::ClientSession> startSession()
{
    // The rows are changed over a second connection while no form is open yet, so whatever a test
    // opens later reads the changed documents at its first load.
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    auto c = session->server().connect();
    // The statements run one by one in the listed order, the header of PSCK9810009 before its
    // lines. Those lines go in as 2001, 1001, 1002, so a list shown in storage order differs from
    // one sorted by SPXH. PSCK9810008 gets no lines here; the left join in the panel's query still
    // lets the header be found.
    for (const char* sql :
         {"UPDATE PeihuoStoNotList SET Spare8 = 1 WHERE DJBH = 'PTCK9810001'",
          "UPDATE PeihuoStoNotList SET Checked = NULL, NoticeEnd = NULL, Stop = NULL, Spare8 = NULL WHERE "
          "DJBH = 'PTCK9810002'",
          "UPDATE PeihuoStoNotList SET NoticeEnd = '1', Executed = '1', Stop = '1', Spare8 = NULL WHERE DJBH = "
          "'PTCK9810003'",
          "INSERT INTO PeihuoStoList (DJBH, DJRQ, QDDM, DM1, DM2, SL, ZDR, ZDRQ, Stop, Send, Acception, Spare8) "
          "VALUES ('PSCK9810008', GETDATE(), '0101', 'CK981', 'CK98', 0, 'x', GETDATE(), '1', '0', '0', 1)",
          "INSERT INTO PeihuoStoList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, SL, ZDR, ZDRQ) VALUES ('PSCK9810009', "
          "GETDATE(), 'GL995001', '0101', 'CK981', 'CK98', 3, 'x', GETDATE())",
          "INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) VALUES "
          "('PSCK9810009', 1, 2001, 'A26001', '02', 'L', 1), ('PSCK9810009', 2, 1001, 'A26001', '01', 'M', 2), "
          "('PSCK9810009', 3, 1002, 'A26001', '01', 'L', 0)"})
        kvtest::query(*c, s(sql));
    // The panels' queries filter by the rows UserListMX holds for the logged-in user, so the
    // choice of operator decides which documents a search can find at all.
    session->logInAgain(QStringLiteral("S007"), QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ShopSupplyModule"));
    return session;
}

// Walks the form's own data set, so the current record moves: afterwards the cursor stands at the
// end. A caller that needs a certain document must locate it again. An empty set gives an empty
// list, and values are trimmed so that padding does not affect a comparison.
QStringList numbers(kv::DataSet* set, const char* field)
{
    QStringList found;
    for (set->first(); !set->eof(); set->next())
        found << set->fieldByName(s(field)).asString().trimmed();
    return found;
}

// One search with its expected outcome. The adds text is compared with the end of the query, so it
// has to be the last condition the panel appends; finds is a comma-separated list in ascending
// order because search sorts what it read. Tests that call search directly leave both empty, since
// search reads just box and entered.
struct PanelCase {
    const char* box;     // a state box, or a text box
    const char* entered; // its item, or its text
    const char* adds;    // what the query ends with
    const char* finds;   // the documents of the number "CK98100…" found, sorted
};

// Opens the panel, clears the dates, keeps to the fixture's documents by their number and runs the
// case; the query sent and the documents listed.
std::pair<QString, QStringList> search(kvtest::ClientSession& session, kv::Form* form, const PanelCase& c,
                                       const char* number = "CK98100")
{
    // The cases of a table share one form, and the lines below set just the dates, the number and
    // the case's own input. A choice left over from an earlier case would narrow the result: 未审核
    // still chosen while 部分执行 is searched would drop the checked PTCK9810001. The expected results
    // rely on these clicks to start each case from a fresh panel.
    kv::clickButton(form, u"btnLocate");
    kv::clickButton(form, u"RzBitBtn2");
    kv::clickButton(form, u"btnLocate");
    // A date left in these inputs would add a djrq condition to the query, and documents outside
    // the period would be missing from the result.
    for (const char16_t* date : {u"cxButtonEdit3", u"cxButtonEdit4"})
        kv::widgetByName<QLineEdit>(form, date)->clear();
    kv::widgetByName<QLineEdit>(form, u"cxTextEdit8")->setText(s(number));
    // The kind of input is decided by the lookup: a name that belongs to no combo box gives null
    // and is treated as a text box.
    if (auto* box = form->findChild<QComboBox*>(s(c.box))) {
        // setCurrentText on a list that cannot be edited ignores a text it does not hold, and the
        // search would then run with the old item. The check makes a misspelt or missing item
        // visible.
        EXPECT_GE(box->findText(s(c.entered)), 0) << c.entered;
        box->setCurrentText(s(c.entered));
    } else {
        kv::widgetByName<QLineEdit>(form, s(c.box))->setText(s(c.entered));
    }
    kv::clickButton(form, u"RzBitBtn1");
    // Sorting makes the result independent of the order in which the form lists its documents; the
    // cases test what is found, not how it is ordered.
    QStringList found = numbers(dataSet(form, "CDS_main"), "DJBH");
    found.sort();
    // The queries for a document's lines go through the same GetDataFromSrvRdt and may follow the
    // search, so the search's text is picked by its beginning instead of taking the last call.
    return {
        kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral(" select Distinct")),
        found};
}

// Uses EXPECT, so a failing case does not stop the ones after it, and the trace names the box and
// item at fault. A case for 全部 gives the closing part of the number condition as its ending, which
// proves that no state condition was added behind it.
void runCases(kvtest::ClientSession& session, kv::Form* form, std::initializer_list<PanelCase> cases)
{
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.entered);
        const auto [sent, found] = search(session, form, c);
        EXPECT_TRUE(sent.endsWith(s(c.adds))) << sent.toStdString();
        // Without SkipEmptyParts an empty finds would turn into a list with one empty text and
        // could not equal an empty result.
        EXPECT_EQ(found, s(c.finds).split(u',', Qt::SkipEmptyParts));
    }
}

// Holds no state: tests create their own session, so the changes one test makes to documents are
// not handed to the next through the fixture.
class ShopPanel : public ::testing::Test {};

// The notice's panel: the request number, execution by the delivered quantities (SL3) with a
// finished notice not counted as unexecuted, the finished box, and the conditions joined trimmed.
TEST_F(ShopPanel, TheNoticePanelFindsByExecutionFinishAndRequest)
{
    // The pointer owns the session and has to stay in scope as long as the reference taken from it
    // is used.
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    ASSERT_NE(form, nullptr);
    const QString user = kv::mainWindow()->UserCode;
    // The whole query is compared once here, and the table below then checks endings alone. In the
    // expected text arg replaces both %1 with the user; the percent signs of the like patterns are
    // followed by a letter or a quote, not a digit, so arg leaves them as they are.
    const auto [sent, found] = search(session, form, {"cxTextEdit10", "PDCK9810002", "", ""});
    EXPECT_EQ(sent, QStringLiteral(" select Distinct\tA.* from PeihuoStoNotList A left join  PeihuoStoNotListmx B ON "
                                   "A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='%1' AND "
                                   "CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='%1' )) and "
                                   "A.djbh like '%CK98100%' and A.OrderID like '%PDCK9810002%'")
                        .arg(user));
    EXPECT_EQ(found, QStringList{QStringLiteral("PTCK9810001")});
    // PTCK9810001 counts as partly executed because its sums are 12 ordered and 2 delivered: 12 >
    // 2 and 2 > 0. PTCK9810002 has a delivered sum of 0 and a NULL NoticeEnd, which IsNull reads
    // as '0', so it is unexecuted. PTCK9810003 has NoticeEnd '1' and drops out of that case. Full
    // execution is read from the header's Executed flag, not from the sums.
    runCases(session, form,
             {
                 {"cxComboBox1", "审核", " and A.Checked ='1'", "PTCK9810001"},
                 {"cxComboBox1", "未审核", " and IsNull(A.Checked,'0')='0'", "PTCK9810002,PTCK9810003"},
                 {"cxComboBox2", "全部执行", " and A.Executed ='1'", "PTCK9810003"},
                 {"cxComboBox2", "部分执行",
                  " and A.DJBH in (SELECT djbh FROM PeihuoStoNotListMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl3) AND "
                  "SUM(sl3)>0)",
                  "PTCK9810001"},
                 {"cxComboBox2", "未执行",
                  " and A.DJBH in (SELECT djbh FROM PeihuoStoNotListMX  GROUP BY djbh HAVING IsNull(SUM(sl3),0)=0) "
                  "and IsNull(A.NoticeEnd,'0')='0'",
                  "PTCK9810002"},
                 {"cxComboBox2", "全部", "'%CK98100%'", "PTCK9810001,PTCK9810002,PTCK9810003"},
                 {"cxComboBox3", "打印", " and A.spare8 >='1'", "PTCK9810001"},
                 {"cxComboBox3", "未打印", " and IsNull(A.spare8,'0') ='0'", "PTCK9810002,PTCK9810003"},
                 {"cxComboBox4", "完成", " and A.NoticeEnd ='1'", "PTCK9810003"},
                 {"cxComboBox4", "未完成", " and IsNull(A.NoticeEnd,'0') ='0'", "PTCK9810001,PTCK9810002"},
                 {"cxComboBox5", "终止", " and A.Stop ='1'", "PTCK9810003"},
                 {"cxComboBox5", "未终止", " and IsNull(A.Stop,'0') ='0'", "PTCK9810001,PTCK9810002"},
             });
}

// The delivery's panel: sent and accepted boxes in place of check and execution, the request,
// notice and linked numbers; a NULL flag counts as unset.
TEST_F(ShopPanel, TheDeliveryPanelFindsBySendAcceptanceAndNumbers)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TTerminalConsignment"));
    ASSERT_NE(form, nullptr);
    // 全部 adds no condition, so the text ends with the number. The comparison is exact down to the
    // blanks: the delivery's text has two before OR and before the number condition, where the
    // notice's has one.
    const auto [sent, found] = search(session, form, {"cxComboBox1", "全部", "", ""});
    EXPECT_EQ(sent, QStringLiteral(" select Distinct\tA.* from PeihuoStoList A left join  PeihuoStoListmx B ON "
                                   "A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='%1' AND "
                                   "CKDM=DM1)  OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='%1' ))  and "
                                   "A.djbh like '%CK98100%'")
                        .arg(kv::mainWindow()->UserCode));
    EXPECT_EQ(found.size(), 4);
    // For each of the four state boxes the two opposite items split the four documents without gap
    // or overlap. With Send, 0001 and 0002 are sent while 0008 and 0009 are not. PSCK9810009 turns
    // up under each unset item because IsNull reads its NULL flags as '0'.
    runCases(session, form,
             {
                 {"cxTextEdit10", "PDCK9810002", " and A.OrderID like '%PDCK9810002%'", "PSCK9810001"},
                 {"cxTextEdit11", "PTCK9810001", " and A.NoticeID like '%PTCK9810001%'", "PSCK9810001"},
                 {"cxTextEdit9", "GL995", " and A.DJGL like '%GL995%'", "PSCK9810009"},
                 {"cxComboBox1", "发出", " and A.Send ='1'", "PSCK9810001,PSCK9810002"},
                 {"cxComboBox1", "未发出", " and IsNull(A.Send,'0')='0'", "PSCK9810008,PSCK9810009"},
                 {"cxComboBox2", "验收", " and A.Acception ='1'", "PSCK9810002"},
                 {"cxComboBox2", "未验收", " and IsNull(A.Acception,'0')='0'", "PSCK9810001,PSCK9810008,PSCK9810009"},
                 {"cxComboBox3", "打印", " and A.spare8 >='1'", "PSCK9810008"},
                 {"cxComboBox3", "未打印", " and IsNull(A.spare8,'0')='0'", "PSCK9810001,PSCK9810002,PSCK9810009"},
                 {"cxComboBox4", "终止", " and A.Stop ='1'", "PSCK9810008"},
                 {"cxComboBox4", "未终止", " and IsNull(A.Stop,'0')='0'", "PSCK9810001,PSCK9810002,PSCK9810009"},
                 {"cxComboBox4", "全部", "'%CK98100%'", "PSCK9810001,PSCK9810002,PSCK9810008,PSCK9810009"},
             });
    // 全部, 发出 and 未发出 are the items tried above; the count shows that the box offers no further
    // one.
    EXPECT_EQ(kv::widgetByName<QComboBox>(form, u"cxComboBox1")->count(), 3);
}

// The delivery lists its lines by their number, whatever order they were stored in.
TEST_F(ShopPanel, TheDeliveryListsItsLinesByNumber)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TTerminalConsignment"));
    // The lines shown belong to the main set's current record, so the document is located first,
    // and the wait gives pending events a turn before the lines are read.
    ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("PSCK9810009")));
    QTest::qWait(0);
    EXPECT_EQ(numbers(dataSet(form, "CDS_delta"), "SPXH"),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("2001")}));
    // The order has to come from the query itself. The beginning "select " without a leading blank
    // keeps the panel's " select Distinct" text from matching.
    EXPECT_TRUE(kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("select "))
                    .endsWith(QStringLiteral(" where djbh='PSCK9810009' ORDER BY SPXH")));
}

// The return notice and the return bill search as the supply notice and the delivery do, on their
// own tables.
TEST_F(ShopPanel, TheReturnPanelsSearchTheReturnTables)
{
    // None of startSession's changes concern the return tables, so the session starts on the demo
    // data as it stands, with a different shop operator.
    kvtest::ClientSession session(adminSession());
    session.logInAgain(QStringLiteral("S009"), QStringLiteral("1234"));
    session.loadModule(QStringLiteral("ShopSupplyModule"));
    const QString user = kv::mainWindow()->UserCode;
    kv::Form* notice = session.openForm(QStringLiteral("TPeihuoRetNotList"));
    ASSERT_NE(notice, nullptr);
    // The last argument replaces the default number pattern and keeps the search to the return
    // documents of one shop. The bindings are not const because the bill's search below assigns to
    // them again.
    auto [sent, found] = search(session, notice, {"cxComboBox2", "部分执行", "", ""}, "CK9911");
    EXPECT_EQ(sent, QStringLiteral(" select Distinct\tA.* from PeihuoRetNotList A left join  PeihuoRetNotListmx B ON "
                                   "A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='%1' AND "
                                   "CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='%1' )) and "
                                   "A.djbh like '%CK9911%' and A.DJBH in (SELECT djbh FROM PeihuoRetNotListMX  GROUP "
                                   "BY djbh HAVING SUM(sl)>SUM(sl3) AND SUM(sl3)>0)")
                        .arg(user));
    EXPECT_EQ(found, QStringList{QStringLiteral("PNCK991100001")});

    kv::Form* bill = session.openForm(QStringLiteral("TPeihuoRetList"));
    ASSERT_NE(bill, nullptr);
    std::tie(sent, found) = search(session, bill, {"cxComboBox2", "验收", "", ""}, "CK9911");
    EXPECT_EQ(sent, QStringLiteral(" select Distinct\tA.* from PeihuoRetList A left join  PeihuoRetListmx B ON "
                                   "A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='%1' AND "
                                   "CKDM=DM1)  OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='%1' ))  and "
                                   "A.djbh like '%CK9911%' and A.Acception ='1'")
                        .arg(user));
    EXPECT_EQ(found, QStringList{QStringLiteral("PRCK991100002")});
    // Reading the numbers left the cursor at the end of the set; locating the bill makes it the
    // current record whose lines are expected.
    ASSERT_TRUE(dataSet(bill, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("PRCK991100002")));
    QTest::qWait(0);
    EXPECT_TRUE(kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("select "))
                    .endsWith(QStringLiteral(" where djbh='PRCK991100002' ORDER BY SPXH")));
}

// The document search window of each kind: its labels and which inputs and state boxes it shows;
// the transfer's third number searches the manual number.
TEST_F(ShopPanel, TheSearchWindowShowsTheInputsOfEachKind)
{
    kvtest::ClientSession session(adminSession());
    // With no row left for ADMIN in UserListMX, the NOT EXISTS half of the warehouse filter holds,
    // so a document's DM1 cannot exclude it from the search.
    kvtest::query(*session.server().connect(), QStringLiteral("DELETE FROM UserListMX WHERE ULDM = 'ADMIN'"));
    session.loadModule(QStringLiteral("ShopSupplyModule"));
    // In each row the shown and hidden names together make up the same seven inputs, so an input
    // that changes sides has to be moved from one column to the other. The names and labels are
    // joined or split at blanks and therefore must not contain any.
    const struct {
        const char* form;
        const char* labels; // shown, in their order
        const char* shown;
        const char* hidden;
    } kinds[] = {
        {"TPeihuoRetAppList", "单据编号 关联单号 单据日期 至 商店代码 商品代码", "cxRadioGroup1 cxRadioGroup2",
         "cxTextEdit3 cxTextEdit4 cxButtonEdit2 cxRadioGroup4 cxRadioGroup3"},
        {"TPeihuoStoNotList", "单据编号 关联单号 申请单号 单据日期 至 商店代码 商品代码",
         "cxTextEdit3 cxRadioGroup1 cxRadioGroup2", "cxTextEdit4 cxButtonEdit2 cxRadioGroup4 cxRadioGroup3"},
        {"TPeihuoRetNotList", "单据编号 关联单号 申请单号 单据日期 至 商店代码 商品代码",
         "cxTextEdit3 cxRadioGroup1 cxRadioGroup2", "cxTextEdit4 cxButtonEdit2 cxRadioGroup4 cxRadioGroup3"},
        {"TTerminalConsignment", "单据编号 关联单号 申请单号 通知单号 单据日期 至 商店代码 商品代码",
         "cxTextEdit3 cxTextEdit4 cxRadioGroup4 cxRadioGroup3", "cxButtonEdit2 cxRadioGroup1 cxRadioGroup2"},
        {"TPeihuoRetList", "单据编号 关联单号 申请单号 通知单号 单据日期 至 商店代码 商品代码",
         "cxTextEdit3 cxTextEdit4 cxRadioGroup4 cxRadioGroup3", "cxButtonEdit2 cxRadioGroup1 cxRadioGroup2"},
        {"TPeiHuoMusterFreight", "单据编号 关联单号 手工单号 单据日期 至 调出商店 调入商店 商品代码",
         "cxTextEdit3 cxButtonEdit2 cxRadioGroup1 cxRadioGroup2 cxRadioGroup3", "cxTextEdit4 cxRadioGroup4"},
    };
    // Declared outside the loop because the steps after it go on with the window of the last kind.
    // The row for TPeiHuoMusterFreight therefore has to stay at the end of the table.
    kv::Form* search = nullptr;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.form);
        kv::Form* form = session.openForm(s(k.form));
        ASSERT_NE(form, nullptr);
        kv::clickButton(form, u"ToolButton6");
        // Cleared for each kind, so that a window which fails to open is noticed instead of the
        // previous kind's window being checked again.
        search = nullptr;
        // There is no break: windows opened for earlier kinds may still be among the children, and
        // the last match is the one kept.
        for (kv::Form* child : session.mdiChildren())
            if (child->objectName() == u"PeiHuoSearch")
                search = child;
        ASSERT_NE(search, nullptr);
        QStringList labels;
        // isHidden tells whether the label itself was hidden and does not depend on its parents
        // being on screen, which isVisible would.
        for (QLabel* label : search->findChildren<QLabel*>())
            if (!label->isHidden() && !label->text().isEmpty())
                labels << label->text();
        EXPECT_EQ(labels.join(u' '), s(k.labels));
        for (const QString& name : s(k.shown).split(u' '))
            EXPECT_FALSE(kv::widgetByName<QWidget>(search, name)->isHidden()) << name.toStdString();
        for (const QString& name : s(k.hidden).split(u' '))
            EXPECT_TRUE(kv::widgetByName<QWidget>(search, name)->isHidden()) << name.toStdString();
    }

    // The transfer's search (the last one opened) by the manual number.
    kv::widgetByName<QLineEdit>(search, u"cxTextEdit3")->setText(QStringLiteral("00-0000002"));
    kv::clickButton(search, u"RzBitBtn1");
    const QString sent =
        kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral(" select Distinct"));
    // The number is compared with = on SGDH, not searched as a part of it, and the missing OrderID
    // shows that the same input is not also taken for a request number here.
    EXPECT_TRUE(sent.contains(QStringLiteral(" from TransferManagement A "))) << sent.toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral(" and SGDH = '00-0000002' "))) << sent.toStdString();
    EXPECT_FALSE(sent.contains(QStringLiteral("OrderID"))) << sent.toStdString();
    EXPECT_EQ(numbers(dataSet(search, "CDS_main"), "DJBH"), QStringList{QStringLiteral("THCK997100004")});
}

// The shop panel and the document search read a typed date as "yyyy-mm-dd"; a text that is no date
// is refused and nothing is sent.
TEST_F(ShopPanel, TypedDatesAreReadOrRefused)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    ASSERT_NE(form, nullptr);
    kv::clickButton(form, u"ToolButton6");
    kv::Form* search = nullptr;
    for (kv::Form* child : session.mdiChildren())
        if (child->objectName() == u"PeiHuoSearch")
            search = child;
    ASSERT_NE(search, nullptr);
    // The search window is already open beside the form; opening the form's own panel as well lets
    // the loop below treat both in the same way.
    kv::clickButton(form, u"btnLocate");
    // The input names overlap: cxButtonEdit4 is the end date in the panel but the start date in
    // the search window. The two query texts also differ, with A. before the column in the panel
    // and other blanks in the window.
    const struct {
        kv::Form* window;
        const char16_t* from;
        const char16_t* to;
        const char16_t* run;
        const char* column; // the date as it is sent
    } windows[] = {
        {form, u"cxButtonEdit3", u"cxButtonEdit4", u"RzBitBtn1", " and A.djrq>='2026-03-05' and A.djrq<='2026-03-09'"},
        {search, u"cxButtonEdit4", u"cxButtonEdit5", u"RzBitBtn1", " and djrq>='2026-03-05'  and djrq<='2026-03-09' "},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window->objectName().toStdString());
        // Reads the call log afresh at each use, so a count taken before a click can be compared
        // with one taken after it.
        const auto sent = [&session] {
            return kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt"));
        };
        // The first pair fails at the start date. In the second the start date is good and the end
        // date has a month 13, so it shows that the end is checked too and that its own text is
        // quoted in the message.
        for (const auto& [from, to, refusal] :
             {std::tuple{"abc", "", "'abc' is not a valid date"},
              std::tuple{"2026-03-01", "2026-13-40", "'2026-13-40' is not a valid date"}}) {
            kv::setEditText(w.window, w.from, s(from));
            kv::setEditText(w.window, w.to, s(to));
            const qsizetype before = sent().size();
            // The answer is queued before the click because the message opens and waits while the
            // click is still being handled.
            session.dialogs().answer(kv::mrOk, s(refusal));
            kv::clickButton(w.window, w.run);
            EXPECT_EQ(sent().size(), before) << refusal;
        }
        // One-digit months and days are accepted with hyphens as well as slashes, and both are
        // expected in the query padded to two digits.
        kv::setEditText(w.window, w.from, QStringLiteral("2026-3-5"));
        kv::setEditText(w.window, w.to, QStringLiteral("2026/3/9"));
        kv::clickButton(w.window, w.run);
        const QString query = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                                   QStringLiteral(" select Distinct"));
        EXPECT_TRUE(query.contains(s(w.column))) << query.toStdString();
    }
}

} // namespace
