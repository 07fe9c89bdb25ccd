// The choice dialog as a transfer form's operator meets it: the caller's choices in two columns,
// "确认" refused until one is chosen, the chosen code answered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "kv/framework/ChoiseTypeUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtltest/DialogScript.h"

namespace {

// What a caller does before showing it.
TChoiseType* fillAsCaller(const QString& groupCaption)
{
    // ChoiseType() hands back the same dialog on every call here, so the settings and choices of
    // an earlier test are still in it until they are replaced below.
    TChoiseType* dialog = ChoiseType();
    dialog->setCaption(QStringLiteral("调拨单"));
    dialog->RadioType->setTitle(groupCaption);
    // Must come before the first addItem, otherwise the choices of the previous fill would stay in
    // front of the new ones.
    dialog->clearItems();
    dialog->addItem(QStringLiteral("普通调拨"), QStringLiteral("0"));
    dialog->addItem(QStringLiteral("紧急调拨"), QStringLiteral("1"));
    dialog->addItem(QStringLiteral("退货调拨"), QStringLiteral("2"));
    return dialog;
}

QList<QRadioButton*> radios(TChoiseType* dialog) { return dialog->RadioType->findChildren<QRadioButton*>(); }

TEST(ChoiseType, ConfirmWithoutAChoiceNamesTheGroupAndStaysOpenThenAnswersTheCode)
{
    // The two trailing spaces are deliberate: the refusal text expected below is built from the
    // group title without them.
    TChoiseType* dialog = fillAsCaller(QStringLiteral("调拨类型  "));
    kv::DialogScript script;
    bool openAfterRefusal = false;
    // The reply is registered before the dialog runs because the refusal box opens inside the
    // button click, and something has to close it for the click to return.
    script.answer(kv::mrOk, QStringLiteral("请选择调拨类型"));
    script.onModal("TChoiseType", [&](QWidget* dlg) {
        EXPECT_EQ(dlg, dialog);
        EXPECT_EQ(dialog->caption(), "调拨单");
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(dialog->RzBitBtn1->text(), "确认");
        EXPECT_EQ(dialog->RzBitBtn2->text(), "取消");
        const QList<QRadioButton*> items = radios(dialog);
        // Stops the callback before the at() calls below could index past the end of the list.
        ASSERT_EQ(items.size(), 3);
        EXPECT_EQ(items.at(1)->text(), "紧急调拨");
        // Two columns: the third choice begins the second row.
        EXPECT_GT(items.at(1)->x(), items.at(0)->x());
        EXPECT_EQ(items.at(1)->y(), items.at(0)->y());
        EXPECT_EQ(items.at(2)->x(), items.at(0)->x());
        EXPECT_GT(items.at(2)->y(), items.at(0)->y());
        EXPECT_EQ(dialog->itemIndex(), -1);
        // Nothing is chosen yet, so this click raises the error box and must leave the dialog
        // running.
        kv::clickButton(dlg, u"RzBitBtn1");
        // Lets a close requested by the click take effect first, so that the next line would
        // notice it.
        QApplication::processEvents();
        openAfterRefusal = kv::runningModals().contains(dlg);
        items.at(1)->click();
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    EXPECT_EQ(dialog->showModal(), kv::mrOk);
    EXPECT_TRUE(openAfterRefusal);
    ASSERT_EQ(script.texts(), QStringList{"请选择调拨类型"});
    ASSERT_EQ(script.shown().size(), 2); // the dialog, then the box
    EXPECT_EQ(script.shown().at(1).messageKind, kv::MessageKind::Error);
    // Index 1 is the second choice added, and its value is the second argument given to addItem,
    // not the visible text.
    EXPECT_EQ(dialog->itemIndex(), 1);
    EXPECT_EQ(dialog->itemValue(), "1");
}

TEST(ChoiseType, ItsOwnCaptionUntilTheCallerSetsOne)
{
    // A separate instance, so nothing filled into the shared dialog by other tests can show up
    // here.
    TChoiseType fresh;
    EXPECT_EQ(fresh.caption(), "选择类型");
    EXPECT_EQ(fresh.itemCount(), 0);
    EXPECT_EQ(fresh.itemIndex(), -1);
}

TEST(ChoiseType, CancelAnswersCancelWithoutAMessage)
{
    TChoiseType* dialog = fillAsCaller(QStringLiteral("类型"));
    kv::DialogScript script;
    script.onModal("TChoiseType", [](QWidget* dlg) { kv::clickButton(dlg, u"RzBitBtn2"); });
    EXPECT_EQ(dialog->showModal(), kv::mrCancel);
    EXPECT_TRUE(script.texts().isEmpty());
}

TEST(ChoiseType, TheReusedDialogForgetsTheLastChoiceWhenRefilled)
{
    TChoiseType* dialog = fillAsCaller(QStringLiteral("调拨类型"));
    dialog->setItemIndex(2);
    EXPECT_EQ(dialog->itemValue(), "2");
    TChoiseType* again = fillAsCaller(QStringLiteral("调拨类型"));
    EXPECT_EQ(again, dialog);
    EXPECT_EQ(again->itemCount(), 3);
    // Buttons merely waiting for deferred deletion would still be found as children, so a count of
    // three also shows that the first set has already left the group.
    EXPECT_EQ(radios(again).size(), 3);
    EXPECT_EQ(again->itemIndex(), -1);
    EXPECT_TRUE(again->itemValue().isEmpty());
    EXPECT_TRUE(kv::application().components().contains(again));
}

} // namespace
