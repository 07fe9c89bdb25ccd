/*
 * Drives the modal size/colour matrix dialog of channel documents against a test server and checks
 * its cells, refusals, sent statements and written lines. Each test logs in, opens a form on one
 * document, registers a handler for TRouteInputProductDelta and only then double-clicks a line,
 * because the handler runs while that click is still held in the modal dialog. The handler
 * therefore has to close the dialog itself, by a button or F2, before the test can go on. Putting
 * CDS_main into edit state before the click is what separates the editable matrix from the
 * read-only one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "MatrixSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace matrixsteps;

QString s(const char* text) { return QString::fromUtf8(text); }

// The channel operator who manages no warehouse and so sees every warehouse's documents.
std::unique_ptr<kvtest::ClientSession> channelSession(const QStringList& fixtureSql = {})
{
    // The fixture statements go in with the options the session starts from, before Q002 logs in.
    // Forms opened afterwards run under Q002, not under the administrator of those options.
    auto session = std::make_unique<kvtest::ClientSession>(adminSession(fixtureSql));
    session->logInAgain(QStringLiteral("Q002"), QStringLiteral("1234"));
    return session;
}

// Fixes the module and cxGrid2, the grid listing the documents. The lines of the chosen document
// stand in cxGrid1, the grid the tests double-click.
kv::Form* openOn(kvtest::ClientSession& session, const char* cls, const QString& number)
{
    return openDocument(session, "ChannelModule", cls, u"cxGrid2", number);
}

// Sizes in their size-group order.
const QStringList kNoticeMatrix = {s("|S|M|L|XL|合计"), s("01||3|||3"), s("02|||1||1"), s("03|||||0"),
                                   s("合计|0|3|1|0|4")};

} // namespace

// The notice being edited: the cells and totals of its two lines, the warehouse's stock beside
// them, typing 2, emptying, 3 to 5 written into the lines at once, entries above the stock refused,
// and "退出" putting back the lines exactly as they were.
TEST(ChannelMatrix, NoticeCellsWriteTheLinesAndExitRestoresThem)
{
    auto started = channelSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = openOn(session, "TRoutePeihuoNotList", QStringLiteral("QTA018401"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    // The header has to be in edit state before the dialog opens; the browse test leaves this call
    // out and gets a matrix that refuses typing.
    dataSet(form, "CDS_main")->edit();
    const QStringList before = lineTexts(lines);
    ASSERT_EQ(before.size(), 2);
    // One text serves twice: it is run directly for the expected stock and later compared with the
    // statement the dialog sent, so both sides ask the same question.
    const QString usableSql = QStringLiteral("Select ProductID,SpProperty1,SpProperty2,sl from VW_RouteUsableCount "
                                             "where StorageID='CK01' and ProductID='A26001'");
    const QStringList usable = answerCells(session.server(), usableSql);
    // "01|M:" is five characters long, so mid(5) leaves the figure: "01|M:12" gives 12. Without
    // such a cell the value stays 0 and the assertion below stops the test, since typing 5 later
    // needs at least that much stock.
    int usableBlackM = 0;
    for (const QString& cell : usable)
        if (cell.startsWith(u"01|M:"))
            usableBlackM = cell.mid(5).toInt();
    ASSERT_GE(usableBlackM, 5);

    // Shows that the handler ran to its checks; otherwise a dialog that never opened would skip
    // all the expectations inside it unnoticed.
    bool driven = false;
    // The stock tab fills on show, its query letting events run: the drive waits for it.
    std::function<void(QWidget*)> drive = [&](QWidget* dlg) {
        // Returning lets the dialog's event loop go on and fill the grid; the next try comes 10 ms
        // later. With dlg as the timer's context, a pending try is dropped if the dialog is
        // destroyed. The lambda refers to drive itself, which outlives the dialog because the
        // double click returns only after it closes.
        if (cells(dlg, u"StringGrid3")->rowCount() == 0) {
            QTimer::singleShot(10, dlg, [&drive, dlg] { drive(dlg); });
            return;
        }
        driven = true;
        EXPECT_EQ(dlg->windowTitle(), s("商品明细输入"));
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        // Colour 01 has 3 in M and 02 has 1 in L, so the row totals are 3 and 1 and the grand
        // total is 4. A colour without quantities has empty cells but a total of 0.
        EXPECT_EQ(gridRows(g), kNoticeMatrix);
        EXPECT_TRUE(kv::widgetByName<QWidget>(dlg, u"Panel2")->isVisible());
        EXPECT_EQ(kv::widgetByName<QTabWidget>(dlg, u"PageControl1")->currentWidget()->objectName(), "TabSheet2");
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("Select ProductID")), usableSql);
        EXPECT_EQ(figureCells(cells(dlg, u"StringGrid3")), usable);
        EXPECT_TRUE(QFile::exists(kv::programFile(u"CacheData/qryTmpExit.dat")));

        // Three kinds of change in turn: a cell without a line gets 2, a cell with a line is
        // emptied, and an existing 3 becomes 5. Row 01 then adds up to 2 + 5 = 7 and row 02 to 0.
        typeCell(g, "S", 1, QStringLiteral("2"));
        typeCell(g, "L", 2, QString());
        typeCell(g, "M", 1, QStringLiteral("5"));
        EXPECT_EQ(gridRows(g), (QStringList{s("|S|M|L|XL|合计"), s("01|2|5|||7"), s("02|||||0"), s("03|||||0"),
                                            s("合计|2|5|0|0|7")}));
        // The data set has changed although nothing was confirmed yet. The emptied 02-L line is
        // gone, S has a new line numbered 1003, and the amounts follow the quantity: 5 x 111.2 =
        // 556 and 5 x 139 = 695 for M, 2 x 111.2 = 222.4 and 2 x 139 = 278 for S.
        EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("A26001-01-M:5 111.2 139 556 695 #1001"),
                                                 QStringLiteral("A26001-01-S:2 111.2 139 222.4 278 #1003")}));

        // The message counts sizes from 1 after the colour title, so M is column 2 and XL column
        // 4. One more than the usable figure is the smallest whole number that has to be refused
        // here.
        refused(session, g, "M", 1, QString::number(usableBlackM + 1), s("第1行,第2列,当前商品不能大于可用库存数！"));
        refused(session, g, "S", 3, QStringLiteral("1"), s("第3行,第1列,当前商品不能大于可用库存数！"));
        refused(session, g, "XL", 1, QStringLiteral("1.5"), s("第1行,第4列,数量必须为整数！"));
        // cell() takes the column first: column 5, row 4 is the grand total, still 7 after three
        // refused entries.
        EXPECT_EQ(g->cell(5, 4), "7");
        kv::clickButton(dlg, u"RzBitBtn2");
    };
    // The wrapper calls drive by reference, so the first run and the repeated tries use the same
    // function object.
    session.dialogs().onModal(QStringLiteral("TRouteInputProductDelta"), [&drive](QWidget* dlg) { drive(dlg); });
    doubleClickLine(form, u"cxGrid1", QStringLiteral("A26001"));
    EXPECT_TRUE(driven);
    // Leaving through RzBitBtn2 undoes the writes checked above, down to the numbers and order of
    // the lines.
    EXPECT_EQ(lineTexts(lines), before);
}

// A delivery made from a notice: no variant above its notice quantity SL1, none below its boxed
// quantity Spare7, no new variant; an accepted change stays on "确定". It opens on the last
// delivery and return of the product to the dealer.
TEST(ChannelMatrix, DeliveryFromANoticeKeepsToTheNoticeAndTheBoxes)
{
    auto started = channelSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = openOn(session, "TRouteConsignment", QStringLiteral("QSA018401"));
    kv::DataSet* main = dataSet(form, "CDS_main");
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    // Both history statements are bounded by the document's own date, so it is read from the
    // header and not taken from today's date.
    const QString date = main->fieldByName(u"DJRQ").asString();
    main->edit();
    session.dialogs().onModal(QStringLiteral("TRouteInputProductDelta"), [&](QWidget* dlg) {
        EXPECT_EQ(kv::widgetByName<QTabWidget>(dlg, u"PageControl1")->currentWidget()->objectName(), "TabSheet3");
        // The two statements are told apart by their beginnings, "select top 1 B.djbh" and "select
        // Top 1  B.djrq" with two blanks. The comparison is by exact text, so blanks and letter
        // case count.
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("select top 1 B.djbh")),
                  QStringLiteral("select top 1 B.djbh,B.djrq,DATEDIFF(day, B.djrq,GetDate()) as TimeInterval,"
                                 "CONVERT(NUMERIC(18,2),avg(A.dj)) as dj,CONVERT(NUMERIC(18,2),avg(A.BZJ)) as BZJ,"
                                 "CONVERT(NUMERIC(18,2),Sum(A.BZJE)/Sum(A.sl)) as BZJE from RoutePeihuoListMX A,"
                                 "RoutePeihuoList B where A.djbh=B.djbh and A.ProductID='A26001' and "
                                 "isnull(B.stop,0)<>1 and B.djrq<='")
                      + date
                      + QStringLiteral("' and B.DM1='CK03' Group by A.ProductID,B.djbh,B.djrq HAVING SUM(A.SL) <>0 "
                                       "order by B.djrq desc,B.djbh desc"));
        // The return statement leaves out the document being edited by its number. Sorting by date
        // and then number, both descending, makes the single row the latest one.
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("select Top 1  B.djrq")),
                  QStringLiteral("select Top 1  B.djrq,CONVERT(NUMERIC(18,2),Sum(A.SL)) as SL,CONVERT(NUMERIC(18,2),"
                                 "avg(A.BZJ)) as BZJ  from RoutePeihuoRetListMX A,RoutePeihuoRetList B where "
                                 "A.djbh=B.djbh and A.ProductID='A26001' and isnull(B.stop,0)<>1 and B.djrq<='")
                      + date
                      + QStringLiteral("' and B.DM1='CK03' and B.djbh<>'QSA018401' Group by A.ProductID,B.djrq,"
                                       "B.djbh order by B.djrq desc,B.djbh desc"));
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        EXPECT_EQ(gridRows(g), kNoticeMatrix);
        // M holds 3. 6 is above the notice quantity and 1 below the boxed one, while 4 lies
        // between them and is accepted further down. Colour 01 has no line in S, so even 1 there
        // would add a variant.
        refused(session, g, "M", 1, QStringLiteral("6"), s("第1行,第2列,数量不能大于通知数！"));
        refused(session, g, "M", 1, QStringLiteral("1"), s("第1行,第2列,数量小于装箱数！"));
        refused(session, g, "S", 1, QStringLiteral("1"), s("第1行,第1列,不能新增本次通知以外的商品！"));
        typeCell(g, "M", 1, QStringLiteral("4"));
        EXPECT_FALSE(g->isCellEditing());
        EXPECT_EQ(g->currentColumn(), 3); // Enter moves on as Tab does
        // Enter in the totals column of the last colour row hands the focus to "确定".
        g->setCurrentCell(3, 5);
        // The key goes to the viewport and not to an editor, because no cell is being edited at
        // this point.
        QTest::keyClick(g->viewport(), Qt::Key_Return);
        EXPECT_EQ(dlg->focusWidget(), kv::widgetByName<QWidget>(dlg, u"RzBitBtn1"));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    doubleClickLine(form, u"cxGrid1", QStringLiteral("A26001"));
    // Only M changed, to 4 x 111.2 = 444.8 and 4 x 139 = 556. It keeps its line number 1001, and
    // the line of colour 02 is as it was.
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("A26001-01-M:4 111.2 139 444.8 556 #1001"),
                                             QStringLiteral("A26001-02-L:1 111.2 139 111.2 139 #1002")}));
}

// A document in browse state: the quantities show, no cell opens for typing, nothing is written.
TEST(ChannelMatrix, BrowseShowsTheQuantitiesReadOnly)
{
    auto started = channelSession();
    kvtest::ClientSession& session = *started;
    // No edit() follows here, so the header stays in browse state when the line is double-clicked.
    kv::Form* form = openOn(session, "TRoutePeihuoNotList", QStringLiteral("QTA018401"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    const QStringList before = lineTexts(lines);
    session.dialogs().onModal(QStringLiteral("TRouteInputProductDelta"), [&](QWidget* dlg) {
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        EXPECT_EQ(gridRows(g), kNoticeMatrix);
        // In browse state the panel with the tabs starts hidden, whereas the notice in edit state
        // opens with it shown.
        EXPECT_FALSE(kv::widgetByName<QWidget>(dlg, u"Panel2")->isVisible());
        typingRefusedThenOk(g); // "确定" by F2 from anywhere on the form
    });
    doubleClickLine(form, u"cxGrid1", QStringLiteral("A26001"));
    EXPECT_EQ(lineTexts(lines), before);
}

// "附加信息" of each form: every tab's statement as sent and its cells as the server answers the
// same statement; a product code with a quote doubled once in plain text and twice inside the
// nested condition.
TEST(ChannelMatrix, AdditionalInformationTabsShowTheServersFigures)
{
    struct Kind {
        const char* cls;
        const char* number;
        const char* view; // the third tab's; empty: the last delivery and return instead
    };
    const Kind kinds[] = {
        {"TRoutePeihuoAppList", "QDA010001", " vw_RoutePeihuoList "},
        {"TRoutePeihuoNotList", "QTA010001", " vw_RoutePeihuoList "},
        {"TRouteConsignment", "QSA010001", ""},
        {"TRoutePeihuoRetAppList", "QAA010001", " vw_RoutePeihuoRetList "},
        {"TRoutePeihuoRetNotList", "QNA010001", " vw_RoutePeihuoRetList "},
        {"TRouteRetList", "QRA010001", ""},
    };
    // The code as the lines grid shows it, with a single quote; the INSERT below writes it
    // doubled, as an SQL literal requires.
    const QString quoted = QStringLiteral("A'X1");
    auto started = channelSession(
        {QStringLiteral("INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                        "VALUES ('QDA010001', 9, 1009, 'A''X1', '01', 'S', 1);")});
    kvtest::ClientSession& session = *started;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.cls);
        kv::Form* form = openOn(session, kind.cls, s(kind.number));
        // The first two letters of the number select the expected statements: "QSA010001" gives
        // "QS", which expects the procedure for CK03 on the first tab and booked stock for CK01 on
        // the second.
        const QString prefix = s(kind.number).left(2);
        const QString first = prefix == u"QR" ? stockQuery(QStringLiteral("CK03"), QStringLiteral("A26001"))
                                              : QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK03','4',"
                                                               "'A26001','' ")
                                                    .arg(today());
        const QString second = prefix == u"QS" ? stockQuery(QStringLiteral("CK01"), QStringLiteral("A26001"))
                                               : QStringLiteral("Select ProductID,SpProperty1,SpProperty2,sl from "
                                                                "VW_RouteUsableCount where StorageID='CK01' and "
                                                                "ProductID='A26001'");
        // Built for each kind but compared only where the view is not empty. The quotes in the
        // condition are doubled because the whole condition is itself a quoted argument.
        const QString third =
            nestedQuery(s(kind.view),
                        QStringLiteral(" dm1=''CK03'' and ProductID=''A26001'' and djrq<=''%1'' and stop<>1 and sl<>0 ")
                            .arg(today()),
                        QStringLiteral("RouteListSumAll"));
        session.dialogs().onModal(QStringLiteral("TRouteInputProductDelta"), [&](QWidget* dlg) {
            auto* pages = kv::widgetByName<QTabWidget>(dlg, u"PageControl1");
            kv::clickButton(dlg, u"RzBitBtn3");
            EXPECT_TRUE(kv::widgetByName<QWidget>(dlg, u"Panel2")->isVisible());
            pages->setCurrentIndex(0);
            EXPECT_FALSE(pages->tabText(0).isEmpty()); // the dealer warehouse's name
            // The first 24 characters cover the procedure's name but no arguments, so a wrong
            // argument shows up as a difference in the text and not as a statement that was not
            // found.
            EXPECT_EQ(lastSent(session.server(), first.left(24)), first);
            EXPECT_EQ(figureCells(cells(dlg, u"StringGrid2")), answerCells(session.server(), first));
            pages->setCurrentIndex(1);
            // The statement is looked up after the switch to its tab, and lastSent takes the
            // latest match, so an earlier statement with the same beginning does not stand in for
            // it.
            EXPECT_EQ(lastSent(session.server(), second.left(24)), second);
            EXPECT_EQ(figureCells(cells(dlg, u"StringGrid3")), answerCells(session.server(), second));
            if (*kind.view) {
                pages->setCurrentIndex(2);
                EXPECT_EQ(pages->tabText(2),
                          prefix.startsWith(u"QD") || prefix == u"QT" ? s("渠道配货数量") : s("渠道退货数量"));
                // 40 characters reach into the view's name, which keeps a booked-stock statement
                // of the same procedure from matching.
                EXPECT_EQ(lastSent(session.server(), third.left(40)), third);
                EXPECT_EQ(figureCells(cells(dlg, u"StringGrid4")), answerCells(session.server(), third));
            } else {
                EXPECT_EQ(pages->tabText(2), s("最近一次渠道配、退信息"));
                // isHidden() reads the panel's own hidden state. isVisible() would be false for
                // both panels here, because the second tab is still the current one.
                EXPECT_FALSE(kv::widgetByName<QWidget>(dlg, u"Panel4")->isHidden());
                EXPECT_TRUE(kv::widgetByName<QWidget>(dlg, u"Panel3")->isHidden());
            }
            kv::clickButton(dlg, u"RzBitBtn2");
        });
        doubleClickLine(form, u"cxGrid1", QStringLiteral("A26001"), QStringLiteral("01"));
    }

    // The code with a quote, on the request's added line.
    kv::Form* form = openOn(session, "TRoutePeihuoAppList", QStringLiteral("QDA010001"));
    session.dialogs().onModal(QStringLiteral("TRouteInputProductDelta"), [&](QWidget* dlg) {
        auto* pages = kv::widgetByName<QTabWidget>(dlg, u"PageControl1");
        kv::clickButton(dlg, u"RzBitBtn3");
        // A plain SQL literal doubles the quote once: A'X1 becomes A''X1.
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("EXEC St_GetOrdExeUsableCount")),
                  QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK03','4','A''X1','' ").arg(today()));
        pages->setCurrentIndex(2);
        // The condition is a literal within a literal. The inner one turns the quote into two and
        // the outer one doubles each of these, which gives the four in A''''X1.
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("EXEC st_GetQueryDataFromServer")),
                  nestedQuery(QStringLiteral(" vw_RoutePeihuoList "),
                              QStringLiteral(" dm1=''CK03'' and ProductID=''A''''X1'' and djrq<=''%1'' and stop<>1 and "
                                             "sl<>0 ")
                                  .arg(today()),
                              QStringLiteral("RouteListSumAll")));
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    // The grid holds the code unescaped, so the line is found by the plain text.
    doubleClickLine(form, u"cxGrid1", quoted);
}
