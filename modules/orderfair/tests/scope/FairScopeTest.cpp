/*
 * Tests the window that sets up what a fair offers and who takes part: classes, products, colours,
 * participants, their indexes and product groups, along with the pickers and settings windows it
 * opens. A ScopeSession holds the open window, and the tests work it by captions and grid rows.
 * Modal pickers are handled by functions registered before the click that opens them, and those
 * wait in whenReady until the picker's data is in, as it arrives after the picker is shown.
 * Settings windows that are not modal are found among the open windows instead. What counts in the
 * end is mostly read from the server's tables.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// Decodes the literals as UTF-8, since captions and messages are compared with Chinese text.
QString u8(const char* text) { return QString::fromUtf8(text); }

const QString Current = QStringLiteral("OG260100001");
const QString Earlier = QStringLiteral("OG250900001");

// The class 03 at the current fair with an unordered product and its colour.
const QStringList UnorderedClass = {
    QStringLiteral("INSERT INTO OrderClassGLDL (LBDM, DLDM, SizeInNumb) VALUES ('OG260100001', '03', 2);"),
    QStringLiteral("INSERT INTO OrderClassGLSP (LBDM, ProductID, DLDM) VALUES ('OG260100001', 'C26001', '03');"),
    QStringLiteral("INSERT INTO OrderClassGLGG1 (LBDM, ProductID, GGDM) VALUES ('OG260100001', 'C26001', '01');"),
};

// Holds the client and the fair window for one test. Fixture rows are in place before the window
// opens, so they belong to its first read; rows changed later through server() do not show until
// something makes the window read again.
struct ScopeSession {
    explicit ScopeSession(const QStringList& fixtureSql = {}) : client(adminSession(fixtureSql))
    {
        client.loadModule(QStringLiteral("OrderFairModule"));
        form = client.openForm(QStringLiteral("TOrderBaseInfoSet"));
    }
    ~ScopeSession()
    {
        // Closing can ask about unsaved work. Messages are allowed first so that the end of a test
        // does not depend on the state it leaves behind.
        client.dialogs().allowMessages(kv::mrYes);
        form->close();
        // Outside an event loop, objects released by deleteLater() would stay. They are destroyed
        // here, before the client member goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Copying would leave two sessions closing the same form.
    ScopeSession(const ScopeSession&) = delete;
    ScopeSession& operator=(const ScopeSession&) = delete;

    QStringList server(const QString& sql) { return column(client.server(), sql); }
    void click(const char* caption) { clickCaption(form, u8(caption)); }
    // Makes the row with that value current. The lower grids depend on the upper ones, so a
    // product has to be chosen after its class, and a colour after its product.
    void row(const char* grid, const char* field, const QString& value)
    {
        clickRow(form, QString::fromLatin1(grid), QString::fromLatin1(field), value);
    }

    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};

// Finds the column by its field name, so a changed column order in the picker does not matter. It
// reads the grid as it stands, so call it after the rows have arrived.
QStringList listed(QWidget* dialog, const char* field)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1");
    QStringList values;
    for (int r = 0; r < grid->rowCount(); ++r)
        values << grid->cellText(r, grid->columnOfField(QString::fromLatin1(field))).trimmed();
    return values;
}

// Runs act once the picker has read its lists.
void whenListed(QWidget* dialog, std::function<void()> act)
{
    // The Target dataset being active is the sign that the lists are read. A row count would not
    // do as a sign, because one test expects an empty list.
    whenReady(
        dialog, [dialog] { return dataSet(dialog, "Target")->isActive(); }, std::move(act));
}

// Runs act once a picker on the framework's base has filled its tree.
void whenShown(QWidget* dialog, std::function<void()> act)
{
    // These pickers fill a tree first and list products only after a search, so the tree's first
    // entry is the sign to wait for.
    whenReady(
        dialog, [dialog] { return kv::widgetByName<QTreeWidget>(dialog, u"tv1")->topLevelItemCount() > 0; },
        std::move(act));
}

// AfterF2 opens the editor with the key and replaces the old text; Straight lets the first typed
// character open it.
enum class CellTyping { AfterF2, Straight };

// Types text into the cell of a grid's row and field as the operator does, each key going where the
// focus is: the window active, a click on the cell, F2 and the keys (or the keys alone, the first
// opening the editor), Enter.
void typeInGrid(kv::DataGrid* grid, int row, const QString& field, const QString& text,
                CellTyping way = CellTyping::AfterF2)
{
    // A missing column or row comes in as a negative number and ends the helper here with the
    // field's name, before an invalid index could be clicked. The caller goes on after such a
    // failure.
    const int column = grid->columnOfField(field);
    ASSERT_GE(column, 0) << field.toStdString();
    ASSERT_GE(row, 0) << field.toStdString();
    // The model index counts the view's columns, while columnOfField counts the grid's own, so the
    // number has to be translated.
    const QModelIndex cell = grid->model()->index(row, grid->viewColumnOf(column));
    // Keys are sent to the widget with the focus, and a window has one only when it is active. The
    // event pass lets the activation take effect.
    grid->window()->activateWindow();
    QApplication::processEvents();
    // Scrolled to first, because the click is aimed at the middle of the cell's rectangle, which
    // has to lie inside the visible part.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    if (way == CellTyping::AfterF2) {
        QTest::keyClick(grid, Qt::Key_F2);
        ASSERT_NE(grid->indexWidget(cell), nullptr) << "no editor on " << field.toStdString();
        // Selects what the editor holds, so the typed text replaces the old value instead of being
        // added to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    }
    // The focus is asked for again at each character. When typing straight into the cell, the
    // first key still goes to the grid and opens the editor, and the following ones have to reach
    // that editor. Characters are sent as Latin-1, so this helper is for codes and numbers.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    // Looked up before Enter is sent, since Enter finishes the editing.
    QWidget* editor = grid->indexWidget(cell);
    ASSERT_NE(editor, nullptr) << "no editor on " << field.toStdString();
    // The focus may sit on a child of the editor, as with a spin box, whose inner line edit takes
    // the keys.
    ASSERT_TRUE(editor->isAncestorOf(QApplication::focusWidget()) || editor == QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Lets the grid carry out what Enter has put in the event queue, so that the caller finds the
    // cursor at its new place.
    QApplication::processEvents();
}

// The first row whose trimmed text matches, or -1. Passed on to typeInGrid, a -1 fails there with
// the field's name.
int rowOf(const kv::DataGrid* grid, const QString& field, const QString& value)
{
    const int column = grid->columnOfField(field);
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->cellText(row, column).trimmed() == value)
            return row;
    return -1;
}

// Tells a list not yet read, -1, from a list that is read and holds nothing, 0.
int targetRows(QWidget* dialog)
{
    kv::DataSet* target = dataSet(dialog, "Target");
    return target->isActive() ? target->recordCount() : -1;
}

// Adding a class and adding a participant both start with the check that the fair has been
// audited. No picker is scripted, so the message has to come in place of it on both pages.
TEST(FairScope, ClassesAndParticipantsWantACheckedFair)
{
    ScopeSession s;
    s.server(QStringLiteral("update OrderClass set Checked='0' where LBDM='OG260100001'"));
    // The fair was changed behind the window, which has to read it again to know that the check is
    // gone.
    s.click("刷新");
    s.client.dialogs().answer(kv::mrOk, u8("请确定是否审核了当前订单类型..."));
    s.click("添加大类");
    clickTab(s.form, u8("订货经销商信息设置"));
    s.client.dialogs().answer(kv::mrOk, u8("请确定是否审核了当前订单类型..."));
    s.click("添加经销商");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderClassGLDL where LBDM='OG260100001'")),
              QStringList{QStringLiteral("2")});
}

// Runs the class picker twice: first adding the four missing classes with a common size number and
// share, then finding nothing left to add.
TEST(FairScope, ClassesAreAddedOnceEachWithTheirSizeNumberAndShare)
{
    ScopeSession s;
    s.client.dialogs().onModal(QStringLiteral("DlSel"), [&s](QWidget* dlg) {
        whenListed(dlg, [&s, dlg] {
            // The fair's classes 01 and 02 are not offered.
            EXPECT_EQ(listed(dlg, "DLDM"), (QStringList{"03", "04", "05", "06"}));
            // Two double clicks on the same class take it over and back again, which leaves no row
            // in Target.
            kvtest::doubleClickPickerRow(dlg, QStringLiteral("DLDM"), QStringLiteral("03"));
            kvtest::doubleClickPickerRow(dlg, QStringLiteral("DLDM"), QStringLiteral("03"));
            EXPECT_EQ(targetRows(dlg), 0);
            kvtest::doubleClickPickerRow(dlg, QStringLiteral("DLDM"), QStringLiteral("04"));
            // Class 04 is already taken over at this point. Ticking the box must bring in the
            // other three and not 04 a second time, so the count is 4 and not 5.
            kv::widgetByName<QCheckBox>(dlg, u"chkAll")->click();
            EXPECT_EQ(targetRows(dlg), 4);
            // A pasted non-integer size number is refused and nothing is saved.
            kv::widgetByName<QLineEdit>(dlg, u"edtSizeInNumb")->setText(QStringLiteral("1.5"));
            s.client.dialogs().answer(kv::mrOk, u8("非法数据，请重新输入！"));
            clickCaption(dlg, u8("保存"));
            EXPECT_TRUE(dlg->isVisible());
            // The values belong to the picker as a whole: 3 and 12.5 are written into the row of
            // every class taken over.
            kv::widgetByName<QLineEdit>(dlg, u"edtSizeInNumb")->setText(QStringLiteral("3"));
            kv::widgetByName<QLineEdit>(dlg, u"edtFrameRate")->setText(QStringLiteral("12.5"));
            clickCaption(dlg, u8("保存"));
        });
    });
    s.click("添加大类");
    // The condition on DLDM leaves out 01 and 02, which the fair had before and whose values are
    // their own.
    EXPECT_EQ(s.server(QStringLiteral("select DLDM, SizeInNumb, FrameRate from OrderClassGLDL where "
                                      "LBDM='OG260100001' and DLDM>'02' order by DLDM")),
              (QStringList{"03:3:12.5", "04:3:12.5", "05:3:12.5", "06:3:12.5"}));
    // Two classes from before and four new ones.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdDL")->rowCount(), 6);

    // Every class is held now: the list is empty and 保存 closes, saving nothing.
    s.client.dialogs().answer(kv::mrOk, u8("不存在待选的商品大类..."));
    s.client.dialogs().onModal(QStringLiteral("DlSel"), [](QWidget* dlg) {
        whenListed(dlg, [dlg] {
            EXPECT_TRUE(listed(dlg, "DLDM").isEmpty());
            clickCaption(dlg, u8("保存"));
        });
    });
    s.click("添加大类");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderClassGLDL where LBDM='OG260100001'")),
              QStringList{QStringLiteral("6")});
}

// Classes listed but none ticked: 保存 closes the picker without a message and saves nothing.
TEST(FairScope, SavingClassesWithNoneTickedClosesAndSavesNothing)
{
    ScopeSession s;
    // The dialog's result has to be noted inside the handler, because the dialog is out of the
    // test's reach once the click has returned.
    kv::ModalResult result = kv::mrNone;
    s.client.dialogs().onModal(QStringLiteral("DlSel"), [&result](QWidget* dlg) {
        whenListed(dlg, [&result, dlg] {
            EXPECT_EQ(listed(dlg, "DLDM").size(), 4);
            // Ticked and taken back, so the class list has been used but Target is empty when 保存
            // is pressed. This differs from the empty list in the test above, where a message
            // appears.
            kvtest::doubleClickPickerRow(dlg, QStringLiteral("DLDM"), QStringLiteral("03"));
            kvtest::doubleClickPickerRow(dlg, QStringLiteral("DLDM"), QStringLiteral("03"));
            kv::widgetByName<QLineEdit>(dlg, u"edtSizeInNumb")->setText(QStringLiteral("3"));
            clickCaption(dlg, u8("保存"));
            // Read directly after the button, whose click has set the result.
            result = qobject_cast<kv::Form*>(dlg)->modalResult();
        });
    });
    s.click("添加大类");
    EXPECT_EQ(result, kv::mrOk);
    // No answer was scripted, and the list of texts shows that no message came up at all.
    EXPECT_TRUE(s.client.dialogs().texts().isEmpty()) << s.client.dialogs().texts().join(u'\n').toStdString();
    EXPECT_EQ(s.server(QStringLiteral("select DLDM from OrderClassGLDL where LBDM='OG260100001' order by DLDM")),
              (QStringList{"01", "02"}));
}

// A26001 has the colours 01 and 02 at the fair, so only 03 is left to offer. The second half
// removes the same colour again and comes back to two.
TEST(FairScope, AColourPickerOffersTheProductsOtherColours)
{
    ScopeSession s;
    // The class is chosen first because it decides which products the next grid lists.
    s.row("grdDL", "DLDM", QStringLiteral("01"));
    s.row("grdSP", "ProductID", QStringLiteral("A26001"));
    s.client.dialogs().onModal(QStringLiteral("FairColourSel"), [](QWidget* dlg) {
        whenListed(dlg, [dlg] {
            EXPECT_EQ(listed(dlg, "GGDM"), QStringList{QStringLiteral("03")});
            kvtest::doubleClickPickerRow(dlg, QStringLiteral("GGDM"), QStringLiteral("03"));
            clickCaption(dlg, u8("确定"));
        });
    });
    s.click("添加颜色");
    EXPECT_EQ(s.server(QStringLiteral("select GGDM from OrderClassGLGG1 where LBDM='OG260100001' and "
                                      "ProductID='A26001' order by GGDM")),
              (QStringList{"01", "02", "03"}));
    // The window has read the colours again without a 刷新, which is what allows the new row to be
    // clicked next.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdGG1")->rowCount(), 3);
    // A colour removed after its question.
    s.row("grdGG1", "GGDM", QStringLiteral("03"));
    s.client.dialogs().answer(kv::mrYes, u8("您确定要删除当前商品颜色么？"));
    s.click("删除颜色");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderClassGLGG1 where LBDM='OG260100001' and "
                                      "ProductID='A26001'")),
              QStringList{QStringLiteral("2")});
}

// The product is not at the fair and its class 03 is not either. The picker finds it by a typed
// code, and its stored row has to carry the class from the product, the style direction from the
// picker, and all colours of the product.
TEST(FairScope, ChosenProductsJoinTheFairWithTheirClassStyleDirectionAndColours)
{
    ScopeSession s;
    s.client.dialogs().onModal(QStringLiteral("TProductDSel"), [&s](QWidget* dlg) {
        whenShown(dlg, [&s, dlg] {
            // The two-list view keeps no products for the fair: not offered here.
            EXPECT_FALSE(kv::widgetByName<QWidget>(dlg, u"CheckBox1")->isVisible());
            // Nothing listed yet: OK does nothing.
            clickCaption(dlg, u8("确定"));
            EXPECT_TRUE(dlg->isVisible());
            typeKeys(dlg, u"edtsp", QStringLiteral("C26"));
            clickCaption(dlg, u8("查询"));
            // The result of 查询 arrives later, so the steps are nested in a second wait for grid
            // rows.
            whenReady(
                dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() > 0; },
                [&s, dlg] {
                    // With products listed and none marked, 确定 answers with a message. Before the
                    // search, with nothing listed, the same button did nothing, and the window
                    // stayed open in both cases.
                    s.client.dialogs().answer(kv::mrOk, u8("请选择商品..."));
                    clickCaption(dlg, u8("确定"));
                    EXPECT_TRUE(dlg->isVisible());
                    kvtest::doubleClickPickerRow(dlg, QStringLiteral("ProductID"), QStringLiteral("C26001"));
                    // Chosen before 确定, because the picker's style direction is written with the
                    // products it adds. No wave is chosen, and that column reads back as a dash.
                    chooseItem(dlg, u"cbKuanXiang", u8("[K2]时尚款"));
                    clickCaption(dlg, u8("确定"));
                });
        });
    });
    s.click("添加商品");
    EXPECT_EQ(s.server(QStringLiteral("select DLDM, KXDM, PDDM from OrderClassGLSP where LBDM='OG260100001' and "
                                      "ProductID='C26001'")),
              QStringList{QStringLiteral("03:K2:-")});
    EXPECT_EQ(s.server(QStringLiteral("select GGDM from OrderClassGLGG1 where LBDM='OG260100001' and "
                                      "ProductID='C26001' order by GGDM")),
              (QStringList{"01", "02"}));
    // Filtered by the beginning of the insert, so that the colours are shown to go out in a single
    // call and not one for each colour.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR"))
                  .filter(u8("INSERT INTO dbo.orderClassGLGG1( LBDM,ProductID,GGDM ) SELECT 'OG260100001' as LBDM ,"))
                  .size(),
              1);
}

// Class 01 and product A26001 appear on an existing order and must be refused at once, without a
// question. Class 03 from the fixture has no orders, so it is asked about and then removed with
// its product and that product's colours.
TEST(FairScope, AnOrderedClassOrProductStaysAndAnUnorderedClassGoesWithItsProducts)
{
    ScopeSession s(UnorderedClass);
    s.row("grdDL", "DLDM", QStringLiteral("01"));
    s.client.dialogs().answer(kv::mrOk, u8("当前大类已参与本次订货，不能删除！！！"));
    s.click("删除大类");
    s.row("grdSP", "ProductID", QStringLiteral("A26001"));
    s.client.dialogs().answer(kv::mrOk, u8("当前商品已参与本次订货，不能删除！！！"));
    s.click("删除商品");

    s.row("grdDL", "DLDM", QStringLiteral("03"));
    // The first answer is No, and the count of three, 01, 02 and the fixture's 03, shows that the
    // question comes before the deletion.
    s.client.dialogs().answer(kv::mrNo, u8("您确定要删除当前商品大类么？"));
    s.click("删除大类");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderClassGLDL where LBDM='OG260100001'")),
              QStringList{QStringLiteral("3")});
    s.client.dialogs().answer(kv::mrYes, u8("您确定要删除当前商品大类么？"));
    s.click("删除大类");
    // The class table is searched by class and the two others by product, because the colour rows
    // name the product and carry no class.
    for (const char* table : {"OrderClassGLDL", "OrderClassGLSP", "OrderClassGLGG1"})
        EXPECT_EQ(s.server(QStringLiteral("select count(*) from %1 where LBDM='OG260100001' and (%2)")
                               .arg(QLatin1String(table), qstrcmp(table, "OrderClassGLDL") == 0
                                                              ? QStringLiteral("DLDM='03'")
                                                              : QStringLiteral("ProductID='C26001'"))),
                  QStringList{QStringLiteral("0")})
            << table;
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdDL")->rowCount(), 2);
}

// Removing a single product takes its colour rows along; otherwise they would stay for a product
// the fair no longer has.
TEST(FairScope, AnUnorderedProductGoesWithItsColours)
{
    ScopeSession s(UnorderedClass);
    s.row("grdDL", "DLDM", QStringLiteral("03"));
    s.row("grdSP", "ProductID", QStringLiteral("C26001"));
    s.client.dialogs().answer(kv::mrYes, u8("您确定要删除当前商品么？"));
    s.click("删除商品");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderClassGLSP where ProductID='C26001'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderClassGLGG1 where ProductID='C26001'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdSP")->rowCount(), 0);
}

// Removal is possible only without orders, and removing a dealer reaches its agent shops. F02 is
// refused first because of its order; with both orders gone, removing A01 takes F02 along, and F05
// alone remains.
TEST(FairScope, ARemovedDealerTakesItsShopsIndexesAndGroupsAndAnOrderingOneStays)
{
    // A01's own order gone; its agent shop F02 has one.
    ScopeSession s({QStringLiteral("INSERT INTO OrderClassSpdlZb (LBDM, CustomerID, GGDM, JE) VALUES "
                                   "('OG260100001', 'F02', '01', 100);")});
    // The lines are deleted before the head, so that no lines are left without their order.
    s.server(QStringLiteral("delete from OrdersGoodListMX where DJBH='DHA0100002'"));
    s.server(QStringLiteral("delete from OrdersGoodList where DJBH='DHA0100002'"));
    clickTab(s.form, u8("订货经销商信息设置"));
    s.row("grdJXS", "CustomerID", QStringLiteral("F02"));
    s.client.dialogs().answer(kv::mrOk, u8("当前经销商已存在订货单，不能删除！！！"));
    s.click("删除经销商");
    s.server(QStringLiteral("delete from OrdersGoodListMX where DJBH='DHF0200001'"));
    s.server(QStringLiteral("delete from OrdersGoodList where DJBH='DHF0200001'"));
    s.row("grdJXS", "CustomerID", QStringLiteral("A01"));
    s.client.dialogs().answer(kv::mrYes, u8("请确定要删除当前选择的经销商么？"));
    s.click("删除经销商");
    EXPECT_EQ(s.server(QStringLiteral("select CustID from OrderClassGLJXS where LBDM='OG260100001'")),
              QStringList{QStringLiteral("F05")});
    // Includes the index row which the fixture gave to F02. A removal that cleared A01's rows
    // alone would leave one here.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderClassSpdlZb where LBDM='OG260100001'")),
              QStringList{QStringLiteral("0")});
    // The product groups assigned at this fair have to go along with their participant.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderGoodsMixProduct where LBDM='OG260100001'")),
              QStringList{QStringLiteral("0")});
    // The earlier fair's A01 stays.
    EXPECT_EQ(s.server(QStringLiteral("select CustID from OrderClassGLJXS where LBDM='OG250900001'")),
              QStringList{QStringLiteral("A01")});
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdJXS")->rowCount(), 1);
}

// A dealer whose own order is gone but whose shop F02 has one is not removed: F02 keeps its participant.
TEST(FairScope, ADealerWhoseShopOrderedStays)
{
    // Here the shop's order is left in place. A check that looked at A01's own orders alone would
    // let the removal pass and take away a participant that has ordered.
    ScopeSession s;
    s.server(QStringLiteral("delete from OrdersGoodListMX where DJBH='DHA0100002'"));
    s.server(QStringLiteral("delete from OrdersGoodList where DJBH='DHA0100002'"));
    clickTab(s.form, u8("订货经销商信息设置"));
    s.row("grdJXS", "CustomerID", QStringLiteral("A01"));
    s.client.dialogs().answer(kv::mrOk, u8("当前经销商已存在订货单，不能删除！！！"));
    s.click("删除经销商");
    EXPECT_EQ(s.server(QStringLiteral("select CustID from OrderClassGLJXS where LBDM='OG260100001' order by CustID")),
              (QStringList{QStringLiteral("A01"), QStringLiteral("F02"), QStringLiteral("F05")}));
}

// The removal goes downwards and not upwards: without F02 the dealer A01 stays, along with its two
// index rows.
TEST(FairScope, ARemovedShopLeavesItsDealer)
{
    ScopeSession s;
    s.server(QStringLiteral("delete from OrdersGoodListMX where DJBH='DHF0200001'"));
    s.server(QStringLiteral("delete from OrdersGoodList where DJBH='DHF0200001'"));
    clickTab(s.form, u8("订货经销商信息设置"));
    s.row("grdJXS", "CustomerID", QStringLiteral("F02"));
    s.client.dialogs().answer(kv::mrYes, u8("请确定要删除当前选择的经销商么？"));
    s.click("删除经销商");
    EXPECT_EQ(s.server(QStringLiteral("select CustID from OrderClassGLJXS where LBDM='OG260100001' order by CustID")),
              (QStringList{"A01", "F05"}));
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderClassSpdlZb where LBDM='OG260100001'")),
              QStringList{QStringLiteral("2")});
}

// One press must give all three participants, F05 included, a new operator name and code, in one
// server call, even with a second press in between.
TEST(FairScope, CodesAreGeneratedOnceForEveryParticipant)
{
    ScopeSession s;
    clickTab(s.form, u8("订货经销商信息设置"));
    // Kept for comparison, since the generated values cannot be known in advance.
    const QStringList before =
        s.server(QStringLiteral("select Operator, Code from OrderClassGLJXS where LBDM='OG260100001' order by CustID"));
    s.client.dialogs().answer(kv::mrOk, u8("经销商操作用户名以及验证码生成完成..."));
    // Pressed again while the first press's call lets events through.
    QTimer::singleShot(0, s.form, [&s] { kv::clickButton(s.form, u"RzBitBtn14"); });
    s.click("生成验证码");
    const QStringList after =
        s.server(QStringLiteral("select Operator, Code from OrderClassGLJXS where LBDM='OG260100001' order by CustID"));
    // Asserted first: three participants must be there for the check of the single rows to mean
    // anything.
    ASSERT_EQ(after.size(), 3);
    EXPECT_NE(after, before);
    // A row is the operator and the code joined by a colon, so the two together have ten
    // characters.
    for (const QString& row : after)
        EXPECT_EQ(row.size(), 11) << row.toStdString();
    // One call for two presses: the second press was ignored while the first was still running.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR"))
                  .filter(QStringLiteral("ST_JOrderGoodJXSOperatorSet"))
                  .size(),
              1);
}

// The index window lists all classes of the fair, whether or not A01 has an index row for them.
// The test covers the three outcomes on saving: a row emptied to zeros disappears, a row with its
// first value is created, and a row with some values left is kept.
TEST(FairScope, AnIndexRowExistsOnlyForAClassWithANonZeroIndex)
{
    ScopeSession s(UnorderedClass);
    clickTab(s.form, u8("订货经销商信息设置"));
    s.row("grdJXS", "CustomerID", QStringLiteral("A01"));
    s.client.dialogs().onModal(QStringLiteral("OrderIndexSet"), [](QWidget* dlg) {
        // Three rows are the fair's classes 01 and 02 and the fixture's 03; waiting for the full
        // number avoids typing into a list that is still filling.
        whenReady(
            dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() == 3; },
            [dlg] {
                auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
                // The class added after the indexes were set is listed empty.
                const int added = rowOf(grid, QStringLiteral("DLDM"), QStringLiteral("03"));
                EXPECT_TRUE(grid->cellText(added, grid->columnOfField(QStringLiteral("KSSL"))).trimmed().isEmpty());
                // Class 02 has its four values set to 0 one after the other, so no index remains
                // and its stored row must go.
                const int second = rowOf(grid, QStringLiteral("DLDM"), QStringLiteral("02"));
                for (const char* field : {"KSSL", "YSSL", "ZBSL", "JE"})
                    typeInGrid(grid, second, QString::fromLatin1(field), QStringLiteral("0"));
                // A single value is enough for a row: class 03 is saved with 2, and its untouched
                // fields read back as dashes.
                typeInGrid(grid, added, QStringLiteral("KSSL"), QStringLiteral("2"));
                // Class 01 loses its amount only. Its quantities 10, 20 and 300 keep the row
                // alive, with 0 as the amount.
                typeInGrid(grid, rowOf(grid, QStringLiteral("DLDM"), QStringLiteral("01")), QStringLiteral("JE"),
                           QStringLiteral("0"));
                clickCaption(dlg, u8("确定"));
            });
    });
    s.click("添加/修改大类指标");
    EXPECT_EQ(s.server(QStringLiteral("select GGDM, KSSL, YSSL, ZBSL, JE from OrderClassSpdlZb where "
                                      "LBDM='OG260100001' and CustomerID='A01' order by GGDM")),
              (QStringList{"01:10:20:300:0", "03:2:-:-:-"}));
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdZB")->rowCount(), 2);
}

// The class index is removed after a question, the product group without one being scripted. Both
// removals act on the current row of their grid, under the participant chosen first.
TEST(FairScope, IndexesAndGroupsAreRemovedOneByOne)
{
    ScopeSession s;
    clickTab(s.form, u8("订货经销商信息设置"));
    s.row("grdJXS", "CustomerID", QStringLiteral("A01"));
    s.row("grdZB", "GGDM", QStringLiteral("02"));
    s.client.dialogs().answer(kv::mrYes, u8("请确定要删除当前商品大类的指标数..."));
    s.click("删除大类指标");
    EXPECT_EQ(s.server(QStringLiteral("select GGDM from OrderClassSpdlZb where LBDM='OG260100001'")),
              QStringList{QStringLiteral("01")});
    s.click("删除商品组");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderGoodsMixProduct where LBDM='OG260100001'")),
              QStringList{QStringLiteral("0")});
    // The grid with the group's products must empty too, as it would otherwise show the lines of a
    // group that has been removed.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdMixSP")->rowCount(), 0);
}

// The window of that name that a settings button opened.
kv::Form* openedWindow(const QString& name)
{
    // These windows are not modal, so the dialog script does not hand them over. The visibility
    // test skips windows of that name which are closed but not yet destroyed. The result is null
    // if none is open, so callers assert on it first.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            if (auto* form = qobject_cast<kv::Form*>(w))
                return form;
    return nullptr;
}

// What differs between the two settings windows, which otherwise take the same steps. The word is
// put in front of the messages, and the taken code and name exist in the starting data.
struct CodeListCase {
    const char* button;
    const char* window;
    const char* word;
    const char* takenCode;
    const char* takenName;
    const char* table;
    const char* codeField;
};

const CodeListCase codeLists[] = {
    {"款向设置", "KuanXiang", "款向", "K1", "基本款", "OrderKuanXiang", "KXDM"},
    {"波段设置", "PoDuan", "波段", "P1", "第一波", "OrderPoDuan", "PDDM"},
};

// One new entry is corrected step by step: taken code with a new name, new code with a taken name,
// then both new. Each refusal leaves the entry open, so the next step goes on from it.
TEST(FairScope, StyleDirectionsAndWavesRefuseATakenCodeOrName)
{
    for (const CodeListCase& c : codeLists) {
        SCOPED_TRACE(c.window);
        // A session for each case, so the second window does not meet what the first has left.
        ScopeSession s;
        s.click(c.button);
        kv::Form* list = openedWindow(QString::fromLatin1(c.window));
        ASSERT_NE(list, nullptr);
        const QString word = u8(c.word);
        clickCaption(list, u8("新增"));
        typeKeys(list, u"RZ1", QString::fromLatin1(c.takenCode));
        type(list, u"RZ2", u8("新名称"));
        s.client.dialogs().answer(kv::mrOk, word + u8("代号重复,请重新输入！"));
        clickCaption(list, u8("保存"));
        typeKeys(list, u"RZ1", QStringLiteral("N1"));
        type(list, u"RZ2", u8(c.takenName));
        s.client.dialogs().answer(kv::mrOk, word + u8("名称重复,请重新输入！"));
        clickCaption(list, u8("保存"));
        type(list, u"RZ2", u8("新名称"));
        type(list, u"RZ3", u8("备注一"));
        clickCaption(list, u8("保存"));
        // The whole row is read, so the expected text also depends on the table having code, name
        // and remark in this order.
        EXPECT_EQ(s.server(QStringLiteral("select * from %1 where %2='N1'")
                               .arg(QLatin1String(c.table), QLatin1String(c.codeField))),
                  QStringList{u8("N1:新名称:备注一")});
        // Editing without changing code or name skips the tests.
        clickCaption(list, u8("修改"));
        // The code identifies the stored row and is locked during a change.
        EXPECT_TRUE(kv::widgetByName<QLineEdit>(list, u"RZ1")->isReadOnly());
        type(list, u"RZ3", u8("备注二"));
        clickCaption(list, u8("保存"));
        EXPECT_EQ(s.server(QStringLiteral("select Remark from %1 where %2='N1'")
                               .arg(QLatin1String(c.table), QLatin1String(c.codeField))),
                  QStringList{u8("备注二")});
        list->close();
    }
}

// Searching reads the list again and would drop the row being edited. The text K2 is typed before
// 修改, so the button has something to search for, and the unchanged two rows show that the press
// was ignored.
TEST(FairScope, ASearchWhileARowIsEditedDoesNothing)
{
    ScopeSession s;
    s.click("款向设置");
    kv::Form* list = openedWindow(QStringLiteral("KuanXiang"));
    ASSERT_NE(list, nullptr);
    auto* grid = kv::widgetByName<kv::DataGrid>(list, u"DBGridEh1");
    clickCaption(list, u8("查找"));
    typeKeys(list, u"cxTextEdit1", QStringLiteral("K2"));
    clickCaption(list, u8("修改"));
    // Pressed by its component name, and the save button still being on afterwards shows that the
    // edit goes on.
    kv::clickButton(list, u"RzBitBtn1");
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_TRUE(enabled(list, u"btnSave"));
    s.client.dialogs().answer(kv::mrYes, u8("当前更改将被取消，请确认是否继续？"));
    clickCaption(list, u8("取消"));
    // The same press with the same text works once the edit is cancelled, which proves that the
    // edit alone had blocked it.
    kv::clickButton(list, u"RzBitBtn1");
    EXPECT_EQ(grid->rowCount(), 1);
    list->close();
}

// The trigger lets K9 pass the window's own tests, since the code is not taken, and fail at the
// insert. The failure has to reach the operator as a message and the error log as an entry, with
// no row stored.
TEST(FairScope, AStyleDirectionTheServerRefusesIsShownAndLogged)
{
    ScopeSession s(
        {QStringLiteral("CREATE TRIGGER refuse_style BEFORE INSERT ON OrderKuanXiang WHEN NEW.KXDM='K9' BEGIN "
                        "SELECT RAISE(ABORT, 'refused'); END;")});
    s.click("款向设置");
    kv::Form* list = openedWindow(QStringLiteral("KuanXiang"));
    ASSERT_NE(list, nullptr);
    clickCaption(list, u8("新增"));
    typeKeys(list, u"RZ1", QStringLiteral("K9"));
    type(list, u"RZ2", u8("拒绝款"));
    s.client.dialogs().answer(kv::mrOk, u8("代码重复，记录更新失败！"));
    clickCaption(list, u8("保存"));
    EXPECT_TRUE(errorLog().contains(u8("代码重复，记录更新失败！")));
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderKuanXiang where KXDM='K9'")),
              QStringList{QStringLiteral("0")});
    // The refused entry is still open, so closing the window can ask about it.
    s.client.dialogs().allowMessages(kv::mrYes);
    list->close();
}

// Creates a mix from scratch. The head's code is corrected after the refusal, and the product
// picker is opened from the unsaved mix, so head and lines reach the server together with the last
// 保存.
TEST(FairScope, AMixRefusesATakenCodeAndTakesEachProductOnce)
{
    ScopeSession s;
    clickTab(s.form, u8("订货经销商信息设置"));
    s.click("商品组设置");
    kv::Form* mixes = openedWindow(QStringLiteral("OrdProductMixSet"));
    ASSERT_NE(mixes, nullptr);
    clickCaption(mixes, u8("新增"));
    typeKeys(mixes, u"edtCode", QStringLiteral("M01"));
    type(mixes, u"edtName", u8("秋季组"));
    s.client.dialogs().answer(kv::mrOk, u8("组合代码已存在，请重新输入代码！！！"));
    clickCaption(mixes, u8("保存"));
    typeKeys(mixes, u"edtCode", QStringLiteral("M02"));
    s.client.dialogs().onModal(QStringLiteral("TOrdMix_ProductSel"), [](QWidget* dlg) {
        whenShown(dlg, [dlg] {
            // No condition: every product of the fair.
            clickCaption(dlg, u8("查询"));
            EXPECT_EQ(listed(dlg, "ProductID"), (QStringList{"A26001", "A26002", "B26001"}));
            // A26001 is taken first and then comes up again under 全选. Three chosen rows, and not
            // four, show that a product is not taken twice.
            kvtest::doubleClickPickerRow(dlg, QStringLiteral("ProductID"), QStringLiteral("A26001"));
            clickCaption(dlg, u8("全选"));
            EXPECT_EQ(dataSet(dlg, "Chosen")->recordCount(), 3);
            clickCaption(dlg, u8("确定"));
        });
    });
    clickCaption(mixes, u8("添加商品"));
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(mixes, u"DBGridEh2")->rowCount(), 3);
    clickCaption(mixes, u8("保存"));
    EXPECT_EQ(s.server(QStringLiteral("select MixProductName, LBDM, Stop from OrdMixProduct where MixProductID='M02'")),
              QStringList{u8("秋季组:OG260100001:0")});
    // The quantity was never typed: a line from the picker starts with 1, which also gets it past
    // the check for missing quantities.
    EXPECT_EQ(s.server(QStringLiteral("select ProductID, SL from OrdMixProductMX where MixProductID='M02' order by "
                                      "ProductID")),
              (QStringList{"A26001:1", "A26002:1", "B26001:1"}));
    mixes->close();
}

// The zero is put straight into the table, since the test needs a line that is already stored that
// way. The name is changed only to have something to save, and the old name on the server shows
// that nothing of the mix was written.
TEST(FairScope, AMixWithALineWithoutQuantityIsNotSaved)
{
    ScopeSession s;
    s.server(QStringLiteral("update OrdMixProductMX set SL=0 where MixProductID='M01' and ProductID='B26001'"));
    clickTab(s.form, u8("订货经销商信息设置"));
    s.click("商品组设置");
    kv::Form* mixes = openedWindow(QStringLiteral("OrdProductMixSet"));
    ASSERT_NE(mixes, nullptr);
    clickCaption(mixes, u8("修改"));
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(mixes, u"edtCode")->isReadOnly());
    type(mixes, u"edtName", u8("改名"));
    s.client.dialogs().answer(kv::mrOk, u8("明细商品存在数量为0或空的，请检查！！！"));
    clickCaption(mixes, u8("保存"));
    EXPECT_EQ(s.server(QStringLiteral("select MixProductName from OrdMixProduct where MixProductID='M01'")),
              QStringList{u8("春季基本组")});
    s.client.dialogs().allowMessages(kv::mrYes);
    mixes->close();
}

// Mixes M01 and M02 are chosen in the picker for A01, and each must end up with one row. M01 needs
// the care here, because it may already be assigned when it is chosen again.
TEST(FairScope, AMixIsAssignedOncePerParticipant)
{
    ScopeSession s({QStringLiteral("INSERT INTO OrdMixProduct (MixProductID, MixProductName, LBDM, Stop) VALUES "
                                   "('M02', '夏季组', 'OG260100001', '0'), ('M03', '停用组', 'OG260100001', '1');")});
    clickTab(s.form, u8("订货经销商信息设置"));
    // The mixes are assigned to the participant that is current in this grid.
    s.row("grdJXS", "CustomerID", QStringLiteral("A01"));
    s.client.dialogs().onModal(QStringLiteral("OrdMixProSel"), [](QWidget* dlg) {
        whenReady(
            dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() > 0; },
            [dlg] {
                // Stopped mixes are not offered.
                EXPECT_EQ(listed(dlg, "MixProductID"), (QStringList{"M01", "M02"}));
                kvtest::doubleClickPickerRow(dlg, QStringLiteral("MixProductID"), QStringLiteral("M01"));
                kvtest::doubleClickPickerRow(dlg, QStringLiteral("MixProductID"), QStringLiteral("M02"));
                clickCaption(dlg, u8("确定"));
            });
    });
    s.click("添加商品组");
    EXPECT_EQ(s.server(QStringLiteral("select MixProductID from OrderGoodsMixProduct where LBDM='OG260100001' and "
                                      "CustomerID='A01' order by MixProductID")),
              (QStringList{"M01", "M02"}));
    // Two rows in the window too, so it shows the assignments as stored.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdMix")->rowCount(), 2);
}

// Two more mixes beside the demo's M01 (A26001, B26001): M02 with A26002 and the stopped M03.
const QStringList MoreMixes = {
    QStringLiteral("INSERT INTO OrdMixProduct (MixProductID, MixProductName, LBDM, Stop) VALUES "
                   "('M02', '夏季组', 'OG260100001', '0'), ('M03', '停用组', 'OG260100001', '1');"),
    QStringLiteral("INSERT INTO OrdMixProductMX (MixProductID, ProductID, SL) VALUES ('M02', 'A26002', 1), "
                   "('M03', 'B26001', 1);"),
};

// Runs the search with different boxes filled, then once more to see the product lines follow the
// mix found.
TEST(FairScope, TheMixSearchFindsMixesByTheirTextsAndProducts)
{
    ScopeSession s(MoreMixes);
    clickTab(s.form, u8("订货经销商信息设置"));
    s.click("商品组设置");
    kv::Form* mixes = openedWindow(QStringLiteral("OrdProductMixSet"));
    ASSERT_NE(mixes, nullptr);
    // The panel is hidden until 查找 is pressed, so its boxes would not be reachable for an operator
    // before that.
    EXPECT_FALSE(kv::widgetByName<QWidget>(mixes, u"SearchPanel")->isVisible());
    clickCaption(mixes, u8("查找"));
    ASSERT_TRUE(kv::widgetByName<QWidget>(mixes, u"SearchPanel")->isVisible());
    struct Case {
        const char* code;
        const char* name;
        const char* product;
        bool stopped;
        QStringList found;
    };
    // The lower-case m0 and b26 show that case does not matter and that the beginning of a text is
    // enough. The stopped box does not add mixes but switches to the stopped ones: M03 alone,
    // without M01 and M02. The code with a quote must be searched for as text and find nothing.
    const Case cases[] = {
        {"", "", "", false, {"M01", "M02"}}, {"m0", "", "", false, {"M01", "M02"}}, {"", "夏", "", false, {"M02"}},
        {"", "", "b26", false, {"M01"}},     {"", "", "", true, {"M03"}},           {"", "", "B26001", true, {"M03"}},
        {"M'", "", "", false, {}},
    };
    for (const Case& c : cases) {
        // Every box is set in each round, so nothing of the round before takes part in the search.
        kv::widgetByName<QLineEdit>(mixes, u"edtFindCode")->setText(u8(c.code));
        kv::widgetByName<QLineEdit>(mixes, u"edtFindName")->setText(u8(c.name));
        kv::widgetByName<QLineEdit>(mixes, u"edtFindProductID")->setText(u8(c.product));
        kv::widgetByName<QCheckBox>(mixes, u"chkFindStop")->setChecked(c.stopped);
        kv::clickButton(mixes, u"btnFind");
        EXPECT_EQ(listed(mixes, "MixProductID"), c.found) << c.code << c.name << c.product;
    }
    // The found mix's products are shown.
    kv::widgetByName<QLineEdit>(mixes, u"edtFindCode")->clear();
    kv::widgetByName<QLineEdit>(mixes, u"edtFindName")->setText(u8("夏季"));
    kv::widgetByName<QLineEdit>(mixes, u"edtFindProductID")->clear();
    kv::widgetByName<QCheckBox>(mixes, u"chkFindStop")->setChecked(false);
    kv::clickButton(mixes, u"btnFind");
    // M02 has A26002 as its one product, while M01 has two others, so this grid shows whether the
    // lines belong to the mix found.
    auto* lines = kv::widgetByName<kv::DataGrid>(mixes, u"DBGridEh2");
    ASSERT_EQ(lines->rowCount(), 1);
    EXPECT_EQ(lines->cellText(0, lines->columnOfField(QStringLiteral("ProductID"))).trimmed(), "A26002");
    mixes->close();
}

// Locating moves the cursor in the list without narrowing it. The test goes from M01 to M02 by
// name and back by code, then leaves without choosing, so nothing may be assigned.
TEST(FairScope, TheMixPickerLocatesAMixByCodeOrNameAndAlternatesItsRows)
{
    ScopeSession s(MoreMixes);
    clickTab(s.form, u8("订货经销商信息设置"));
    s.row("grdJXS", "CustomerID", QStringLiteral("A01"));
    s.client.dialogs().onModal(QStringLiteral("OrdMixProSel"), [](QWidget* dlg) {
        whenReady(
            // Ready once the first mix's products are read too: a locate while they are read would
            // find the list still filling.
            dlg,
            [dlg] {
                return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() > 0
                       && dataSet(dlg, "Details")->isActive();
            },
            [dlg] {
                for (const char16_t* name : {u"DBGridEh1", u"DBGridEh2"}) {
                    auto* grid = kv::widgetByName<kv::DataGrid>(dlg, name);
                    EXPECT_TRUE(grid->alternatingRowColors());
                    EXPECT_EQ(grid->palette().color(QPalette::AlternateBase), QColor(0xF7, 0xFD, 0xC5));
                }
                kv::DataSet* mixes = dataSet(dlg, "Temp");
                // Read from the dataset, so it tells the mix the picker itself works with.
                const auto current = [mixes] { return mixes->fieldByName(u"MixProductID").asString().trimmed(); };
                auto* text = kv::widgetByName<QLineEdit>(dlg, u"edtLocate");
                // Entry 1 of the box is the name and entry 0 the code.
                kv::widgetByName<QComboBox>(dlg, u"cbLocate")->setCurrentIndex(1);
                // A name is found whole, case aside; Enter locates as the button does.
                text->setText(u8("夏"));
                kv::clickButton(dlg, u"btnLocate");
                // 夏 is only a part of 夏季组, so nothing matches and the cursor stays on M01.
                EXPECT_EQ(current(), QStringLiteral("M01"));
                text->setText(u8("夏季组"));
                QTest::keyClick(text, Qt::Key_Return);
                EXPECT_EQ(current(), QStringLiteral("M02"));
                // The lower grid must have followed the cursor to M02, whose one product is
                // A26002.
                auto* products = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh2");
                ASSERT_EQ(products->rowCount(), 1);
                EXPECT_EQ(products->cellText(0, products->columnOfField(QStringLiteral("ProductID"))).trimmed(),
                          "A26002");
                kv::widgetByName<QComboBox>(dlg, u"cbLocate")->setCurrentIndex(0);
                // The small m finds M01 all the same.
                text->setText(QStringLiteral("m01"));
                kv::clickButton(dlg, u"btnLocate");
                EXPECT_EQ(current(), QStringLiteral("M01"));
                clickCaption(dlg, u8("退出"));
            });
    });
    s.click("添加商品组");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from OrderGoodsMixProduct where CustomerID='A01' and "
                                      "MixProductID='M02'")),
              QStringList{QStringLiteral("0")});
}

// Moves to another mix just while the products of the first are being read. If the late answer for
// M01 were simply shown, the lower grid would hold M01's products under M02.
TEST(FairScope, AMixLocatedWhileTheFirstMixsProductsAreReadShowsItsOwnProducts)
{
    ScopeSession s(MoreMixes);
    clickTab(s.form, u8("订货经销商信息设置"));
    s.row("grdJXS", "CustomerID", QStringLiteral("A01"));
    // Tells whether the moment was met. Without it the test could pass although the cursor had
    // never been moved during the read.
    bool moved = false;
    s.client.dialogs().onModal(QStringLiteral("OrdMixProSel"), [&moved](QWidget* dlg) {
        kv::DataSet* mixes = dataSet(dlg, "Temp");
        kv::DataSet* products = dataSet(dlg, "Details");
        // A zero timer fires in every event pass; the one with the list filled and the first mix's
        // products not yet in is the pass of their read.
        auto* each = new QTimer(dlg);
        QObject::connect(each, &QTimer::timeout, dlg, [dlg, each, mixes, products, &moved] {
            // Waits for the gap between the two reads: the mixes are in, the products are not.
            if (!mixes->isActive() || mixes->isEmpty() || products->isActive())
                return;
            // Stopped before the button is pressed, because that press may let events through and
            // the timer would fire into this function again.
            each->stop();
            moved = true;
            kv::widgetByName<QLineEdit>(dlg, u"edtLocate")->setText(QStringLiteral("m02"));
            kv::clickButton(dlg, u"btnLocate");
        });
        each->start(0);
        // M02 has one product and M01 has two, so a count of 1 can be reached only with the right
        // lines. The stopped timer makes sure that the move came first.
        whenReady(
            dlg, [each, products] { return !each->isActive() && products->isActive() && products->recordCount() == 1; },
            [dlg, mixes] {
                EXPECT_EQ(mixes->fieldByName(u"MixProductID").asString().trimmed(), QStringLiteral("M02"));
                auto* lines = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh2");
                ASSERT_EQ(lines->rowCount(), 1);
                EXPECT_EQ(lines->cellText(0, lines->columnOfField(QStringLiteral("ProductID"))).trimmed(), "A26002");
                clickCaption(dlg, u8("退出"));
            });
    });
    s.click("添加商品组");
    EXPECT_TRUE(moved);
}

// Two cells are typed: the size number of the first row and the share of the last one. Enter in
// the last one has to raise the question, save and close the window, as the handler presses no
// button.
TEST(FairScope, SizeNumbersAreSavedByEnterInTheLastCellAfterTheQuestion)
{
    ScopeSession s;
    s.client.dialogs().onModal(QStringLiteral("OrderSPDLSizeNumbSet"), [&s](QWidget* dlg) {
        whenReady(
            dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() == 2; },
            [&s, dlg] {
                auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
                EXPECT_EQ(grid->cellText(0, grid->columnOfField(QStringLiteral("DLMC"))), u8("上衣"));
                typeInGrid(grid, 0, QStringLiteral("SizeInNumb"), QStringLiteral("6"));
                // Scripted between the two entries, because the second Enter already raises the
                // question.
                s.client.dialogs().answer(kv::mrYes, u8("请问确定保存修改的内容么？"));
                typeInGrid(grid, 1, QStringLiteral("FrameRate"), QStringLiteral("45"));
            });
    });
    s.click("尺码数设置");
    // The cells that were not typed into keep their values: 60 as the share of 01 and 4 as the
    // size number of 02.
    EXPECT_EQ(s.server(QStringLiteral("select DLDM, SizeInNumb, FrameRate from OrderClassGLDL where LBDM='OG260100001' "
                                      "order by DLDM")),
              (QStringList{"01:6:60", "02:4:45"}));
}

// A number typed into a size-number cell (a spin box) is written to its row at Enter, which then
// moves on as it does over cells not being typed into: to the row's share, from the share to the
// next row's size number, and from the last row's share to the save. The editor is opened by F2
// or by typing straight into the cell.
TEST(FairScope, EnterInATypedSizeNumberWritesItAndMovesOn)
{
    for (const CellTyping way : {CellTyping::AfterF2, CellTyping::Straight}) {
        SCOPED_TRACE(way == CellTyping::AfterF2 ? "F2" : "straight");
        // The session is new for each way of typing, so the second round starts from the same
        // numbers as the first and not from the saved ones.
        ScopeSession s;
        s.client.dialogs().onModal(QStringLiteral("OrderSPDLSizeNumbSet"), [&s, way](QWidget* dlg) {
            whenReady(
                dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() == 2; },
                [&s, way, dlg] {
                    auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
                    kv::DataSet* set = grid->dataSet();
                    const QString size = QStringLiteral("SizeInNumb");
                    const QString share = QStringLiteral("FrameRate");
                    // Gives the cursor's place as row and field, for example 0:FrameRate. The
                    // view's column is turned back into the grid's before the field name is taken.
                    const auto at = [grid] {
                        const int column = grid->gridColumnAt(grid->currentIndex().column());
                        return QStringLiteral("%1:%2").arg(grid->currentRow()).arg(grid->column(column).fieldName);
                    };
                    // The value must be in the dataset's row after Enter, not just in the editor,
                    // and the dataset must still stand on that row; recNo counts from 0 here.
                    typeInGrid(grid, 0, size, QStringLiteral("7"), way);
                    EXPECT_EQ(set->recNo(), 0);
                    EXPECT_EQ(set->fieldByName(size).asString(), QStringLiteral("7"));
                    EXPECT_EQ(at(), QStringLiteral("0:FrameRate"));
                    // From the last editable cell of the first row, Enter goes to the size number
                    // of the next row.
                    typeInGrid(grid, 0, share, QStringLiteral("55"), way);
                    EXPECT_EQ(at(), QStringLiteral("1:SizeInNumb"));
                    typeInGrid(grid, 1, size, QStringLiteral("12"), way);
                    EXPECT_EQ(set->recNo(), 1);
                    EXPECT_EQ(set->fieldByName(size).asString(), QStringLiteral("12"));
                    EXPECT_EQ(at(), QStringLiteral("1:FrameRate"));
                    s.client.dialogs().answer(kv::mrYes, u8("请问确定保存修改的内容么？"));
                    // Enter in the very last cell leads to the save, so the position is not asked
                    // for afterwards.
                    typeInGrid(grid, 1, share, QStringLiteral("45"), way);
                });
        });
        s.click("尺码数设置");
        EXPECT_EQ(s.server(QStringLiteral("select DLDM, SizeInNumb, FrameRate from OrderClassGLDL where "
                                          "LBDM='OG260100001' order by DLDM")),
                  (QStringList{"01:7:55", "02:12:45"}));
    }
}

// Three participants are listed with their total amounts. A lower rate of 70 is typed for A01 and
// saved, while its upper rate of 120 stays.
TEST(FairScope, IndexRangesShowEachParticipantsTotalAndSaveTheRates)
{
    ScopeSession s;
    clickTab(s.form, u8("订货经销商信息设置"));
    s.client.dialogs().onModal(QStringLiteral("OrdCustIndexScopey"), [](QWidget* dlg) {
        whenReady(
            dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() == 3; },
            [dlg] {
                auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
                const int a01 = rowOf(grid, QStringLiteral("CustID"), QStringLiteral("A01"));
                EXPECT_EQ(grid->cellText(a01, grid->columnOfField(QStringLiteral("JE"))).remove(u',').toDouble(),
                          50000);
                typeInGrid(grid, a01, QStringLiteral("MinCompRote"), QStringLiteral("70"));
                // Enter moved on to the upper rate.
                EXPECT_EQ(grid->gridColumnAt(grid->currentIndex().column()),
                          grid->columnOfField(QStringLiteral("MaxCompRote")));
                clickCaption(dlg, u8("确定"));
            });
    });
    s.click("指标范围");
    EXPECT_EQ(s.server(QStringLiteral("select MinCompRote, MaxCompRote from OrderClassGLJXS where LBDM='OG260100001' "
                                      "and CustID='A01'")),
              QStringList{QStringLiteral("70:120")});
}

// The picker's "指标完成率范围值" rates go into every participant row of the fair; a zero rate leaves its
// column as it was.
TEST(FairScope, AddedParticipantsTakeThePickersRates)
{
    // The fixture adds dealer A09, who is not at the fair yet, so there is someone to add next to
    // the three participants already there.
    ScopeSession s({QStringLiteral("INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, "
                                   "DefStock, QYDM, LBDM, Stop, IsSelfShopBigArea) VALUES ('A09', '新代理商', '4', "
                                   "'0102', '000', 'CK01', 'A09', '01', '01', '1', '0');")});
    clickTab(s.form, u8("订货经销商信息设置"));
    s.client.dialogs().onModal(QStringLiteral("TCustomerSel1"), [&s](QWidget* dlg) {
        // Waits for A09 itself and not just for rows, because this is the row the test is going to
        // mark.
        whenReady(
            dlg, [dlg] { return listed(dlg, "CustomerID").contains(QStringLiteral("A09")); },
            [&s, dlg] {
                EXPECT_TRUE(kv::widgetByName<QWidget>(dlg, u"RzGroupBox2")->isVisible());
                auto* low = kv::widgetByName<QLineEdit>(dlg, u"Edit1");
                auto* high = kv::widgetByName<QLineEdit>(dlg, u"RzEdit1");
                low->setFocus();
                // The box drops the letter as it is typed, so 7x5 leaves 75. A text put in at
                // once, like 1..2 further down, does not pass this filter and is checked when the
                // box is left.
                QTest::keyClicks(low, QStringLiteral("7x5"));
                EXPECT_EQ(low->text(), QStringLiteral("75"));
                // A pasted text that is no number is refused on leaving.
                high->setFocus();
                high->setText(QStringLiteral("1..2"));
                s.client.dialogs().answer(kv::mrOk, u8("非法数据，请重新输入！"));
                QTest::keyClick(high, Qt::Key_Return);
                // Zero means that this rate is not to be set.
                high->setText(QStringLiteral("0"));
                EXPECT_TRUE(kvtest::doubleClickPickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("A09")));
                kv::clickButton(dlg, u"RzBitBtn2");
            });
    });
    s.click("添加经销商");
    // The lower rate of 75 is in all four rows, old and new. The upper rate keeps 120 in the three
    // old rows, and in A09's new row it was never set, so isnull turns it into -1.
    EXPECT_EQ(s.server(QStringLiteral("select CustID, MinCompRote, isnull(MaxCompRote,-1) from OrderClassGLJXS where "
                                      "LBDM='OG260100001' order by CustID")),
              (QStringList{"A01:75:120", "A09:75:-1", "F02:75:120", "F05:75:120"}));
}

// The window lists the two products of class 01, so the class is chosen first. The short code goes
// into the second row, which is A26002, and is stored only after the question is answered with
// Yes.
TEST(FairScope, ShortCodesAreSavedAfterTheQuestion)
{
    ScopeSession s;
    s.row("grdDL", "DLDM", QStringLiteral("01"));
    s.client.dialogs().onModal(QStringLiteral("OrderSpSingleCodeSet"), [&s](QWidget* dlg) {
        whenReady(
            dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() == 2; },
            [&s, dlg] {
                auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
                // The style direction is shown by its name, although the table holds its code.
                EXPECT_EQ(grid->cellText(1, grid->columnOfField(QStringLiteral("KXMC"))), u8("时尚款"));
                typeInGrid(grid, 1, QStringLiteral("SPSingleCode"), QStringLiteral("X2"));
                s.client.dialogs().answer(kv::mrYes, u8("请问确定保存修改的内容么？"));
                clickCaption(dlg, u8("保存"));
            });
    });
    s.click("商品简码、款向及波段设置");
    EXPECT_EQ(s.server(QStringLiteral("select SPSingleCode from OrderClassGLSP where LBDM='OG260100001' and "
                                      "ProductID='A26002'")),
              QStringList{QStringLiteral("X2")});
}

// The fixture adds a fair that is completed but not stopped, so both reasons for locking can be
// tested: this one through NoticeEnd and the earlier fair by its own state.
TEST(FairScope, AStoppedOrCompletedFairDisablesEveryButtonOfBothPages)
{
    ScopeSession s({QStringLiteral("INSERT INTO OrderClass (LBDM, LBMC, DJRQ, Checked, Stop, NoticeEnd) VALUES "
                                   "('OG240100001', '已完成', '2024-01-01 00:00:00', '1', '0', '1');")});
    const QStringList buttons = {"RzBitBtn4",  "RzBitBtn5",  "RzBitBtn6",  "RzBitBtn7",  "RzBitBtn8",
                                 "RzBitBtn9",  "RzBitBtn10", "RzBitBtn11", "RzBitBtn12", "RzBitBtn13",
                                 "RzBitBtn14", "RzBitBtn15", "RzBitBtn16", "RzBitBtn17", "RzBitBtn18",
                                 "RzBitBtn19", "RzBitBtn20", "RzBitBtn21", "RzBitBtn22"};
    // First shown to be on at the current fair. Without this a button that is always off would
    // pass the second half.
    for (const QString& b : buttons)
        EXPECT_TRUE(kv::widgetByName<QPushButton>(s.form, b)->isEnabled()) << b.toStdString();
    for (const QString& fair : {Earlier, QStringLiteral("OG240100001")}) {
        // Choosing the fair in the list is enough; no refresh is needed for the buttons of both
        // pages to follow.
        s.row("DBGridEh1", "LBDM", fair);
        for (const QString& b : buttons)
            EXPECT_FALSE(kv::widgetByName<QPushButton>(s.form, b)->isEnabled()) << b.toStdString();
    }
}

} // namespace
