/*
 * Drives the wholesale notice and return forms through their captions and buttons in a client
 * session, then checks both what the forms show and what the server stored or was sent. The
 * helpers at the top open forms, read tables as short strings and build the exact text expected of
 * an UpdateOrderNoticeAmount call. A test starts its own session, with SQL fixture rows where the
 * demo documents are not enough, and finds documents by their remark through moveTo. Answers to
 * message boxes are queued before the click that raises them. Steps within a test build on one
 * another, so the expected quantities depend on their order.
 */
#include <utility>

#include <QDate>
#include <QLineEdit>
#include <QToolButton>

#include "kv/data/RecordSet.h"
#include "kv/shell/kvMain.h"
#include "kv/widgets/ToolBar.h"

#include "WholesaleSteps.h"

namespace {

using namespace wholesalesteps;

// The module is loaded before the form is asked for by its class name. A test that opens several
// forms comes through here repeatedly, so the load is requested again in a session that already
// has the module.
kv::Form* openForm(kvtest::ClientSession& session, const char* formClass)
{
    session.loadModule(QStringLiteral("WholesaleModule"));
    return session.openForm(QString::fromLatin1(formClass));
}

// Flattens a whole result into one string: the columns of a row are parted by ':' and the rows by
// ','. Two order lines read "1001:4,1002:2", and a query without rows gives an empty string, so
// one comparison covers the values, their order and the row count.
QString onServer(kvtest::ClientSession& session, const QString& sql)
{
    return column(session.server(), sql).join(u',');
}

// Runs on the server's own connection, past the forms, so an open form keeps the rows it loaded
// earlier. Tests use it to change or drop data behind a form's back.
void execute(kvtest::ClientSession& session, const QString& sql) { kvtest::query(*session.server().connect(), sql); }

// Reads SL1, the noticed quantity the server keeps on an order line, not SL, the quantity ordered.
// Sorting by SPXH keeps the string stable whatever order the rows are stored in.
QString noticedOf(kvtest::ClientSession& session, const char* order)
{
    return onServer(session, QStringLiteral("select SPXH, CAST(SL1 AS INT) from WholeSalePeihuoAppListMX where "
                                            "DJBH='%1' order by SPXH")
                                 .arg(QString::fromLatin1(order)));
}

// A NULL flag reads as '0', so an order never marked and one set back to '0' compare alike.
QString executedOf(kvtest::ClientSession& session, const char* order)
{
    return onServer(session, QStringLiteral("select ISNULL(Executed, '0') from WholeSalePeihuoAppList where DJBH='%1'")
                                 .arg(QString::fromLatin1(order)));
}

// Rebuilds the eight arguments of a recompute call, joined by '|' as joinedCalls gives them. For
// order X the fourth is "OrderID='X' and Stop<>1", which leaves stopped notices out of the sum,
// and the sixth narrows the source lines to X. The comparison is exact, down to blanks and letter
// case, so the caller passes the spelling of the stop column that the step under test sends.
QString followUp(const char* view, const char* successor, const char* sourceLines, const char* sourceHeader,
                 const QString& order, const char* stop)
{
    return QStringList{QString::fromLatin1(view),
                       QString::fromLatin1(successor),
                       QString::fromLatin1(sourceLines) + u'/' + QString::fromLatin1(sourceHeader),
                       QStringLiteral("OrderID='") + order + QStringLiteral("' and ") + QString::fromLatin1(stop)
                           + QStringLiteral("<>1"),
                       QStringLiteral(" "),
                       QStringLiteral(" and ") + QString::fromLatin1(sourceLines) + QStringLiteral(".djbh='") + order
                           + QStringLiteral("' "),
                       QString(),
                       QStringLiteral("1")}
        .join(u'|');
}

// Returns the calls of the whole session so far, oldest first. A test takes value(0) or last() for
// one call, or compares sizes to show that a step sent none.
QStringList recomputes(kvtest::ClientSession& session)
{
    return kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount"));
}

// The order PFWS0100009 with two lines of one variant (1001 and 1003), noticed by two notices; the
// order PFWS0100002 under a notice of all but one piece.
QStringList noticeFixture()
{
    // Yesterday at midnight, with the SQL quotes already around it, so it can be joined into a
    // statement as it is.
    const QString day = QLatin1Char('\'')
                        + QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))
                        + QLatin1Char('\'');
    // Takes number, source order and remark. The remark is what moveTo looks for later, so it has
    // to stay distinct among the notices. Checked is '0': these notices count towards the order's
    // noticed quantities without being checked.
    const QString header =
        QStringLiteral("INSERT INTO WholeSalePeihuoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, "
                       "ZDR, ZDRQ, Checked, Executed, Stop, OrderID, Remark) VALUES ('%1', ")
        + day + QStringLiteral(", '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 'ADMIN', ") + day
        + QStringLiteral(", '0', '0', '0', '%2', '%3')");
    // Placeholder %6 stands three times, so one quantity sets SL, JE and BZJE together: 4 pieces
    // give 89.1 * 4 = 356.4 and 99 * 4 = 396.
    const QString line = QStringLiteral(
        "INSERT INTO WholeSalePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
        "DJ, ZK, JE, BZJ, BZJE) VALUES ('%1', %2, %3, 'A26001', '%4', '%5', %6, 89.1, 0.9, 89.1 * %6, "
        "99, 99 * %6)");
    // The order of the statements matters: PFWS0100009 and its first two lines are copied from
    // PFWS0100002 before anything refers to them. SL1 is written as 0 instead of copied, so what a
    // test reads there later comes from a recompute. The order then wants 4, 2 and 3 pieces on
    // 1001, 1002 and 1003, while its notices hold 1 and 1 (PGWS0100011) and 3 (PGWS0100012).
    return {
        QStringLiteral(
            "INSERT INTO WholeSalePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, ZDR, ZDRQ, Checked, "
            "Executed, Stop, Remark) SELECT 'PFWS0100009', DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, ZDR, ZDRQ, '1', "
            "'0', '0', '两行同款' FROM WholeSalePeihuoAppList WHERE DJBH='PFWS0100002'"),
        QStringLiteral(
            "INSERT INTO WholeSalePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
            "SL1, DJ, ZK, JE, BZJ, BZJE) SELECT 'PFWS0100009', MXBH, SPXH, ProductID, SpProperty1, "
            "SpProperty2, SL, 0, DJ, ZK, JE, BZJ, BZJE FROM WholeSalePeihuoAppListMX WHERE "
            "DJBH='PFWS0100002'"),
        QStringLiteral(
            "INSERT INTO WholeSalePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
            "SL1, DJ, ZK, JE, BZJ, BZJE) VALUES ('PFWS0100009', 3, 1003, 'A26001', '01', 'M', 3, 0, 89.1, "
            "0.9, 267.3, 99, 297)"),
        header.arg(QStringLiteral("PGWS0100011"), QStringLiteral("PFWS0100009"), QStringLiteral("同款一")),
        line.arg(QStringLiteral("PGWS0100011"), QStringLiteral("1"), QStringLiteral("1001"), QStringLiteral("01"),
                 QStringLiteral("M"), QStringLiteral("1")),
        line.arg(QStringLiteral("PGWS0100011"), QStringLiteral("2"), QStringLiteral("1002"), QStringLiteral("02"),
                 QStringLiteral("L"), QStringLiteral("1")),
        header.arg(QStringLiteral("PGWS0100012"), QStringLiteral("PFWS0100009"), QStringLiteral("同款二")),
        line.arg(QStringLiteral("PGWS0100012"), QStringLiteral("1"), QStringLiteral("1003"), QStringLiteral("01"),
                 QStringLiteral("M"), QStringLiteral("3")),
        header.arg(QStringLiteral("PGWS0100013"), QStringLiteral("PFWS0100002"), QStringLiteral("全部")),
        line.arg(QStringLiteral("PGWS0100013"), QStringLiteral("1"), QStringLiteral("1001"), QStringLiteral("01"),
                 QStringLiteral("M"), QStringLiteral("4")),
        line.arg(QStringLiteral("PGWS0100013"), QStringLiteral("2"), QStringLiteral("1002"), QStringLiteral("02"),
                 QStringLiteral("L"), QStringLiteral("1")),
    };
}

// Does a whole edit of the notice the form stands on: into edit, new quantity on the last line,
// save. The notice needs at least one line, and a message box the save will raise must be answered
// beforehand.
void editLastQuantity(kv::Form* form, const QString& quantity)
{
    clickCaption(form, s("修改"));
    // The last line made current first, as the operator clicks it before typing into it.
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
    const QModelIndex last = grid->model()->index(grid->viewRowCount() - 1, 0);
    // visualRect gives viewport coordinates, so a row scrolled out of sight has to be brought in
    // first or the click would miss it.
    grid->scrollTo(last);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(last).center());
    // Lets what the click has queued run, so the typing finds the last line current.
    QApplication::processEvents();
    typeInLine(form, s("数量"), quantity);
    clickCaption(form, s("保存F2"));
}

} // namespace

// A notice made from an order: its save has the server recompute the order's noticed quantities
// (each order line by its own SPXH) and Executed; an open order window follows without a reload,
// moved to the source order, or on another order kept there; the stop gives the quantities back,
// the delete too; a notice by hand recomputes nothing.
TEST(WholeSaleNotice, SaveStopAndDeleteRecomputeTheOrderAndItsOpenWindow)
{
    auto session = startSession(QStringLiteral("ADMIN"), noticeFixture());
    // The order window is opened first and parked on another order, so that a later move to the
    // source order can be told from standing there already.
    kv::Form* order = openForm(*session, "TWholeSalePeihuoAppList");
    ASSERT_TRUE(moveTo(order, s("新建")));
    kv::Form* notice = openForm(*session, "TWholeSalePeihuoNotList");
    const auto orderNumber = [order] { return field(order, "Cds_Main", u"DJBH"); };
    // Counts the order list queries sent so far. An unchanged count across a save shows that the
    // window took over the new values without loading its list again.
    const auto lists = [&session] {
        return sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt"))
            .filter(QStringLiteral("Select * From WholeSalePeihuoAppList"))
            .size();
    };

    // Partly noticed: the order window moves to the source order.
    ASSERT_TRUE(moveTo(notice, s("同款一")));
    editLastQuantity(notice, QStringLiteral("2"));
    // value(0) yields an empty string when no call was sent, so a missing recompute shows as a
    // failed comparison instead of an access past the end.
    EXPECT_EQ(recomputes(*session).value(0),
              followUp("vw_WholeSalePeihuoNotList", "WholeSalePeihuoNotListmx/WholeSalePeihuoNotList",
                       "WholeSalePeihuoAppListMX", "WholeSalePeihuoAppList", QStringLiteral("PFWS0100009"), "Stop"));
    EXPECT_EQ(noticedOf(*session, "PFWS0100009"), QStringLiteral("1001:1,1002:2,1003:3"));
    EXPECT_EQ(executedOf(*session, "PFWS0100009"), QStringLiteral("0"));
    EXPECT_EQ(orderNumber(), QStringLiteral("PFWS0100009"));

    // Fully noticed while the window shows the order: its Executed and "执行" follow, no reload.
    ASSERT_TRUE(moveTo(order, s("已审核")));
    // Taken after the move and before the save, so that the comparison further down covers the
    // save alone.
    const qsizetype listed = lists();
    ASSERT_TRUE(moveTo(notice, s("全部")));
    editLastQuantity(notice, QStringLiteral("2"));
    EXPECT_EQ(noticedOf(*session, "PFWS0100002"), QStringLiteral("1001:4,1002:2"));
    EXPECT_EQ(executedOf(*session, "PFWS0100002"), QStringLiteral("1"));
    EXPECT_EQ(orderNumber(), QStringLiteral("PFWS0100002"));
    EXPECT_EQ(field(order, "Cds_Main", u"Executed"), QStringLiteral("1"));
    EXPECT_FALSE(kv::widgetByName<QToolButton>(order, u"ToolButton3")->isEnabled());
    EXPECT_EQ(lists(), listed);

    // Stopped while the window shows another order: the quantities come back, the window stays.
    ASSERT_TRUE(moveTo(order, s("新建")));
    // Queued before the click because the question comes up while the click is still being
    // handled. The notice form still stands on the fully noticed document of the step before.
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    clickCaption(notice, s("终止"));
    // The stop sends the column as "stop" where the save sends "Stop". The texts are compared with
    // case, so the two expectations differ on purpose.
    EXPECT_EQ(recomputes(*session).last(),
              followUp("vw_WholeSalePeihuoNotList", "WholeSalePeihuoNotListmx/WholeSalePeihuoNotList",
                       "WholeSalePeihuoAppListMX", "WholeSalePeihuoAppList", QStringLiteral("PFWS0100002"), "stop"));
    // The stopped notice was the order's one source of noticed pieces, so both lines fall to 0 and
    // the order is open again.
    EXPECT_EQ(noticedOf(*session, "PFWS0100002"), QStringLiteral("1001:0,1002:0"));
    EXPECT_EQ(executedOf(*session, "PFWS0100002"), QStringLiteral("0"));
    EXPECT_EQ(orderNumber(), QStringLiteral("PFWS0100001"));
    // The window was on another order when the flag changed, so going back shows whether the row
    // it holds has followed.
    ASSERT_TRUE(moveTo(order, s("已审核")));
    EXPECT_EQ(field(order, "Cds_Main", u"Executed"), QStringLiteral("0"));

    // Deleted: its line of the variant's second order line comes back.
    ASSERT_TRUE(moveTo(notice, s("同款二")));
    session->dialogs().answer(kv::mrYes, s("当前批发销货通知单将被删除"));
    clickCaption(notice, s("删除"));
    EXPECT_EQ(noticedOf(*session, "PFWS0100009"), QStringLiteral("1001:1,1002:2,1003:0"));

    // By hand: nothing to recompute.
    const qsizetype calls = recomputes(*session).size();
    ASSERT_TRUE(moveTo(notice, s("手工")));
    editLastQuantity(notice, QStringLiteral("4"));
    // Proves that the save reached the server. Without it the unchanged call count below would
    // also hold if nothing had been saved.
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL AS INT) from WholeSalePeihuoNotListMX where "
                                                "DJBH='PGWS0100003'")),
              QStringLiteral("4"));
    EXPECT_EQ(recomputes(*session).size(), calls);
}

// "完成" writes NoticeEnd alone; a notice finished meanwhile is refused. A notice with a sales bill
// whose Stop is NULL cannot be stopped.
TEST(WholeSaleNotice, FinishAndTheStopRefusedByASalesBill)
{
    auto session =
        startSession(QStringLiteral("ADMIN"),
                     {QStringLiteral("UPDATE WholeSalePeihuoNotList SET Checked='1' WHERE DJBH='PGWS0100003'")});
    kv::Form* notice = openForm(*session, "TWholeSalePeihuoNotList");
    ASSERT_TRUE(moveTo(notice, s("已销货")));
    // Two boxes follow one click, the confirmation and then the refusal, so both answers are in
    // place before it.
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    session->dialogs().answer(kv::mrOk, s("该单据已生成批发销货单，不能终止！"));
    clickCaption(notice, s("终止"));
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已生成批发销货单，不能终止！"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select ISNULL(Stop, '0') from WholeSalePeihuoNotList where "
                                                "DJBH='PGWS0100004'")),
              QStringLiteral("0"));

    session->dialogs().answer(kv::mrYes, s("当前正在进行通知完成操作，请确认是否继续！"));
    clickCaption(notice, s("完成"));
    // The full statement is compared, so a further column written along with NoticeEnd would fail
    // here.
    EXPECT_EQ(lastUpdate(session->server()),
              QStringLiteral("Update WholeSalePeiHuoNotList set NoticeEnd=1 where rtrim(djbh)='PGWS0100004'"));
    EXPECT_EQ(field(notice, "Cds_Main", u"NoticeEnd"), QStringLiteral("1"));
    EXPECT_FALSE(enabled(notice, u"ToolButton5"));

    // Finished on another workstation after this one loaded it.
    ASSERT_TRUE(moveTo(notice, s("手工")));
    // The form loaded this notice while it was unfinished and still shows it so. The refusal
    // therefore has to come from asking the server again at the click.
    execute(*session, QStringLiteral("UPDATE WholeSalePeihuoNotList SET NoticeEnd='1' WHERE DJBH='PGWS0100003'"));
    // Kept before the click: finding the same last update afterwards shows that the refused step
    // wrote nothing.
    const QString sent = lastUpdate(session->server());
    session->dialogs().answer(kv::mrYes, s("当前正在进行通知完成操作，请确认是否继续！"));
    session->dialogs().answer(kv::mrOk, s("该单据已完成，操作取消！"));
    clickCaption(notice, s("完成"));
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已完成，操作取消！"));
    EXPECT_EQ(lastUpdate(session->server()), sent);
}

// A line's discount above 1 is refused and the line's discount before comes back; exactly 1 is
// taken; a line loaded above 1 goes back to 1, once. The billed quantity SL3 is read-only.
TEST(WholeSaleNotice, ALinesDiscountAboveOneIsRefused)
{
    auto session = startSession(QStringLiteral("ADMIN"), {QStringLiteral("UPDATE WholeSalePeihuoRetNotListMX SET "
                                                                         "ZK=1.2 WHERE DJBH='PJWS0100003'")});
    // The zk column is the discount expected after the click. Typing 1.5 over 0.9 gives 0.9 back,
    // and 1 is accepted because the limit itself is allowed. In the last case the line was loaded
    // at 1.2, so the value that comes back is 1 and not 1.2.
    const struct {
        const char* formClass;
        const char* remark;
        const char* typed;
        bool refused;
        double zk;
    } cases[] = {
        {"TWholeSalePeihuoNotList", "手工", "1.5", true, 0.9},
        {"TWholeSalePeihuoNotList", "手工", "1", false, 1},
        {"TWholeSalePeihuoRetNotList", "手工", "1.5", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formClass) + " " + c.typed);
        kv::Form* form = openForm(*session, c.formClass);
        ASSERT_TRUE(moveTo(form, s(c.remark)));
        // The first case ends without saving, so the next one on the same form class can find the
        // document already in edit. "修改" is clicked only where it is not.
        if (!dataSet(form, "Cds_Main")->isEditing()) {
            clickCaption(form, s("修改"));
            // What the server recorded as billed is not typed over: a double click there opens the
            // product's matrix, no editor.
            session->dialogs().onModal(QStringLiteral("TWholeSaleInputProductDelta"),
                                       [](QWidget* dlg) { kv::clickButton(dlg, u"RzBitBtn2"); });
            // The column has a different caption on the two kinds, so it is chosen by form class.
            // A null result means that no editor was opened in the cell.
            EXPECT_EQ(
                openLineEditor(form, qstrcmp(c.formClass, "TWholeSalePeihuoNotList") == 0 ? s("销货数") : s("退货数")),
                nullptr);
        }
        typeKeys(form, u"cxButtonEdit1", QStringLiteral("A26001"));
        pressKeyIn(form, u"cxButtonEdit1");
        kv::widgetByName<QLineEdit>(form, u"cxTextEdit3")->setText(QString::fromLatin1(c.typed));
        // Only boxes shown from here on count. Exactly one more is expected for a refusal, which
        // also catches a second message for the line that was loaded above 1.
        const qsizetype shown = session->dialogs().shown().size();
        if (c.refused)
            session->dialogs().answer(kv::mrOk, s("折扣大于1！"));
        kv::clickButton(form, u"RzBitBtn4");
        EXPECT_EQ(session->dialogs().shown().size(), shown + (c.refused ? 1 : 0));
        EXPECT_DOUBLE_EQ(dataSet(form, "Cds_Delta")->fieldByName(u"ZK").asFloat(), c.zk);
    }
}

// The return application and the return notice take the wholesaler's return terms: their numbers
// "PI" and "PJ" + the wholesaler, the return price column and discount; a wholesaler whose cached
// return terms are blank or zero is refused and draws no number.
TEST(WholeSaleReturn, TheWholesalersReturnTermsPriceAndNumberTheDocument)
{
    // The conditions are compared as literal text, including the double blank in the first one, so
    // the two kinds cannot share a string.
    const struct {
        const char* formClass;
        const char* number;
        const char* condition;
    } forms[] = {
        {"TWholeSalePeihuoRetAppList", "PIWS0100004", " AND QDDM='01'  and SXDM=5 "},
        {"TWholeSalePeihuoRetNotList", "PJWS0100004", " AND QDDM='01' and SXDM=5 "},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.formClass);
        // A fresh session for each form, so a number drawn or a customer changed for one does not
        // reach the other.
        auto session = startSession(QStringLiteral("ADMIN"));
        kv::Form* form = openForm(*session, f.formClass);
        newOrder(*session, form, QStringLiteral("WS01"));
        const QString listed = lastSent(session->server(), QStringLiteral("Select * FROM CustomerList"));
        EXPECT_TRUE(listed.contains(QString::fromLatin1(f.condition))) << listed.toStdString();
        EXPECT_EQ(field(form, "Cds_Main", u"DJBH"), QString::fromLatin1(f.number));
        EXPECT_EQ(field(form, "Cds_Main", u"JGXZ"), QStringLiteral("OutPrice2"));
        EXPECT_DOUBLE_EQ(dataSet(form, "Cds_Main")->fieldByName(u"Spare5").asFloat(), 0.85);

        kv::DataSet* customers = dataSet(form, "CustomerList");
        // The binding named column hides the helper of that name inside this loop; here it is the
        // field of the customer list to be spoilt. One field is spoilt per round, so each is shown
        // to be enough for the refusal by itself.
        for (const auto& [column, value] :
             {std::pair{u"REJGXZ", QVariant(QString())}, std::pair{u"REZK", QVariant(0)}}) {
            // Counts the numbers drawn so far. The same count after the refusal shows that the
            // terms are checked before a number is taken, so no gap arises in the sequence.
            const qsizetype drawn = kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")).size();
            ASSERT_TRUE(customers->locate(QStringLiteral("CustomerID"), QStringLiteral("WS01")));
            // Put back at the end of the round. Otherwise the second round would run with both
            // terms spoilt and prove nothing about the second one.
            const QVariant kept = customers->fieldByName(column).value();
            // Changes the client's in-memory customer list, not the server's table: the refusal is
            // decided on the cached terms.
            customers->edit();
            customers->fieldByName(column).setValue(value);
            customers->post();
            session->dialogs().answer(kv::mrOk, s("请重新登录系统，并加载本地内存表!"));
            session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
                pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WS01"));
            });
            clickEditButton(form, u"RZ12");
            EXPECT_EQ(session->dialogs().lastText(), s("请重新登录系统，并加载本地内存表!"));
            EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")).size(), drawn);
            // Writes to the current row without a new locate, so it relies on the list still
            // standing on WS01.
            customers->edit();
            customers->fieldByName(column).setValue(kept);
            customers->post();
        }
    }
}

// A return application under a live return notice is not stopped; under a stopped one it is.
TEST(WholeSaleReturn, AnApplicationIsStoppedOnlyWithoutALiveReturnNotice)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openForm(*session, "TWholeSalePeihuoRetAppList");
    ASSERT_TRUE(moveTo(form, s("部分通知")));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    session->dialogs().answer(kv::mrOk, s("该单据已生成批发退货通知单，不能终止！"));
    clickCaption(form, s("终止"));
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已生成批发退货通知单，不能终止！"));
    // IsNull(STOP,'0')='0' makes a return notice with a NULL stop count as live, the same as one
    // with '0'.
    EXPECT_EQ(lastSent(session->server(), QStringLiteral("SELECT * FROM WholeSalePeihuoRetNotList")),
              QStringLiteral("SELECT * FROM WholeSalePeihuoRetNotList WHERE OrderID='PIWS0100002' AND "
                             "IsNull(STOP,'0')='0'"));
    ASSERT_TRUE(moveTo(form, s("通知已终止")));
    // Only the confirmation is queued this time, as the stopped return notice must not lead to a
    // refusal.
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    clickCaption(form, s("终止"));
    // Compared character by character, including the missing blank before "where". The user comes
    // from the main form and the time is the date alone.
    EXPECT_EQ(lastUpdate(session->server()), QStringLiteral("Update WholeSalePeihuoRetAppList set Stop=1,Stoper='")
                                                 + session->mainForm().UserName + QStringLiteral("',StopTime='")
                                                 + QDate::currentDate().toString(Qt::ISODate)
                                                 + QStringLiteral("'where rtrim(djbh)='PIWS0100003'"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select Stop from WholeSalePeihuoRetAppList where DJBH='PIWS0100003'")),
              QStringLiteral("1"));
}

// The return notice's save has the server recompute its return application by the application's
// tables.
TEST(WholeSaleReturn, TheReturnNoticesSaveRecomputesItsApplication)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openForm(*session, "TWholeSalePeihuoRetNotList");
    ASSERT_TRUE(moveTo(form, s("通知")));
    editLastQuantity(form, QStringLiteral("3"));
    EXPECT_EQ(recomputes(*session).value(0),
              followUp("vw_WholeSalePeihuoRetNotList", "WholeSalePeihuoRetNotListmx/WholeSalePeihuoRetNotList",
                       "WholeSalePeihuoRetAppListMX", "WholeSalePeihuoRetAppList", QStringLiteral("PIWS0100002"),
                       "Stop"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select SPXH, CAST(SL1 AS INT) from WholeSalePeihuoRetAppListMX where "
                                                "DJBH='PIWS0100002' order by SPXH")),
              QStringLiteral("1001:3,1002:0"));
}

// A checked notice reserves its open lines at its warehouse: the channel's usable stock there is 10
// lower while it stands, unchecked it reserves nothing, finished or stopped it gives them back.
TEST(WholeSaleNotice, ACheckedNoticeReservesItsOpenLinesUntilFinishedOrStopped)
{
    const QString day =
        QLatin1Char('\'') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")) + QLatin1Char('\'');
    // Two equal notices of 10 pieces of 03 XL, one to be finished and one to be stopped, because a
    // notice ended one way cannot serve for the other. The number is also the remark, so moveTo
    // can find each by it.
    QStringList fixture;
    for (const char* number : {"PGWS0100021", "PGWS0100022"}) {
        fixture << QStringLiteral("INSERT INTO WholeSalePeihuoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, ZDR, "
                                  "ZDRQ, Checked, Executed, Stop, Remark) VALUES ('%1', %2, '01', 'WS01', 'CK01', "
                                  "'OutPrice2', 0.9, 'ADMIN', %2, '0', '0', '0', '%1')")
                       .arg(QString::fromLatin1(number), day)
                << QStringLiteral(
                       "INSERT INTO WholeSalePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                       "SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES ('%1', 1, 1001, 'A26001', '03', 'XL', "
                       "10, 89.1, 0.9, 891, 99, 990)")
                       .arg(QString::fromLatin1(number));
    }
    auto session = startSession(QStringLiteral("ADMIN"), fixture);
    // Reads the usable stock in two ways, from the view and from the stored procedure, and expects
    // them to agree at every call. A change made to one of them alone therefore fails here even if
    // the tested step is right.
    const auto usable = [&session] {
        const double view =
            column(session->server(), QStringLiteral("select ISNULL(SUM(SL), 0) from VW_RouteUsableCount "
                                                     "where StorageID='CK01' and ProductID='A26001' and "
                                                     "SpProperty1='03' and SpProperty2='XL'"))
                .value(0)
                .toDouble();
        // Stays 0 when the procedure returns no row for the variant, matching the 0 that
        // ISNULL(SUM(SL), 0) gives for the view.
        double procedure = 0;
        const kv::RecordSet rs = kvtest::query(*session->server().connect(),
                                               QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK01','4',"
                                                              "'A26001','' ")
                                                   .arg(QDate::currentDate().toString(Qt::ISODate)));
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.textAt(r, 1).trimmed() == u"03" && rs.textAt(r, 2).trimmed() == u"XL")
                procedure = rs.textAt(r, 3).toDouble();
        EXPECT_DOUBLE_EQ(view, procedure);
        return view;
    };
    kv::Form* notice = openForm(*session, "TWholeSalePeihuoNotList");
    // Measured with both notices standing unchecked. It serves both rounds, because each round
    // must end with its 10 pieces given back.
    const double before = usable();
    for (const char* step : {"完成", "终止"}) {
        SCOPED_TRACE(step);
        const QString number = QString::fromLatin1(qstrcmp(step, "完成") == 0 ? "PGWS0100021" : "PGWS0100022");
        ASSERT_TRUE(moveTo(notice, number));
        EXPECT_DOUBLE_EQ(usable(), before);
        session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作"));
        clickCaption(notice, s("审核"));
        EXPECT_DOUBLE_EQ(usable(), before - 10);
        // The opening words are shared by the questions of "完成" and "终止", so one answer fits
        // either step.
        session->dialogs().answer(kv::mrYes, s("当前正在进行"));
        clickCaption(notice, s(step));
        EXPECT_DOUBLE_EQ(usable(), before);
    }
}

// A list or lines load the server fails tells the kind's own text: the return application's list
// "系统数据加载失败！", the lines of the return application and the notices "数据加载出错！" alone, the
// order's lines the connection's text with the reason.
TEST(WholeSaleNotice, FailedLoadsTellTheKindsText)
{
    const struct {
        const char* formClass;
        const char* drop;
        const char* text;
        bool noList;
    } cases[] = {
        {"TWholeSalePeihuoRetAppList", "DROP TABLE WholeSalePeihuoRetAppList", "系统数据加载失败！", true},
        {"TWholeSalePeihuoRetAppList", "DROP TABLE WholeSalePeihuoRetAppListMX", "数据加载出错！", false},
        {"TWholeSalePeihuoNotList", "DROP TABLE WholeSalePeihuoNotListMX", "数据加载出错！", false},
        {"TWholeSalePeihuoRetNotList", "DROP TABLE WholeSalePeihuoRetNotListMX", "数据加载出错！", false},
        {"TWholeSalePeihuoAppList", "DROP TABLE WholeSalePeihuoAppListMX", "远程数据连接错误！", false},
    };
    // Every case drops a table, so each needs a session of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        auto session = startSession(QStringLiteral("ADMIN"));
        session->loadModule(QStringLiteral("WholesaleModule"));
        // Dropped after the module is loaded and before the form is opened, so that the form's
        // first load is what fails.
        execute(*session, QString::fromLatin1(c.drop));
        const qsizetype before = session->dialogs().shown().size();
        session->dialogs().answer(kv::mrOk, s(c.text));
        if (c.noList) // without a list the toolbar has no state to show, and says so
            session->dialogs().answer(kv::mrOk, s("数据读取失败，数据集未打开！"));
        session->openForm(QString::fromLatin1(c.formClass));
        // Each said once.
        const auto shown = session->dialogs().shown().mid(before);
        // Asserted, not just expected, because first() on an empty list below would be invalid.
        // Only the beginning of the text is compared after that, as the order's message carries
        // the server's reason behind it.
        ASSERT_EQ(shown.size(), c.noList ? 2 : 1);
        EXPECT_TRUE(shown.first().text.startsWith(s(c.text))) << shown.first().text.toStdString();
    }
}

// A recompute the server fails is said naming it; the notice the server took stays saved.
TEST(WholeSaleNotice, AFailedRecomputeIsSaidAndTheSaveStays)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* notice = openForm(*session, "TWholeSalePeihuoNotList");
    ASSERT_TRUE(moveTo(notice, s("通知")));
    // The notice is already loaded and its own tables stay, so the save succeeds and only the
    // recompute, which needs the order's lines, fails.
    execute(*session, QStringLiteral("DROP TABLE WholeSalePeihuoAppListMX"));
    session->dialogs().answer(kv::mrOk, s("来源单据的执行数量重算失败（UpdateOrderNoticeAmount）"));
    editLastQuantity(notice, QStringLiteral("3"));
    EXPECT_TRUE(session->dialogs().lastText().startsWith(s("来源单据的执行数量重算失败（UpdateOrderNoticeAmount）")));
    // One call and no more: the failed recompute is not tried again.
    EXPECT_EQ(recomputes(*session).size(), 1);
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL AS INT) from WholeSalePeihuoNotListMX where "
                                                "DJBH='PGWS0100001'")),
              QStringLiteral("3"));
    EXPECT_FALSE(dataSet(notice, "Cds_Main")->isEditing());
}
