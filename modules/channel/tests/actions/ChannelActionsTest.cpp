/*
 * Drives the channel document forms through their buttons against a test server and compares what
 * was sent, what the database then holds and what the open form shows. A typical test starts a
 * session, moves the list to a demo document by its Remark, queues the answers to the expected
 * dialogs and only then clicks, because the dialogs come up during the click. Documents the demo
 * data lacks are written with SQL, before the login or between two steps. Two tests open no form
 * and call the server's methods directly, to pin down the state procedure and the recomputation by
 * themselves.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace {

using namespace kvtest::FormSteps;

// Reads the bytes as UTF-8, so the case tables below can hold Chinese remarks and dialog texts as
// plain const char pointers.
QString s(const char* text) { return QString::fromUtf8(text); }

using kvtest::captions;
using kvtest::enabledCaptions;

// The form yyyy-MM-dd is also what CONVERT(varchar(10), x, 120) yields, so dates selected from the
// server can be compared with it as text.
QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// A session on the demo company changed by the statements, logged in as the operator: the channel
// operators Q009 (no warehouse of its own) and Q010 (the agent's warehouse CK03), password 1234.
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = QStringLiteral("Q009"),
                                                    const QStringList& changes = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    session->loadModule(QStringLiteral("ChannelModule"));
    // The session already runs as ADMIN at this point, so without changes nothing is left to do.
    // With changes even ADMIN logs in again, so that the login and whatever the forms load come
    // after the changed data.
    if (user == u"ADMIN" && changes.isEmpty())
        return session;
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    session->logInAgain(user, user == u"ADMIN" ? user : QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ChannelModule"));
    return session;
}

kv::DataGrid* grid(kv::Form* form, const char16_t* name) { return kv::widgetByName<kv::DataGrid>(form, name); }
QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }
// CDS_main holds a record for each listed document and not just the shown one, which is why later
// tests can look up another document's flag in it. The helpers below read its current record.
kv::DataSet* header(kv::Form* form) { return dataSet(form, "CDS_main"); }
QString currentNumber(kv::Form* form) { return header(form)->fieldByName(u"DJBH").asString().trimmed(); }
QString field(kv::Form* form, const char* name) { return header(form)->fieldByName(name).asString().trimmed(); }

kv::Form* openRequest(kvtest::ClientSession& session)
{
    return session.openForm(QStringLiteral("TRoutePeihuoAppList"));
}
kv::Form* openNotice(kvtest::ClientSession& session) { return session.openForm(QStringLiteral("TRoutePeihuoNotList")); }

// Moves the list to the document whose Remark names the demo state, or to the number.
bool moveTo(kv::Form* form, const QString& remarkOrNumber)
{
    // Making a row current is what moves the header, and field and currentNumber read the header's
    // current record. The first match wins when several documents carry the same remark. Without a
    // match the last row stays current and false comes back, so callers assert the result before
    // they use the document.
    kv::DataGrid* list = grid(form, u"cxGrid2");
    for (int r = 0; r < list->rowCount(); ++r) {
        list->setCurrentRow(r);
        if (field(form, "Remark") == remarkOrNumber || currentNumber(form) == remarkOrNumber)
            return true;
    }
    return false;
}

// Data changes through the server; triggers straight into the database file.
void change(kvtest::ClientSession& session, const QString& sql) { kvtest::query(*session.server().connect(), sql); }

// ASSERT_EQ returns from this helper only, so after a failed open the calling test records the
// failure but runs on. The function must stay void for that macro to compile.
void execute(kvtest::ClientSession& session, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(session.server().databasePath().toUtf8().constData(), &db), SQLITE_OK);
    // The running server works on the same file. A lock it holds is waited for up to 5000 ms,
    // where SQLite would otherwise report a busy database at once.
    sqlite3_busy_timeout(db, 5000);
    // The message belongs to the connection, so it has to be read before the close.
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives the first row only, and an empty string when there is none. Several selected columns
// arrive as one text joined by colons, so a flag of 1 and a person are compared as "1:name".
QString one(kvtest::ClientSession& session, const QString& sql) { return column(session.server(), sql).value(0); }

void chooseAgent(kvtest::ClientSession& session, kv::Form* form, const QString& code)
{
    // The click below opens the picker as a modal dialog and returns only after it is closed, so
    // the handler that picks the row has to be in place beforehand.
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [code](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), code);
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
}

// A line of A26001 in the lines of the form.
void addLine(kv::Form* form, int spxh, const char* colour, const char* size, double sl)
{
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    lines->append();
    // The line is tied to its document by this copy of the header's number, so the header must
    // have its DJBH, drawn or set by hand, before a line is added.
    lines->fieldByName(u"DJBH").setString(currentNumber(form));
    lines->fieldByName(u"SPXH").setInteger(spxh);
    lines->fieldByName(u"ProductID").setString(QStringLiteral("A26001"));
    lines->fieldByName(u"SpProperty1").setString(s(colour));
    lines->fieldByName(u"SpProperty2").setString(s(size));
    lines->fieldByName(u"SL").setFloat(sl);
    lines->fieldByName(u"SL2").setFloat(0);
    // 111.2 is 139 times 0.8. A line of 3 therefore gets JE 333.6 and BZJE 417, a line of 2 gets
    // 222.4 and 278; the save test relies on the sums of these.
    lines->fieldByName(u"DJ").setFloat(111.2);
    lines->fieldByName(u"JE").setFloat(111.2 * sl);
    lines->fieldByName(u"BZJ").setFloat(139);
    lines->fieldByName(u"BZJE").setFloat(139 * sl);
    lines->post();
}

// A saved notice of the lines (colour, size, SL) made from a request, from CK01 to CK03.
QString insertNotice(const QString& number, const QString& orderId, const QString& djgl,
                     const QList<std::tuple<const char*, const char*, int>>& lines, const char* checked = "0")
{
    // Only builds the text; the caller runs it, either through change or as one of startSession's
    // changes. Note the crossed order: djgl fills %2 and orderId fills %3, although the parameters
    // come the other way round. With Stop at '0' the notice counts as live.
    QString sql = QStringLiteral("INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, OrderID, Checked, "
                                 "Spare1, Executed, Stop, NoticeEnd, ZDR) VALUES ('%1', '%5', "
                                 "'%2', '0102', 'CK03', 'CK01', '%3', '%4', '0', '0', '0', '0', '系统管理员');")
                      .arg(number, djgl, orderId, s(checked), today());
    int mxbh = 0;
    for (const auto& [colour, size, sl] : lines) {
        // MXBH counts from 1 and SPXH runs beside it from 1001, so the second line gets 2 and
        // 1002. Each line is its own statement, closed by a semicolon, so callers can append
        // further SQL to the result.
        ++mxbh;
        sql += QStringLiteral("INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                              "SpProperty2, SL, SL3) VALUES ('%1', %2, %3, 'A26001', '%4', '%5', %6, 0);")
                   .arg(number)
                   .arg(mxbh)
                   .arg(1000 + mxbh)
                   .arg(s(colour), s(size))
                   .arg(sl);
    }
    return sql;
}

// Trimmed because it is compared with trimmed fields and built into the expected statement texts,
// where a trailing blank would count as a difference.
QString userName(kvtest::ClientSession& session) { return session.mainForm().UserName.trimmed(); }

// Holds no state: every test builds its own session or server, so documents changed by one test
// are not seen by another and the tests can run in any order.
class ChannelActions : public ::testing::Test {};

// New: the server date, the operator's channel and name, the default warehouse; the agent chosen twice
// draws two numbers of the agent's key, and cancel gives back the second under that key.
TEST_F(ChannelActions, ANewRequestDrawsItsNumberByTheAgent)
{
    auto started = startSession(QStringLiteral("ADMIN"));
    kvtest::ClientSession& session = *started;
    session.mainForm().DefaultStorageCode = QStringLiteral(" CK01 ");
    kv::Form* form = openRequest(session);
    kv::DataSet* main = header(form);
    button(form, u"btnNew")->click();
    ASSERT_EQ(main->state(), kv::DataSetState::Insert);
    EXPECT_EQ(main->fieldByName(u"DJRQ").asDateTime().date(), QDate::currentDate());
    EXPECT_EQ(field(form, "DM2"), "CK01");
    EXPECT_EQ(field(form, "QDDM"), session.mainForm().ChannelCode.trimmed());
    EXPECT_EQ(field(form, "ZDR"), userName(session));
    // Joining the three flags checks them in one go. Each has to be "0"; an empty one would
    // shorten the text and fail as well.
    EXPECT_EQ(field(form, "Checked") + field(form, "Executed") + field(form, "Stop"), "000");
    EXPECT_EQ(enabledCaptions(form), captions("保存F2 取消"));

    main->fieldByName(u"QDDM").setString(QStringLiteral("0102"));
    // A lambda, because the counter has to be read afresh from the server after each step.
    // BillList keeps one count per number key, and QDA01 is the key the numbers below start with.
    const auto counter = [&] {
        return one(session, QStringLiteral("select BillCount from BillList where BillID = 'QDA01'")).toInt();
    };
    const int before = counter();
    chooseAgent(session, form, QStringLiteral("A01"));
    const QString first = currentNumber(form);
    chooseAgent(session, form, QStringLiteral("A01"));
    const QString second = currentNumber(form);
    EXPECT_TRUE(first.startsWith(u"QDA01")) << first.toStdString();
    EXPECT_NE(first, second);
    // The second choice draws a new number without giving back the first. Starting from 7, for
    // example, the two choices lead to 9.
    EXPECT_EQ(counter(), before + 2);
    EXPECT_EQ(field(form, "DM1"), "CK03");
    EXPECT_DOUBLE_EQ(main->fieldByName(u"Spare5").asFloat(), 0.8);

    session.dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    button(form, u"BtnCancel")->click();
    // Cancel hands back the number the document holds at that moment, the second one, together
    // with its key. The count goes from 9 to 8 in that example, so the first number stays used up.
    EXPECT_EQ(kvtest::lastCallArgs(session.server(), QStringLiteral("GetInNumber")),
              (QStringList{QStringLiteral("QDA01"), second}));
    EXPECT_EQ(counter(), before + 1);
    EXPECT_EQ(main->state(), kv::DataSetState::Browse);

    // On a saved request the agent picker does nothing.
    const QString shown = currentNumber(form);
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    EXPECT_EQ(currentNumber(form), shown);
}

// Save: the required warehouse, the closed month, then header and lines with the lines' totals; the
// outstanding quantity SL4 of each line is SL minus SL2.
TEST_F(ChannelActions, SaveRefusesThenWritesHeaderAndLines)
{
    auto started = startSession(QStringLiteral("ADMIN"));
    kvtest::ClientSession& session = *started;
    session.mainForm().DefaultStorageCode.clear();
    kv::Form* form = openRequest(session);
    kv::DataSet* main = header(form);
    button(form, u"btnNew")->click();
    EXPECT_EQ(field(form, "DM2"), "");
    main->fieldByName(u"QDDM").setString(QStringLiteral("0102"));
    chooseAgent(session, form, QStringLiteral("A01"));
    const QString number = currentNumber(form);
    // The dialog texts pile up over the whole session. Remembering the count here lets the checks
    // below look only at the dialogs of the save attempts.
    const qsizetype seen = session.dialogs().texts().size();
    session.dialogs().answer(kv::mrOk, s("请选择仓库！"));
    button(form, u"btnSave")->click();
    // A refusal must leave the document open for correction, so save has to stay available; the
    // test goes on with the same new document after each of the two refusals.
    EXPECT_TRUE(button(form, u"btnSave")->isEnabled());

    main->fieldByName(u"DM2").setString(QStringLiteral("CK01"));
    // The warehouse is filled by now, so this attempt gets past the first check and meets the one
    // on the date, which lies outside the current accounting month.
    main->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate(2026, 1, 15), QTime(0, 0)));
    session.dialogs().answer(kv::mrOk, s("单据日期不在当前会计月历之内,不能保存！！"));
    button(form, u"btnSave")->click();
    EXPECT_EQ(session.dialogs().texts().mid(seen),
              (QStringList{s("请选择仓库！"), s("单据日期不在当前会计月历之内,不能保存！！")}));
    EXPECT_TRUE(button(form, u"btnSave")->isEnabled());
    // Neither refused attempt may have written a header. A row found here would mean that a check
    // ran only after the write.
    EXPECT_TRUE(
        column(session.server(), QStringLiteral("select DJBH from RoutePeihuoAppList where DJBH = '%1'").arg(number))
            .isEmpty());

    // Back to the current day, so that the third attempt passes both checks. The lines are added
    // only now; the two refusals did not depend on them.
    main->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    addLine(form, 1001, "01", "M", 3);
    addLine(form, 1002, "02", "L", 2);
    button(form, u"btnSave")->click();
    EXPECT_EQ(session.dialogs().texts().size(), seen + 2);
    // The header's totals are the sums of the lines: SL 3 + 2 = 5, JE 333.6 + 222.4 = 556 and BZJE
    // 417 + 278 = 695. The test sets none of them in the header, so they must come from the save.
    EXPECT_EQ(column(session.server(),
                     QStringLiteral("select DM1, DM2, SL, JE, BZJE, Checked from RoutePeihuoAppList where DJBH = '%1'")
                         .arg(number)),
              QStringList{QStringLiteral("CK03:CK01:5:556:695:0")});
    EXPECT_EQ(
        column(session.server(),
               QStringLiteral("select SPXH from RoutePeihuoAppListMX where DJBH = '%1' order by SPXH").arg(number)),
        (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
    EXPECT_EQ(main->state(), kv::DataSetState::Browse);
    EXPECT_EQ(currentNumber(form), number);
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    // addLine writes SL and an SL2 of 0 but never SL4, so the values here are derived: 3 - 0 = 3
    // and 2 - 0 = 2.
    QStringList outstanding;
    for (lines->first(); !lines->eof(); lines->next())
        outstanding << lines->fieldByName(u"SL4").asString();
    EXPECT_EQ(outstanding, (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
}

// Check runs the state procedure and the flag stands on the server and in the form; edit and check
// of a request checked elsewhere are refused by the server's state.
TEST_F(ChannelActions, CheckRunsTheStateProcedure)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    ASSERT_TRUE(moveTo(form, s("新建")));
    const QString number = currentNumber(form);
    const QString flagSql = QStringLiteral("UPDATE RoutePeihuoAppList SET Checked = '%1' WHERE DJBH = '%2'");
    // The flag changes on the server only, while the open form still holds the record it loaded
    // with "0". The refusal of the edit below can therefore come only from asking the server
    // again.
    change(session, flagSql.arg(QStringLiteral("1"), number));
    session.dialogs().answer(kv::mrOk, s("该单据已审核，操作取消！"));
    button(form, u"btnEdit")->click();
    EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
    EXPECT_TRUE(button(form, u"btnEdit")->isEnabled());
    // The flag goes back to "0" because the state procedure declines a flag that is already set,
    // and the check below would then fail.
    change(session, flagSql.arg(QStringLiteral("0"), number));

    session.dialogs().answer(kv::mrYes, s("单据审核操作"));
    button(form, u"ToolButton1")->click();
    // Taking the first text sent, not the last, also shows that the refused edit sent nothing
    // through this method.
    EXPECT_EQ(
        kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).value(0),
        QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo '%1','QD','Checked','%2'").arg(number, userName(session)));
    EXPECT_EQ(
        column(session.server(), QStringLiteral("select Checked, Checker, CONVERT(varchar(10), CheckTime, 120) from "
                                                "RoutePeihuoAppList where DJBH = '%1'")
                                     .arg(number)),
        QStringList{QStringLiteral("1:%1:%2").arg(userName(session), today())});
    EXPECT_EQ(field(form, "Checked"), "1");
    EXPECT_EQ(field(form, "Checker"), userName(session));
    // The complete list of enabled buttons is compared, so a button left enabled by mistake fails
    // the test just like a missing one.
    EXPECT_EQ(enabledCaptions(form), captions("新增 刷新 复审 执行 终止 完成 打印 预览"));
}

// Stop: a live notice with the request's number blocks it; once that notice is stopped the request stops.
TEST_F(ChannelActions, ALiveNoticeBlocksTheStop)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    ASSERT_TRUE(moveTo(form, s("已审核")));
    const QString number = currentNumber(form);
    // The notice points to the request by its OrderID and has Stop '0', which together are what
    // the stop looks for. Its DJGL stays empty because no batch order is involved.
    change(session, insertNotice(QStringLiteral("QTA019300"), number, QString(), {{"01", "M", 2}}));
    // The order matters: the user confirms first and the live notice is looked for afterwards, so
    // the refusal is the second dialog.
    session.dialogs()
        .answer(kv::mrYes, s("单据终止操作"))
        .answer(kv::mrOk, s("该单据已生成渠道配货通知单，不能终止！"));
    button(form, u"ToolButton2")->click();
    // IsNull turns a missing Stop into '0', so a notice that never had the flag written blocks the
    // stop too.
    EXPECT_EQ(
        kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                             QStringLiteral("SELECT * FROM RoutePeihuoNotList")),
        QStringLiteral("SELECT * FROM RoutePeihuoNotList WHERE OrderID='%1' AND IsNull(STOP,'0')='0'").arg(number));
    // The form itself ends the action after finding the notice; the state procedure must not have
    // been called at all.
    EXPECT_TRUE(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).isEmpty());
    EXPECT_TRUE(button(form, u"ToolButton2")->isEnabled());
    EXPECT_EQ(field(form, "Stop"), "0");

    // The request form is neither reopened nor refreshed here. That the second attempt succeeds
    // shows that the notices are read anew at each click.
    change(session, QStringLiteral("UPDATE RoutePeihuoNotList SET Stop = '1' WHERE DJBH = 'QTA019300'"));
    session.dialogs().answer(kv::mrYes, s("单据终止操作"));
    button(form, u"ToolButton2")->click();
    // This is the first text in the log although it is the second attempt, which confirms once
    // more that the blocked one sent none.
    EXPECT_EQ(
        kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).value(0),
        QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo '%1','QD','stop','%2'").arg(number, userName(session)));
    EXPECT_EQ(one(session, QStringLiteral("select Stop from RoutePeihuoAppList where DJBH = '%1'").arg(number)), "1");
    EXPECT_EQ(field(form, "Stop"), "1");
    EXPECT_EQ(enabledCaptions(form), captions("新增 刷新 打印 预览"));
}

// Execute counts each execution on the server and in the header: null gives 1, then 2.
TEST_F(ChannelActions, ExecuteCountsEachExecution)
{
    auto started = startSession(QStringLiteral("Q010"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session);
    ASSERT_TRUE(moveTo(form, s("已审核")));
    const QString number = currentNumber(form);
    // The null start is a precondition: the first execution has to be told apart from later ones,
    // because in SQL null + 1 stays null and the count would never begin.
    ASSERT_TRUE(header(form)->fieldByName(u"Spare9").isNull());
    button(form, u"ToolButton3")->click();
    button(form, u"ToolButton3")->click();
    // The first click writes the constant 1. The second finds a value in the header and lets the
    // server add 1 to its own count, which gives the 2 checked below.
    EXPECT_EQ(
        kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")),
        (QStringList{QStringLiteral("UPDATE RoutePeihuoAppList SET spare9=1 where djbh='%1'").arg(number),
                     QStringLiteral("UPDATE RoutePeihuoAppList SET spare9=spare9+1 where djbh='%1'").arg(number)}));
    EXPECT_EQ(one(session, QStringLiteral("select Spare9 from RoutePeihuoAppList where DJBH = '%1'").arg(number)), "2");
    // The header follows without a refresh. If it had stayed null after the first click, the
    // second would have sent the constant 1 again.
    EXPECT_EQ(header(form)->fieldByName(u"Spare9").asInteger(), 2);
    // Execution neither asks for confirmation nor reports success, unlike check and stop.
    EXPECT_TRUE(session.dialogs().texts().isEmpty());
}

// Delete, in each of the six forms: lines and header in one text; a server that refuses the header's
// deletion keeps the lines too and the form says so.
TEST_F(ChannelActions, DeleteTakesLinesAndHeaderTogetherInEveryForm)
{
    // Each row names a form class, the table of its headers and the table of its lines. The remark
    // 新建 has to exist in every one of the header tables.
    const struct {
        const char* cls;
        const char* headerTable;
        const char* lines;
    } kinds[] = {
        {"TRoutePeihuoAppList", "RoutePeihuoAppList", "RoutePeihuoAppListMX"},
        {"TRoutePeihuoNotList", "RoutePeihuoNotList", "RoutePeihuoNotListMX"},
        {"TRouteConsignment", "RoutePeihuoList", "RoutePeihuoListMX"},
        {"TRoutePeihuoRetAppList", "RoutePeihuoRetAppList", "RoutePeihuoRetAppListMX"},
        {"TRoutePeihuoRetNotList", "RoutePeihuoRetNotList", "RoutePeihuoRetNotListMX"},
        {"TRouteRetList", "RoutePeihuoRetList", "RoutePeihuoRetListMX"},
    };
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.cls);
        kv::Form* form = session.openForm(s(k.cls));
        ASSERT_TRUE(moveTo(form, s("新建")));
        const QString number = currentNumber(form);
        const QString count = QStringLiteral("select count(*) from %1 where DJBH = '%2'");
        const QString lines = one(session, count.arg(s(k.lines), number));
        // Without lines at the start, the later check that the lines were kept would pass for
        // nothing.
        ASSERT_NE(lines, "0");
        // The text deletes the lines before the header, so they are already gone when this trigger
        // aborts. RAISE(ABORT) undoes only the statement it stops, so the lines can be back
        // afterwards only if the server runs the whole text as one transaction and rolls it back.
        execute(session, QStringLiteral("CREATE TRIGGER KeepHeader BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, "
                                        "'kept'); END")
                             .arg(s(k.headerTable)));
        const qsizetype seen = session.dialogs().texts().size();
        // One confirmation and two messages are expected, the form's own and then the
        // connection's, which makes the three dialogs counted below.
        session.dialogs()
            .answer(kv::mrYes, s("当前终端配货单将被删除"))
            .answer(kv::mrOk, s("删除失败！操作终止！可能链接服务器失败！"))
            .answer(kv::mrOk, s("远程数据连接错误！"));
        button(form, u"btnDelete")->click();
        EXPECT_EQ(session.dialogs().texts().size(), seen + 3);
        EXPECT_EQ(one(session, count.arg(s(k.lines), number)), lines);
        EXPECT_EQ(one(session, count.arg(s(k.headerTable), number)), "1");
        EXPECT_EQ(currentNumber(form), number);
        EXPECT_TRUE(button(form, u"btnDelete")->isEnabled());

        // Has to go before the second attempt, which is meant to succeed. Trigger names are unique
        // within a database, so leaving it would also make the next form's CREATE TRIGGER fail.
        execute(session, QStringLiteral("DROP TRIGGER KeepHeader"));
        session.dialogs().answer(kv::mrYes, s("当前终端配货单将被删除"));
        button(form, u"btnDelete")->click();
        // The log runs on over the refused attempt and the earlier forms, so only its last entry
        // belongs to this delete. %3 stands twice because lines and header share the number.
        EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).last(),
                  QStringLiteral("Delete %1 Where DJBH='%3' Delete %2 Where DJBH='%3'")
                      .arg(s(k.lines), s(k.headerTable), number));
        EXPECT_EQ(one(session, count.arg(s(k.lines), number)), "0");
        EXPECT_EQ(one(session, count.arg(s(k.headerTable), number)), "0");
        // The form has to leave the deleted document; which one it shows next is not fixed here.
        EXPECT_NE(currentNumber(form), number);
        form->close();
        // Lets events still queued by the close be handled before the next form is opened.
        QApplication::processEvents();
    }
}

// The state procedure over the six kinds: each action word in any letter case sets its flag, person and
// date (the notice's "Checked" is its re-check); it declines, changing nothing, an unknown number, a flag
// already set, the stop of a sent delivery or return and the acceptance of an unsent one.
TEST_F(ChannelActions, TheStateProcedureOfEveryKind)
{
    kvtest::TestServer server;
    server.start(kvtest::ClientSessionOptions::demoServer());
    auto connection = server.connect();
    // Keeps two outcomes apart: ok tells that the server answered with a boolean at all, the
    // returned value whether the action was carried out. A declined action is thus a proper false
    // and not an error, and an answer of another type fails the test here.
    const auto run = [&](const QString& number, const char* kind, const char* action) {
        kv::RemoteArgs args;
        args.push_back(
            kv::RemoteValue::fromText(QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo '%1','%2','%3','试用员'")
                                          .arg(number, s(kind), s(action))));
        args.push_back(kv::RemoteValue::fromText(QStringLiteral("0")));
        bool ok = false;
        const bool answer = connection->invoke(QStringLiteral("UpDateTableSTR"), args).toBoolean(&ok);
        EXPECT_TRUE(ok);
        return answer;
    };
    const auto numberOf = [&](const char* table, const char* remark) {
        return column(server, QStringLiteral("select DJBH from %1 where Remark = '%2'").arg(s(table), s(remark)))
            .value(0);
    };
    // Takes all columns as one text, so comparing it before and after a declined action reveals a
    // change in any column and not just in the flag.
    const auto row = [&](const char* table, const QString& number) {
        return column(server, QStringLiteral("select * from %1 where DJBH = '%2'").arg(s(table), number)).value(0);
    };
    // The cases share one server and run in order, so an earlier one can prepare a later one. The
    // return 新建, for example, is sent by its "Send" case, and the "Stop" after it is declined for
    // that reason. In the same way the sent delivery refuses its stop before its acceptance is
    // tried. New cases must keep this order intact.
    const struct {
        const char* kind;
        const char* table;
        const char* remark;
        const char* action;
        const char* flag;
        const char* person;
        const char* date;
        bool done;
    } cases[] = {
        {"QD", "RoutePeihuoAppList", "新建", "CHECKED", "Checked", "Checker", "CheckTime", true},
        {"QD", "RoutePeihuoAppList", "已审核", "checked", "Checked", "Checker", "CheckTime", false},
        {"QD", "RoutePeihuoAppList", "已审核", "Stop", "Stop", "Stoper", "StopTime", true},
        {"QD", "RoutePeihuoAppList", "已终止", "stop", "Stop", "Stoper", "StopTime", false},
        {"QT", "RoutePeihuoNotList", "已审核", "Checked", "Spare1", "Spare2", "Spare10", true},
        {"qt", "RoutePeihuoNotList", "新建", "STOP", "Stop", "Stoper", "StopTime", true},
        {"QS", "RoutePeihuoList", "新建", "send", "Send", "Sender", "SendTime", false},
        {"QS", "RoutePeihuoList", "已发出", "stop", "Stop", "Stoper", "StopTime", false},
        {"QS", "RoutePeihuoList", "已发出", "Acception", "Acception", "Accepter", "AccTime", true},
        {"QA", "RoutePeihuoRetAppList", "新建", "Checked", "Checked", "Checker", "CheckTime", true},
        {"QN", "RoutePeihuoRetNotList", "新建", "stop", "Stop", "Stoper", "StopTime", true},
        {"QR", "RoutePeihuoRetList", "新建", "Send", "Send", "Sender", "SendTime", true},
        {"QR", "RoutePeihuoRetList", "新建", "Stop", "Stop", "Stoper", "StopTime", false},
        {"QR", "RoutePeihuoRetList", "期外", "acception", "Acception", "Accepter", "AccTime", false},
    };
    // The first send of the delivery's new document is what makes its acception possible; its own
    // send is done here so that the table's second case finds it sent.
    const QString newDelivery = numberOf("RoutePeihuoList", "新建");
    // Asserted, because the "send" case of the same document expects a refusal and would otherwise
    // succeed as a first send.
    ASSERT_TRUE(run(newDelivery, "QS", "Send"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.remark + " " + c.action);
        const QString number = numberOf(c.table, c.remark);
        ASSERT_FALSE(number.isEmpty());
        // Read before the action runs; taken later, it could not show a change made by a declined
        // action.
        const QString before = row(c.table, number);
        EXPECT_EQ(run(number, c.kind, c.action), c.done);
        if (!c.done) {
            EXPECT_EQ(row(c.table, number), before);
            continue;
        }
        // Flag, person and day are read from the columns named by the case, since the action word
        // does not always match them: "Checked" on a QT notice lands in Spare1, Spare2 and
        // Spare10.
        EXPECT_EQ(
            column(server, QStringLiteral("select %1, %2, CONVERT(varchar(10), %3, 120) from %4 where DJBH = '%5'")
                               .arg(s(c.flag), s(c.person), s(c.date), s(c.table), number)),
            QStringList{QStringLiteral("1:试用员:") + today()});
    }
    // An unknown number has to be declined for each kind, with the same proper false that run
    // insists on.
    for (const char* kind : {"QD", "QT", "QS", "QA", "QN", "QR"})
        EXPECT_FALSE(run(QStringLiteral("XX999999"), kind, "stop")) << kind;
}

// The recomputation by table names, on the request chain and on the return chain alike: the source
// lines' SL1 from the live notices of the same variant, Executed once they cover every line; a stopped
// notice leaves its source by the stop procedure itself.
TEST_F(ChannelActions, TheSourceIsRecomputedFromItsLiveNotices)
{
    const struct {
        const char* kind;
        const char* source;
        const char* notice;
    } chains[] = {{"QT", "RoutePeihuoAppList", "RoutePeihuoNotList"},
                  {"QN", "RoutePeihuoRetAppList", "RoutePeihuoRetNotList"}};
    kvtest::TestServer server;
    server.start(kvtest::ClientSessionOptions::demoServer());
    auto connection = server.connect();
    // Sends every argument as text and, like run in the test above, tells a declined call from an
    // answer that is not a boolean.
    const auto call = [&](const char* method, const QStringList& texts) {
        kv::RemoteArgs args;
        for (const QString& t : texts)
            args.push_back(kv::RemoteValue::fromText(t));
        bool ok = false;
        const bool answer = connection->invoke(s(method), args).toBoolean(&ok);
        EXPECT_TRUE(ok);
        return answer;
    };
    for (const auto& c : chains) {
        SCOPED_TRACE(c.kind);
        const QString source = s(c.source);
        const QString notice = s(c.notice);
        // The source has two lines to be covered, 10 of 01/M and 4 of 02/L. It starts as checked
        // but not executed, so an Executed of "1" later must come from the recomputation.
        kvtest::query(*connection,
                      QStringLiteral("INSERT INTO %1 (DJBH, DJRQ, Checked, Executed, Stop) VALUES ('SRC1', '%2', "
                                     "'1', '0', '0'); INSERT INTO %1MX (DJBH, MXBH, ProductID, SpProperty1, "
                                     "SpProperty2, SL) VALUES ('SRC1', 1, 'A26001', '01', 'M', 10); INSERT INTO "
                                     "%1MX (DJBH, MXBH, ProductID, SpProperty1, SpProperty2, SL) VALUES ('SRC1', "
                                     "2, 'A26001', '02', 'L', 4)")
                          .arg(source, today()));
        // Both notices point to SRC1. N1 brings 6 of 01/M, N2 brings 4 of 01/M and 4 of 02/L: the
        // first source line is covered only by both together, 6 + 4 = 10, the second by N2 alone.
        for (const char* number : {"N1", "N2"})
            kvtest::query(*connection, QStringLiteral("INSERT INTO %1 (DJBH, DJRQ, OrderID, Stop) VALUES ('%2', '%3', "
                                                      "'SRC1', '0')")
                                           .arg(notice, s(number), today()));
        for (const auto& [number, mxbh, colour, size, sl] :
             {std::tuple{"N1", 1, "01", "M", 6}, std::tuple{"N2", 1, "01", "M", 4}, std::tuple{"N2", 2, "02", "L", 4}})
            kvtest::query(*connection,
                          QStringLiteral("INSERT INTO %1MX (DJBH, MXBH, ProductID, SpProperty1, "
                                         "SpProperty2, SL) VALUES ('%2', %3, 'A26001', '%4', '%5', %6)")
                              .arg(notice, s(number), QString::number(mxbh), s(colour), s(size), QString::number(sl)));
        // The tables travel as pairs of lines and header table joined by a slash, the notice's
        // first and then the source's. One condition selects the notices to sum, leaving out
        // stopped ones, and another limits the source lines to SRC1. The user's name in between
        // becomes the Executer.
        const auto recompute = [&] {
            return call("UpdateOrderNoticeAmount",
                        {QStringLiteral("vw_") + notice, notice + QStringLiteral("mx/") + notice,
                         source + QStringLiteral("MX/") + source, QStringLiteral("OrderID='SRC1' and Stop <>1 "),
                         QStringLiteral("试用员"), QStringLiteral(" and %1MX.djbh='SRC1' ").arg(source), QString(),
                         QStringLiteral("1")});
        };
        const QString quantities = QStringLiteral("select SL1 from %1MX where DJBH = 'SRC1' order by MXBH").arg(source);
        const QString executed = QStringLiteral("select Executed, Executer from %1 where DJBH = 'SRC1'").arg(source);
        // All lines are reached, 10 of 10 and 4 of 4, so the source turns executed and carries the
        // given name.
        EXPECT_TRUE(recompute());
        EXPECT_EQ(column(server, quantities), (QStringList{QStringLiteral("10"), QStringLiteral("4")}));
        EXPECT_EQ(column(server, executed), QStringList{QStringLiteral("1:试用员")});

        kvtest::query(*connection, QStringLiteral("UPDATE %1 SET Checked = '1' WHERE DJBH = 'N1'").arg(notice));
        // Only the stop procedure is called, not recompute, so the new quantities below must be
        // its own work.
        EXPECT_TRUE(call("UpDateTableSTR",
                         {QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo 'N1','%1','stop','试用员'").arg(s(c.kind)),
                          QStringLiteral("0")}));
        // Without N1's 6 the first line falls from 10 to 4 and is no longer covered. That single
        // open line is enough to take back Executed and the name, although the second line still
        // has its full 4.
        EXPECT_EQ(column(server, quantities), (QStringList{QStringLiteral("4"), QStringLiteral("4")}));
        EXPECT_EQ(column(server, executed), QStringList{QStringLiteral("0:-")});
    }
    // Mode "1" only, and tables of the schema only.
    EXPECT_FALSE(call("UpdateOrderNoticeAmount",
                      {QStringLiteral("vw_RoutePeihuoNotList"), QStringLiteral("NoSuchMX/RoutePeihuoNotList"),
                       QStringLiteral("RoutePeihuoAppListMX/RoutePeihuoAppList"), QStringLiteral("1=1"), QString(),
                       QString(), QString(), QStringLiteral("1")}));
    EXPECT_FALSE(
        call("UpdateOrderNoticeAmount",
             {QStringLiteral("vw_RoutePeihuoNotList"), QStringLiteral("RoutePeihuoNotListMX/RoutePeihuoNotList"),
              QStringLiteral("RoutePeihuoAppListMX/RoutePeihuoAppList"), QStringLiteral("1=1"), QString(), QString(),
              QString(), QStringLiteral("9")}));
}

// Saving a notice made from a request recomputes the request on the server from its live notices and
// marks it executed in every open request form, each back on its own document; stopping the notice
// undoes both.
TEST_F(ChannelActions, ANoticeSavedOrStoppedUpdatesItsRequest)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    // Two forms over the same list are opened, one standing on an unrelated request and the other
    // on the request itself. Both must get the flag and neither may lose its place, which needs a
    // form of each sort.
    kv::Form* other = openRequest(session);
    ASSERT_TRUE(moveTo(other, s("新建")));
    const QString otherNumber = currentNumber(other);
    kv::Form* source = openRequest(session);
    ASSERT_TRUE(moveTo(source, s("已审核")));
    const QString request = currentNumber(source);
    EXPECT_TRUE(button(source, u"ToolButton3")->isEnabled());

    kv::Form* form = openNotice(session);
    kv::DataSet* main = header(form);
    button(form, u"btnNew")->click();
    EXPECT_EQ(field(form, "Spare1"), "0");
    // No agent is chosen here, so no number is drawn. The fixed number has to be set before
    // addLine copies it into the lines, and it also appears in the texts expected further down.
    main->fieldByName(u"DJBH").setString(QStringLiteral("QTCK010001"));
    main->fieldByName(u"OrderID").setString(request);
    main->fieldByName(u"QDDM").setString(QStringLiteral("0102"));
    main->fieldByName(u"DM1").setString(QStringLiteral("CK03"));
    main->fieldByName(u"DM2").setString(QStringLiteral("CK01"));
    // Together with the third line, the quantities 10, 5 and 4 cover every line of the request;
    // one piece less anywhere would leave it unexecuted.
    addLine(form, 1001, "01", "M", 10);
    addLine(form, 1002, "02", "L", 5);
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    // Written out by hand because addLine is bound to product A26001. Prices are left out, as only
    // the quantity counts for the request.
    lines->append();
    lines->fieldByName(u"DJBH").setString(QStringLiteral("QTCK010001"));
    lines->fieldByName(u"SPXH").setInteger(1003);
    lines->fieldByName(u"ProductID").setString(QStringLiteral("A26002"));
    lines->fieldByName(u"SpProperty1").setString(QStringLiteral("01"));
    lines->fieldByName(u"SpProperty2").setString(QStringLiteral("S"));
    lines->fieldByName(u"SL").setFloat(4);
    lines->post();
    button(form, u"btnSave")->click();
    EXPECT_TRUE(session.dialogs().texts().isEmpty()) << session.dialogs().texts().join(u'|').toStdString();
    // The saved notice itself is not named in the call: the server sums all live notices of the
    // request. Blanks inside the condition texts are compared too.
    EXPECT_EQ(
        kvtest::lastCallArgs(session.server(), QStringLiteral("UpdateOrderNoticeAmount")),
        (QStringList{QStringLiteral("vw_RoutePeihuoNotList"), QStringLiteral("RoutePeihuoNotListmx/RoutePeihuoNotList"),
                     QStringLiteral("RoutePeihuoAppListMX/RoutePeihuoAppList"),
                     QStringLiteral("OrderID='%1' and Stop <>1 ").arg(request), userName(session),
                     QStringLiteral(" and RoutePeihuoAppListMX.djbh='%1' ").arg(request), QString(),
                     QStringLiteral("1")}));
    const QString quantities = QStringLiteral("select SL1 from RoutePeihuoAppListMX where DJBH = '%1' order by MXBH");
    EXPECT_EQ(column(session.server(), quantities.arg(request)),
              (QStringList{QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("4")}));
    const QString executed = QStringLiteral("select Executed, Executer from RoutePeihuoAppList where DJBH = '%1'");
    EXPECT_EQ(one(session, executed.arg(request)), QStringLiteral("1:") + userName(session));
    // Reads the flag from the form's own header records by the request's number, whatever document
    // the form shows, so it also works on the form that stands on another request.
    const auto localFlag = [&](kv::Form* f) {
        return header(f)->lookup(QStringLiteral("DJBH"), {request}, QStringLiteral("Executed")).toString().trimmed();
    };
    EXPECT_EQ(currentNumber(other), otherNumber);
    EXPECT_EQ(localFlag(other), "1");
    EXPECT_EQ(currentNumber(source), request);
    EXPECT_EQ(localFlag(source), "1");
    EXPECT_EQ(field(source, "Executer"), userName(session));
    // It was enabled before the save. The form standing on the request has to redraw its buttons
    // from the new flag, not just store it.
    EXPECT_FALSE(button(source, u"ToolButton3")->isEnabled());

    // The stop: the server takes the notice off its request, the open forms follow.
    session.dialogs().answer(kv::mrYes, s("单据终止操作"));
    button(form, u"ToolButton2")->click();
    // The stop of a notice looks one step further down the chain, for live deliveries with its
    // number as NoticeID, just as the stop of a request looks for notices. None exists here, so it
    // goes ahead.
    EXPECT_EQ(kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                   QStringLiteral("SELECT * FROM RoutePeihuoList")),
              QStringLiteral("SELECT * FROM RoutePeihuoList WHERE NoticeID='QTCK010001' AND IsNull(STOP,'0')='0'"));
    EXPECT_EQ(
        kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).last(),
        QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo 'QTCK010001','QT','stop','%1'").arg(userName(session)));
    // The stopped notice was the only live one, so every SL1 returns to 0 and the request is open
    // again, with the Executer removed as well.
    EXPECT_EQ(column(session.server(), quantities.arg(request)),
              (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(one(session, executed.arg(request)), QStringLiteral("0:-"));
    EXPECT_EQ(localFlag(other), "0");
    EXPECT_EQ(localFlag(source), "0");
    EXPECT_EQ(currentNumber(other), otherNumber);
    EXPECT_EQ(currentNumber(source), request);
}

// The notice's road: re-check and execute wait for the flag before them; check is a plain update, the
// re-check the procedure; the toolbar after each; finish sets the end and the executed flag.
TEST_F(ChannelActions, TheNoticesCheckReCheckAndFinish)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = openNotice(session);
    ASSERT_TRUE(moveTo(form, s("新建")));
    const QString number = currentNumber(form);
    const QString name = userName(session);
    const qsizetype seen = session.dialogs().texts().size();
    // Stale buttons: the gates read the document's own flags.
    session.dialogs()
        .answer(kv::mrOk, s("此单据还未进行审核，不能复审，请先审核！！！"))
        .answer(kv::mrOk, s("此单据还未进行复审，不能执行，请先进行复审业务！！！"));
    // click() does nothing on a disabled button, so the button is enabled by force to reach the
    // check behind it. The same is done for execute.
    button(form, u"ToolButton5")->setEnabled(true);
    button(form, u"ToolButton5")->click();
    button(form, u"ToolButton3")->setEnabled(true);
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(session.dialogs().texts().size(), seen + 2);
    EXPECT_TRUE(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).isEmpty());

    session.dialogs().answer(kv::mrYes, s("单据审核操作"));
    button(form, u"ToolButton1")->click();
    // The statement names the person, the day without a time and the number. The comparison is
    // exact, including the mixed letter case of the column names.
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).last(),
              QStringLiteral("UPDATE RoutePeihuoNotList SET checked='1', checker='%1',checkTime='%2' where djbh='%3'")
                  .arg(name, today(), number));
    EXPECT_EQ(one(session, QStringLiteral("select Checked from RoutePeihuoNotList where DJBH = '%1'").arg(number)),
              "1");
    // Check alone opens the re-check but not yet execute and finish; those two appear only in the
    // list after the re-check below.
    EXPECT_EQ(enabledCaptions(form), captions("新增 刷新 复审 终止 打印 预览"));

    session.dialogs().answer(kv::mrYes, s("单据复审操作"));
    button(form, u"ToolButton5")->click();
    // For kind QT the word 'Checked' means the re-check, so the flag to look at afterwards is
    // Spare1 and the person is in Spare2, while Checked was already set by the step before.
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).last(),
              QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo '%1','QT','Checked','%2'").arg(number, name));
    EXPECT_EQ(column(session.server(),
                     QStringLiteral("select Spare1, Spare2 from RoutePeihuoNotList where DJBH = '%1'").arg(number)),
              QStringList{QStringLiteral("1:") + name});
    EXPECT_EQ(field(form, "Spare1"), "1");
    EXPECT_EQ(enabledCaptions(form), captions("新增 刷新 执行 终止 完成 打印 预览"));

    session.dialogs().answer(kv::mrYes, s("你确定要完成单据么？"));
    button(form, u"ToolButton6")->click();
    // Both flags are set by a single statement, so a finished notice also counts as executed
    // although the execute button was never successfully used.
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).last(),
              QStringLiteral("UPDATE RoutePeihuoNotList SET noticeEnd=1, executed=1, executer='%1',executeTime='%2' "
                             "where djbh='%3'")
                  .arg(name, today(), number));
    EXPECT_EQ(
        column(session.server(),
               QStringLiteral("select NoticeEnd, Executed from RoutePeihuoNotList where DJBH = '%1'").arg(number)),
        QStringList{QStringLiteral("1:1")});
    EXPECT_EQ(enabledCaptions(form), captions("新增 刷新 打印 预览"));
    // The two refusals and the three confirmations make five; an extra message from any step would
    // show up here.
    EXPECT_EQ(session.dialogs().texts().size(), seen + 5);
}

// Stopping a notice of a batch distribution order opens the order again only when no other live channel
// or shop notice comes from it.
TEST_F(ChannelActions, StoppingTheLastNoticeOfABatchOrderOpensIt)
{
    // Each case gives the SQL for one more document beside the demo notice, and the Executed flag
    // expected on order WM019001 once the demo notice is stopped. The documents are tied to the
    // order by their DJGL, not by OrderID.
    const struct {
        const char* name;
        QString other;
        const char* executed;
    } cases[] = {
        {"the last live notice", QString(), "0"},
        {"another live channel notice",
         insertNotice(QStringLiteral("QTA019301"), QString(), QStringLiteral("WM019001"), {{"01", "M", 1}}), "1"},
        {"a live shop notice",
         QStringLiteral("INSERT INTO PeihuoStoNotList (DJBH, DJRQ, DJGL, Stop) VALUES ('PTCK029001', "
                        "'%1', 'WM019001', '0')")
             .arg(today()),
         "1"},
        {"another notice, stopped",
         insertNotice(QStringLiteral("QTA019301"), QString(), QStringLiteral("WM019001"), {{"01", "M", 1}})
             + QStringLiteral("UPDATE RoutePeihuoNotList SET Stop = '1' WHERE DJBH = 'QTA019301'"),
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh session because each stops the same demo notice. An empty text
        // becomes an empty list, so that no empty statement is sent.
        auto started = startSession(QStringLiteral("Q009"), c.other.isEmpty() ? QStringList{} : QStringList{c.other});
        kvtest::ClientSession& session = *started;
        kv::Form* form = openNotice(session);
        ASSERT_TRUE(moveTo(form, s("批量配货")));
        session.dialogs().answer(kv::mrYes, s("单据终止操作"));
        button(form, u"ToolButton2")->click();
        // The notice is stopped in all four cases. The other documents decide only about the
        // order: "1" means it stays closed, "0" that it can be distributed again.
        EXPECT_EQ(one(session, QStringLiteral("select Stop from RoutePeihuoNotList where DJBH = 'QTA019001'")), "1");
        EXPECT_EQ(one(session, QStringLiteral("select Executed from WholeMixNotList where DJBH = 'WM019001'")),
                  s(c.executed));
    }
}

// The notices' reserve: a checked notice of 10 on a variant lowers that variant's usable count by 10
// (the request's fetch and the usable view alike); unchecked it changes nothing; finishing or
// stopping it gives the 10 back.
TEST_F(ChannelActions, ACheckedNoticeReservesItsOpenQuantity)
{
    // Stock of its own for the two notices to reserve, whatever else the demo holds at CK01.
    const QString stock =
        QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, Checked, Acception, Stop, ZDR, ZDRQ) "
                       "VALUES ('SA019401', '%1', '01', 'CK01', 30, '0', '0', '0', '系统管理员', '%1'); "
                       "INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                       "ZK, JE, BZJ, BZJE) VALUES ('SA019401', 1, 1, 'A26001', '02', 'L', 30, 139, 1, 4170, 139, "
                       "4170); UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = '%1' "
                       "WHERE DJBH = 'SA019401';")
            .arg(today());
    // Both notices are inserted unchecked, the default of insertNotice, and so reserve nothing
    // yet. They share the variant 02/L with the stock, because a reservation on another variant
    // would not show in the counts read below.
    auto started =
        startSession(QStringLiteral("Q009"),
                     {stock, insertNotice(QStringLiteral("QTA019401"), QString(), QString(), {{"02", "L", 10}}),
                      insertNotice(QStringLiteral("QTA019402"), QString(), QString(), {{"02", "L", 10}})});
    kvtest::ClientSession& session = *started;
    // Only the size is compared, so the first row of size L is taken. -1 stands for no such row
    // and makes the ASSERT_GT below stop the test, since no later difference would mean anything.
    const auto fetched = [&] {
        const kv::RecordSet rs = kvtest::query(
            *session.server().connect(),
            QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','RoutePeihuoAppListMX','QDA019001','CK01','3','','' ")
                .arg(today()));
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.textAt(r, rs.indexOf(QStringLiteral("SpProperty2"))) == u"L")
                return rs.doubleAt(r, rs.indexOf(QStringLiteral("kys")));
        return -1.0;
    };
    // The same quantity read from the view, here narrowed to the full variant. Two readers are
    // compared because the reservation must reach both.
    const auto inView = [&] {
        return one(session, QStringLiteral("select sl from VW_RouteUsableCount where StorageID = 'CK01' and "
                                           "ProductID = 'A26001' and SpProperty1 = '02' and SpProperty2 = 'L'"))
            .toDouble();
    };
    const double before = fetched();
    ASSERT_GT(before, 10);
    EXPECT_EQ(inView(), before);

    kv::Form* form = openNotice(session);
    for (const char* number : {"QTA019401", "QTA019402"}) {
        ASSERT_TRUE(moveTo(form, s(number)));
        session.dialogs().answer(kv::mrYes, s("单据审核操作"));
        button(form, u"ToolButton1")->click();
    }
    // Two checked notices of 10 each reserve 20. If 30 were usable before, 10 remain now, 20 after
    // the first notice is finished and 30 again once the second is stopped.
    EXPECT_EQ(fetched(), before - 20);
    EXPECT_EQ(inView(), before - 20);

    // The re-check comes first because the finish button is not enabled on a notice that is only
    // checked, and a click on it would do nothing.
    ASSERT_TRUE(moveTo(form, QStringLiteral("QTA019401")));
    session.dialogs().answer(kv::mrYes, s("单据复审操作"));
    button(form, u"ToolButton5")->click();
    session.dialogs().answer(kv::mrYes, s("你确定要完成单据么？"));
    button(form, u"ToolButton6")->click();
    EXPECT_EQ(fetched(), before - 10);

    // This notice is stopped while checked but not re-checked. Its reservation began with the
    // check, so the stop has to release it from that state too.
    ASSERT_TRUE(moveTo(form, QStringLiteral("QTA019402")));
    session.dialogs().answer(kv::mrYes, s("单据终止操作"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(fetched(), before);
    EXPECT_EQ(inView(), before);
    // The five confirmations and nothing else.
    EXPECT_EQ(session.dialogs().texts().size(), 5) << session.dialogs().texts().join(u'|').toStdString();
}

// An open request form is moved to the notice's request by its exact number: "QD01" does not take
// the flag of "QD012". A deleted notice takes its request's flag back.
TEST_F(ChannelActions, OpenRequestsAreFoundByTheirExactNumber)
{
    // QD01 is the beginning of QD012, so a search by prefix could land on the wrong request. Both
    // have one equal line of 5, which leaves the number as the only thing to tell them apart.
    QStringList requests;
    for (const char* number : {"QD01", "QD012"})
        requests << QStringLiteral("INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, Checked, Executed, "
                                   "Stop) VALUES ('%1', '%2', '0102', 'CK03', 'CK01', '1', '0', "
                                   "'0'); INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                   "SpProperty2, SL) VALUES ('%1', 1, 1001, 'A26001', '01', 'M', 5)")
                        .arg(s(number), today());
    auto started = startSession(QStringLiteral("Q009"), requests);
    kvtest::ClientSession& session = *started;
    kv::Form* requestForm = openRequest(session);
    ASSERT_TRUE(moveTo(requestForm, s("新建")));
    const QString shown = currentNumber(requestForm);
    // Looks the request up by its full number in the records of the open form, which stays on a
    // third document throughout.
    const auto localFlag = [&](const char* number) {
        return header(requestForm)
            ->lookup(QStringLiteral("DJBH"), {s(number)}, QStringLiteral("Executed"))
            .toString()
            .trimmed();
    };

    kv::Form* form = openNotice(session);
    kv::DataSet* main = header(form);
    button(form, u"btnNew")->click();
    main->fieldByName(u"DJBH").setString(QStringLiteral("QTCK010002"));
    main->fieldByName(u"OrderID").setString(QStringLiteral("QD01"));
    main->fieldByName(u"QDDM").setString(QStringLiteral("0102"));
    main->fieldByName(u"DM1").setString(QStringLiteral("CK03"));
    main->fieldByName(u"DM2").setString(QStringLiteral("CK01"));
    // The 5 cover the single line of QD01 completely, so one notice is enough to turn it executed.
    addLine(form, 1001, "01", "M", 5);
    button(form, u"btnSave")->click();
    EXPECT_EQ(one(session, QStringLiteral("select Executed from RoutePeihuoAppList where DJBH = 'QD01'")), "1");
    EXPECT_EQ(localFlag("QD01"), "1");
    // The request with the longer number has to stay untouched in the form's records.
    EXPECT_EQ(localFlag("QD012"), "0");
    EXPECT_EQ(currentNumber(requestForm), shown);
    // The moved header keeps its own totals, and the flag stays a local one.
    EXPECT_TRUE(
        header(requestForm)->lookup(QStringLiteral("DJBH"), {QStringLiteral("QD01")}, QStringLiteral("SL")).isNull());
    // A flag copied from the server must not count as an edit, or the request form would hold
    // unsaved changes that nobody made.
    EXPECT_FALSE(header(requestForm)->pendingChanges());

    session.dialogs().answer(kv::mrYes, s("当前终端配货单将被删除"));
    button(form, u"btnDelete")->click();
    // After a delete the condition is sent with two blanks before "and", after a save with one.
    // The text is compared exactly, so the difference has to be kept.
    EXPECT_EQ(kvtest::lastCallArgs(session.server(), QStringLiteral("UpdateOrderNoticeAmount")).value(3),
              QStringLiteral("OrderID='QD01'  and Stop <>1 "));
    // With its only notice gone, nothing covers the request's line any more, so the flag falls
    // back on the server and in the open form.
    EXPECT_EQ(one(session, QStringLiteral("select Executed from RoutePeihuoAppList where DJBH = 'QD01'")), "0");
    EXPECT_EQ(localFlag("QD01"), "0");
    EXPECT_EQ(currentNumber(requestForm), shown);
}

// A server that refuses the state change: the form's message, then the guard's, the document as it
// was and the button usable again.
TEST_F(ChannelActions, ARefusedStateChangeLeavesTheDocument)
{
    // The remark selects a document in the state from which the button is enabled, such as 已复审 for
    // the finish. The flag column is the one the button would have set.
    const struct {
        const char* cls;
        const char* table;
        const char* remark;
        const char16_t* button;
        const char* confirm;
        const char* failure;
        const char* flag;
    } cases[] = {
        {"TRoutePeihuoAppList", "RoutePeihuoAppList", "新建", u"ToolButton1", "单据审核操作", "审核失败！", "Checked"},
        {"TRoutePeihuoAppList", "RoutePeihuoAppList", "已审核", u"ToolButton2", "单据终止操作", "终止失败！", "Stop"},
        {"TRoutePeihuoNotList", "RoutePeihuoNotList", "新建", u"ToolButton1", "单据审核操作", "审核失败！", "Checked"},
        {"TRoutePeihuoNotList", "RoutePeihuoNotList", "已审核", u"ToolButton5", "单据复审操作", "复审失败！", "Spare1"},
        {"TRoutePeihuoNotList", "RoutePeihuoNotList", "已复审", u"ToolButton6", "你确定要完成单据么？", "完成失败！",
         "NoticeEnd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.failure);
        // A new session for each case also brings a new database, so the trigger created below
        // needs no drop and cannot disturb the case after it.
        auto started = startSession();
        kvtest::ClientSession& session = *started;
        // Aborts every update of the header table. That covers plain UPDATE texts and the state
        // procedure alike, so one trigger serves all the rows of the table, while reading the list
        // still works.
        execute(session,
                QStringLiteral("CREATE TRIGGER KeepState BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'kept'); END")
                    .arg(s(c.table)));
        kv::Form* form = session.openForm(s(c.cls));
        ASSERT_TRUE(moveTo(form, s(c.remark)));
        const QString number = currentNumber(form);
        session.dialogs()
            .answer(kv::mrYes, s(c.confirm))
            .answer(kv::mrOk, s(c.failure))
            .answer(kv::mrOk, s("远程数据连接错误！"));
        button(form, c.button)->click();
        // Entry 0 is the confirmation, for which only part of the text is known here; the two
        // messages after it are compared in full and in order.
        EXPECT_EQ(session.dialogs().texts().mid(1), (QStringList{s(c.failure), s("远程数据连接错误！")}));
        // Tested as not "1" because a flag that was never set may be empty instead of "0".
        EXPECT_NE(field(form, c.flag), "1");
        EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
        // The button must come back after the failure, so that the user can try the same step
        // again.
        EXPECT_TRUE(button(form, c.button)->isEnabled());
        EXPECT_EQ(currentNumber(form), number);
    }
}

} // namespace
