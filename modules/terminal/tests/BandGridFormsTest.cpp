// The band-grid mall analyses and the area picker through the module library on the demo company:
// the checks, the calls as sent, the rows and sums shown, the stock against the journal, the
// exports, and the area picker's lists.
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/SheetReader.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/testsupport/CallLog.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/MergedCellGrid.h"
#include "kv/widgets/ProgressBar.h"

#include "BandSteps.h"

namespace {

using namespace till;

const char kRun[] = "exec st_saleRoteComp";

QString today() { return QDate::currentDate().toString(Qt::ISODate); }
QString daysBack(int days) { return QDate::currentDate().addDays(-days).toString(Qt::ISODate); }

// Book(end) of a product and colour over the warehouses the condition names, from the journal.
double book(kvtest::ClientSession& session, const char* product, const char* colour, const QString& warehouses,
            const QString& day)
{
    const QString next = QDate::fromString(day, Qt::ISODate).addDays(1).toString(Qt::ISODate);
    const QStringList v =
        column(session.server(), QStringLiteral("SELECT ISNULL(SUM(SL), 0) FROM CKJXCMX WHERE "
                                                "ProductID = '%1' AND SpProperty1 = '%2' AND "
                                                "RQ < '%3' %4")
                                     .arg(QLatin1String(product), QLatin1String(colour), next, warehouses));
    return v.value(0).toDouble();
}

QString text(double value) { return QString::number(value, 'g', 15); }

// A run over the last two months with the three products picked.
void runThreeProducts(Analysis& w)
{
    w.setDates(daysBack(60), today());
    w.pickProduct("cxButtonEdit4", QStringLiteral("ZM7001"));
    w.pickProduct("cxButtonEdit5", QStringLiteral("ZM7002"));
    w.pickProduct("cxButtonEdit6", QStringLiteral("ZM7003"));
    w.run();
}

// A run over main area M1 and warehouse SKZ1.
void runMainArea(Analysis& w)
{
    w.pickAreas("cxButtonEdit2", {QStringLiteral("M1")});
    w.pickWarehouse(QStringLiteral("SKZ1"));
    w.run();
}

// The export's progress window as the operator sees it: its owner and gauge when it shows, every
// position its gauge takes, and whether one is still on screen.
struct ProgressWatch : QObject {
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || window == nullptr || !window->isWindow()
            || window->objectName() != QLatin1String("barform"))
            return false;
        auto* gauge = window->findChild<kv::ProgressBar*>(QStringLiteral("ProgressBar1"));
        owner = window->parentWidget();
        maximum = gauge->maximum();
        if (!gauges.contains(gauge)) {
            gauges << gauge;
            QObject::connect(gauge, &QProgressBar::valueChanged, this, [this](int value) { positions << value; });
        }
        return false;
    }
    static bool shown()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("barform") && window->isVisible())
                return true;
        return false;
    }
    QWidget* owner = nullptr;
    int maximum = -1;
    QList<int> positions;
    QList<QObject*> gauges;
};

// The export of the member, the progress window watched; whether it was gone at the hand-over.
struct WatchedExport {
    ProgressWatch progress;
    int sheets = 0;
    bool barAtHandOver = true;
    explicit WatchedExport(kv::Form* form)
    {
        const auto old = kv::excel::ExcelApplication::setHandOverHook([this](kv::excel::ExcelApplication&) {
            ++sheets;
            barAtHandOver = ProgressWatch::shown();
        });
        form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
        kv::excel::ExcelApplication::setHandOverHook(old);
    }
};

// The columns of the cell's image that differ from its background (the pixels in its left inset).
std::pair<int, int> inkColumns(const QImage& image, const QRect& cell)
{
    const QRect inner = cell.adjusted(2, 2, -2, -2);
    const QColor background = image.pixelColor(cell.left() + 2, cell.center().y());
    int first = -1;
    int last = -1;
    for (int x = inner.left(); x <= inner.right(); ++x)
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                    + std::abs(c.blue() - background.blue())
                > 60) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

} // namespace

// The checks in their order, each with its focus; nothing is sent until all pass.
TEST(SaleRoteComp, TheChecksComeInOrderAndNothingIsSent)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TFrmSaleRoteComp");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("进销存综合数据分析"));
    EXPECT_EQ(w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->text(), s("导出"));
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit2")->date(), QDate::currentDate());
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit1")->date(), QDate::currentDate().addMonths(-1));
    const struct {
        const char* message;
        const char* focus;
        std::function<void()> mend;
    } checks[] = {
        {"主区域不能为空，请输入！", "cxButtonEdit2", [&] { type(w.form, u"cxButtonEdit2", s("随手输入")); }},
        {"主仓库不能为空，请输入！", "cxButtonEdit4", [&] { type(w.form, u"cxButtonEdit4", s("随手输入")); }},
        {"起始日期不能为空，请输入！", "RzDateTimeEdit1", [&] { w.setDates(daysBack(10), today()); }},
        {"结束日期不能为空，请输入！", "RzDateTimeEdit2", [] {}},
    };
    w.blankDate("RzDateTimeEdit1");
    w.blankDate("RzDateTimeEdit2");
    for (const auto& c : checks) {
        session->dialogs().answer(kv::mrOk, s(c.message));
        w.run();
        EXPECT_EQ(session->dialogs().lastText(), s(c.message));
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QString::fromLatin1(c.focus))
            << c.message;
        c.mend();
        if (QString::fromLatin1(c.focus) == u"RzDateTimeEdit1")
            w.blankDate("RzDateTimeEdit2");
    }
    EXPECT_TRUE(w.calls(kRun).isEmpty());
}

// The four calls as sent (a start after the end swapped; the typed area text keeps no filter; a
// cancelled picker keeps the last choice), the rows read back, the totals and the stock columns
// against the journal.
TEST(SaleRoteComp, TheFourCallsTheRowsAndTheStock)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TFrmSaleRoteComp");
    // typed text passes the check but sends no area filter
    type(w.form, u"cxButtonEdit2", s("华北"));
    w.pickWarehouse(QStringLiteral("SKZ1"));
    w.setDates(today(), daysBack(70));
    w.run();
    QStringList sent = w.calls(kRun);
    ASSERT_EQ(sent.size(), 4);
    EXPECT_TRUE(sent.at(0).startsWith(
        QStringLiteral("exec st_saleRoteComp '1','%1','%2','a','','',' and CKDM ").arg(daysBack(70), today())))
        << sent.at(0).toStdString();
    EXPECT_TRUE(sent.at(0).endsWith(QStringLiteral("'',''"))) << sent.at(0).toStdString();
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit1")->date(), QDate::currentDate().addDays(-70));

    w.pickAreas("cxButtonEdit2", {QStringLiteral("M1")});
    EXPECT_EQ(kv::editText(w.form, u"cxButtonEdit2"), s("'华北商场区'"));
    // a cancelled picker keeps the choice
    session->dialogs().onModal(QStringLiteral("TFrmAreaSel"),
                               [](QWidget* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click(); });
    clickEditButton(w.form, u"cxButtonEdit2");
    EXPECT_EQ(kv::editText(w.form, u"cxButtonEdit2"), s("'华北商场区'"));
    chooseItem(w.form, u"cxComboBox2", s("售价2"));
    // a second click while the run lets messages pass sends nothing
    QTimer::singleShot(0, w.form, [&w] { w.run(); });
    w.run();
    sent = w.calls(kRun);
    ASSERT_EQ(sent.size(), 8);
    const QString tail = QStringLiteral("'and rtrim(qydm) in (''M1'')',' and rtrim(qydm) not in (''M1'')',");
    for (int k = 0; k < 4; ++k) {
        const QString step = QStringLiteral("'%1'").arg(k < 3 ? QChar(u'a' + k) : QChar(u'2'));
        EXPECT_TRUE(sent.at(4 + k).startsWith(
            QStringLiteral("exec st_saleRoteComp '1','%1','%2',%3,%4").arg(daysBack(70), today(), step, tail)))
            << sent.at(4 + k).toStdString();
    }
    EXPECT_EQ(w.queries("select * from Temp_jxc001").value(1),
              QStringLiteral("select * from Temp_jxc001 order by lbmc,jjmc,jgmc,productid"));

    ASSERT_GT(w.rows->recordCount(), 0);
    bool classNode = false;
    for (int r = 3; r < w.grid->rowCount(); ++r)
        classNode = classNode || (w.grid->isNode(r) && w.grid->cell(r, w.column("lbmc")) == s("外套_合计"));
    EXPECT_TRUE(classNode);
    const int row = w.detailRow("productid", QStringLiteral("ZM7001"), "GG1DM", QStringLiteral("01"));
    ASSERT_GE(row, 0);
    const QString all = book(*session, "ZM7001", "01", QString(), today()) == 0
                            ? QString()
                            : text(book(*session, "ZM7001", "01", QString(), today()));
    EXPECT_EQ(w.cell(row, "hj_kc"), all);
    EXPECT_EQ(w.cell(row, "zck_kc"),
              text(book(*session, "ZM7001", "01", QStringLiteral("AND CKDM = 'SKZ1'"), today())));
    EXPECT_EQ(w.cell(row, "sl1"), QStringLiteral("12")); // three into each of the four M1 malls
    EXPECT_EQ(w.cell(row, "sl4"), QStringLiteral("21")); // SK12's delivery is not accepted
    EXPECT_EQ(w.cell(row, "bzj"), QStringLiteral("90.00"));
    // DX_SL holds no "sl" in its case: an amount's two decimals
    const int dx = w.column("DX_SL");
    bool decimals = false;
    for (int r = 3; r < w.grid->rowCount(); ++r)
        decimals = decimals || w.grid->cell(r, dx).endsWith(QStringLiteral(".00"));
    EXPECT_TRUE(decimals);
    // the sum row: the total of the detail rows
    double hj = 0;
    for (int r = 3; r < w.grid->rowCount(); ++r)
        if (!w.grid->isNode(r))
            hj += kv::MergedCellGrid::cellNumber(w.grid->cell(r, w.column("hj_kc")));
    EXPECT_EQ(w.sums->cell(0, w.column("hj_kc")), text(hj));
    EXPECT_EQ(w.sums->cell(0, 0), s("合计"));
    // 收缩 leaves the node rows alone, 扩展 every row
    w.form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    EXPECT_FALSE(w.grid->isRowShown(row));
    EXPECT_TRUE(w.grid->isRowShown(3));
    w.form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_TRUE(w.grid->isRowShown(row));

    // all states: the sent but unaccepted delivery counts
    chooseItem(w.form, u"cxComboBox1", s("全部状态"));
    w.run();
    EXPECT_TRUE(w.calls(kRun).last().startsWith(QStringLiteral("exec st_saleRoteComp '0',")));
    const int again = w.detailRow("productid", QStringLiteral("ZM7001"), "GG1DM", QStringLiteral("01"));
    ASSERT_GE(again, 0);
    EXPECT_EQ(w.cell(again, "sl4"), QStringLiteral("24"));
}

// A false answer of the second call stops the run: its message, nothing more sent, the grid kept.
TEST(SaleRoteComp, AFalseAnswerStopsTheRun)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TFrmSaleRoteComp");
    // the pending rows, which the second step reads under "全部状态", can no longer be read
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(session->server().databasePath()).constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    const int dropped = sqlite3_exec(db, "DROP VIEW VW_CKJXCMX_Pending", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(dropped, SQLITE_OK);
    w.pickAreas("cxButtonEdit2", {QStringLiteral("M1")});
    w.pickWarehouse(QStringLiteral("SKZ1"));
    chooseItem(w.form, u"cxComboBox1", s("全部状态"));
    session->dialogs().answer(kv::mrOk, s("数据获取错误，请重试！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("数据获取错误，请重试！"));
    EXPECT_EQ(w.calls(kRun).size(), 2);
    EXPECT_TRUE(w.queries("select * from Temp_jxc001").isEmpty());
    EXPECT_EQ(w.grid->rowCount(), 0);
}

// A quoted area code is doubled in the picker's list and again in its argument; two connections
// running the procedure at once keep their own rows.
TEST(SaleRoteComp, QuotedAreaCodesAndOwnRowsPerConnection)
{
    auto session = startSession(
        QStringLiteral("ADMIN"),
        {QStringLiteral("INSERT INTO Area (QYDM, QYMC) VALUES ('Q''1', '引号区')"),
         QStringLiteral(
             "INSERT INTO StorageList (StorageID, StorageName, XZDM, QYDM) VALUES ('SKQ1', '引号仓', '8', 'Q''1')")});
    Analysis w(*session, "TFrmSaleRoteComp");
    w.pickAreas("cxButtonEdit2", {QStringLiteral("Q'1")});
    w.pickWarehouse(QStringLiteral("SKZ1"));
    w.run();
    ASSERT_EQ(w.calls(kRun).size(), 4);
    EXPECT_TRUE(w.calls(kRun).at(0).contains(QStringLiteral("'and rtrim(qydm) in (''Q''''1'')'")))
        << w.calls(kRun).at(0).toStdString();

    auto first = session->server().connect();
    auto second = session->server().connect();
    const auto steps = [](kv::RemoteConnection& c, const char* area) {
        for (const char* step : {"a", "b", "c", "1"}) {
            bool ok = false;
            const bool done =
                c.invoke(QStringLiteral("UpDateTableSTR"),
                         {kv::RemoteValue::fromText(
                              QStringLiteral("exec st_saleRoteComp '1','%1','%2','%3','and rtrim(qydm) in (''%4'')',"
                                             "' and rtrim(qydm) not in (''%4'')','','',''")
                                  .arg(daysBack(70), today(), QLatin1String(step), QLatin1String(area))),
                          kv::RemoteValue::fromText(QStringLiteral("0"))})
                    .toBoolean(&ok);
            ASSERT_TRUE(ok && done) << step;
        }
    };
    steps(*first, "M1");
    steps(*second, "M2");
    const auto sl1 = [](kv::RemoteConnection& c) {
        const kv::RecordSet rs =
            kvtest::query(c, QStringLiteral("select sl1 from Temp_jxc001 where productid='ZM7001' and GG1DM='01'"));
        return rs.rowCount() ? rs.doubleAt(0, 0) : -1;
    };
    EXPECT_EQ(sl1(*first), 12);
    EXPECT_EQ(sl1(*second), 12);
    steps(*second, "M3"); // SK12's delivery is not accepted: 9
    EXPECT_EQ(sl1(*first), 12);
    EXPECT_EQ(sl1(*second), 9);
}

// The workbook shown: captions in rows 3 to 5 with "周销售对比" over r1 and r3, the data from row 6,
// the sum row below; the plain grid in SaleRoteComp.xls, read back; after an empty run the header alone.
TEST(SaleRoteComp, TheExportShowsTheHeaderTheRowsAndTheSums)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TFrmSaleRoteComp");
    runMainArea(w);
    ASSERT_GT(w.grid->rowCount(), 4);
    const auto exported = [&] {
        QList<kv::excel::Worksheet> sheets;
        const auto old = kv::excel::ExcelApplication::setHandOverHook(
            [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
        w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
        kv::excel::ExcelApplication::setHandOverHook(old);
        return sheets;
    };
    QList<kv::excel::Worksheet> sheets = exported();
    ASSERT_EQ(sheets.size(), 1);
    const kv::excel::Worksheet& sheet = sheets.first();
    const int lbmc = w.column("lbmc") + 1;
    EXPECT_EQ(sheet.value(3, lbmc).toString(), s("类别"));
    EXPECT_TRUE(sheet.value(1, lbmc).isNull());
    EXPECT_EQ(sheet.value(4, w.column("r1") + 1).toString(), s("周销售对比"));
    EXPECT_EQ(sheet.value(4, w.column("r3") + 1).toString(), s("周销售对比"));
    EXPECT_EQ(sheet.value(4, w.column("sl1") + 1).toString(), s("期间配货"));
    EXPECT_EQ(sheet.value(5, w.column("sl1") + 1).toString(), s("数量"));
    EXPECT_EQ(sheet.value(6, lbmc).toString(), w.grid->cell(3, w.column("lbmc")));
    const int last = w.grid->rowCount() - 1;
    EXPECT_EQ(sheet.value(last + 3, w.column("productid") + 1).toString(), w.grid->cell(last, w.column("productid")));
    EXPECT_EQ(sheet.value(w.grid->rowCount() + 3, 1).toString(), s("合计"));
    EXPECT_EQ(sheet.value(w.grid->rowCount() + 3, w.column("hj_kc") + 1).toDouble(),
              w.sums->cell(0, w.column("hj_kc")).toDouble());

    // the plain file: every cell of the grid, header rows and node column too
    const QString path = kv::programFile(u"SaleRoteComp.xls");
    ASSERT_TRUE(QFile::exists(path));
    const kv::RecordSet plain = kv::readSheetTable(path, QStringLiteral("Sheet1"));
    EXPECT_EQ(plain.rowCount(), w.grid->rowCount() - 1); // the first row names the columns
    EXPECT_EQ(plain.columns().at(w.column("lbmc")).name, s("类别"));
    EXPECT_EQ(plain.textAt(2, w.column("lbmc")), w.grid->cell(3, w.column("lbmc")));

    // an empty run: the header over no rows
    w.setDates(daysBack(400), daysBack(399));
    w.pickProduct("cxButtonEdit5", QStringLiteral("ZS6603"));
    w.run();
    ASSERT_EQ(w.grid->rowCount(), 4);
    sheets = exported();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets.first().value(3, lbmc).toString(), s("类别"));
    EXPECT_TRUE(sheets.first().value(6, lbmc).isNull());
}

// The progress window during the export: owned by the form, counting the saved file, then one step
// per field; gone before the workbook is handed over.
TEST(SaleRoteComp, TheExportRunsUnderTheProgressWindow)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TFrmSaleRoteComp");
    runMainArea(w);
    ASSERT_GT(w.grid->rowCount(), 4);
    const int fields = w.rows->fieldCount();
    WatchedExport exported(w.form);
    EXPECT_EQ(exported.sheets, 1);
    EXPECT_FALSE(exported.barAtHandOver);
    EXPECT_EQ(exported.progress.owner, w.form);
    EXPECT_EQ(exported.progress.maximum, fields + 1);
    QList<int> expected;
    for (int p = 1; p <= fields + 1; ++p)
        expected << p; // the file, each field, then the end (the gauge stays full)
    EXPECT_EQ(exported.progress.positions, expected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), QStringLiteral("barform"));
}

// The sum grid under the band grid: "合计" centred in its column, the totals right-aligned, while
// the band grid's first columns stay left-aligned; as drawn.
TEST(SaleRoteComp, TheSumRowCentresItsCaptionAndRightAlignsItsTotals)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TFrmSaleRoteComp");
    runMainArea(w);
    ASSERT_EQ(w.sums->cell(0, 0), s("合计"));
    const int hj = w.column("hj_kc");
    ASSERT_FALSE(w.sums->cell(0, hj).isEmpty());
    EXPECT_EQ(w.sums->columnAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(w.sums->columnAlignment(hj) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(w.grid->columnAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(w.grid->columnAlignment(hj) & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    w.form->resize(1200, 700);
    w.form->show();
    w.grid->setLeftColumn(hj);
    const QImage image = w.sums->viewport()->grab().toImage();
    const QRect caption = w.sums->cellRect(0, 0);
    const auto [left, right] = inkColumns(image, caption);
    ASSERT_GE(left, 0);
    EXPECT_LE(std::abs((left - caption.left()) - (caption.right() - right)), 3) << left << " " << right;
    const QRect total = w.sums->cellRect(0, hj);
    const auto [totalLeft, totalRight] = inkColumns(image, total);
    ASSERT_GE(totalLeft, 0);
    EXPECT_LE(total.right() - totalRight, 6);
    EXPECT_GT(totalLeft - total.left(), total.right() - totalRight);
}

// The six checks, the salesman's and the warehouse operator's scope, the call with each run's own
// period, the complement of a share, and no export after an empty run.
TEST(CustNewOldSaleRouteComp, ChecksScopeAndTheCall)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TFrmCustNewOldSaleRouteComp");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("商场新老商品销售及库存对比情况"));
    EXPECT_EQ(kv::widgetByName<kv::DBLookupCombo>(w.form, u"cxComboBox2")->keyValue(), QStringLiteral("OutPrice1"));
    EXPECT_FALSE(kv::widgetByName<QComboBox>(w.form, u"cxComboBox1")->isEnabled());
    const auto expectRefused = [&](const char* message) {
        session->dialogs().answer(kv::mrOk, s(message));
        w.run();
        EXPECT_EQ(session->dialogs().lastText(), s(message));
    };
    w.blankDate("RzDateTimeEdit1");
    expectRefused("日期不能为空，请输入!");
    w.setDates(daysBack(30), today());
    w.blankDate("RzDateTimeEdit2");
    expectRefused("日期不能为空，请输入!");
    w.setDates(daysBack(30), today());
    expectRefused("商品属性1不能为空，请输入!");
    w.pickProduct("cxButtonEdit4", QStringLiteral("ZM7001"));
    expectRefused("商品属性2不能为空，请输入!");
    w.pickProduct("cxButtonEdit5", QStringLiteral("ZM7002"));
    expectRefused("商品属性3不能为空，请输入!");
    // set 3 follows set 1 while chk1 is ticked
    kv::widgetByName<QCheckBox>(w.form, u"chk1")->click();
    EXPECT_FALSE(kv::widgetByName<kv::ButtonEdit>(w.form, u"cxButtonEdit6")->isEnabled());
    EXPECT_EQ(kv::editText(w.form, u"cxButtonEdit6"), kv::editText(w.form, u"cxButtonEdit4"));
    kv::widgetByName<QCheckBox>(w.form, u"CheckBox1")->click();
    expectRefused("已选择了主、非区域统计，区域不能为空，请输入！");
    kv::widgetByName<QCheckBox>(w.form, u"CheckBox1")->click();
    EXPECT_FALSE(kv::widgetByName<kv::ButtonEdit>(w.form, u"cxButtonEdit1")->isEnabled());
    EXPECT_TRUE(w.queries("exec st_CustNewOldSaleRouteComp").isEmpty());

    w.run();
    QStringList sent = w.queries("exec st_CustNewOldSaleRouteComp");
    ASSERT_EQ(sent.size(), 1);
    const QString period = QStringLiteral(" and djrq>=''%1'' and djrq<=''%2''").arg(daysBack(30), today());
    EXPECT_TRUE(sent.at(0).startsWith(QStringLiteral("exec st_CustNewOldSaleRouteComp ' and  ProductID ")))
        << sent.at(0).toStdString();
    EXPECT_TRUE(sent.at(0).contains(period)) << sent.at(0).toStdString();
    EXPECT_TRUE(sent.at(0).endsWith(QStringLiteral(",'','%1','1','OutPrice1','',''").arg(today())))
        << sent.at(0).toStdString();
    // every demo mall sold and holds stock; a mall without either is left out
    QStringList names;
    for (w.rows->first(); !w.rows->eof(); w.rows->next())
        names << w.rows->fieldByName("customername").asString();
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(names.contains(s("演示商场%1").arg(i, 2, 10, QLatin1Char('0')))) << i;
    EXPECT_EQ(w.grid->fixedRows(), 2);
    EXPECT_EQ(w.grid->cell(0, w.column("s_sl")), s("合计【1+2】"));
    // complements of the node rows' shares
    for (int r = 2; r < w.grid->rowCount(); ++r) {
        const QString share = w.cell(r, "s1_rote");
        const QString rest = w.cell(r, "s1_rote_1");
        if (w.grid->isNode(r) && !share.isEmpty()) {
            EXPECT_EQ(rest, QStringLiteral("%1%").arg(100 - share.chopped(1).toInt())) << r;
        }
    }

    // a second run carries its own period only
    w.setDates(daysBack(10), today());
    w.run();
    sent = w.queries("exec st_CustNewOldSaleRouteComp");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent.at(1).contains(QStringLiteral(" and djrq>=''%1''").arg(daysBack(10))));
    EXPECT_FALSE(sent.at(1).contains(daysBack(30)));

    // an empty run clears to the header's three rows: the export does nothing
    w.setDates(daysBack(400), daysBack(399));
    kv::widgetByName<QCheckBox>(w.form, u"chk1")->click();
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("T01"));
    });
    clickEditButton(w.form, u"cxButtonEdit2");
    w.run();
    EXPECT_TRUE(w.queries("exec st_CustNewOldSaleRouteComp").last().contains(QStringLiteral(" and CustomerID ")));
    EXPECT_EQ(w.grid->rowCount(), 3);
    int handed = 0;
    const auto old = kv::excel::ExcelApplication::setHandOverHook([&](kv::excel::ExcelApplication&) { ++handed; });
    w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    EXPECT_EQ(handed, 0);
}

// The operator's scope as sent: a salesman's own malls, no limit for scope and URLB "1", else the
// malls of his warehouses.
TEST(CustNewOldSaleRouteComp, TheOperatorsScope)
{
    const struct {
        const char* user;
        std::vector<const char*> changes;
        const char* scope;
        int malls;
    } cases[] = {
        {"TS01", {}, " and vw_CustomerList.empCode=''TS01''", 4},
        {"TS02",
         {},
         " and vw_CustomerList.CustomerID in (select jxsdm from StorageList where storageID in (Select "
         "CKDM From UserListMX Where ULDM=''TS02''))  ",
         2},
        {"TS02", {"UPDATE UserList SET URLB = '1' WHERE ULDM = 'TS02'"}, "", -1},
    };
    for (const auto& c : cases) {
        QStringList changes;
        for (const char* sql : c.changes)
            changes << s(sql);
        auto session = startSession(s(c.user), changes);
        Analysis w(*session, "TFrmCustNewOldSaleRouteComp");
        w.pickProduct("cxButtonEdit4", QStringLiteral("ZM7001"));
        w.pickProduct("cxButtonEdit5", QStringLiteral("ZM7002"));
        w.pickProduct("cxButtonEdit6", QStringLiteral("ZM7003"));
        w.run();
        const QString sent = w.queries("exec st_CustNewOldSaleRouteComp").value(0);
        EXPECT_TRUE(sent.endsWith(QStringLiteral(",'','%1'").arg(s(c.scope)))) << c.user << " " << sent.toStdString();
        if (c.malls < 0) {
            EXPECT_GE(w.rows->recordCount(), 12) << c.user;
        } else {
            EXPECT_EQ(w.rows->recordCount(), c.malls) << c.user;
        }
    }
}

// The export of a run: the header in rows 3 and 4 with "零售金额" over je2 and je3, the rows from 5.
TEST(CustNewOldSaleRouteComp, TheExport)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TFrmCustNewOldSaleRouteComp");
    runThreeProducts(w);
    ASSERT_GT(w.grid->rowCount(), 3);
    QList<kv::excel::Worksheet> sheets;
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
    w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    ASSERT_EQ(sheets.size(), 1);
    const kv::excel::Worksheet& sheet = sheets.first();
    EXPECT_EQ(sheet.value(3, w.column("qymc") + 1).toString(), s("区域名称"));
    EXPECT_EQ(sheet.value(3, w.column("sl2") + 1).toString(), s("全部"));
    EXPECT_EQ(sheet.value(4, w.column("je2") + 1).toString(), s("零售金额"));
    EXPECT_EQ(sheet.value(4, w.column("je3") + 1).toString(), s("零售金额"));
    EXPECT_EQ(sheet.value(4, w.column("sl2") + 1).toString(), s("库存数量"));
    EXPECT_EQ(sheet.value(5, w.column("qymc") + 1).toString(), w.grid->cell(2, w.column("qymc")));
    EXPECT_EQ(sheet.value(w.grid->rowCount() + 3, 1).toString(), s("合计"));
}

// The progress window of the cell-by-cell export: the header as two steps, one per data row, one at
// the end, reaching the row count + 1; gone before the workbook is handed over.
TEST(CustNewOldSaleRouteComp, TheExportRunsUnderTheProgressWindow)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    Analysis w(*session, "TFrmCustNewOldSaleRouteComp");
    runThreeProducts(w);
    ASSERT_GT(w.grid->rowCount(), 3);
    const int rows = w.grid->rowCount();
    WatchedExport exported(w.form);
    EXPECT_EQ(exported.sheets, 1);
    EXPECT_FALSE(exported.barAtHandOver);
    EXPECT_EQ(exported.progress.owner, w.form);
    EXPECT_EQ(exported.progress.maximum, rows + 1);
    QList<int> expected{2};
    for (int p = 3; p <= rows + 1; ++p)
        expected << p;
    EXPECT_EQ(exported.progress.positions, expected);
}

// The area picker: nothing checked gives two empty texts; "全选" every code; a code cut at its first
// "-"; a broken cache file logs "区域内存表".
TEST(AreaSel, TheListsOfTheCheckedAreas)
{
    auto session =
        startSession(QStringLiteral("ADMIN"), {QStringLiteral("INSERT INTO Area (QYDM, QYMC) VALUES ('A', '1-x')")});
    Analysis w(*session, "TFrmCustNewOldSaleRouteComp");
    const auto picked = [&](const QStringList& codes) {
        answerAreas(*session, codes);
        clickEditButton(w.form, u"cxButtonEdit1");
        return kv::editText(w.form, u"cxButtonEdit1");
    };
    EXPECT_EQ(picked({}), QString());
    EXPECT_EQ(picked({QStringLiteral("A")}), s("'1-x'"));
    const QString all = picked({QStringLiteral("*")});
    const QStringList areas = column(session->server(), QStringLiteral("SELECT QYMC FROM Area"));
    EXPECT_EQ(all.count(u'\'') / 2, areas.size()) << all.toStdString();
    EXPECT_TRUE(all.contains(s("'华北商场区'")));

    QFile broken(kv::programFile(u"CacheData/Area.dat"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a record set");
    broken.close();
    session->dialogs().onModal(QStringLiteral("TFrmAreaSel"), [](QWidget* dlg) {
        EXPECT_EQ(dlg->findChild<QListWidget*>(QStringLiteral("SX1"))->count(), 0);
        dlg->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    });
    clickEditButton(w.form, u"cxButtonEdit1");
    EXPECT_TRUE(errorLog().contains(s("区域内存表")));
}
