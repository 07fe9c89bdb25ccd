#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/speech/RecordedSpeech.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/testsupport/BarcodeScan.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

// A session on the demo company changed by the statements, logged in as the branch shop's operator
// S004 (password 1234, managing the shop's warehouse) so that the cache holds the changes.
std::unique_ptr<kvtest::ClientSession> startSession(const QStringList& changes = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    for (const QString& sql : changes)
        kvtest::query(*session->server().connect(), sql);
    session->logInAgain(QStringLiteral("S004"), QStringLiteral("1234"));
    return session;
}

// The voice the forms create: five installed, recording what they speak.
using Voices = kv::RecordedSpeech;

// The request window of the session's operator, a request in edit, barcode entry on and both voices
// ticked.
class Scanner {
public:
    explicit Scanner(kvtest::ClientSession& session) : m_session(session)
    {
        session.loadModule(QStringLiteral("ShopSupplyModule"));
        form = session.openForm(QStringLiteral("TPeihuoAPPList"));
        main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
        lines = form->findChild<kv::DataSet*>(QStringLiteral("CDS_delta"));
    }

    // A new request of the shop, chosen in the shop picker.
    void newRequest(const QString& shop)
    {
        kv::widgetByName<QToolButton>(form, u"btnNew")->click();
        m_session.dialogs().onModal(QStringLiteral("TCustomerSel"), [shop](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), shop);
        });
        kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
        barcodeOn();
    }

    // The listed request whose Remark names the demo state, in edit through "修改".
    void editRequest(const char* state)
    {
        auto* list = kv::widgetByName<kv::DataGrid>(form, u"cxGrid2");
        for (int r = 0; r < list->rowCount(); ++r) {
            list->setCurrentRow(r);
            if (main->fieldByName(u"Remark").asString() == s(state))
                break;
        }
        ASSERT_EQ(main->fieldByName(u"Remark").asString(), s(state));
        kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
        ASSERT_TRUE(main->isEditing());
        barcodeOn();
    }

    // Scans the code; the scanning message box it shows, if any, is answered and its text returned.
    QString scan(const QString& code, bool shows = false)
    {
        return kvtest::scanBarcode(m_session.dialogs(), form, code, shows);
    }

    void quantity(int q)
    {
        kv::widgetByName<QCheckBox>(form, u"Chksl")->setChecked(q > 0);
        kv::widgetByName<QSpinBox>(form, u"edtsl")->setValue(q);
    }

    // The line of the variant as its fields joined by ":", empty when there is none.
    QString line(const char* product, const char* colour, const char* size, const char* fields = "SPXH;SL")
    {
        QString found;
        for (int r = 0; r < lines->recordCount(); ++r) {
            const auto at = [&](const QString& f) {
                return lines->valueAt(r, lines->fieldByName(f).index()).toString().trimmed();
            };
            if (at(QStringLiteral("ProductID")) == s(product) && at(QStringLiteral("SpProperty1")) == s(colour)
                && at(QStringLiteral("SpProperty2")) == s(size)) {
                QStringList values;
                for (const QString& f : s(fields).split(u';'))
                    values << at(f);
                found = values.join(u':');
            }
        }
        return found;
    }

    kv::Form* form = nullptr;
    kv::DataSet* main = nullptr;
    kv::DataSet* lines = nullptr;

private:
    void barcodeOn()
    {
        kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
        kv::widgetByName<QCheckBox>(form, u"CheckBox1")->setChecked(true);
        kv::widgetByName<QCheckBox>(form, u"CheckBox2")->setChecked(true);
    }

    kvtest::ClientSession& m_session;
};

} // namespace

// A new request of the branch shop (its prices: OutPrice2 at 0.9; A26001's OutPrice2 is 99): the
// first product starts at 1001, a scan of a variant the request holds counts into its line (by the
// quantity when ticked), another colour or size of the product numbers on, a second product starts
// the next block. The header sums follow, the correct text is spoken for each, and the lines reach
// the database on saving.
TEST(ShopScan, LineNumbersQuantitiesAndPrices)
{
    Voices voices;
    auto started = startSession();
    Scanner scanner(*started);
    scanner.newRequest(QStringLiteral("S92"));
    ASSERT_EQ(scanner.main->fieldByName(u"DM1").asString().trimmed(),
              column(started->server(), QStringLiteral("select DefStock from CustomerList where CustomerID = 'S92'"))
                  .value(0)
                  .trimmed());
    ASSERT_EQ(scanner.lines->recordCount(), 0);

    scanner.scan(QStringLiteral("A2600101M"));
    EXPECT_EQ(scanner.line("A26001", "01", "M", "SPXH;SL;BZJ;ZK;DJ;JE;BZJE"), "1001:1:99:0.9:89.1:89.1:99");
    scanner.scan(QStringLiteral("A2600101M"));
    EXPECT_EQ(scanner.line("A26001", "01", "M"), "1001:2");
    scanner.quantity(3);
    scanner.scan(QStringLiteral("A2600101M"));
    EXPECT_EQ(scanner.line("A26001", "01", "M", "SPXH;SL;JE;BZJE"), "1001:5:445.5:495");
    scanner.scan(QStringLiteral("A2600101L"));
    EXPECT_EQ(scanner.line("A26001", "01", "L"), "1002:3");
    scanner.quantity(0);
    for (const char* code : {"A2600102M", "B2600101M"})
        scanner.scan(s(code));
    EXPECT_EQ(scanner.line("A26001", "02", "M"), "1003:1");
    EXPECT_EQ(scanner.line("B26001", "01", "M"), "2001:1");
    EXPECT_EQ(scanner.lines->recordCount(), 4);
    EXPECT_EQ(kvtest::lastBarcodeCheck(started->server()), "EXEC st_SPBarCodeCheck 'B2600101M'");
    EXPECT_EQ(voices.texts(), QStringList(6, QStringLiteral("正确")));
    EXPECT_DOUBLE_EQ(scanner.main->fieldByName(u"SL").asFloat(), 10);

    const QString number = scanner.main->fieldByName(u"DJBH").asString().trimmed();
    kv::widgetByName<QToolButton>(scanner.form, u"btnSave")->click();
    EXPECT_EQ(scanner.main->state(), kv::DataSetState::Browse);
    EXPECT_EQ(column(started->server(),
                     QStringLiteral("select SPXH, ProductID, SpProperty1, SpProperty2, SL from PeihuoAPPListMX where "
                                    "DJBH = '%1' order by SPXH")
                         .arg(number)),
              (QStringList{"1001:A26001:01:M:5", "1002:A26001:01:L:3", "1003:A26001:02:M:1", "2001:B26001:01:M:1"}));
    EXPECT_EQ(column(started->server(), QStringLiteral("select SL from PeihuoAPPList where DJBH = '%1'").arg(number)),
              QStringList{"10"});
}

// The shop's request with its lines from the server: a scan counts on in the saved line, a new
// variant numbers on after the product's highest line, and a product whose code begins another's
// gets a line of its own.
TEST(ShopScan, AScanCountsOnInTheSavedLines)
{
    auto started = startSession({QStringLiteral("INSERT INTO SpList (ProductID, ProductName, OutPrice2, Stop) VALUES "
                                                "('A2600', '短款', 60, '0')"),
                                 QStringLiteral("INSERT INTO SpGuige1 VALUES ('A2600', '01')"),
                                 QStringLiteral("INSERT INTO SpGuige2 VALUES ('A2600', 'M')")});
    Scanner scanner(*started);
    scanner.editRequest("分部新建");
    const QString number = scanner.main->fieldByName(u"DJBH").asString().trimmed();
    const QStringList saved = column(started->server(), QStringLiteral("select SPXH, SL from PeihuoAPPListMX where "
                                                                       "DJBH = '%1' and ProductID = 'A26001' and "
                                                                       "SpProperty1 = '01' and SpProperty2 = 'M'")
                                                            .arg(number));
    ASSERT_EQ(saved.size(), 1);
    const QString spxh = saved.value(0).section(u':', 0, 0);
    const int sl = saved.value(0).section(u':', 1, 1).toInt();
    const int highest =
        column(started->server(),
               QStringLiteral("select max(SPXH) from PeihuoAPPListMX where DJBH = '%1' and ProductID = 'A26001'")
                   .arg(number))
            .value(0)
            .toInt();
    const int lastBlock =
        column(started->server(), QStringLiteral("select max(SPXH) from PeihuoAPPListMX where DJBH = '%1'").arg(number))
            .value(0)
            .toInt()
        / 100 * 100;

    scanner.scan(QStringLiteral("A2600101M"));
    EXPECT_EQ(scanner.line("A26001", "01", "M"), spxh + u':' + QString::number(sl + 1));
    scanner.scan(QStringLiteral("A2600101S"));
    EXPECT_EQ(scanner.line("A26001", "01", "S", "SPXH"), QString::number(highest + 1));
    scanner.scan(QStringLiteral("A2600 01M"));
    EXPECT_EQ(scanner.line("A2600", "01", "M", "SPXH;SL;BZJ;DJ"),
              QString::number(lastBlock + 1000 + 1) + QStringLiteral(":1:60:54"));
    EXPECT_EQ(scanner.line("A26001", "01", "M"), spxh + u':' + QString::number(sl + 1));
}

// Refusals: the server's Remark (the code sent in quotes, inner ones doubled), a product the
// cached list does not hold (though its code begins one it holds), a stopped product. Nothing is
// added; only the unknown product speaks the error text, and only while "错误语音" is ticked.
TEST(ShopScan, RefusalsSayWhyAndAddNothing)
{
    Voices voices;
    auto started = startSession();
    auto connection = started->server().connect();
    kvtest::query(*connection, QStringLiteral("INSERT INTO SpList (ProductID, ProductName, OutPrice2, Stop) VALUES "
                                              "('A2600', '新款', 10, '0'); INSERT INTO SpGuige1 VALUES ('A2600', "
                                              "'01'); INSERT INTO SpGuige2 VALUES ('A2600', 'M')"));
    const QString stopped =
        column(started->server(), QStringLiteral("select BarCode from SpList where Stop = '1' order by ProductID"))
            .value(0)
            .trimmed();
    ASSERT_FALSE(stopped.isEmpty());
    Scanner scanner(*started);
    scanner.editRequest("分部新建");
    const int before = scanner.lines->recordCount();

    const struct {
        QString typed;
        QString sent;
        QString shown;
        QStringList spokenSoFar;
    } cases[] = {
        {QStringLiteral("Z9999901M"),
         QStringLiteral("EXEC st_SPBarCodeCheck 'Z9999901M'"),
         s("商品不存在：Z99999"),
         {}},
        {QStringLiteral("A2'00101M"),
         QStringLiteral("EXEC st_SPBarCodeCheck 'A2''00101M'"),
         s("商品不存在：A2'001"),
         {}},
        {QStringLiteral("A2600 01M"),
         QStringLiteral("EXEC st_SPBarCodeCheck 'A2600 01M'"),
         s("当前条码无法解析！"),
         {s("错误")}},
        {stopped, QStringLiteral("EXEC st_SPBarCodeCheck '%1'").arg(stopped), s("当前商品已停用！"), {s("错误")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(scanner.scan(c.typed, true), c.shown);
        EXPECT_EQ(kvtest::lastBarcodeCheck(started->server()), c.sent);
        EXPECT_EQ(voices.texts(), c.spokenSoFar);
        EXPECT_EQ(scanner.lines->recordCount(), before);
    }

    kv::widgetByName<QCheckBox>(scanner.form, u"CheckBox2")->setChecked(false);
    EXPECT_EQ(scanner.scan(QStringLiteral("A2600 01M"), true), s("当前条码无法解析！"));
    EXPECT_EQ(voices.texts(), QStringList{s("错误")});
}

// A request from a notice takes scans up to the noticed quantity and no other variants.
TEST(ShopScan, ARequestFromANoticeKeepsToTheNotice)
{
    auto started = startSession({QStringLiteral("UPDATE PeihuoAPPList SET NoticeID = 'PTCK920001' WHERE Remark = "
                                                "'分部新建'"),
                                 QStringLiteral("UPDATE PeihuoAPPListMX SET SL1 = SL + 1 WHERE DJBH = (select DJBH "
                                                "from PeihuoAPPList where Remark = '分部新建')")});
    Scanner scanner(*started);
    scanner.editRequest("分部新建");
    const QString sl = scanner.line("A26001", "01", "M", "SL");
    scanner.scan(QStringLiteral("A2600101M"));
    EXPECT_EQ(scanner.line("A26001", "01", "M", "SL"), QString::number(sl.toInt() + 1));
    EXPECT_EQ(scanner.scan(QStringLiteral("A2600101M"), true), s("数量不能大于通知数！"));
    EXPECT_EQ(scanner.line("A26001", "01", "M", "SL"), QString::number(sl.toInt() + 1));
    const int count = scanner.lines->recordCount();
    EXPECT_EQ(scanner.scan(QStringLiteral("A2600103S"), true), s("不能新增本次通知以外的商品！"));
    EXPECT_EQ(scanner.lines->recordCount(), count);
}

// Without the shop a scan is refused; outside editing it does nothing and asks nothing.
TEST(ShopScan, AScanNeedsTheShopAndEditing)
{
    auto started = startSession();
    Scanner scanner(*started);
    scanner.editRequest("分部新建");
    scanner.main->fieldByName(u"DM1").setString(QString());
    EXPECT_EQ(scanner.scan(QStringLiteral("A2600101M"), true), s("请先选择终端代号！"));
    EXPECT_EQ(kvtest::lastBarcodeCheck(started->server()), "");
    scanner.main->cancel();
    auto* edit = kv::widgetByName<QLineEdit>(scanner.form, u"edttm");
    edit->setText(QStringLiteral("A2600101M"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "A2600101M");
    EXPECT_EQ(kvtest::lastBarcodeCheck(started->server()), "");
}
