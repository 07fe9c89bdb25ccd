/*
 * Checks how SetToolBarByBillState enables and hides toolbar buttons from the header data set's
 * state, its document flags, the rights row of the current menu item and the name of the form
 * around the toolbar. The fixture sets global state, namely the program directory, the main window
 * and CurrentCDID, and TearDown resets it. Each check opens a header, gives the buttons a known
 * state, runs the pass and compares the result. The known state matters because the pass leaves
 * some buttons as they were. Errors inside the pass show up as entries in error.log, which the
 * tests count.
 */
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/testsupport/Columns.h"
#include "kv/testsupport/ProgramFolder.h"
#include "kv/widgets/ToolBar.h"

namespace {

using kvtest::text;

// These become the columns of the rights rows. They overlap with the document flags below in part:
// Checked is both a right to check and a mark that the document is checked.
const QStringList kRightFlags = {"New",       "Deleted",  "Edit",     "Acception", "Checked",
                                 "rechecked", "Send",     "Executed", "YK",        "Stop",
                                 "NoticeEnd", "Printion", "EXCEL",    "JIESUAN",   "Payment"};
const QStringList kDocumentFlags = {"Checked",   "Spare1", "Acception", "Send", "Executed", "Stop",
                                    "NoticeEnd", "Notice", "PD",        "YK",   "JiZhang",  "Payment"};
// A document toolbar with every caption the routine knows: save, new, edit, cancel and delete first,
// refresh and close last.
const QStringList kCaptions = {"保存F2", "新增", "修改",   "取消", "删除", "装箱", "审核", "验收", "复审",
                               "发出",   "执行", "通知",   "盘点", "盈亏", "终止", "完成", "打印", "预览",
                               "EXCEL",  "结算", "反结算", "付款", "检索", "查找", "刷新", "关闭"};

// The main window as the routine sees it: only ListLimit matters.
class RightsWindow : public kv::MainWindow {
public:
    // Everything but the rights shares one data set that is never opened here, so a pass that
    // needed another table would find it closed.
    kv::DataSet& userList() override { return other; }
    kv::DataSet& listLimit() override { return limits; }
    kv::DataSet& information() override { return other; }
    kv::DataSet& spList() override { return other; }
    kv::DataSet& vwLimitListMX() override { return other; }
    kv::DataSet& storageList() override { return other; }
    sqlite3* localConnection() const override { return nullptr; }

    kv::DataSet limits;
    kv::DataSet other;
};

// EmptyBrowse is an open data set with columns but no rows, which is not the same as a closed one.
enum class HeaderState { Browse, EmptyBrowse, Edit, Insert };

class BillToolBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the program directory at the test's own folder, where error.log is then written
        // and counted.
        kv::setProgramDirOverride(folder.path());
        kv::application().setMainWindow(&window);
        // The blanks are deliberate: the rights row holds 00303 without them, so the row is found
        // only if they are ignored.
        CurrentCDID = QStringLiteral(" 00303 ");
        grantRights(kRightFlags);
        form.setObjectName(QStringLiteral("PurchaseBill"));
        panel = new QWidget(&form);
        bar = new kv::ToolBar(panel);
        // The index in kCaptions is also the button's position, so button(2) is 修改 and button(1)
        // is 新增. The tests address buttons both ways.
        for (int i = 0; i < kCaptions.size(); ++i)
            bar->addButton(QStringLiteral("ToolButton%1").arg(i + 1), kCaptions[i]);
    }
    void TearDown() override
    {
        // The application holds a plain pointer to the fixture's window, so it has to be cleared
        // before the fixture is destroyed.
        kv::application().setMainWindow(nullptr);
        CurrentCDID.clear();
        kv::setProgramDirOverride(QString());
    }

    // The rights rows: 00303 grants the flags given, 00304 grants everything. The columns are
    // spelt in other letter cases than the routine's names.
    void grantRights(const QStringList& granted)
    {
        // Columns and values grow in the same loop, because a value belongs to its column by
        // position alone.
        std::vector<kv::ColumnInfo> columns{text("cdid")};
        QStringList row303{"00303"};
        QStringList row304{"00304"};
        for (const QString& flag : kRightFlags) {
            columns.push_back(text(flag.toUpper(), 1));
            row303 << (granted.contains(flag) ? "1" : "0");
            row304 << "1";
        }
        window.limits.close();
        // The row that grants everything comes first. A routine that read the first row instead of
        // looking up 00303 would therefore enable too much and fail the tests.
        window.limits.open(kvtest::rows(columns, {row304, row303}));
    }

    // The header data set with lower-case field names; flags not given read "0", an empty text is NULL.
    void openHeader(HeaderState state, const std::map<QString, QString>& flags = {})
    {
        std::vector<kv::ColumnInfo> columns{text("djbh")};
        QStringList row{"CG0001"};
        for (const QString& flag : kDocumentFlags) {
            columns.push_back(text(flag.toLower(), 1));
            // Flags are looked up under the spelling of kDocumentFlags; a key spelt otherwise
            // would be ignored and its column would read "0".
            const auto it = flags.find(flag);
            row << (it == flags.end() ? QStringLiteral("0") : it->second);
        }
        header.close();
        if (state == HeaderState::EmptyBrowse)
            header.open(kv::RecordSet(columns));
        else
            header.open(kvtest::rows(columns, {row}));
        // The state is entered after the rows are loaded, since edit needs a current row.
        if (state == HeaderState::Edit)
            header.edit();
        if (state == HeaderState::Insert)
            header.append();
    }

    void setAllEnabled(bool enabled)
    {
        for (QToolButton* b : bar->buttons())
            b->setEnabled(enabled);
    }
    QToolButton* button(const QString& caption) const { return bar->buttonByCaption(caption); }
    QStringList enabledCaptions() const
    {
        QStringList result;
        // Asks for the enabled state relative to the bar, so a disabled parent further up does not
        // distort the list.
        for (QToolButton* b : bar->buttons())
            if (b->isEnabledTo(bar))
                result << b->text();
        return result;
    }
    int logEntries() const
    {
        // A log that does not exist counts as zero entries. The file holds GBK bytes, so the
        // message is converted before counting.
        QFile log(folder.filePath(QStringLiteral("error.log")));
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        return int(log.readAll().count(kv::toGbk(u"获取权限信息错误（按钮控制）")));
    }

    kvtest::ProgramFolder folder;
    RightsWindow window;
    kv::DataSet header;
    kv::Form form;
    // Both are owned by their Qt parents, the bar by the panel and the panel by the form, and go
    // when the form is destroyed.
    QWidget* panel = nullptr;
    kv::ToolBar* bar = nullptr;
};

struct Case {
    const char* name;
    HeaderState state;
    std::map<QString, QString> flags;
    // An empty list and nullopt are opposites here: the first grants nothing, the second is
    // replaced by the full kRightFlags.
    std::optional<QStringList> rights; // nullopt: every right
    QString cdid;                      // the current menu item ID
    // Shows which buttons the pass leaves alone: 检索, 查找 and 关闭 are expected exactly in the cases
    // that start with true, whatever the document's state.
    bool enabledBefore;                // every button's state before the pass
    QStringList enabled;               // the buttons enabled after it
};

TEST_F(BillToolBar, ButtonsFollowTheHeaderStateTheDocumentFlagsAndTheRights)
{
    const QString cdid = QStringLiteral(" 00303 ");
    // Neighbouring cases differ in little, so the lists can be compared. Going from a new to a
    // checked document, 审核 drops out and 复审, 执行, 通知, 完成 and 付款 come in. 通知 and 盘点 stay enabled
    // when the row grants nothing. Checked as NULL is not the same as "0": starting from enabled
    // buttons with Payment "0", 付款 is on for NULL and off for "0".
    const std::vector<Case> cases = {
        {"a new document with every right",
         HeaderState::Browse,
         {},
         {},
         cdid,
         true,
         {"新增", "修改", "删除", "装箱", "审核", "验收", "发出", "盘点", "盈亏", "终止", "打印", "预览", "EXCEL",
          "结算", "检索", "查找", "刷新", "关闭"}},
        {"a checked document with every right",
         HeaderState::Browse,
         {{"Checked", "1"}},
         {},
         cdid,
         false,
         {"新增", "修改", "删除", "装箱", "验收", "复审", "发出", "执行", "通知", "盘点", "盈亏", "终止", "完成",
          "打印", "预览", "EXCEL", "结算", "付款", "刷新"}},
        {"a checked document whose row grants nothing",
         HeaderState::Browse,
         {{"Checked", "1"}},
         QStringList{},
         cdid,
         false,
         {"通知", "盘点", "刷新"}},
        {"a checked document under a menu item without a row",
         HeaderState::Browse,
         {{"Checked", "1"}},
         {},
         "00399",
         true,
         {"通知", "盘点", "检索", "查找", "刷新", "关闭"}},
        {"a checked document with no current menu item",
         HeaderState::Browse,
         {{"Checked", "1"}},
         {},
         "",
         true,
         {"通知", "盘点", "检索", "查找", "刷新", "关闭"}},
        {"the check and print rights only",
         HeaderState::Browse,
         {},
         QStringList{"Checked", "Printion"},
         cdid,
         false,
         {"审核", "盘点", "打印", "预览", "刷新"}},
        {"editing an unchecked document: the settlement buttons keep their state",
         HeaderState::Edit,
         {{"Checked", ""}, {"Payment", ""}, {"JiZhang", ""}},
         {},
         cdid,
         true,
         {"保存F2", "取消", "结算", "反结算", "付款", "检索", "查找", "关闭"}},
        {"inserting a document", HeaderState::Insert, {{"Checked", "1"}}, {}, cdid, false, {"保存F2", "取消"}},
        {"an empty list in browse state",
         HeaderState::EmptyBrowse,
         {},
         {},
         cdid,
         true,
         {"新增", "修改", "删除", "装箱", "结算", "反结算", "付款", "检索", "查找", "刷新", "关闭"}},
        {"a stopped document",
         HeaderState::Browse,
         {{"Checked", "1"}, {"Stop", "1"}},
         {},
         cdid,
         true,
         {"新增", "修改", "删除", "装箱", "通知", "盘点", "盈亏", "打印", "预览", "EXCEL", "结算", "付款", "检索",
          "查找", "刷新", "关闭"}},
        {"a document whose Checked is NULL",
         HeaderState::Browse,
         {{"Checked", ""}},
         {},
         cdid,
         true,
         {"新增", "修改", "删除", "装箱", "审核", "验收", "发出", "盘点", "盈亏", "终止", "打印", "预览", "EXCEL",
          "结算", "付款", "检索", "查找", "刷新", "关闭"}},
        {"a document whose Checked is NULL and that is paid",
         HeaderState::Browse,
         {{"Checked", ""}, {"Payment", "1"}},
         {},
         cdid,
         true,
         {"新增", "修改", "删除", "装箱", "审核", "验收", "发出", "盘点", "盈亏", "终止", "打印", "预览", "EXCEL",
          "结算", "检索", "查找", "刷新", "关闭"}},
        {"a document carried through: accepted, sent, re-checked, executed, noticed, counted, booked, paid",
         HeaderState::Browse,
         {{"Checked", "1"},
          {"Acception", "1"},
          {"Send", "1"},
          {"Spare1", "1"},
          {"Executed", "1"},
          {"Notice", "1"},
          {"PD", "1"},
          {"YK", "1"},
          {"JiZhang", "1"},
          {"Payment", "1"}},
         {},
         cdid,
         true,
         {"新增", "修改", "删除", "装箱", "终止", "打印", "预览", "EXCEL", "反结算", "检索", "查找", "刷新", "关闭"}},
        {"a checked document noticed as ended",
         HeaderState::Browse,
         {{"Checked", "1"}, {"NoticeEnd", "1"}},
         {},
         cdid,
         false,
         {"新增", "修改", "删除", "装箱", "验收", "复审", "发出", "通知", "盘点", "盈亏", "终止", "打印", "预览",
          "EXCEL", "结算", "付款", "刷新"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grantRights(c.rights.value_or(kRightFlags));
        CurrentCDID = c.cdid;
        openHeader(c.state, c.flags);
        // Has to come right before the pass; otherwise the buttons would still carry the result of
        // the previous case.
        setAllEnabled(c.enabledBefore);
        SetToolBarByBillState(&header, bar);
        EXPECT_EQ(enabledCaptions(), c.enabled);
        // isHidden reads the button's own hidden state. isVisible would be false for every button
        // here, because the form is never shown.
        for (QToolButton* b : bar->buttons())
            EXPECT_FALSE(b->isHidden()) << b->text().toStdString();
    }
    // None of the cases may end early, including the one with no rights row and the one with an
    // empty menu item ID.
    EXPECT_EQ(logEntries(), 0);
}

TEST_F(BillToolBar, ExecuteFollowsTheReCheckOnTheChannelSupplyNotice)
{
    struct ExecuteCase {
        const char* formName;
        QString checked;
        QString spare1;
        bool enabled;
    };
    // Checked and Spare1 disagree in every case, so following the wrong one would turn the result
    // around. On RoutePeihuoNotList 执行 follows Spare1: "0" with "1" gives enabled, "1" with "0"
    // disabled. On PurchaseBill it follows Checked, and a NULL there counts as not checked.
    const std::vector<ExecuteCase> cases = {
        {"RoutePeihuoNotList", "0", "1", true},  {"RoutePeihuoNotList", "", "1", true},
        {"RoutePeihuoNotList", "1", "0", false}, {"PurchaseBill", "1", "0", true},
        {"PurchaseBill", "0", "1", false},       {"PurchaseBill", "", "1", false},
    };
    for (const ExecuteCase& c : cases) {
        SCOPED_TRACE(std::string(c.formName) + " Checked=" + c.checked.toStdString()
                     + " Spare1=" + c.spare1.toStdString());
        form.setObjectName(QString::fromLatin1(c.formName));
        openHeader(HeaderState::Browse, {{"Checked", c.checked}, {"Spare1", c.spare1}});
        // The buttons are not reset between cases, so the pass has to switch 执行 off as well as on,
        // as between the second and third case.
        SetToolBarByBillState(&header, bar);
        EXPECT_EQ(button(QStringLiteral("执行"))->isEnabled(), c.enabled);
    }
}

TEST_F(BillToolBar, OnTheClearingFormTheEditCaptionHidesButtonTwoAndLeavesItsState)
{
    form.setObjectName(QStringLiteral("BillClearApply"));
    openHeader(HeaderState::Browse);
    // All buttons start disabled, so that button(1) being enabled proves the pass ran while
    // button(2) kept its state.
    setAllEnabled(false);
    SetToolBarByBillState(&header, bar);
    EXPECT_TRUE(bar->button(2)->isHidden());
    EXPECT_FALSE(bar->button(2)->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("装箱"))->isEnabled()); // follows button 2
    EXPECT_TRUE(bar->button(1)->isEnabled());

    form.setObjectName(QStringLiteral("billclearapply")); // the name compares exactly
    // The first pass hid the button. It is shown again so that the next check tells whether this
    // pass hides it.
    bar->button(2)->show();
    SetToolBarByBillState(&header, bar);
    EXPECT_FALSE(bar->button(2)->isHidden());
    EXPECT_TRUE(bar->button(2)->isEnabled());
}

TEST_F(BillToolBar, TheFormNameIsLookedForAtMostFiveLevelsUp)
{
    // Toolbar -> four panels -> form: the form is the fifth parent.
    kv::Form deepForm;
    deepForm.setObjectName(QStringLiteral("BillClearApply"));
    auto* first = new QWidget(&deepForm);
    QWidget* parent = first;
    // Three panels on top of the first make four. The toolbar's parents are then panel, panel,
    // panel, panel and form, which puts the form fifth.
    for (int i = 0; i < 3; ++i)
        parent = new QWidget(parent);
    kv::ToolBar* deep = new kv::ToolBar(parent);
    for (const char* caption : {"保存F2", "新增", "修改", "取消", "删除", "刷新", "关闭"})
        deep->addButton(QString(), QString::fromUtf8(caption));
    openHeader(HeaderState::Browse);
    SetToolBarByBillState(&header, deep);
    EXPECT_TRUE(deep->button(2)->isHidden());

    // One panel more: the form is the sixth parent and not met.
    auto* outer = new QWidget(&deepForm);
    // Putting outer between the form and the first panel lengthens the same chain to five panels
    // without rebuilding the toolbar.
    first->setParent(outer);
    deep->button(2)->show();
    // Disabled on purpose: the button being enabled afterwards shows that the normal edit rule
    // applied, not merely that hiding was skipped.
    deep->button(2)->setEnabled(false);
    SetToolBarByBillState(&header, deep);
    EXPECT_FALSE(deep->button(2)->isHidden());
    EXPECT_TRUE(deep->button(2)->isEnabled());
    // Not meeting the form's name within the five levels is no error, so nothing is logged.
    EXPECT_EQ(logEntries(), 0);
}

TEST_F(BillToolBar, CaptionsAreComparedExactly)
{
    kv::ToolBar* other = new kv::ToolBar(panel);
    for (const char* caption : {"保存F2", "新增", "修改", "取消", "删除", "审核 ", "Excel", "刷新", "关闭"})
        other->addButton(QString(), QString::fromUtf8(caption));
    openHeader(HeaderState::Edit);
    // In edit state a matching caption would be disabled. Starting from enabled buttons therefore
    // makes an unmatched caption visible, as it is still enabled after the pass.
    for (QToolButton* b : other->buttons())
        b->setEnabled(true);
    SetToolBarByBillState(&header, other);
    EXPECT_TRUE(other->button(5)->isEnabled()); // "审核 " is no rule: not disabled while editing
    EXPECT_TRUE(other->button(6)->isEnabled()); // nor is "Excel"
    // These two carry known captions and are switched off, which proves that the pass reached the
    // toolbar.
    EXPECT_FALSE(other->button(2)->isEnabled());
    EXPECT_FALSE(other->button(7)->isEnabled());
}

TEST_F(BillToolBar, AnErrorEndsThePassWhereItOccursWithOneLogEntry)
{
    // A toolbar with three buttons: save and new are set, then the delete button is missing.
    kv::ToolBar* small = new kv::ToolBar(panel);
    for (const char* caption : {"保存F2", "新增", "修改"})
        small->addButton(QString(), QString::fromUtf8(caption));
    openHeader(HeaderState::Browse);
    // Each button starts in the state opposite to the one a completed rule would give it, so an
    // unchanged button is one whose rule did not run.
    for (QToolButton* b : small->buttons())
        b->setEnabled(false);
    small->button(0)->setEnabled(true);
    EXPECT_NO_THROW(SetToolBarByBillState(&header, small));
    EXPECT_FALSE(small->button(0)->isEnabled());
    EXPECT_TRUE(small->button(1)->isEnabled());
    EXPECT_FALSE(small->button(2)->isEnabled()); // its rule was not reached
    EXPECT_EQ(logEntries(), 1);

    // A flag missing from the header: the buttons before "验收" are set, the later ones keep their state.
    header.close();
    // The header has Checked and Stop but no Acception, which 验收 needs. 刷新 is enabled all the
    // same, although it stands near the end of the bar, so its rule runs before that of 验收.
    header.open(kvtest::rows({text("Checked"), text("Stop")}, {{"0", "0"}}));
    setAllEnabled(false);
    SetToolBarByBillState(&header, bar);
    EXPECT_EQ(enabledCaptions(), QStringList({"新增", "修改", "删除", "装箱", "审核", "刷新"}));
    // The count is cumulative over the test: each failing pass adds one entry, however many
    // buttons it left undone.
    EXPECT_EQ(logEntries(), 2);

    // ListLimit not open: save is set, new keeps its state.
    openHeader(HeaderState::Edit);
    window.limits.close();
    // A completed pass in edit state would switch 新增 and 刷新 off. Both staying on shows that the
    // pass ended at the rights lookup.
    setAllEnabled(true);
    SetToolBarByBillState(&header, bar);
    EXPECT_TRUE(button(QStringLiteral("保存F2"))->isEnabled());
    EXPECT_TRUE(button(QStringLiteral("新增"))->isEnabled());
    EXPECT_TRUE(button(QStringLiteral("刷新"))->isEnabled());
    EXPECT_EQ(logEntries(), 3);

    // No main window at all.
    kv::application().setMainWindow(nullptr);
    SetToolBarByBillState(&header, bar);
    EXPECT_EQ(logEntries(), 4);
}

TEST_F(BillToolBar, OnlyAFailureToWriteTheLogReachesTheCaller)
{
    // The folder takes the place of the log file, so opening it for writing fails.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("error.log"))); // a folder cannot be appended to
    // With the rights closed the pass runs into an error and tries to log it. The failed write is
    // what leaves the routine as EInOutError; the first error itself would have been swallowed.
    window.limits.close();
    openHeader(HeaderState::Browse);
    EXPECT_THROW(SetToolBarByBillState(&header, bar), kv::EInOutError);
}

} // namespace
