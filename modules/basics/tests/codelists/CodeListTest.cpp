#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

kvtest::ClientSessionOptions loggingSession()
{
    kvtest::ClientSessionOptions options;
    options.server.logCalls = true;
    return options;
}

QStringList column(kvtest::TestServer& server, const QString& sql)
{
    const kv::RecordSet rows = kvtest::query(*server.connect(), sql);
    QStringList values;
    for (int r = 0; r < rows.rowCount(); ++r)
        values << rows.textAt(r, 0);
    return values;
}

QList<kvtest::LoggedCall> callsOf(const kvtest::TestServer& server, const QString& method)
{
    QList<kvtest::LoggedCall> calls;
    for (const kvtest::LoggedCall& call : kvtest::withoutLogins(kvtest::loggedCalls(server)))
        if (call.method == method)
            calls << call;
    return calls;
}

// Types into a data-aware edit as the operator does (replacing its text).
void type(kv::Form* form, QStringView name, const QString& text)
{
    auto* edit = kv::widgetByName<QLineEdit>(form, name);
    edit->setFocus();
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}

bool enabled(kv::Form* form, QStringView name) { return kv::widgetByName<QToolButton>(form, name)->isEnabled(); }

TEST(BrandList, ANewBrandIsCheckedAndSavedAsOneBatch)
{
    kvtest::ClientSession session(loggingSession());
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TPinPai"));
    EXPECT_EQ(form->caption(), QStringLiteral("品牌维护"));
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("演示"));
    EXPECT_TRUE(enabled(form, u"btnNew"));
    EXPECT_FALSE(enabled(form, u"btnSave"));

    kv::clickButton(form, u"btnNew");
    EXPECT_TRUE(enabled(form, u"btnSave"));
    EXPECT_FALSE(kv::widgetByName<kv::DBEdit>(form, u"RZ1")->isReadOnly());
    session.dialogs().answer(kv::mrOk, QStringLiteral("请输入品牌代码！"));
    type(form, u"RZ1", QStringLiteral("   "));
    kv::clickButton(form, u"btnSave");
    session.dialogs().answer(kv::mrOk, QStringLiteral("品牌代号重复,请重新输入！"));
    type(form, u"RZ1", QStringLiteral("01"));
    type(form, u"RZ2", QStringLiteral("另一个"));
    kv::clickButton(form, u"btnSave");
    EXPECT_TRUE(callsOf(session.server(), QStringLiteral("SaveADOData")).isEmpty());

    type(form, u"RZ1", QStringLiteral("O'1"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(callsOf(session.server(), QStringLiteral("SaveADOData")).size(), 1);
    EXPECT_EQ(column(session.server(), QStringLiteral("select PPMC from PinPai where PPDM='O''1'")),
              QStringList{QStringLiteral("另一个")});
    EXPECT_FALSE(enabled(form, u"btnSave"));
    EXPECT_TRUE(kv::widgetByName<kv::DBEdit>(form, u"RZ1")->isReadOnly());
    EXPECT_EQ(grid->rowCount(), 2);
}

} // namespace
