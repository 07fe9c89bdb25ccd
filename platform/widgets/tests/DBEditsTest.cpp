/*
 * Drives the data-aware edit widgets with simulated keys and clicks while they are bound to
 * in-memory data sets. The checks go both ways: moving, cancelling or closing the set must change
 * what a widget shows, and typing or clicking must put the set into edit state and write the
 * field. Most tests build a fresh fixture and a form that owns the widgets, bind, show, act, then
 * compare widget text, field value and data set state. The last two cover the form-wide read-only
 * switch and an edit refused by the data set's own handler.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Columns.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/FieldLink.h"

using namespace kvtest;

namespace {

// Fixture with a product table and a unit table, both open on their first row. The two product
// rows differ on purpose: P01 has a value in each column, while P02 has an empty price, date and
// remark and a Stop of "1", so one next() shows how a widget treats a missing value.
struct Products {
    kv::DataSet set{"CDS_Main"};
    kv::DataSet units{"DanWei"};
    Products()
    {
        set.open(
            rows({text("ProductID", 6), text("ProductName", 30), number("CostPrice"), date("CreateDate"),
                  text("Stop", 1), text("ProductDW", 4), text("Remark", 200)},
                 {{"P01", "衬衫", "12.5", "2024-03-01", "0", "件", "第一行"}, {"P02", "长裤", "", "", "1", "条", ""}}));
        units.open(rows({text("DWDM", 4), text("DWMC", 4)}, {{"01", "件"}, {"02", "条"}, {"03", "双"}}));
    }
};

} // namespace

TEST(WidgetsDBEdits, EditsFollowTheCursorAndWriteTheField)
{
    Products p;
    QWidget form;
    auto* code = new kv::DBEdit("RZ1", &form);
    auto* cost = new kv::DBNumberEdit("RZ4", &form);
    auto* remark = new kv::DBMemo("RZ16", &form);
    code->bind(&p.set, "ProductID");
    cost->bind(&p.set, "CostPrice");
    remark->bind(&p.set, "Remark");
    form.show();

    EXPECT_EQ(code->text(), "P01");
    EXPECT_EQ(code->maxLength(), 6) << "the field's size";
    EXPECT_EQ(cost->text(), "12.5");
    EXPECT_EQ(remark->toPlainText(), "第一行");

    p.set.next();
    EXPECT_EQ(code->text(), "P02");
    EXPECT_EQ(cost->text(), "") << "NULL shows blank";
    EXPECT_EQ(remark->toPlainText(), "");

    // Typing edits the row; the form posts.
    code->setFocus();
    // The selection makes the first key replace "P02" instead of adding to it.
    code->selectAll();
    QTest::keyClicks(code, "X9");
    // No edit() call comes before this: the first key alone must open the row for editing. If the
    // widget reloaded from the row at that moment, the "X" would be lost and the text would end as
    // something other than "X9".
    EXPECT_EQ(p.set.state(), kv::DataSetState::Edit);
    EXPECT_EQ(p.set.fieldByName(u"ProductID").asString(), "X9");
    EXPECT_EQ(code->text(), "X9") << "entering edit state keeps what was typed";
    cost->setFocus();
    QTest::keyClicks(cost, "3.25");
    EXPECT_DOUBLE_EQ(p.set.fieldByName(u"CostPrice").asFloat(), 3.25);
    QTest::keyClicks(cost, "x"); // not a number: refused by the edit
    EXPECT_EQ(cost->text(), "3.25");
    remark->setFocus();
    QTest::keyClicks(remark, "memo");
    // The memo's value is checked after the post, so what is pinned down is that typed text has
    // reached the field by the time the row is stored.
    p.set.post();
    EXPECT_EQ(p.set.fieldByName(u"Remark").asString(), "memo");

    // Cancel brings the stored values back into the edits.
    code->setFocus();
    // The row was posted as "X9", so that is the stored value now. "Z" makes it "X9Z", and the
    // cancel must return to "X9", not to the "P02" that was loaded at first.
    QTest::keyClicks(code, "Z");
    EXPECT_EQ(code->text(), "X9Z");
    p.set.cancel();
    EXPECT_EQ(code->text(), "X9");

    // Read-only edits write nothing.
    code->setReadOnly(true);
    // The field's value alone would not show a row opened by mistake, so the state is checked as
    // well: a key in a read-only edit must not even start editing.
    QTest::keyClicks(code, "Q");
    EXPECT_EQ(p.set.state(), kv::DataSetState::Browse);
    EXPECT_EQ(p.set.fieldByName(u"ProductID").asString(), "X9");

    // A closed set empties them.
    p.set.close();
    EXPECT_EQ(code->text(), "");
    EXPECT_EQ(remark->toPlainText(), "");
}

// The field is text of length 1, so the box has to turn its state into "1" or "0". The first row
// starts at "0": one click gives "1", the next gives "0" again, both visible in the field before
// the post.
TEST(WidgetsDBEdits, CheckBoxWritesOneAndZero)
{
    Products p;
    QWidget form;
    auto* stop = new kv::DBCheckBox("RzDBCheckB1", " 停用", &form);
    stop->bind(&p.set, "Stop");
    form.show();
    EXPECT_FALSE(stop->isChecked());

    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(stop->isChecked());
    EXPECT_EQ(p.set.fieldByName(u"Stop").asString(), "1");
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_EQ(p.set.fieldByName(u"Stop").asString(), "0");
    p.set.post();

    p.set.next();
    EXPECT_TRUE(stop->isChecked()) << "the second product is stopped";
    // A click toggles a normal check box, so a read-only one has to refuse the click itself: the
    // tick stays, and the data set stays in Browse.
    stop->setReadOnly(true);
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(stop->isChecked());
    EXPECT_EQ(p.set.state(), kv::DataSetState::Browse);
}

// Uses a date that is set, one that is missing and one changed by setDate(). The blank display is
// trimmed before the comparison, so spaces standing for an empty date are accepted.
TEST(WidgetsDBEdits, DateEditShowsAndWritesDays)
{
    Products p;
    QWidget form;
    auto* made = new kv::DBDateEdit("RZDP1", &form);
    made->bind(&p.set, "CreateDate");
    form.show();
    EXPECT_EQ(made->text(), "2024-03-01");
    p.set.next();
    EXPECT_TRUE(made->isNullDate());
    EXPECT_EQ(made->text().trimmed(), "");

    p.set.prior();
    // A date set from code must reach the field just as a typed one does. The row is not posted,
    // so the cancel brings back 1 March.
    made->setDate(QDate(2024, 3, 9));
    EXPECT_EQ(p.set.fieldByName(u"CreateDate").asDateTime().date(), QDate(2024, 3, 9));
    p.set.cancel();
    EXPECT_EQ(made->date(), QDate(2024, 3, 1));

    // Read-only: neither typing nor the calendar changes it.
    made->setReadOnly(true);
    made->setFocus();
    // In a Qt date edit the Up key steps the current section, and a press near the right edge
    // lands on the drop-down button. Both ways in are tried, since blocking typed text alone would
    // leave them open.
    QTest::keyClick(made, Qt::Key_Up);
    QTest::mouseClick(made, Qt::LeftButton, {}, QPoint(made->width() - 5, made->height() / 2));
    EXPECT_FALSE(made->calendarWidget()->isVisible());
    EXPECT_EQ(made->date(), QDate(2024, 3, 1));
    EXPECT_EQ(p.set.state(), kv::DataSetState::Browse);
}

// A lookup combo has two links: the list source gives the key and the shown text of each item, and
// the bound field holds the chosen key. The test uses the same column for both, then two different
// ones.
TEST(WidgetsDBEdits, LookupComboStoresTheChosenKey)
{
    Products p;
    QWidget form;
    auto* unit = new kv::DBLookupCombo("cxDanWei", &form);
    // The unit list stores the chosen name in ProductDW: key and shown text are both DWMC.
    unit->setListSource(&p.units, "DWMC", "DWMC");
    unit->bind(&p.set, "ProductDW");
    form.show();
    ASSERT_EQ(unit->count(), 3);
    EXPECT_EQ(unit->currentText(), "件");

    QSignalSpy chosen(unit, &kv::DBLookupCombo::keyChosen);
    unit->setFocus();
    // Down on a closed combo selects the next item, here from 件 to 条. One key press must give
    // exactly one keyChosen signal.
    QTest::keyClick(unit, Qt::Key_Down);
    EXPECT_EQ(unit->currentText(), "条");
    EXPECT_EQ(p.set.fieldByName(u"ProductDW").asString(), "条");
    EXPECT_EQ(chosen.count(), 1);
    p.set.post();

    // Key and shown text apart: codes stored, names shown.
    auto* byCode = new kv::DBLookupCombo("cxDBLookupC1", &form);
    byCode->setListSource(&p.units, "DWDM", "DWMC");
    byCode->bind(&p.set, "ProductDW");
    // The first product now holds 条, but this list's keys are 01, 02 and 03. A value that matches
    // no key selects nothing.
    EXPECT_EQ(byCode->currentIndex(), -1) << "条 is no unit code";
    p.set.next();
    p.set.edit();
    p.set.fieldByName(u"ProductDW").setString("02");
    EXPECT_EQ(byCode->currentText(), "条") << "the stored code shows its name";
    byCode->setFocus();
    QTest::keyClick(byCode, Qt::Key_Down);
    EXPECT_EQ(byCode->currentText(), "双");
    EXPECT_EQ(p.set.fieldByName(u"ProductDW").asString(), "03") << "the chosen row's code is stored";
    // Drops the "03" and goes back to the first product, whose posted unit is 条. The last check of
    // this test relies on that value.
    p.set.cancel();
    p.set.prior();

    // The list follows its data set.
    p.units.append();
    p.units.fieldByName(u"DWDM").setString("04");
    p.units.fieldByName(u"DWMC").setString("套");
    p.units.post();
    EXPECT_EQ(unit->count(), 4);
    EXPECT_EQ(unit->itemText(3), "套");

    unit->setReadOnly(true);
    QTest::keyClick(unit, Qt::Key_Down);
    EXPECT_EQ(p.set.fieldByName(u"ProductDW").asString(), "条");
}

TEST(WidgetsDBEdits, ButtonEditWritesAndReportsItsButton)
{
    Products p;
    QWidget form;
    auto* folder = new kv::DBButtonEdit("cxDBButtonEdit1", &form);
    folder->bind(&p.set, "Remark");
    folder->resize(200, 24);
    form.show();
    QSignalSpy clicks(folder, &kv::ButtonEdit::buttonClicked);
    QTest::mouseClick(folder->button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(p.set.state(), kv::DataSetState::Browse) << "the button alone edits nothing";

    folder->setFocus();
    folder->selectAll();
    QTest::keyClicks(folder, "D:/pic");
    EXPECT_EQ(p.set.fieldByName(u"Remark").asString(), "D:/pic");
}

// None of the widgets is bound, so the switch has to work without a data set. For a plain
// QLineEdit it must return false and leave the widget as it is, which lets a form pass its
// children through without sorting them first.
TEST(WidgetsDBEdits, TheFormsReadOnlySwitch)
{
    Products p;
    QWidget form;
    new kv::DBEdit("RZ1", &form);
    new kv::DBNumberEdit("RZ4", &form);
    new kv::DBDateEdit("RZDP1", &form);
    new kv::DBMemo("RZ16", &form);
    new kv::DBCheckBox("RzDBCheckB1", "停用", &form);
    new kv::DBLookupCombo("cxDanWei", &form);
    new kv::DBButtonEdit("cxDBButtonEdit1", &form);
    (new QLineEdit(&form))->setObjectName("plain");
    int aware = 0;
    for (QObject* o : form.children())
        if (kv::isDataAwareEdit(o)) {
            ++aware;
            EXPECT_TRUE(kv::setDataAwareReadOnly(o, true)) << o->objectName().toStdString();
        } else {
            EXPECT_FALSE(kv::setDataAwareReadOnly(o, true));
        }
    EXPECT_EQ(aware, 7);
    EXPECT_TRUE(form.findChild<kv::DBEdit*>("RZ1")->isReadOnly());
    EXPECT_TRUE(form.findChild<kv::DBCheckBox*>("RzDBCheckB1")->isReadOnly());
    EXPECT_TRUE(form.findChild<kv::DBLookupCombo*>("cxDanWei")->isReadOnly());
    EXPECT_FALSE(form.findChild<QLineEdit*>("plain")->isReadOnly());
    kv::setDataAwareReadOnly(form.findChild<kv::DBMemo*>("RZ16"), false);
    EXPECT_FALSE(form.findChild<kv::DBMemo*>("RZ16")->isReadOnly());
}

TEST(WidgetsDBEdits, ARefusedEditShowsTheFormsMessage)
{
    // The form refuses edits of an approved document; whichever edit the operator types into says why.
    Products p;
    QWidget form;
    auto* code = new kv::DBEdit("RZ1", &form);
    auto* cost = new kv::DBNumberEdit("RZ4", &form);
    auto* remark = new kv::DBMemo("RZ16", &form);
    auto* stop = new kv::DBCheckBox("RzDBCheckB1", "停用", &form);
    auto* unit = new kv::DBLookupCombo("cxDanWei", &form);
    code->bind(&p.set, "ProductID");
    cost->bind(&p.set, "CostPrice");
    remark->bind(&p.set, "Remark");
    stop->bind(&p.set, "Stop");
    unit->setListSource(&p.units, "DWMC", "DWMC");
    unit->bind(&p.set, "ProductDW");
    form.show();
    // Installed after binding and showing, so the handler can be reached only by the actions
    // below. It throws before the set enters edit state; the widget has to catch that, show the
    // message and put its old value back.
    p.set.setBeforeEdit([](kv::DataSet&) { throw kv::Exception("单据已审核，不能修改！"); });

    // One row of the table: act performs the user's input, shown reads the widget as text, and
    // stays is the stored value expected there afterwards. No case changes the row, so the cases
    // do not depend on one another.
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<QString()> shown;
        const char* stays;
    };
    const Case cases[] = {
        {"DBEdit",
         [&] {
             code->setFocus();
             QTest::keyClicks(code, "X");
         },
         [&] { return code->text(); }, "P01"},
        {"DBNumberEdit",
         [&] {
             cost->setFocus();
             QTest::keyClicks(cost, "7");
         },
         [&] { return cost->text(); }, "12.5"},
        {"DBMemo",
         [&] {
             remark->setFocus();
             QTest::keyClicks(remark, "m");
         },
         [&] { return remark->toPlainText(); }, "第一行"},
        {"DBCheckBox", [&] { QTest::mouseClick(stop, Qt::LeftButton); },
         [&] { return QString(stop->isChecked() ? "1" : "0"); }, "0"},
        {"DBLookupCombo",
         [&] {
             unit->setFocus();
             QTest::keyClick(unit, Qt::Key_Down);
         },
         [&] { return unit->currentText(); }, "件"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script for each case keeps its messages apart. The comparison with a list of one
        // also fails if the widget reports the same refusal twice.
        kv::DialogScript script;
        script.answer(kv::mrOk, "单据已审核，不能修改！");
        c.act();
        EXPECT_EQ(script.texts(), QStringList{"单据已审核，不能修改！"});
        EXPECT_EQ(p.set.state(), kv::DataSetState::Browse);
        EXPECT_EQ(c.shown(), QString::fromUtf8(c.stays)) << "the stored value stays shown";
    }
}
