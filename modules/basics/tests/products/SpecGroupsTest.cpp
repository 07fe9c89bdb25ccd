/*
 * Tests the spec group forms against a test server: browsing groups and their members, choosing
 * members in a modal picker, saving, cancelling, deleting and missing rights. CDS_Main holds the
 * groups and CDS_Delta the members of the current one, which for sizes are stored in Group2 and
 * Group2MX. Handlers and answers for dialogs are queued before the click that opens them, because
 * that click comes back only after the dialog has closed. Each test starts its own session and
 * checks the form, the tables or the call log.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/ButtonEdit.h"

#include "ProductsFixture.h"

namespace {

using kvtest::BasicsSession;

// The edit holds a label with the number, such as "规格数：3", or nothing at all while no count is
// shown.
QString memberCount(kv::Form* form) { return kv::editText(form, u"cxButtonEdit1"); }

void openMemberPicker(kv::Form* form) { kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit1")->button()->click(); }

TEST(SpecGroups, ShowEachGroupsMembersUnderTheAxisName)
{
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TMaintenanceTwo"));
    EXPECT_EQ(form->caption(), QStringLiteral("尺码组维护"));
    EXPECT_EQ(kv::widgetByName<QGroupBox>(form, u"RzGroupBox1")->title(), QStringLiteral("尺码"));
    EXPECT_EQ(kvtest::columnOf(kvtest::dataSetOf(form, QStringLiteral("CDS_Main")), QStringLiteral("GroupID")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    // The count is cleared once the list is shown and comes back with the next move.
    EXPECT_EQ(memberCount(form), QString());
    // The same pointer is read again after the move to group 02, so the form has to refill this
    // data set in place: four rows for group 01, three for group 02.
    kv::DataSet* members = kvtest::dataSetOf(form, QStringLiteral("CDS_Delta"));
    EXPECT_EQ(kvtest::columnOf(members, QStringLiteral("GGMC")).size(), 4);
    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("GroupID"), QStringLiteral("02"));
    EXPECT_EQ(memberCount(form), QStringLiteral("规格数：3"));
    EXPECT_EQ(kvtest::columnOf(members, QStringLiteral("GGMC")),
              (QStringList{QStringLiteral("39"), QStringLiteral("40"), QStringLiteral("41")}));
    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("GroupID"), QStringLiteral("01"));
    EXPECT_EQ(memberCount(form), QStringLiteral("规格数：4"));
}

TEST(SpecGroups, MembersChosenBeforeTheCodeIsTypedTakeItWhenSaved)
{
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TMaintenanceTwo"));
    kvtest::click(form, u"btnNew");
    EXPECT_EQ(memberCount(form), QString());
    // The handler runs inside openMemberPicker, while the picker is open. A new group starts with
    // no ticks, and RzBitBtn2 accepts the choice.
    s.session->dialogs().onModal(QStringLiteral("TGuigeGroupSel"), [](QWidget* picker) {
        EXPECT_EQ(kvtest::tickedValues(picker), QStringList());
        kvtest::tickValues(picker, {QStringLiteral("S"), QStringLiteral("XL")});
        kv::clickButton(picker, u"RzBitBtn2");
    });
    openMemberPicker(form);
    EXPECT_EQ(memberCount(form), QStringLiteral("规格数：2"));
    // The members were chosen while the code was still blank, so the save has to write 03 into
    // both member rows.
    kvtest::typeInto(form, u"RZ1", QStringLiteral("03"));
    kvtest::typeInto(form, u"RZ2", QStringLiteral("童装"));
    kvtest::click(form, u"btnSave");
    EXPECT_EQ(s.rows(QStringLiteral("select GroupID, GroupName from Group2 where GroupID='03'")),
              QStringList{QStringLiteral("03|童装")});
    // Excluding the two existing groups, instead of asking for 03, also brings up a member stored
    // under a blank or wrong code.
    EXPECT_EQ(s.rows(QStringLiteral("select GroupID, GGDM from Group2MX where GroupID<>'01' and GroupID<>'02' "
                                    "order by GGDM")),
              (QStringList{QStringLiteral("03|S"), QStringLiteral("03|XL")}));
    // One call carries the group and the other its members.
    EXPECT_EQ(s.calls(QStringLiteral("SaveADOData")).size(), 2);
}

TEST(SpecGroups, ThePickerTicksTheHeldValuesAndAnEmptyChoiceClearsTheGroup)
{
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TMaintenanceTwo"));
    kvtest::click(form, u"btnEdit");
    s.session->dialogs().onModal(QStringLiteral("TGuigeGroupSel"), [](QWidget* picker) {
        QStringList held = kvtest::tickedValues(picker);
        // Sorting makes the check independent of the picker's row order; as text, the four sizes
        // sort to L, M, S, XL.
        held.sort();
        EXPECT_EQ(held,
                  (QStringList{QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("XL")}));
        kvtest::tickValues(picker, {});
        kv::clickButton(picker, u"RzBitBtn2");
    });
    openMemberPicker(form);
    kvtest::click(form, u"btnSave");
    // Accepting an empty choice removes all four member rows, but the group row itself has to
    // stay.
    EXPECT_EQ(s.rows(QStringLiteral("select GGDM from Group2MX where GroupID='01'")), QStringList());
    EXPECT_EQ(s.rows(QStringLiteral("select GroupName from Group2 where GroupID='01'")),
              QStringList{QStringLiteral("服装尺码")});
}

TEST(SpecGroups, CancelDropsTheChosenMembersAndBrowseStateOpensNoPicker)
{
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TMaintenanceOne"));
    openMemberPicker(form); // browse state: the strict dialog script fails on any picker
    kvtest::click(form, u"btnEdit");
    s.session->dialogs().onModal(QStringLiteral("TGuigeGroupSel"), [](QWidget* picker) {
        // Only 03 is ticked, so the members 01 and 02 are dropped and the count falls to 1 in the
        // form, with nothing saved yet.
        kvtest::tickValues(picker, {QStringLiteral("03")});
        kv::clickButton(picker, u"RzBitBtn2");
    });
    openMemberPicker(form);
    EXPECT_EQ(memberCount(form), QStringLiteral("规格数：1"));
    s.session->dialogs().onModal(QStringLiteral("TGuigeGroupSel"), [](QWidget* picker) {
        kvtest::tickValues(picker, {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
        kv::clickButton(picker, u"RzBitBtn3"); // the picker's cancel leaves the members as they are
    });
    openMemberPicker(form);
    // All three values were ticked before the picker's cancel, so a list of 03 alone proves that
    // those ticks were thrown away.
    EXPECT_EQ(kvtest::columnOf(kvtest::dataSetOf(form, QStringLiteral("CDS_Delta")), QStringLiteral("GGDM")),
              QStringList{QStringLiteral("03")});
    s.session->dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
    kvtest::click(form, u"BtnCancel");
    // Cancelling the edit brings back the members from before it, 01 and 02, and not the 03
    // accepted in between.
    EXPECT_EQ(kvtest::columnOf(kvtest::dataSetOf(form, QStringLiteral("CDS_Delta")), QStringLiteral("GGDM")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    EXPECT_TRUE(s.calls(QStringLiteral("SaveADOData")).isEmpty());
}

TEST(SpecGroups, ASaveIsRefusedBeforeAnythingIsSent)
{
    struct Case {
        const char* code;
        const char* name;
        const char* text;
    };
    // Each case has one thing wrong, so its message can come from one check only: a blank code, a
    // blank name, the code of an existing group, and a free code with a name already in use.
    // Blanks count as empty.
    const Case cases[] = {
        {"  ", "童装", "请输入规格组代码！"},
        {"04", " ", "请输入规格组名称！"},
        {"01", "童装", "规格组代号重复,请重新输入！"},
        {"04", "鞋码", "规格组名称重复,请重新输入！"},
    };
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TMaintenanceTwo"));
    kvtest::click(form, u"btnNew");
    // The form is put into insert state once, before the loop. Each refused save must leave it
    // there, or the next case could not type over the fields.
    for (const Case& c : cases) {
        kvtest::typeInto(form, u"RZ1", QString::fromUtf8(c.code));
        kvtest::typeInto(form, u"RZ2", QString::fromUtf8(c.name));
        s.session->dialogs().answer(kv::mrOk, QString::fromUtf8(c.text));
        kvtest::click(form, u"btnSave");
        EXPECT_EQ(kvtest::dataSetOf(form, QStringLiteral("CDS_Main"))->state(), kv::DataSetState::Insert) << c.text;
    }
    EXPECT_TRUE(s.calls(QStringLiteral("SaveADOData")).isEmpty());
}

TEST(SpecGroups, RefusedMembersAreReportedAndSentAgainByTheNextSave)
{
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TMaintenanceTwo"));
    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("GroupID"), QStringLiteral("02"));
    kvtest::click(form, u"btnEdit");
    kvtest::typeInto(form, u"RZ2", QStringLiteral("鞋类尺码"));
    s.session->dialogs().onModal(QStringLiteral("TGuigeGroupSel"), [](QWidget* picker) {
        // The three present members are named again because tickValues unticks whatever is left
        // out; with S alone the save would also delete 39, 40 and 41.
        kvtest::tickValues(picker,
                           {QStringLiteral("39"), QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("S")});
        kv::clickButton(picker, u"RzBitBtn2");
    });
    openMemberPicker(form);
    // Someone else adds the same member meanwhile: the member batch is refused, the group is saved.
    s.exec(QStringLiteral("insert into Group2MX (GroupID, GGDM) values ('02', 'S')"));
    // The form still holds S as a new member while the server already has that row, so the insert
    // collides and this message is shown.
    s.session->dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    kvtest::click(form, u"btnSave");
    EXPECT_EQ(s.rows(QStringLiteral("select GroupName from Group2 where GroupID='02'")),
              QStringList{QStringLiteral("鞋类尺码")});
    // The group's new name is stored although its members were refused. The added member must stay
    // pending, or the next save would have nothing to send.
    EXPECT_TRUE(kvtest::dataSetOf(form, QStringLiteral("CDS_Delta"))->pendingChanges());

    // Removing the colliding row lets the same pending insert succeed on the second try.
    s.exec(QStringLiteral("delete from Group2MX where GroupID='02' and GGDM='S'"));
    kvtest::press(form, Qt::Key_F2); // the save button is off in browse state; F2 saves what is pending

    EXPECT_EQ(s.rows(QStringLiteral("select GGDM from Group2MX where GroupID='02' order by GGDM")),
              (QStringList{QStringLiteral("39"), QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("S")}));
    EXPECT_FALSE(kvtest::dataSetOf(form, QStringLiteral("CDS_Delta"))->pendingChanges());
}

TEST(SpecGroups, DeleteRemovesTheGroupAndItsMembersInOneStatement)
{
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TMaintenanceTwo"));
    s.session->dialogs().answer(kv::mrYes, QStringLiteral("当前规格信息将被删除，请确认是否继续"));
    // The form opens on the first group, so the delete hits 01 and leaves 02.
    kvtest::click(form, u"btnDelete");
    EXPECT_EQ(s.rows(QStringLiteral("select GroupID from Group2")), QStringList{QStringLiteral("02")});
    EXPECT_EQ(s.rows(QStringLiteral("select count(*) from Group2MX where GroupID='01'")),
              QStringList{QStringLiteral("0")});
    const QStringList statements = s.calls(QStringLiteral("UpDateTableSTR"));
    // An assertion and not an expectation, because the first element is read next.
    ASSERT_EQ(statements.size(), 1);
    // The blank after "Group2" matters: "Group2MX" does not contain "Group2 ", so both tables must
    // be named in the one statement.
    EXPECT_TRUE(statements[0].contains(QStringLiteral("Group2MX")) && statements[0].contains(QStringLiteral("Group2 ")))
        << statements[0].toStdString();
    EXPECT_EQ(kvtest::columnOf(kvtest::dataSetOf(form, QStringLiteral("CDS_Main")), QStringLiteral("GroupID")),
              QStringList{QStringLiteral("02")});
}

TEST(SpecGroups, AnOperatorWithoutTheRightsSeesOnlyRefreshAndCloseAndF2DoesNothing)
{
    BasicsSession s(QStringLiteral("U001"), QStringLiteral("1234"));
    kv::Form* form = s.open(QStringLiteral("TMaintenanceOne"));
    // isHidden() tells whether the button itself was hidden, whereas isVisible() would also be
    // false for a button whose form is not on screen.
    for (const char16_t* name :
         {u"btnSave", u"btnNew", u"btnEdit", u"BtnCancel", u"btnDelete", u"btnLocate", u"BtnPrint", u"btnExcel"})
        EXPECT_TRUE(kv::widgetByName<QToolButton>(form, name)->isHidden()) << QString::fromUtf16(name).toStdString();
    EXPECT_FALSE(kv::widgetByName<QToolButton>(form, u"btnrefresh")->isHidden());
    EXPECT_FALSE(kv::widgetByName<QToolButton>(form, u"btnClose")->isHidden());
    // The key reaches the save without any button, so hiding the buttons is not enough; the empty
    // call log shows that it is blocked too.
    kvtest::press(form, Qt::Key_F2);
    EXPECT_TRUE(s.calls(QStringLiteral("SaveADOData")).isEmpty());
}

} // namespace
