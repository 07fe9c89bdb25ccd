/*
 * Exercises posting messages to forms, either to one form by pointer or to the host's MDI children
 * picked by class name. Recording forms append what reaches messageReceived to a list, so a test
 * posts, flushes Qt's posted events itself and then reads the lists. The MDI tests depend on the
 * host registered with the application, which is shared state and is cleared again before the host
 * object goes.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QScopeGuard>

#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtl/MdiAreaHost.h"

namespace {

struct Received {
    int message;
    qintptr wParam;
    qintptr lParam;
};

// Two form classes that record the messages they receive.
class TRtlMessageForm : public kv::Form {
    Q_OBJECT
public:
    QList<Received> received;

protected:
    void messageReceived(int message, qintptr wParam, qintptr lParam) override
    {
        received.append({message, wParam, lParam});
    }
};

// Inherits the recorder unchanged, so a lookup that accepted derived classes would show up as
// messages in its list.
class TRtlOtherForm : public TRtlMessageForm {
    Q_OBJECT
};

} // namespace

// A module's form class in its namespace is found by its own name.
namespace rtlmodule {
class TRtlModuleForm : public TRtlMessageForm {
    Q_OBJECT
};
} // namespace rtlmodule

namespace {

TEST(RtlFormMessage, APostedMessageArrivesWithItsParametersOnceTheLoopRuns)
{
    TRtlMessageForm form;
    kv::postFormMessage(&form, kv::UserMessage + 1, 7, -3);
    // Still empty here because the message is queued: delivery waits until the next line flushes
    // this form's events.
    EXPECT_TRUE(form.received.isEmpty());
    QCoreApplication::sendPostedEvents(&form);
    ASSERT_EQ(form.received.size(), 1);
    EXPECT_EQ(form.received[0].message, kv::UserMessage + 1);
    EXPECT_EQ(form.received[0].wParam, 7);
    EXPECT_EQ(form.received[0].lParam, -3);
}

TEST(RtlFormMessage, OnlyMdiChildrenOfTheClassReceiveIt)
{
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    // Declared after the host, so it runs before the host is destroyed, and also when an ASSERT
    // leaves the test early.
    const auto unhost = qScopeGuard([] { kv::application().setMdiHost(nullptr); });
    area.show();

    const auto child = [](kv::Form* form) {
        form->setFormStyle(kv::FormStyle::MdiChild);
        form->show();
        return form;
    };
    auto* first = static_cast<TRtlMessageForm*>(child(new TRtlMessageForm));
    auto* second = static_cast<TRtlMessageForm*>(child(new TRtlMessageForm));
    auto* other = static_cast<TRtlOtherForm*>(child(new TRtlOtherForm));
    auto* scoped = static_cast<rtlmodule::TRtlModuleForm*>(child(new rtlmodule::TRtlModuleForm));
    TRtlMessageForm notChild; // same class, not in the host

    // Two matches: first and second. The derived forms do not count under their base's name, and
    // notChild is outside the host.
    EXPECT_EQ(kv::postMdiChildrenMessage(QStringLiteral("TRtlMessageForm"), kv::UserMessage + 1, 1, 1), 2);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(first->received.size(), 1);
    EXPECT_EQ(second->received.size(), 1);
    EXPECT_TRUE(other->received.isEmpty());
    EXPECT_TRUE(notChild.received.isEmpty());

    EXPECT_EQ(kv::postMdiChildrenMessage(QStringLiteral("TRtlOtherForm"), kv::UserMessage + 1, 1, 1), 1);
    EXPECT_EQ(kv::postMdiChildrenMessage(QStringLiteral("TRtlOtherForm"), kv::UserMessage + 2, 0, 0), 1);
    QCoreApplication::sendPostedEvents();
    // Both posts wait in the queue and arrive in posting order, so index 1 holds UserMessage + 2.
    ASSERT_EQ(other->received.size(), 2);
    EXPECT_EQ(other->received[1].message, kv::UserMessage + 2);
    EXPECT_EQ(kv::postMdiChildrenMessage(QStringLiteral("TNoSuchForm"), kv::UserMessage + 1, 1, 1), 0);
    EXPECT_EQ(kv::postMdiChildrenMessage(QStringLiteral("TRtlModuleForm"), kv::UserMessage + 3, 0, 0), 1);
    // The qualified name matches nothing, so only the post under the bare name arrives and scoped
    // ends with one message.
    EXPECT_EQ(kv::postMdiChildrenMessage(QStringLiteral("rtlmodule::TRtlModuleForm"), kv::UserMessage + 3, 0, 0), 0);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(scoped->received.size(), 1);
    EXPECT_EQ(scoped->received[0].message, kv::UserMessage + 3);

    for (kv::Form* form : host.mdiChildren())
        delete form;
}

TEST(RtlFormMessage, NoHostNoMessage)
{
    kv::application().setMdiHost(nullptr);
    EXPECT_EQ(kv::postMdiChildrenMessage(QStringLiteral("TRtlMessageForm"), kv::UserMessage + 1, 1, 1), 0);
}

} // namespace

#include "FormMessageTest.moc"
