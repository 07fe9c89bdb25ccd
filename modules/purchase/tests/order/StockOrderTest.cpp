/*
 * Drives the purchase order form through its real widgets against a test server and checks both
 * sides: what the window shows and what reached the database or was sent as a statement. Each test
 * starts its own session, opens the form, moves CDS_main to a demo order or begins a new one, and
 * clicks buttons by their object names. A click that raises a modal box does not return until the
 * box is answered, so the answer is queued before the click. Lines are compared as sorted text
 * built from CDS_delta. Statements are compared literally, so a changed space or letter case in
 * the form's SQL fails a test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/report/Report.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/DatabaseFile.h"

#include "PurchaseSteps.h"

namespace {

using namespace purchasesteps;

// The demo's orders of G02 (InPrice2, discount 0.9) into CK01, by their Remark: CDG0299001 新建 (three
// lines of K26091), CDG0299002 已审核, CDG0299003 部分执行 (a live and a stopped notice), CDG0299004 已终止.
kv::Form* openOrders(kvtest::ClientSession& session)
{
    session.loadModule(QStringLiteral("PurchaseModule"));
    return session.openForm(QStringLiteral("TStockOrderForm"));
}

// Gives yyyy-MM-dd without a time of day, the form that CheckTime and StopTime have in the
// expected update statements.
QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// Takes the first row of the result. With no row at all value(0) gives an empty string, so a
// missing order and an empty column look the same to the caller.
QString dbValue(kvtest::ClientSession& session, const QString& sql) { return column(session.server(), sql).value(0); }

// The column text goes into the select as it stands, so it may be an expression or a list. Two
// columns come back joined by a colon: "Checked, Checker" gives "1:" and the checker's name.
QString orderValue(kvtest::ClientSession& session, const char* col, const char* number)
{
    return dbValue(session, QStringLiteral("select %1 from PurchaseOrder where DJBH = '%2'").arg(s(col), s(number)));
}

QStringList shownCaptions(kv::Form* form)
{
    QStringList shown;
    // isHidden follows the button's own state, while isVisible would also be false whenever a
    // parent is not shown.
    for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->findChildren<QToolButton*>())
        if (!b->isHidden())
            shown << b->text();
    // Sorted, so that a comparison depends on which captions are there and not on their place in
    // the toolbar; the expected list has to be sorted too.
    shown.sort();
    return shown;
}

QList<kv::Form*> visibleForms(const char* name)
{
    // Counts only forms on the screen: one that is closed but not yet deleted may still be
    // registered, and is left out.
    QList<kv::Form*> open;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == s(name) && form->isVisible())
            open << form;
    return open;
}

// Copies the lines of an existing order for a later paste by btnplaster. It moves CDS_main to that
// order, so it has to run before newDocument. The function returns void because ASSERT_TRUE needs
// that; a failed locate leaves only this helper, not the calling test.
void copyLinesOf(kvtest::ClientSession& session, kv::Form* form, const char* number)
{
    ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), s(number)));
    session.dialogs().answer(kv::mrOk, s("明细复制成功！"));
    kv::clickButton(form, u"btnCopy");
}

// Turns the order's lines into one string: cells joined by a bar, rows by a comma. The field list
// uses the same bar, so "SPXH|SL" gives for example "1001|16,2001|8".
QString lineValues(kv::Form* form, const char* fields)
{
    QStringList rows;
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    for (int r = 0; r < lines->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : s(fields).split(u'|')) {
            const QVariant v = lines->valueAt(r, lines->fieldByName(f).index());
            // Doubles are written with up to six significant digits and no trailing zeros, so 65.0
            // reads "65" and 957.6 stays "957.6". Other values are trimmed, because padded text
            // columns would not match otherwise.
            cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString().trimmed());
        }
        rows << cells.join(u'|');
    }
    // The rows are sorted as text, so the expected strings must list them in that order and not in
    // the order of the grid.
    rows.sort();
    return rows.join(u',');
}

} // namespace

// From the demo menu as P005 (managing CK01): the period's orders of CK01, newest first, and the
// menu item; P006 holding only save and new sees those two buttons with refresh and close, and no
// prices.
TEST(StockOrderForm, OpensFromTheMenuWithTheOperatorsOrdersAndRights)
{
    auto session = startSession(QStringLiteral("P005"));
    // This test reaches the form through the menu and never calls loadModule itself, so the module
    // has to lie in the program folder under its own name.
    QFile::link(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("PurchaseModule.so")),
                kv::programFile(u"PurchaseModule.so"));
    QAction* item = nullptr;
    for (QAction* a : session->mainForm().menuItems())
        if (a->text() == s("商品采购订单"))
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    kv::Form* form = nullptr;
    // The open window is found by its object name, which lacks the leading T of the class name
    // that openForm takes.
    for (kv::Form* child : session->mdiChildren())
        if (child->objectName() == QStringLiteral("StockOrderForm"))
            form = child;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->caption(), s("商品采购订单"));
    EXPECT_EQ(kv::mainWindow()->CurrentCDID, QStringLiteral("00301"));
    // Used as the number of days the list reaches back from today, in the expected statement as
    // well as in the expected rows.
    const int days = billCount(session->server());
    EXPECT_EQ(lastSent(session->server(), QStringLiteral("select * from PurchaseOrder")),
              QStringLiteral("select * from PurchaseOrder where  djrq >='")
                  + ShortDateText(QDate::currentDate().addDays(-days)) + QStringLiteral("' AND ")
                  + scope(QStringLiteral("P005")) + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
    // The expected rows come straight from the database with a separately written condition, so
    // the grid is checked for the right orders and for their sequence, not just against the
    // statement the form sent.
    const QStringList expected =
        column(session->server(),
               QStringLiteral("select DJBH from PurchaseOrder where DJRQ >= '%1' and %2 order by "
                              "DJRQ desc, DJBH desc")
                   .arg(QDate::currentDate().addDays(-days).toString(Qt::ISODate), visibleTo(QStringLiteral("P005"))));
    // Guards the next comparison: two empty lists would also be equal.
    EXPECT_TRUE(expected.contains(QStringLiteral("CDG0299001")));
    EXPECT_EQ(gridColumn(grid(form, u"DBGridEh1"), QStringLiteral("DJBH")), expected);
    EXPECT_EQ(shownCaptions(form).size(), 14);
    EXPECT_TRUE(session->dialogs().shown().isEmpty());

    // A second session with its own operator; the first one stays alive until the test ends.
    auto entry = startSession(QStringLiteral("P006"));
    kv::Form* limited = openOrders(*entry);
    QStringList four = {s("保存F2"), s("新增"), s("刷新"), s("关闭")};
    // shownCaptions returns its list sorted, so the expected captions are brought into the same
    // order.
    four.sort();
    EXPECT_EQ(shownCaptions(limited), four);
    kv::DataGrid* lines = grid(limited, u"cxGrid1DBTableView1");
    // These price, amount and discount columns must be hidden, while the quantity column SL
    // checked below has to stay visible.
    for (const char* f : {"BZJ", "DJ", "JE", "BZJE", "ZK"})
        EXPECT_FALSE(lines->column(lines->columnOfField(s(f))).visible) << f;
    EXPECT_TRUE(lines->column(lines->columnOfField(QStringLiteral("SL"))).visible);
    // For the edit boxes the right shows in the echo mode: Password masks the characters, whether
    // or not the box is visible.
    for (const char16_t* e : {u"DBEdit2", u"DBEdit3", u"cxTextEdit2", u"cxTextEdit3", u"cxTextEdit4", u"cxTextEdit5"})
        EXPECT_EQ(kv::widgetByName<QLineEdit>(limited, e)->echoMode(), QLineEdit::Password)
            << QString::fromUtf16(e).toStdString();
}

// The supplier of a new order draws "CD" + its code and the cancel gives the number back; with
// lines the supplier stays; the picker refuses a discount of 0 on the server; a cached row without
// price column or discount asks for a new login.
TEST(StockOrderForm, TheSupplierDrawsTheNumberUnlessTheLinesOrTheCacheForbid)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrders(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // The number of the order the form stood on before; after the cancel the form must be back on
    // it.
    const QString before = main->fieldByName(u"DJBH").asString();
    newDocument(*session, form, QStringLiteral("G02"));
    const QString number = main->fieldByName(u"DJBH").asString();
    EXPECT_TRUE(number.startsWith(u"CDG02")) << number.toStdString();
    // Comparing the whole list of calls also proves that exactly one number was drawn. The
    // arguments of a call are joined by a bar, which is why the return call below reads "CDG02|"
    // and the number.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")),
              QStringList{QStringLiteral("CDG02")});
    // Choosing the supplier also fills the header with its price column, and a new order starts as
    // not executed.
    EXPECT_EQ(main->fieldByName(u"JGXZ").asString().trimmed(), QStringLiteral("InPrice2"));
    EXPECT_EQ(main->fieldByName(u"Executed").asString(), QStringLiteral("0"));

    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(form, u"BtnCancel");
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")),
              QStringList{QStringLiteral("CDG02|") + number});
    EXPECT_EQ(main->fieldByName(u"DJBH").asString(), before);

    // Lines pasted into the new order: the supplier stays.
    copyLinesOf(*session, form, "CDG0299002");
    newDocument(*session, form, QStringLiteral("G02"));
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    kv::clickButton(form, u"btnplaster");
    // The click on the supplier's button must end in this message instead of a picker, and DM1
    // must keep G02.
    session->dialogs().answer(kv::mrOk, s("明细表中已有数据，不能修改厂商!!"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
    EXPECT_EQ(session->dialogs().lastText(), s("明细表中已有数据，不能修改厂商!!"));
    EXPECT_EQ(main->fieldByName(u"DM1").asString().trimmed(), QStringLiteral("G02"));
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(form, u"BtnCancel");

    // G10 gives no discount on the server: its picker keeps it.
    session->dialogs().allowMessages();
    newDocument(*session, form, QStringLiteral("G10"));
    // The message is looked for among all texts shown, since it need not be the last one.
    // Afterwards DM1 must be empty: the refused supplier may not stay in the header.
    EXPECT_TRUE(session->dialogs().texts().contains(s("配货折扣为0，请在厂商维护中设置！")))
        << session->dialogs().texts().join(u' ').toStdString();
    EXPECT_TRUE(main->fieldByName(u"DM1").asString().trimmed().isEmpty());
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(form, u"BtnCancel");

    // The server has G01's price column and discount; the cache loaded at the login lacks each in turn.
    kv::DataSet* suppliers = dataSet(form, "SupplierList");
    for (const char* lacking : {"JGXZ", "ZK"}) {
        SCOPED_TRACE(lacking);
        ASSERT_TRUE(suppliers->locate(QStringLiteral("SupplierID"), QStringLiteral("G01")));
        suppliers->edit();
        // One value is taken away per turn: first the price column is emptied, then the discount
        // is set to 0.
        if (s(lacking) == u"JGXZ")
            suppliers->fieldByName(u"JGXZ").setString(QString());
        else
            suppliers->fieldByName(u"ZK").setFloat(0);
        suppliers->post();
        session->dialogs().answer(kv::mrOk, s("请重新登录系统，并加载本地内存表!"));
        newDocument(*session, form, QStringLiteral("G01"));
        EXPECT_EQ(session->dialogs().lastText(), s("请重新登录系统，并加载本地内存表!"));
        EXPECT_TRUE(main->fieldByName(u"DM1").asString().trimmed().isEmpty());
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        kv::clickButton(form, u"BtnCancel");
        // Both values are put back so that the next turn lacks only its own. In the second turn
        // JGXZ is InPrice1 again, and the refusal can come from the discount of 0 alone.
        suppliers->edit();
        suppliers->fieldByName(u"JGXZ").setString(QStringLiteral("InPrice1"));
        suppliers->fieldByName(u"ZK").setFloat(1);
        suppliers->post();
    }
    // Two numbers for five new documents: only the two orders of G02 drew one. The refused G10 and
    // the two attempts with G01 must not use up a number.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")).size(), 2);
}

// The entry arithmetic on a new order of G02, then the line save over the three lines of K26091 in
// CDG0299001: every line takes the prices, an empty remark clears all three.
TEST(StockOrderForm, TheEntryComputesAndTheLineSaveChangesEveryLineOfTheProduct)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrders(*session);
    newDocument(*session, form, QStringLiteral("G02"));
    // Worked cases. Discount 0.8: 131 x 0.8 = 104.80, times 3 = 314.40. An empty discount counts
    // as 1. Amount 300: 300 / 3 = 100.00, and 100 / 131 gives 0.76. With quantity 0 there is
    // nothing to divide by, so price and discount become 0.00. An amount that was typed stays as
    // typed, "300" and not "300.00".
    const struct {
        const char* standard;
        const char* quantity;
        const char16_t* edit;
        const char* typed;
        const char* unitPrice;
        const char* amount;
        const char* discount;
    } steps[] = {
        {"131", "3", u"cxTextEdit3", "0.8", "104.80", "314.40", "0.8"},
        {"131", "3", u"cxTextEdit3", "", "131.00", "393.00", "1"},
        {"131", "3", u"cxTextEdit5", "300", "100.00", "300", "0.76"},
        {"131", "0", u"cxTextEdit5", "50", "0.00", "50", "0.00"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.quantity) + " " + step.typed);
        // The form is not reset between the steps, so the boxes still hold the last results.
        // Standard price and quantity are set first, and the box under test is entered last.
        kv::setEditText(form, u"cxTextEdit2", s(step.standard));
        kv::setEditText(form, u"cxButtonEdit2", s(step.quantity));
        press(form, step.edit, s(step.typed));
        EXPECT_EQ(kv::editText(form, u"cxTextEdit4"), s(step.unitPrice));
        EXPECT_EQ(kv::editText(form, u"cxTextEdit5"), s(step.amount));
        EXPECT_EQ(kv::editText(form, u"cxTextEdit3"), s(step.discount));
    }
    auto* discount = kv::widgetByName<QLineEdit>(form, u"cxTextEdit3");
    discount->setText(QStringLiteral("1.2"));
    session->dialogs().answer(kv::mrOk, s("折扣在0~1之间，请重新输入！"));
    // The focus event is sent directly, so the check does not depend on the window really having
    // the focus. sendEvent returns only after the handler has run, message included; that is why
    // the answer is queued above.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(discount, &out);
    EXPECT_EQ(session->dialogs().lastText(), s("折扣在0~1之间，请重新输入！"));
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(form, u"BtnCancel");

    ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("CDG0299001")));
    kv::clickButton(form, u"btnEdit");
    ASSERT_TRUE(dataSet(form, "CDS_main")->isEditing());
    // Fills the entry boxes for the product without choosing a size or colour. The price fits the
    // other two values: 130 x 0.5 = 65.
    kv::setEditText(form, u"cxButtonEdit1", QStringLiteral("K26091"));
    kv::setEditText(form, u"cxTextEdit2", QStringLiteral("130"));
    kv::setEditText(form, u"cxTextEdit3", QStringLiteral("0.5"));
    kv::setEditText(form, u"cxTextEdit4", QStringLiteral("65"));
    kv::setEditText(form, u"cxTextEdit6", QString());
    kv::clickButton(form, u"RzBitBtn4");
    // The quantities 5, 10 and 3 stay, and the amounts follow them: JE is 65 x SL, so 325, 650 and
    // 195; BZJE is 130 x SL, so 650, 1300 and 390. The bar at the end of each row stands before
    // the emptied remark.
    EXPECT_EQ(lineValues(form, "SpProperty1|SpProperty2|SL|BZJ|ZK|DJ|JE|BZJE|Remark"),
              QStringLiteral("01|L|5|130|0.5|65|325|650|,01|M|10|130|0.5|65|650|1300|,02|M|3|130|0.5|65|195|390|"));
    kv::clickButton(form, u"btnSave");
    // The same result read from the database after the save. IsNull lets a remark stored as null
    // count as empty.
    EXPECT_EQ(column(session->server(), QStringLiteral("select count(*) from PurchaseOrderMX where DJBH = 'CDG0299001' "
                                                       "and DJ = 65 and IsNull(Remark, '') = ''")),
              QStringList{QStringLiteral("3")});
}

// Saving: a missing channel, supplier or warehouse sends nothing; a whole order sends its header, then
// its lines, pasted from CDG0299002: 1001 and the next product's 2001; a second paste adds the
// quantities and keeps the prices of the lines.
TEST(StockOrderForm, SaveSendsHeaderThenLinesAndThePasteMerges)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    // Which rows arrive in which order.
    EXPECT_EQ(kvtest::runOnDatabaseFile(session->server(),
                                        QStringLiteral("CREATE TABLE SaveTrace (N INTEGER PRIMARY KEY, T TEXT); "
                                                       "CREATE TRIGGER TraceHeader AFTER INSERT ON PurchaseOrder BEGIN "
                                                       "INSERT INTO SaveTrace (T) VALUES ('header'); END; "
                                                       "CREATE TRIGGER TraceLine AFTER INSERT ON PurchaseOrderMX BEGIN "
                                                       "INSERT INTO SaveTrace (T) VALUES ('line'); END;")),
              QString());
    kv::Form* form = openOrders(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    copyLinesOf(*session, form, "CDG0299002");
    newDocument(*session, form, QStringLiteral("G02"));
    const QString number = main->fieldByName(u"DJBH").asString().trimmed();
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    kv::clickButton(form, u"btnplaster");
    // Amounts of the pasted lines: 8 x 119.7 = 957.6 and 4 x 122.4 = 489.6.
    EXPECT_EQ(lineValues(form, "SPXH|ProductID|SpProperty1|SpProperty2|SL|DJ|JE"),
              QStringLiteral("1001|K26091|02|M|8|119.7|957.6,2001|K26094|02|L|4|122.4|489.6"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    // Gives one line a price that differs from the copied 119.7. Otherwise the second paste could
    // overwrite the price and the test would not notice.
    ASSERT_TRUE(lines->locate(QStringLiteral("SPXH"), 1001));
    lines->edit();
    lines->fieldByName(u"DJ").setFloat(100);
    lines->post();
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    kv::clickButton(form, u"btnplaster");
    // Quantities are doubled and amounts follow the price of the line: 16 x 100 = 1600 and 8 x
    // 122.4 = 979.2.
    EXPECT_EQ(lineValues(form, "SPXH|ProductID|SL|DJ|JE"),
              QStringLiteral("1001|K26091|16|100|1600,2001|K26094|8|122.4|979.2"));

    const struct {
        const char16_t* field;
        const char* message;
    } missing[] = {{u"QDDM", "请选择渠道！"}, {u"DM1", "请选择厂商！"}, {u"DM2", "请选择仓库！"}};
    // Fills in the warehouse, so that in each case below only the field cleared there is missing.
    main->fieldByName(u"DM2").setString(QStringLiteral("CK01"));
    // The count before the attempts; the refused saves must leave it unchanged.
    const int saves = kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size();
    for (const auto& m : missing) {
        SCOPED_TRACE(m.message);
        // Clears one required field, tries to save, then restores the old value. The order must
        // still be in edit mode after the refusal, or the value could not be put back.
        kv::Field f = main->fieldByName(m.field);
        const QString kept = f.asString();
        f.clear();
        session->dialogs().answer(kv::mrOk, s(m.message));
        kv::clickButton(form, u"btnSave");
        EXPECT_EQ(session->dialogs().lastText(), s(m.message));
        EXPECT_TRUE(main->isEditing());
        main->fieldByName(m.field).setString(kept);
    }
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size(), saves);
    kv::clickButton(form, u"btnSave");
    EXPECT_FALSE(main->isEditing());
    // Two calls, one for the header and one for the lines. The trace below still holds three rows,
    // because both lines travel in the same call.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size(), saves + 2);
    EXPECT_EQ(column(session->server(), QStringLiteral("select T from SaveTrace order by N")),
              (QStringList{QStringLiteral("header"), QStringLiteral("line"), QStringLiteral("line")}));
    EXPECT_EQ(
        column(session->server(), QStringLiteral("select DM1, DM2 from PurchaseOrder where DJBH = '%1'").arg(number)),
        QStringList{QStringLiteral("G02:CK01")});
    EXPECT_EQ(column(session->server(), QStringLiteral("select SPXH, SL from PurchaseOrderMX where DJBH = "
                                                       "'%1' order by SPXH")
                                            .arg(number)),
              (QStringList{QStringLiteral("1001:16"), QStringLiteral("2001:8")}));
    EXPECT_EQ(orderValue(*session, "Executed", number.toUtf8().constData()), QStringLiteral("0"));

    // A copy file that cannot be written is not reported as copied.
    const QString copy = kv::programFile(u"CacheData/CaiGouDeltaCopy.Dat");
    // The remove must succeed, which also proves that the copy made earlier was written to this
    // path. A folder of the same name then takes its place, so the file cannot be opened for
    // writing.
    ASSERT_TRUE(QFile::remove(copy));
    ASSERT_TRUE(QDir().mkpath(copy));
    session->dialogs().allowMessages(kv::mrOk);
    kv::clickButton(form, u"btnCopy");
    EXPECT_TRUE(session->dialogs().lastText().startsWith(s("明细复制失败")))
        << session->dialogs().lastText().toStdString();
    // Takes only the last text. The copy at the start of the test did raise the success message,
    // so a search through all texts would find that one.
    EXPECT_FALSE(session->dialogs().texts().mid(session->dialogs().texts().size() - 1).contains(s("明细复制成功！")));
}

// Check with its exact statement; a window that did not see another operator's check refuses and
// changes nothing. Stop: a live notice refuses; once only stopped notices are left it goes through.
TEST(StockOrderForm, CheckAndStopFollowTheServersState)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrders(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    const QString name = session->mainForm().UserName.trimmed();

    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("CDG0299001")));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作，请确认是否继续！"));
    kv::clickButton(form, u"confirm");
    // Compared letter by letter, including the missing space between the time and Where.
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("Update")),
              QStringLiteral("Update PurchaseOrder Set Checked='1', Checker='%1',CheckTime='%2'Where DJBH='CDG0299001'")
                  .arg(name, today()));
    EXPECT_EQ(orderValue(*session, "Checked, Checker", "CDG0299001"), QStringLiteral("1:") + name);
    EXPECT_EQ(field(form, "CDS_main", u"Checked"), QStringLiteral("1"));
    // The buttons must follow the new state at once, without a refresh: a checked order can no
    // longer be edited but can be executed.
    EXPECT_FALSE(kv::widgetByName<QToolButton>(form, u"btnEdit")->isEnabled());
    EXPECT_TRUE(kv::widgetByName<QToolButton>(form, u"Execute")->isEnabled());

    // CDG0299002 is checked on the server behind the window's back.
    kvtest::query(*session->server().connect(),
                  QStringLiteral("UPDATE PurchaseOrder SET Checked = '0' WHERE DJBH = 'CDG0299002'"));
    // The refresh brings the 0 into the window before the next statement sets 1 on the server. In
    // the other order the window would already show the order as checked, and the case would not
    // arise.
    kv::clickButton(form, u"btnrefresh");
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("CDG0299002")));
    kvtest::query(*session->server().connect(),
                  QStringLiteral("UPDATE PurchaseOrder SET Checked = '1', Checker = '别人' WHERE DJBH = 'CDG0299002'"));
    const int updates = kvtest::joinedCalls(session->server(), QStringLiteral("UpDateTableSTR")).size();
    // Two boxes appear one after the other, first the question and then the refusal, so the
    // answers are queued in that order.
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作")).answer(kv::mrOk, s("该单据已审核，操作取消！"));
    kv::clickButton(form, u"confirm");
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已审核，操作取消！"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("UpDateTableSTR")).size(), updates);
    EXPECT_EQ(orderValue(*session, "Checker", "CDG0299002"), s("别人"));
    // The refusal does not touch the window's own row: it still shows the order as unchecked, and
    // the other operator's name stays on the server.
    EXPECT_EQ(field(form, "CDS_main", u"Checked"), QStringLiteral("0"));

    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("CDG0299003")));
    session->dialogs()
        .answer(kv::mrYes, s("当前正在进行单据终止操作"))
        .answer(kv::mrOk, s("该单据已生成采购入库通知单，不能终止！"));
    kv::clickButton(form, u"Stop");
    // The form looks for notices of this order that are not stopped. IsNull makes a null STOP
    // count as '0', so such a notice blocks the stop as well.
    EXPECT_EQ(lastSent(session->server(), QStringLiteral("SELECT * FROM PurchaseStoNotList")),
              QStringLiteral("SELECT * FROM PurchaseStoNotList WHERE OrderID='CDG0299003' AND IsNull(STOP,'0')='0'"));
    EXPECT_EQ(orderValue(*session, "Stop", "CDG0299003"), QStringLiteral("0"));
    EXPECT_TRUE(kv::widgetByName<QToolButton>(form, u"Stop")->isEnabled());

    // Stops the notice that was still live. The query above then finds none for this order, which
    // shows that stopped notices alone do not block.
    kvtest::query(*session->server().connect(),
                  QStringLiteral("UPDATE PurchaseStoNotList SET Stop = '1' WHERE DJBH = 'CTG0299001'"));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    kv::clickButton(form, u"Stop");
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("Update")),
              QStringLiteral("Update PurchaseOrder Set Stop='1', Stoper='%1',StopTime='%2'Where DJBH='CDG0299003'")
                  .arg(name, today()));
    EXPECT_EQ(orderValue(*session, "Stop, Stoper", "CDG0299003"), QStringLiteral("1:") + name);
    EXPECT_EQ(field(form, "CDS_main", u"Stop"), QStringLiteral("1"));
    // A stopped order can be neither stopped again nor executed.
    EXPECT_FALSE(kv::widgetByName<QToolButton>(form, u"Stop")->isEnabled());
    EXPECT_FALSE(kv::widgetByName<QToolButton>(form, u"Execute")->isEnabled());
}

// Execute twice: Spare9 1, then 2, and the one execution dialog lists the open lines (SL above SL1);
// an order the server executed meanwhile is refused.
TEST(StockOrderForm, ExecuteCountsAndOpensTheOrderExecution)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrders(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // The second order lists only one line because its other lines have no open quantity left; the
    // list must leave those out.
    const struct {
        const char* number;
        const char* open; // product|colour|size of the listed lines
    } orders[] = {
        {"CDG0299002", "K26091|02|M,K26094|02|L"},
        {"CDG0299003", "K26091|01|M"},
    };
    for (const auto& o : orders) {
        SCOPED_TRACE(o.number);
        ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), s(o.number)));
        // IsNull turns a count that was never set into 0, so the turns are counted from there.
        const int before = orderValue(*session, "IsNull(Spare9, 0)", o.number).toInt();
        for (int turn = 1; turn <= 2; ++turn) {
            kv::clickButton(form, u"Execute");
            EXPECT_EQ(orderValue(*session, "Spare9", o.number), QString::number(before + turn));
            EXPECT_EQ(main->fieldByName(u"Spare9").asInteger(), before + turn);
            // The dialog is not closed between turns or orders, so a size of 1 also proves that a
            // further execution does not leave a second one open.
            const QList<kv::Form*> dialogs = visibleForms("OrderExecute");
            ASSERT_EQ(dialogs.size(), 1);
            kv::DataSet* listed = dialogs.first()->findChild<kv::DataSet*>(QStringLiteral("dx_main"));
            QStringList rows;
            for (int r = 0; r < listed->recordCount(); ++r) {
                // Reads one cell of the current row by field name, trimmed so that padded codes
                // match the expected text.
                const auto v = [&](const char16_t* f) {
                    return listed->valueAt(r, listed->fieldByName(f).index()).toString().trimmed();
                };
                rows << QStringList{v(u"ProductID"), v(u"SpProperty1"), v(u"SpProperty2")}.join(u'|');
            }
            rows.sort();
            EXPECT_EQ(rows.join(u','), s(o.open));
        }
        // Executing draws a number too, with the prefix CTG02 in place of the order's CDG02.
        EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")).last(),
                  QStringLiteral("CTG02"));
    }

    // No refresh follows, so the window still holds the old state and the refusal can only come
    // from what the server says.
    kvtest::query(*session->server().connect(),
                  QStringLiteral("UPDATE PurchaseOrder SET Executed = '1' WHERE DJBH = 'CDG0299002'"));
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("CDG0299002")));
    session->dialogs().answer(kv::mrOk, s("该单据已执行，操作取消！"));
    kv::clickButton(form, u"Execute");
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已执行，操作取消！"));
    // The 2 comes from the two turns above; the refused click must not count.
    EXPECT_EQ(orderValue(*session, "Spare9", "CDG0299002"), QStringLiteral("2"));
}

// The panel's execution and print conditions: the order form's texts for "部分执行" and "未执行",
// the print count as a whole number, a cancelled or unreadable count adding nothing.
TEST(StockOrderForm, ThePanelSearchUsesTheOrdersConditions)
{
    // Gives one order a print count of 2 in advance, so that the condition on spare8 has something
    // to find.
    auto session = startSession(QStringLiteral("ADMIN"),
                                {QStringLiteral("UPDATE PurchaseOrder SET Spare8 = 2 WHERE DJBH = 'CDG0299002'")});
    kv::Form* form = openOrders(*session);
    kv::clickButton(form, u"btnLocate");
    // The dates are read from the panel, so the expected statement uses whatever period the panel
    // offers on the day the test runs.
    const QString from = kv::editText(form, u"cxButtonEdit3");
    const QString to = kv::editText(form, u"cxButtonEdit4");
    // The join with the lines yields an order once per line; Distinct brings it back to one row.
    const QString base = QStringLiteral(" select Distinct A.* from PurchaseOrder A  left join  PurchaseOrderMX B ON "
                                        "A.DJBH=B.DJBH  WHERE ")
                         + scope(QStringLiteral("ADMIN")) + QStringLiteral(" and A.djrq>='") + from
                         + QStringLiteral("'  and A.djrq<='") + to + QStringLiteral("' ");
    const QString order = QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC");
    // Keeps only the demo orders of this series, because the grid may list others of the same
    // period.
    const auto listed = [&] {
        QStringList own;
        for (const QString& n : gridColumn(grid(form, u"DBGridEh1"), QStringLiteral("DJBH")))
            if (n.startsWith(u"CDG0299"))
                own << n;
        return own.join(u',');
    };
    // Partly executed means the executed sum is above 0 but below the ordered sum. Not executed
    // means it is 0, or null and counted as 0. In the last two cases the condition is dropped, so
    // all four orders are found.
    const struct {
        const char* executed;
        const char* printed;
        int answer; // the print count box: -1 none, 0 cancelled, 1 confirmed
        const char* typed;
        const char* condition;
        const char* found;
    } cases[] = {
        {"部分执行", "全部", -1, "",
         " and A.DJBH in (SELECT djbh FROM PurchaseOrderMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl1) AND SUM(sl1)>0)",
         "CDG0299003"},
        {"未执行", "全部", -1, "",
         " and A.DJBH in (SELECT djbh FROM PurchaseOrderMX  GROUP BY djbh HAVING IsNull(SUM(sl1),0)=0)",
         "CDG0299001,CDG0299002,CDG0299004"},
        {"全部", "打印", 1, "2", " and A.spare8>=2", "CDG0299002"},
        {"全部", "打印", 0, "2", "", "CDG0299001,CDG0299002,CDG0299003,CDG0299004"},
        {"全部", "打印", 1, "2 or 1=1", "", "CDG0299001,CDG0299002,CDG0299003,CDG0299004"},
    };
    // Both boxes are set in each case, so nothing is left over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.executed) + " " + c.typed);
        kv::setEditText(form, u"cxComboBox2", s(c.executed));
        kv::setEditText(form, u"cxComboBox3", s(c.printed));
        // The handler is registered only where the count box is expected, and before the click,
        // which waits for that box. It holds c by reference, which is fine as it runs within the
        // same turn of the loop.
        if (c.answer >= 0)
            session->dialogs().onModal(QStringLiteral("InputQuery"), [&c](QWidget* box) {
                kv::setEditText(box, u"Edit1", s(c.typed));
                kv::clickButton(box, c.answer ? u"btnOk" : u"btnCancel");
            });
        // Only a confirmed text that is not a whole number raises this message: "2 or 1=1" is
        // dropped as a whole and must not reach the statement. Cancelling drops the condition
        // silently.
        if (c.answer == 1 && !*c.condition)
            session->dialogs().answer(kv::mrOk, s("打印次数须为整数，已忽略此条件！"));
        kv::clickButton(form, u"baseRzBitBtn8");
        EXPECT_EQ(lastSent(session->server(), QStringLiteral(" select Distinct")), base + s(c.condition) + order);
        // SkipEmptyParts keeps an empty result an empty list. Sorting is needed because the grid
        // shows the newest order first.
        QStringList found = listed().split(u',', Qt::SkipEmptyParts);
        found.sort();
        EXPECT_EQ(found.join(u','), s(c.found));
    }
}

// Printing twice counts Spare8 up to 2 on the server and in the form; the preview counts nothing.
TEST(StockOrderForm, PrintsCountAndThePreviewDoesNot)
{
    QTemporaryDir out;
    kv::report::setPrintRedirection(out.filePath(QStringLiteral("printed.pdf")));
    // The redirection is global, so it must be cleared even when an ASSERT leaves the test early.
    // The guard is declared after the folder and therefore runs before the folder is deleted.
    const auto reset = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    auto session = startSession(QStringLiteral("ADMIN"));
    // The folder is made first because QFile::copy does not create one. The form needs the
    // template under the program folder to print.
    QDir().mkpath(kv::programFile(u"report"));
    ASSERT_TRUE(QFile::copy(QDir(kvtest::TestServer::binFolder()).filePath(s("report/商品采购订单.rtm")),
                            kv::programFile(s("report/商品采购订单.rtm"))));
    kv::Form* form = openOrders(*session);
    kv::DataSet* header = dataSet(form, "CDS_main");
    ASSERT_TRUE(header->locate(QStringLiteral("DJBH"), QStringLiteral("CDG0299001")));
    // Shows that the count starts as null. It is converted to text so that ISNULL can put the word
    // NULL in its place; the first print must turn that into 1.
    EXPECT_EQ(orderValue(*session, "ISNULL(CONVERT(varchar(10), Spare8), 'NULL')", "CDG0299001"),
              QStringLiteral("NULL"));
    for (const char* expected : {"1", "2"}) {
        kv::clickButton(form, u"BtnPrint");
        EXPECT_EQ(orderValue(*session, "Spare8", "CDG0299001"), s(expected));
        EXPECT_EQ(header->fieldByName(u"Spare8").asString(), s(expected));
    }
    // The preview is modal and would keep the click from returning, so the handler closes it from
    // inside.
    session->dialogs().onModal(QStringLiteral("ReportPreview"),
                               [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
    kv::clickButton(form, u"ToolButton1");
    EXPECT_EQ(session->dialogs().shown().last().kind, kv::DialogKind::PrintPreview);
    EXPECT_EQ(orderValue(*session, "Spare8", "CDG0299001"), QStringLiteral("2"));
}

// Closing an order being edited asks before the typed data goes: "否" keeps the form open with what
// was typed, "是" closes it and nothing reaches the server. The entry's quantity takes digits only.
TEST(StockOrderForm, ClosingWhileEditingAsksAndTheQuantityTakesDigitsOnly)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    // A QPointer becomes null when the form is deleted, which lets the test tell a deleted form
    // from a hidden one.
    QPointer<kv::Form> form = openOrders(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("CDG0299001")));
    kv::clickButton(form, u"btnEdit");
    ASSERT_TRUE(main->isEditing());
    auto* quantity = kv::widgetByName<QLineEdit>(form, u"cxButtonEdit2");
    quantity->clear();
    // Keys are sent one by one, so the field can reject them singly: of "abc12x" only 12 remains.
    // setText would pass by such input checks.
    QTest::keyClicks(quantity, QStringLiteral("abc12x"));
    EXPECT_EQ(quantity->text(), QStringLiteral("12"));
    auto* linked = kv::widgetByName<QLineEdit>(form, u"RZ3");
    linked->clear();
    QTest::keyClicks(linked, QStringLiteral("GL009"));

    session->dialogs().answer(kv::mrNo, DiscardEditsQuestion);
    kv::clickButton(form, u"btnClose");
    // Must hold before the form and its edits are used again; with a deleted form the test has to
    // stop here.
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(main->isEditing());
    EXPECT_EQ(linked->text(), QStringLiteral("GL009"));
    EXPECT_EQ(quantity->text(), QStringLiteral("12"));

    session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
    kv::clickButton(form, u"btnClose");
    // Outside an event loop deferred deletions are not carried out by themselves, so they are
    // delivered here. The form's edits are gone after this and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    // The typed GL009 must not have been stored. A null DJGL reads as empty text, and Qt treats an
    // empty and a null string as equal.
    EXPECT_EQ(orderValue(*session, "IsNull(DJGL, '')", "CDG0299001"), QString());
}

// The search panel "检索面板" of the order and the receipt opens beside the lines, clear of every
// toolbar button.
TEST(StockOrderForm, TheSearchPanelCoversNoToolbarButton)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    session->loadModule(QStringLiteral("PurchaseModule"));
    for (const char* name : {"TStockOrderForm", "TPurchaseOrder"}) {
        SCOPED_TRACE(name);
        kv::Form* form = session->openForm(s(name));
        kv::clickButton(form, u"btnLocate");
        // Lets the pending layout work finish, so that the positions read below are the final
        // ones.
        QCoreApplication::processEvents();
        auto* panel = kv::widgetByName<QWidget>(form, u"dxDockPanel2");
        ASSERT_TRUE(panel->isVisible());
        // Panel and buttons have different parents, so both rectangles are mapped into the form's
        // coordinates before they are compared.
        const QRect area(panel->mapTo(form, QPoint(0, 0)), panel->size());
        for (QToolButton* button : kv::widgetByName<QWidget>(form, u"ToolBar1")->findChildren<QToolButton*>()) {
            // A button that is not shown covers nothing, and its stored position may be out of
            // date.
            if (!button->isVisible())
                continue;
            const QRect place(button->mapTo(form, QPoint(0, 0)), button->size());
            EXPECT_FALSE(area.intersects(place)) << button->text().toStdString();
        }
    }
}
