#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "kv/data/RecordSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/SheetReader.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/report/Report.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/shell/kvMain.h"
#include "kv/widgets/ToolBar.h"

#include "WholesaleSteps.h"

namespace {

using namespace wholesalesteps;

QString today() { return QDate::currentDate().toString(Qt::ISODate); }

QStringList gridColumn(kv::DataGrid* g, const QString& fieldName)
{
    QStringList values;
    const int index = g->columnOfField(fieldName);
    for (int r = 0; r < g->rowCount(); ++r)
        values << g->cellText(r, index).trimmed();
    return values;
}

QString visibleButtons(kv::Form* form)
{
    QStringList names;
    for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->buttons())
        if (!b->isHidden())
            names << b->objectName();
    if (!kv::widgetByName(form, u"RzMenuButton1")->isHidden())
        names << QStringLiteral("RzMenuButton1");
    return names.join(u' ');
}

QString enabledCaptions(kv::Form* form)
{
    QStringList captions;
    for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->buttons())
        if (b->isEnabled() && !b->isHidden())
            captions << b->text();
    return captions.join(u' ');
}

void execute(kvtest::ClientSession& session, const QString& sql) { kvtest::query(*session.server().connect(), sql); }

QString onServer(kvtest::ClientSession& session, const QString& sql) { return column(session.server(), sql).value(0); }

} // namespace

// The order from the demo menu as a new operator meets it: the list of the last BillCount days from
// the server's date (today only with 0), its first order's lines, the toolbar by its state.
TEST(WholeSaleOrder, OpensFromTheMenuWithTheOrdersOfTheLastBillCountDays)
{
    for (const int days : {0, 30}) {
        SCOPED_TRACE(days);
        auto session =
            startSession(QStringLiteral("W001"), {QStringLiteral("UPDATE Information SET BillCount = %1").arg(days)});
        QFile::link(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("WholesaleModule.so")),
                    kv::programFile(u"WholesaleModule.so"));
        QAction* item = nullptr;
        for (QAction* a : session->mainForm().menuItems())
            if (a->text() == s("批发销货订单"))
                item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        kv::Form* form = nullptr;
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == QStringLiteral("WholeSalePeihuoAppList"))
                form = child;
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->caption(), s("批发销货订单"));
        const QString bound = ShortDateText(QDate::currentDate().addDays(-days));
        EXPECT_EQ(lastSent(session->server(), QStringLiteral("Select * From WholeSalePeihuoAppList")),
                  QStringLiteral("Select * From WholeSalePeihuoAppList Where  djrq >='") + bound
                      + QStringLiteral("'  Order by DJRQ DESC,DJBH DESC"));
        const QStringList expected =
            column(session->server(), QStringLiteral("select DJBH from WholeSalePeihuoAppList where DJRQ >= '%1' "
                                                     "order by DJRQ desc, DJBH desc")
                                          .arg(bound));
        EXPECT_EQ(gridColumn(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1"), QStringLiteral("DJBH")), expected);
        if (days == 0) {
            EXPECT_TRUE(expected.isEmpty());
            EXPECT_EQ(enabledCaptions(form), s("新增 查找 刷新 关闭"));
        } else {
            ASSERT_EQ(expected.size(), 5);
            EXPECT_EQ(lastSent(session->server(), QStringLiteral("Select DJBH,MXBH")),
                      QStringLiteral("Select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                     "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                     "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  WholeSalePeihuoAppListMX  "
                                     "where djbh='PFWS0100001'"));
            EXPECT_EQ(lineRows(form), QStringLiteral("1001|A26001|01|M|4,1002|A26001|02|L|2"));
            // Grouped by product, the group led by its sums.
            auto* linesGrid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
            ASSERT_EQ(linesGrid->viewRowCount(), 3);
            EXPECT_TRUE(linesGrid->isGroupRow(0));
            EXPECT_EQ(linesGrid->viewCellText(0, linesGrid->columnOfField(QStringLiteral("SL"))), s("数量：6"));
            EXPECT_EQ(
                gridColumn(kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1"), QStringLiteral("ProductName")),
                (QStringList{s("男式圆领T恤"), s("男式圆领T恤")}));
        }
        EXPECT_TRUE(session->dialogs().shown().isEmpty());
    }
}

// The operator sees exactly the buttons of the rights items the group holds; the administrator all
// but the order's hidden "完成".
TEST(WholeSaleOrder, RightsShowTheButtonsTheOperatorHolds)
{
    const struct {
        const char* user;
        const char* visible;
    } cases[] = {
        {"W001", "btnSave btnNew btnEdit BtnCancel ToolButton1 ToolButton6 btnrefresh btnClose"},
        {"ADMIN", "btnSave btnNew btnEdit BtnCancel btnDelete ToolButton1 ToolButton3 ToolButton2 btnLocate "
                  "ToolButton6 ToolButton4 BtnPrint btnrefresh btnClose RzMenuButton1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        auto session = startSession(s(c.user), {QStringLiteral("UPDATE Information SET BillCount = 30")});
        kv::Form* form = openOrder(*session);
        EXPECT_EQ(visibleButtons(form), s(c.visible));
    }
}

// The toolbar and the editors by the order's state: a checked order is executed and stopped but not
// edited; while a new order is entered its wholesaler can be chosen, while an order is edited not.
TEST(WholeSaleOrder, TheToolbarAndTheEditorsFollowTheOrdersState)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    const struct {
        const char* remark;
        const char* enabled;
    } cases[] = {
        {"新建", "新增 修改 删除 审核 终止 检索 查找 预览 打印 刷新 关闭"},
        {"已审核", "新增 执行 终止 检索 查找 预览 打印 刷新 关闭"},
        {"已终止", "新增 检索 查找 预览 打印 刷新 关闭"},
        {"已执行", "新增 检索 查找 预览 打印 刷新 关闭"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(moveTo(form, s(c.remark))) << c.remark;
        EXPECT_EQ(enabledCaptions(form), s(c.enabled)) << c.remark;
    }
    // The order's state page shows its three flags; its header the salesman.
    QStringList boxes;
    for (QCheckBox* box : kv::widgetByName(form, u"TabSheet4")->findChildren<QCheckBox*>())
        if (!box->isHidden())
            boxes << box->text();
    EXPECT_EQ(boxes, (QStringList{s("执行"), s("终止"), s("审核")}));
    EXPECT_FALSE(kv::widgetByName(form, u"RZ15")->isHidden());
    ASSERT_TRUE(moveTo(form, s("新建")));
    clickCaption(form, s("修改"));
    EXPECT_EQ(enabledCaptions(form), s("保存F2 取消 检索 查找 关闭"));
    EXPECT_FALSE(kv::widgetByName(form, u"RZ12")->isEnabled());
    EXPECT_TRUE(kv::widgetByName(form, u"RZ14")->isEnabled());
    EXPECT_FALSE(kv::widgetByName(form, u"DBGridEh1")->isEnabled());
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(form, s("取消"));
    EXPECT_TRUE(kv::widgetByName(form, u"DBGridEh1")->isEnabled());
    EXPECT_TRUE(kv::widgetByName(form, u"RZ34")->isEnabled());
    clickCaption(form, s("新增"));
    EXPECT_TRUE(kv::widgetByName(form, u"RZ12")->isEnabled());
    EXPECT_EQ(kv::widgetByName<QTabWidget>(form, u"RzPageControl2")->currentWidget()->objectName(),
              QStringLiteral("TabSheet2"));
}

// A second click of save, new, execute or print while the form is busy does nothing.
TEST(WholeSaleOrder, ASecondClickWhileBusyDoesNothing)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    ASSERT_TRUE(moveTo(form, s("已审核")));
    kv::DataSet* main = dataSet(form, "Cds_Main");
    const auto before = kvtest::loggedCalls(session->server()).size();
    // Busy as an action in its call's event pass leaves it.
    ASSERT_TRUE(form->setProperty("Busy", true));
    for (const char* caption : {"新增", "执行", "打印"})
        clickCaption(form, s(caption));
    EXPECT_FALSE(main->isEditing());
    EXPECT_EQ(kvtest::loggedCalls(session->server()).size(), before);
    form->setProperty("Busy", false);
    clickCaption(form, s("新增"));
    EXPECT_TRUE(main->isEditing());
    form->setProperty("Busy", true);
    clickCaption(form, s("保存F2"));
    EXPECT_TRUE(main->isEditing());
    EXPECT_TRUE(session->dialogs().shown().isEmpty());
}

// The order's road from New: the wholesaler of the operator's channel with delivery terms draws the
// number "PF" + its code and gives the order its price column and discount; a second choice draws a
// second number; a cached row without terms is refused; the save checks the header, sends header
// then lines; a header the server refuses sends no lines and says nothing.
TEST(WholeSaleOrder, TheWholesalerDrawsTheNumberAndTheSaveSendsHeaderThenLines)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    kv::DataSet* main = dataSet(form, "Cds_Main");
    // The picker lists the wholesalers of the operator's channel by their delivery terms: WS02, whose
    // return terms are blank, is taken; choosing again draws a second number, the first kept.
    newOrder(*session, form, QStringLiteral("WS02"));
    const QString listed = lastSent(session->server(), QStringLiteral("Select * FROM CustomerList"));
    EXPECT_TRUE(listed.contains(QStringLiteral(" AND QDDM='01'  and SXDM=5 "))) << listed.toStdString();
    EXPECT_EQ(field(form, "Cds_Main", u"DJBH"), QStringLiteral("PFWS0200001"));
    EXPECT_DOUBLE_EQ(main->fieldByName(u"Spare5").asFloat(), 0.8);
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WS01"));
    });
    clickEditButton(form, u"RZ12");
    EXPECT_EQ(field(form, "Cds_Main", u"DJBH"), QStringLiteral("PFWS0100007"));
    EXPECT_EQ(field(form, "Cds_Main", u"JGXZ"), QStringLiteral("OutPrice2"));
    EXPECT_DOUBLE_EQ(main->fieldByName(u"Spare5").asFloat(), 0.9);
    EXPECT_EQ(field(form, "Cds_Main", u"DM2"), QStringLiteral("CK01"));
    EXPECT_EQ(field(form, "Cds_Main", u"JXSMC"), s("总部"));
    EXPECT_EQ(field(form, "Cds_Main", u"ZDR"), session->mainForm().UserName.trimmed());
    EXPECT_EQ(field(form, "Cds_Main", u"Checked"), QStringLiteral("0"));

    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")),
              (QStringList{QStringLiteral("PFWS02"), QStringLiteral("PFWS01")}));
    EXPECT_TRUE(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")).isEmpty());

    // The cached row lost its price column while the server still has it.
    kv::DataSet* customers = dataSet(form, "CustomerList");
    ASSERT_TRUE(customers->locate(QStringLiteral("CustomerID"), QStringLiteral("WS02")));
    customers->edit();
    customers->fieldByName(u"JGXZ").setString(QString());
    customers->post();
    session->dialogs().answer(kv::mrOk, s("请重新登录系统，并加载本地内存表!"));
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WS02"));
    });
    clickEditButton(form, u"RZ12");
    EXPECT_EQ(field(form, "Cds_Main", u"DM1"), QStringLiteral("WS01"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")).size(), 2);

    // The header's checks in order, each a refusal that keeps the order being entered.
    const struct {
        const char16_t* field;
        const char* refusal;
    } checks[] = {{u"QDDM", "请选择渠道！"}, {u"DM1", "请选择批发商！"}, {u"DM2", "请选择总部！"}};
    for (const auto& c : checks) {
        const QString kept = main->fieldByName(c.field).asString();
        main->fieldByName(c.field).setString(QString());
        session->dialogs().answer(kv::mrOk, s(c.refusal));
        clickCaption(form, s("保存F2"));
        EXPECT_TRUE(main->isEditing());
        main->fieldByName(c.field).setString(kept);
    }
    EXPECT_TRUE(kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).isEmpty());

    // Lines by scan, then saved: header and lines on the server, the totals in the header.
    clickTab(form, s("条码输入"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    scan(form, QStringLiteral("A2600101M"));
    scan(form, QStringLiteral("A2600101M"));
    // A quantity changed as the grid changes it recomputes the line's amounts and the header's sums.
    kv::DataSet* lines = dataSet(form, "Cds_Delta");
    lines->edit();
    lines->fieldByName(u"SL").setFloat(5);
    lines->post();
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"JE").asFloat(), 5 * 0.9 * 99);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"BZJE").asFloat(), 5 * 99);
    EXPECT_DOUBLE_EQ(main->fieldByName(u"SL").asFloat(), 5);
    clickCaption(form, s("保存F2"));
    EXPECT_FALSE(main->isEditing());
    EXPECT_EQ(column(session->server(), QStringLiteral("select DM1, CAST(SL AS INT), JGXZ from "
                                                       "WholeSalePeihuoAppList where DJBH='PFWS0100007'")),
              QStringList{QStringLiteral("WS01:5:OutPrice2")});
    EXPECT_EQ(column(session->server(), QStringLiteral("select SPXH, ProductID, CAST(SL AS INT), DJ, BZJ from "
                                                       "WholeSalePeihuoAppListMX where DJBH='PFWS0100007'")),
              QStringList{QStringLiteral("1001:A26001:5:89.1:99")});
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size(), 2);

    // A header the server refuses (the number of an existing order): the lines are not sent.
    clickCaption(form, s("新增"));
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WS01"));
    });
    clickEditButton(form, u"RZ12");
    scan(form, QStringLiteral("A2600102L"));
    main->fieldByName(u"DJBH").setString(QStringLiteral("PFWS0100001"));
    const qsizetype shown = session->dialogs().shown().size();
    clickCaption(form, s("保存F2"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size(), 3);
    EXPECT_EQ(session->dialogs().shown().size(), shown);
    EXPECT_EQ(
        onServer(*session, QStringLiteral("select count(*) from WholeSalePeihuoAppListMX where DJBH='PFWS0100001'")),
        QStringLiteral("2"));
}

// Cancelling a new order gives its number back with the wholesaler's key, before a wholesaler with
// the prefix alone, and goes back to the order that was current before New.
TEST(WholeSaleOrder, TheCancelGivesTheNumberBackAndReturnsToTheOrderBefore)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    ASSERT_TRUE(moveTo(form, s("已审核")));
    clickCaption(form, s("新增"));
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消，请您确认是否继续？"));
    clickCaption(form, s("取消"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")),
              QStringList{QStringLiteral("PF|")});
    EXPECT_EQ(field(form, "Cds_Main", u"DJBH"), QStringLiteral("PFWS0100002"));

    newOrder(*session, form, QStringLiteral("WS01"));
    const QString number = field(form, "Cds_Main", u"DJBH");
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(form, s("取消"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")).last(),
              QStringLiteral("PFWS01|") + number);
    EXPECT_EQ(field(form, "Cds_Main", u"DJBH"), QStringLiteral("PFWS0100002"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select BillCount from BillList where BillID='PFWS01'")),
              QStringLiteral("6"));
}

// Scans on a new order of WS01 (OutPrice2 at 0.9): one line per variant raised by each scan, lines
// numbered in their product's block, priced from the product; the refusals.
TEST(WholeSaleOrder, ScansAddAndRaiseLinesNumberedByProduct)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const RecordedVoices voices;
    kv::Form* form = openOrder(*session);
    kv::DataSet* lines = dataSet(form, "Cds_Delta");
    kv::DataSet* main = dataSet(form, "Cds_Main");

    // Before a wholesaler.
    clickCaption(form, s("新增"));
    clickTab(form, s("条码输入"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    QStringList shown;
    const auto answerScanBox = [&] {
        session->dialogs().onModal(QStringLiteral("TDialog"), [&shown](QWidget* dlg) {
            shown << kv::widgetByName<QLabel>(dlg, u"Label1")->text();
            kv::clickButton(dlg, u"RzBitBtn1");
        });
    };
    answerScanBox();
    scan(form, QStringLiteral("A2600101M"));
    EXPECT_EQ(shown, QStringList{s("请先选择批发商！")});
    EXPECT_TRUE(lines->isEmpty());
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"edttm")->text(), QStringLiteral("A2600101M"));
    kv::widgetByName<QLineEdit>(form, u"edttm")->clear();

    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WS01"));
    });
    clickEditButton(form, u"RZ12");
    clickTab(form, s("条码输入"));
    if (!kv::widgetByName<QLineEdit>(form, u"edttm")->isVisible())
        kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    kv::widgetByName<QCheckBox>(form, u"CheckBox1")->setChecked(true);
    kv::widgetByName<QCheckBox>(form, u"CheckBox2")->setChecked(true);
    for (const char* code : {"A2600101M", "A2600101M", "A2600102L", "B2600101S", "B2600102S", "A2600201M"})
        scan(form, QString::fromLatin1(code));
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|A26001|01|M|2,1002|A26001|02|L|1,2001|B26001|01|S|1,"
                                             "2002|B26001|02|S|1,3001|A26002|01|M|1"));
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"),
                              {QStringLiteral("A26001"), QStringLiteral("01"), QStringLiteral("M")}));
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"BZJ").asFloat(), 99);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"DJ").asFloat(), 0.9 * 99);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"JE").asFloat(), 2 * 0.9 * 99);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"ZK").asFloat(), 0.9);
    EXPECT_DOUBLE_EQ(main->fieldByName(u"SL").asFloat(), 6);
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("CheckStandard")).first(),
              QStringLiteral("A26001|01|M"));

    // A code that begins another line's code never raises that line.
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"),
                              {QStringLiteral("A26002"), QStringLiteral("01"), QStringLiteral("M")}));
    lines->edit();
    lines->fieldByName(u"SpProperty2").setString(QStringLiteral("MX"));
    lines->post();
    scan(form, QStringLiteral("A2600201M"));
    EXPECT_TRUE(lineRows(form).contains(QStringLiteral("3001|A26002|01|MX|1"))) << lineRows(form).toStdString();
    EXPECT_TRUE(lineRows(form).contains(QStringLiteral("3002|A26002|01|M|1"))) << lineRows(form).toStdString();

    // A variant the product lacks; an empty price column gives a line without prices.
    answerScanBox();
    scan(form, QStringLiteral("A2600104M"));
    main->fieldByName(u"JGXZ").setString(QString());
    scan(form, QStringLiteral("C260010139"));
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID"), QStringLiteral("C26001")));
    EXPECT_TRUE(lines->fieldByName(u"BZJ").isNull());
    EXPECT_TRUE(lines->fieldByName(u"DJ").isNull());
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"ZK").asFloat(), 0.9);

    // Made from a notice: no more than noticed, nothing the notice lacks.
    main->fieldByName(u"NoticeID").setString(QStringLiteral("PGWS0100001"));
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"),
                              {QStringLiteral("A26001"), QStringLiteral("01"), QStringLiteral("M")}));
    lines->edit();
    lines->fieldByName(u"SL1").setFloat(2);
    lines->post();
    const QString before = lineRows(form);
    answerScanBox();
    scan(form, QStringLiteral("A2600101M"));
    answerScanBox();
    scan(form, QStringLiteral("A2600103M"));
    EXPECT_EQ(lineRows(form), before);
    EXPECT_EQ(shown, (QStringList{s("请先选择批发商！"), s("当前条码规格不存在！"), s("数量不能大于通知数！"),
                                  s("不能新增本次通知以外的商品！")}));
    EXPECT_EQ(voices.spoken(),
              s("voice-4:正确,voice-4:正确,voice-4:正确,voice-4:正确,voice-4:正确,voice-4:正确,voice-4:正确,"
                "voice-4:错误,voice-4:正确"));
}

// A scan while the order is only browsed changes nothing and leaves the text in the edit.
TEST(WholeSaleOrder, AScanWhileBrowsingChangesNothing)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    ASSERT_TRUE(moveTo(form, s("新建")));
    const QString before = lineRows(form);
    auto* box = kv::widgetByName<QLineEdit>(form, u"edttm");
    box->setText(QStringLiteral("A2600101M"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("A2600101M"));
    EXPECT_EQ(lineRows(form), before);
    EXPECT_TRUE(kvtest::joinedCalls(session->server(), QStringLiteral("CheckStandard")).isEmpty());
    EXPECT_TRUE(session->dialogs().shown().isEmpty());
}

// Check, edit, delete and stop against the server's state: a check from another window meanwhile
// refuses them; the stop waits for the order's live notice; the delete sends lines and header in one
// text.
TEST(WholeSaleOrder, CheckEditDeleteAndStopFollowTheServersState)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    kv::DataSet* main = dataSet(form, "Cds_Main");
    const QString user = session->mainForm().UserName.trimmed();

    // Checked meanwhile at another workstation: the local row still shows it unchecked.
    ASSERT_TRUE(moveTo(form, s("新建")));
    execute(*session, QStringLiteral("UPDATE WholeSalePeihuoAppList SET Checked='1' WHERE DJBH='PFWS0100001'"));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作")).answer(kv::mrOk, s("该单据已审核，操作取消！"));
    clickCaption(form, s("审核"));
    session->dialogs().answer(kv::mrOk, s("该单据已审核，操作取消！"));
    clickCaption(form, s("修改"));
    EXPECT_FALSE(main->isEditing());
    session->dialogs().answer(kv::mrOk, s("该单据已审核，操作取消！"));
    clickCaption(form, s("删除"));
    EXPECT_TRUE(kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).isEmpty());
    EXPECT_EQ(field(form, "Cds_Main", u"Checked"), QStringLiteral("0"));

    // The check: the flag with the operator and the server's day, on the server and on this row alone.
    execute(*session, QStringLiteral("UPDATE WholeSalePeihuoAppList SET Checked='0' WHERE DJBH='PFWS0100001'"));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作，请确认是否继续！"));
    clickCaption(form, s("审核"));
    EXPECT_EQ(lastUpdate(session->server()), QStringLiteral("Update WholeSalePeihuoAppList set Checked=1,Checker='")
                                                 + user + QStringLiteral("',CheckTime='") + today()
                                                 + QStringLiteral("' where rtrim(djbh)='PFWS0100001'"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select Checked from WholeSalePeihuoAppList where DJBH='PFWS0100001'")),
              QStringLiteral("1"));
    EXPECT_EQ(field(form, "Cds_Main", u"Checked"), QStringLiteral("1"));
    EXPECT_FALSE(main->pendingChanges());

    // The stop of the partly noticed order waits for its live notice; the stopped one does not count.
    ASSERT_TRUE(moveTo(form, s("部分通知")));
    session->dialogs()
        .answer(kv::mrYes, s("当前正在进行单据终止操作，请确认是否继续！"))
        .answer(kv::mrOk, s("该单据已生成批发销货通知单，不能终止！"));
    clickCaption(form, s("终止"));
    EXPECT_EQ(lastSent(session->server(), QStringLiteral("SELECT * FROM WholeSalePeihuoNotList")),
              QStringLiteral("SELECT * FROM WholeSalePeihuoNotList WHERE OrderID='PFWS0100004' AND "
                             "IsNull(STOP,'0')='0'"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select IsNull(Stop,'-') from WholeSalePeihuoAppList where "
                                                "DJBH='PFWS0100004'")),
              QStringLiteral("0"));
    execute(*session, QStringLiteral("UPDATE WholeSalePeihuoNotList SET Stop='1' WHERE DJBH='PGWS0100001'"));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    clickCaption(form, s("终止"));
    EXPECT_EQ(lastUpdate(session->server()), QStringLiteral("Update WholeSalePeihuoAppList set Stop=1,Stoper='") + user
                                                 + QStringLiteral("',StopTime='") + today()
                                                 + QStringLiteral("'where rtrim(djbh)='PFWS0100004'"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select Stop from WholeSalePeihuoAppList where DJBH='PFWS0100004'")),
              QStringLiteral("1"));
    EXPECT_EQ(field(form, "Cds_Main", u"Stop"), QStringLiteral("1"));

    // Delete: both statements in one text.
    newOrder(*session, form, QStringLiteral("WS01"));
    clickTab(form, s("条码输入"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    scan(form, QStringLiteral("A2600101M"));
    clickCaption(form, s("保存F2"));
    const QString number = field(form, "Cds_Main", u"DJBH");
    session->dialogs().answer(kv::mrYes, s("当前批发销货订单将被删除，请确认是否继续"));
    clickCaption(form, s("删除"));
    EXPECT_EQ(lastUpdate(session->server()),
              QStringLiteral("delete from WholeSalePeihuoAppListMX where rtrim(djbh)='%1' delete from "
                             "WholeSalePeihuoAppList where rtrim(djbh)='%1'")
                  .arg(number));
    EXPECT_EQ(
        onServer(*session, QStringLiteral("select count(*) from WholeSalePeihuoAppList where DJBH='%1'").arg(number)),
        QStringLiteral("0"));
    EXPECT_EQ(
        onServer(*session, QStringLiteral("select count(*) from WholeSalePeihuoAppListMX where DJBH='%1'").arg(number)),
        QStringLiteral("0"));
    EXPECT_FALSE(main->locate(QStringLiteral("DJBH"), number));
}

// The search panel's pieces: the execution states by the lines' noticed quantities, the print count
// asked, the wholesalers kept when no product is chosen, and the refusals of a date or count that is
// none.
TEST(WholeSaleOrder, ThePanelSearchFindsByStateAndRefusesWhatIsNoDateOrCount)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    clickCaption(form, s("检索"));
    const QString head = QStringLiteral(" select Distinct A.* from WholeSalePeihuoAppList A  left join  "
                                        "WholeSalePeihuoAppListMX B ON A.DJBH=B.DJBH  WHERE 1=1 ");
    const QString from = QStringLiteral(" and A.djrq>='") + ShortDateText(QDate::currentDate().addDays(-30))
                         + QStringLiteral("' ") + QStringLiteral(" and A.djrq<='") + today() + QStringLiteral("' ");
    const QString tail = QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC");
    const struct {
        const char* state;
        QString piece;
        const char* found;
    } cases[] = {
        {"部分执行",
         QStringLiteral(" and A.DJBH in (SELECT djbh FROM WholeSalePeihuoAppListMX  GROUP BY djbh HAVING "
                        "SUM(sl)>SUM(sl1) AND SUM(sl1)>0)"),
         "PFWS0100004"},
        {"未执行",
         QStringLiteral(" and A.DJBH in (SELECT djbh FROM WholeSalePeihuoAppListMX  GROUP BY djbh HAVING "
                        "IsNull(SUM(sl1),0)=0)"),
         "PFWS0100001 PFWS0100002 PFWS0100003"},
        {"全部执行", QStringLiteral(" and IsNull(A.Executed,'0') ='1'"), "PFWS0100005"},
    };
    auto* list = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    for (const auto& c : cases) {
        chooseItem(form, u"cxComboBox2", s(c.state));
        clickCaption(kv::widgetByName(form, u"dxDockPanel2"), s("查找"));
        EXPECT_EQ(lastSent(session->server(), QStringLiteral(" select Distinct")), head + from + c.piece + tail);
        EXPECT_EQ(gridColumn(list, QStringLiteral("DJBH")).join(u' '), QString::fromLatin1(c.found));
    }
    chooseItem(form, u"cxComboBox2", s("全部"));

    // The check state: an order whose flag is NULL counts as unchecked.
    execute(*session, QStringLiteral("UPDATE WholeSalePeihuoAppList SET Checked=NULL WHERE DJBH='PFWS0100003'"));
    const struct {
        const char* state;
        QString piece;
        const char* found;
    } checks[] = {
        {"未审核", QStringLiteral(" and IsNull(A.Checked,0)=0 "), "PFWS0100001 PFWS0100003"},
        {"审核", QStringLiteral(" and A.Checked=1"), "PFWS0100002 PFWS0100004 PFWS0100005"},
    };
    for (const auto& c : checks) {
        chooseItem(form, u"cxComboBox1", s(c.state));
        clickCaption(kv::widgetByName(form, u"dxDockPanel2"), s("查找"));
        EXPECT_EQ(lastSent(session->server(), QStringLiteral(" select Distinct")), head + from + c.piece + tail);
        EXPECT_EQ(gridColumn(list, QStringLiteral("DJBH")).join(u' '), QString::fromLatin1(c.found));
    }
    chooseItem(form, u"cxComboBox1", s("全部"));

    // "打印": the count asked; Cancel adds nothing.
    chooseItem(form, u"cxComboBox3", s("打印"));
    session->dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) {
        EXPECT_EQ(kv::editText(box, u"Edit1"), QStringLiteral("1"));
        kv::setEditText(box, u"Edit1", QStringLiteral("2"));
        kv::clickButton(box, u"btnOk");
    });
    clickCaption(kv::widgetByName(form, u"dxDockPanel2"), s("查找"));
    EXPECT_EQ(lastSent(session->server(), QStringLiteral(" select Distinct")),
              head + from + QStringLiteral(" and A.spare8>='2'") + tail);
    session->dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) { kv::clickButton(box, u"btnCancel"); });
    clickCaption(kv::widgetByName(form, u"dxDockPanel2"), s("查找"));
    EXPECT_EQ(lastSent(session->server(), QStringLiteral(" select Distinct")), head + from + tail);

    // A count that is no whole number, a date that is no date: refused, nothing sent.
    const int sent = kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
    session->dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) {
        kv::setEditText(box, u"Edit1", QStringLiteral("1' or '1'='1"));
        kv::clickButton(box, u"btnOk");
    });
    session->dialogs().answer(kv::mrOk, s("“打印次数”不是整数，请重新输入！"));
    clickCaption(kv::widgetByName(form, u"dxDockPanel2"), s("查找"));
    chooseItem(form, u"cxComboBox3", s("全部"));
    kv::widgetByName<QLineEdit>(form, u"cxButtonEdit3")->setText(QStringLiteral("2026-13-45"));
    session->dialogs().answer(kv::mrOk, s("“日期起”不是有效的日期"));
    clickCaption(kv::widgetByName(form, u"dxDockPanel2"), s("查找"));
    kv::widgetByName<QLineEdit>(form, u"cxButtonEdit3")->setText(QStringLiteral("x'; delete from BillList --"));
    session->dialogs().answer(kv::mrOk, s("“日期起”不是有效的日期"));
    clickCaption(kv::widgetByName(form, u"dxDockPanel2"), s("查找"));
    EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), sent);

    // No products chosen: the product condition goes, the wholesalers' stays.
    auto* dealers = kv::widgetByName<QLineEdit>(form, u"cxButtonEdit6");
    kv::widgetByName<QLineEdit>(form, u"cxButtonEdit3")->clear();
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WS02"));
    });
    clickEditButton(form, u"cxButtonEdit6");
    EXPECT_FALSE(dealers->text().isEmpty());
    // A26001 chosen, then no product at all.
    session->dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* dlg) {
        kv::setEditText(dlg, u"edtsp", QStringLiteral("A26001"));
        kv::clickButton(dlg, u"RzBitBtn1");
        auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
        ASSERT_TRUE(temp->locate(QStringLiteral("ProductID"), QStringLiteral("A26001")));
        temp->edit();
        temp->fieldByName(u"sel").setString(QStringLiteral("1"));
        temp->post();
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    clickEditButton(form, u"cxButtonEdit7");
    const QString dealerCondition = form->property("DealerCondition").toString();
    EXPECT_FALSE(dealerCondition.isEmpty());
    EXPECT_TRUE(form->property("ProductCondition").toString().contains(QStringLiteral("A26001")));
    // Listed, none ticked, OK.
    session->dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* dlg) {
        kv::setEditText(dlg, u"edtsp", QStringLiteral("A26001"));
        kv::clickButton(dlg, u"RzBitBtn1");
        kv::clickButton(dlg, u"RzBitBtn2");
        if (static_cast<kv::Form*>(dlg)->modalResult() == kv::mrNone)
            kv::clickButton(dlg, u"RzBitBtn3");
    });
    clickEditButton(form, u"cxButtonEdit7");
    EXPECT_EQ(form->property("ProductCondition").toString(), QString());
    EXPECT_EQ(form->property("DealerCondition").toString(), dealerCondition);
    clickCaption(kv::widgetByName(form, u"dxDockPanel2"), s("查找"));
    const QString sentText = lastSent(session->server(), QStringLiteral(" select Distinct"));
    EXPECT_TRUE(sentText.contains(QStringLiteral(" and  DM1 in ('WS02')"))) << sentText.toStdString();
    EXPECT_FALSE(sentText.contains(QStringLiteral("ProductID"))) << sentText.toStdString();
    EXPECT_EQ(gridColumn(list, QStringLiteral("DJBH")).join(u' '), QStringLiteral("PFWS0100005"));
}

// Printing counts on the server with the count set: 1, then 2, also through "标准打印"; the preview
// counts nothing; the print setup is refused while an order is entered.
TEST(WholeSaleOrder, PrintingCountsAndThePreviewDoesNot)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    QTemporaryDir out;
    kv::report::setPrintRedirection(out.filePath(QStringLiteral("printed.pdf")));
    const auto unredirect = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    kv::Form* form = openOrder(*session);
    ASSERT_TRUE(moveTo(form, s("新建")));
    kv::DataSet* main = dataSet(form, "Cds_Main");
    const int before = kv::report::printCount();
    clickCaption(form, s("打印"));
    EXPECT_EQ(kv::report::printCount(), before + 1);
    EXPECT_EQ(lastUpdate(session->server()),
              QStringLiteral("Update WholeSalePeihuoAppList set spare8=1 where rtrim(djbh)='PFWS0100001'"));
    EXPECT_EQ(main->fieldByName(u"spare8").asInteger(), 1);
    EXPECT_FALSE(main->pendingChanges());
    chooseMenuItem(form, s("单据导出"), s("标准打印"));
    EXPECT_EQ(lastUpdate(session->server()),
              QStringLiteral("Update WholeSalePeihuoAppList set spare8=2 where rtrim(djbh)='PFWS0100001'"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select spare8 from WholeSalePeihuoAppList where DJBH='PFWS0100001'")),
              QStringLiteral("2"));
    const int updates = kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).size();
    session->dialogs().onModal(QStringLiteral("ReportPreview"),
                               [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
    clickCaption(form, s("预览"));
    EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).size(), updates);
    EXPECT_EQ(main->fieldByName(u"spare8").asInteger(), 2);

    clickCaption(form, s("新增"));
    session->dialogs().answer(kv::mrOk, s("新增、修改单据时，不能进行打印设置！"));
    chooseMenuItem(form, s("单据导出"), s("打印设置"));
    EXPECT_EQ(session->dialogs().lastText(), s("新增、修改单据时，不能进行打印设置！"));
}

// The standard export of the current order read back: the header lines, the columns and the lines.
TEST(WholeSaleOrder, TheStandardExportWritesTheOrdersLines)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    ASSERT_TRUE(moveTo(form, s("部分通知")));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("order.xls"));
    session->dialogs().answerFile(path);
    chooseMenuItem(form, s("单据导出"), s("标准格式"));
    const kv::RecordSet sheet = kv::readSheetTable(path, s("批发销货订单"));
    QStringList cells;
    for (int c = 0; c < sheet.columnCount(); ++c)
        cells << sheet.column(c).name;
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.columnCount(); ++c)
            cells << sheet.textAt(r, c).trimmed();
    for (const char* cell : {"单据编号:PFWS0100004", "批发仓库：苏州批发商", "仓库：总部成品仓", "SPXH", "SL1", "1001",
                             "A26001", "男式圆领T恤", "审核人:系统管理员", "制单人:系统管理员"})
        EXPECT_TRUE(cells.contains(s(cell))) << cell << " in " << cells.join(u' ').toStdString();
}

// A header record set handed in from outside shows its order and that order's lines.
TEST(WholeSaleOrder, AHeaderRecordSetFromOutsideShowsItsOrderAndLines)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    kv::DataSet headers;
    OpenServerQuery(QStringLiteral("select * from WholeSalePeihuoAppList where DJBH='PFWS0100006'"), QString(),
                    headers);
    ASSERT_TRUE(QMetaObject::invokeMethod(form, "AssignHeaders", Q_ARG(kv::DataSet*, &headers)));
    EXPECT_EQ(gridColumn(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1"), QStringLiteral("DJBH")),
              QStringList{QStringLiteral("PFWS0100006")});
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|A26001|01|M|4,1002|A26001|02|L|2"));
}

// Lines the server refuses after their header was accepted: the save says so, the lines stay
// pending and the next save completes the order.
TEST(WholeSaleOrder, RefusedLinesSaySoAndTheNextSaveCompletesTheOrder)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = newOrderOnScanPage(*session, QStringLiteral("WS01"));
    scan(form, QStringLiteral("A2600101M"));
    scan(form, QStringLiteral("A2600102L"));
    kv::DataSet* lines = dataSet(form, "Cds_Delta");
    // Two lines of one line number: the server refuses the batch.
    for (int row = 0; row < lines->recordCount(); ++row) {
        lines->setRecNo(row);
        lines->edit();
        lines->fieldByName(u"MXBH").setInteger(1);
        lines->post();
    }
    const QString number = field(form, "Cds_Main", u"DJBH");
    session->dialogs().answer(kv::mrOk, s("明细表保存失败！"));
    clickCaption(form, s("保存F2"));
    EXPECT_EQ(
        onServer(*session, QStringLiteral("select count(*) from WholeSalePeihuoAppList where DJBH='%1'").arg(number)),
        QStringLiteral("1"));
    EXPECT_EQ(
        onServer(*session, QStringLiteral("select count(*) from WholeSalePeihuoAppListMX where DJBH='%1'").arg(number)),
        QStringLiteral("0"));
    EXPECT_TRUE(lines->pendingChanges());
    EXPECT_EQ(lines->recordCount(), 2);

    lines->last();
    clickCaption(form, s("修改"));
    lines->edit();
    lines->fieldByName(u"MXBH").setInteger(2);
    lines->post();
    clickCaption(form, s("保存F2"));
    EXPECT_EQ(column(session->server(), QStringLiteral("select SPXH, CAST(SL AS INT) from WholeSalePeihuoAppListMX "
                                                       "where DJBH='%1' order by SPXH")
                                            .arg(number)),
              (QStringList{QStringLiteral("1001:1"), QStringLiteral("1002:1")}));
    EXPECT_FALSE(lines->pendingChanges());
    EXPECT_EQ(session->dialogs().texts(), QStringList{s("明细表保存失败！")});
}

// The base's line buttons, list sort and entry checks on an order being entered: "删商品" takes every
// line of the product, "删明细" the current line; a title sorts up, down and up again; a discount
// outside 0 to 1 and an empty product are refused.
TEST(WholeSaleOrder, LineDeletesSortsAndEntryChecks)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    kv::DataSet* main = dataSet(form, "Cds_Main");
    kv::DataSet* lines = dataSet(form, "Cds_Delta");

    for (const char* sort : {"DJBH ASC", "DJBH DESC", "DJBH ASC"}) {
        auto* list = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
        QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(list->columnViewportPosition(list->columnOfField(QStringLiteral("DJBH"))) + 5, 5));
        EXPECT_EQ(main->sort(), QString::fromLatin1(sort));
    }

    newOrder(*session, form, QStringLiteral("WS01"));
    clickTab(form, s("条码输入"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    for (const char* code : {"A2600101M", "A2600102L", "A2600103S", "B2600101S", "B2600102M"})
        scan(form, QString::fromLatin1(code));
    ASSERT_TRUE(
        lines->locate(QStringLiteral("ProductID;SpProperty1"), {QStringLiteral("A26001"), QStringLiteral("02")}));
    session->dialogs().answer(kv::mrYes, s("当前商品将被删除，请确认是否继续"));
    clickCaption(form, s("删商品"));
    EXPECT_EQ(lineRows(form), QStringLiteral("2001|B26001|01|S|1,2002|B26001|02|M|1"));
    session->dialogs().answer(kv::mrNo, s("当前记录明细将被删除，请确认是否继续"));
    clickCaption(form, s("删明细"));
    EXPECT_EQ(lines->recordCount(), 2);
    session->dialogs().answer(kv::mrYes, s("当前记录明细将被删除，请确认是否继续"));
    clickCaption(form, s("删明细"));
    EXPECT_EQ(lines->recordCount(), 1);

    // The delivery discount stays within 0 to 1.
    main->fieldByName(u"Spare5").setFloat(1.5);
    session->dialogs().answer(kv::mrOk, s("发货折扣在0~1之间，请重新输入！"));
    auto* discount = kv::widgetByName<QLineEdit>(form, u"RZ14");
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(discount, &left);
    EXPECT_EQ(session->dialogs().lastText(), s("发货折扣在0~1之间，请重新输入！"));

    // The detail entry: letters never reach a price; the save wants a product first.
    clickTab(form, s("明细输入"));
    typeKeys(form, u"cxTextEdit4", QStringLiteral("1a2.5"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"cxTextEdit4")->text(), QStringLiteral("12.5"));
    session->dialogs().answer(kv::mrOk, s("商品不能为空，请先选择商品!!!"));
    clickCaption(kv::widgetByName(form, u"TabSheet2"), s("保存"));
    EXPECT_EQ(session->dialogs().lastText(), s("商品不能为空，请先选择商品!!!"));
}

// The extended format: the order's sheet by size with its title, number and the amounts of its lines.
TEST(WholeSaleOrder, TheExtendedFormatWritesTheOrderBySize)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openOrder(*session);
    ASSERT_TRUE(moveTo(form, s("部分通知")));
    QList<kv::excel::Worksheet> sheets;
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&sheets](kv::excel::ExcelApplication& app) { sheets.append(app.workbook(1).worksheet(1)); });
    chooseMenuItem(form, s("单据导出"), s("扩展格式"));
    kv::excel::ExcelApplication::setHandOverHook(old);
    ASSERT_EQ(sheets.size(), 1);
    const kv::excel::Worksheet& sheet = sheets.first();
    EXPECT_EQ(sheet.text(1, 1), s("批发销货订单"));
    EXPECT_EQ(sheet.text(3, 1), s("单据编号：PFWS0100004"));
    EXPECT_EQ(lastSent(session->server(), QStringLiteral("exec st_PrintTable")),
              QStringLiteral("exec st_PrintTable 'WholeSalePeihuoAppListMX','PFWS0100004'"));
    kv::DataSet* rows = dataSet(form, "CDS_PRINT");
    double total = 0;
    for (rows->first(); !rows->eof(); rows->next())
        total += rows->fieldByName(u"JE").asFloat();
    // SL × DJ ÷ ZK: 12 at the standard price 99.
    EXPECT_DOUBLE_EQ(total, 12 * 99);
}

// An operator whose name holds a quote checks and stops with the quote doubled in the statement and
// kept as typed on the server.
TEST(WholeSaleOrder, TheOperatorsNameIsQuotedInTheStateStatements)
{
    auto session = startSession(QStringLiteral("ADMIN"),
                                {QStringLiteral("UPDATE UserList SET ULMC = 'O''Neil' WHERE ULDM = 'ADMIN'")});
    kv::Form* form = openOrder(*session);
    ASSERT_TRUE(moveTo(form, s("新建")));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作"));
    clickCaption(form, s("审核"));
    EXPECT_TRUE(lastUpdate(session->server()).contains(QStringLiteral("Checker='O''Neil'")))
        << lastUpdate(session->server()).toStdString();
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    clickCaption(form, s("终止"));
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select Checker, Stoper from WholeSalePeihuoAppList where DJBH='PFWS0100001'")),
              QStringList{QStringLiteral("O'Neil:O'Neil")});
    EXPECT_EQ(field(form, "Cds_Main", u"Stoper"), QStringLiteral("O'Neil"));
}

// While the order is entered the line's product name is typed in the grid (its look-up list offers
// the cached products): the line takes that product's code and keeps its colour and size; a name of
// no product is refused and changes nothing. Other names stay read-only, and so does a saved order.
TEST(WholeSaleOrder, TheLinesProductNameIsTypedInTheGrid)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = newOrderOnScanPage(*session, QStringLiteral("WS01"));
    scan(form, QStringLiteral("A2600101M"));
    ASSERT_EQ(lineRows(form), QStringLiteral("1001|A26001|01|M|1"));

    QLineEdit* editor = openLineEditor(form, s("商品名称"));
    ASSERT_NE(editor, nullptr);
    auto* list = qobject_cast<QComboBox*>(editor->parentWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->findText(s("女式衬衫")), 0);
    EXPECT_GE(list->findText(s("运动鞋")), 0);
    QTest::keyClick(editor, Qt::Key_Escape);

    const struct {
        const char* typed;
        const char* refusal; // the message shown, none when taken
        const char* rows;
    } cases[] = {
        {"女式衬衫", nullptr, "1001|A26002|01|M|1"},
        {"无此商品", "无此商品", "1001|A26002|01|M|1"},
        {"运动鞋", nullptr, "1001|C26001|01|M|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype shown = session->dialogs().shown().size();
        if (c.refusal != nullptr)
            session->dialogs().answer(kv::mrOk, s(c.refusal));
        typeInLine(form, s("商品名称"), s(c.typed));
        EXPECT_EQ(session->dialogs().shown().size(), shown + (c.refusal != nullptr ? 1 : 0));
        dataSet(form, "Cds_Delta")->checkBrowseMode();
        EXPECT_EQ(lineRows(form), QString::fromLatin1(c.rows));
    }
    EXPECT_EQ(gridColumn(kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1"), QStringLiteral("ProductName")),
              QStringList{s("运动鞋")});
    // A double click that opens no editor opens the product's size/colour matrix instead.
    const auto leaveMatrix = [&session] {
        session->dialogs().onModal(QStringLiteral("TWholeSaleInputProductDelta"),
                                   [](QWidget* dlg) { kv::clickButton(dlg, u"RzBitBtn2"); });
    };
    leaveMatrix();
    EXPECT_EQ(openLineEditor(form, s("颜色名称")), nullptr);

    clickCaption(form, s("保存F2"));
    ASSERT_FALSE(dataSet(form, "Cds_Main")->isEditing());
    EXPECT_EQ(
        column(session->server(), QStringLiteral("select ProductID, SpProperty1, SpProperty2, CAST(SL AS INT) from "
                                                 "WholeSalePeihuoAppListMX where DJBH='%1'")
                                      .arg(field(form, "Cds_Main", u"DJBH"))),
        QStringList{QStringLiteral("C26001:01:M:1")});
    leaveMatrix();
    EXPECT_EQ(openLineEditor(form, s("商品名称")), nullptr);
}
