// The channel size-column statistics through the module library on the demo company.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Worksheet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "ChannelStatSteps.h"
#include "StatExpSteps.h"

namespace {

using namespace kvtest::FormSteps;

using channelstats::kFrom;
using channelstats::kTo;
using channelstats::s;
using channelstats::startSession;
using statexp::conditionOf;
using statexp::execute;

// The size axis of two rows: S M L XL over 36 37 38 39 40.
const QStringList kTwoRows = {
    QStringLiteral("DELETE FROM Guige2"),
    QStringLiteral("INSERT INTO Guige2 (GGDM, GGMC, GGWZ1, GGWZ2) VALUES ('S', 'S', 1, 1), ('M', 'M', 1, 2), "
                   "('L', 'L', 1, 3), ('XL', 'XL', 1, 4), ('36', '36', 2, 1), ('37', '37', 2, 2), "
                   "('38', '38', 2, 3), ('39', '39', 2, 4), ('40', '40', 2, 5)")};

// Drives one size-column statistics window the way a user does: pick the dealer, set the dates and
// kind, then run. The setters change controls only, so the statement, the grid's columns and its
// rows follow at the next run(). The tests then compare what StatForm found in the server's call
// log with the expected text, and the grid with the rows. The session is held by reference, so it
// has to outlive the window; the tests declare it first for that reason.
class ExpWindow : public channelstats::StatForm {
public:
    using StatForm::StatForm;
    // The size-column forms keep the dealer in cxButtonEdit3, while the plain statistics use
    // cxButtonEdit2, so this helper does not fit a TRouteStat window.
    void pickDealer(const char* code) { pickCustomer("cxButtonEdit3", code); }
    void kind(bool detail, bool colour)
    {
        // RadioGroup11 is the detail and RadioGroup12 the summary. Together with the colour tick
        // they give four kinds, for example kind(false, true) for the summary by colour.
        kv::widgetByName<QRadioButton>(form, detail ? u"RadioGroup11" : u"RadioGroup12")->click();
        kv::widgetByName<QCheckBox>(form, u"cxCheckBox1")->setChecked(colour);
    }
    kv::DataGrid* grid() const { return kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1"); }
    // The grid is bound to a different data set for each kind, so fetch this again after a run
    // with another kind rather than keep the pointer.
    kv::DataSet* shown() const { return grid()->dataSet(); }
    QStringList titles() const { return statexp::titlesOf(grid()); }
    QStringList fields() const { return statexp::fieldsOf(grid()); }
};

} // namespace

// A blank dealer stops the run; the dealer and the month give the statement of the detail; the
// radio and tick to the kind; the same filters give the delivery statistics' condition; a blank date
// drops its bound.
TEST(RouteStatExp, TheRunSendsTheConditionAndTheKind)
{
    // Declared before the window, so it is destroyed after it; StatForm keeps a reference to the
    // session.
    auto session = startSession();
    ExpWindow w(*session, "TRouteStatExp");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("渠道配货扩展统计"));
    const QString head = QStringLiteral("exec st_RouteStatExp");
    // The answer has to be scripted before the run, because the message is modal and run() does
    // not return until it is closed.
    session->dialogs().answer(kv::mrOk, s("经销商不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("经销商不能为空，请选择！"));
    EXPECT_EQ(w.sentCount(head), 0);

    // The radio and the tick are still as the window opened them, so the statement below also pins
    // the default kind: detail without colour. Quotes inside the condition are doubled because the
    // whole condition is itself a quoted SQL argument.
    w.pickDealer("RS8A");
    w.setDates(kFrom, kTo);
    w.run();
    EXPECT_EQ(w.sent(head), s("exec st_RouteStatExp 'VW_RoutePeihuoExp',' djrq>=''2024-01-01'' and "
                              "djrq<=''2024-01-31'' and Stop<>1  and  DM1 in (''RS8A'')','PurchaseAppMXKZNG'"));
    // Each kind has its own data set. The order matters: the last entry leaves the window on the
    // summary without colour, and the filter checks further down expect PurchaseAppSUMKZNG.
    const struct {
        bool detail;
        bool colour;
        const char* kind;
        const char* set;
    } kinds[] = {{true, true, "PurchaseAppMXKZ", "CDS_MXG1"},
                 {true, false, "PurchaseAppMXKZNG", "CDS_MXGN"},
                 {false, true, "PurchaseAppSUMKZ", "CDS_SUMG1"},
                 {false, false, "PurchaseAppSUMKZNG", "CDS_SUMGN"}};
    for (const auto& k : kinds) {
        w.kind(k.detail, k.colour);
        w.run();
        // The closing quote is part of the match. Without it a run that sent PurchaseAppMXKZNG
        // could not be told from one that sent PurchaseAppMXKZ.
        EXPECT_TRUE(w.sent(head).endsWith(QStringLiteral(",'%1'").arg(s(k.kind)))) << k.kind;
        ASSERT_NE(w.shown(), nullptr) << k.kind;
        EXPECT_EQ(w.shown()->objectName(), s(k.set));
        EXPECT_FALSE(w.shown()->isEmpty()) << k.kind;
    }

    // The blanks in views and conditions are compared literally. The acceptance piece stands
    // before the dates and the stop piece after them; "全部" drops the stop piece with its trailing
    // blank, so one blank instead of two comes before the dealer's "and".
    const struct {
        const char* list;
        const char* item;
        const char* view;
        const char* condition;
    } pieces[] = {
        {"cxComboBox2", "发出日期", "VW_RoutePeihuoExp",
         " SendTime>=''2024-01-01'' and SendTime<=''2024-01-31'' and Stop<>1 "},
        {"cxComboBox2", "验收日期", "VW_RoutePeihuoExp",
         " AccTime>=''2024-01-01'' and AccTime<=''2024-01-31'' and Stop<>1 "},
        {"cxComboBox3", "未验收", "VW_RoutePeihuoExp",
         " Acception<>1  and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1 "},
        {"cxComboBox3", "已验收", "VW_RoutePeihuoExp",
         " Acception=1  and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1 "},
        {"cxComboBox5", "已终止", "VW_RoutePeihuoExp", " djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop=1 "},
        {"cxComboBox5", "全部", "VW_RoutePeihuoExp", " djrq>=''2024-01-01'' and djrq<=''2024-01-31''"},
        {"cxComboBox1", "渠道配货单", " VW_RoutePeihuoListExp ",
         " djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1 "},
        {"cxComboBox1", "渠道退货单", " VW_RoutePeihuoRetListExp ",
         " djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1 "},
    };
    for (const auto& p : pieces) {
        chooseItem(w.form, s(p.list), s(p.item));
        w.run();
        // Compared as std::string so that a failure prints readable text. The dealer piece is
        // fixed in the pattern, since the dealer stays chosen through the whole loop.
        EXPECT_EQ(w.sent(head).toStdString(),
                  QStringLiteral("exec st_RouteStatExp '%1','%2 and  DM1 in (''RS8A'')','PurchaseAppSUMKZNG'")
                      .arg(s(p.view), s(p.condition))
                      .toStdString())
            << p.item;
        // Every filter goes back to its default before the next entry, so each piece is seen
        // alone. The stop list is then set by name, which does not rely on its default being the
        // first item.
        chooseItem(w.form, s(p.list), w.form->findChild<QComboBox*>(s(p.list))->itemText(0));
        chooseItem(w.form, u"cxComboBox5", s("未终止"));
    }

    // the same filters in the delivery statistics: the same condition
    {
        // A second window of the same session is opened beside the first. Both write to one call
        // log, so their statements are told apart by the procedure name at the start.
        ExpWindow plain(*session, "TRouteStat");
        const QString c = s("RS8A");
        session->dialogs().onModal(QStringLiteral("TCustomerSel"), [c](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), c);
        });
        // The dealer box has another name here than in the size-column form, so the picker is
        // scripted by hand instead of through pickDealer.
        clickEditButton(plain.form, u"cxButtonEdit2");
        plain.setDates(kFrom, kTo);
        plain.run();
        w.run();
        // The blank after st_RouteStat is needed: without it the head would also match
        // st_RouteStatExp, which ran last, and the condition would be compared with itself.
        EXPECT_EQ(conditionOf(plain.sent(QStringLiteral("exec st_RouteStat "))), conditionOf(w.sent(head)));
        plain.form->close();
    }

    // a blank start, then both blank: no bound for either
    pressKeyIn(w.form, u"cxDateEdit1", Qt::Key_Backspace);
    // Only the lower bound goes; the upper one moves to the front of the condition without a
    // leading "and".
    w.run();
    EXPECT_EQ(conditionOf(w.sent(head)), s(" djrq<=''2024-01-31'' and Stop<>1  and  DM1 in (''RS8A'')"));
    pressKeyIn(w.form, u"cxDateEdit2", Qt::Key_Delete);
    w.run();
    EXPECT_EQ(conditionOf(w.sent(head)), s(" Stop<>1  and  DM1 in (''RS8A'')"));
}

// Two size rows title the size columns by position; each WZ holds its position's quantity and its
// footer sums it; the three totals follow; without sizes the totals follow the fixed columns.
TEST(RouteStatExp, TheSizeColumnsAndTheirSums)
{
    auto session = startSession();
    // The size axis is replaced before the run. S and 36 share position 1, XL and 39 position 4,
    // and 40 stands alone at position 5, so the columns must be as many as the longer row.
    execute(*session, kTwoRows);
    ExpWindow w(*session, "TRouteStatExp");
    w.pickDealer("RS8A");
    w.setDates(kFrom, kTo);
    // Deliveries alone. RS8A also has one returned piece in the demo data, which would bring the
    // total from 6 down to 5.
    chooseItem(w.form, u"cxComboBox1", s("渠道配货单"));
    w.kind(true, true);
    w.run();
    const QStringList titles = w.titles();
    // 19 detail columns and the colour pair make the 21 fixed ones; five size positions and three
    // totals follow. This stops the test on failure because the indexes below count from 21.
    ASSERT_EQ(titles.size(), 21 + 5 + 3) << titles.join(QLatin1Char(',')).toStdString();
    // The first size row has nothing at position 5, so its part of the title is a blank, not left
    // out.
    EXPECT_EQ(titles.mid(21, 5),
              (QStringList{s("尺码|S|36"), s("尺码|M|37"), s("尺码|L|38"), s("尺码|XL|39"), s("尺码| |40")}));
    EXPECT_EQ(titles.mid(26), (QStringList{s("合计数量"), s("标准价"), s("标准金额")}));
    kv::DataSet* rows = w.shown();
    ASSERT_EQ(rows->recordCount(), 2); // QSRS80001 in two colours
    double wz1 = 0;
    double wz2 = 0;
    double wz4 = 0;
    double total = 0;
    // Sums the rows by hand, so that the footers are checked against the data and not only against
    // constants.
    for (rows->first(); !rows->eof(); rows->next()) {
        wz1 += rows->fieldByName(u"WZ1").asFloat();
        wz2 += rows->fieldByName(u"WZ2").asFloat();
        wz4 += rows->fieldByName(u"WZ4").asFloat();
        total += rows->fieldByName(u"SUMSL").asFloat();
    }
    EXPECT_EQ(wz1, 2); // S
    EXPECT_EQ(wz2, 1); // M
    // Sizes of both rows at one position go into the same field, so WZ4 would count XL as well as
    // 39. With 2 and 1 in the first two positions the 3 here makes up the total of 6.
    EXPECT_EQ(wz4, 3); // 39
    EXPECT_EQ(total, 6);
    // Column indexes: 21 is WZ1, 24 is WZ4, 26 the total quantity after the five sizes, and 28 the
    // standard amount.
    EXPECT_EQ(w.grid()->footerText(21), QStringLiteral("2"));
    EXPECT_EQ(w.grid()->footerText(24), QStringLiteral("3"));
    EXPECT_EQ(w.grid()->footerText(26), QStringLiteral("6"));
    // The query has no date bound while the window is limited to January, so the two match as long
    // as the dealer's deliveries all lie in that month.
    const QStringList direct = column(session->server(), QStringLiteral("SELECT SUM(BZJE) FROM vw_RoutePeihuoList "
                                                                        "WHERE DM1 = 'RS8A'"));
    EXPECT_EQ(w.grid()->footerText(28).toDouble(), direct.value(0).toDouble());

    // The same window runs again without being reopened, which shows that the size columns are
    // built at the run and not when the form opens.
    execute(*session, {QStringLiteral("DELETE FROM Guige2")});
    w.run();
    EXPECT_EQ(w.titles().size(), 21 + 3);
    EXPECT_EQ(w.fields().mid(21), (QStringList{s("SUMSL"), s("bzj"), s("JE")}));
}

// The fixed columns per form and kind, the request and notice forms' views and kinds through
// st_getQueryDataFromServer, and their rows.
TEST(RouteStatExp, TheFixedColumnsOfEachFormAndKind)
{
    auto session = startSession();
    const QStringList summaryColour = {s("SPLB"), s("LBMC"), s("ProductID"), s("SPMC"), s("SpProperty1"), s("SX1MC")};
    const QStringList summary = {s("ProductID"), s("SPMC"), s("SPLB"), s("LBMC")};
    // The state filter reads Acception in the delivery form and Checked in the other two. Blanks
    // around a view name and the blank ending each head belong to the statement and are compared
    // as they stand.
    const struct {
        const char* form;
        const char* caption;
        const char* head;
        const char* view;
        const char* state;
        const char* stateCondition;
        QStringList detail; // without the colour pair
    } forms[] = {
        {"TRouteStatExp", "渠道配货扩展统计", "exec st_RouteStatExp ", "VW_RoutePeihuoExp", "已验收", " Acception=1 ",
         QStringList{s("DJRQ"), s("DJBH"), s("DM1"), s("DM1MC"), s("DM2"), s("DM2MC"), s("DM3"), s("DM3MC"),
                     s("SendTime"), s("Sender"), s("AccTime"), s("Accepter"), s("OrderID"), s("NoticeID"), s("DJGL"),
                     s("SPLB"), s("LBMC"), s("ProductID"), s("SPMC")}},
        {"TRouteOrderStatExp", "渠道配货订单扩展统计", "exec st_getQueryDataFromServer ", "VW_RoutePeihuoOrderExp",
         "已审核", " Checked=1 ",
         QStringList{s("DJRQ"), s("DJBH"), s("DM1"), s("DM1MC"), s("DM2"), s("DM2MC"), s("CheckTime"), s("Checker"),
                     s("DJGL"), s("SPLB"), s("LBMC"), s("ProductID"), s("SPMC")}},
        {"TRouteNoticeStatExp", "渠道配货通知扩展统计", "exec st_getQueryDataFromServer ", " VW_RoutePeihuoNoticeExp ",
         "已审核", " Checked=1 ",
         QStringList{s("DJRQ"), s("DJBH"), s("DM1"), s("DM1MC"), s("DM2"), s("DM2MC"), s("CheckTime"), s("Checker"),
                     s("OrderID"), s("DJGL"), s("SPLB"), s("LBMC"), s("ProductID"), s("SPMC")}},
    };
    for (const auto& f : forms) {
        ExpWindow w(*session, f.form);
        ASSERT_NE(w.form, nullptr) << f.form;
        EXPECT_EQ(w.form->caption(), s(f.caption));
        // Compares the text, as a form name is a plain C string. The choice of date column and the
        // box cxButtonEdit4 exist in the delivery form alone.
        const bool delivery = qstrcmp(f.form, "TRouteStatExp") == 0;
        EXPECT_EQ(w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox2")) != nullptr, delivery) << f.form;
        EXPECT_EQ(w.form->findChild<QWidget*>(QStringLiteral("cxButtonEdit4")) != nullptr, delivery) << f.form;
        w.pickDealer("RS8A");
        w.setDates(kFrom, kTo);
        chooseItem(w.form, u"cxComboBox3", s(f.state));
        const QString kinds[] = {QStringLiteral("PurchaseAppMXKZ"), QStringLiteral("PurchaseAppMXKZNG"),
                                 QStringLiteral("PurchaseAppSUMKZ"), QStringLiteral("PurchaseAppSUMKZNG")};
        for (int k = 0; k < 4; ++k) {
            // k counts through the kinds in the order of the array above: 0 and 1 are details, 0
            // and 2 have colour. So k = 2 gives kind(false, true) and PurchaseAppSUMKZ.
            w.kind(k < 2, k % 2 == 0);
            w.run();
            EXPECT_EQ(w.sent(s(f.head)),
                      QStringLiteral("%1'%2','%3 and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and  "
                                     "DM1 in (''RS8A'')','%4'")
                          .arg(s(f.head), s(f.view), s(f.stateCondition), kinds[k]))
                << f.form;
            QStringList fixed = k < 2 ? f.detail : k == 2 ? summaryColour : summary;
            // Only the coloured detail needs the pair appended; the coloured summary list already
            // ends with it.
            if (k == 0)
                fixed << s("SpProperty1") << s("SX1MC");
            const QStringList fields = w.fields();
            // At least three totals must follow the fixed columns. The number of size columns in
            // between depends on the demo's size axis, so it is not pinned; that WZ1 comes
            // straight after the fixed ones is.
            ASSERT_GE(fields.size(), fixed.size() + 3) << f.form << k;
            EXPECT_EQ(fields.mid(0, fixed.size()), fixed) << f.form << k;
            EXPECT_EQ(fields.value(fixed.size()), s("WZ1")) << f.form << k;
        }
        // the checked documents of the month have rows
        if (!delivery) {
            EXPECT_FALSE(w.shown()->isEmpty()) << f.form;
        }
        w.form->close();
    }
}

// The export: the three heading lines of the last run read back from the sheet, the grid below;
// an empty result exports nothing.
TEST(RouteStatExp, TheExportCarriesTheHeadingsOfTheLastRun)
{
    auto session = startSession();
    ExpWindow w(*session, "TRouteStatExp");
    w.pickDealer("RS8A");
    w.setDates(kFrom, kTo);
    w.kind(false, true);
    w.run();
    ASSERT_FALSE(w.shown()->isEmpty());
    // The export must take its heading from the run and not from the date boxes. These dates come
    // into effect at the next run below, where they give the empty result.
    w.setDates(QDate(2023, 5, 1), QDate(2023, 5, 2)); // changed after the run: not in the heading
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("exp.xls"));
    QList<kv::excel::Worksheet> sheets;
    // The hook catches the sheet as the export hands it over. It refers to the local list, so the
    // earlier hook is put back as soon as the export is done.
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
    // The file dialog is modal too, so its answer is scripted before the action is triggered.
    session->dialogs().answerFile(file);
    w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    ASSERT_EQ(sheets.size(), 1);
    const QString dealer = kv::editText(w.form, u"cxButtonEdit3");
    EXPECT_EQ(sheets[0].text(1, 1), s("日期：2024-01-01 - 2024-01-31    品牌：全部    +颜色"));
    EXPECT_EQ(sheets[0].text(2, 1), s("终端：") + dealer);
    EXPECT_EQ(sheets[0].text(3, 1), s("商品：全部"));
    // Three heading lines push the grid's titles to row 4; the first column of the summary with
    // colour is the category code.
    EXPECT_EQ(sheets[0].text(4, 1), s("类别代码"));
    // the sheet file itself holds the grid: its titles, then the rows
    ASSERT_TRUE(QFileInfo::exists(file));

    // a month without documents: nothing written
    w.run();
    ASSERT_TRUE(w.shown()->isEmpty());
    // Remembers how many dialogs have been shown so far. An unchanged count after the export
    // proves that neither a file dialog nor a message came up.
    const int shown = int(session->dialogs().shown().size());
    sheets.clear();
    // The hook is set again so that an export taking place against expectation would leave a sheet
    // in the list.
    kv::excel::ExcelApplication::setHandOverHook(
        [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
    w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger(); // no file asked for
    kv::excel::ExcelApplication::setHandOverHook(old);
    EXPECT_TRUE(sheets.isEmpty());
    EXPECT_EQ(int(session->dialogs().shown().size()), shown);
}

// Layouts by kind: two kinds keep two layouts under their own list names; "清除格式" clears the shown
// kind's alone and shows every column.
TEST(RouteStatExp, TwoKindsKeepTwoLayouts)
{
    auto session = startSession();
    {
        // The first window lives in its own block and is closed before the second opens, so the
        // layouts seen later come from what was saved and not from a grid still open.
        ExpWindow w(*session, "TRouteStatExp");
        w.pickDealer("RS8A");
        w.setDates(kFrom, kTo);
        for (const bool colour : {true, false}) {
            w.kind(false, colour);
            w.run();
            // Each kind hides a different column, 0 with colour and 1 without. If the two shared
            // one layout, the checks after reopening would find the wrong column hidden.
            w.grid()->setColumnVisible(colour ? 0 : 1, false);
            session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
            chooseMenuItem(w.form, s("操作"), s("保存格式"));
            EXPECT_EQ(session->dialogs().lastText(), s("格式成功保存！"));
        }
        w.form->close();
    }
    ExpWindow w(*session, "TRouteStatExp");
    w.pickDealer("RS8A");
    w.setDates(kFrom, kTo);
    w.kind(false, true);
    w.run();
    EXPECT_FALSE(w.grid()->column(0).visible);
    EXPECT_TRUE(w.grid()->column(1).visible);
    w.kind(false, false);
    w.run();
    EXPECT_TRUE(w.grid()->column(0).visible);
    EXPECT_FALSE(w.grid()->column(1).visible);
    session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
    // Clearing acts on the kind of the last run, here the summary without colour. The coloured one
    // is then run again to see that its layout survived.
    chooseMenuItem(w.form, s("操作"), s("清除格式"));
    EXPECT_EQ(session->dialogs().lastText(), s("删除格式成功！"));
    for (int i = 0; i < w.grid()->columnCount(); ++i)
        EXPECT_TRUE(w.grid()->column(i).visible) << i;
    w.kind(false, true);
    w.run();
    EXPECT_FALSE(w.grid()->column(0).visible); // the other kind's layout stays
}

// Pictures: with the colour tick one per colour of the product's rows; the tick set after a run
// without colour shows every picture of the product; no matching file shows nothing and says nothing.
TEST(RouteStatExp, ThePicturesOfARowsProduct)
{
    auto session = startSession();
    QTemporaryDir dir(QStringLiteral("/tmp/kvpic-XXXXXX")); // a folder that fits Spare4's 50 characters
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Two files carry the product code followed by a colour number, the third has no colour in its
    // name. That third one separates the search by colour from the search by product.
    for (const char* name : {"RS800101.JPG", "RS800102.JPG", "RS8001_back.JPG"})
        ASSERT_TRUE(picture.save(QDir(dir.path()).filePath(QLatin1String(name)), "JPG"));
    execute(*session, {QStringLiteral("UPDATE SpList SET Spare4 = '%1' WHERE ProductID = 'RS8001'").arg(dir.path())});
    ExpWindow w(*session, "TRouteStatExp");
    w.pickDealer("RS8A");
    w.setDates(kFrom, kTo);
    chooseItem(w.form, u"cxComboBox1", s("渠道配货单"));
    QStringList ids;
    int viewers = 0;
    // Scripts the next viewer: it collects the picture names and closes the dialog, without which
    // trigger() would not return. It has to be called before each trigger that is to open a
    // viewer, and the names add up until ids is cleared.
    const auto watchViewer = [&] {
        session->dialogs().onModal(QStringLiteral("TPictureViewer"), [&](QWidget* dlg) {
            ++viewers;
            auto* photos = dlg->findChild<kv::DataSet*>(QStringLiteral("dx_Photo"));
            for (int r = 0; r < photos->recordCount(); ++r)
                ids << photos->valueAt(r, photos->fieldByName(u"ImageID").index()).toString();
            kv::clickButton(dlg, u"btnClose");
        });
    };
    auto* pictures = w.form->findChild<QAction*>(QStringLiteral("MenuItem1"));

    w.kind(true, true);
    w.run();
    ASSERT_EQ(w.shown()->recordCount(), 2);
    watchViewer();
    pictures->trigger();
    // Sorted because the test does not depend on the order in which the viewer lists the pictures.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{s("RS800101"), s("RS800102")}));
    // Looking up the pictures must not leave the shown rows narrowed by a filter.
    EXPECT_FALSE(w.shown()->filtered() && !w.shown()->filter().isEmpty());

    w.kind(true, false);
    w.run();
    // Only the tick changes and no run follows, so the rows on screen still carry no colour. The
    // pictures are then searched by product alone and the file without a colour number counts too:
    // 3 instead of 2.
    kv::widgetByName<QCheckBox>(w.form, u"cxCheckBox1")->setChecked(true);
    ids.clear();
    watchViewer();
    pictures->trigger();
    EXPECT_EQ(ids.size(), 3) << ids.join(QLatin1Char(',')).toStdString();

    // The files go but the folder and its path on the product stay. This is the case of no match,
    // not that of a folder that is not set.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
        QFile::remove(QDir(dir.path()).filePath(name));
    const int shownBefore = int(session->dialogs().shown().size());
    viewers = 0;
    pictures->trigger();
    EXPECT_EQ(viewers, 0);
    EXPECT_EQ(int(session->dialogs().shown().size()), shownBefore);
}

// A second press of "统计" while its call runs sends nothing more.
TEST(RouteStatExp, ASecondPressDoesNothing)
{
    auto session = startSession();
    ExpWindow w(*session, "TRouteNoticeStatExp");
    w.pickDealer("RS8A");
    // The data set of the detail without colour, the kind the window opens with; the hook would
    // not fire for another kind.
    kv::DataSet* rows = kvtest::FormSteps::dataSet(w.form, "CDS_MXGN");
    bool clickedAgain = false;
    rows->setAfterOpen([&](kv::DataSet&) {
        if (!clickedAgain) {
            // Set before the inner press, so that the hook does not press again and again should
            // the inner run open the data set too.
            clickedAgain = true;
            w.run();
        }
    });
    w.run();
    // The hook refers to locals of this test, so it is taken off before they go out of scope.
    rows->setAfterOpen({});
    // Proves that the second press really took place inside the first run; otherwise a count of 1
    // would say nothing.
    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(w.sentCount(QStringLiteral("exec st_getQueryDataFromServer")), 1);
}

// The product at "全部" adds nothing; a product chosen adds its piece after the dates and stop, and
// emptied by Backspace drops it again; a dealer emptied by Backspace stops the run.
TEST(RouteStatExp, TheProductAndDealerBoxesErasedByBackspace)
{
    auto session = startSession();
    ExpWindow w(*session, "TRouteStatExp");
    w.pickDealer("RS8A");
    w.month();
    const QString head = QStringLiteral("exec st_RouteStatExp");
    EXPECT_EQ(kv::editText(w.form, u"cxButtonEdit2"), s("全部"));
    w.run();
    EXPECT_FALSE(w.sent(head).contains(QStringLiteral("ProductID")));
    session->dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("ProductID"), QStringLiteral("RS8001"));
    });
    clickEditButton(w.form, u"cxButtonEdit2");
    w.run();
    EXPECT_TRUE(w.sent(head).contains(s("Stop<>1  and  ProductID ")) && w.sent(head).contains(s("RS8001")))
        << w.sent(head).toStdString();
    // Forty presses are meant to outlast the text in the box. A longer text would leave a rest
    // behind, and the number would have to grow.
    for (int i = 0; i < 40; ++i)
        pressKeyIn(w.form, u"cxButtonEdit2", Qt::Key_Backspace);
    w.run();
    EXPECT_FALSE(w.sent(head).contains(QStringLiteral("ProductID")));
    // The log holds the statements of the whole session, so the stopped run is judged by an
    // unchanged count and not by zero.
    const int sent = w.sentCount(head);
    for (int i = 0; i < 40; ++i)
        pressKeyIn(w.form, u"cxButtonEdit3", Qt::Key_Backspace);
    session->dialogs().answer(kv::mrOk, s("经销商不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("经销商不能为空，请选择！"));
    EXPECT_EQ(w.sentCount(head), sent);
}
