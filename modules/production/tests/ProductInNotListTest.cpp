#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

// The demo's notices: PM90001 saved today on plan SC001 (A26001 black M on its lines 1 and 4),
// PM90002 checked, PM90003 checked and executed once, PM90004 finished, PM90005 stopped, PM90006
// on the complete plan SC003, PM90007 into CK992.
const QString kSaved = QStringLiteral("PM90001");

QString today() { return QDate::currentDate().toString(Qt::ISODate); }

QString sorted(QStringList names)
{
    names.sort();
    return names.join(u' ');
}

QString names(const char* list) { return sorted(s(list).split(u' ', Qt::SkipEmptyParts)); }

QString enabledButtons(kv::Form* form)
{
    QStringList names;
    for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->findChildren<QToolButton*>())
        if (b->isEnabled() && b->objectName() != u"btnClose")
            names << b->objectName();
    return sorted(names);
}

QString visibleButtons(kv::Form* form)
{
    QStringList names;
    for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->findChildren<QToolButton*>())
        if (!b->isHidden())
            names << b->objectName();
    return sorted(names);
}

class Notice : public ::testing::Test {
protected:
    // A session of the operator on the demo changed by the statements, the fixtures (triggers of
    // a refusing server) run before the demo company.
    kv::Form* open(const QString& user = QStringLiteral("ADMIN"), const QStringList& changes = {},
                   const QStringList& fixtures = {})
    {
        form = nullptr;
        session.reset();
        session = std::make_unique<kvtest::ClientSession>(adminSession(fixtures));
        if (!changes.isEmpty()) {
            auto connection = session->server().connect();
            for (const QString& sql : changes)
                kvtest::query(*connection, sql);
        }
        if (user != u"ADMIN")
            session->logInAgain(user, QStringLiteral("1234"));
        session->loadModule(QStringLiteral("ProductionInModule"));
        form = session->openForm(QStringLiteral("TProductInNotList"));
        return form;
    }

    kv::DataSet* main() { return dataSet(form, "CDS_main"); }
    kv::DataSet* lines() { return dataSet(form, "CDS_delta"); }

    QStringList listed()
    {
        QStringList numbers;
        for (int r = 0; r < main()->recordCount(); ++r)
            numbers << main()->valueAt(r, main()->fieldByName(u"DJBH").index()).toString().trimmed();
        numbers.sort();
        return numbers;
    }

    void moveTo(const QString& number)
    {
        ASSERT_TRUE(main()->locate(QStringLiteral("DJBH"), number)) << number.toStdString();
        QCoreApplication::processEvents();
    }

    QString db(const QString& sql) { return column(session->server(), sql).value(0); }
    QStringList noticed(const char* plan)
    {
        return column(session->server(),
                      QStringLiteral("select cast(SL3 as int) from M_producePlanMX where DJBH = '%1' order by MXBH")
                          .arg(QLatin1String(plan)));
    }
    QStringList recomputes()
    {
        return kvtest::joinedCalls(session->server(), QStringLiteral("UpdateUpBillToDownBillExeNumb"));
    }
    QStringList updates() { return kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")); }

    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

QString recompute(const QString& notice, const char* plan, const char* mode)
{
    return QStringLiteral("P_ProduceStorNotListMX|M_producePlanMX||||%1|%2|%3")
        .arg(notice, QLatin1String(plan), QLatin1String(mode));
}

} // namespace

// Opened by the administrator (managing CK01): the form's caption and menu item, the notices into
// CK01 of the period; the lines of the current notice.
TEST_F(Notice, OpensWithTheListOfTheOperatorsWarehouses)
{
    open();
    EXPECT_EQ(form->objectName(), QStringLiteral("ProductInNotList"));
    EXPECT_EQ(form->windowTitle(), s("生产入库通知单"));
    EXPECT_EQ(kv::mainWindow()->CurrentCDID, QStringLiteral("00302"));
    EXPECT_EQ(listed().size(), db(QStringLiteral("select count(*) from P_ProduceStorNotList where DM2 in (select CKDM "
                                                 "from UserListMX where ULDM = 'ADMIN') and DJRQ >= '%1'")
                                      .arg(QDate::currentDate().addDays(-30).toString(Qt::ISODate)))
                                   .toInt());
    EXPECT_TRUE(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                             QStringLiteral("select * from  P_ProduceStorNotlist where  djrq >='"))
                    .contains(QStringLiteral("' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='ADMIN' AND "
                                             "CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM "
                                             "='ADMIN' ))  Order by DJRQ DESC,DJBH DESC")));
    moveTo(kSaved);
    EXPECT_EQ(lines()->recordCount(), 2);
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
    EXPECT_EQ(grid->cellText(0, grid->columnOfField(QStringLiteral("SPMC"))).trimmed(), s("男式圆领T恤"));
}

// The line grid's footers sum SL1 as "未执行数" and SL2 as "完成数"; SL2 and SL3 are hidden columns.
TEST_F(Notice, TheLineGridsHiddenColumnsAndFooters)
{
    open();
    moveTo(kSaved);
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
    const auto sum = [this](const char* field) {
        return db(QStringLiteral("select cast(isnull(sum(%1), 0) as int) from P_ProduceStorNotListMX where DJBH = '%2'")
                      .arg(QLatin1String(field), kSaved));
    };
    for (const char* field : {"SL2", "SL3"}) {
        const int c = grid->columnOfField(QLatin1String(field));
        ASSERT_GE(c, 0) << field;
        EXPECT_FALSE(grid->column(c).visible) << field;
    }
    EXPECT_EQ(grid->footerText(grid->columnOfField(QStringLiteral("SL1"))), s("未执行数：") + sum("SL1"));
    EXPECT_EQ(grid->footerText(grid->columnOfField(QStringLiteral("SL2"))), s("完成数：") + sum("SL2"));
}

// A missing cache file writes its line into error.log and the form opens without its names.
TEST_F(Notice, AMissingCacheFileOpensTheForm)
{
    session = std::make_unique<kvtest::ClientSession>(adminSession());
    session->logInAgain(QStringLiteral("P041"), QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ProductionInModule"));
    ASSERT_TRUE(QFile::remove(kv::programFile(u"CacheData\\StorageList.dat")));
    form = session->openForm(QStringLiteral("TProductInNotList"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(errorLog().contains(s("StorageList内存表加载"))) << errorLog().toStdString();
    EXPECT_EQ(listed().size(), 7);
    moveTo(kSaved);
    EXPECT_TRUE(main()->fieldByName(u"DM2MC").asString().isEmpty());
}

// P041 manages no warehouse and sees every notice; P040 manages CK01; with BillCount 0 only
// today's notice is listed.
TEST_F(Notice, TheListFollowsTheWarehousesAndTheBillCount)
{
    open(QStringLiteral("P041"));
    EXPECT_EQ(listed().size(), 7);
    open(QStringLiteral("P040"));
    EXPECT_FALSE(listed().contains(QStringLiteral("PM90007")));
    EXPECT_EQ(listed().size(), 6);
    open(QStringLiteral("P041"), {QStringLiteral("update Information set BillCount = 0")});
    EXPECT_EQ(listed(), QStringList{kSaved});
}

// The rights of the toolbar by operator: the administrator sees everything; P042 lacks the delete
// and the prices; P043 lacks the panel search.
TEST_F(Notice, TheRightsOfTheToolbarAndThePrices)
{
    const struct {
        const char* user;
        const char* hidden;
        bool prices;
    } cases[] = {{"ADMIN", "", true}, {"P042", "btnDelete", false}, {"P043", "btnLocate", true}};
    const QString all = names("btnSave btnNew btnEdit BtnCancel btnDelete confirm Execute Stop ToolButton2 btnLocate "
                              "ToolButton3 BtnPrint ToolButton1 btnrefresh btnClose");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        open(QString::fromLatin1(c.user));
        QStringList expected = all.split(u' ');
        for (const QString& hidden : s(c.hidden).split(u' ', Qt::SkipEmptyParts))
            expected.removeAll(hidden);
        EXPECT_EQ(visibleButtons(form), sorted(expected));
        EXPECT_EQ(buttonByCaption(form, s("新增")) != nullptr, true);
        auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
        for (const char* field : {"BZJ", "DJ", "JE", "BZJE"})
            EXPECT_EQ(grid->column(grid->columnOfField(QString::fromLatin1(field))).visible, c.prices) << field;
        EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"DBEdit2")->echoMode() == QLineEdit::Normal, c.prices);
    }
}

// The buttons of saved, checked, executed, finished and stopped notices and of one being edited,
// while which the list cannot move.
TEST_F(Notice, TheButtonsFollowTheNoticesState)
{
    open(QStringLiteral("P041"));
    const QString browse = QStringLiteral("btnNew btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh ");
    const struct {
        const char* number;
        const char* buttons;
    } cases[] = {
        {"PM90001", "btnEdit btnDelete confirm Stop"},
        {"PM90002", "Execute ToolButton2"},
        {"PM90003", "Execute ToolButton2"},
        {"PM90004", ""},
        {"PM90005", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        moveTo(QString::fromLatin1(c.number));
        EXPECT_EQ(enabledButtons(form), names((browse + s(c.buttons)).toUtf8().constData()));
    }
    moveTo(kSaved);
    clickCaption(form, s("修改"));
    EXPECT_EQ(enabledButtons(form), names("btnSave BtnCancel"));
    EXPECT_FALSE(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1")->isEnabled());
    session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    clickCaption(form, s("取消"));
    EXPECT_TRUE(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1")->isEnabled());
    // "增明细" while browsing does nothing.
    clickCaption(form, s("增明细"));
    EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
}

// An edited notice's save takes its old quantities off the plan before the batches and puts the
// stored ones back after them; each plan line's SL3 is its live notices' quantity, the variant on
// two lines each its own.
TEST_F(Notice, TheSaveRecomputesThePlanAroundTheBatches)
{
    open(QStringLiteral("P041"));
    moveTo(kSaved);
    clickCaption(form, s("修改"));
    lines()->first();
    lines()->edit();
    lines()->fieldByName(u"SL").setFloat(2);
    lines()->post();
    clickCaption(form, s("保存"));
    EXPECT_EQ(recomputes(), (QStringList{recompute(kSaved, "SC001", "PI10"), recompute(kSaved, "SC001", "PI11")}));
    EXPECT_EQ(noticed("SC001"), (QStringList{"10", "0", "0", "3", "3"}));
    EXPECT_EQ(db("select cast(SL as int) from P_ProduceStorNotListMX where DJBH = 'PM90001' and MXBH = 1"),
              QStringLiteral("2"));
    EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
}

// The save's required parties send nothing.
TEST_F(Notice, TheSaveAsksForChannelProcessorAndWarehouse)
{
    const struct {
        const char* field;
        const char* message;
    } cases[] = {{"QDDM", "请选择渠道！"}, {"DM1", "请选择加工商！"}, {"DM2", "请选择仓库！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        open(QStringLiteral("P041"));
        moveTo(kSaved);
        clickCaption(form, s("修改"));
        main()->fieldByName(QString::fromLatin1(c.field)).setString(QString());
        session->dialogs().answer(kv::mrOk, s(c.message));
        clickCaption(form, s("保存"));
        EXPECT_TRUE(recomputes().isEmpty());
        EXPECT_EQ(main()->state(), kv::DataSetState::Edit);
    }
}

// A refused save still gives the plan the stored notice's quantities back.
TEST_F(Notice, ARefusedSaveGivesThePlanItsQuantitiesBack)
{
    open(QStringLiteral("P041"), {},
         {QStringLiteral("CREATE TRIGGER refuse_notice_lines BEFORE UPDATE ON P_ProduceStorNotListMX BEGIN SELECT "
                         "RAISE(ABORT, 'refused'); END")});
    moveTo(kSaved);
    clickCaption(form, s("修改"));
    lines()->first();
    lines()->edit();
    lines()->fieldByName(u"SL").setFloat(1);
    lines()->post();
    session->dialogs().allowMessages(kv::mrOk);
    clickCaption(form, s("保存"));
    EXPECT_EQ(recomputes(), (QStringList{recompute(kSaved, "SC001", "PI10"), recompute(kSaved, "SC001", "PI11")}));
    EXPECT_EQ(noticed("SC001"), (QStringList{"13", "0", "0", "3", "3"}));
}

// The check's statement; a notice checked meanwhile is refused.
TEST_F(Notice, TheCheckAndItsStaleRefusal)
{
    open(QStringLiteral("P041"));
    moveTo(kSaved);
    session->dialogs().answer(kv::mrYes, s("单据审核操作"));
    clickCaption(form, s("审核"));
    EXPECT_EQ(updates().last(), s("Update P_ProduceStorNotlist Set Checked='1', Checker='生产主管',CheckTime='")
                                    + today() + QStringLiteral("'Where DJBH='PM90001'"));
    EXPECT_EQ(main()->fieldByName(u"Checked").asString(), QStringLiteral("1"));
    EXPECT_EQ(enabledButtons(form),
              names("btnNew btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh Execute ToolButton2"));

    open(QStringLiteral("P041"));
    moveTo(kSaved);
    kvtest::query(*session->server().connect(),
                  QStringLiteral("update P_ProduceStorNotList set Checked = '1' where DJBH = 'PM90001'"));
    const qsizetype sent = updates().size();
    session->dialogs().answer(kv::mrYes, s("单据审核操作")).answer(kv::mrOk, s("该单据已审核，操作取消！"));
    clickCaption(form, s("审核"));
    EXPECT_EQ(updates().size(), sent);
}

// A notice of a complete plan refuses edit, delete and stop.
TEST_F(Notice, ACompletePlanRefusesEditDeleteAndStop)
{
    open(QStringLiteral("P041"));
    for (const char* caption : {"修改", "删除", "终止"}) {
        SCOPED_TRACE(caption);
        moveTo(QStringLiteral("PM90006"));
        session->dialogs().answer(kv::mrOk, s("关联计划单已完成，操作取消！"));
        clickCaption(form, s(caption));
        EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
    }
    EXPECT_TRUE(updates().isEmpty());
    EXPECT_TRUE(recomputes().isEmpty());
}

// The stop takes the notice's quantities off the plan; the finish of a stopped notice is refused,
// of a checked one sends its UPDATE.
TEST_F(Notice, StopAndFinish)
{
    open(QStringLiteral("P041"));
    moveTo(kSaved);
    session->dialogs().answer(kv::mrYes, s("单据终止操作"));
    clickCaption(form, s("终止"));
    EXPECT_EQ(main()->fieldByName(u"Stop").asString(), QStringLiteral("1"));
    EXPECT_EQ(noticed("SC001"), (QStringList{"8", "0", "0", "0", "3"}));

    open(QStringLiteral("P041"),
         {QStringLiteral("update P_ProduceStorNotList set Checked = '1' where DJBH = 'PM90005'")});
    moveTo(QStringLiteral("PM90005"));
    session->dialogs().answer(kv::mrOk, s("此单据已经停止，不能完成！"));
    clickCaption(form, s("完成"));
    moveTo(QStringLiteral("PM90002"));
    session->dialogs().answer(kv::mrYes, s("你确定要完成单据么？"));
    clickCaption(form, s("完成"));
    EXPECT_EQ(updates().last(), s("Update P_ProduceStorNotlist Set NoticeEnd='1',Executed='1', Executer='生产主管',"
                                  "ExecuteTime='")
                                    + today() + QStringLiteral("'Where DJBH='PM90002'"));
    EXPECT_EQ(db("select NoticeEnd, Executed from P_ProduceStorNotList where DJBH = 'PM90002'"), QStringLiteral("1:1"));
}

// A second press of edit, delete, check, stop or finish while its calls run, the plan guard's
// too, does nothing: the calls and the question of one press.
TEST_F(Notice, ASecondPressWhileTheCallRunsDoesNothing)
{
    const struct {
        const char* notice;
        const char* caption;
        const char* question; // none when empty
        int states;           // state questions to the server
        int statements;
    } cases[] = {{"PM90001", "修改", "", 3, 0},
                 {"PM90001", "删除", "当前生产入库通知单将被删除，请确认是否继续", 3, 1},
                 {"PM90001", "审核", "当前正在进行单据审核操作，请确认是否继续！", 1, 1},
                 {"PM90001", "终止", "当前正在进行单据终止操作，请确认是否继续！", 2, 1},
                 {"PM90002", "完成", "你确定要完成单据么？", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        open(QStringLiteral("P041"));
        moveTo(QString::fromLatin1(c.notice));
        QWidget* button = buttonByCaption(form, s(c.caption));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        if (*c.question)
            session->dialogs().answer(kv::mrYes, s(c.question));
        // The second press comes in while the first one's calls let events through.
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("CheckOperationState")).size(), c.states);
        EXPECT_EQ(updates().size(), c.statements);
        EXPECT_EQ(session->dialogs().texts().size(), *c.question ? 1 : 0);
        if (main()->isEditing()) {
            session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
            clickCaption(form, s("取消"));
        }
    }
}

// The list filters under the list act on the loaded notices, each button on its own row: checked
// or not, executed by the execution count (not the Executed flag) or not, printed at least the
// asked count or never, and all again.
TEST_F(Notice, TheListFiltersTheLoadedNotices)
{
    open(QStringLiteral("P041"), {QStringLiteral("update P_ProduceStorNotList set Spare8 = 2 where DJBH = 'PM90002'"),
                                  QStringLiteral("update P_ProduceStorNotList set Spare8 = 1 where DJBH = 'PM90003'")});
    const struct {
        const char* row;
        const char* choice;
        const char* button;
        const char* count; // the print count answered, none when empty
        const char* listed;
    } cases[] = {
        {"RzRadioGroup1", "审核", "RzBitBtn5", "", "PM90002 PM90003 PM90004"},
        {"RzRadioGroup1", "未审核", "RzBitBtn5", "", "PM90001 PM90005 PM90006 PM90007"},
        {"RzRadioGroup2", "执行", "RzBitBtn6", "", "PM90003"},
        {"RzRadioGroup2", "未执行", "RzBitBtn6", "", "PM90001 PM90002 PM90004 PM90005 PM90006 PM90007"},
        {"RzRadioGroup3", "打印", "RzBitBtn7", "2", "PM90002"},
        {"RzRadioGroup3", "打印", "RzBitBtn7", "1", "PM90002 PM90003"},
        {"RzRadioGroup3", "未打印", "RzBitBtn7", "", "PM90001 PM90004 PM90005 PM90006 PM90007"},
        {"RzRadioGroup2", "全部", "RzBitBtn6", "", "PM90001 PM90002 PM90003 PM90004 PM90005 PM90006 PM90007"},
    };
    // The notices' queries so far: the filters send none, only the current notice's lines load.
    const auto listQueries = [this] {
        return sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt"))
            .filter(QStringLiteral("P_ProduceStorNotlist "), Qt::CaseInsensitive)
            .size();
    };
    const qsizetype queries = listQueries();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.choice + " " + c.count);
        auto* row = kv::widgetByName<QWidget>(form, QString::fromLatin1(c.row));
        for (QRadioButton* choice : row->findChildren<QRadioButton*>())
            if (choice->text() == s(c.choice))
                QTest::mouseClick(choice, Qt::LeftButton);
        if (*c.count)
            session->dialogs().onModal(QStringLiteral("InputQuery"),
                                       [count = QString::fromLatin1(c.count)](QWidget* box) {
                                           kv::setEditText(box, u"Edit1", count);
                                           kv::clickButton(box, u"btnOk");
                                       });
        kv::clickButton(form, QString::fromLatin1(c.button));
        EXPECT_EQ(listed().join(u' '), s(c.listed));
    }
    EXPECT_EQ(listQueries(), queries);
}

// The delete sends one text and leaves the plan with the other notices' quantities; a refused
// one deletes nothing and gives the plan its quantities back.
TEST_F(Notice, TheDeleteAndItsRefusal)
{
    const QString text = QStringLiteral("Delete P_ProduceStorNotListMX Where DJBH='PM90001' Delete "
                                        "P_ProduceStorNotList Where DJBH='PM90001'");
    open(QStringLiteral("P041"));
    moveTo(kSaved);
    session->dialogs().answer(kv::mrYes, s("当前生产入库通知单将被删除"));
    clickCaption(form, s("删除"));
    EXPECT_EQ(updates().last(), text);
    EXPECT_EQ(recomputes(), QStringList{recompute(kSaved, "SC001", "PI10")});
    EXPECT_EQ(noticed("SC001"), (QStringList{"8", "0", "0", "0", "3"}));
    EXPECT_FALSE(listed().contains(kSaved));

    open(QStringLiteral("P041"), {},
         {QStringLiteral("CREATE TRIGGER refuse_notice BEFORE DELETE ON P_ProduceStorNotList "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    moveTo(kSaved);
    session->dialogs()
        .answer(kv::mrYes, s("当前生产入库通知单将被删除"))
        .answer(kv::mrOk, s("删除失败！操作终止！可能链接服务器失败！"));
    clickCaption(form, s("删除"));
    EXPECT_EQ(recomputes(), (QStringList{recompute(kSaved, "SC001", "PI10"), recompute(kSaved, "SC001", "PI11")}));
    EXPECT_EQ(db("select count(*) from P_ProduceStorNotListMX where DJBH = 'PM90001'"), QStringLiteral("2"));
    EXPECT_EQ(noticed("SC001"), (QStringList{"13", "0", "0", "3", "3"}));
    EXPECT_TRUE(listed().contains(kSaved));
}

// The panel: "完成" finds the finished notice whatever the check filter says; a typed date that is
// no date and a print count that is no number send nothing.
TEST_F(Notice, ThePanelSearch)
{
    open(QStringLiteral("P041"));
    clickCaption(form, s("检索"));
    kv::setEditText(form, u"cxComboBox1", s("未审核"));
    kv::setEditText(form, u"cxComboBox4", s("完成"));
    kv::clickButton(form, u"baseRzBitBtn8");
    EXPECT_EQ(listed(), QStringList{QStringLiteral("PM90004")});

    kv::setEditText(form, u"cxComboBox1", s("全部"));
    kv::setEditText(form, u"cxComboBox4", s("全部"));
    const qsizetype queries = sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
    type(form, u"cxButtonEdit3", QStringLiteral("2026-13-45"));
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    kv::clickButton(form, u"baseRzBitBtn8");
    type(form, u"cxButtonEdit3", QString());
    kv::setEditText(form, u"cxComboBox3", s("打印"));
    session->dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) {
        kv::setEditText(box, u"Edit1", QStringLiteral("x"));
        kv::clickButton(box, u"btnOk");
    });
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    kv::clickButton(form, u"baseRzBitBtn8");
    EXPECT_EQ(sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), queries);
}

// New without a plan that has quantity left: the message and an empty header whose cancel gives
// back an empty number.
TEST_F(Notice, NewWithoutAPlan)
{
    open(QStringLiteral("P041"), {QStringLiteral("update M_producePlanMX set SL3 = SL1")});
    session->dialogs().answer(kv::mrOk, s("没有可用的生产计划单数据！！！"));
    clickCaption(form, s("新增"));
    EXPECT_EQ(main()->state(), kv::DataSetState::Insert);
    EXPECT_TRUE(main()->fieldByName(u"DJBH").asString().isEmpty());
    EXPECT_EQ(enabledButtons(form), names("btnSave BtnCancel"));
    session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    clickCaption(form, s("取消"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")),
              QStringList{QStringLiteral("PM|")});
    EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
}

namespace {

void doubleClickRow(QWidget* dialog, int row, QStringView name = u"cxGrid1DBTableView1")
{
    auto* grid = kv::widgetByName<kv::DataGrid>(dialog, name);
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

int buffered(QWidget* dialog) { return dataSet(dialog, "TempCDS1")->recordCount(); }

} // namespace

// New from a plan: the plan list, its open lines; a double click takes a line once per variant,
// twice gives it back; ticking locks the plan list and "撤消编辑" frees it; OK without a tick is
// refused; "全部" takes every line; OK writes the number, the plan, the processor and the client's
// date and hands the lines over; the save puts them on the plan.
TEST_F(Notice, NewFromAPlan)
{
    open(QStringLiteral("P041"));
    QStringList plans;
    QStringList firstLines;
    session->dialogs().onModal(QStringLiteral("FrmExe"), [&](QWidget* dlg) {
        kv::DataSet* bills = dataSet(dlg, "cds_Bill");
        for (bills->first(); !bills->eof(); bills->next())
            plans << bills->fieldByName(u"djbh").asString().trimmed();
        bills->first();
        kv::DataSet* rows = dataSet(dlg, "dx_main");
        for (rows->first(); !rows->eof(); rows->next())
            firstLines << rows->fieldByName(u"ProductID").asString().trimmed() + u' '
                              + rows->fieldByName(u"SpProperty2").asString().trimmed() + u' '
                              + rows->fieldByName(u"sl3").asString();
        auto* planPanel = kv::widgetByName<QWidget>(dlg, u"PlanPanel");
        EXPECT_FALSE(kv::widgetByName<QPushButton>(dlg, u"RzBitBtn1")->isEnabled());
        doubleClickRow(dlg, 0);
        EXPECT_EQ(buffered(dlg), 1);
        EXPECT_FALSE(planPanel->isEnabled());
        EXPECT_EQ(kv::widgetByName<QLabel>(dlg, u"RzLabel2")->text(), s("编辑"));
        doubleClickRow(dlg, 3); // the same variant on the plan's fourth line
        EXPECT_EQ(buffered(dlg), 1);
        kv::clickButton(dlg, u"RzBitBtn5");
        EXPECT_TRUE(planPanel->isEnabled());
        EXPECT_EQ(buffered(dlg), 0);
        doubleClickRow(dlg, 1);
        doubleClickRow(dlg, 1);
        EXPECT_EQ(buffered(dlg), 0) << "twice changes nothing";
        session->dialogs().answer(kv::mrOk, s("请至少选择一个商品！"));
        kv::clickButton(dlg, u"RzBitBtn1");
        kv::widgetByName<QCheckBox>(dlg, u"cxCheckBox1")->click();
        EXPECT_EQ(buffered(dlg), 5);
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    clickCaption(form, s("新增"));
    EXPECT_EQ(plans, (QStringList{"SC001", "SC002"}));
    EXPECT_EQ(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("select djbh,djrq")),
              QStringLiteral("select djbh,djrq,ProcessorCode  from vwM_ProducePlan where sl1>isnull(sl3,0) and (void "
                             "is null or void<>1) and (checked=1) and (Plancomplete<>1 or Plancomplete is null) group "
                             "by djbh,djrq,ProcessorCode"));
    EXPECT_EQ(firstLines, (QStringList{"A26001 M 7", "A26001 L 15", "A26001 M 10", "A26001 M 2", "B26001 L 12"}));
    EXPECT_EQ(main()->state(), kv::DataSetState::Insert);
    const QString number = main()->fieldByName(u"DJBH").asString();
    EXPECT_TRUE(number.startsWith(u"PM")) << number.toStdString();
    EXPECT_EQ(main()->fieldByName(u"DJGL").asString(), QStringLiteral("SC001"));
    EXPECT_EQ(main()->fieldByName(u"DM1").asString(), QStringLiteral("JG01"));
    EXPECT_EQ(main()->fieldByName(u"DJRQ").asDateTime().date(), QDate::currentDate());
    QStringList taken;
    for (lines()->first(); !lines()->eof(); lines()->next())
        taken << QStringList{lines()->fieldByName(u"SPXH").asString(), lines()->fieldByName(u"SL").asString(),
                             lines()->fieldByName(u"DJ").asString(),   lines()->fieldByName(u"JE").asString(),
                             lines()->fieldByName(u"BZJ").asString(),  lines()->fieldByName(u"BZJE").asString()}
                     .join(u'|');
    EXPECT_EQ(taken, (QStringList{"1|7|0|0|45|315", "2|15|0|0|45|675", "3|10|0|0|45|450", "4|2|0|0|45|90",
                                  "5|12|0|0|85|1020"}));
    main()->fieldByName(u"DM2").setString(QStringLiteral("CK01"));
    clickCaption(form, s("保存"));
    EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
    EXPECT_EQ(recomputes(), QStringList{recompute(number, "SC001", "PI11")});
    EXPECT_EQ(noticed("SC001"), (QStringList{"20", "15", "10", "5", "15"}));
    EXPECT_EQ(db(QStringLiteral("select count(*) from P_ProduceStorNotListMX where DJBH = '%1'").arg(number)),
              QStringLiteral("5"));
}

namespace {

class NoticePrint : public Notice {
protected:
    void SetUp() override
    {
        printed = out.filePath(QStringLiteral("printed.pdf"));
        kv::report::setPrintRedirection(printed);
    }
    void TearDown() override { kv::report::setPrintRedirection(QString()); }

    QString counter() { return db("select Spare8 from P_ProduceStorNotList where DJBH = 'PM90001'"); }

    QTemporaryDir out;
    QString printed;
};

} // namespace

// The print counts on the server and in the list: NULL, 1, 2; its data come from stp_PrintTable and
// the shipped template prints them; the preview counts nothing; the standard print reads the header
// table's lines through st_PrintTable.
TEST_F(NoticePrint, PrintCountsThePreviewDoesNot)
{
    open(QStringLiteral("P041"));
    const QString shipped =
        QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("report/%1.rtm").arg(s("商品生产入库通知单")));
    QDir().mkpath(kv::programFile(u"report"));
    ASSERT_TRUE(QFile::copy(shipped, kv::programFile(QStringLiteral("report/%1.rtm").arg(s("商品生产入库通知单")))));
    moveTo(kSaved);
    EXPECT_EQ(counter(), QStringLiteral("-"));
    const int before = kv::report::printCount();
    clickCaption(form, s("打印"));
    EXPECT_EQ(kv::report::printCount(), before + 1);
    EXPECT_EQ(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("exec stp_")),
              QStringLiteral("exec stp_PrintTable 'P_ProduceStorNotlistMX','PM90001'"));
    EXPECT_EQ(counter(), QStringLiteral("1"));
    EXPECT_EQ(main()->fieldByName(u"Spare8").asInteger(), 1);
    const QString words = kvtest::pdfText(printed).simplified();
    EXPECT_TRUE(words.contains(s("商品生产入库通知单"))) << words.toStdString();
    EXPECT_TRUE(words.contains(s("演示针织厂"))) << words.toStdString();
    clickCaption(form, s("打印"));
    EXPECT_EQ(counter(), QStringLiteral("2"));

    session->dialogs().onModal(QStringLiteral("ReportPreview"),
                               [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
    clickCaption(form, s("预览"));
    EXPECT_EQ(counter(), QStringLiteral("2"));
    EXPECT_EQ(main()->fieldByName(u"Spare8").asInteger(), 2);

    form->findChild<QAction*>(QStringLiteral("N4"))->trigger();
    EXPECT_EQ(kv::report::printCount(), before + 3);
    EXPECT_EQ(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("exec st_Print")),
              QStringLiteral("exec st_PrintTable 'P_ProduceStorNotlist','PM90001'"));
    EXPECT_EQ(counter(), QStringLiteral("2"));
}

// A refused count says so and leaves the counter; the print setup is refused while editing.
TEST_F(NoticePrint, ARefusedCountAndThePrintSetupWhileEditing)
{
    open(QStringLiteral("P041"), {},
         {QStringLiteral("CREATE TRIGGER no_counter BEFORE UPDATE OF Spare8 ON P_ProduceStorNotList BEGIN SELECT "
                         "RAISE(ABORT, 'refused'); END")});
    moveTo(kSaved);
    session->dialogs().answer(kv::mrOk, s("代码重复，记录更新失败！"));
    clickCaption(form, s("打印"));
    EXPECT_EQ(counter(), QStringLiteral("-"));
    EXPECT_TRUE(main()->fieldByName(u"Spare8").isNull());

    clickCaption(form, s("修改"));
    session->dialogs().answer(kv::mrOk, s("新增、修改单据时，不能进行打印设置！"));
    form->findChild<QAction*>(QStringLiteral("N3"))->trigger();
}

// "标准格式" read back: the header lines, the columns in order, without the prices for P042.
TEST_F(NoticePrint, TheStandardFormat)
{
    const struct {
        const char* user;
        const char* columns;
    } cases[] = {
        {"P041", "SPXH ProductID ProductName Spproperty1 GG1MC SpProperty2 GG2MC SL SL1 SL2 DJ ZK JE BZJ BZJE Remark"},
        {"P042", "SPXH ProductID ProductName Spproperty1 GG1MC SpProperty2 GG2MC SL SL1 SL2 SL3 Remark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        open(QString::fromLatin1(c.user));
        moveTo(kSaved);
        const QString path = out.filePath(QStringLiteral("%1.xls").arg(QLatin1String(c.user)));
        session->dialogs().answerFile(path);
        form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
        const kv::RecordSet sheet = kv::readSheetTable(path, s("商品生产入库通知单"));
        QStringList first;
        for (int r = 0; r < 5 && r < sheet.rowCount(); ++r)
            first << sheet.textAt(r, 0).trimmed();
        EXPECT_EQ(sheet.column(0).name, s("商品生产入库通知单"));
        EXPECT_EQ(first.mid(0, 4), (QStringList{QStringLiteral("单据编号:PM90001"), s("单据日期：") + today(),
                                                s("加工商：演示针织厂"), s("仓库：总部成品仓")}));
        QStringList titles;
        for (int col = 0; col < sheet.columnCount(); ++col)
            titles << sheet.textAt(4, col).trimmed();
        while (!titles.isEmpty() && titles.last().isEmpty())
            titles.removeLast();
        EXPECT_EQ(titles.size(), s(c.columns).split(u' ').size()) << titles.join(u' ').toStdString();
    }
}

namespace {

QStringList pickerCodes(QWidget* picker)
{
    QStringList codes;
    kv::DataSet* temp = dataSet(picker, "Temp");
    for (temp->first(); !temp->eof(); temp->next())
        codes << temp->fieldByName(u"code").asString() + u':' + temp->fieldByName(u"sel").asString();
    return codes;
}

void chooseType(QWidget* picker, const char* code)
{
    auto* tree = kv::widgetByName<kv::DBTreeView>(picker, u"cxDBTreeList1");
    QTreeWidgetItem* node = tree->nodeOfKey(QString::fromLatin1(code));
    ASSERT_NE(node, nullptr) << code;
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

} // namespace

// The processor picker of the header: a type lists its subtree, not a branch whose path code merely
// holds the type's (010102 holds 0102); locate is exact and ignores case;
// OK takes the current processor.
TEST_F(Notice, TheHeadersProcessorPicker)
{
    open(QStringLiteral("P041"));
    moveTo(kSaved);
    clickCaption(form, s("修改"));
    session->dialogs().onModal(QStringLiteral("HasTreeBaseFileSel"), [](QWidget* picker) {
        EXPECT_EQ(picker->windowTitle(), s("加工商选择"));
        EXPECT_EQ(pickerCodes(picker), (QStringList{"JG01:0", "JG02:0", "JG03:0"}));
        chooseType(picker, "0101");
        EXPECT_EQ(pickerCodes(picker), (QStringList{"JG01:0", "JG03:0"}));
        // A substring match: JG03's path 010102 holds 0102 too.
        chooseType(picker, "0102");
        EXPECT_EQ(pickerCodes(picker), (QStringList{"JG02:0", "JG03:0"}));
        chooseType(picker, "01");
        type(static_cast<kv::Form*>(picker), u"Edit1", QStringLiteral("jg0"));
        kv::clickButton(picker, u"btnLocate");
        EXPECT_EQ(dataSet(picker, "Temp")->fieldByName(u"code").asString(), QStringLiteral("JG01"));
        type(static_cast<kv::Form*>(picker), u"Edit1", QStringLiteral("jg03"));
        kv::clickButton(picker, u"btnLocate");
        EXPECT_EQ(dataSet(picker, "Temp")->fieldByName(u"code").asString(), QStringLiteral("JG03"));
        kv::clickButton(picker, u"btnOk");
    });
    clickEditButton(form, u"RZ12");
    EXPECT_EQ(main()->fieldByName(u"DM1").asString(), QStringLiteral("JG03"));
    EXPECT_EQ(main()->fieldByName(u"DM1MC").asString(), s("演示梭织厂"));
}

// The panel's processors, several marked: a type change clears the marks; the search keeps the
// marked processor's notices.
TEST_F(Notice, ThePanelsProcessors)
{
    open(QStringLiteral("P041"));
    clickCaption(form, s("检索"));
    session->dialogs().onModal(QStringLiteral("HasTreeBaseFileSel"), [](QWidget* picker) {
        auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"cxGrid1DBTableView1");
        const auto dbl = [grid](int row) {
            const QRect cell = grid->visualRect(grid->model()->index(row, 1));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        };
        chooseType(picker, "0101");
        dbl(0);
        EXPECT_EQ(pickerCodes(picker), (QStringList{"JG01:1", "JG03:0"}));
        chooseType(picker, "010101");
        EXPECT_EQ(pickerCodes(picker), (QStringList{"JG01:0"})) << "a type change clears the marks";
        dbl(0);
        kv::clickButton(picker, u"btnOk");
    });
    clickEditButton(form, u"cxButtonEdit5");
    EXPECT_EQ(kv::editText(form, u"cxButtonEdit5"), s("'演示针织厂'"));
    kv::clickButton(form, u"baseRzBitBtn8");
    EXPECT_EQ(listed(), QString("PM90001 PM90003 PM90004 PM90005 PM90007").split(u' '));
}

namespace {

kv::Form* openWindow(const char* name)
{
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == QLatin1String(name) && f->isVisible())
            return f;
    return nullptr;
}

QStringList offered(kv::Form* window)
{
    QStringList rows;
    kv::DataSet* list = dataSet(window, "dx_main");
    for (list->first(); !list->eof(); list->next())
        rows << QStringList{list->fieldByName(u"ProductID").asString().trimmed(),
                            list->fieldByName(u"SpProperty1").asString().trimmed(),
                            list->fieldByName(u"SpProperty2").asString().trimmed()}
                    .join(u' ');
    return rows;
}

} // namespace

// Line picking from the plan: the variants the notice holds are not offered, each found by its
// codes exactly (a held A26001 hides no A260011); a double click adds the open quantity, a second
// takes it away; OK closes the window and the save keeps the line; "删商品" removes every line of
// the product.
TEST_F(Notice, LinePickingFromThePlan)
{
    open(QStringLiteral("P041"),
         {QStringLiteral("insert into M_producePlanMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                         "SpProperty2, SL, SL1, SL3, Price) values ('SC001', 6, 0, 'A260011', "
                         "'01', 'M', 5, 5, 0, 45)")});
    moveTo(kSaved);
    clickCaption(form, s("增明细"));
    EXPECT_EQ(openWindow("AddDelta"), nullptr) << "while browsing nothing opens";
    clickCaption(form, s("修改"));
    clickCaption(form, s("增明细"));
    kv::Form* picking = openWindow("AddDelta");
    ASSERT_NE(picking, nullptr);
    EXPECT_EQ(picking->windowTitle(), s("通知单执行"));
    EXPECT_EQ(offered(picking), (QStringList{"A260011 01 M", "A26001 01 L", "A26001 02 M", "B26001 02 L"}));
    doubleClickRow(picking, 1, u"DBGridEh1");
    EXPECT_EQ(lines()->recordCount(), 3);
    doubleClickRow(picking, 1, u"DBGridEh1");
    EXPECT_EQ(lines()->recordCount(), 2) << "twice changes nothing";
    doubleClickRow(picking, 1, u"DBGridEh1");
    ASSERT_EQ(lines()->recordCount(), 3);
    QPointer<kv::Form> closing = picking;
    kv::clickButton(picking, u"RzBitBtn1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    clickCaption(form, s("保存"));
    EXPECT_EQ(db("select cast(SL as int) from P_ProduceStorNotListMX where DJBH = 'PM90001' and SpProperty2 = 'L'"),
              QStringLiteral("15"));
    EXPECT_EQ(noticed("SC001").value(1), QStringLiteral("15"));

    clickCaption(form, s("修改"));
    lines()->first();
    session->dialogs().answer(kv::mrYes, s("当前商品将被删除"));
    clickCaption(form, s("删商品"));
    EXPECT_EQ(lines()->recordCount(), 0);
}
