/*
 * Exercises the channel form: choosing a parent, finding, saving, deleting and typing telephone
 * numbers, with one further test that cancels a new row in three different lists. Rows are picked
 * in DBGridEh1 by code, buttons are clicked, and the result is read back from the grid, the
 * dialogs shown or the Route table. Answers and modal handlers are always registered before the
 * click that needs them, because the dialog runs inside that click. The fixtures add channels or
 * triggers to the demo channels 01, 0101 and 0102, and the expected lists count on exactly those
 * rows.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"

#include "PartnerFormSteps_p.h"

namespace {

using namespace kvtest::FormSteps;

// The codes the parent-channel chooser holds in both lists; it closes with OK after choosing pick
// (when given).
QStringList openParentChooser(kvtest::ClientSession& session, kv::Form* form, const QString& pick = QString())
{
    QStringList offered;
    // The handler runs while the chooser is open and fills offered by reference, so it relies on
    // the click below not returning until the dialog has closed. pick is captured by copy.
    session.dialogs().onModal(QStringLiteral("TChoiseArea"), [&offered, pick](QWidget* dlg) {
        for (const char16_t* list : {u"NAreaList", u"AreaList"}) {
            auto* widget = kv::widgetByName<QListWidget>(dlg, list);
            // An item reads code, three hyphens, then further text. Only the part before the
            // hyphens is kept, so the result can be compared with channels().
            for (int k = 0; k < widget->count(); ++k)
                offered << widget->item(k)->text().section(QStringLiteral("---"), 0, 0);
        }
        offered.sort();
        if (!pick.isEmpty()) {
            auto* choices = kv::widgetByName<QListWidget>(dlg, u"NAreaList");
            // The hyphens are part of the search so that picking 01 finds "01---" and not an item
            // starting with "0101". value(0) yields a null item when nothing matches.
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
    // Compares the whole code, so 01 does not select 0101. If the code is not listed, the current
    // row stays as it was.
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
    // With 01, 0101, 0102 and 0103 stored, editing 0101 leaves out 0101 itself and its child 0103,
    // so 01 and 0102 remain on offer. Editing 01 leaves nothing, since the other three hang below
    // it directly or through 0101.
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
        // Cancelling ends the edit before the next channel is selected. It asks for confirmation,
        // so every pass queues its own answer.
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消，请确认是否继续？"));
        kv::clickButton(form, u"BtnCancel");
    }

    // A new channel may take any parent; it must take one.
    kv::clickButton(form, u"btnNew");
    type(form, u"RZ1", QStringLiteral("Q'9"));
    type(form, u"RZ2", QStringLiteral("新渠道"));
    // The first save is stopped for want of a parent and the new row stays open. The chooser then
    // fills the parent in and the second save needs no answer.
    session.dialogs().answer(kv::mrOk, QStringLiteral("请选择上级渠道！"));
    kv::clickButton(form, u"btnSave");
    // Q'9 is not stored yet, so the list read at the start is still the complete set of parents.
    EXPECT_EQ(openParentChooser(session, form, QStringLiteral("0103")), all);
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(column(session.server(), QStringLiteral("select SJQD from Route where QDDM = 'Q''9'")),
              QStringList{QStringLiteral("0103")});
    kv::clickButton(form, u"btnClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The channel codes the list shows, in order.
QStringList listed(kv::Form* form)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    QStringList codes;
    for (int r = 0; r < grid->rowCount(); ++r)
        codes << grid->cellText(r, 0);
    return codes;
}

QString currentCode(kv::Form* form)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    // A grid without a current row gives an empty string, so no cell is read at a negative index.
    return grid->currentRow() < 0 ? QString() : grid->cellText(grid->currentRow(), 0);
}

// Three channels beside the demo's 01, 0101 and 0102 (all of area 01): parent, area, class.
const QStringList FindFixture = {
    QStringLiteral("INSERT INTO Route (QDDM, QDMC, SJQD, QYDM, LBDM) VALUES ('X1', '华北甲', '0101', '02', '02'), "
                   "('X2', '华北乙', '0102', '02', '01'), ('X3', '华南丙', '0101', '01', '02');")};

// The find panel's five conditions, each with its lookup or edit; every ticked one applies.
TEST(Channels, TheFindJoinsEveryTickedCondition)
{
    kvtest::ClientSession session(adminSession(FindFixture));
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TRoute"));
    const QStringList all = listed(form);
    // Three demo channels and the three of the fixture. The results expected further down hold
    // only for this set, so the test stops if the number differs.
    ASSERT_EQ(all.size(), 6);
    kv::clickButton(form, u"btnLocate");
    auto* panel = kv::widgetByName<kv::DockPanel>(form, u"dxDockPanel2");
    ASSERT_TRUE(panel->isVisible());
    QStringList captions;
    for (int i = 1; i <= 5; ++i)
        captions << kv::widgetByName<QCheckBox>(form, QStringLiteral("CheckBox%1").arg(i))->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("上级渠道"), QStringLiteral("区域"), QStringLiteral("渠道类别"),
                                     QStringLiteral("渠道代码"), QStringLiteral("渠道名称")}));
    // Reads the code stored behind each entry, not the text displayed, and sorts so that the order
    // in the box does not matter.
    const auto lookupCodes = [form](const char16_t* name) {
        auto* box = kv::widgetByName<QComboBox>(form, name);
        QStringList codes;
        for (int i = 0; i < box->count(); ++i)
            codes << box->itemData(i).toString();
        codes.sort();
        return codes;
    };
    EXPECT_EQ(lookupCodes(u"LookupRoute"), all) << "the cached channels";
    EXPECT_EQ(lookupCodes(u"LookupArea"), (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("M1"),
                                                       QStringLiteral("M2"), QStringLiteral("M3")}));
    EXPECT_EQ(lookupCodes(u"LookupClass"), (QStringList{QStringLiteral("01"), QStringLiteral("02")}));

    struct Case {
        const char* parent; // nullptr: not ticked
        const char* area;
        const char* channelClass;
        const char* code;
        const char* name;
        QStringList found;
    };
    // Conditions narrow each other. In the sixth case parent 0101 allows X1 and X3, area 02 allows
    // X1 and X2, and class 02 allows 0102, X1 and X3, which leaves X1. In the last one the code
    // matches the three X channels despite the blanks around it, and the name reduces them to X3.
    const Case cases[] = {
        {"0102", nullptr, nullptr, nullptr, nullptr, {"X2"}},
        {nullptr, "02", nullptr, nullptr, nullptr, {"X1", "X2"}},
        {nullptr, nullptr, "02", nullptr, nullptr, {"0102", "X1", "X3"}},
        {nullptr, nullptr, nullptr, "X", nullptr, {"X1", "X2", "X3"}},
        {nullptr, nullptr, nullptr, nullptr, "华北", {"X1", "X2"}},
        {"0101", "02", "02", nullptr, nullptr, {"X1"}},
        {nullptr, nullptr, nullptr, " X ", "华南", {"X3"}},
    };
    // A nullptr only clears the tick; the helper does not reset the lookup. The second case
    // therefore runs after 0102 was chosen as parent, and that earlier choice must not restrict
    // its result.
    const auto pick = [form](const char16_t* box, const char16_t* lookup, const char* code) {
        kv::widgetByName<QCheckBox>(form, box)->setChecked(code != nullptr);
        if (code) {
            auto* combo = kv::widgetByName<QComboBox>(form, lookup);
            combo->setCurrentIndex(combo->findData(QString::fromUtf8(code)));
        }
    };
    // Unlike pick, this also empties the edit when the condition is not given.
    const auto write = [form](const char16_t* box, const char16_t* edit, const char* text) {
        kv::widgetByName<QCheckBox>(form, box)->setChecked(text != nullptr);
        kv::widgetByName<QLineEdit>(form, edit)->setText(text ? QString::fromUtf8(text) : QString());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found.join(u',').toStdString());
        pick(u"CheckBox1", u"LookupRoute", c.parent);
        pick(u"CheckBox2", u"LookupArea", c.area);
        pick(u"CheckBox3", u"LookupClass", c.channelClass);
        write(u"CheckBox4", u"Edit1", c.code);
        write(u"CheckBox5", u"Edit2", c.name);
        kv::clickButton(form, u"RzBitBtn1");
        EXPECT_EQ(listed(form), c.found);
    }
    // Nothing ticked: the list stays as it is, and nothing is asked of the server.
    const qsizetype queries = sentTexts(session.server(), QStringLiteral("GetDataFromSrvRdt")).size();
    for (int i = 1; i <= 5; ++i)
        kv::widgetByName<QCheckBox>(form, QStringLiteral("CheckBox%1").arg(i))->setChecked(false);
    kv::clickButton(form, u"RzBitBtn1");
    EXPECT_EQ(listed(form), QStringList{QStringLiteral("X3")});
    EXPECT_EQ(sentTexts(session.server(), QStringLiteral("GetDataFromSrvRdt")).size(), queries);
    kv::clickButton(form, u"RzBitBtn2");
    EXPECT_FALSE(panel->isVisible()) << "取消 hides the panel";
    closeForm(form);
}

// The server refuses the code "99" and the deletion of "0102".
const QStringList RefusingFixture = {
    QStringLiteral("CREATE TRIGGER refuse_99 BEFORE INSERT ON Route WHEN new.QDDM = '99' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                   "CREATE TRIGGER keep_0102 BEFORE DELETE ON Route WHEN old.QDDM = '0102' "
                   "BEGIN SELECT RAISE(ABORT, 'in use'); END;")};

// The texts of the save checks, of a refused save and of the delete, each with its kind of box.
TEST(Channels, TheSaveAndDeleteTexts)
{
    kvtest::ClientSession session(adminSession(RefusingFixture));
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TRoute"));
    const QStringList before = channels(session.server());
    struct Case {
        const char* code;
        const char* name;
        const char* text;
        kv::MessageKind kind;
    };
    // Each case gets one check further on the same new row. 0101 is a taken code; Q1 is free but
    // comes with a taken name; 99 with a free name passes both checks and is refused by the
    // trigger. The checks warn, while the refused save is shown as an error.
    const Case cases[] = {
        {"0101", "新渠道", "渠道代号重复,请重新输入！", kv::MessageKind::Warning},
        {"Q1", "华东直营", "渠道名称重复,请重新输入！", kv::MessageKind::Warning},
        {"99", "新渠道", "主表数据保存失败！", kv::MessageKind::Error},
    };
    kv::clickButton(form, u"btnNew");
    // The parent is chosen first so that the message about a missing one does not come up in place
    // of the texts tested here.
    openParentChooser(session, form, QStringLiteral("01"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        type(form, u"RZ1", QString::fromUtf8(c.code));
        type(form, u"RZ2", QString::fromUtf8(c.name));
        session.dialogs().answer(kv::mrOk, QString::fromUtf8(c.text));
        kv::clickButton(form, u"btnSave");
        // Guards the last() call below, which needs at least one dialog to have been shown.
        ASSERT_FALSE(session.dialogs().shown().isEmpty());
        EXPECT_EQ(session.dialogs().lastText(), QString::fromUtf8(c.text));
        EXPECT_EQ(session.dialogs().shown().last().messageKind, c.kind);
        EXPECT_EQ(channels(session.server()), before);
    }
    kv::clickButton(form, u"btnrefresh");

    // A delete the server refuses, then one it carries out.
    session.dialogs()
        .answer(kv::mrYes, QStringLiteral("当前渠道信息将被删除，请确认是否继续"))
        .answer(kv::mrOk, QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
    selectChannel(form, QStringLiteral("0102"));
    kv::clickButton(form, u"btnDelete");
    EXPECT_EQ(session.dialogs().lastText(), QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
    EXPECT_EQ(channels(session.server()), before);
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前渠道信息将被删除，请确认是否继续"));
    selectChannel(form, QStringLiteral("0101"));
    kv::clickButton(form, u"btnDelete");
    // The confirmation being the last box shows that no failure message followed it. The trigger
    // protects 0102 only, so 0101 goes and the other two codes remain.
    EXPECT_EQ(session.dialogs().shown().last().messageKind, kv::MessageKind::Confirmation);
    EXPECT_EQ(channels(session.server()), (QStringList{QStringLiteral("01"), QStringLiteral("0102")}));
    closeForm(form);
}

// Typed key by key: the telephone takes digits and the minus sign, the mobile digits only.
TEST(Channels, TheTelephoneAndMobileEditorsTakeDigits)
{
    kvtest::ClientSession session(adminSession());
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TRoute"));
    kv::clickButton(form, u"btnEdit");
    // From "021-6a b8" the telephone drops the letters and the blank and keeps 021-68. The mobile
    // also drops the minus sign, so "139-0a b1" becomes 13901.
    const struct {
        const char16_t* editor;
        const char* typed;
        const char* shown;
    } cases[] = {
        {u"RZ4", "021-6a b8", "021-68"},
        {u"RZ6", "139-0a b1", "13901"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.editor).toStdString());
        auto* edit = kv::widgetByName<kv::DBEdit>(form, c.editor);
        // The editor has to accept input, which is why edit mode is entered first; a read-only one
        // would ignore the keys.
        ASSERT_FALSE(edit->isReadOnly());
        edit->clear();
        // Sends real key events so that the input passes through the editor's key handling, which
        // setText would not use.
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    }
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消，请确认是否继续？"));
    kv::clickButton(form, u"BtnCancel");
    closeForm(form);
}

// The channel, supplier and update-server lists: cancelling a new row returns the list to the row
// that was current before "新增", not to the first or the last.
TEST(CodeLists, CancellingANewRowReturnsToTheRowBefore)
{
    // Adds an update server, as the test needs at least three rows in each list.
    kvtest::ClientSession session(adminSession({QStringLiteral(
        "INSERT INTO UpdateServerList (SXDM, ServerName, IP, Port) VALUES ('03', '华北更新服务器', '192.168.3.10', "
        "'211');")}));
    session.loadModule(QStringLiteral("BasicsModule"));
    for (const char* className : {"TRoute", "TManufacturer", "TUpdateServer"}) {
        SCOPED_TRACE(className);
        kv::Form* form = session.openForm(QString::fromLatin1(className));
        auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
        ASSERT_GE(grid->rowCount(), 3);
        // Row 1 of three or more is neither the first nor the last, so a list that jumped to
        // either end would show a different code after the cancel.
        grid->setCurrentRow(1);
        const QString before = currentCode(form);
        kv::clickButton(form, u"btnNew");
        type(form, u"RZ1", QStringLiteral("N1"));
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消，请确认是否继续？"));
        kv::clickButton(form, u"BtnCancel");
        EXPECT_EQ(currentCode(form), before);
        EXPECT_EQ(grid->rowCount(), listed(form).size());
        closeForm(form);
    }
}

} // namespace
