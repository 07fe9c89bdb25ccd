/*
 * Tests barcode entry, discount changes and the picture viewer of the channel document forms by
 * driving their widgets against a test server and comparing the lines, messages and spoken texts
 * that result. A test starts its own session, and a Scanner then opens the form on one demo
 * document and puts it in edit state. Scans go in through the form, and their effect is read back
 * from the lines data set as colon-joined text. The order matters: changes the client must have
 * cached go in through startSession, later ones run on a separate connection before the form
 * opens, and dialog answers are registered before the action that raises the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/speech/RecordedSpeech.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/testsupport/BarcodeScan.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// Decodes as UTF-8 because the literals hold Chinese captions and messages.
QString s(const char* text) { return QString::fromUtf8(text); }

// A session on the demo company changed by the statements, logged in as the channel operator Q002
// (every warehouse's documents) so that the cache holds the changes.
std::unique_ptr<kvtest::ClientSession> startSession(const QStringList& changes = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    auto connection = session->server().connect();
    // The statements run one at a time in list order, so a later one can build on the rows of an
    // earlier one.
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    // Has to follow the changes: the second log-in is what brings them into the client's cache. A
    // statement run after this point reaches the server but leaves the cached lists as they were.
    session->logInAgain(QStringLiteral("Q002"), QStringLiteral("1234"));
    return session;
}

// The voice the forms create: five installed, recording what they speak.
using Voices = kv::RecordedSpeech;

// A channel document form in edit state on the document whose Remark names the demo state, with
// barcode entry on and both voices ticked.
class Scanner {
public:
    // Leaves the form ready to scan. The session is kept by reference and must outlive the
    // Scanner, which is why the tests declare it first.
    Scanner(kvtest::ClientSession& session, const char* cls, const char* state) : m_session(session)
    {
        session.loadModule(QStringLiteral("ChannelModule"));
        form = session.openForm(s(cls));
        main = dataSet(form, "CDS_main");
        lines = dataSet(form, "CDS_delta");
        auto* list = kv::widgetByName<kv::DataGrid>(form, u"cxGrid2");
        // Moving the current row of the list moves the main data set with it, so the search reads
        // Remark from there. Without a match the last row stays current, and the expectation below
        // reports the wrong document.
        for (int r = 0; r < list->rowCount(); ++r) {
            list->setCurrentRow(r);
            if (main->fieldByName(u"Remark").asString() == s(state))
                break;
        }
        // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(main->fieldByName(u"Remark").asString(), s(state));
        number = main->fieldByName(u"DJBH").asString().trimmed();
        main->edit();
        // Uses click() and not setChecked(), so that the clicked signal is emitted as for a user.
        // A click toggles, so the box has to start unticked for barcode entry to end up on.
        kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
        kv::widgetByName<QCheckBox>(form, u"CheckBox1")->setChecked(true);
        kv::widgetByName<QCheckBox>(form, u"CheckBox2")->setChecked(true);
    }

    // Scans the code; the scanning message box it shows, if any, is answered and its text returned.
    QString scan(const QString& code, bool shows = false)
    {
        // Pass true for shows when a message is expected; the tests then compare the returned text
        // with it.
        return kvtest::scanBarcode(m_session.dialogs(), form, code, shows);
    }

    // The line of the variant as "SPXH:BusinessWayID:SL", empty when there is none.
    QString line(const char* product, const char* colour, const char* size,
                 const char* fields = "SPXH;BusinessWayID;SL")
    {
        // The filter of the business-way tab hides the lines of other ways, so it is lifted for
        // the search and put back afterwards. Tests rely on that when they check filtered() after
        // calling this.
        const QString filter = lines->filter();
        const bool filtered = lines->filtered();
        lines->setFiltered(false);
        QString found;
        for (int r = 0; r < lines->recordCount(); ++r) {
            // Values are trimmed so that padded codes still compare equal; a null field gives an
            // empty string.
            const auto at = [&](const char* f) {
                return lines->valueAt(r, lines->fieldByName(f).index()).toString().trimmed();
            };
            if (at("ProductID") == s(product) && at("SpProperty1") == s(colour) && at("SpProperty2") == s(size)) {
                QStringList values;
                for (const QString& f : s(fields).split(u';'))
                    values << at(f.toLatin1().constData());
                // The search goes on after a match, so if several lines hold the same variant the
                // last one is returned.
                found = values.join(u':');
            }
        }
        lines->setFilter(filter);
        lines->setFiltered(filtered);
        return found;
    }

    kv::Form* form = nullptr;
    kv::DataSet* main = nullptr;
    kv::DataSet* lines = nullptr;
    QString number;

private:
    // Gives scan() the dialog script through which messages are answered.
    kvtest::ClientSession& m_session;
};

QString lastScanStatement(kvtest::TestServer& server) { return kvtest::lastBarcodeCheck(server); }

} // namespace

// Each scan asks the server with the code in quotes (inner ones doubled); a refusal shows its
// Remark and speaks nothing; lower case is entered in capitals.
TEST(ChannelBarcode, TheServerDecidesAndARefusalIsShownSilently)
{
    // Declared before the Scanner so that the recording is in place when the form creates its
    // voice.
    Voices voices;
    auto started = startSession();
    Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
    EXPECT_EQ(voices.last()->rate(), 7);
    EXPECT_EQ(voices.last()->volume(), 100);
    EXPECT_EQ(voices.last()->eventInterests(), 33790);
    EXPECT_EQ(voices.last()->voice().id, "voice-4");

    // A code is made of six characters of product, two of colour and then the size: A2600109M is
    // product A26001, colour 09, size M. The messages name those parts, and for A2'00101M the
    // product is shown as A2'001, with the quote doubled in the statement but not in the message.
    const struct {
        const char* typed;
        const char* sent;
        const char* shown;
    } cases[] = {
        {"Z9999901M", "EXEC st_SPBarCodeCheck 'Z9999901M'", "商品不存在：Z99999"},
        {"A2'00101M", "EXEC st_SPBarCodeCheck 'A2''00101M'", "商品不存在：A2'001"},
        {"A2600109M", "EXEC st_SPBarCodeCheck 'A2600109M'", "商品A26001没有此颜色：09"},
    };
    const int linesBefore = scanner.lines->recordCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(scanner.scan(s(c.typed), true), s(c.shown));
        EXPECT_EQ(lastScanStatement(started->server()), s(c.sent));
    }
    EXPECT_EQ(scanner.lines->recordCount(), linesBefore);
    // Both voices are ticked, so the silence comes from the refusal and not from the settings.
    EXPECT_TRUE(voices.texts().isEmpty());

    // Typed key by key to go through the edit's own input handling, where the capitals are made;
    // the text is checked before Return sends it.
    auto* edit = kv::widgetByName<QLineEdit>(scanner.form, u"edttm");
    QTest::keyClicks(edit, QStringLiteral("a2600103s"));
    EXPECT_EQ(edit->text(), "A2600103S");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(lastScanStatement(started->server()), "EXEC st_SPBarCodeCheck 'A2600103S'");
    EXPECT_EQ(voices.texts(), QStringList{"正确"});
}

// A product the server knows but the cached list does not, and a stopped one: the error text is
// spoken and the message shown; nothing is added. A success speaks the correct text.
TEST(ChannelBarcode, UnknownAndStoppedProductsSpeakTheErrorText)
{
    Voices voices;
    auto started = startSession();
    auto connection = started->server().connect();
    // Inserted after the log-in on purpose: passed to startSession, the product would be in the
    // cache and the case would not arise. It gets colour 01 and size M because the code N2600101M
    // names them.
    kvtest::query(*connection, QStringLiteral("INSERT INTO SpList (ProductID, ProductName, OutPrice1, Stop) VALUES "
                                              "('N26001', '新款', 10, '0'); INSERT INTO SpGuige1 VALUES ('N26001', "
                                              "'01'); INSERT INTO SpGuige2 VALUES ('N26001', 'M')"));
    Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
    const int linesBefore = scanner.lines->recordCount();
    EXPECT_EQ(scanner.scan(QStringLiteral("N2600101M"), true), "当前条码无法解析！");
    // A25009 is the stopped product, here in colour 03 and size S.
    EXPECT_EQ(scanner.scan(QStringLiteral("A2500903S"), true), "当前商品已停用！");
    EXPECT_EQ(scanner.lines->recordCount(), linesBefore);
    EXPECT_EQ(voices.texts(), (QStringList{"错误", "错误"}));
    // The product list is unfiltered again.
    EXPECT_FALSE(started->mainForm().spList().filtered());

    // With both boxes unticked neither the refusal nor the success that follows may add a text, so
    // the record stays at the two earlier errors while the line is still added.
    kv::widgetByName<QCheckBox>(scanner.form, u"CheckBox1")->setChecked(false);
    kv::widgetByName<QCheckBox>(scanner.form, u"CheckBox2")->setChecked(false);
    EXPECT_EQ(scanner.scan(QStringLiteral("A2500903S"), true), "当前商品已停用！");
    scanner.scan(QStringLiteral("A2600103S"));
    EXPECT_EQ(scanner.lines->recordCount(), linesBefore + 1);
    EXPECT_EQ(voices.texts(), (QStringList{"错误", "错误"}));
}

// Line numbers of appended lines: 1001 in an empty document, the product's next, the next block
// for another product; a scan of a variant the document holds counts into its line, 3 with the
// quantity ticked.
TEST(ChannelBarcode, LineNumbersAndQuantities)
{
    Voices voices;
    auto started = startSession();
    Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
    // Ends the edit the Scanner began, so that a new document can be appended.
    scanner.main->cancel();
    scanner.main->append();
    scanner.main->fieldByName(u"DJBH").setString(QStringLiteral("QDTEST"));
    // Both fields are needed, as a scan is refused while DM1 or DM2 is blank.
    scanner.main->fieldByName(u"DM1").setString(QStringLiteral("CK03"));
    scanner.main->fieldByName(u"DM2").setString(QStringLiteral("CK01"));
    // The expected numbers hold for an empty document only, so the test stops here if it has
    // lines.
    ASSERT_EQ(scanner.lines->recordCount(), 0);
    // The order is part of the test. B26001 comes before the last A26001 variant to show that
    // numbering goes by product: that variant gets 1004, following 1003, and not 2002.
    for (const char* code : {"A2600101M", "A2600101L", "A2600102M", "B2600101M", "A2600103S"})
        scanner.scan(s(code));
    EXPECT_EQ(scanner.line("A26001", "01", "M"), "1001:01:1");
    EXPECT_EQ(scanner.line("A26001", "01", "L"), "1002:01:1");
    EXPECT_EQ(scanner.line("A26001", "02", "M"), "1003:01:1");
    EXPECT_EQ(scanner.line("B26001", "01", "M"), "2001:01:1");
    EXPECT_EQ(scanner.line("A26001", "03", "S"), "1004:01:1");

    // With the quantity unticked a scan counts one, so the line goes from 1 to 2.
    scanner.scan(QStringLiteral("A2600101M"));
    EXPECT_EQ(scanner.line("A26001", "01", "M"), "1001:01:2");
    kv::widgetByName<QCheckBox>(scanner.form, u"Chksl")->setChecked(true);
    kv::widgetByName<QSpinBox>(scanner.form, u"edtsl")->setValue(3);
    scanner.scan(QStringLiteral("A2600101M"));
    // The quantity is now 2 + 3 = 5, and the amounts are worked out for all of it: JE 5 x 63.2 =
    // 316, BZJE 5 x 79 = 395, and DFJE and DFBZJE 5 x 139 = 695 each.
    EXPECT_EQ(scanner.line("A26001", "01", "M", "SL;JE;BZJE;DFJE;DFBZJE").toStdString(), "5:316:395:695:695");
    EXPECT_EQ(scanner.lines->recordCount(), 5);
    // Five first scans and two repeats, with one text spoken for each.
    EXPECT_EQ(voices.texts().size(), 7);
}

// A product whose code is the start of another's gets a line of its own.
TEST(ChannelBarcode, AScanMatchesTheWholeCodes)
{
    // A2600 is the start of A26001. It goes in before the log-in because a product missing from
    // the cached list would be refused.
    auto started = startSession({QStringLiteral("INSERT INTO SpList (ProductID, ProductName, OutPrice1, OutPrice3, "
                                                "Stop) VALUES ('A2600', '短款', 60, 50, '0')"),
                                 QStringLiteral("INSERT INTO SpGuige1 VALUES ('A2600', '01')"),
                                 QStringLiteral("INSERT INTO SpGuige2 VALUES ('A2600', 'M')")});
    Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
    const QString before = scanner.line("A26001", "01", "M");
    // Without this check a missing line would compare empty with empty further down and prove
    // nothing.
    ASSERT_FALSE(before.isEmpty());
    // The space fills the five-character code up to the six characters of the product part.
    scanner.scan(QStringLiteral("A2600 01M"));
    EXPECT_EQ(scanner.line("A26001", "01", "M"), before);
    // BZJ is the OutPrice3 of 50 and DJ is 50 x 0.8 = 40, so the line is priced as A2600 and not
    // as A26001.
    EXPECT_EQ(scanner.line("A2600", "01", "M", "SL;BZJ;DJ").toStdString(), "1:50:40");
}

// A delivery made from a notice: scans add up to the noticed quantity, other variants are refused.
TEST(ChannelBarcode, ADocumentFromANoticeKeepsToTheNotice)
{
    auto started = startSession();
    auto connection = started->server().connect();
    const QString number = column(started->server(), QStringLiteral("select DJBH from RoutePeihuoList where Remark "
                                                                    "= '新建'"))
                               .value(0);
    // SL1 is the noticed quantity. Setting it to SL + 1 leaves room for exactly one more piece on
    // a line, so the first scan fits and the second is refused. The form is opened afterwards and
    // therefore loads these values.
    kvtest::query(*connection, QStringLiteral("UPDATE RoutePeihuoList SET NoticeID = 'QTA010001' WHERE DJBH = '%1'; "
                                              "UPDATE RoutePeihuoListMX SET SL1 = SL + 1 WHERE DJBH = '%1'")
                                   .arg(number));
    Scanner scanner(*started, "TRouteConsignment", "新建");
    const QString sl = scanner.line("A26001", "01", "M", "SL");
    scanner.scan(QStringLiteral("A2600101M"));
    EXPECT_EQ(scanner.line("A26001", "01", "M", "SL"), QString::number(sl.toInt() + 1));
    EXPECT_EQ(scanner.scan(QStringLiteral("A2600101M"), true), "数量不能大于通知数！");
    EXPECT_EQ(scanner.line("A26001", "01", "M", "SL"), QString::number(sl.toInt() + 1));
    const int count = scanner.lines->recordCount();
    // A2600103S is not among the noticed lines, so it is refused for being new, whatever its
    // quantity.
    EXPECT_EQ(scanner.scan(QStringLiteral("A2600103S"), true), "不能新增本次通知以外的商品！");
    EXPECT_EQ(scanner.lines->recordCount(), count);
}

// Without the dealer's warehouse or the warehouse a scan is refused; outside editing it does nothing.
TEST(ChannelBarcode, AScanNeedsTheDealerTheWarehouseAndEditing)
{
    auto started = startSession();
    Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
    // Kept as the baseline: if the last statement is still this one at the end, none of the three
    // attempts asked the server.
    const QString calls = lastScanStatement(started->server());
    scanner.main->fieldByName(u"DM1").setString(QString());
    // Registered before the scan, because the message comes up while the scan is still running.
    started->dialogs().answer(kv::mrOk, QStringLiteral("请先选择代理商！"));
    scanner.scan(QStringLiteral("A2600103S"));
    // Cancelling brings DM1 back, so the next refusal can only be due to the blank DM2.
    scanner.main->cancel();
    scanner.main->edit();
    scanner.main->fieldByName(u"DM2").setString(QString());
    started->dialogs().answer(kv::mrOk, QStringLiteral("请先选择仓库！"));
    scanner.scan(QStringLiteral("A2600103S"));
    scanner.main->cancel();
    auto* edit = kv::widgetByName<QLineEdit>(scanner.form, u"edttm");
    // Goes to the edit directly, with the document no longer in edit state; the code staying in
    // the edit shows that Return did not take it.
    edit->setText(QStringLiteral("A2600103S"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "A2600103S");
    EXPECT_EQ(lastScanStatement(started->server()), calls);
    // The full list also shows that the third attempt raised no message.
    EXPECT_EQ(started->dialogs().texts(), (QStringList{"请先选择代理商！", "请先选择仓库！"}));
}

// The prices of a scanned line from the dealer's terms (A26001 scanned twice with the quantity 2;
// its OutPrice1 139, OutPrice2 99, OutPrice3 79, OutPrice4 129; dealer A01 on business way 01).
TEST(ChannelBarcode, TheDealersTermsPriceAScannedLine)
{
    // A special price of OutPrice4 at half price. The first placeholder is the SpProperty1 pattern
    // and the second the SpProperty5 pattern; the others are fixed to values that fit the product.
    // Patterns are lists of codes separated by commas.
    const QString special = QStringLiteral(
        "INSERT INTO CustomerDefineSpPrice (CustomerID, XH, SpProperty1, SpProperty2, SpProperty3, SpProperty4, "
        "SpProperty5, JGXZ, ZK) VALUES ('A01', 1, %1, '01,', '2026,', 'M,', %2, 'OutPrice4', 0.5)");
    // A special price applies when every pattern fits: 'A01,A02' takes A01, and a blank pattern
    // fits a blank property but not a filled one, nor a filled pattern a blank property. PRI set
    // puts the business-way row ahead of it, and a null ZK there counts as 1. A blank DPJGXZ falls
    // back to OutPrice1 but keeps DPZK (139 x 0.9 = 125.1), while a null one takes over the first
    // price set. The last case changes DefStock, after which the dealer's terms are not found and
    // both sets use OutPrice1 undiscounted.
    const struct {
        const char* what;
        QStringList changes;
        // Two sets of five, each with DJ = BZJ x ZK and amounts for two pieces: 79 x 0.8 = 63.2,
        // then JE 126.4 and BZJE 158.
        const char* prices; // BZJ:ZK:DJ:JE:BZJE:DFBZJ:DFZK:DFJ:DFJE:DFBZJE
    } cases[] = {
        {"no business-way row",
         {QStringLiteral("DELETE FROM CustomerListMX WHERE CustomerID = 'A01'")},
         "139:1:139:278:278:139:1:139:278:278"},
        {"PRI set: the row's column, no special price",
         {QStringLiteral("UPDATE SpList SET OutPrice2 = 12.50 WHERE ProductID = 'A26001'"),
          QStringLiteral("UPDATE CustomerListMX SET PRI = 1, JGXZ = 'OutPrice2', ZK = NULL WHERE CustomerID = 'A01' "
                         "AND BusinessWayID = '01'"),
          special.arg(QStringLiteral("'01,'"), QStringLiteral("NULL"))},
         "12.5:1:12.5:25:25:139:1:139:278:278"},
        {"special price A01,A02 on SpProperty1 A01",
         {QStringLiteral("UPDATE SpList SET SpProperty1 = 'A01' WHERE ProductID = 'A26001'"),
          special.arg(QStringLiteral("'A01,A02'"), QStringLiteral("NULL"))},
         "129:0.5:64.5:129:258:139:1:139:278:278"},
        {"a blank pattern against a value",
         {special.arg(QStringLiteral("NULL"), QStringLiteral("NULL"))},
         "79:0.8:63.2:126.4:158:139:1:139:278:278"},
        {"a pattern against a blank property",
         {special.arg(QStringLiteral("'01,'"), QStringLiteral("'X,'"))},
         "79:0.8:63.2:126.4:158:139:1:139:278:278"},
        {"DPJGXZ set",
         {QStringLiteral("UPDATE CustomerList SET DPJGXZ = 'OutPrice2', DPZK = 0.9 WHERE CustomerID = 'A01'")},
         "79:0.8:63.2:126.4:158:99:0.9:89.1:178.2:198"},
        {"DPJGXZ blank",
         {QStringLiteral("UPDATE CustomerList SET DPJGXZ = '', DPZK = 0.9 WHERE CustomerID = 'A01'")},
         "79:0.8:63.2:126.4:158:139:0.9:125.1:250.2:278"},
        {"DPJGXZ null",
         {QStringLiteral("UPDATE CustomerList SET DPJGXZ = NULL WHERE CustomerID = 'A01'")},
         "79:0.8:63.2:126.4:158:79:0.8:63.2:126.4:158"},
        {"the dealer not in CustomerList",
         {QStringLiteral("UPDATE CustomerList SET DefStock = 'CK09' WHERE CustomerID = 'A01'")},
         "139:1:139:278:278:139:1:139:278:278"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for every case, so that the changes of one do not reach the prices of the
        // next.
        auto started = startSession(c.changes);
        Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
        // Two pieces make the amounts differ from the unit prices, so a mix-up of the two would
        // show.
        kv::widgetByName<QCheckBox>(scanner.form, u"Chksl")->setChecked(true);
        kv::widgetByName<QSpinBox>(scanner.form, u"edtsl")->setValue(2);
        // The document has no line for this variant yet, so the scan adds one and prices it from
        // scratch.
        scanner.scan(QStringLiteral("A2600103S"));
        EXPECT_EQ(scanner.line("A26001", "03", "S", "BZJ;ZK;DJ;JE;BZJE;DFBZJ;DFZK;DFJ;DFJE;DFBZJE"), s(c.prices));
    }
}

// A scan under a business-way tab takes that business way; the lines stay filtered to it.
TEST(ChannelBarcode, TheSelectedBusinessWayTab)
{
    auto started = startSession();
    Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
    auto* tabs = kv::widgetByName<QTabWidget>(scanner.form, u"GridHead_PageControl");
    // Tab 0 belongs to no single business way, so tab 2 is the second one by ID, which is value(1)
    // in the query below.
    tabs->setCurrentIndex(2);
    const QString tabWay = column(started->server(), QStringLiteral("select BusinessWayID from BusinessWayList order "
                                                                    "by BusinessWayID"))
                               .value(1);
    scanner.scan(QStringLiteral("A2600103S"));
    EXPECT_EQ(scanner.line("A26001", "03", "S", "BusinessWayID"), tabWay);
    // Checked after line(), which lifts the filter for a moment; the loop then sees just the lines
    // the tab shows.
    EXPECT_TRUE(scanner.lines->filtered());
    for (int r = 0; r < scanner.lines->recordCount(); ++r)
        EXPECT_EQ(scanner.lines->valueAt(r, scanner.lines->fieldByName(u"BusinessWayID").index()).toString(), tabWay);
}

namespace {

// The new request's lines: A26001 with list price 100 and list amount 200 in both business ways
// and once without list price and amount, and B26001 beside A26002 in business way 02.
QStringList discountLines()
{
    // In brackets so that it can stand as a value in the UPDATE as well as in each SELECT.
    const QString number = QStringLiteral("(select DJBH from RoutePeihuoAppList where Remark = '新建')");
    // The UPDATE has to come first. Run after the INSERT, it would also fill the list price and
    // amount of the A26001 line that is meant to keep them null.
    return {QStringLiteral("UPDATE RoutePeihuoAppListMX SET BZJ = 100, BZJE = 200 WHERE DJBH = %1 AND ProductID = "
                           "'A26001'")
                .arg(number),
            QStringLiteral(
                "INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                "SL, DJ, ZK, JE, BZJ, BZJE, BusinessWayID) SELECT %1, 7, 1004, 'A26001', '03', 'S', 3, "
                "100, 1, 300, 100, 200, '02' UNION ALL SELECT %1, 8, 2001, 'B26001', '01', 'M', 1, 259, 1, "
                "259, 259, 259, '02' UNION ALL SELECT %1, 9, 1005, 'A26001', '01', 'S', 2, 5, 1, 10, NULL, NULL, '01'")
                .arg(number)};
}

// Walks the grid, so it finds just the lines the current tab shows. It compares product and colour
// but not size and stops at the first match. If there is none the test is marked failed but goes
// on, with the last row current.
void moveToLine(kv::Form* form, const char* product, const char* colour)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1");
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    for (int r = 0; r < grid->rowCount(); ++r) {
        grid->setCurrentRow(r);
        if (lines->fieldByName(u"ProductID").asString().trimmed() == s(product)
            && lines->fieldByName(u"SpProperty1").asString().trimmed() == s(colour))
            return;
    }
    ADD_FAILURE() << "no line " << product << colour;
}

// Finds the action by object name, not by caption. Tests trigger it directly, without popping the
// menu up.
QAction* menuItem(kv::Form* form, const char16_t* menu, const char16_t* item)
{
    return kv::widgetByName<QMenu>(form, menu)->findChild<QAction*>(QString::fromUtf16(item));
}

// Drives the discount dialog once its show has run (the class list is loaded while messages go
// through): from the event loop, when ready() holds.
std::function<void(QWidget*)> afterShow(
    std::function<void(QWidget*)> drive, std::function<bool(QWidget*)> ready = [](QWidget*) { return true; })
{
    // Shared, so that the attempt lives on from one timer to the next while it waits for ready().
    auto attempt = std::make_shared<std::function<void(QWidget*)>>();
    // The pending timer holds the attempt; the attempt holds itself only weakly.
    *attempt = [self = std::weak_ptr(attempt), drive = std::move(drive), ready = std::move(ready)](QWidget* dlg) {
        // Tries again every 10 ms without a limit, so ready() has to become true at some point.
        // The dialog is the timer's context, which drops the pending call if the dialog is
        // destroyed.
        if (ready(dlg))
            drive(dlg);
        else
            QTimer::singleShot(10, dlg, [again = self.lock(), dlg] { (*again)(dlg); });
    };
    // The zero timer fires when control is back in the event loop, after the show handling that is
    // under way.
    return [attempt](QWidget* dlg) { QTimer::singleShot(0, dlg, [attempt, dlg] { (*attempt)(dlg); }); };
}

// The menu the lines grid pops up, closed again; its captions.
QStringList linesMenu(kv::Form* form)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1");
    // Sends the grid's signal as a right click would. The menu is still open when emit returns, so
    // it can be picked up as the active popup.
    emit grid->customContextMenuRequested(QPoint(5, 5));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList captions;
    // No popup gives an empty list, which the caller's comparison then reports.
    if (menu == nullptr)
        return captions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            captions << a->text();
    menu->close();
    return captions;
}

} // namespace

// By product: every line of the product takes the discount, whatever its business way; above 1 is
// refused with the dialog kept open and nothing changed. The menu is offered only while editing.
TEST(ChannelBarcode, ADiscountByProduct)
{
    auto started = startSession(discountLines());
    Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
    EXPECT_EQ(linesMenu(scanner.form), (QStringList{"按商品修改折扣", "按大类修改折扣", "显示商品图片"}));
    auto* tabs = kv::widgetByName<QTabWidget>(scanner.form, u"GridHead_PageControl");
    // Tab 1 shows the first business way only, yet the A26001 line in way 02 has to change too.
    tabs->setCurrentIndex(1);
    moveToLine(scanner.form, "A26001", "01");
    const QString others = scanner.line("A26002", "01", "S", "ZK;DJ;JE");
    // The answer and the dialog's driver are both set up before the menu item is triggered, since
    // trigger() returns only after the modal dialog has closed.
    started->dialogs().answer(kv::mrOk, QStringLiteral("折扣不能大于1，请重新输入！！！"));
    started->dialogs().onModal(QStringLiteral("TFrmDiscount"), afterShow([&](QWidget* dlg) {
                                   EXPECT_EQ(dlg->windowTitle(), "折扣修改");
                                   EXPECT_FALSE(kv::widgetByName<QWidget>(dlg, u"Panel1")->isVisible());
                                   auto* edit = kv::widgetByName<QLineEdit>(dlg, u"Edit1");
                                   // The edit drops the letter and the minus sign, which leaves
                                   // 1.2, a value above 1 to be refused.
                                   QTest::keyClicks(edit, QStringLiteral("1a.-2"));
                                   EXPECT_EQ(edit->text(), "1.2");
                                   kv::clickButton(dlg, u"BitBtn1");
                                   EXPECT_TRUE(dlg->isVisible());
                                   // Still the old values, with 139 x 0.8 = 111.2 as DJ, so the
                                   // refused discount was not applied in part.
                                   EXPECT_EQ(scanner.line("A26001", "01", "M", "ZK;DJ;JE").toStdString(),
                                             "0.8:111.2:1112");
                                   kv::setEditText(dlg, u"Edit1", QStringLiteral("0.8"));
                                   kv::clickButton(dlg, u"BitBtn1");
                               }));
    menuItem(scanner.form, u"PopupMenu2", u"N5")->trigger();
    // DJ and JE come from the list price and list amount: 100 x 0.8 = 80 and 200 x 0.8 = 160. The
    // 03 S line shows that the quantity plays no part, as its 3 pieces at 80 would make 240.
    for (const auto& [colour, size] : {std::pair{"01", "M"}, std::pair{"02", "L"}, std::pair{"03", "S"}})
        EXPECT_EQ(scanner.line("A26001", colour, size, "ZK;DJ;JE").toStdString(), "0.8:80:160") << colour;
    // Without list price and amount there is nothing to work from: ZK changes, while DJ 5 and JE
    // 10 stay.
    EXPECT_EQ(scanner.line("A26001", "01", "S", "ZK;DJ;JE").toStdString(), "0.8:5:10");
    EXPECT_EQ(scanner.line("A26002", "01", "S", "ZK;DJ;JE"), others);
    EXPECT_EQ(started->dialogs().texts(), QStringList{"折扣不能大于1，请重新输入！！！"});
    // The lines stay as the tab shows them.
    EXPECT_TRUE(scanner.lines->filtered());

    // Outside editing the two discount items are gone and just the picture item is left.
    scanner.main->cancel();
    EXPECT_EQ(linesMenu(scanner.form), QStringList{"显示商品图片"});
}

// By class under a business-way tab: the lines of that business way whose product is in the
// class; the dialog opens on the current line's class.
TEST(ChannelBarcode, ADiscountByClassUnderATab)
{
    auto started = startSession(discountLines());
    Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
    kv::widgetByName<QTabWidget>(scanner.form, u"GridHead_PageControl")->setCurrentIndex(2);
    moveToLine(scanner.form, "A26002", "01");
    const QString classes = column(started->server(), QStringLiteral("select count(*) from SpProperty1")).value(0);
    const QString name =
        column(started->server(), QStringLiteral("select GGMC from SpProperty1 where GGDM = '01'")).value(0).trimmed();
    // Two lines that must not change, each for one reason: this one is in the class but in another
    // business way, the next in business way 02 but in another class.
    const QString unchanged = scanner.line("A26001", "01", "M", "ZK;DJ;JE");
    const QString otherClass = scanner.line("B26001", "01", "M", "ZK;DJ;JE");
    // The second function makes the driver wait until the class list has entries; before that the
    // box would be empty and the checks on it would fail.
    started->dialogs().onModal(
        QStringLiteral("TFrmDiscount"),
        afterShow(
            [&](QWidget* dlg) {
                EXPECT_TRUE(kv::widgetByName<QWidget>(dlg, u"Panel1")->isVisible());
                auto* box = kv::widgetByName<QComboBox>(dlg, u"ComboBox1");
                EXPECT_EQ(QString::number(box->count()), classes);
                EXPECT_EQ(box->currentText(), QStringLiteral("[01]") + name);
                kv::setEditText(dlg, u"Edit1", QStringLiteral("0.5"));
                kv::clickButton(dlg, u"BitBtn1");
            },
            [](QWidget* dlg) { return kv::widgetByName<QComboBox>(dlg, u"ComboBox1")->count() > 0; }));
    menuItem(scanner.form, u"PopupMenu2", u"N6")->trigger();
    EXPECT_EQ(lastScanStatement(started->server()), "");
    EXPECT_EQ(scanner.line("A26002", "01", "S", "ZK").toStdString(), "0.5");
    // Half of the list price 100 and of the list amount 200.
    EXPECT_EQ(scanner.line("A26001", "03", "S", "ZK;DJ;JE").toStdString(), "0.5:50:100");
    EXPECT_EQ(scanner.line("A26001", "01", "M", "ZK;DJ;JE"), unchanged);
    EXPECT_EQ(scanner.line("B26001", "01", "M", "ZK;DJ;JE"), otherClass);
}

// The picture of the current line's product in its colour; a product without a picture folder is
// refused, a missing file shows nothing.
TEST(ChannelBarcode, TheProductPicture)
{
    // Clears the picture folder of A26002 before the log-in, so that the cached product list has
    // it blank.
    auto started = startSession({QStringLiteral("UPDATE SpList SET Spare4 = '' WHERE ProductID = 'A26002'")});
    Scanner scanner(*started, "TRoutePeihuoAppList", "新建");
    // Pictures can be viewed without editing, so the test runs in browse state.
    scanner.main->cancel();
    const QString folder = column(started->server(), QStringLiteral("select Spare4 from SpList where ProductID = "
                                                                    "'A26001'"))
                               .value(0);
    // Spare4 is a folder relative to the program directory; the test creates it there.
    QDir(kv::programDir()).mkpath(folder);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The file is named after product and colour, A26001 and 01. An ASSERT, as the viewer would
    // have nothing to show without it.
    ASSERT_TRUE(picture.save(QDir(kv::programDir()).filePath(folder + QStringLiteral("/A2600101.JPG")), "JPG"));

    moveToLine(scanner.form, "A26002", "01");
    // Gives just the start of the message; the full text is compared below.
    started->dialogs().answer(kv::mrOk, QStringLiteral("此商品的图片路径未设置"));
    menuItem(scanner.form, u"PopupMenu3", u"MenuItem1")->trigger();
    // An ASSERT because at(0) is read next.
    ASSERT_EQ(started->dialogs().shown().size(), 1);
    EXPECT_EQ(started->dialogs().shown().at(0).messageKind, kv::MessageKind::Error);
    EXPECT_EQ(started->dialogs().shown().at(0).text, "此商品的图片路径未设置，无法访问此商品图片");

    moveToLine(scanner.form, "A26001", "01");
    QStringList ids;
    // Reads the picture IDs while the viewer is open and then closes it, which lets trigger()
    // return.
    started->dialogs().onModal(QStringLiteral("TPictureViewer"), [&ids](QWidget* dlg) {
        auto* photos = dlg->findChild<kv::DataSet*>(QStringLiteral("dx_Photo"));
        for (int r = 0; r < photos->recordCount(); ++r)
            ids << photos->valueAt(r, photos->fieldByName(u"ImageID").index()).toString();
        kv::clickButton(dlg, u"btnClose");
    });
    menuItem(scanner.form, u"PopupMenu3", u"MenuItem1")->trigger();
    EXPECT_EQ(ids, QStringList{"A2600101"});

    moveToLine(scanner.form, "A26001", "02");
    menuItem(scanner.form, u"PopupMenu3", u"MenuItem1")->trigger();
    // Still two, the refusal and the one viewer: colour 02 has no file, so neither a viewer nor a
    // message was added.
    EXPECT_EQ(started->dialogs().shown().size(), 2);
}
