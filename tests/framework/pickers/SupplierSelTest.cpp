/*
 * Works the supplier picker by widget name and checks the statements it sends, the rows it lists
 * and the condition, caption or record it returns. Unlike a list filled on opening, this one stays
 * empty until a search or a tree value asks for rows. Tree values and a search term combine into
 * one statement, and property mode then takes the term out again. Multiple choice answers with a
 * condition and a caption, while single choice leaves one record in Temp and refuses unsuitable
 * picks with a message.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Print.h"

#include "PickerFixture.h"

namespace {

using pickertest::column;
using pickertest::doubleClickRow;
using pickertest::pressCheckMark;
using pickertest::searchFor;
using pickertest::sentSql;

// Ends without a WHERE or a trailing blank: the first narrowing part brings " where " itself and a
// further one is joined with "and".
const QString SupplierBase =
    QStringLiteral("select SupplierID,SupplierName,LBDM,SXDM,QDDM,QYDM,JGXZ,ZK FROM SupplierList");
const QString SupplierModeMulti = QStringLiteral("厂商多选");

QStringList ids(TSupplierSel& dlg) { return column(dlg.DBGridEh1, QStringLiteral("SupplierID")); }

TEST(SupplierSel, TreeSearchAndPropertyModeSendTheirStatements)
{
    auto session = pickertest::session();
    auto picker = std::make_unique<TSupplierSel>();
    picker->SelectMode = SupplierModeMulti;
    pickertest::run<TSupplierSel>(*session, *picker, [&](TSupplierSel& dlg) {
        // Marks where the statements sent on opening end, so that mid(before) shows the search
        // sent exactly one.
        const qsizetype before = sentSql(*session).size();
        EXPECT_TRUE(ids(dlg).isEmpty()) << "nothing is listed on opening";

        // "查询" with nothing lists every supplier.
        kv::clickButton(&dlg, u"RzBitBtn1");
        EXPECT_EQ(sentSql(*session).mid(before), QStringList{SupplierBase});
        EXPECT_EQ(ids(dlg), (QStringList{"G01", "G02", "G03", "G09", "G10", "TG01", "YF01"}));
        // LBMC is not in the select list, which has only the code LBDM, so the name is resolved by
        // the picker.
        EXPECT_EQ(column(dlg.DBGridEh1, QStringLiteral("LBMC")).first(), QStringLiteral("成衣供应商"));

        // A whole root lists everything; a value narrows.
        pressCheckMark(dlg, QStringLiteral("渠道"));
        EXPECT_EQ(sentSql(*session).last(), SupplierBase);
        // Pressing the root a second time clears it, leaving the value below as the only mark.
        pressCheckMark(dlg, QStringLiteral("渠道"));
        pressCheckMark(dlg, QStringLiteral("0102-华东代理"));
        // The node's text supplies both parts: 0102 goes into the statement, and the name after
        // the dash into the caption.
        EXPECT_EQ(sentSql(*session).last(), SupplierBase + QStringLiteral(" where   QDDM in ('0102')"));
        EXPECT_EQ(ids(dlg), (QStringList{"G03", "G09"}));

        // A pasted name keeps its apostrophe, doubled.
        kv::clickButton(&dlg, u"RadioButton2");
        searchFor(dlg, QStringLiteral("O'N"));
        EXPECT_EQ(sentSql(*session).last(),
                  SupplierBase + QStringLiteral(" where   QDDM in ('0102')  and  SupplierName like 'O''N%'"));
        EXPECT_EQ(ids(dlg), QStringList{"G09"});

        // Property mode drops the search.
        kv::clickButton(&dlg, u"RadioButton4");
        EXPECT_EQ(sentSql(*session).last(), SupplierBase + QStringLiteral(" where   QDDM in ('0102')"));
        // The search box is disabled along with the dropped term, so no new search can be typed in
        // this mode.
        EXPECT_FALSE(kv::widgetByName(&dlg, u"GroupBox1")->isEnabled());
        kv::clickButton(&dlg, u"RzBitBtn2");
    });
    EXPECT_EQ(picker->ResultCaption, QStringLiteral("属性_渠道['华东代理']_名称[O'N]"));
    EXPECT_EQ(picker->ResultCondition,
              QStringLiteral(" IN (SELECT SupplierID FROM SupplierList WHERE    QDDM in ('0102'))"));
}

// Conditions that are not empty begin with an operator (in, IN or like), so a caller puts its own
// column name in front. An empty one stands both for all suppliers and for no choice; the caption,
// 全部 or empty, tells them apart.
TEST(SupplierSel, MultipleChoiceResults)
{
    struct Case {
        const char* what;
        std::function<void(TSupplierSel&)> tick;
        QString condition;
        QString caption;
    };
    const auto all = [](TSupplierSel& dlg) { kv::clickButton(&dlg, u"RzShapeButton1"); };
    const Case cases[] = {
        {"two of four",
         [](TSupplierSel& dlg) {
             // The list opens empty, so it has to be filled before rows can be ticked.
             kv::clickButton(&dlg, u"RzBitBtn1");
             doubleClickRow(dlg, 0);
             doubleClickRow(dlg, 1);
         },
         QStringLiteral(" in ('G01','G02') "), QStringLiteral("'演示成衣厂','华南面料行'")},
        {"all, nothing narrowing",
         [&](TSupplierSel& dlg) {
             kv::clickButton(&dlg, u"RzBitBtn1");
             all(dlg);
         },
         QString(), QStringLiteral("全部")},
        {"all of a whole root",
         [&](TSupplierSel& dlg) {
             // A whole root does not narrow the statement, so ticking all its rows counts as all
             // suppliers.
             pressCheckMark(dlg, QStringLiteral("区域"));
             all(dlg);
         },
         QString(), QStringLiteral("全部")},
        {"all of an area",
         [&](TSupplierSel& dlg) {
             pressCheckMark(dlg, QStringLiteral("02-华南区"));
             all(dlg);
         },
         QStringLiteral(" IN (SELECT SupplierID FROM SupplierList WHERE    QYDM in ('02'))"),
         QStringLiteral("属性_区域['华南区']")},
        {"all of a code search",
         [&](TSupplierSel& dlg) {
             // A code search gives a bare like on the caller's column, where the area above gives
             // a subselect.
             searchFor(dlg, QStringLiteral("G0"));
             all(dlg);
         },
         QStringLiteral("  like 'G0%'"), QStringLiteral("属性_代码[G0]")},
        {"none", [](TSupplierSel& dlg) { kv::clickButton(&dlg, u"RzBitBtn1"); }, QString(), QString()},
    };
    // One session serves all the cases, but each gets a new picker, so ticks and search terms
    // start empty.
    auto session = pickertest::session();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto picker = std::make_unique<TSupplierSel>();
        pickertest::expectMultipleChoice<TSupplierSel>(*session, *picker, SupplierModeMulti, c.tick, c.condition,
                                                       c.caption);
    }
}

TEST(SupplierSel, SingleChoiceRefusesSeveralRowsAndMissingTerms)
{
    auto session = pickertest::session();
    auto picker = std::make_unique<TSupplierSel>();
    picker->PriceCheck = QStringLiteral("1");
    // The answers are queued before the run, in the order the messages are expected: first several
    // rows, then the discount.
    session->dialogs()
        .answer(kv::mrOk, QStringLiteral("当前操作不允许多选！"))
        .answer(kv::mrOk, QStringLiteral("配货折扣为0，请在厂商维护中设置！"));
    const kv::ModalResult result = pickertest::run<TSupplierSel>(*session, *picker, [&](TSupplierSel& dlg) {
        kv::clickButton(&dlg, u"RzBitBtn1");
        // Fixes the positions the clicks rely on: row 0 is G01, row 1 is G02 and row 3 is G09.
        ASSERT_EQ(ids(dlg), (QStringList{"G01", "G02", "G03", "G09", "G10", "TG01", "YF01"}));
        doubleClickRow(dlg, 0);
        doubleClickRow(dlg, 3);
        kv::clickButton(&dlg, u"RzBitBtn2"); // two rows
        // A second double click takes the tick off G01, so G09 alone goes to the next OK.
        doubleClickRow(dlg, 0);
        kv::clickButton(&dlg, u"RzBitBtn2"); // G09 has no discount
        EXPECT_TRUE(dlg.isVisible());
        // Unticks G09 and then ticks G02. Both refusals left the picker open with its ticks in
        // place.
        doubleClickRow(dlg, 3);
        doubleClickRow(dlg, 1);
        kv::clickButton(&dlg, u"RzBitBtn2");
    });
    ASSERT_EQ(result, kv::mrOk);
    EXPECT_EQ(session->dialogs().texts(), (QStringList{"当前操作不允许多选！", "配货折扣为0，请在厂商维护中设置！"}));
    // Temp receives only the chosen row, not the seven listed.
    EXPECT_EQ(picker->Temp->recordCount(), 1);
    EXPECT_EQ(picker->Temp->fieldByName(u"SupplierID").asString().trimmed(), QStringLiteral("G02"));
    EXPECT_EQ(picker->Temp->fieldByName(u"JGXZ").asString().trimmed(), QStringLiteral("InPrice2"));
}

} // namespace
