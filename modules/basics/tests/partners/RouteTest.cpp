#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// The codes the parent-channel chooser holds in both lists; it closes with OK after choosing pick
// (when given).
QStringList openParentChooser(kvtest::ClientSession& session, kv::Form* form, const QString& pick = QString())
{
    QStringList offered;
    session.dialogs().onModal(QStringLiteral("TChoiseArea"), [&offered, pick](QWidget* dlg) {
        for (const char16_t* list : {u"NAreaList", u"AreaList"}) {
            auto* widget = kv::widgetByName<QListWidget>(dlg, list);
            for (int k = 0; k < widget->count(); ++k)
                offered << widget->item(k)->text().section(QStringLiteral("---"), 0, 0);
        }
        offered.sort();
        if (!pick.isEmpty()) {
            auto* choices = kv::widgetByName<QListWidget>(dlg, u"NAreaList");
            choices->setCurrentItem(choices->findItems(pick + QStringLiteral("---"), Qt::MatchStartsWith).value(0));
            kv::clickButton(dlg, u"btnAdd");
        }
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZB1")->button()->click();
    return offered;
}

void selectChannel(kv::Form* form, const QString& code)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->cellText(r, 0) == code)
            grid->setCurrentRow(r);
}

QStringList channels(kvtest::TestServer& server)
{
    return column(server, QStringLiteral("select QDDM from Route order by QDDM"));
}

// The demo channels 0101 and 0102 hang under 01; 0103 is added under 0101.
TEST(Channels, TheParentChooserLeavesOutTheChannelAndEverythingBelowIt)
{
    kvtest::ClientSession session(
        adminSession({QStringLiteral("INSERT INTO Route (QDDM, QDMC, SJQD) VALUES ('0103', '华东加盟', '0101');")}));
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TRoute"));
    const QStringList all = channels(session.server());
    const struct {
        const char* channel;
        QStringList leftOut;
    } cases[] = {
        {"01", {QStringLiteral("01"), QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103")}},
        {"0101", {QStringLiteral("0101"), QStringLiteral("0103")}},
        {"0103", {QStringLiteral("0103")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        selectChannel(form, QString::fromUtf8(c.channel));
        kv::clickButton(form, u"btnEdit");
        QStringList expected = all;
        for (const QString& code : c.leftOut)
            expected.removeAll(code);
        EXPECT_EQ(openParentChooser(session, form), expected);
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消，请确认是否继续？"));
        kv::clickButton(form, u"BtnCancel");
    }

    // A new channel may take any parent; it must take one.
    kv::clickButton(form, u"btnNew");
    type(form, u"RZ1", QStringLiteral("Q'9"));
    type(form, u"RZ2", QStringLiteral("新渠道"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("请选择上级渠道！"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(openParentChooser(session, form, QStringLiteral("0103")), all);
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(column(session.server(), QStringLiteral("select SJQD from Route where QDDM = 'Q''9'")),
              QStringList{QStringLiteral("0103")});
    kv::clickButton(form, u"btnClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
