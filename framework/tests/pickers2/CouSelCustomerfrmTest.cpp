/*
 * Runs the customer picker modally against a demo session and checks both the SQL it sends and the
 * rows in its two grids, candidates and chosen. Each test registers its drive before showModal,
 * because showModal blocks and the drive runs inside it, pressing tree marks, searching and moving
 * rows. The last click of a drive closes the dialog, and only then are the modal result and the
 * chosen data set checked. The steps build on each other, since checked nodes and chosen rows
 * carry over from one step to the next.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/CouSelCustomerfrmUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/DataGrid.h"

#include "PickerDrive.h"

namespace {

using pickers::columnTexts;
using pickers::pressCheckMark;
using pickers::searchFor;
using pickers::sentSql;

// The fixed start of each candidate query; the tests append the exclusion, tree and search
// conditions in exactly the order and spacing the picker sends.
const QString Base =
    QStringLiteral("Select CustomerID,CustomerName,QDDM,LBDM,QYDM,SXDM,DefCK,DefStock FROM CustomerList "
                   "where IsNull(Stop,'1')<>'0'");

QStringList candidates(QWidget* dlg) { return columnTexts(dlg, u"DBGridEh1", QStringLiteral("CustomerID")); }
QStringList chosen(QWidget* dlg) { return columnTexts(dlg, u"DBGridEh2", QStringLiteral("CustomerID")); }

TEST(CouSelCustomerfrm, OffersCustomersInUseBesidesTheExcludedOnes)
{
    kvtest::ClientSession session(pickers::sessionOptions());
    auto picker = std::make_unique<TCouSelCustomerfrm>();
    // The list of codes comes with a trailing comma, which must not reach the SQL: 'S01', turns
    // into not in ('S01').
    picker->ExcludedCodes = QStringLiteral("'S01',");
    const QString base = Base + QStringLiteral(" and CustomerID not in ('S01')");
    session.dialogs().onModal(
        QStringLiteral("TCouSelCustomerfrm"), pickers::afterOpening([&](QWidget* dlg) {
            // Opening the picker may already have sent queries, so the count taken here lets the
            // next check look at the new ones alone.
            const qsizetype before = sentSql(session).size();
            EXPECT_TRUE(candidates(dlg).isEmpty());

            // A root checks its channels, whose codes all enter the condition.
            pressCheckMark(dlg, QStringLiteral("渠道"));
            // Comparing with a one-element list also proves that checking a root with its children
            // costs one query, not one for each node.
            EXPECT_EQ(sentSql(session).mid(before),
                      QStringList{base + QStringLiteral("  and  QDDM in ('01','0101','0102') order by CustomerID ")});
            EXPECT_EQ(candidates(dlg), (QStringList{"000", "A01", "B01"})) << "B02 is stopped, S01 excluded";

            // A pasted name with an apostrophe.
            kv::clickButton(dlg, u"rdbrdbCustName");
            searchFor(dlg, QStringLiteral("O'B"));
            // The search keeps the tree condition and adds its own; the apostrophe is doubled
            // inside the SQL literal, so O'B is sent as O''B%.
            EXPECT_EQ(sentSql(session).last(), base
                                                   + QStringLiteral("  and  QDDM in ('01','0101','0102') and "
                                                                    "CustomerName like 'O''B%' order by CustomerID "));
            EXPECT_EQ(candidates(dlg), QStringList{"B01"});

            // Unchecking every node empties the candidates without a query.
            const qsizetype sent = sentSql(session).size();
            pressCheckMark(dlg, QStringLiteral("渠道"));
            EXPECT_TRUE(candidates(dlg).isEmpty());
            EXPECT_EQ(sentSql(session).size(), sent);
            kv::clickButton(dlg, u"RzBitBtn3");
        }));
    EXPECT_EQ(picker->showModal(), kv::mrCancel);
}

TEST(CouSelCustomerfrm, MovesCustomersBetweenTheListsOnce)
{
    kvtest::ClientSession session(pickers::sessionOptions());
    auto picker = std::make_unique<TCouSelCustomerfrm>();
    // The answer has to be registered before the modal loop, as the refused OK opens this message
    // while the drive is still running.
    session.dialogs().answer(kv::mrOk, QStringLiteral("至少选择一个商品！"));
    session.dialogs().onModal(QStringLiteral("TCouSelCustomerfrm"), pickers::afterOpening([&](QWidget* dlg) {
                                  pressCheckMark(dlg, QStringLiteral("02-华南区"));
                                  ASSERT_EQ(candidates(dlg), QStringList{"B01"});
                                  kv::clickButton(dlg, u"RzBitBtn5");
                                  EXPECT_TRUE(candidates(dlg).isEmpty());
                                  // The same customer again: still one chosen row.
                                  searchFor(dlg, QStringLiteral("B"));
                                  // The search queries the server again and does not leave out
                                  // chosen customers, so B01 returns as a candidate and can be
                                  // moved a second time.
                                  ASSERT_EQ(candidates(dlg), QStringList{"B01"});
                                  kv::clickButton(dlg, u"RzBitBtn5");
                                  EXPECT_EQ(chosen(dlg), QStringList{"B01"});

                                  // The region checked earlier is released first, so that the
                                  // press on the root starts from an unchecked tree.
                                  pressCheckMark(dlg, QStringLiteral("02-华南区"));
                                  pressCheckMark(dlg, QStringLiteral("区域"));
                                  ASSERT_EQ(candidates(dlg), (QStringList{"000", "A01", "B01", "S01"}));
                                  kv::clickButton(dlg, u"RzBitBtn4");
                                  EXPECT_TRUE(candidates(dlg).isEmpty());
                                  // Moving everything skips B01, which is already chosen, and
                                  // appends the other three behind it. The candidates still end up
                                  // empty, B01 included.
                                  EXPECT_EQ(chosen(dlg), (QStringList{"B01", "000", "A01", "S01"}));

                                  // Back to the candidates, locally; then OK with nothing chosen is refused.
                                  kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh2")->setCurrentRow(0);
                                  kv::clickButton(dlg, u"RzBitBtn6");
                                  EXPECT_EQ(candidates(dlg), QStringList{"B01"});
                                  kv::clickButton(dlg, u"RzBitBtn7");
                                  EXPECT_TRUE(chosen(dlg).isEmpty());
                                  // Rows moved back are appended too: B01 came first through the
                                  // single move, then the remaining three in their chosen order.
                                  EXPECT_EQ(candidates(dlg), (QStringList{"B01", "000", "A01", "S01"}));
                                  kv::clickButton(dlg, u"RzBitBtn2");
                                  // With nothing chosen, OK shows the message and leaves the
                                  // dialog open, so the drive can choose row 0 (B01) and confirm
                                  // again.
                                  EXPECT_TRUE(dlg->isVisible());
                                  kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->setCurrentRow(0);
                                  kv::clickButton(dlg, u"RzBitBtn5");
                                  kv::clickButton(dlg, u"RzBitBtn2");
                              }));
    EXPECT_EQ(picker->showModal(), kv::mrOk);
    // One text in the list means that the second OK passed without a message.
    EXPECT_EQ(session.dialogs().texts(), QStringList{"至少选择一个商品！"});
    ASSERT_EQ(picker->cds_Select->recordCount(), 1);
    picker->cds_Select->first();
    EXPECT_EQ(picker->cds_Select->fieldByName(u"CustomerID").asString().trimmed(), QStringLiteral("B01"));
    // The name arrives with a single apostrophe; the doubling belongs to the SQL literal alone.
    EXPECT_EQ(picker->cds_Select->fieldByName(u"CustomerName").asString(), QStringLiteral("O'Brien专卖店"));
    EXPECT_EQ(picker->cds_Select->fieldByName(u"QYDM").asString().trimmed(), QStringLiteral("02"));
}

} // namespace
