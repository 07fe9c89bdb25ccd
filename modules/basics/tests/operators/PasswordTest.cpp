/*
 * Tests the TUpdateOpPassFrm window as operator U001, who logs in with 1234. Each attempt fills
 * three edits and confirms, then the message and the digest stored in UserList are compared.
 * Expected digests are built from capitals because a new password is stored trimmed and in upper
 * case. The last test checks that the digest held by the data module follows the change, so that a
 * later connection can log in.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"

#include "OperatorsFixture.h"

namespace {

// The change-password window as the shell's fixed menu entry "修改密码" opens it: by its class name.
kv::Form* openFromMenu(optest::Session& s) { return s.client.openForm(QStringLiteral("TUpdateOpPassFrm")); }

// The final click brings up the message box, so its answer must be scripted before this is called.
void fill(kv::Form* form, const QString& old, const QString& fresh, const QString& again)
{
    kv::setEditText(form, u"LabeledEdit2", old);
    kv::setEditText(form, u"LabeledEdit3", fresh);
    kv::setEditText(form, u"LabeledEdit4", again);
    optest::click(form, "RzBitBtn1");
}

kvtest::ClientSessionOptions shopOperator()
{
    kvtest::ClientSessionOptions o;
    o.operatorCode = QStringLiteral("U001");
    o.password = QStringLiteral("1234");
    return o;
}

QString storedDigest(optest::Session& s)
{
    return s.value(QStringLiteral("SELECT PWD FROM UserList WHERE ULDM='U001'"));
}

TEST(UpdateOpPass, ChangesTheOwnPasswordWithItsMessages)
{
    optest::Session s(shopOperator());
    kv::Form* form = openFromMenu(s);
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(form, u"LabeledEdit2")->isVisible());
    struct Step {
        const char* old;
        const char* fresh;
        const char* again;
        const char* message;
        // The digest expected in the database after the step; a refused step leaves the earlier
        // one in place.
        QString stored;
    };
    const QString before = optest::md5(QStringLiteral("1234"));
    // One form serves all steps, so each starts from the password last accepted: 1234, then NEW,
    // then none. Outer blanks do not count, so " new" and "new " agree and are stored as NEW, but
    // the two entries are compared with their case, so new against neW is refused.
    const Step steps[] = {
        {"123", "new", "new", "旧密码输入错误！", before},
        {" 1234 ", "new", "neW", "两次密码输入不一致！", before},
        {" 1234 ", " new", "new ", "密码已经修改，请牢记！", optest::md5(QStringLiteral("NEW"))},
        // The second change asks for the new password as the old one.
        {"1234", "x", "x", "旧密码输入错误！", optest::md5(QStringLiteral("NEW"))},
        {"NEW", "", "", "密码已经修改，请牢记！", optest::md5(QString())},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.message);
        s.client.dialogs().answer(kv::mrOk, QString::fromUtf8(st.message));
        fill(form, QString::fromUtf8(st.old), QString::fromUtf8(st.fresh), QString::fromUtf8(st.again));
        EXPECT_EQ(s.client.dialogs().lastText(), QString::fromUtf8(st.message));
        EXPECT_EQ(storedDigest(s), st.stored);
    }
    // Accepted: the edits cleared, and without a password the old one is not asked for.
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(form, u"LabeledEdit3")->text().isEmpty());
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(form, u"LabeledEdit2")->isVisible());
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("密码已经修改，请牢记！"));
    // LabeledEdit2 is hidden now, and the text put into it must not affect the outcome.
    fill(form, QStringLiteral("ignored"), QStringLiteral("abc"), QStringLiteral("abc"));
    EXPECT_EQ(storedDigest(s), optest::md5(QStringLiteral("ABC")));
}

TEST(UpdateOpPass, AnOperatorWithoutPasswordIsNotAskedForTheOldOne)
{
    optest::Session s(shopOperator());
    // Having no password means storing the digest of the empty text. It is set before the form
    // opens, so the old-password edit is already hidden at the first look.
    s.exec(QStringLiteral("UPDATE UserList SET PWD='%1' WHERE ULDM='U001'").arg(optest::md5(QString())));
    kv::Form* form = openFromMenu(s);
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(form, u"LabeledEdit2")->isVisible());
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("密码已经修改，请牢记！"));
    fill(form, QString(), QStringLiteral("pw"), QStringLiteral("pw"));
    EXPECT_EQ(storedDigest(s), optest::md5(QStringLiteral("PW")));
    // Once a password exists, the same open form asks for the old one again.
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(form, u"LabeledEdit2")->isVisible());
}

// The login the client presents on the connections it opens later carries the new password.
TEST(UpdateOpPass, TheNextReconnectLogsInWithTheNewPassword)
{
    optest::Session s(shopOperator());
    kv::Form* form = openFromMenu(s);
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("密码已经修改，请牢记！"));
    fill(form, QStringLiteral("1234"), QStringLiteral("next"), QStringLiteral("next"));
    EXPECT_EQ(kv::dataModule()->operatorDigest(), optest::md5(QStringLiteral("NEXT")));
    const auto connection = s.client.server().connectBare();
    // UserList now holds the digest of NEXT, so a login that still presented the one for 1234
    // would not match it.
    EXPECT_NO_THROW(PresentOperatorLogin(*connection));
}

} // namespace
