#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"

#include "../CouponSearchSteps.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

QString today() { return QDate::currentDate().toString(Qt::ISODate); }

QStringList rowsOf(kv::DataSet* set, const QString& fields)
{
    QStringList rows;
    if (!set || !set->isActive())
        return rows;
    for (int r = 0; r < set->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : fields.split(u'|'))
            cells << set->displayTextAt(r, set->fieldByName(f).index()).trimmed();
        rows << cells.join(u'|');
    }
    return rows;
}

class CouponsPrint : public ::testing::Test {
protected:
    void start()
    {
        kvtest::ClientSessionOptions options = adminSession();
        options.operatorCode = QStringLiteral("C001");
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        session->loadModule(QStringLiteral("CouponModule"));
        form = session->openForm(QStringLiteral("TCouponsPrintListFrm"));
        kv::report::setPrintRedirection(folder.filePath(QStringLiteral("print.pdf")));
    }
    void TearDown() override { kv::report::setPrintRedirection({}); }

    kv::DataSet* header() const { return dataSet(form, "CDS_main"); }
    kv::DataSet* lines() const { return dataSet(form, "CDS_delta"); }
    QString db(const QString& sql) { return column(session->server(), sql).value(0); }

    void moveTo(const QString& number)
    {
        ASSERT_TRUE(header()->locate(QStringLiteral("DJBH"), number)) << number.toStdString();
        QCoreApplication::processEvents();
    }

    // A new document of amount 100 valid until today, its sheets added.
    void newDocument(const QString& sheets)
    {
        clickCaption(form, s("新增"));
        typeKeys(form, u"RZ3", QStringLiteral("100"));
        session->dialogs().onModal(QStringLiteral("TSelectDateCon"),
                                   [](QWidget* dlg) { kv::clickButton(dlg, u"btnOK"); });
        clickEditButton(form, u"RB2");
        addSheets(sheets);
    }

    void addSheets(const QString& count)
    {
        type(form, u"edtsl", count);
        clickCaption(form, s("确定"));
    }

    void scan(const QString& coupon)
    {
        typeKeys(form, u"edttm", coupon);
        pressKeyIn(form, u"edttm");
    }

    QTemporaryDir folder;
    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

// Five sheets give MXBH 0 to 4 with the header's amount; a count that is no number is refused and
// set back to 1; 0 adds nothing; the amount edit takes digits only.
TEST_F(CouponsPrint, SheetsAreNumberedFromZero)
{
    start();
    clickCaption(form, s("新增"));
    typeKeys(form, u"RZ3", QStringLiteral("1.5a"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"RZ3")->text(), QStringLiteral("15"));
    session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    clickCaption(form, s("取消"));
    newDocument(QStringLiteral("5"));
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH|UseState")),
              (QStringList{QStringLiteral("0|0"), QStringLiteral("1|0"), QStringLiteral("2|0"), QStringLiteral("3|0"),
                           QStringLiteral("4|0")}));
    EXPECT_EQ(lines()->fieldByName(u"JE").asFloat(), 100);
    session->dialogs().answer(kv::mrOk, s("不是一个有效的数字！"));
    addSheets(QStringLiteral("x"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"edtsl")->text(), QStringLiteral("1"));
    addSheets(QStringLiteral("0"));
    EXPECT_EQ(lines()->recordCount(), 5);
    addSheets(QStringLiteral("3"));
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH")).mid(5),
              (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
}

// Printing a re-checked document prints its faces and marks it; a second print is refused. A coupon
// of a creation document that is not re-checked is refused at the scan; the last scan asks for the
// acceptance, which sends the two statements, says so and changes only coupons that were "0".
TEST_F(CouponsPrint, PrintScanAndAccept)
{
    start();
    const QString user = kv::mainWindow()->UserName;
    moveTo(QStringLiteral("CPF00002"));
    const auto setPrinted = [this](const char* value) {
        auto connection = session->server().connect();
        kvtest::query(*connection,
                      QStringLiteral("update CouponsPrintList set JEPrinted='%1' where DJBH='CPF00002'").arg(s(value)));
    };
    // Printed meanwhile at another workstation: refused, nothing printed.
    const int printed = kv::report::printCount();
    setPrinted("1");
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据打印操作，请确认是否继续！"));
    session->dialogs().answer(kv::mrOk, s("该单据已打印，操作取消！"));
    clickCaption(form, s("打印"));
    EXPECT_EQ(kv::report::printCount(), printed);
    setPrinted("0");
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据打印操作，请确认是否继续！"));
    clickCaption(form, s("打印"));
    EXPECT_EQ(kv::report::printCount(), printed + 1);
    EXPECT_EQ(db(QStringLiteral("select JEPrinted, JEPrintName from CouponsPrintList where DJBH='CPF00002'")),
              QStringLiteral("1:") + user);
    EXPECT_FALSE(enabled(form, u"ToolButton2"));
    EXPECT_TRUE(enabled(form, u"Execute"));

    clickTab(form, s("条码验收"));
    session->dialogs().answer(kv::mrOk, s("对不起，券号不存在或已使用！"));
    scan(QStringLiteral("SH0001"));
    scan(QStringLiteral("TQ0001"));
    // Scrapped meanwhile elsewhere: the acceptance leaves it as it is.
    {
        auto connection = session->server().connect();
        kvtest::query(*connection,
                      QStringLiteral("update CouponsCreateListMX set UseState='3' where CouponsID='TQ0001'"));
    }
    session->dialogs().answer(kv::mrYes, s("扫描完成，是否进行验收操作？"));
    session->dialogs().answer(kv::mrYes, s("确定执行验收操作？"));
    session->dialogs().answer(kv::mrOk, s("恭喜，验收成功！"));
    scan(QStringLiteral("tq0002"));
    const QString sent = kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).last();
    EXPECT_EQ(sent, QStringLiteral("UPDATE CouponsPrintList SET Executed='1', Executer='%1',ExecuteTime='%2' where "
                                   "djbh='CPF00002' UPDATE CouponsCreateListMX SET UseState = '1',UseStateName='%3',"
                                   "BeginDate='%2',EndDate='%4',JE=200.00 WHERE CouponsID IN (SELECT CouponsID FROM "
                                   "CouponsPrintListMX WHERE UseState='1' AND DJBH='CPF00002') AND "
                                   "ISNULL(UseState,'0')='0'")
                        .arg(user, today(), s("已打印金额"),
                             header()->fieldByName(u"EndDate").asDateTime().date().toString(Qt::ISODate)));
    EXPECT_EQ(
        column(session->server(), QStringLiteral("select CouponsID, UseState, JE from CouponsCreateListMX where "
                                                 "CouponsID in ('TQ0001','TQ0002','TQ0005') order by CouponsID")),
        (QStringList{QStringLiteral("TQ0001:3:-"), QStringLiteral("TQ0002:1:200"), QStringLiteral("TQ0005:1:100")}));
    EXPECT_EQ(db(QStringLiteral("select Executed from CouponsPrintList where DJBH='CPF00002'")), QStringLiteral("1"));
}

// Scanned here while another workstation takes a sheet off the document: the acceptance's line save is
// refused, nothing is accepted, and the window shows the lines as the server holds them.
TEST_F(CouponsPrint, AnAcceptanceAfterAnotherWorkstationChangedTheLinesIsRefused)
{
    start();
    {
        auto connection = session->server().connect();
        kvtest::query(*connection, QStringLiteral("update CouponsPrintList set JEPrinted='1' where DJBH='CPF00002'"));
    }
    clickCaption(form, s("刷新"));
    moveTo(QStringLiteral("CPF00002"));
    clickTab(form, s("条码验收"));
    scan(QStringLiteral("TQ0001"));
    {
        auto connection = session->server().connect();
        kvtest::query(*connection, QStringLiteral("delete from CouponsPrintListMX where DJBH='CPF00002' and MXBH=1"));
    }
    const QString changed = s("单据CPF00002已被其他用户修改，本次保存被取消，已重新读取该单据！");
    session->dialogs().answer(kv::mrYes, s("扫描完成，是否进行验收操作？"));
    session->dialogs().answer(kv::mrYes, s("确定执行验收操作？"));
    session->dialogs().answer(kv::mrOk, changed);
    scan(QStringLiteral("TQ0002"));
    EXPECT_EQ(session->dialogs().lastText(), changed);
    EXPECT_EQ(column(session->server(), QStringLiteral("select MXBH, CouponsID, UseState from CouponsPrintListMX "
                                                       "where DJBH='CPF00002' order by MXBH")),
              QStringList{QStringLiteral("0:-:0")});
    EXPECT_EQ(db(QStringLiteral("select Executed from CouponsPrintList where DJBH='CPF00002'")), QStringLiteral("0"));
    EXPECT_EQ(column(session->server(), QStringLiteral("select UseState from CouponsCreateListMX where CouponsID in "
                                                       "('TQ0001','TQ0002') order by CouponsID")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_FALSE(lines()->pendingChanges());
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH|CouponsID|UseState")), QStringList{QStringLiteral("0||0")});
    EXPECT_EQ(header()->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("CPF00002"));
}

// A print that fails (here the PDF cannot be written, as with no printer) shows the report layer's own
// text and leaves the document unprinted and "打印" enabled.
TEST_F(CouponsPrint, AFailedPrintSaysWhy)
{
    start();
    moveTo(QStringLiteral("CPF00002"));
    kv::report::setPrintRedirection(folder.filePath(QStringLiteral("missing/print.pdf")));
    const int printed = kv::report::printCount();
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据打印操作，请确认是否继续！"));
    session->dialogs().answer(kv::mrOk, s("无法开始打印"));
    clickCaption(form, s("打印"));
    EXPECT_FALSE(session->dialogs().texts().join(u'\n').contains(s("远程数据连接错误！")));
    EXPECT_EQ(kv::report::printCount(), printed);
    EXPECT_EQ(db(QStringLiteral("select ISNULL(JEPrinted,'0') from CouponsPrintList where DJBH='CPF00002'")),
              QStringLiteral("0"));
    EXPECT_TRUE(enabled(form, u"ToolButton2"));
}

// A second press of a state button while its call runs does nothing: one question, one statement.
TEST_F(CouponsPrint, ASecondPressWhileTheCallRunsDoesNothing)
{
    start();
    moveTo(QStringLiteral("CPF00001"));
    auto* check = form->findChild<QWidget*>(QStringLiteral("confirm"));
    ASSERT_TRUE(check->isEnabled());
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作，请确认是否继续！"));
    // The second press comes in while the first one's calls let events through.
    QTimer::singleShot(0, check, [check] { QTest::mouseClick(check, Qt::LeftButton); });
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).size(), 1);
    EXPECT_EQ(session->dialogs().texts().size(), 1);
    EXPECT_EQ(db(QStringLiteral("select Checked from CouponsPrintList where DJBH='CPF00001'")), QStringLiteral("1"));
}

// Each search condition alone, with the period "检索" fills in: the statement holds its condition and
// the list holds what the server answers to it. An end before the start is swapped; a period that is
// no date sends nothing.
TEST_F(CouponsPrint, SearchConditions)
{
    start();
    {
        auto connection = session->server().connect();
        for (const char* sql : {"update CouponsPrintList set Checked='1' where DJBH='CPF00001'",
                                "update CouponsPrintList set Executed='1', JEPrinted='1' where DJBH='CPF00003'"})
            kvtest::query(*connection, s(sql));
    }
    coupontest::checkSearchCases(*session, form, QStringLiteral(" select * from CouponsPrintList WHERE 1=1 "),
                                 QStringLiteral("CouponsPrintList"),
                                 {
                                     {"RzEdit1", "CPF00003", " and djbh='CPF00003' "},
                                     {"cxComboBox1", "未审核", " and IsNull(Checked,'0')='0'"},
                                     {"cxComboBox1", "审核", " and Checked = 1"},
                                     {"cxComboBox2", "未验收", " and IsNull(executed,'0')='0'"},
                                     {"cxComboBox2", "验收", " and executed = 1"},
                                     {"cxComboBox3", "未打印", " and IsNull(JEPrinted,'0')='0'"},
                                     {"cxComboBox3", "打印", " and JEPrinted = 1"},
                                     {"RzNumericEdit1", "200", " and JE=200"},
                                     {"cxButtonEdit1", "2000-01-01", " and EndDate>='2000-01-01'"},
                                     {"cxButtonEdit2", "2000-01-01", " and EndDate<='2000-01-01'"},
                                     {"cxButtonEdit6", "CK02", " and WDDM='CK02'"},
                                 });
    coupontest::checkSearchPeriod(*session, form, QStringLiteral(" select * from CouponsPrintList WHERE 1=1 "));
}

} // namespace
