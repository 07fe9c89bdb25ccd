/*
 * Drives the colour-by-size quantity matrix of the shop supply documents, along with the line grid
 * and entry row around it, on demo data that a test may change by SQL first. A matrix test opens a
 * document, registers a handler for the modal dialog, and then opens that dialog by a double-click
 * or Enter. The handler runs while the dialog is open, so it has to be registered beforehand and
 * has to see to it that the dialog closes. Results are read from the form's CDS_delta lines, and
 * figures fetched by query are compared with the server's own answers.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "MatrixSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace matrixsteps;

// Decodes the narrow literals as UTF-8, which the Chinese captions and messages need.
QString s(const char* text) { return QString::fromUtf8(text); }

// The request PDCK020001 keeps its two lines of A26001 (1001, 1002) and loses the one of A26002.
const QString kOneProduct = QStringLiteral("DELETE FROM PeihuoAPPListMX WHERE DJBH = 'PDCK020001' AND MXBH = 3;");

// The shop operator who manages no warehouse and so sees every shop's requests.
std::unique_ptr<kvtest::ClientSession> shopSession(const QStringList& changes)
{
    return changedDemo(changes, QStringLiteral("S003"));
}

// Opens any document kept in the request list by its number; the copies numbered PSCK and PRCK
// below are found the same way.
kv::Form* openRequest(kvtest::ClientSession& session, const QString& number)
{
    return openDocument(session, "ShopSupplyModule", "TPeihuoAPPList", u"cxGrid2", number);
}

// Sizes in their size-group order.
const QStringList kRequestMatrix = {s("|S|M|L|XL|合计"), s("01||10|||10"), s("02|||5||5"), s("03|||||0"),
                                    s("合计|0|10|5|0|15")};

} // namespace

// The request being edited: a new variant appends a line at the double-clicked line's prices, a
// changed quantity updates its line, the same quantity writes nothing, an emptied cell deletes the
// line, a cell that is no whole number is refused; "退出" puts back every line as it was.
TEST(ShopMatrix, CellsWriteTheLinesAndExitRestoresThem)
{
    // started owns the session, so the reference taken from it is valid only while started lives.
    auto started = shopSession({kOneProduct});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session, QStringLiteral("PDCK020001"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    // Stops the test here if the form did not enter edit state, since the cells would then refuse
    // the typing below.
    ASSERT_TRUE(dataSet(form, "CDS_main")->isEditing());
    const QStringList before = lineTexts(lines);
    ASSERT_EQ(before, (QStringList{QStringLiteral("A26001-01-M:10 111.2 139 1112 1390 #1001"),
                                   QStringLiteral("A26001-02-L:5 111.2 139 556 695 #1002")}));
    bool driven = false;
    session.dialogs().onModal(QStringLiteral("TTerminalInputProductDelta"), [&](QWidget* dlg) {
        driven = true;
        EXPECT_EQ(dlg->windowTitle(), s("商品明细输入"));
        EXPECT_TRUE(QFile::exists(kv::programFile(u"CacheData/qryTmpExitSD.dat")));
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        // A variant without a line shows an empty cell, while the totals show 0. Colour 01 has 10
        // in M and a row total of 10; the bottom row adds the sizes up to 15.
        EXPECT_EQ(gridRows(g), kRequestMatrix);
        typeCell(g, "S", 1, QStringLiteral("2"));
        // The new line takes the prices of the double-clicked one, 2 x 111.2 = 222.4 and 2 x 139 =
        // 278, and the number after 1002.
        EXPECT_EQ(lineTexts(lines).last(), QStringLiteral("A26001-01-S:2 111.2 139 222.4 278 #1003"));
        // Taken after the new line was written, so that retyping the 10 that M already holds can
        // be seen to add no change.
        const int pending = lines->pendingCount();
        typeCell(g, "M", 1, QStringLiteral("10"));
        EXPECT_EQ(lines->pendingCount(), pending);
        typeCell(g, "M", 1, QStringLiteral("7"));
        typeCell(g, "L", 2, QString());
        EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("A26001-01-M:7 111.2 139 778.4 973 #1001"),
                                                 QStringLiteral("A26001-01-S:2 111.2 139 222.4 278 #1003")}));
        // The totals follow every change: 2 + 7 = 9 for colour 01, 0 for colour 02 now that its
        // only line is gone.
        EXPECT_EQ(gridRows(g), (QStringList{s("|S|M|L|XL|合计"), s("01|2|7|||9"), s("02|||||0"), s("03|||||0"),
                                            s("合计|2|7|0|0|9")}));
        // The message counts rows and columns without the headings, so XL of colour 01 is row 1,
        // column 4.
        refused(session, g, "XL", 1, QStringLiteral("1.5"), s("第1行,第4列,数量必须为整数！"));
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    doubleClickLine(form, u"cxGrid1", QStringLiteral("A26001"));
    // The expectations in the handler count for nothing if the dialog never opened; this flag
    // catches that.
    EXPECT_TRUE(driven);
    // An added, a changed and a deleted line all have to be undone, line numbers included.
    EXPECT_EQ(lineTexts(lines), before);
    EXPECT_TRUE(kv::widgetByName<kv::DataGrid>(form, u"cxGrid1")->isEnabled());
}

// The quantity Enter of the entry row opens the matrix of the row's product at the row's prices; a
// product new to the document opens the block after the highest line number (1002: 2001), and
// "确定" keeps the lines and hands the focus to the discount.
TEST(ShopMatrix, TheQuantityEnterAddsANewProductInTheNextBlock)
{
    auto started = shopSession({kOneProduct});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session, QStringLiteral("PDCK020001"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    const auto edit = [form](const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name); };
    edit(u"cxButtonEdit1")->setText(QStringLiteral("A26002"));
    pressEnter(edit(u"cxButtonEdit1"));
    // The prices are entered after the product's Enter and before the quantity's, so they are in
    // the row when the matrix opens. 199 x 0.7 = 139.3, and both prices return in the new lines.
    edit(u"cxTextEdit2")->setText(QStringLiteral("199"));
    edit(u"cxTextEdit3")->setText(QStringLiteral("0.7"));
    edit(u"cxTextEdit4")->setText(QStringLiteral("139.3"));
    bool driven = false;
    session.dialogs().onModal(QStringLiteral("TTerminalInputProductDelta"), [&](QWidget* dlg) {
        driven = true;
        // The quantity field is locked while the matrix is open and has to be free again
        // afterwards.
        EXPECT_FALSE(edit(u"cxButtonEdit2")->isEnabled());
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        // kOneProduct removed the request's only line of A26002, so the matrix starts without
        // figures.
        EXPECT_EQ(figureCells(g), QStringList());
        // L is typed before M on purpose: line numbers follow the order of entry, not that of the
        // sizes, so L gets 2001 and M 2002.
        typeCell(g, "L", 1, QStringLiteral("3"));
        typeCell(g, "M", 1, QStringLiteral("1"));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    pressEnter(edit(u"cxButtonEdit2"));
    ASSERT_TRUE(driven);
    EXPECT_TRUE(edit(u"cxButtonEdit2")->isEnabled());
    // The existing lines stay untouched. The new ones are priced from the entry row: 3 x 139.3 =
    // 417.9 and 3 x 199 = 597.
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("A26001-01-M:10 111.2 139 1112 1390 #1001"),
                                             QStringLiteral("A26001-02-L:5 111.2 139 556 695 #1002"),
                                             QStringLiteral("A26002-01-L:3 139.3 199 417.9 597 #2001"),
                                             QStringLiteral("A26002-01-M:1 139.3 199 139.3 199 #2002")}));
    EXPECT_EQ(form->focusWidget(), edit(u"cxTextEdit3"));
}

// A request in browse state: the quantities show, no cell opens for typing, nothing is written.
TEST(ShopMatrix, BrowseShowsTheQuantitiesReadOnly)
{
    auto started = shopSession({kOneProduct});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session, QStringLiteral("PDCK020001"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    const QStringList before = lineTexts(lines);
    // btnEdit was not clicked, so the form is still in browse state when the matrix opens.
    session.dialogs().onModal(QStringLiteral("TTerminalInputProductDelta"), [&](QWidget* dlg) {
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        EXPECT_EQ(gridRows(g), kRequestMatrix);
        typingRefusedThenOk(g); // "确定" by F2 from anywhere on the form
    });
    doubleClickLine(form, u"cxGrid1", QStringLiteral("A26001"));
    EXPECT_EQ(lineTexts(lines), before);
    // Equal texts alone would not reveal a line rewritten with the same values; the count of
    // pending changes does.
    EXPECT_EQ(lines->pendingCount(), 0);
}

// "附加信息" by the document's prefix: the shop's usable stock (or, for a return, its booked stock),
// the warehouse's usable stock (or, for a delivery, its booked stock) and the earlier deliveries;
// each statement as sent, its cells as the server answers it, a variant without stock empty; a
// product code with a quote doubled once in plain text and twice inside the nested condition.
TEST(ShopMatrix, AdditionalInformationTabsShowTheServersFigures)
{
    // Builds a document under another number: the header is copied from PDCK020001 with its status
    // flags at '0', and one line of A26001 is added. A single arg call is enough, as it replaces
    // both places of %1.
    const auto copyOf = [](const char* number) {
        return QStringLiteral("INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, ZDR, ZDRQ, "
                              "Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice) SELECT '%1', DJRQ, QDDM, "
                              "DM1, DM2, JGXZ, Spare5, ZDR, ZDRQ, '0', '0', '0', '0', '0', '0', '0' FROM PeihuoAPPList "
                              "WHERE DJBH = 'PDCK020001'; INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, "
                              "SpProperty1, SpProperty2, SL) VALUES ('%1', 1, 1001, 'A26001', '01', 'M', 1);")
            .arg(QLatin1String(number));
    };
    // The third statement stores the product code A'X1, its quote doubled for SQL, as an extra
    // line of PDCK020001.
    auto started = shopSession(
        {copyOf("PSCK029001"), copyOf("PRCK029001"),
         QStringLiteral("INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                        "VALUES ('PDCK020001', 9, 3001, 'A''X1', '01', 'S', 1);")});
    kvtest::ClientSession& session = *started;
    // The condition is itself a quoted string inside the outer call, hence the doubled quotes
    // around its values. The product has to be passed in already escaped for that nesting. Giving
    // both values to one arg call keeps text in the first from being read as a place marker.
    const auto history = [](const QString& product) {
        return nestedQuery(
            QStringLiteral("vw_PeihuoStoList"),
            QStringLiteral(" DM1=''CK02'' and ProductID=''%1'' and djrq<=''%2''  and stop <>1 and sl<>0 ")
                .arg(product, today()),
            QStringLiteral("PeiHuoListSumAll"));
    };
    const QString usableShop =
        QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK02','4','A26001','' ").arg(today());
    const QString usableWarehouse = QStringLiteral("Select ProductID,SpProperty1,SpProperty2,sl from "
                                                   "VW_PeihuoUsableCount where StorageID='CK01' and "
                                                   "ProductID='A26001'");
    // For each prefix, the statements expected on the shop's tab (CK02) and the warehouse's tab
    // (CK01). Only one differs from the request's pair in each case: the warehouse's for PSCK, the
    // shop's for PRCK.
    const struct {
        const char* number;
        QString first;
        QString second;
    } kinds[] = {
        {"PDCK020001", usableShop, usableWarehouse},
        {"PSCK029001", usableShop, stockQuery(QStringLiteral("CK01"), QStringLiteral("A26001"))},
        {"PRCK029001", stockQuery(QStringLiteral("CK02"), QStringLiteral("A26001")), usableWarehouse},
    };
    // These two totals run over all kinds and tabs. They make sure that the comparisons met both
    // variants with a figure and variants without one, as two empty lists would also be equal.
    int emptyVariants = 0;
    int figures = 0;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.number);
        kv::Form* form = openRequest(session, s(kind.number));
        session.dialogs().onModal(QStringLiteral("TTerminalInputProductDelta"), [&](QWidget* dlg) {
            auto* pages = kv::widgetByName<QTabWidget>(dlg, u"PageControl1");
            kv::clickButton(dlg, u"RzBitBtn3");
            EXPECT_TRUE(kv::widgetByName<QWidget>(dlg, u"Panel2")->isVisible());
            EXPECT_EQ(pages->currentIndex(), 0);
            EXPECT_FALSE(pages->tabText(0).isEmpty()); // the shop's name
            const struct {
                int page;
                const char16_t* grid;
                QString sql;
            } tabs[] = {{0, u"StringGrid2", kind.first},
                        {1, u"StringGrid3", kind.second},
                        {2, u"StringGrid4", history(QStringLiteral("A26001"))}};
            // Page 0 is already current, so selecting it again signals no change; its statement
            // has to come from the button click. The other two must have been sent by the time
            // their page is selected.
            for (const auto& tab : tabs) {
                SCOPED_TRACE(tab.page);
                pages->setCurrentIndex(tab.page);
                // The statement is looked up by its first 30 characters and then compared in full,
                // so a wrong product, store or date shows up as a difference in the text.
                EXPECT_EQ(lastSent(session.server(), tab.sql.left(30)), tab.sql);
                const QStringList answer = answerCells(session.server(), tab.sql);
                kv::StringGrid* g = cells(dlg, tab.grid);
                EXPECT_EQ(figureCells(g), answer);
                figures += static_cast<int>(answer.size());
                emptyVariants += 3 * 4 - static_cast<int>(answer.size()); // A26001: 3 colours, 4 sizes
                int sum = 0;
                // A cell reads like "01|M:5"; the part after the colon is the quantity.
                for (const QString& cell : answer)
                    sum += cell.section(u':', 1).toInt();
                if (!answer.isEmpty()) { // the grand total
                    // Cells are addressed by column, then row. Column 0 holds the colour and 1 to
                    // 4 the sizes, row 0 the headings and 1 to 3 the colours, which puts the grand
                    // total at column 5, row 4.
                    EXPECT_EQ(g->cell(5, 4).toInt(), sum);
                }
            }
            EXPECT_EQ(pages->tabText(2), s("历史配货"));
            kv::clickButton(dlg, u"RzBitBtn2");
        });
        // The dialog opens and closes within this call, so the handler's references to kind and to
        // the counters are still valid while it runs.
        doubleClickLine(form, u"cxGrid1", QStringLiteral("A26001"));
    }
    EXPECT_GT(emptyVariants, 0);
    EXPECT_GT(figures, 0);

    // The code with a quote.
    kv::Form* form = openRequest(session, QStringLiteral("PDCK020001"));
    session.dialogs().onModal(QStringLiteral("TTerminalInputProductDelta"), [&](QWidget* dlg) {
        auto* pages = kv::widgetByName<QTabWidget>(dlg, u"PageControl1");
        kv::clickButton(dlg, u"RzBitBtn3");
        // Page 0 is the one shown first, so its statement is there without a page change. As a
        // plain SQL literal, A'X1 becomes A''X1.
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("EXEC St_GetOrdExeUsableCount")),
                  QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK02','4','A''X1','' ").arg(today()));
        pages->setCurrentIndex(1);
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("Select ProductID")),
                  QStringLiteral("Select ProductID,SpProperty1,SpProperty2,sl from VW_PeihuoUsableCount where "
                                 "StorageID='CK01' and ProductID='A''X1'"));
        pages->setCurrentIndex(2);
        // The condition already contains A''X1, and placing it in the outer string doubles each
        // quote again, which gives A''''X1.
        EXPECT_EQ(lastSent(session.server(), QStringLiteral("EXEC st_GetQueryDataFromServer")),
                  history(QStringLiteral("A''''X1")));
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    // The grid shows the stored code, so the line is looked up with its single quote.
    doubleClickLine(form, u"cxGrid1", QStringLiteral("A'X1"));
}

// The lines grid while editing: a quantity typed into SL gives the line its amounts at its prices.
TEST(ShopMatrix, AQuantityEditedInTheGridRepricesItsLine)
{
    auto started = shopSession({kOneProduct});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session, QStringLiteral("PDCK020001"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    auto* g = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1");
    const auto typeInto = [g](const char* field, const QString& text) {
        // The field's column is translated to its place in the view, as the two need not agree.
        // Row 0 is the line A26001-01-M.
        const QModelIndex index = g->model()->index(0, g->viewColumnOf(g->columnOfField(s(field))));
        g->setCurrentIndex(index);
        // Opens the cell's editor directly. Qt creates it as a child of the viewport, which is
        // where the next statement looks for it.
        static_cast<QAbstractItemView*>(g)->edit(index);
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        // A failed assertion leaves only this lambda; the test goes on and then fails on the
        // line's text as well.
        ASSERT_NE(editor, nullptr) << field;
        // With the old quantity selected, the typed digits replace it instead of being added to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's standard delegate commits the value through a queued call after Return, so the line
        // changes only once events have been handled.
        QApplication::processEvents();
    };
    typeInto("SL", QStringLiteral("3"));
    // 3 x 111.2 = 333.6 and 3 x 139 = 417; the prices and the line number stay as they were.
    EXPECT_EQ(lineTexts(lines).first(), QStringLiteral("A26001-01-M:3 111.2 139 333.6 417 #1001"));
}

// The product button of the entry row: the chosen product's code and name in upper case, quantity
// 1, the shop's discount and the product's cost price.
TEST(ShopMatrix, TheProductPickerFillsTheEntryRow)
{
    auto started = shopSession({});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openRequest(session, QStringLiteral("PDCK030001"));
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    session.dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* dlg) {
        kv::setEditText(dlg, u"edtsp", QStringLiteral("A26002"));
        kv::clickButton(dlg, u"RzBitBtn1");
        auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
        // The double-click below goes to row 0, which is certain to be A26002 only if the search
        // leaves a single row.
        ASSERT_EQ(list->rowCount(), 1);
        const QModelIndex index = list->model()->index(0, list->viewColumnOf(1));
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the grid itself.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit1")->button()->click();
    const auto text = [form](const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name)->text(); };
    // Name and cost price are read from the server, so the expected values follow the demo data.
    const QString of = QStringLiteral(" from SpList where ProductID = 'A26002'");
    EXPECT_EQ(text(u"cxButtonEdit1"), "A26002");
    EXPECT_EQ(text(u"cxTextEdit1"),
              column(session.server(), QStringLiteral("select ProductName") + of).value(0).toUpper());
    // Compared as numbers, so the way the field formats its decimals does not matter.
    EXPECT_EQ(text(u"cxTextEdit7").toDouble(),
              column(session.server(), QStringLiteral("select CostPrice") + of).value(0).toDouble());
    EXPECT_EQ(text(u"cxButtonEdit2"), "1");
    EXPECT_EQ(text(u"cxTextEdit3").toDouble(), 0.8); // the shop's rate of PDCK030001
}

// The notice's matrix: no cell above the supplying warehouse's usable stock, as its stock tab
// shows it; the usable itself is taken.
TEST(ShopMatrix, TheNoticeKeepsToTheWarehousesUsableStock)
{
    auto started = changedDemo({}, QStringLiteral("S007"));
    kvtest::ClientSession& session = *started;
    kv::Form* form =
        openDocument(session, "ShopSupplyModule", "TPeihuoStoNotList", u"cxGrid2", QStringLiteral("PTCK9810002"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    ASSERT_TRUE(dataSet(form, "CDS_main")->isEditing());
    // Stays -1 if the server's answer has no entry for colour 01, size M, which the check after
    // the loop then catches. In an entry such as "01|M:5", the figure starts after the first five
    // characters.
    int usableBlackM = -1;
    for (const QString& cell : answerCells(session.server(), QStringLiteral("Select ProductID,SpProperty1,SpProperty2,"
                                                                            "sl from VW_PeihuoUsableCount where "
                                                                            "StorageID='CK98' and ProductID='A26001'")))
        if (cell.startsWith(u"01|M:"))
            usableBlackM = cell.mid(5).toInt();
    // The line starts with quantity 2, so with 3 or more the last accepted entry is a real change,
    // not the old value typed again.
    ASSERT_GE(usableBlackM, 3);
    bool driven = false;
    // The stock tab fills on show, its query letting events run: the drive waits for it.
    std::function<void(QWidget*)> drive = [&](QWidget* dlg) {
        // The row count is tested first, so that no cell is read from a grid that has no rows yet.
        if (cells(dlg, u"StringGrid3")->rowCount() == 0 || cells(dlg, u"StringGrid3")->cell(2, 1).isEmpty()) {
            // drive calls itself through a reference, so it has to be a named std::function that
            // outlives the dialog. With dlg as the timer's context, a pending retry is dropped if
            // the dialog is destroyed.
            QTimer::singleShot(10, dlg, [&drive, dlg] { drive(dlg); });
            return;
        }
        driven = true;
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        // The tab has to show the same figure as the server's answer, since this is the limit the
        // next two entries are measured against.
        EXPECT_EQ(cells(dlg, u"StringGrid3")->cell(2, 1).trimmed(), QString::number(usableBlackM));
        // One piece over the limit is refused and the line keeps its 2. With 5 usable, 6 would be
        // refused and 5 taken.
        refused(session, g, "M", 1, QString::number(usableBlackM + 1), s("第1行,第2列,当前商品不能大于可用库存数！"));
        EXPECT_EQ(lineTexts(lines).value(0).section(u' ', 0, 0), QStringLiteral("A26001-01-M:2"));
        typeCell(g, "M", 1, QString::number(usableBlackM));
        EXPECT_EQ(lineTexts(lines).value(0).section(u' ', 0, 0), QStringLiteral("A26001-01-M:%1").arg(usableBlackM));
        kv::clickButton(dlg, u"RzBitBtn1");
    };
    // The handler may return with nothing done yet; the retries then run from the dialog's own
    // event loop until the stock tab is filled.
    session.dialogs().onModal(QStringLiteral("TTerminalInputProductDelta"), [&drive](QWidget* dlg) { drive(dlg); });
    doubleClickLine(form, u"cxGrid1", QStringLiteral("A26001"));
    EXPECT_TRUE(driven);
    // Read after "确定" has closed the matrix, so it shows that the accepted quantity was kept in
    // the document's line.
    EXPECT_EQ(lines->fieldByName(u"SL").asInteger(), usableBlackM);
}
