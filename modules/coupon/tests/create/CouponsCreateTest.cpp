#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/speech/RecordedSpeech.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// The rows of a data set in its order, the fields joined by "|".
QStringList rowsOf(kv::DataSet* set, const QString& fields)
{
    QStringList rows;
    if (!set || !set->isActive())
        return rows;
    for (int r = 0; r < set->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : fields.split(u'|'))
            cells << set->valueAt(r, set->fieldByName(f).index()).toString().trimmed();
        rows << cells.join(u'|');
    }
    return rows;
}

class CouponsCreate : public ::testing::Test {
protected:
    // The coupon operator C001 (every item of the three forms) unless another is named.
    void start(const char* user = "C001", const QStringList& fixture = {})
    {
        kvtest::ClientSessionOptions options = adminSession(fixture);
        options.operatorCode = s(user);
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        session->loadModule(QStringLiteral("CouponModule"));
        form = session->openForm(QStringLiteral("TCouponsCreateFrm"));
    }

    kv::DataSet* lines() const { return dataSet(form, "CDS_delta"); }
    kv::DataSet* header() const { return dataSet(form, "CDS_main"); }
    QString db(const QString& sql) { return column(session->server(), sql).value(0); }

    // A new document numbered from the numbering fields (an empty text leaves the field alone).
    void newDocument(const QString& prefix = {}, const QString& suffix = {}, const QString& start = {},
                     const QString& stop = {}, const QString& digits = {})
    {
        clickCaption(form, s("新增"));
        const std::pair<const char16_t*, QString> fields[] = {{u"RZ41", prefix},
                                                              {u"RZ42", suffix},
                                                              {u"RZ43", start},
                                                              {u"RZ44", stop},
                                                              {u"RZ45", digits}};
        // Pasted whole: a number typed key by key cannot begin with its sign.
        for (const auto& [name, text] : fields)
            if (!text.isEmpty())
                type(form, name, text);
    }

    void generate() { clickCaption(form, s("生成券号")); }

    void moveTo(const QString& number)
    {
        ASSERT_TRUE(header()->locate(QStringLiteral("CreateDH"), number)) << number.toStdString();
        QCoreApplication::processEvents();
    }

    void pressConfirmed(const char* caption, const char* question, const char* then = nullptr)
    {
        session->dialogs().answer(kv::mrYes, s(question));
        if (then)
            session->dialogs().answer(kv::mrOk, s(then));
        clickCaption(form, s(caption));
    }

    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

// Prefix A, suffix B, width 6 and number 42 give A000042B; a generated line is limited to its
// validity, not yet printed, with a 10-digit password.
TEST_F(CouponsCreate, GeneratesNumbersFromPrefixWidthAndSuffix)
{
    start();
    newDocument(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("42"), QStringLiteral("43"),
                QStringLiteral("6"));
    generate();
    EXPECT_EQ(
        rowsOf(lines(), QStringLiteral("CreateNo|CouponsID|DateLimitIF|WDLimitIF|SPLimitIF|UseState|UseStateName")),
        (QStringList{s("1|A000042B|1|0|0|0|未打印金额"), s("2|A000043B|1|0|0|0|未打印金额")}));
    for (const QString& password : rowsOf(lines(), QStringLiteral("GGK_PW")))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{10}$")).match(password).hasMatch())
            << password.toStdString();
    EXPECT_TRUE(session->dialogs().shown().isEmpty());
    // The duplicates were asked in one query for the whole batch.
    const QStringList asked = kvtest::joinedCalls(session->server(), QStringLiteral("GetDataFromSrvRdt"))
                                  .filter(QStringLiteral("CouponsID IN ("));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QStringLiteral("'A000042B','A000043B'")));
}

// Each refusal of the generation with its message; the document keeps no lines.
TEST_F(CouponsCreate, RefusesBadNumberingWithItsMessage)
{
    struct Case {
        const char* prefix;
        const char* suffix;
        const char* start;
        const char* stop;
        const char* digits;
        const char* message;
    };
    const Case cases[] = {
        {"", "", "1", "100", "2", "券位数不能小于终止编号位数！！！"},
        {"ABCDEFGHIJKLMNOPQRST", "VWXYZ", "1", "2", "6", "券号总长度只能30位！！！"},
        {"", "", "-1", "2", "3", "起始编号不能为负数！！！"},
        {"", "", "5", "2", "3", "终止编号不能小于起始编号！！！"},
        {"", "", "", "2", "3", "请输入起始编号！！！"},
        {"TQ", "", "1", "3", "4", "有重复的券号，请重新生成"},
        // A quote and a character beyond ASCII in the prefix: the duplicate is still found.
        {"O'券", "", "1", "3", "2", "有重复的券号，请重新生成"},
    };
    start("C001", {s("INSERT INTO CouponsCreateListMX (CreateDH, CreateNo, CouponsID) VALUES ('COCQUOTE', 1, "
                     "'O''券02');")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        newDocument(s(c.prefix), s(c.suffix), s(c.start), s(c.stop), s(c.digits));
        session->dialogs().answer(kv::mrOk, s(c.message));
        generate();
        EXPECT_EQ(session->dialogs().lastText(), s(c.message));
        EXPECT_TRUE(lines()->isEmpty());
        session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
        clickCaption(form, s("取消"));
    }
}

// Start 0 and width 3 give 000; width 5 with 20 + 5 characters is accepted; a second press on a
// document with lines is refused; 99999 coupons generate nothing and say nothing.
TEST_F(CouponsCreate, EdgesOfTheGeneration)
{
    start();
    newDocument(QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QStringLiteral("VWXYZ"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("5"));
    generate();
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("CouponsID")),
              QStringList{QStringLiteral("ABCDEFGHIJKLMNOPQRST00000VWXYZ")});
    session->dialogs().answer(kv::mrOk, s("已经生成了明细，故请删除明细表重新生成！"));
    generate();
    EXPECT_EQ(lines()->recordCount(), 1);
    session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    clickCaption(form, s("取消"));

    newDocument(QStringLiteral("Z"), {}, QStringLiteral("1"), QStringLiteral("99999"), QStringLiteral("5"));
    const qsizetype before = session->dialogs().shown().size();
    generate();
    EXPECT_TRUE(lines()->isEmpty());
    EXPECT_EQ(session->dialogs().shown().size(), before);
}

// A second press of "生成券号" while the first one's duplicate query runs does nothing.
TEST_F(CouponsCreate, ASecondPressWhileGeneratingDoesNothing)
{
    start();
    newDocument(QStringLiteral("W"), {}, QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"));
    QWidget* button = buttonByCaption(form, s("生成券号"));
    ASSERT_NE(button, nullptr);
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    generate();
    EXPECT_EQ(lines()->recordCount(), 4);
    EXPECT_TRUE(session->dialogs().shown().isEmpty());
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetDataFromSrvRdt"))
                  .filter(QStringLiteral("CouponsID IN ("))
                  .size(),
              1);
}

// Passwords: two documents generated within a second get different ones; "生成密码" renews every
// line; the saved coupons reach the register.
TEST_F(CouponsCreate, PasswordsAreFreshForEveryDocumentAndLine)
{
    start();
    newDocument(QStringLiteral("P"), {}, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3"));
    generate();
    const QStringList first = rowsOf(lines(), QStringLiteral("GGK_PW"));
    clickCaption(form, s("保存"));
    ASSERT_EQ(db(QStringLiteral("select count(*) from CouponsCreateListMX where CouponsID like 'P00%'")),
              QStringLiteral("3"));
    newDocument(QStringLiteral("Q"), {}, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3"));
    generate();
    const QStringList second = rowsOf(lines(), QStringLiteral("GGK_PW"));
    EXPECT_NE(first, second);
    clickCaption(form, s("生成密码"));
    const QStringList renewed = rowsOf(lines(), QStringLiteral("GGK_PW"));
    ASSERT_EQ(renewed.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(renewed.at(i), second.at(i));
        EXPECT_EQ(renewed.at(i).size(), 10);
    }
}

// The password column shows only with its rights item.
TEST_F(CouponsCreate, PasswordColumnFollowsItsRightsItem)
{
    for (const auto& [user, shown] : {std::pair{"C001", true}, std::pair{"C002", false}}) {
        SCOPED_TRACE(user);
        start(user);
        auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
        int index = -1;
        for (int i = 0; i < grid->columnCount(); ++i)
            if (grid->column(i).fieldName == u"GGK_PW")
                index = i;
        ASSERT_GE(index, 0);
        EXPECT_EQ(grid->column(index).visible, shown);
        session.reset();
    }
}

// The standard export holds the passwords only with their rights item.
TEST_F(CouponsCreate, ExportHoldsPasswordsOnlyWithTheirRightsItem)
{
    for (const auto& [user, shown] : {std::pair{"C001", true}, std::pair{"C002", false}}) {
        SCOPED_TRACE(user);
        start(user);
        moveTo(QStringLiteral("COC00001"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("coupons.xls"));
        session->dialogs().answerFile(path);
        chooseMenuItem(form, s("单据导出"), s("标准格式"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.contains("XJ0001"));
        EXPECT_EQ(bytes.contains("0123456789"), shown);
        session.reset();
    }
}

// "打印" prints the document's coupons through the shipped template, without their passwords.
TEST_F(CouponsCreate, PrintsTheCouponsWithoutTheirPasswords)
{
    start();
    moveTo(QStringLiteral("COC00001"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("coupons.pdf"));
    kv::report::setPrintRedirection(pdf);
    const int printed = kv::report::printCount();
    clickCaption(form, s("打印"));
    kv::report::setPrintRedirection({});
    EXPECT_EQ(kv::report::printCount(), printed + 1);
    const QString text = kvtest::pdfText(pdf);
    for (const char* coupon : {"XJ0001", "XJ0002", "XJ0003", "提货券制券单"})
        EXPECT_TRUE(text.contains(s(coupon))) << coupon;
    EXPECT_FALSE(text.contains(QStringLiteral("0123456789")));
}

// Typed and scanned coupons: one already on the lines or on the server is refused; a scan that only
// begins a line's number is added; the error text is spoken when "错误语音" is ticked.
TEST_F(CouponsCreate, TypedAndScannedCoupons)
{
    kv::RecordedSpeech speech(5);
    start();
    newDocument(QStringLiteral("N"), {}, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    typeKeys(form, u"cxButtonEdit1", QStringLiteral("NEW10"));
    pressKeyIn(form, u"cxButtonEdit1");
    session->dialogs().answer(kv::mrOk, s("此券号不可重复,请重新输入！！！"));
    typeKeys(form, u"cxButtonEdit1", QStringLiteral("NEW10"));
    pressKeyIn(form, u"cxButtonEdit1");
    session->dialogs().answer(kv::mrOk, s("此券号已存在系统中，请重新输入"));
    typeKeys(form, u"cxButtonEdit1", QStringLiteral("TQ0001"));
    pressKeyIn(form, u"cxButtonEdit1");

    clickTab(form, s("条码输入"));
    clickCaption(form, s("条码输入"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox2")->setChecked(true);
    session->dialogs().answer(kv::mrOk, s("明细中已存在！"));
    typeKeys(form, u"edttm", QStringLiteral("new10"));
    pressKeyIn(form, u"edttm");
    EXPECT_EQ(speech.texts(), QStringList{s("错误")});
    typeKeys(form, u"edttm", QStringLiteral("NEW1"));
    pressKeyIn(form, u"edttm");
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("CreateNo|CouponsID|DateLimitIF|UseState")),
              (QStringList{QStringLiteral("1|NEW10|0|0"), QStringLiteral("2|NEW1|0|0")}));
    EXPECT_EQ(session->dialogs().texts(), (QStringList{s("此券号不可重复,请重新输入！！！"),
                                                       s("此券号已存在系统中，请重新输入"), s("明细中已存在！")}));
}

// Lines refused after the header went (another workstation registered R01 meanwhile): the document
// stays in edit with its lines, and the next save sends them.
TEST_F(CouponsCreate, RefusedLinesKeepTheDocumentInEdit)
{
    start();
    newDocument(QStringLiteral("R"), {}, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"));
    generate();
    const QString number = header()->fieldByName(u"CreateDH").asString();
    const auto elsewhere = [this](const QString& sql) {
        auto connection = session->server().connect();
        kvtest::query(*connection, sql);
    };
    elsewhere(QStringLiteral("INSERT INTO CouponsCreateListMX (CreateDH, CreateNo, CouponsID, UseState) VALUES "
                             "('COC00001', 99, 'R01', '0')"));
    session->dialogs().answer(kv::mrOk, s("明细表保存失败！"));
    clickCaption(form, s("保存"));
    EXPECT_TRUE(header()->isEditing());
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("CouponsID")),
              (QStringList{QStringLiteral("R01"), QStringLiteral("R02")}));
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select count(*) from CouponsCreateListMX where CreateDH='%1'").arg(number)),
              QStringList{QStringLiteral("0")});
    elsewhere(QStringLiteral("DELETE FROM CouponsCreateListMX WHERE CreateDH='COC00001' AND CreateNo=99"));
    clickCaption(form, s("保存"));
    EXPECT_FALSE(header()->isEditing());
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select count(*) from CouponsCreateListMX where CreateDH='%1'").arg(number)),
              QStringList{QStringLiteral("2")});
}

// A save without lines asks for the passwords and sends nothing.
TEST_F(CouponsCreate, SaveWithoutLinesAsksForPasswords)
{
    start();
    newDocument(QStringLiteral("S"), {}, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    session->dialogs().answer(kv::mrOk, s("卡密码不能为空，请生成密码！！！"));
    clickCaption(form, s("保存"));
    EXPECT_TRUE(kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).isEmpty());
    EXPECT_TRUE(header()->isEditing());
}

// Check, re-check and stop send their statement and mirror the state; the buttons follow the table.
TEST_F(CouponsCreate, StatesSendTheirStatements)
{
    start();
    const QString user = kv::mainWindow()->UserName;
    moveTo(QStringLiteral("COC00001"));
    EXPECT_TRUE(enabled(form, u"Stop"));
    EXPECT_FALSE(enabled(form, u"ToolButton4"));
    pressConfirmed("审核", "当前正在进行单据审核操作，请确认是否继续！");
    EXPECT_EQ(
        kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).value(0),
        QStringLiteral("UPDATE CouponsCreateList SET checked=1, checker='%1',checkTime='%2' where CreateDH='COC00001'")
            .arg(user, today()));
    EXPECT_EQ(header()->fieldByName(u"Checked").asString(), QStringLiteral("1"));
    EXPECT_FALSE(enabled(form, u"btnEdit"));
    EXPECT_TRUE(enabled(form, u"ToolButton4"));
    pressConfirmed("复审", "当前正在进行单据复审操作，请确认是否继续！");
    EXPECT_EQ(db(QStringLiteral("select ReChecked, ReCheckR from CouponsCreateList where CreateDH='COC00001'")),
              QStringLiteral("1:") + user);
    EXPECT_FALSE(enabled(form, u"Stop"));

    moveTo(QStringLiteral("COC00002"));
    pressConfirmed("终止", "当前正在进行单据终止操作，请确认是否继续！");
    EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).last(),
              QStringLiteral("UPDATE CouponsCreateList SET Stop=1, Stoper='%1',StopTime='%2' where CreateDH='COC00002'")
                  .arg(user, today()));
    EXPECT_FALSE(enabled(form, u"Stop"));
    EXPECT_FALSE(enabled(form, u"ToolButton4"));
}

// "检索" opens the panel with BillCount days before the server date; "查找" swaps an end before the
// start; a period that is not a date sends no SQL; the date button does nothing while browsing.
TEST_F(CouponsCreate, SearchPanelPeriod)
{
    start("C001", {});
    {
        auto connection = session->server().connect();
        kvtest::query(*connection, QStringLiteral("update Information set BillCount = 30"));
    }
    kv::mainWindow()->information().edit();
    kv::mainWindow()->information().fieldByName(u"BillCount").setInteger(30);
    kv::mainWindow()->information().post();
    clickCaption(form, s("检索"));
    const QDate day = QDate::currentDate();
    EXPECT_EQ(kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit3")->text(), day.addDays(-30).toString(Qt::ISODate));
    EXPECT_EQ(kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit4")->text(), day.toString(Qt::ISODate));

    typeKeys(form, u"cxButtonEdit3", QStringLiteral("2024-05-10"));
    typeKeys(form, u"cxButtonEdit4", QStringLiteral("2024-05-01"));
    clickCaption(form, s("查找"));
    EXPECT_EQ(kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit3")->text(), QStringLiteral("2024-05-01"));
    EXPECT_TRUE(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                     QStringLiteral(" select DISTINCT A.*"))
                    .contains(QStringLiteral(" and A.djrq>='2024-05-01' and A.djrq<='2024-05-10'")));

    const qsizetype sent = kvtest::joinedCalls(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
    typeKeys(form, u"cxButtonEdit3", QStringLiteral("no date"));
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    clickCaption(form, s("查找"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), sent);

    clickEditButton(form, u"Rz2");
    EXPECT_EQ(session->dialogs().shown().size(), 1);
}

// The dealer box of the search takes no typing; Backspace clears it.
TEST_F(CouponsCreate, DealerSearchBoxTakesNoTyping)
{
    start();
    clickCaption(form, s("检索"));
    auto* box = kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit6");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("='x' or 1=1"));
    EXPECT_TRUE(box->text().isEmpty());
    box->setText(QStringLiteral("in ('CK01')"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(box->text().isEmpty());
}

} // namespace
