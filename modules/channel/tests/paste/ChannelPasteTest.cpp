/*
 * Drives the copy and paste buttons of channel documents through a test session and checks the
 * lines that result: their quantities, numbers, prices and refusals. A test usually enters a
 * document with newDocument(), copies its lines, gives the document up with cancel() and pastes
 * into another new one. The copied lines outlast the cancelled document and the form they came
 * from, and CacheData/QDDeltaCopy.Dat is the state that links copy and paste. Message boxes are
 * answered by script, so each answer is queued before the click that raises its box.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "RouteFormSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace routesteps;

std::unique_ptr<kvtest::ClientSession> startSession() { return channelSession(QStringLiteral("Q014")); }

// The lines in their order: the fields joined by "|", numbers with two decimals.
QStringList rows(kv::Form* form, const QStringList& fields)
{
    QStringList out;
    kv::DataSet* l = lines(form);
    for (int r = 0; r < l->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : fields) {
            const QVariant v = l->valueAt(r, l->fieldByName(f).index());
            // Only values of type Double get the decimals, so SL prints as 1.00 while the line
            // number SPXH stays 1001.
            cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString().trimmed());
        }
        out << cells.join(u'|');
    }
    return out;
}

struct Line {
    const char* product;
    const char* colour;
    const char* size;
    int sl;
    int spxh;
    int sl1 = 0;
};

// A new document of the agent's warehouse with the lines, left in insert state.
void newDocument(kv::Form* form, const char* number, const char* agent, const QList<Line>& entered)
{
    // The header is never posted here, which keeps the document open for paste and lets cancel()
    // discard it. DM1 holds the dealer whose prices a paste applies.
    button(form, u"btnNew")->click();
    kv::DataSet* main = header(form);
    main->fieldByName(u"DJBH").setString(s(number));
    main->fieldByName(u"QDDM").setString(QStringLiteral("0102"));
    main->fieldByName(u"DM1").setString(s(agent));
    main->fieldByName(u"DM2").setString(QStringLiteral("R97W"));
    for (const Line& e : entered) {
        kv::DataSet* l = lines(form);
        l->append();
        l->fieldByName(u"DJBH").setString(s(number));
        l->fieldByName(u"SPXH").setInteger(e.spxh);
        l->fieldByName(u"ProductID").setString(s(e.product));
        l->fieldByName(u"SpProperty1").setString(s(e.colour));
        l->fieldByName(u"SpProperty2").setString(s(e.size));
        l->fieldByName(u"BusinessWayID").setString(QStringLiteral("01"));
        l->fieldByName(u"SL1").setFloat(e.sl1);
        l->fieldByName(u"SL").setFloat(e.sl);
        l->post();
    }
}

// Copies the lines of the form's current document, saved or not. Each copy replaces the one
// before, which lets a loop of cases paste only its own lines.
void copy(kvtest::ClientSession& session, kv::Form* form)
{
    session.dialogs().answer(kv::mrOk, s("明细复制成功！"));
    button(form, u"btnCopy")->click();
}

// Gives up the unsaved document and confirms the question about it. The copied lines remain
// available, and the document number can be entered again.
void cancel(kvtest::ClientSession& session, kv::Form* form)
{
    session.dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    button(form, u"BtnCancel")->click();
}

// The texts the paste showed; the boxes expected are answered (the dealer's refusal has a Yes button).
QStringList paste(kvtest::ClientSession& session, kv::Form* form, const QStringList& expected = {})
{
    for (const QString& text : expected)
        session.dialogs().answer(text.startsWith(u"请选择代理商") ? kv::mrYes : kv::mrOk, text);
    // The session collects the texts of all its boxes, including those of earlier copies and
    // cancels. Remembering the count before the click lets mid() return just the boxes of this
    // paste, in the order shown.
    const qsizetype seen = session.dialogs().texts().size();
    button(form, u"btnplaster")->click();
    return session.dialogs().texts().mid(seen);
}

const QStringList kNumbered = {QStringLiteral("ProductID"), QStringLiteral("SpProperty1"), QStringLiteral("SPXH"),
                               QStringLiteral("SL")};

class ChannelPaste : public ::testing::Test {};

// Pasted into the document just copied, every line finds itself: the quantities double and the
// amounts follow the lines' own prices.
TEST_F(ChannelPaste, IntoTheCopiedDocumentEachQuantityDoubles)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TRoutePeihuoRetAppList"));
    ASSERT_TRUE(moveTo(form, QStringLiteral("QAA019701")));
    copy(session, form);
    // The copy is made from a browsing document, so copying needs no edit state, unlike the paste
    // below.
    EXPECT_TRUE(QFile::exists(kv::programFile(u"CacheData/QDDeltaCopy.Dat")));
    // In browse state paste does nothing.
    EXPECT_TRUE(paste(session, form).isEmpty());

    newDocument(form, "QAA019780", "R97A", {{"R97001", "01", "M", 10, 1001}, {"R97001", "02", "L", 6, 1002}});
    kv::DataSet* l = lines(form);
    // Fixed prices make the amounts predictable whatever the price lists say.
    for (l->first(); !l->eof(); l->next()) {
        l->edit();
        l->fieldByName(u"DJ").setFloat(64);
        l->fieldByName(u"DFBZJ").setFloat(80);
        l->post();
    }
    copy(session, form);
    EXPECT_EQ(paste(session, form, QStringList{s("数据处理完成！")}), QStringList{s("数据处理完成！")});
    // For size M, 10 + 10 = 20 pieces give 20 * 64 = 1280 and 20 * 80 = 1600; for size L, 6 + 6 =
    // 12 give 768 and 960.
    EXPECT_EQ(rows(form, {QStringLiteral("SpProperty2"), QStringLiteral("SL"), QStringLiteral("JE"),
                          QStringLiteral("DFBZJE")}),
              (QStringList{QStringLiteral("M|20.00|1280.00|1600.00"), QStringLiteral("L|12.00|768.00|960.00")}));
    cancel(session, form);
}

// Line numbers of appended lines, and the merging of a variant already there.
TEST_F(ChannelPaste, LineNumbersAndMerging)
{
    // The copied SPXH is dropped: a product already present continues after its own highest
    // number, 1004 to 1005. A new product starts a thousand higher, and the expected values fit
    // the highest number with its last two digits cut off, plus 1001: none gives 1001, 1002 gives
    // 2001, and 2105 gives 3101. A variant already there, or pasted a moment earlier, adds its
    // quantity to that line, as 2 + 3 = 5.
    const struct {
        const char* name;
        QList<Line> copied;
        QList<Line> target;
        QStringList expected;
    } cases[] = {
        {"two products into an empty document",
         {{"R97001", "01", "M", 1, 1},
          {"R97001", "02", "L", 2, 2},
          {"R97002", "01", "M", 3, 3},
          {"R97002", "02", "L", 4, 4}},
         {},
         {"R97001|01|1001|1.00", "R97001|02|1002|2.00", "R97002|01|2001|3.00", "R97002|02|2002|4.00"}},
        {"after the highest number 2105",
         {{"R97003", "01", "M", 1, 1}},
         {{"R97001", "01", "M", 1, 2105}},
         {"R97001|01|2105|1.00", "R97003|01|3101|1.00"}},
        {"a product with lines up to 1004",
         {{"R97001", "05", "M", 1, 9}},
         {{"R97001", "01", "M", 1, 1001},
          {"R97001", "02", "M", 1, 1002},
          {"R97001", "03", "M", 1, 1003},
          {"R97001", "04", "M", 1, 1004}},
         {"R97001|01|1001|1.00", "R97001|02|1002|1.00", "R97001|03|1003|1.00", "R97001|04|1004|1.00",
          "R97001|05|1005|1.00"}},
        {"two copied lines of one variant",
         {{"R97002", "01", "M", 2, 1}, {"R97002", "01", "M", 3, 2}},
         {},
         {"R97002|01|1001|5.00"}},
        {"a variant already there",
         {{"R97001", "01", "M", 2, 1}},
         {{"R97001", "01", "M", 5, 1001}},
         {"R97001|01|1001|7.00"}},
    };
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TRoutePeihuoRetAppList"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Source and target are both entered unsaved in the same form, so every case can reuse the
        // two numbers.
        newDocument(form, "QAA019781", "R97A", c.copied);
        copy(session, form);
        cancel(session, form);
        newDocument(form, "QAA019782", "R97A", c.target);
        EXPECT_EQ(paste(session, form, QStringList{s("数据处理完成！")}), QStringList{s("数据处理完成！")});
        EXPECT_EQ(rows(form, kNumbered), c.expected);
        cancel(session, form);
    }
}

// Prices are the target dealer's: a request's lines in a return of another dealer; a dealer's own
// price (PRI) of the business way's column, DJ rounded; the standard set in double precision.
TEST_F(ChannelPaste, PastedLinesArePricedForTheTargetDealer)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* request = session.openForm(QStringLiteral("TRoutePeihuoAppList"));
    ASSERT_TRUE(moveTo(request, QStringLiteral("QDA093001")));
    // Taken from the current line only; the loop below therefore holds as long as all lines of
    // this request share that product's OutPrice1.
    const QString product = lines(request)->fieldByName(u"ProductID").asString().trimmed();
    copy(session, request);

    kv::Form* form = session.openForm(QStringLiteral("TRoutePeihuoRetAppList"));
    newDocument(form, "QAA019783", "R97A", {});
    EXPECT_EQ(paste(session, form, QStringList{s("数据处理完成！")}), QStringList{s("数据处理完成！")});
    const QString outPrice = QString::number(
        one(session, QStringLiteral("select OutPrice1 from SpList where ProductID = '%1'").arg(product)).toDouble(),
        'f', 2);
    // Without this guard an empty paste would pass, because the loop below would check nothing.
    ASSERT_GT(lines(form)->recordCount(), 0);
    for (const QString& line : rows(form, {QStringLiteral("BZJ"), QStringLiteral("ZK"), QStringLiteral("DJ")}))
        EXPECT_EQ(line, outPrice + QStringLiteral("|1.00|") + outPrice);
    cancel(session, form);

    newDocument(form, "QAA019784", "R97P", {{"R97003", "01", "M", 1000, 1}});
    copy(session, form);
    cancel(session, form);
    newDocument(form, "QAA019785", "R97P", {});
    kv::widgetByName<QTabWidget>(form, u"GridHead_PageControl")->setCurrentIndex(1);
    EXPECT_EQ(paste(session, form, QStringList{s("数据处理完成！")}), QStringList{s("数据处理完成！")});
    kv::DataSet* l = lines(form);
    // A detour through single precision would give about 12.3400002 and fail here.
    EXPECT_DOUBLE_EQ(l->fieldByName(u"BZJ").asFloat(), 12.34);
    // DJ is 12.34 * 0.90 = 11.106, rounded to 11.11. The quantity of 1000 exposes lost digits in
    // DFBZJE: 12345.67 in single precision would give about 12345669.92 instead of 12345670.00.
    EXPECT_EQ(rows(form, {QStringLiteral("BusinessWayID"), QStringLiteral("ZK"), QStringLiteral("DJ"),
                          QStringLiteral("DFBZJ"), QStringLiteral("DFZK"), QStringLiteral("DFBZJE")}),
              QStringList{QStringLiteral("01|0.90|11.11|12345.67|1.00|12345670.00")});
    cancel(session, form);
}

// The return from a notice refuses quantities above the notice's: a merged line keeps its quantity,
// an appended one stays at 0. A copied line that cannot be priced stops the paste with its error;
// the lines before it stay.
TEST_F(ChannelPaste, QuantityChecksAndAnUnpricedLine)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TRouteRetList"));
    newDocument(form, "QRA019781", "R97A", {{"R97001", "01", "M", 5, 1}, {"R97002", "01", "M", 1, 2}});
    copy(session, form);
    cancel(session, form);
    // The last value is SL1 = 4. Merging the copied 5 into the 2 here would make 7, above 4, so
    // the line keeps 2.
    newDocument(form, "QRA019782", "R97A", {{"R97001", "01", "M", 2, 1001, 4}});
    header(form)->fieldByName(u"NoticeID").setString(QStringLiteral("QNA019702"));
    // One refusal for each copied line, then the closing message: a refused quantity does not stop
    // the run.
    const QStringList refused{s("数量不能大于通知数！"), s("数量不能大于通知数！"), s("数据处理完成！")};
    EXPECT_EQ(paste(session, form, refused), refused);
    EXPECT_EQ(rows(form, {QStringLiteral("ProductID"), QStringLiteral("SL"), QStringLiteral("JE")}),
              (QStringList{QStringLiteral("R97001|2.00|0.00"), QStringLiteral("R97002|0.00|0.00")}));
    cancel(session, form);

    kv::Form* app = session.openForm(QStringLiteral("TRoutePeihuoRetAppList"));
    newDocument(app, "QAA019786", "R97A",
                {{"R97001", "01", "M", 1, 1}, {"R97999", "01", "M", 1, 2}, {"R97002", "01", "M", 1, 3}});
    copy(session, app);
    cancel(session, app);
    newDocument(app, "QAA019787", "R97A", {});
    session.dialogs().answer(kv::mrOk, s("明细 R97999 01 M"));
    const QStringList shown = paste(session, app);
    // A single box means that the closing message does not follow the error. The check must be
    // fatal, since first() needs a non-empty list.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(u"明细 R97999 01 M")) << shown.first().toStdString();
    // R97002 comes after the failing line in the copy and is never reached.
    EXPECT_EQ(rows(app, {QStringLiteral("ProductID")}), QStringList{QStringLiteral("R97001")});
    cancel(session, app);
}

// The refusals before the run, and a copy under a business-way tab.
TEST_F(ChannelPaste, RefusalsAndACopyUnderATab)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TRoutePeihuoRetAppList"));
    // A copy left by an earlier test would otherwise be pasted here.
    QFile::remove(kv::programFile(u"CacheData/QDDeltaCopy.Dat"));
    newDocument(form, "QAA019788", "R97A", {});
    EXPECT_EQ(paste(session, form, QStringList{s("无待黏贴明细！")}), QStringList{s("无待黏贴明细！")});
    cancel(session, form);

    // Every line of the application is of the business way 01: under the tab 02 none is copied.
    ASSERT_TRUE(moveTo(form, QStringLiteral("QAA019701")));
    kv::widgetByName<QTabWidget>(form, u"GridHead_PageControl")->setCurrentIndex(2);
    copy(session, form);
    // The paste runs under the first tab again, so the refusal stems from the empty copy and not
    // from the tab selected.
    kv::widgetByName<QTabWidget>(form, u"GridHead_PageControl")->setCurrentIndex(0);
    newDocument(form, "QAA019789", "R97A", {});
    EXPECT_EQ(paste(session, form, QStringList{s("无待黏贴明细！")}), QStringList{s("无待黏贴明细！")});
    cancel(session, form);

    ASSERT_TRUE(moveTo(form, QStringLiteral("QAA019701")));
    copy(session, form);
    // The button is clicked directly because newDocument() would fill in DM1. A real copy is made
    // first, so that the missing dealer is the only reason left to refuse.
    button(form, u"btnNew")->click();
    EXPECT_EQ(paste(session, form, QStringList{s("请选择代理商！")}), QStringList{s("请选择代理商！")});
    EXPECT_EQ(lines(form)->recordCount(), 0);
    cancel(session, form);
}

} // namespace
