/*
 * Drives the fair settings window through a real client session and checks the result in three
 * places: the fields the window shows, the rows on the server and the statements sent. A test
 * builds a SettingsSession, which opens the form, then queues the answers to the dialogs it
 * expects and only afterwards clicks the button that raises them. Changes made with direct SQL
 * stand for another workstation, so the window's rows and the server's can differ on purpose.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

QString u8(const char* text) { return QString::fromUtf8(text); }

// The fair the list opens on, still open in the fixture, so the tests can stop or complete it.
const QString Current = QStringLiteral("OG260100001");
// The stopped fair behind the name 2025秋季订货会. Choosing that name in the related-fair box stores
// this number in GLLB.
const QString Earlier = QStringLiteral("OG250900001");

// One logged-in client with the settings form open for the length of a test. Copying is disabled
// because the destructor closes the form, and a second copy would close the same one again.
struct SettingsSession {
    // The fixture SQL goes in while the client is being built, before the form opens, so added
    // rows are already in the list the form loads and an added trigger covers every later click.
    explicit SettingsSession(const QStringList& fixtureSql = {}) : client(adminSession(fixtureSql))
    {
        client.loadModule(QStringLiteral("OrderFairModule"));
        form = client.openForm(QStringLiteral("TOrderBaseInfoSet"));
    }
    ~SettingsSession()
    {
        // Closing may raise a question when a test ends in the middle of an edit. Yes is allowed
        // for whatever comes, so the close is not held up.
        client.dialogs().allowMessages(kv::mrYes);
        form->close();
        // A deferred delete normally waits for an event loop, and a test body has none running
        // here. Sending those events now finishes them while the client is still alive, since
        // members are destroyed only after this body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SettingsSession(const SettingsSession&) = delete;
    SettingsSession& operator=(const SettingsSession&) = delete;

    void select(const QString& fair) { clickRow(form, u"DBGridEh1", QStringLiteral("LBDM"), fair); }
    // Reads the current row of CDS_main, so the result depends on the last select or on the row
    // the form moved to itself.
    QString field(const char* name) const { return dataSet(form, "CDS_main")->fieldByName(name).asString().trimmed(); }
    // Each row comes back as one string with its values joined by colons: a name and three zero
    // flags read as "name:0:0:0".
    QStringList server(const QString& sql) { return column(client.server(), sql); }
    QString user() const { return kv::mainWindow()->UserName.trimmed(); }
    // The statement texts sent, as logged (each quoted).
    QString sent() { return sentTexts(client.server(), QStringLiteral("UpDateTableSTR")).join(u'\n'); }
    // The name typed into the input box, OK, and the current-fair question answered.
    void newFair(const QString& name, kv::ModalResult current)
    {
        // The modal boxes open inside the final click and hold it until they are answered, so both
        // answers must be in place before that click.
        client.dialogs().onModal(QStringLiteral("InputQuery"), [name](QWidget* box) {
            kv::setEditText(box, u"Edit1", name);
            kv::clickButton(box, u"btnOk");
        });
        // mrYes makes the new fair the current one, mrNo leaves the current fair as it was. The
        // row is still unsaved when this returns, so the caller has to press 保存.
        client.dialogs().answer(current, u8("是否设为当前订货会"));
        clickCaption(form, u8("新增"));
    }

    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};

TEST(FairSettings, ANewFairIsNamedNumberedFromTheServerDateAndMayBecomeTheCurrentOne)
{
    SettingsSession s;
    // The list is newest first.
    EXPECT_EQ(s.field("LBDM"), Current);
    // A name of blanks only counts as empty. 保存 staying disabled shows that the refusal left no
    // half-made row in edit.
    s.client.dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) {
        kv::setEditText(box, u"Edit1", QStringLiteral("   "));
        kv::clickButton(box, u"btnOk");
    });
    s.client.dialogs().answer(kv::mrOk, u8("订货类别名称不能为空!!!"));
    clickCaption(s.form, u8("新增"));
    EXPECT_FALSE(enabled(s.form, u"btnSave"));

    s.newFair(u8("2027春季订货会"), kv::mrYes);
    // OG, two digits each of year and month, then a five-digit sequence starting at 1: in March
    // 2027 the first fair is OG270300001.
    const QString number =
        QStringLiteral("OG") + QDate::currentDate().toString(QStringLiteral("yyMM")) + QStringLiteral("00001");
    EXPECT_EQ(s.field("LBDM"), number);
    EXPECT_TRUE(kv::widgetByName<QCheckBox>(s.form, u"chkFlag")->isChecked());
    // Only stopped fairs can be related, picked and never typed.
    auto* related = kv::widgetByName<kv::DBLookupCombo>(s.form, u"cbGLLB");
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(
        s.server(QStringLiteral("select LBMC, Checked, Stop, NoticeEnd from OrderClass where LBDM='%1'").arg(number)),
        QStringList{u8("2027春季订货会:0:0:0")});
    // Comparing with a one-element list also proves that the old current fair was replaced and no
    // second row was added beside it.
    EXPECT_EQ(s.server(QStringLiteral("select OrderGMDefTypeCode from OrderGMDefBillType")), QStringList{number});
    clickCaption(s.form, u8("修改"));
    // The steps below work through this box, so the test stops here if it cannot be used.
    ASSERT_TRUE(related->isEnabled());
    EXPECT_EQ(related->count(), 1);
    EXPECT_EQ(related->itemText(0), u8("2025秋季订货会"));
    related->setFocus();
    // Typed keys must not reach the field: GLLB stays empty until an entry is picked from the
    // list.
    QTest::keyClicks(related, QStringLiteral("2026"));
    EXPECT_TRUE(s.field("GLLB").isEmpty());
    chooseItem(s.form, u"cbGLLB", u8("2025秋季订货会"));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.server(QStringLiteral("select GLLB from OrderClass where LBDM='%1'").arg(number)),
              QStringList{Earlier});

    // No to the question leaves the current fair.
    s.newFair(u8("另一个"), kv::mrNo);
    EXPECT_FALSE(kv::widgetByName<QCheckBox>(s.form, u"chkFlag")->isChecked());
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.server(QStringLiteral("select OrderGMDefTypeCode from OrderGMDefBillType")), QStringList{number});
}

// Uses two fairs: a new one for the refused check, and Current, which has orders, for the stop.
TEST(FairSettings, StateChangesAskTheServerFirstAndStoppingStopsTheOrders)
{
    SettingsSession s;
    s.newFair(u8("新订货会"), kv::mrNo);
    clickCaption(s.form, u8("保存"));
    const QString fair = s.field("LBDM");
    // Another workstation checked it meanwhile.
    s.server(QStringLiteral("update OrderClass set Checked='1' where LBDM='%1'").arg(fair));
    // Two dialogs follow from one click: the confirmation, then the refusal once the server's
    // state has been read.
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    s.client.dialogs().answer(kv::mrOk, u8("该单据已审核，操作取消,请刷新界面"));
    clickCaption(s.form, u8("审核"));
    // The refusal does not refresh the window. The row still shows 0 while the server holds 1,
    // which is why the message asks for a refresh.
    EXPECT_EQ(s.field("Checked"), QStringLiteral("0"));

    s.select(Current);
    s.client.dialogs().answer(kv::mrYes, u8("此订货会终止后对应的业务单据也将终止"));
    clickCaption(s.form, u8("终止"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(s.server(QStringLiteral("select Stop, Stoper from OrderClass where LBDM='%1'").arg(Current)),
              QStringList{QStringLiteral("1:") + s.user()});
    // Both orders of the fair must carry the stop flag and today's date. The order by keeps the
    // two rows in a fixed sequence for the comparison.
    EXPECT_EQ(s.server(QStringLiteral("select DJBH, Stop, StopTime from OrdersGoodList where OrderGMBillType='%1' "
                                      "order by DJBH")
                           .arg(Current)),
              (QStringList{QStringLiteral("DHA0100002:1:") + today, QStringLiteral("DHF0200001:1:") + today}));
    // A stopped fair can be neither stopped again nor completed.
    EXPECT_FALSE(enabled(s.form, u"btnStop"));
    EXPECT_FALSE(enabled(s.form, u"btnNoticeEnd"));
    // The participants are read without their password column, which no window uses.
    EXPECT_FALSE(dataSet(s.form, "CDS_JXS")->findField("Passwaord").isValid());
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdJXS")->rowCount(), 3);
}

TEST(FairSettings, ASecondPressWhileAStateChangeRunsDoesNothing)
{
    SettingsSession s;
    s.newFair(u8("新订货会"), kv::mrNo);
    clickCaption(s.form, u8("保存"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    // Pressed again while the first press's calls let events through.
    QTimer::singleShot(0, s.form, [&s] { kv::clickButton(s.form, u"btnChecked"); });
    clickCaption(s.form, u8("审核"));
    EXPECT_EQ(s.field("Checked"), QStringLiteral("1"));
}

TEST(FairSettings, AStopTheOrdersRefuseLeavesTheFairOpen)
{
    // The trigger makes each update of Stop on an order fail, which forces the stop to break at
    // the orders.
    SettingsSession s({QStringLiteral("CREATE TRIGGER keep_orders BEFORE UPDATE OF Stop ON OrdersGoodList "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.select(Current);
    s.client.dialogs().answer(kv::mrYes, u8("此订货会终止后对应的业务单据也将终止"));
    s.client.dialogs().answer(kv::mrOk, u8("记录更新失败！"));
    clickCaption(s.form, u8("终止"));
    // The fair and its orders stop together or not at all, so the fair's own flag must still be 0
    // on the server, in the window and for the button.
    EXPECT_EQ(s.server(QStringLiteral("select Stop from OrderClass where LBDM='%1'").arg(Current)),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(s.field("Stop"), QStringLiteral("0"));
    EXPECT_TRUE(enabled(s.form, u"btnStop"));
}

TEST(FairSettings, CompletionHandsTheOrdersOverOnceEvenFromTwoWorkstations)
{
    SettingsSession s;
    s.select(Current);
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行订货完成操作"));
    clickCaption(s.form, u8("完成"));
    EXPECT_TRUE(s.sent().contains(
        QStringLiteral("\"exec St_ImportMeetsOrdersToAppList '%1','MULTI','%2',''\"").arg(Current, s.user())))
        << s.sent().toStdString();
    // The handover turns order DHF0200001 into exactly one application, PDF0200001.
    EXPECT_EQ(s.server(QStringLiteral("select DJBH from PeihuoAPPList where DJGL='DHF0200001'")),
              QStringList{QStringLiteral("PDF0200001")});
    EXPECT_EQ(s.field("NoticeEnd"), QStringLiteral("1"));
    EXPECT_FALSE(enabled(s.form, u"btnNoticeEnd"));

    // A window that still shows the fair open is refused by the server's state.
    SettingsSession other;
    // The order matters: set open, refresh so that the window shows it open, then complete it
    // behind the window's back. The button is still enabled, and only the server's answer can
    // refuse the press.
    other.server(QStringLiteral("update OrderClass set NoticeEnd='0' where LBDM='%1'").arg(Current));
    clickCaption(other.form, u8("刷新"));
    other.select(Current);
    other.server(QStringLiteral("update OrderClass set NoticeEnd='1' where LBDM='%1'").arg(Current));
    other.client.dialogs().answer(kv::mrYes, u8("当前正在进行订货完成操作"));
    other.client.dialogs().answer(kv::mrOk, u8("该单据已完成，操作取消！"));
    clickCaption(other.form, u8("完成"));
    // The refusal has to come before the procedure is sent, not from the procedure itself.
    EXPECT_FALSE(other.sent().contains(QStringLiteral("St_ImportMeetsOrdersToAppList")));
}

TEST(FairSettings, TheImportsFromTheRelatedFairRunOnceEach)
{
    SettingsSession s;
    s.newFair(u8("导入订货会"), kv::mrNo);
    chooseItem(s.form, u"cbGLLB", u8("2025秋季订货会"));
    clickCaption(s.form, u8("保存"));
    const QString fair = s.field("LBDM");
    // The orders cannot be imported first: the new fair has no products until the base information
    // has been imported.
    s.client.dialogs().answer(kv::mrOk, u8("请选择此次订货会的商品!!!"));
    clickCaption(s.form, u8("导入关联业务单据"));

    s.client.dialogs().answer(kv::mrOk, u8("基础信息数据导入完成"));
    clickCaption(s.form, u8("导入关联基础信息"));
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdDL")->rowCount(), 1);
    s.client.dialogs().answer(kv::mrOk, u8("此订货会基础信息已经导入过，不能再导入了"));
    clickCaption(s.form, u8("导入关联基础信息"));

    s.client.dialogs().answer(kv::mrOk, u8("业务数据导入完成"));
    clickCaption(s.form, u8("导入关联业务单据"));
    // The imported order belongs to the new fair and arrives unchecked, ready to be worked on.
    EXPECT_EQ(
        s.server(QStringLiteral("select CustomerID, Checked from OrdersGoodList where OrderGMBillType='%1'").arg(fair)),
        QStringList{QStringLiteral("A01:0")});
    EXPECT_EQ(s.field("Executed"), QStringLiteral("1"));
    s.client.dialogs().answer(kv::mrOk, u8("此订货会业务数据已经导入过，不能再导入了"));
    clickCaption(s.form, u8("导入关联业务单据"));
    const QString sent = s.sent();
    // The two procedures take the fairs in opposite order: base information has the new fair
    // first, the orders have the related fair first. A count of 1 shows that the refused second
    // presses sent nothing.
    EXPECT_EQ(sent.count(QStringLiteral("\"EXEC st_OrderGoodInitBaseInfo '%1', '%2'\"").arg(fair, Earlier)), 1)
        << sent.toStdString();
    EXPECT_EQ(sent.count(QStringLiteral("\"EXEC st_InsertOrdersGood '%1', '%2'\"").arg(Earlier, fair)), 1);
}

TEST(FairSettings, AFairIsDeletedWithItsSettingsAndNotWhileOrdersNameIt)
{
    // Two extra fairs: OG270100001 has only a product setting, OG270200001 is named by an order.
    SettingsSession s(
        {QStringLiteral("INSERT INTO OrderClass (LBDM, LBMC, DJRQ, Checked, Stop, NoticeEnd) VALUES "
                        "('OG270100001', '空订货会', '2027-01-01', '0', '0', '0');"
                        "INSERT INTO OrderClassGLSP (LBDM, ProductID) VALUES ('OG270100001', 'A26001');"
                        "INSERT INTO OrderClass (LBDM, LBMC, DJRQ, Checked, Stop, NoticeEnd) VALUES "
                        "('OG270200001', '有订单', '2027-02-01', '0', '0', '0');"
                        "INSERT INTO OrdersGoodList (DJBH, OrderGMBillType) VALUES ('DHX', 'OG270200001');")});
    s.select(QStringLiteral("OG270200001"));
    s.client.dialogs().answer(kv::mrOk, u8("数据删除失败!!!"));
    clickCaption(s.form, u8("删除"));
    // After the failed delete the row must still be in the window as well as on the server.
    EXPECT_EQ(s.field("LBDM"), QStringLiteral("OG270200001"));
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderClass where LBDM='OG270200001'")),
              QStringList{QStringLiteral("1")});

    s.select(QStringLiteral("OG270100001"));
    // No dialog answer is queued here, since this delete is expected to go through without the
    // failure message.
    clickCaption(s.form, u8("删除"));
    EXPECT_TRUE(s.server(QStringLiteral("select LBDM from OrderClass where LBDM='OG270100001'")).isEmpty());
    EXPECT_TRUE(s.server(QStringLiteral("select LBDM from OrderClassGLSP where LBDM='OG270100001'")).isEmpty());
}

} // namespace
