/*
 * Exercises the product form from entry to deletion: defaults and checks of a new product, its
 * colours and sizes, copy and paste, search, pictures and the rights of a shop operator. A test
 * works the form through its widgets, looks at the form's data sets for the unsaved state and
 * queries the server for what was stored. CDS_Main holds the products, while CDS_Guige1 and
 * CDS_Guige2 hold the colours and sizes of the current one. Modal pickers need a handler
 * registered before the click that opens them; the group picker stays open and is handled after
 * the click.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/CardView.h"
#include "kv/widgets/DataGrid.h"

#include "ProductsFixture.h"

namespace {

using kvtest::BasicsSession;

// Has the same form as convert(varchar(10), ..., 120) in the queries, so the two can be compared
// as text.
const QString kToday = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

kv::DataSet* mainSet(kv::Form* form) { return kvtest::dataSetOf(form, QStringLiteral("CDS_Main")); }

QString field(kv::Form* form, const char16_t* name) { return mainSet(form)->fieldByName(name).asString().trimmed(); }

// Chooses a group in the open group picker and confirms it.
void chooseGroup(const QString& group)
{
    // The group picker is looked up among the open forms because it does not block the click that
    // opened it. Visibility is checked too, so a hidden picker of the same name is not used.
    kv::Form* picker = nullptr;
    for (kv::Form* f : kv::Form::forms()) {
        if (f->objectName() == u"GroupGuigeSel" && f->isVisible())
            picker = f;
    }
    ASSERT_NE(picker, nullptr);
    kvtest::moveTo(picker, QStringLiteral("CDS_Main"), QStringLiteral("GroupID"), group);
    kv::clickButton(picker, u"RzBitBtn2");
    // Lets pending events run, so the form has taken over the group before the caller looks at it.
    QApplication::processEvents();
}

// Enters a product in an awkward order: save without a code, then colours and sizes, then a code
// that exists, then one that is too long. The lines chosen before the code was known must still be
// stored under the final code.
TEST(ProductArchive, ANewProductWithItsDefaultsColoursAndSizes)
{
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TProductList"));
    // The list starts complete, so its record count equals the number of rows in SpList.
    ASSERT_EQ(mainSet(form)->recordCount(), s.rows(QStringLiteral("select count(*) from SpList")).value(0).toInt());
    EXPECT_FALSE(kv::widgetByName<QToolButton>(form, u"ToolButton2")->isEnabled());
    kvtest::click(form, u"btnNew");
    EXPECT_EQ(field(form, u"CreateUser"), QStringLiteral("系统管理员"));
    EXPECT_EQ(mainSet(form)->fieldByName(u"CreateDate").asDateTime().date(), QDate::currentDate());
    EXPECT_EQ(field(form, u"Stop"), QStringLiteral("0"));
    EXPECT_EQ(mainSet(form)->fieldByName(u"CostPrice").asFloat(), 0.0);
    EXPECT_EQ(mainSet(form)->fieldByName(u"OutPrice4").asFloat(), 0.0);
    // This grid stays disabled until the product is stored; the last check of the test finds it
    // enabled.
    EXPECT_FALSE(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2")->isEnabled());

    s.session->dialogs().answer(kv::mrOk, QStringLiteral("请输入商品代码！"));
    kvtest::click(form, u"btnSave");
    // Colours and sizes chosen before the code is typed.
    s.session->dialogs().onModal(QStringLiteral("TGuigeGroupSel"), [](QWidget* picker) {
        kvtest::tickValues(picker, {QStringLiteral("01"), QStringLiteral("03")});
        kv::clickButton(picker, u"RzBitBtn2");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit1")->button()->click();
    kvtest::click(form, u"RzBitBtn4");
    chooseGroup(QStringLiteral("02"));
    // The edit shows the number of chosen values, here the two colours 01 and 03.
    EXPECT_EQ(kv::editText(form, u"cxButtonEdit1"), QStringLiteral("规格数：2"));
    EXPECT_EQ(kvtest::columnOf(kvtest::dataSetOf(form, QStringLiteral("CDS_Guige2")), QStringLiteral("GGDM")),
              (QStringList{QStringLiteral("39"), QStringLiteral("40"), QStringLiteral("41")}));
    kvtest::typeInto(form, u"RZ1", QStringLiteral("A26001"));
    s.session->dialogs().answer(kv::mrOk, QStringLiteral("商品代号重复,请重新输入！"));
    kvtest::click(form, u"btnSave");
    // The repeated code is refused before a save is sent, so the log holds no SaveADOData call
    // yet.
    EXPECT_TRUE(s.calls(QStringLiteral("SaveADOData")).isEmpty());

    const QString code = QStringLiteral("KV-2026-SPRING-00001");
    ASSERT_EQ(code.size(), 20);
    // 21 characters are typed and the edit keeps the first 20, so the X is dropped.
    kvtest::typeInto(form, u"RZ1", code + QStringLiteral("X"));
    EXPECT_EQ(kv::editText(form, u"RZ1"), code);
    kvtest::click(form, u"btnSave");

    // Used for both colours and sizes. The fixed order by GGDM makes the lists comparable.
    const QString where = QStringLiteral(" where SPDM='%1' order by GGDM").arg(code);
    // The fields of a row are joined with a bar. Nothing was entered for the name, which leaves
    // two bars in a row after the code.
    EXPECT_EQ(s.rows(QStringLiteral("select ProductID, ProductName, CreateUser, Stop, CostPrice from SpList "
                                    "where ProductID='%1'")
                         .arg(code)),
              QStringList{code + QStringLiteral("||系统管理员|0|0")});
    EXPECT_EQ(s.rows(QStringLiteral("select GGDM from SpGuige1") + where),
              (QStringList{QStringLiteral("01"), QStringLiteral("03")}));
    EXPECT_EQ(s.rows(QStringLiteral("select GGDM from SpGuige2") + where),
              (QStringList{QStringLiteral("39"), QStringLiteral("40"), QStringLiteral("41")}));
    // Exactly one such statement is expected for the whole entry, which also shows that the two
    // refused saves sent none.
    const QStringList statements = s.calls(QStringLiteral("UpDateTableSTR"));
    ASSERT_EQ(statements.size(), 1);
    EXPECT_TRUE(statements[0].contains(QStringLiteral("st_UpdateTableList"))) << statements[0].toStdString();
    EXPECT_TRUE(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2")->isEnabled());
}

// Starts from a product with three colours. The empty group 09 must leave them alone, group 01
// must replace them with its own two, and cancel must bring the three back.
TEST(ProductArchive, AGroupReplacesTheColoursAndAnEmptyGroupChangesNothing)
{
    // The group without values is added through the SQL handed to the session, so it exists before
    // the form is opened.
    BasicsSession s(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"),
                    {QStringLiteral("insert into Group1 (GroupID, GroupName) values ('09', '空组')")});
    kv::Form* form = s.open(QStringLiteral("TProductList"));
    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("ProductID"), QStringLiteral("A26001"));
    kvtest::click(form, u"btnEdit");
    kvtest::click(form, u"RzBitBtn3");
    chooseGroup(QStringLiteral("09"));
    kv::DataSet* colours = kvtest::dataSetOf(form, QStringLiteral("CDS_Guige1"));
    EXPECT_EQ(colours->recordCount(), 3);
    chooseGroup(QStringLiteral("01")); // the picker stayed open
    EXPECT_EQ(kvtest::columnOf(colours, QStringLiteral("GGDM")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    // The replaced lines must carry the code of the current product, otherwise they would not
    // belong to A26001 when saved.
    EXPECT_EQ(kvtest::columnOf(colours, QStringLiteral("SPDM")),
              (QStringList{QStringLiteral("A26001"), QStringLiteral("A26001")}));
    s.session->dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
    kvtest::click(form, u"BtnCancel");
    // Nothing was saved, so cancelling returns from the group's two colours to the original three.
    EXPECT_EQ(colours->recordCount(), 3);
}

// Product and sizes are saved in separate steps, so the name can be stored while the sizes are
// refused. The refused sizes must stay pending and go out with the next save.
TEST(ProductArchive, RefusedSizesAreReportedAndSentAgainByTheNextSave)
{
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TProductList"));
    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("ProductID"), QStringLiteral("B26001"));
    kvtest::click(form, u"btnEdit");
    kvtest::typeInto(form, u"RZ2", QStringLiteral("男式长裤"));
    s.session->dialogs().onModal(QStringLiteral("TGuigeGroupSel"), [](QWidget* picker) {
        kvtest::tickValues(picker, {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L"), QStringLiteral("XL"),
                                    QStringLiteral("41")});
        kv::clickButton(picker, u"RzBitBtn2");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit2")->button()->click();
    // Stores size 41 behind the form's back after the picker has chosen it. The form's own insert
    // of the same size then collides with this row.
    s.exec(QStringLiteral("insert into SpGuige2 (SPDM, GGDM) values ('B26001', '41')"));
    s.session->dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    kvtest::click(form, u"btnSave");
    EXPECT_EQ(s.rows(QStringLiteral("select ProductName from SpList where ProductID='B26001'")),
              QStringList{QStringLiteral("男式长裤")});
    // The sizes are still waiting in the data set, and the st_UpdateTableList statement that
    // follows a complete save must not have been sent.
    EXPECT_TRUE(kvtest::dataSetOf(form, QStringLiteral("CDS_Guige2"))->pendingChanges());
    EXPECT_TRUE(s.calls(QStringLiteral("UpDateTableSTR")).filter(QStringLiteral("st_UpdateTableList")).isEmpty());

    // With the colliding row gone, a save without any new entry is enough to send the pending
    // sizes. The product then has the five ticked ones: S, M, L, XL and 41.
    s.exec(QStringLiteral("delete from SpGuige2 where SPDM='B26001' and GGDM='41'"));
    kvtest::click(form, u"btnEdit");
    kvtest::click(form, u"btnSave");
    EXPECT_EQ(s.rows(QStringLiteral("select count(*) from SpGuige2 where SPDM='B26001'")),
              QStringList{QStringLiteral("5")});
    EXPECT_FALSE(kvtest::dataSetOf(form, QStringLiteral("CDS_Guige2"))->pendingChanges());
}

// Walks through the refusals of paste first: nothing copied yet, then no new code, then no new
// name. The paste that succeeds takes prices, class, colours and sizes from A26001.
TEST(ProductArchive, APastedProductTakesTheLinesButNotTheBarCodeOrTheCreator)
{
    // Gives the source a bar code, another creator and an old date, so that a value wrongly
    // carried over would show up in the copy.
    BasicsSession s(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"),
                    {QStringLiteral("update SpList set BarCode='6900000000017', CreateUser='旧用户', "
                                    "CreateDate='2025-05-05 00:00:00' where ProductID='A26001'")});
    kv::Form* form = s.open(QStringLiteral("TProductList"));
    kvtest::click(form, u"btnNew");
    s.session->dialogs().answer(kv::mrOk, QStringLiteral("尚未进行商品复制"));
    kvtest::click(form, u"ToolButton2");
    s.session->dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
    kvtest::click(form, u"BtnCancel");

    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("ProductID"), QStringLiteral("A26001"));
    // ToolButton1 copies the current product, so the move to A26001 has to come first.
    kvtest::click(form, u"ToolButton1");
    kvtest::click(form, u"btnNew");
    s.session->dialogs().answer(kv::mrOk, QStringLiteral("请输入新商品代码"));
    kvtest::click(form, u"ToolButton2");
    kvtest::typeInto(form, u"RZ1", QStringLiteral("A26009"));
    s.session->dialogs().answer(kv::mrOk, QStringLiteral("请输入新商品名称"));
    kvtest::click(form, u"ToolButton2");
    kvtest::typeInto(form, u"RZ2", QStringLiteral("新款T恤"));
    // Code and name are both filled in now, so this third click pastes without a message.
    kvtest::click(form, u"ToolButton2");
    EXPECT_EQ(kv::editText(form, u"cxButtonEdit1"), QStringLiteral("规格数：3"));
    EXPECT_EQ(kv::editText(form, u"cxButtonEdit2"), QStringLiteral("规格数：4"));
    kvtest::click(form, u"btnSave");

    // isnull turns a missing bar code into an empty text, seen as the two bars after 139. Creator
    // and date must be those of the current user and day, not the source's.
    EXPECT_EQ(s.rows(QStringLiteral("select ProductName, ProductDW, SpProperty1, OutPrice1, isnull(BarCode,''), "
                                    "CreateUser, convert(varchar(10), CreateDate, 120) from SpList "
                                    "where ProductID='A26009'")),
              QStringList{QStringLiteral("新款T恤|件|01|139||系统管理员|") + kToday});
    EXPECT_EQ(s.rows(QStringLiteral("select GGDM from SpGuige1 where SPDM='A26009' order by GGDM")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}));
    EXPECT_EQ(s.rows(QStringLiteral("select count(*) from SpGuige2 where SPDM='A26009'")),
              QStringList{QStringLiteral("4")});
}

// Conditions are added one after the other on the same form. Boxes stay ticked between searches,
// so the class and the name apply together from the second condition on.
TEST(ProductArchive, FindKeepsTheProductsThatMeetEveryTickedCondition)
{
    BasicsSession s;
    // Takes the expected numbers from the database itself, so they follow the size of the product
    // list.
    const auto count = [&s](const char* condition) {
        return s.rows(QStringLiteral("select count(*) from SpList where ") + QString::fromUtf8(condition))
            .value(0)
            .toInt();
    };
    kv::Form* form = s.open(QStringLiteral("TProductList"));
    kvtest::click(form, u"btnLocate");
    kvtest::click(form, u"RzBitBtn1"); // nothing ticked: the list stays
    EXPECT_EQ(mainSet(form)->recordCount(), count("1 = 1"));

    kv::widgetByName<QCheckBox>(form, u"cbProperty1")->setChecked(true);
    auto* values = kv::widgetByName<QComboBox>(form, u"cbPropertyValue1");
    // Selects the entry by its stored code 05 instead of its position or displayed text.
    values->setCurrentIndex(values->findData(QStringLiteral("05")));
    kvtest::click(form, u"RzBitBtn1");
    const int ofTheClass = count("SpProperty1 = '05'");
    // The name search below leaves three products. The class alone must match more than that, or
    // the test could not show that the name narrows the result.
    ASSERT_GT(ofTheClass, 3);
    EXPECT_EQ(mainSet(form)->recordCount(), ofTheClass);
    kv::widgetByName<QCheckBox>(form, u"cbProductName")->setChecked(true);
    kv::setEditText(form, u"RzEdit2", QStringLiteral("长裤01"));
    kvtest::click(form, u"RzBitBtn1");
    EXPECT_EQ(kvtest::columnOf(mainSet(form), QStringLiteral("ProductID")),
              (QStringList{QStringLiteral("K26011"), QStringLiteral("K26014"), QStringLiteral("K26017")}));
    // The quote has to be taken as part of the name: the search runs and finds no product.
    kv::setEditText(form, u"RzEdit2", QStringLiteral("O'Neil"));
    kvtest::click(form, u"RzBitBtn1");
    EXPECT_EQ(mainSet(form)->recordCount(), 0);
}

// The file name is the product code followed by the colour code: A26001 and 01 give A2600101.jpg.
TEST(ProductArchive, AColoursPictureFromTheProgramFoldersPictureFolder)
{
    BasicsSession s;
    const QString folder = s.session->folder().filePath(QStringLiteral("Image/Products"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/A2600101.jpg"), "JPG"));

    kv::Form* form = s.open(QStringLiteral("TProductList"));
    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("ProductID"), QStringLiteral("A26001"));
    auto* gallery = kv::widgetByName<kv::CardView>(form, u"cxGrid1DBCardView1");
    // The product has three colours but just one picture file, so one card appears. Its caption
    // joins the product name and the colour name.
    ASSERT_EQ(gallery->cardCount(), 1);
    EXPECT_EQ(gallery->cardCaption(0), QStringLiteral("男式圆领T恤_黑色"));
    EXPECT_FALSE(gallery->cardPicture(0).isNull());
    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("ProductID"), QStringLiteral("A26002"));
    // The gallery follows the current product: A26002 has no picture file, so the card must
    // disappear.
    EXPECT_EQ(gallery->cardCount(), 0);
}

// The lightness range of the middle of a drawn picture: a picture, not a plain square, has
// both dark and light pixels.
struct Tones {
    // The limits start reversed so that the first pixel sets both. If no pixel is examined they
    // stay at 255 and 0, which fails the checks for dark below 100 and light above 160.
    int darkest = 255;
    int lightest = 0;
};

Tones tonesOf(const QImage& image, const QRect& area)
{
    Tones t;
    // QImage::pixel needs coordinates inside the image, so the area is clipped first. QRect's
    // bottom and right are inclusive, hence the <= in the loops.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int lightness = QColor(image.pixel(x, y)).lightness();
            t.darkest = std::min(t.darkest, lightness);
            t.lightest = std::max(t.lightest, lightness);
        }
    }
    return t;
}

// Cuts the margin off all four sides, which keeps borders out of the measurement: 100 by 100 with
// a margin of 10 becomes 80 by 80.
QRect middleOf(const QRect& r, int margin) { return r.adjusted(margin, margin, -margin, -margin); }

// Creates the pictures with the demopictures program, then measures what is actually painted on
// screen. A card that exists but shows a plain square would pass a count, so the pixels are
// examined too.
TEST(ProductArchive, TheDemoPicturesShowTheProductInTheGalleryAndTheViewer)
{
    BasicsSession s;
    const QString folder = s.session->folder().filePath(QStringLiteral("Image/Products"));
    // The program gets the session's database and the picture folder as arguments. It has to
    // finish with exit code 0 before the form opens.
    ASSERT_EQ(QProcess::execute(kvtest::TestServer::binFolder() + QStringLiteral("/demopictures"),
                                {s.session->server().databasePath(), folder}),
              0);

    kv::Form* form = s.open(QStringLiteral("TProductList"));
    // Window and parent are enlarged so that several cards fit into the viewport and can be
    // measured.
    form->window()->resize(1600, 1000);
    form->parentWidget()->resize(1600, 1000);
    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("ProductID"), QStringLiteral("A26001"));
    QTabBar* pages = kv::widgetByName<QTabWidget>(form, u"cxPageControl1")->tabBar();
    // The gallery is on the second page, so the tab is clicked before its visibility is asserted.
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(1).center()); // 商品规格
    auto* gallery = kv::widgetByName<kv::CardView>(form, u"cxGrid1DBCardView1");
    ASSERT_TRUE(gallery->isVisible());
    ASSERT_EQ(gallery->cardCount(), 3);
    // Lets layout and painting finish before the viewport is captured.
    QApplication::processEvents();
    const QImage drawn = gallery->viewport()->grab().toImage();
    const int side = gallery->cardWidth();
    int seen = 0;
    for (int row = 0; row < gallery->cardCount(); ++row) {
        SCOPED_TRACE(gallery->cardCaption(row).toStdString());
        const QRect card = gallery->visualRect(gallery->model()->index(row, gallery->pictureColumn()));
        // The picture is taken as a square of the card's width at the top of the card, less 10
        // pixels on each side.
        const QRect picture = middleOf(QRect(card.topLeft(), QSize(side, side)), 10);
        // Cards not completely inside the capture are skipped. The count in seen makes sure that
        // at least two were really measured.
        if (!drawn.rect().contains(picture))
            continue;
        ++seen;
        const Tones t = tonesOf(drawn, picture);
        // In a single-coloured square darkest equals lightest, so it cannot be below 100 and above
        // 160 at once.
        EXPECT_LT(t.darkest, 100);
        EXPECT_GT(t.lightest, 160);
    }
    EXPECT_GE(seen, 2);

    // The first colour is black: the viewer shows it drawn, not as a black square.
    bool viewed = false;
    // The handler runs while the double click below is being processed, so capturing locals by
    // reference works. It sets viewed to prove that the viewer opened, and closes the viewer so
    // that the click can return.
    s.session->dialogs().onModal(QStringLiteral("TPictureViewer"), [&](QWidget* viewer) {
        auto* picture = viewer->findChild<QLabel*>(QStringLiteral("cxDBImage1"));
        ASSERT_NE(picture, nullptr);
        QApplication::processEvents();
        const QImage shown = picture->grab().toImage();
        const Tones t = tonesOf(shown, middleOf(shown.rect(), 4));
        EXPECT_LT(t.darkest, 100);
        EXPECT_GT(t.lightest, 160);
        viewed = true;
        kv::clickButton(viewer, u"btnClose");
    });
    // visualRect is in viewport coordinates, so both clicks go to the viewport and not to the
    // gallery widget.
    const QRect first = gallery->visualRect(gallery->model()->index(0, gallery->pictureColumn()));
    QTest::mouseClick(gallery->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(gallery->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(viewed);
}

// Deleting must take the product and its lines in SpGuige1 and SpGuige2 together, without touching
// other products.
TEST(ProductArchive, DeleteRemovesTheProductWithItsColoursAndSizes)
{
    BasicsSession s;
    kv::Form* form = s.open(QStringLiteral("TProductList"));
    const int before = mainSet(form)->recordCount();
    ASSERT_EQ(before, s.rows(QStringLiteral("select count(*) from SpList")).value(0).toInt());
    kvtest::moveTo(form, QStringLiteral("CDS_Main"), QStringLiteral("ProductID"), QStringLiteral("A26001"));
    s.session->dialogs().answer(kv::mrYes, QStringLiteral("当前商品目录信息将被删除，请确认是否继续"));
    kvtest::click(form, u"btnDelete");
    // Counts cannot be negative, so a sum of 0 means that all three tables are clear of A26001.
    EXPECT_EQ(s.rows(QStringLiteral("select (select count(*) from SpList where ProductID='A26001') + "
                                    "(select count(*) from SpGuige1 where SPDM='A26001') + "
                                    "(select count(*) from SpGuige2 where SPDM='A26001')")),
              QStringList{QStringLiteral("0")});
    // The colours of A26002 are still complete, so the delete was limited to one product code.
    EXPECT_EQ(s.rows(QStringLiteral("select count(*) from SpGuige1 where SPDM='A26002'")),
              QStringList{QStringLiteral("3")});
    // The list in the form drops the product as well, without being opened again.
    EXPECT_EQ(mainSet(form)->recordCount(), before - 1);
}

// Logs in as the shop operator and compares two groups of widgets, those his rights must hide and
// those he keeps.
TEST(ProductArchive, TheShopOperatorSeesNeitherTheCostNorThePurchasePrices)
{
    BasicsSession s(QStringLiteral("U001"), QStringLiteral("1234"));
    kv::Form* form = s.open(QStringLiteral("TProductList"));
    // isHidden reports whether the widget itself was hidden. Unlike isVisible it does not depend
    // on its page or window being shown, so widgets on a page that is not open can be tested too.
    for (const char16_t* name : {u"RZ4", u"RZ6", u"RZ7", u"RZ8", u"RZ9", u"btnSave", u"btnNew", u"btnDelete"})
        EXPECT_TRUE(kv::widgetByName(form, name)->isHidden()) << QString::fromUtf16(name).toStdString();
    for (const char16_t* name : {u"RZ10", u"RZ13", u"btnLocate", u"BtnPrint", u"btnExcel", u"ToolButton1"})
        EXPECT_FALSE(kv::widgetByName(form, name)->isHidden()) << QString::fromUtf16(name).toStdString();
}

} // namespace
