/*
 * Checks the channel picker, which lists all channels on opening and offers a single choice. The
 * first test follows the conditions that tree presses and searches put behind the base select,
 * compared letter by letter with the last statement in the call log. The second ticks rows,
 * reloads the list in between and reads the chosen channel from Temp after OK.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/testsupport/Print.h"

#include "PickerFixture.h"

namespace {

using pickertest::column;
using pickertest::doubleClickRow;
using pickertest::pressCheckMark;

// There is no where in it, so the first condition added has to bring its own. The trailing blanks
// are part of the comparison.
const QString kRouteBase = QStringLiteral("select QDDM,QDMC,LBDM,QYDM,SJQD FROM ROUTE   ");

TEST(RouteSel, ListsEveryChannelOnShowAndFiltersByTreeAndSearch)
{
    auto session = pickertest::session();
    TRouteSel picker;
    pickertest::run<TRouteSel>(*session, picker, [&](TRouteSel& p) {
        EXPECT_EQ(pickertest::sentSql(*session).last(), kRouteBase);
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("QDDM")), (QStringList{"01", "0101", "0102"}));
        // Channel 01 has no parent and so no parent's name, while 0101 and 0102 carry the name of
        // 01. Read from Temp, so it does not matter whether the grid shows the field.
        EXPECT_EQ(pickertest::listValues(p, QStringLiteral("SJMC")), (QStringList{"", "总部渠道", "总部渠道"}));
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("LBMC")), (QStringList{"直营渠道", "直营渠道", "代理渠道"}));
        EXPECT_EQ(p.GroupBox4, nullptr); // no property mode
        EXPECT_EQ(p.tickPanel, nullptr);

        // The query button with nothing to ask empties the list; a tree press lists every channel.
        const qsizetype asked = pickertest::sentSql(*session).size();
        // Unlike the product picker, this one already has rows, so the click has to close Temp
        // without sending a statement.
        p.RzBitBtn1->click();
        EXPECT_FALSE(p.Temp->isActive());
        EXPECT_EQ(pickertest::sentSql(*session).size(), asked);

        pressCheckMark(p, QStringLiteral("01-总部渠道"));
        EXPECT_EQ(pickertest::sentSql(*session).last(), kRouteBase + QStringLiteral(" where   SJQD in ('01')"));
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("QDDM")), (QStringList{"0101", "0102"}));
        // The second press takes the check off, and the statement falls back to the bare select.
        pressCheckMark(p, QStringLiteral("01-总部渠道"));
        EXPECT_EQ(pickertest::sentSql(*session).last(), kRouteBase);
        pressCheckMark(p, QStringLiteral("上级渠道")); // the whole group limits nothing
        EXPECT_EQ(pickertest::sentSql(*session).last(), kRouteBase);
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("QDDM")).size(), 3);

        pickertest::typeSearch(p, QStringLiteral("010'"));
        // The stored condition starts with "and", but the statement sent below has "where" in its
        // place, because the base select has no condition yet.
        EXPECT_EQ(p.TextCondition, QStringLiteral("  and QDDM like '010%'"));
        p.RzBitBtn1->click();
        EXPECT_EQ(pickertest::sentSql(*session).last(), kRouteBase + QStringLiteral(" where  QDDM like '010%'"));
        // Set in one go, so the apostrophe stays and must be doubled. The field is switched after
        // the text is set, and the query must still use the name.
        p.edtsp->setText(QStringLiteral("华'东"));
        p.RadioButton2->click();
        p.RzBitBtn1->click();
        EXPECT_EQ(pickertest::sentSql(*session).last(), kRouteBase + QStringLiteral(" where  QDMC like '华''东%'"));
        p.RzBitBtn3->click();
    });
}

TEST(RouteSel, SingleChoiceOnly)
{
    auto session = pickertest::session();
    TRouteSel picker;
    picker.SelectMode = QStringLiteral("渠道多选"); // no multiple choice, whatever the caller sets
    // Scripted beforehand, because OK without a tick opens this message during the drive.
    session->dialogs().answer(kv::mrOk, QStringLiteral("请选择渠道！"));
    const kv::ModalResult result = pickertest::run<TRouteSel>(*session, picker, [&](TRouteSel& p) {
        p.RzBitBtn2->click();
        EXPECT_TRUE(p.isVisible());
        doubleClickRow(p, 2);
        // Refused, because row 2 holds the one tick allowed.
        doubleClickRow(p, 0);
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("sel")), (QStringList{"0", "0", "1"}));
        // After a reload another channel can be ticked at once.
        pressCheckMark(p, QStringLiteral("01-华东区"));
        // The reload dropped the tick on 0102, so row 1 of the new list, 0101, takes it without an
        // untick first.
        doubleClickRow(p, 1);
        p.RzBitBtn2->click();
    });
    ASSERT_EQ(result, kv::mrOk);
    EXPECT_EQ(session->dialogs().texts(), QStringList{QStringLiteral("请选择渠道！")});
    EXPECT_EQ(picker.Temp->recordCount(), 1);
    EXPECT_EQ(picker.Temp->fieldByName(u"QDDM").asString().trimmed(), QStringLiteral("0101"));
    EXPECT_EQ(picker.Temp->fieldByName(u"QDMC").asString(), QStringLiteral("华东直营"));
    // The mode set above has no effect: the choice comes back in Temp and no condition is built.
    EXPECT_TRUE(picker.ResultCondition.isEmpty());
}

} // namespace
