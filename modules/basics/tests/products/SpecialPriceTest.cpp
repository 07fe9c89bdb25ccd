/*
 * Tests the dialog that builds a special price rule from ticked property values and one price.
 * runDialog creates the dialog by its class name and shows it modally, while the test's callback
 * ticks entries, reads the rule through the dialog's invokable methods and presses its buttons.
 * Lists 1, 2, 4 and 7 are used as properties and list 9 as the prices. Entries read "code-name",
 * and the rule splits them into codes and names.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QListWidgetItem>

#include "kv/rtl/Form.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/CheckListBox.h"

#include "ProductsFixture.h"

namespace {

using kvtest::BasicsSession;

// Property seven has values only in this test's database.
const QStringList kFixture{QStringLiteral("insert into SpProperty7 (GGDM, GGMC) values ('A', '棉'), ('B', '麻'), "
                                          "('C', '丝')")};

kv::CheckListBox* list(QWidget* dialog, int n)
{
    return kv::widgetByName<kv::CheckListBox>(dialog, QStringLiteral("CheckListBox%1").arg(n));
}

// Ticks or unticks an entry as the operator does.
void tick(QWidget* dialog, int n, const QString& text, bool on = true)
{
    kv::CheckListBox* box = list(dialog, n);
    // The text must be the whole entry, such as "01-上衣". A text that is not listed gives -1, which
    // the assertion stops before it is used as a row.
    const int index = int(box->entries().indexOf(text));
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentRow(index);
    box->item(index)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Calls a method of the dialog by name and returns its text. The method must be invokable and take
// no argument when property is 0, otherwise one int.
QString result(QWidget* dialog, const char* method, int property = 0)
{
    QString value;
    if (property == 0)
        QMetaObject::invokeMethod(dialog, method, Q_RETURN_ARG(QString, value));
    else
        QMetaObject::invokeMethod(dialog, method, Q_RETURN_ARG(QString, value), Q_ARG(int, property));
    return value;
}

// Runs the dialog modally; drive ticks and presses its buttons.
kv::ModalResult runDialog(BasicsSession& s, const std::function<void(QWidget*)>& drive)
{
    auto* dialog = qobject_cast<kv::Form*>(kv::getClass(QStringLiteral("TCustomerDefineSpPriceForm")).create());
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr)
        return kv::mrNone;
    // The callback is registered first, since showModal comes back only when the dialog has been
    // closed.
    s.session->dialogs().onModal(QStringLiteral("TCustomerDefineSpPriceForm"), drive);
    const kv::ModalResult answer = dialog->showModal();
    delete dialog;
    return answer;
}

TEST(SpecialPrices, TheRuleHoldsTheTickedCodesNamesAndOnePrice)
{
    BasicsSession s(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"), kFixture);
    const kv::ModalResult answer = runDialog(s, [](QWidget* dialog) {
        EXPECT_EQ(kv::widgetByName<QGroupBox>(dialog, u"RzGroupBox1")->title(), QStringLiteral("大类   "));
        EXPECT_EQ(kv::widgetByName<QGroupBox>(dialog, u"RzGroupBox9")->title(), QStringLiteral("选择价格 "));
        // Only the price rows of PriceID "1".
        EXPECT_EQ(list(dialog, 9)->entries(),
                  (QStringList{QStringLiteral("OutPrice1-零售价"), QStringLiteral("OutPrice2-批发价"),
                               QStringLiteral("OutPrice3-配货价"), QStringLiteral("OutPrice4-会员价")}));
        tick(dialog, 1, QStringLiteral("01-上衣"));
        tick(dialog, 1, QStringLiteral("03-鞋类"));
        tick(dialog, 7, QStringLiteral("B-麻"));
        tick(dialog, 7, QStringLiteral("C-丝"));
        // C is ticked and then unticked, so property seven must end with B alone, giving "B," and
        // "麻,".
        tick(dialog, 7, QStringLiteral("C-丝"), false);
        tick(dialog, 9, QStringLiteral("OutPrice2-批发价"));
        // The price list keeps a single tick: choosing OutPrice1 takes the tick off OutPrice2.
        tick(dialog, 9, QStringLiteral("OutPrice1-零售价"));
        EXPECT_EQ(list(dialog, 9)->checkedTexts(), QStringList{QStringLiteral("OutPrice1-零售价")});
        // Every code is followed by a comma, the last one too: two ticks give "01,03,", and a
        // property without ticks gives an empty text.
        EXPECT_EQ(result(dialog, "propertyCodes", 1), QStringLiteral("01,03,"));
        EXPECT_EQ(result(dialog, "propertyNames", 1), QStringLiteral("上衣,鞋类,"));
        EXPECT_EQ(result(dialog, "propertyCodes", 7), QStringLiteral("B,"));
        EXPECT_EQ(result(dialog, "propertyNames", 7), QStringLiteral("麻,"));
        EXPECT_EQ(result(dialog, "propertyCodes", 2), QString());
        EXPECT_EQ(result(dialog, "priceColumn"), QStringLiteral("OutPrice1"));
        kv::clickButton(dialog, u"RzBitBtn1");
    });
    EXPECT_EQ(answer, kv::mrOk);
}

TEST(SpecialPrices, OkWantsAPropertyValueAndAPrice)
{
    BasicsSession s;
    // Answers are queued in the order the messages appear: the first OK has a price but no
    // property, the second a property but no price.
    s.session->dialogs().answer(kv::mrOk, QStringLiteral("请选择商品属性！！！"));
    s.session->dialogs().answer(kv::mrOk, QStringLiteral("请选择价格！！！"));
    const kv::ModalResult answer = runDialog(s, [](QWidget* dialog) {
        tick(dialog, 9, QStringLiteral("OutPrice3-配货价"));
        kv::clickButton(dialog, u"RzBitBtn1");
        tick(dialog, 4, QStringLiteral("M-男"));
        tick(dialog, 9, QStringLiteral("OutPrice3-配货价"), false);
        EXPECT_EQ(result(dialog, "priceColumn"), QString());
        kv::clickButton(dialog, u"RzBitBtn1");
        // A refused OK leaves the dialog open, so it takes the cancel button to end it, and the
        // result is mrCancel.
        kv::clickButton(dialog, u"RzBitBtn2");
    });
    EXPECT_EQ(answer, kv::mrCancel);
}

} // namespace
