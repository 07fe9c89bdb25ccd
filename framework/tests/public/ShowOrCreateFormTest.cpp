/*
 * Checks how a window is found again or created from its class, inside a real MDI area. The
 * fixture makes its own area the application's MDI host and notes the forms that already exist, so
 * that afterwards it can delete just the new ones and put the old host back. The tests then call
 * the function with a form variable and look at two results: the variable, which is set only when
 * a window was found, and the state of the windows themselves.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MdiAreaHost.h"
#include "kv/rtlcore/ClassRegistry.h"

namespace {

// A document window as the module forms make one: an MDI child with an edit.
class TNoticeForm : public kv::Form {
    Q_OBJECT
public:
    TNoticeForm()
    {
        setObjectName(QStringLiteral("NoticeForm"));
        setFormStyle(kv::FormStyle::MdiChild);
        setCaption(QStringLiteral("采购收货通知单"));
        auto* edit = new QLineEdit(this);
        // Focus given to the form goes on to the edit, so the focus test looks for a focused
        // widget inside the form, not the form itself.
        setFocusProxy(edit);
        resize(400, 300);
    }
};

// Adds nothing but a meta-object of its own, which is enough to tell an exact class match from an
// inherited one.
class TNoticeFormDerived : public TNoticeForm {
    Q_OBJECT
};

// A window that is no MDI child.
class TPlainForm : public kv::Form {
    Q_OBJECT
};

// Describes a class by name, meta-object and factory function, so the tested function can both
// search for its windows and make one.
template <typename T>
kv::ClassInfo classOf()
{
    return kv::ClassInfo{QString::fromLatin1(T::staticMetaObject.className()), &T::staticMetaObject,
                         &kv::createInstance<T>, QString()};
}

// Holds the MDI area and the state to restore around each test.
class ShowOrCreate : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.resize(1024, 768);
        area.show();
        previousHost = kv::application().mdiHost();
        kv::application().setMdiHost(&host);
        // Taken before the test body runs; forms missing from this list are treated as the test's
        // own.
        before = kv::Form::forms();
    }
    void TearDown() override
    {
        // Forms are deleted while the test's host is still installed, and the previous host
        // returns before the area and host members are destroyed.
        for (kv::Form* form : kv::Form::forms())
            if (!before.contains(form))
                delete form;
        kv::application().setMdiHost(previousHost);
    }

    // Compares meta-objects for identity, so a TNoticeFormDerived is not counted as a TNoticeForm.
    template <typename T>
    QList<kv::Form*> formsOf() const
    {
        QList<kv::Form*> result;
        for (kv::Form* form : kv::Form::forms())
            if (form->metaObject() == &T::staticMetaObject)
                result << form;
        return result;
    }
    // A form shown in the area sits directly inside its sub-window; for any other parent the cast
    // gives null.
    static QMdiSubWindow* subWindowOf(kv::Form* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

    QMdiArea area;
    // Declared after the area it points to, so it is built later and destroyed earlier.
    kv::MdiAreaHost host{&area};
    kv::MdiHost* previousHost = nullptr;
    QList<kv::Form*> before;
};

TEST_F(ShowOrCreate, WithoutSuchAWindowANewOneIsCreatedAndFormRefersToNothing)
{
    // An unrelated form as the starting value shows that the variable is really cleared, not just
    // left null.
    TPlainForm other;
    kv::Form* form = &other;
    ShowOrCreateForm(classOf<TNoticeForm>(), form);
    EXPECT_EQ(form, nullptr);
    const QList<kv::Form*> created = formsOf<TNoticeForm>();
    ASSERT_EQ(created.size(), 1);
    EXPECT_TRUE(created.first()->isVisible());
    EXPECT_EQ(host.mdiChildren(), created);
    EXPECT_EQ(host.activeMdiChild(), created.first());
    EXPECT_TRUE(kv::application().components().contains(created.first())); // owned by the application
}

TEST_F(ShowOrCreate, AMinimisedWindowComesBackInItsNormalSizeInFrontWithTheFocus)
{
    kv::Form* form = nullptr;
    ShowOrCreateForm(classOf<TNoticeForm>(), form);
    // value(0) gives null for an empty list, so the check below fails cleanly where first() would
    // not.
    kv::Form* notice = formsOf<TNoticeForm>().value(0);
    ASSERT_NE(notice, nullptr);
    // Of the derived class, so it takes the front place without adding to the count of TNoticeForm
    // windows checked at the end.
    auto* other = new TNoticeFormDerived;
    other->show();
    host.minimizeMdiChild(notice);
    host.activateMdiChild(other);
    ASSERT_TRUE(subWindowOf(notice)->isMinimized());
    ASSERT_EQ(host.activeMdiChild(), other);

    ShowOrCreateForm(classOf<TNoticeForm>(), form);
    EXPECT_EQ(form, notice);
    EXPECT_FALSE(subWindowOf(notice)->isMinimized());
    EXPECT_EQ(subWindowOf(notice)->size(), subWindowOf(other)->size()); // the normal size, as the other
    EXPECT_EQ(host.activeMdiChild(), notice);
    // Stacking order lists the topmost sub-window last.
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), subWindowOf(notice));
    // The focus within the frame (it reaches the screen when the frame's window is active).
    EXPECT_TRUE(notice->isAncestorOf(area.focusWidget()));
    EXPECT_EQ(formsOf<TNoticeForm>().size(), 1); // no second window
    EXPECT_EQ(host.mdiChildren().size(), 2);
}

TEST_F(ShowOrCreate, AHiddenWindowIsMadeVisible)
{
    auto* notice = new TNoticeForm;
    notice->show();
    // Hiding the form must hide its frame too, so showing it again has to bring back both.
    notice->hide();
    ASSERT_FALSE(subWindowOf(notice)->isVisible());
    kv::Form* form = nullptr;
    ShowOrCreateForm(classOf<TNoticeForm>(), form);
    EXPECT_EQ(form, notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(subWindowOf(notice)->isVisible());
    EXPECT_EQ(host.activeMdiChild(), notice);

    // A top-level window hidden and never shown.
    auto* plain = new TPlainForm;
    ShowOrCreateForm(classOf<TPlainForm>(), form);
    EXPECT_EQ(form, plain);
    EXPECT_TRUE(plain->isVisible());
}

TEST_F(ShowOrCreate, AWindowOfADerivedClassDoesNotCount)
{
    auto* derived = new TNoticeFormDerived;
    derived->show();
    // The variable already points to a derived window, yet it ends up null because that window is
    // no match.
    kv::Form* form = derived;
    ShowOrCreateForm(classOf<TNoticeForm>(), form);
    EXPECT_EQ(form, nullptr);
    const QList<kv::Form*> created = formsOf<TNoticeForm>();
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(host.mdiChildren(), QList<kv::Form*>({derived, created.first()}));
    EXPECT_EQ(host.activeMdiChild(), created.first());
}

TEST_F(ShowOrCreate, TheFirstWindowInCreationOrderIsTaken)
{
    auto* first = new TNoticeForm;
    first->show();
    auto* second = new TNoticeForm;
    second->show();
    // The second window is in front, so choosing the first shows that creation order decides, not
    // activity.
    ASSERT_EQ(host.activeMdiChild(), second);
    kv::Form* form = nullptr;
    ShowOrCreateForm(classOf<TNoticeForm>(), form);
    EXPECT_EQ(form, first);
    EXPECT_EQ(host.activeMdiChild(), first);
}

// Creation alone does not show a plain form, while the MDI child in the first test was visible at
// once.
TEST_F(ShowOrCreate, ANewWindowThatIsNoMdiChildIsCreatedHidden)
{
    kv::Form* form = nullptr;
    ShowOrCreateForm(classOf<TPlainForm>(), form);
    EXPECT_EQ(form, nullptr);
    ASSERT_EQ(formsOf<TPlainForm>().size(), 1);
    EXPECT_FALSE(formsOf<TPlainForm>().first()->isVisible());
}

} // namespace

#include "ShowOrCreateFormTest.moc"
