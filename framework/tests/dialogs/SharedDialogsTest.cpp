// What several of the small dialogs share: the OK and Cancel pair of the choosers, the one
// instance a module keeps of the others.
#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "kv/framework/ChoiseTypeUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/FilterUnit.h"
#include "kv/framework/UOrderManger.h"
#include "kv/framework/showitem.h"
#include "kv/rtl/Application.h"
#include "kv/rtltest/DialogScript.h"

namespace {

// One chooser closed by one button: how to build it, the class name the script waits for, the
// UTF-8 caption, and the result that showModal() must return for that button.
struct ChooserCase {
    const char* name;
    // A factory and not a finished form, because the parameters are built before any test runs and
    // a form should live within its own test.
    std::function<TOkCancelDialog*()> create;
    const char* className;
    const char* caption;
    const char* button;
    kv::ModalResult answer;
};

void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

class OkCancelChooser : public ::testing::TestWithParam<ChooserCase> {};

TEST_P(OkCancelChooser, CentredOnTheScreenItsButtonAnswersTheCaller)
{
    const ChooserCase c = GetParam();
    // The test owns the form; closing it must hide it and not free it, since it is still read
    // after showModal().
    std::unique_ptr<TOkCancelDialog> form(c.create());
    kv::DialogScript script;
    script.onModal(QString::fromLatin1(c.className), [&](QWidget* dlg) {
        EXPECT_EQ(dlg, form.get());
        EXPECT_EQ(form->caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(form->BitBtn1->text(), "确定");
        EXPECT_EQ(form->BitBtn2->text(), "取消");
        EXPECT_TRUE(form->BitBtn1->isEnabled() && form->BitBtn1->isVisible());
        EXPECT_TRUE(form->BitBtn2->isEnabled() && form->BitBtn2->isVisible());
        EXPECT_TRUE(form->windowFlags().testFlag(Qt::Dialog));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The centres may lie up to 2 pixels apart, horizontal and vertical distance added, which
        // allows for rounding of odd sizes.
        EXPECT_LE((form->geometry().center() - screen.center()).manhattanLength(), 2);
        kv::clickButton(dlg, QString::fromLatin1(c.button));
    });
    EXPECT_EQ(form->showModal(), c.answer);
    EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Choosers, OkCancelChooser,
                         ::testing::Values(ChooserCase{"ShowItemOk", [] { return new TFrmShowItem; }, "TFrmShowItem",
                                                       "显示项目", "BitBtn1", kv::mrOk},
                                           ChooserCase{"ShowItemCancel", [] { return new TFrmShowItem; },
                                                       "TFrmShowItem", "显示项目", "BitBtn2", kv::mrCancel},
                                           ChooserCase{"OrderManagerOk", [] { return new TFrmOrderManager; },
                                                       "TFrmOrderManager", "排序条件设置", "BitBtn1", kv::mrOk},
                                           ChooserCase{"OrderManagerCancel", [] { return new TFrmOrderManager; },
                                                       "TFrmOrderManager", "排序条件设置", "BitBtn2", kv::mrCancel}),
                         [](const ::testing::TestParamInfo<ChooserCase>& info) {
                             // GoogleTest accepts just letters, digits and underscores here, and
                             // the names must differ within the suite.
                             return std::string(info.param.name);
                         });

// A way to reach a dialog that is kept by its module, and whether that dialog stays above other
// windows. The getter is called twice per test, so it has to be repeatable.
struct InstanceCase {
    const char* name;
    std::function<QWidget*()> get;
    bool onTop;
};

void PrintTo(const InstanceCase& c, std::ostream* os) { *os << c.name; }

class ModuleInstance : public ::testing::TestWithParam<InstanceCase> {};

TEST_P(ModuleInstance, CreatedOnceAndHeldByTheApplication)
{
    const InstanceCase c = GetParam();
    QWidget* first = c.get();
    ASSERT_NE(first, nullptr);
    // The same address twice means that the second call has found the first dialog again and built
    // no new one.
    EXPECT_EQ(c.get(), first);
    EXPECT_EQ(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.onTop);
    // The application lists the dialog among its components, so the test holds a plain pointer and
    // deletes nothing.
    EXPECT_TRUE(kv::application().components().contains(first));
}

// The message box is reached by showing a message. The answer is scripted first, because
// ShowDialog waits for the box to close; the script is local, so each call brings its own answer.
QWidget* messageBox()
{
    kv::DialogScript script;
    script.answerModal("TDialog", kv::mrOk);
    ShowDialog(QStringLiteral("x"));
    return currentDialog();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ModuleInstance,
    ::testing::Values(InstanceCase{"MessageBox", messageBox, true},
                      InstanceCase{"Filter", [] { return static_cast<QWidget*>(FormFilterUnit()); }, false},
                      InstanceCase{"Choice", [] { return static_cast<QWidget*>(ChoiseType()); }, true}),
    [](const ::testing::TestParamInfo<InstanceCase>& info) { return std::string(info.param.name); });

} // namespace
