/*
 * Drives the barcode layout form through its own buttons and edits and compares the rows of the
 * BarCode table with a snapshot taken before the first change. One new row is followed through a
 * refused insert, a corrected save and a deletion, so each step depends on the state the step
 * before it left behind. A second session opens the same form for a restricted operator and looks
 * only at which buttons are visible.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

const QStringList RefusePriority99 = {
    QStringLiteral("CREATE TRIGGER refuse_layout BEFORE INSERT ON BarCode WHEN new.PRI = 99 "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;")};

QStringList layouts(kvtest::TestServer& server)
{
    return column(server, QStringLiteral("select spstart, splengh, G1start, G1lengh, G2start, G2lengh, PRI "
                                         "from BarCode order by id"));
}

void typeLayout(kv::Form* form, const QStringList& values)
{
    // values[k] goes into edits[k], so callers list the values in the column order layouts()
    // reads, with PRI last. There are seven editors, so no more than seven values may be passed.
    const char16_t* const edits[] = {u"Edit1", u"Edit2", u"Edit3", u"Edit4", u"Edit5", u"Edit6", u"SpinPRI"};
    for (int k = 0; k < values.size(); ++k)
        type(form, edits[k], values[k]);
}

TEST(BarCodeLayout, NewRowsAreSentWholeARefusalStaysAndTheContextMenuDeletes)
{
    kvtest::ClientSession session(adminSession(RefusePriority99));
    session.loadModule(QStringLiteral("BasicsModule"));
    const QStringList before = layouts(session.server());
    kv::Form* form = session.openForm(QStringLiteral("TBarCodeOrdSet"));
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    EXPECT_EQ(grid->rowCount(), before.size());
    EXPECT_FALSE(enabled(form, u"btnSave"));

    kv::clickButton(form, u"btnNew");
    EXPECT_FALSE(enabled(form, u"btnNew"));
    EXPECT_FALSE(enabled(form, u"btnEdit"));
    typeLayout(form, {QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("2"),
                      QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("99")});
    session.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(layouts(session.server()), before);
    EXPECT_EQ(grid->rowCount(), before.size() + 1); // posted, still pending

    // The refused row is still the one being edited, so changing 99 to 2 is enough to get past the
    // trigger's condition. Ordering by id then puts the stored row last, as 1:6:7:2:9:2:2.
    kv::clickButton(form, u"btnEdit");
    type(form, u"SpinPRI", QStringLiteral("2"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(layouts(session.server()), before + QStringList{QStringLiteral("1:6:7:2:9:2:2")});

    grid->setCurrentRow(grid->rowCount() - 1);
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前条码解析规则将被删除，请确认是否继续"));
    form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    EXPECT_EQ(layouts(session.server()), before);
    kv::clickButton(form, u"btnClose");
    // Carries out pending deleteLater requests while the session still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(BarCodeLayout, TheItemsGovernNewEditAndSaveOnly)
{
    kvtest::ClientSession session(shopOperator({QStringLiteral("001-006-001")}));
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TBarCodeOrdSet"));
    EXPECT_TRUE(visible(form, u"btnNew"));
    EXPECT_FALSE(visible(form, u"btnEdit"));
    EXPECT_FALSE(visible(form, u"btnSave"));
    EXPECT_TRUE(visible(form, u"btnClose"));
}

} // namespace
