/*
 * Enters, edits, finds and deletes suppliers in the TManufacturer window and compares the rows of
 * SupplierList before and after. Most fields are typed, while choose and pickChannel handle the
 * price and the channel, which are picked. The channel chooser is a modal dialog, so its steps are
 * registered first and run once the click on the field's button opens it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "FormSession.h"

namespace {

using namespace kvtest::FormSteps;

// setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so it is
// emitted here for the handlers that wait for it. A text that is not in the list gives index -1
// and ends this function, but not the calling test.
void choose(kv::Form* form, QStringView name, const QString& text)
{
    auto* combo = kv::widgetByName<kv::DBLookupCombo>(form, name);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

QStringList listTexts(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Picks the channel with the two-list chooser, which first shows the supplier's own channel chosen.
void pickChannel(kvtest::ClientSession& session, kv::Form* form, const QString& code, QStringList* chosenAtStart)
{
    // chosenAtStart is captured as a pointer and written while the dialog runs, so the caller's
    // list must still exist then.
    session.dialogs().onModal(QStringLiteral("TChoiseArea"), [code, chosenAtStart](QWidget* dlg) {
        auto* chosen = kv::widgetByName<QListWidget>(dlg, u"AreaList");
        *chosenAtStart = listTexts(chosen);
        // A channel already chosen is taken out before the new one is added. A new supplier may
        // have none, hence the check.
        if (chosen->count() > 0) {
            chosen->setCurrentRow(0);
            kv::clickButton(dlg, u"btnDelete");
        }
        auto* choices = kv::widgetByName<QListWidget>(dlg, u"NAreaList");
        // The separator belongs to the search text: "01" alone would also match 0101 and 0102,
        // while "01---" matches only the entry of that code.
        const auto found = choices->findItems(code + QStringLiteral("---"), Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1);
        choices->setCurrentItem(found.first());
        kv::clickButton(dlg, u"btnAdd");
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZB1")->button()->click();
}

struct ManufacturerSession : FormSession {
    ManufacturerSession() : FormSession(adminSession(), QStringLiteral("TManufacturer")) {}
    QStringList suppliers()
    {
        // A saved supplier reads like "G04:新厂:0101:InPrice2:0": code, name, channel, price field
        // and discount.
        return column(client.server(),
                      QStringLiteral("select SupplierID, SupplierName, QDDM, JGXZ, ZK from SupplierList order by 1"));
    }
};

TEST(Manufacturer, ASupplierNeedsAChannelAPriceAndADiscountAndAFreeCodeAndName)
{
    struct Case {
        const char* code;
        const char* name;
        const char* channel; // nullptr: none chosen
        const char* price;
        const char* discount;
        const char* message; // nullptr: saved
    };
    // Each refused row breaks one rule. The saved one has discount 0, which shows that zero counts
    // as a value while a blank does not. It has to stay last, because the refused cases compare
    // with the rows read before the loop.
    const Case cases[] = {
        {"G04", "新厂", nullptr, "进价一", "1", "请选择渠道！"},
        {"G04", "新厂", "0101", nullptr, "1", "请输入价格信息！"},
        {"G04", "新厂", "0101", "进价一", "", "请输入折扣信息！"},
        {"G01", "新厂", "0101", "进价一", "1", "厂商代号重复,请重新输入！"},
        {"G04", "华南面料行", "0101", "进价一", "1", "厂商名称重复,请重新输入！"},
        {"G04", "新厂", "0101", "进价二", "0", nullptr}, // no area and no class needed
    };
    ManufacturerSession s;
    EXPECT_EQ(s.form->caption(), QStringLiteral("厂商维护"));
    const QStringList before = s.suppliers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "saved");
        kv::clickButton(s.form, u"btnNew");
        type(s.form, u"RZ1", u8(c.code));
        type(s.form, u"RZ2", u8(c.name));
        QStringList chosen;
        if (c.channel)
            pickChannel(s.client, s.form, u8(c.channel), &chosen);
        if (c.price)
            choose(s.form, u"cxDBLookupC2", u8(c.price));
        type(s.form, u"RZ3", u8(c.discount));
        if (c.message) {
            s.client.dialogs().answer(kv::mrOk, u8(c.message));
            kv::clickButton(s.form, u"btnSave");
            s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
            kv::clickButton(s.form, u"BtnCancel");
            EXPECT_EQ(s.suppliers(), before);
        } else {
            kv::clickButton(s.form, u"btnSave");
            EXPECT_EQ(s.suppliers().size(), before.size() + 1);
            EXPECT_TRUE(s.suppliers().contains(u8("G04:新厂:0101:InPrice2:0")))
                << s.suppliers().join(u' ').toStdString();
        }
    }
}

TEST(Manufacturer, TheChannelChooserOffersTheSuppliersOwnChannelAsChosenAndTheDiscountStaysInRange)
{
    ManufacturerSession s;
    s.selectCode(QStringLiteral("G01"));
    kv::clickButton(s.form, u"btnEdit");
    QStringList chosen;
    pickChannel(s.client, s.form, QStringLiteral("0102"), &chosen);
    // G01 starts with channel 01, which the chooser must show as chosen before anything is moved.
    EXPECT_EQ(chosen, QStringList{u8("01---总部渠道")});
    // The editor shows the channel's name, while the saved row below holds its code 0102.
    EXPECT_EQ(kv::editText(s.form, u"RZB1"), QStringLiteral("华东代理"));

    // A discount of 1.5 is refused on leaving the editor; 0 is taken.
    auto* discount = kv::widgetByName<QLineEdit>(s.form, u"RZ3");
    type(s.form, u"RZ3", QStringLiteral("1.5"));
    // Qt delivers focus events only in an active window, which a test run may not have, so
    // FocusOut is sent to the editor by hand after the focus has moved.
    const auto leave = [&] {
        kv::widgetByName<QLineEdit>(s.form, u"RZ4")->setFocus();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(discount, &out);
    };
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("折扣必须在0~1之间！"));
    leave();
    // leave() moved the focus to RZ4, so finding it here shows that the refusal brought it back.
    EXPECT_EQ(s.form->focusWidget(), discount);
    type(s.form, u"RZ3", QStringLiteral("0"));
    leave();
    EXPECT_NE(s.form->focusWidget(), discount);

    // Enter on the form saves; F2 does nothing here.
    s.form->setFocus();
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(s.form, &f2);
    // The save button is still enabled, so the row is still being edited and F2 has not saved it.
    EXPECT_TRUE(enabled(s.form, u"btnSave"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(s.form, &enter);
    // The row carries both edits made above, channel 0102 and discount 0, and keeps its price
    // InPrice1.
    EXPECT_TRUE(s.suppliers().contains(u8("G01:演示成衣厂:0102:InPrice1:0"))) << s.suppliers().join(u' ').toStdString();
}

TEST(Manufacturer, TheFindPanelJoinsItsConditionsAndDeleteSendsTheCodeQuoted)
{
    ManufacturerSession s;
    kv::clickButton(s.form, u"btnLocate");
    kv::widgetByName<QCheckBox>(s.form, u"CheckBox5")->setChecked(true);
    kv::setEditText(s.form, u"Edit2", QStringLiteral("厂"));
    kv::widgetByName<QCheckBox>(s.form, u"CheckBox3")->setChecked(true);
    auto* classes = kv::widgetByName<QComboBox>(s.form, u"LookupClass");
    // findData looks for the class by its stored code, whatever text the list shows.
    classes->setCurrentIndex(classes->findData(QStringLiteral("01")));
    kv::clickButton(s.form, u"RzBitBtn2");
    auto* grid = kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1");
    // Both conditions are ticked, and a single supplier meets them together. The delete below acts
    // on this row.
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 0).trimmed(), QStringLiteral("G03"));

    const QStringList before = s.suppliers();
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前厂商信息将被删除，请确认是否继续"));
    kv::clickButton(s.form, u"btnDelete");
    EXPECT_TRUE(
        sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR")).last().contains(QStringLiteral("'G03'")));
    QStringList left = before;
    left.removeIf([](const QString& row) { return row.startsWith(u"G03:"); });
    // Makes sure that exactly one G03 row was taken out of the expected list; with none removed,
    // the next comparison would accept a delete that did nothing.
    EXPECT_EQ(left.size(), before.size() - 1);
    EXPECT_EQ(s.suppliers(), left);
}

} // namespace
