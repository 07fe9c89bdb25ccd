/*
 * Runs the customer picker against a test server and checks three things together: the SQL it
 * sends, the rows it lists and the result it leaves for the caller. Multiple choice gives its
 * result as ResultCondition, an SQL fragment selecting warehouses, with ResultCaption as its
 * readable form; single choice leaves the chosen row in Temp. The operator of the session decides
 * which customers are in scope, and the picker's mode and conditions are set before it is run.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"

#include "PickerFixture.h"

namespace {

using pickertest::column;
using pickertest::doubleClickRow;
using pickertest::pressCheckMark;
using pickertest::searchFor;
using pickertest::sentSql;

// The 1=1 holds for every row and lets further conditions follow with a leading "and". Statements
// are compared as exact text, so the runs of spaces are part of the expectation.
const QString Admin = QStringLiteral("Select * FROM CustomerList where    1=1");
// For U001 this stands in the place of 1=1: the customers named as JXSDM by a warehouse that
// UserListMX lists for that operator.
const QString U001Scope = QStringLiteral("CustomerID IN ( SELECT DISTINCT JXSDM AS ITEM FROM StorageList sl WHERE "
                                         "sl.storageID IN (SELECT ckdm FROM UserListMX  WHERE ULDM='U001'))");
const QString Ordered = QStringLiteral(" ORDER BY customerid");
const QString CustomerModeMulti = QStringLiteral("经销商多选");

TEST(CustomerSel, ListsTheCustomersOfTheOperatorsScopeOnOpening)
{
    struct Case {
        const char* op;
        QString sql;
        QString scope; // the customers the operator may see, as the database holds them
    };
    const Case cases[] = {
        {"ADMIN", Admin + Ordered, QStringLiteral("1 = 1")},
        {"U001", QStringLiteral("Select * FROM CustomerList where   ") + U001Scope + Ordered,
         QStringLiteral("CustomerID in (select JXSDM from StorageList where StorageID in (select CKDM from UserListMX "
                        "where ULDM = 'U001'))")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        auto session = pickertest::session(QString::fromLatin1(c.op));
        // The scope is queried here in separate SQL, so the grid is checked against the data as
        // well as the statement against its text.
        const QStringList codes =
            kvtest::queryRows(*session->server().connect(), QStringLiteral("select CustomerID from CustomerList where ")
                                                                + c.scope + QStringLiteral(" order by CustomerID"));
        ASSERT_TRUE(codes.contains(u"S01"));
        // Counted before the picker is made, because its creation already sends the tree's
        // statement.
        const qsizetype before = sentSql(*session).size();
        auto picker = std::make_unique<TCustomerSel>();
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("经销商\\商店 选择"));
        pickertest::run<TCustomerSel>(*session, *picker, [&](TCustomerSel& dlg) {
            // The tree's rows on creation, the list on opening.
            EXPECT_EQ(sentSql(*session).mid(before),
                      (QStringList{"select * from CustomerNavigation where TableName<>'StorageClass'", c.sql}));
            EXPECT_EQ(column(dlg.DBGridEh1, QStringLiteral("CustomerID")), codes);
            // Names come from the cached code tables.
            EXPECT_EQ(column(dlg.DBGridEh1, QStringLiteral("QDMC")).value(codes.indexOf(u"S01")),
                      QStringLiteral("华东直营"));
            EXPECT_FALSE(kv::widgetByName(&dlg, u"Panel12")->isVisible()) << "single choice: no tick-all";
            kv::clickButton(&dlg, u"RzBitBtn3");
        });
    }
}

TEST(CustomerSel, TreeSearchAndPropertyModeSendTheirStatements)
{
    auto session = pickertest::session();
    auto picker = std::make_unique<TCustomerSel>();
    // Mode and extra condition are set before the dialog opens, since opening sends the first list
    // statement with the condition in it.
    picker->SelectMode = CustomerModeMulti;
    picker->ExtraCondition = QStringLiteral(" AND SXDM in ('3','4')");
    // base already contains the extra condition, and the narrowed statements below add it once
    // more at their end, so it is expected twice there.
    const QString base = Admin + picker->ExtraCondition;
    // The shops and agents, and those of the channel 华东代理, as the database holds them.
    const auto codes = [&session](const char* condition) {
        return kvtest::queryRows(*session->server().connect(),
                                 QStringLiteral("select CustomerID from CustomerList where SXDM in ('3', '4')")
                                     + QString::fromLatin1(condition) + QStringLiteral(" order by CustomerID"));
    };
    const QStringList shopsAndAgents = codes("");
    const QStringList ofTheChannel = codes(" and QDDM = '0102'");
    ASSERT_TRUE(ofTheChannel.contains(u"B01"));
    // If the channel held every shop and agent, a tree condition without effect would go
    // unnoticed.
    ASSERT_NE(ofTheChannel, shopsAndAgents);
    pickertest::run<TCustomerSel>(*session, *picker, [&](TCustomerSel& dlg) {
        EXPECT_EQ(sentSql(*session).last(), base + Ordered);
        EXPECT_EQ(column(dlg.DBGridEh1, QStringLiteral("CustomerID")), shopsAndAgents);

        // A channel leaf; the extra condition follows the tree's.
        pressCheckMark(dlg, QStringLiteral("华东代理"));
        EXPECT_EQ(sentSql(*session).last(), base + QStringLiteral("  and  QDDM in ('0102')") + picker->ExtraCondition);
        QStringList listed = column(dlg.DBGridEh1, QStringLiteral("CustomerID"));
        listed.sort(); // the tree's statement has no order
        EXPECT_EQ(listed, ofTheChannel);

        // A pasted name with an apostrophe is matched with the quote doubled; a typed one is dropped.
        kv::clickButton(&dlg, u"RadioButton2");
        searchFor(dlg, QStringLiteral("O'B"));
        // The parts come in a fixed order: base, tree, name, extra condition. Unlike the tree's
        // statement, the search's ends with the ORDER BY.
        EXPECT_EQ(sentSql(*session).last(), base
                                                + QStringLiteral("  and  QDDM in ('0102')  and  CustomerName like "
                                                                 "'O''B%'")
                                                + picker->ExtraCondition + Ordered);
        EXPECT_EQ(column(dlg.DBGridEh1, QStringLiteral("CustomerID")), QStringList{"B01"});
        // Emptied first, so that the text checked below comes from the typed keys alone.
        dlg.edtsp->clear();
        pickertest::typeSearch(dlg, QStringLiteral("O'B"));
        EXPECT_EQ(dlg.edtsp->text(), QStringLiteral("OB"));
        dlg.edtsp->clear();

        // Property mode: the tree's condition alone, every row chosen.
        kv::clickButton(&dlg, u"RadioButton4");
        // The name condition is gone, while the check mark on 华东代理 still counts.
        EXPECT_EQ(sentSql(*session).last(),
                  base + QStringLiteral("  and  QDDM in ('0102')") + picker->ExtraCondition + Ordered);
        EXPECT_FALSE(kv::widgetByName(&dlg, u"DBGridEh1")->isEnabled());
        EXPECT_FALSE(kv::widgetByName(&dlg, u"RzShapeButton1")->isEnabled());
        kv::clickButton(&dlg, u"RzBitBtn2");
    });
    EXPECT_EQ(picker->ResultCaption, QStringLiteral("属性_渠道['华东代理']"));
    // The where part of the last statement, without its order, becomes a subquery that yields
    // warehouses and not customers. The text is exact here too: property mode writes DEFSTOCK, the
    // tick-all cases below DefStock.
    EXPECT_EQ(picker->ResultCondition,
              QStringLiteral("IN (SELECT DISTINCT DEFSTOCK FROM CustomerList WHERE   1=1 AND SXDM in ('3','4')   and  "
                             "QDDM in ('0102') AND SXDM in ('3','4'))"));
}

TEST(CustomerSel, MultipleChoiceNamesTheDefaultReceivingWarehouses)
{
    struct Case {
        const char* what;
        const char* op;
        std::function<void(TCustomerSel&)> tick;
        QString condition;
        QString caption;
    };
    const auto tickRows = [](std::initializer_list<int> list) {
        // The rows are copied into a vector because the array behind an initializer_list no longer
        // exists when the returned function runs.
        return [rows = std::vector<int>(list)](TCustomerSel& dlg) {
            for (int row : rows)
                doubleClickRow(dlg, row);
        };
    };
    // The closing bracket is left off so that a case can put its own condition before it.
    const QString inAdminScope = QStringLiteral("IN (SELECT DISTINCT DefStock FROM CustomerList WHERE   1=1");
    // Ticking single rows gives a literal list of their warehouses and the customers' names as
    // caption: rows 0 and 1 give CK01 and CK03. Ticking all gives a subquery instead, captioned
    // 全部, or with the narrowing itself once the tree or a search has reduced the list.
    const Case cases[] = {
        {"two of five", "ADMIN", tickRows({0, 1}), QStringLiteral("in ('CK01','CK03') "),
         QStringLiteral("'总部','杭州代理商'")},
        {"all, nothing narrowing", "ADMIN", [](TCustomerSel& dlg) { kv::clickButton(&dlg, u"RzShapeButton1"); },
         inAdminScope + QLatin1Char(')'), QStringLiteral("全部")},
        {"all of U001's scope", "U001", [](TCustomerSel& dlg) { kv::clickButton(&dlg, u"RzShapeButton1"); },
         QStringLiteral("IN (SELECT DISTINCT DefStock FROM CustomerList WHERE  ") + U001Scope + QLatin1Char(')'),
         QStringLiteral("全部")},
        {"all of a class", "ADMIN",
         [](TCustomerSel& dlg) {
             // The class enters the condition by its code, 02, but the caption by its name.
             pressCheckMark(dlg, QStringLiteral("二类客户"));
             kv::clickButton(&dlg, u"RzShapeButton1");
         },
         inAdminScope + QStringLiteral("   and  LBDM in ('02'))"), QStringLiteral("属性_类别['二类客户']")},
        {"all of a code search", "ADMIN",
         [](TCustomerSel& dlg) {
             // RadioButton2 is not pressed here, so the search goes by code and B becomes
             // CustomerID like 'B%'.
             searchFor(dlg, QStringLiteral("B"));
             kv::clickButton(&dlg, u"RzShapeButton1");
         },
         inAdminScope + QStringLiteral("   and  CustomerID like 'B%')"), QStringLiteral("属性_代码[B]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Session and picker are new for each case, since the operator differs and ticks or
        // searches must not carry over.
        auto session = pickertest::session(QString::fromLatin1(c.op));
        auto picker = std::make_unique<TCustomerSel>();
        pickertest::expectMultipleChoice<TCustomerSel>(*session, *picker, CustomerModeMulti, c.tick, c.condition,
                                                       c.caption);
    }
}

TEST(CustomerSel, OkWithoutATickAsksForAShop)
{
    auto session = pickertest::session();
    auto picker = std::make_unique<TCustomerSel>();
    picker->SelectMode = CustomerModeMulti;
    // Queued before the dialog runs, because the message comes up while run() is still busy with
    // it.
    session->dialogs().answer(kv::mrOk, QStringLiteral("请选择商店!!!"));
    const kv::ModalResult result = pickertest::run<TCustomerSel>(*session, *picker, [&](TCustomerSel& dlg) {
        kv::clickButton(&dlg, u"RzBitBtn2");
        EXPECT_TRUE(dlg.isVisible()) << "the dialog stays";
        kv::clickButton(&dlg, u"RzBitBtn3");
    });
    EXPECT_EQ(result, kv::mrCancel);
    EXPECT_EQ(session->dialogs().texts(), QStringList{"请选择商店!!!"});
    // A cancelled choice leaves the caller neither a condition nor a caption.
    EXPECT_TRUE(picker->ResultCondition.isEmpty());
    EXPECT_TRUE(picker->ResultCaption.isEmpty());
}

TEST(CustomerSel, SingleChoiceChecksTheTermsAndLeavesTheRowInTemp)
{
    auto session = pickertest::session();
    auto picker = std::make_unique<TCustomerSel>();
    // With this value, OK refuses a customer that has no return terms.
    picker->PriceCheck = QStringLiteral("2");
    session->dialogs().answer(kv::mrOk, QStringLiteral("退货价格为空，请在经销商维护中设置！"));
    const kv::ModalResult result = pickertest::run<TCustomerSel>(*session, *picker, [&](TCustomerSel& dlg) {
        ASSERT_EQ(column(dlg.DBGridEh1, QStringLiteral("CustomerID")).value(2), QStringLiteral("B01"));
        doubleClickRow(dlg, 2); // B01 has no return terms
        doubleClickRow(dlg, 1); // refused: one row is ticked
        // The second double click changed nothing, so B01 is still the ticked row and OK meets its
        // missing terms.
        kv::clickButton(&dlg, u"RzBitBtn2");
        EXPECT_TRUE(dlg.isVisible());
        // A double click on the ticked row takes the tick off. Without it the click on row 1 would
        // be refused as before and B01 would be checked again.
        doubleClickRow(dlg, 2);
        doubleClickRow(dlg, 1);
        kv::clickButton(&dlg, u"RzBitBtn2");
    });
    ASSERT_EQ(result, kv::mrOk);
    EXPECT_EQ(session->dialogs().texts(), QStringList{"退货价格为空，请在经销商维护中设置！"});
    // Temp holds the ticked row alone, A01 from row 1, and nothing of the refused B01.
    EXPECT_EQ(picker->Temp->recordCount(), 1);
    EXPECT_EQ(picker->Temp->fieldByName(u"CustomerID").asString().trimmed(), QStringLiteral("A01"));
    EXPECT_EQ(picker->Temp->fieldByName(u"DefStock").asString(), QStringLiteral("CK03"));
    EXPECT_DOUBLE_EQ(picker->Temp->fieldByName(u"REZK").asFloat(), 0.8);
}

} // namespace
