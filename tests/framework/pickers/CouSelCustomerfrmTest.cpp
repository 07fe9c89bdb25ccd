/*
 * Drives the customer dialog through tree check marks, searches and buttons, with the candidates
 * in DBGridEh1 and the chosen customers in DBGridEh2. The first test compares the SQL the client
 * sends and the rows it then offers; the second moves customers between the lists and reads the
 * outcome from cds_Select after OK. Many expected rows are queried directly from the test server,
 * so the session has to exist before they are computed.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/CouSelCustomerfrmUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "PickerFixture.h"

namespace {

using pickertest::column;
using pickertest::pressCheckMark;
using pickertest::searchFor;
using pickertest::sentSql;

// Compared as exact text, so the spacing counts. A null Stop is read as '1' and passes; only the
// value '0' keeps a customer out.
const QString CouSelBase =
    QStringLiteral("Select CustomerID,CustomerName,QDDM,LBDM,QYDM,SXDM,DefCK,DefStock FROM CustomerList "
                   "where IsNull(Stop,'1')<>'0'");

QStringList candidates(TCouSelCustomerfrm& dlg) { return column(dlg.DBGridEh1, QStringLiteral("CustomerID")); }
QStringList chosen(TCouSelCustomerfrm& dlg) { return column(dlg.DBGridEh2, QStringLiteral("CustomerID")); }

// The customers in use under the condition, as the database holds them.
QStringList inUse(kvtest::ClientSession& session, const QString& condition)
{
    // The condition goes in unbracketed after an "and", so one with an "or" at its top level needs
    // brackets of its own. coalesce treats a null Stop as IsNull does in CouSelBase, and the order
    // is the one the dialog asks for.
    return kvtest::queryRows(*session.server().connect(),
                             QStringLiteral("select CustomerID from CustomerList where coalesce(Stop, '1') <> '0' and ")
                                 + condition + QStringLiteral(" order by CustomerID"));
}

TEST(CouSelCustomerfrm, OffersCustomersInUseBesidesTheExcludedOnes)
{
    auto session = pickertest::session();
    auto picker = std::make_unique<TCouSelCustomerfrm>();
    // The list is passed quoted and with a trailing comma, which must be gone in the SQL: 'S01',
    // becomes not in ('S01').
    picker->ExcludedCodes = QStringLiteral("'S01',");
    const QString base = CouSelBase + QStringLiteral(" and CustomerID not in ('S01')");
    const QStringList ofTheChannels =
        inUse(*session, QStringLiteral("CustomerID <> 'S01' and QDDM in (select QDDM from Route)"));
    ASSERT_TRUE(ofTheChannels.contains(u"B01"));
    const kv::ModalResult result = pickertest::run<TCouSelCustomerfrm>(*session, *picker, [&](TCouSelCustomerfrm& dlg) {
        const qsizetype before = sentSql(*session).size();
        EXPECT_TRUE(candidates(dlg).isEmpty());

        // A root checks its channels, whose codes all enter the condition.
        pressCheckMark(dlg, QStringLiteral("渠道"));
        // mid(before) keeps just what this press sent. Comparing whole lists also shows that
        // checking the root together with its channels sends one statement, not one for each node.
        EXPECT_EQ(sentSql(*session).mid(before),
                  QStringList{base + QStringLiteral("  and  QDDM in ('01','0101','0102') order by CustomerID ")});
        EXPECT_EQ(candidates(dlg), ofTheChannels);
        EXPECT_FALSE(candidates(dlg).contains(u"B02")) << "B02 is stopped";
        EXPECT_FALSE(candidates(dlg).contains(u"S01")) << "S01 is excluded";

        // A pasted name with an apostrophe.
        kv::clickButton(&dlg, u"rdbrdbCustName");
        searchFor(dlg, QStringLiteral("O'B"));
        // The tree's condition stays and the name is added to it. The apostrophe is doubled inside
        // the literal: O'B becomes 'O''B%'.
        EXPECT_EQ(sentSql(*session).last(), base
                                                + QStringLiteral("  and  QDDM in ('01','0101','0102') and "
                                                                 "CustomerName like 'O''B%' order by CustomerID "));
        EXPECT_EQ(candidates(dlg), QStringList{"B01"});

        // Unchecking every node empties the candidates without a query.
        const qsizetype sent = sentSql(*session).size();
        pressCheckMark(dlg, QStringLiteral("渠道"));
        EXPECT_TRUE(candidates(dlg).isEmpty());
        EXPECT_EQ(sentSql(*session).size(), sent);
        kv::clickButton(&dlg, u"RzBitBtn3");
    });
    EXPECT_EQ(result, kv::mrCancel);
}

TEST(CouSelCustomerfrm, MovesCustomersBetweenTheListsOnce)
{
    auto session = pickertest::session();
    auto picker = std::make_unique<TCouSelCustomerfrm>();
    session->dialogs().answer(kv::mrOk, QStringLiteral("至少选择一个商品！"));
    // The customers of every area, and after B01 (chosen first) the others in their order.
    const QStringList ofTheAreas = inUse(*session, QStringLiteral("QYDM in (select QYDM from Area)"));
    ASSERT_TRUE(ofTheAreas.contains(u"B01"));
    // Moves B01 to the front and leaves the others in order: A01, B01, C01 would become B01, A01,
    // C01.
    QStringList afterB01 = ofTheAreas;
    afterB01.removeAll(QStringLiteral("B01"));
    afterB01.prepend(QStringLiteral("B01"));
    const kv::ModalResult result = pickertest::run<TCouSelCustomerfrm>(*session, *picker, [&](TCouSelCustomerfrm& dlg) {
        pressCheckMark(dlg, QStringLiteral("02-华南区"));
        ASSERT_EQ(candidates(dlg), QStringList{"B01"});
        kv::clickButton(&dlg, u"RzBitBtn5");
        EXPECT_TRUE(candidates(dlg).isEmpty());
        // The same customer again: still one chosen row.
        searchFor(dlg, QStringLiteral("B"));
        ASSERT_EQ(candidates(dlg), QStringList{"B01"});
        kv::clickButton(&dlg, u"RzBitBtn5");
        EXPECT_EQ(chosen(dlg), QStringList{"B01"});

        // A second press takes the check off the area, so the root is pressed on an unchecked
        // tree.
        pressCheckMark(dlg, QStringLiteral("02-华南区"));
        pressCheckMark(dlg, QStringLiteral("区域"));
        ASSERT_EQ(candidates(dlg), ofTheAreas);
        // B01 is among the candidates and already chosen, so moving all must not add it twice: it
        // stays first and the others follow.
        kv::clickButton(&dlg, u"RzBitBtn4");
        EXPECT_TRUE(candidates(dlg).isEmpty());
        EXPECT_EQ(chosen(dlg), afterB01);

        // Back to the candidates, locally; then OK with nothing chosen is refused.
        dlg.DBGridEh2->setCurrentRow(0);
        // Moves the current row alone, here B01, the first of afterB01.
        kv::clickButton(&dlg, u"RzBitBtn6");
        EXPECT_EQ(candidates(dlg), QStringList{"B01"});
        kv::clickButton(&dlg, u"RzBitBtn7");
        EXPECT_TRUE(chosen(dlg).isEmpty());
        EXPECT_EQ(candidates(dlg), afterB01);
        kv::clickButton(&dlg, u"RzBitBtn2");
        EXPECT_TRUE(dlg.isVisible());
        // The returned customers keep the order they came back in, so row 0 is B01 again.
        dlg.DBGridEh1->setCurrentRow(0);
        kv::clickButton(&dlg, u"RzBitBtn5");
        kv::clickButton(&dlg, u"RzBitBtn2");
    });
    EXPECT_EQ(result, kv::mrOk);
    EXPECT_EQ(session->dialogs().texts(), QStringList{"至少选择一个商品！"});
    // Everything chosen earlier went back to the candidates, so only the last move counts.
    ASSERT_EQ(picker->cds_Select->recordCount(), 1);
    picker->cds_Select->first();
    EXPECT_EQ(picker->cds_Select->fieldByName(u"CustomerID").asString().trimmed(), QStringLiteral("B01"));
    EXPECT_EQ(picker->cds_Select->fieldByName(u"CustomerName").asString(), QStringLiteral("O'Brien专卖店"));
    EXPECT_EQ(picker->cds_Select->fieldByName(u"QYDM").asString().trimmed(), QStringLiteral("02"));
}

} // namespace
