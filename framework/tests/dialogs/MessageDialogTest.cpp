// The scanning message box as the operator meets it: its width follows the text, only a click on
// the visible "OK" closes it.
#include <ostream>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "kv/framework/DialogUnit.h"
#include "kv/rtltest/DialogScript.h"

namespace {

// Widths and positions are in pixels, at 7 per GBK byte: a Chinese character takes two bytes, an
// ASCII one takes one. The form adds 80 to the label, and the 75 pixel button is centred in it.
// "条码A1" is 2*2 + 2 = 6 bytes, so the label is 42, the form 122 and the button at (122 - 75) / 2 =
// 23.
struct SizeCase {
    const char* text;
    int labelWidth;
    int formWidth;
    int buttonLeft;
};

// Found by GoogleTest through the type's namespace, so a failing case is reported by its text and
// not as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.text; }

class MessageDialogSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MessageDialogSize, LabelFormAndButtonFollowTheGbkBytesOfTheText)
{
    const SizeCase c = GetParam();
    kv::DialogScript script;
    // The handler must be in place before ShowDialog, which does not return until the modal box is
    // closed from inside it.
    script.onModal("TDialog", [&](QWidget* dlg) {
        auto* dialog = qobject_cast<TDialog*>(dlg);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->caption(), "Information");
        EXPECT_EQ(dialog->Label1->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(dialog->Label1->width(), c.labelWidth);
        EXPECT_EQ(dialog->width(), c.formWidth);
        EXPECT_EQ(dialog->RzBitBtn1->x(), c.buttonLeft);
        EXPECT_EQ(dialog->Label1->font().pixelSize(), 15);
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    ShowDialog(QString::fromUtf8(c.text));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().at(0).answer, kv::mrOk);
}

// The button is 75 pixels wide; an odd difference is halved toward zero.
INSTANTIATE_TEST_SUITE_P(Texts, MessageDialogSize,
                         ::testing::Values(SizeCase{"条码不存在请重新扫描", 140, 220, 72}, SizeCase{"abc", 21, 101, 13},
                                           SizeCase{"条码A1", 42, 122, 23}, SizeCase{"", 0, 80, 2}));

TEST(MessageDialog, EnterLeavesItOpenAndTheVisibleOkClosesIt)
{
    kv::DialogScript script;
    bool stillOpen = false;
    script.onModal("TDialog", [&](QWidget* dlg) {
        auto* dialog = qobject_cast<TDialog*>(dlg);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(212, 212, 212));
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(dialog->RzBitBtn1->text(), "OK");
        EXPECT_EQ(dialog->Button2->text(), "OK");
        // The second "OK" lies left of the form's edge, out of the operator's sight, yet holds the
        // focus. Return and Enter therefore reach it and not the visible button.
        EXPECT_EQ(dialog->Button2->x(), -80);
        EXPECT_EQ(dialog->focusWidget(), dialog->Button2);
        QTest::keyClick(dialog->Button2, Qt::Key_Return);
        QTest::keyClick(dialog->Button2, Qt::Key_Enter);
        QTest::keyClick(dialog, Qt::Key_Return);
        QApplication::processEvents();
        // Taken while the box is still running, because the click that follows ends it; the result
        // is checked once ShowDialog has returned.
        stillOpen = kv::runningModals().contains(dlg) && dialog->isVisible();
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    ShowDialog(QStringLiteral("箱号已扫描"));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(script.shown().size(), 1);
}

TEST(MessageDialog, TheModuleKeepsOneBoxForEveryMessage)
{
    kv::DialogScript script;
    QList<QWidget*> boxes;
    for (int i = 0; i < 2; ++i) {
        // One handler is queued for each of the two messages shown below.
        script.onModal("TDialog", [&](QWidget* dlg) {
            boxes << dlg;
            kv::clickButton(dlg, u"RzBitBtn1");
        });
    }
    ShowDialog(QStringLiteral("第一条"));
    ShowDialog(QStringLiteral("第二条消息"));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(0), boxes.at(1));
    EXPECT_EQ(currentDialog(), boxes.at(0));
    EXPECT_EQ(currentDialog()->Label1->text(), "第二条消息");
    // The reused box is measured anew: five Chinese characters are 10 bytes, so 70 for the label
    // plus 80.
    EXPECT_EQ(currentDialog()->width(), 10 * 7 + 80);
}

} // namespace
