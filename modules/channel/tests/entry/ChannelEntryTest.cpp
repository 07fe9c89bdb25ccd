#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

QLineEdit* edit(kv::Form* form, const char* name) { return form->findChild<QLineEdit*>(s(name)); }
QString text(kv::Form* form, const char* name) { return edit(form, name)->text(); }
QObject* entry(kv::Form* form) { return form->findChild<QObject*>(QStringLiteral("LineEntry")); }

// Types the text into the panel's edit and presses Enter there.
void enter(kv::Form* form, const char* name, const QString& value)
{
    QLineEdit* e = edit(form, name);
    e->setText(value);
    QTest::keyClick(e, Qt::Key_Return);
}

// The panel's product, quantity, preferential set and standard set, in the order of the edits.
QStringList panel(kv::Form* form)
{
    QStringList values;
    for (const char* name :
         {"cxButtonEdit1", "cxTextEdit1", "cxButtonEdit2", "cxTextEdit2", "cxTextEdit3", "cxTextEdit4", "cxTextEdit5",
          "cxTextEdit8", "cxTextEdit10", "cxTextEdit11", "cxTextEdit12"})
        values << text(form, name);
    return values;
}

class ChannelEntry : public ::testing::Test {
protected:
    // The demo company (with the entry's dealers, products and packed documents); the line entry's
    // operator Q003, who manages no warehouse and so sees every document.
    void SetUp() override
    {
        session.reset();
        session = std::make_unique<kvtest::ClientSession>(adminSession());
        session->logInAgain(QStringLiteral("Q003"), QStringLiteral("1234"));
    }

    // The form of the class on the document, its header in edit, the dealer's warehouse DM1 set
    // when one is given.
    kv::Form* openDocument(const char* cls, const QString& number, const QString& dealerStorage = {})
    {
        session->loadModule(QStringLiteral("ChannelModule"));
        kv::Form* form = session->openForm(s(cls));
        kv::DataSet* main = dataSet(form, "CDS_main");
        EXPECT_TRUE(main->locate(QStringLiteral("DJBH"), number)) << number.toStdString();
        main->edit();
        if (!dealerStorage.isNull())
            main->fieldByName(u"DM1").setString(dealerStorage);
        return form;
    }

    // Closes the form; a header still in edit is given up when the close asks.
    void closeForm(kv::Form* form)
    {
        if (dataSet(form, "CDS_main")->isEditing())
            session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
        form->close();
    }

    // The lines of a product in the form: the fields asked for, joined by ":".
    static QStringList lines(kv::Form* form, const QString& product, const QStringList& fields)
    {
        kv::DataSet* delta = dataSet(form, "CDS_delta");
        QStringList rows;
        for (int r = 0; r < delta->recordCount(); ++r) {
            delta->setRecNo(r);
            if (delta->fieldByName(u"ProductID").asString().trimmed() != product)
                continue;
            QStringList cells;
            for (const QString& f : fields)
                cells << delta->fieldByName(f).asString();
            rows << cells.join(u':');
        }
        return rows;
    }

    static void moveToLine(kv::Form* form, int mxbh)
    {
        kv::DataSet* delta = dataSet(form, "CDS_delta");
        ASSERT_TRUE(delta->locate(QStringLiteral("MXBH"), mxbh));
    }

    std::unique_ptr<kvtest::ClientSession> session;
};

// One table of the dealer's prices as the Enter lookup works them out for a product without lines:
// the business-way row (none, PRI, special prices by the property patterns), the standard set by
// the dealer's DPJGXZ (set, blank, NULL, no dealer), and a price choice naming no column.
TEST_F(ChannelEntry, TheLookupPricesTheProductForTheDealer)
{
    kv::Form* form = openDocument("TRoutePeihuoNotList", QStringLiteral("QTA010001"));
    kv::DataSet* main = dataSet(form, "CDS_main");
    const struct {
        const char* name;
        const char* storage;
        const char* product;
        const char* preferential; // list price, discount, unit price, amount; empty: not checked
        const char* standard;
    } cases[] = {
        {"no business-way row, DPJGXZ set", "E85A", "E85001", "50.00 1 50.00 50.00", "40.00 0.9 36.00 36.00"},
        {"own price (PRI), DPJGXZ blank", "E85B", "E85001", "12.5 1 12.50 12.50", "50.00 1 50.00 50.00"},
        {"special price of A01, DPJGXZ NULL", "E85C", "E85001", "40.00 0.75 30.00 30.00", "50.00 0.95 47.50 47.50"},
        {"a blank pattern against a value", "E85C", "E85003", "90.00 0.8 72.00 72.00", "120.00 0.95 114.00 114.00"},
        {"a blank property", "E85C", "E85004", "30.00 0.6 18.00 18.00", "60.00 0.95 57.00 57.00"},
        {"dealer not in CustomerList", "E85X", "E85001", "50.00 1 50.00 50.00", "50.00 1 50.00 50.00"},
        {"price choice naming no column", "E85D", "E85002", "", "150.00 0.9 135.00 135.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main->fieldByName(u"DM1").setString(s(c.storage));
        enter(form, "cxButtonEdit1", s(c.product));
        const QStringList shown = panel(form);
        EXPECT_EQ(shown.mid(0, 3), (QStringList{s(c.product), shown.at(1), QStringLiteral("1")}));
        EXPECT_FALSE(shown.at(1).isEmpty());
        if (*c.preferential) {
            EXPECT_EQ(shown.mid(3, 4).join(u' '), s(c.preferential));
        }
        EXPECT_EQ(shown.mid(7, 4).join(u' '), s(c.standard));
        EXPECT_EQ(text(form, "cxTextEdit7"),
                  column(session->server(),
                         QStringLiteral("select CostPrice from SpList where ProductID = '%1'").arg(s(c.product)))
                      .value(0));
        EXPECT_FALSE(dataSet(form, "SpList")->filtered());
        EXPECT_FALSE(dataSet(form, "CustomerDefineSpPrice")->filtered());
    }
    EXPECT_TRUE(session->dialogs().shown().isEmpty());
}

// The request form looks the product up again as the code is left: without a standard price
// column the standard set takes the preferential one.
TEST_F(ChannelEntry, TheRequestFormsLeavingLookupCopiesThePreferentialSet)
{
    kv::Form* form = openDocument("TRoutePeihuoAppList", QStringLiteral("QDA010001"), QStringLiteral("E85B"));
    enter(form, "cxButtonEdit1", QStringLiteral("E85001"));
    EXPECT_EQ(panel(form).mid(3).join(u' '), "12.5 1 12.50 12.50 12.5 1 12.50 12.50");

    // Leaving the code edit runs it on its own.
    QApplication::setActiveWindow(form->window());
    QLineEdit* code = edit(form, "cxButtonEdit1");
    code->setFocus();
    ASSERT_TRUE(kvtest::waitUntil([code] { return code->hasFocus(); }));
    code->setText(QStringLiteral("e85003"));
    QLineEdit* remark = edit(form, "cxTextEdit6");
    remark->setFocus();
    // The lookup ends with the focus on the quantity.
    ASSERT_TRUE(kvtest::waitUntil([form] { return edit(form, "cxButtonEdit2")->hasFocus(); }));
    EXPECT_EQ(panel(form).mid(0, 1), QStringList{QStringLiteral("E85003")});
    EXPECT_EQ(panel(form).mid(3).join(u' '), "80 1 80.00 80.00 80 1 80.00 80.00");
}

// What the panel tells the operator and how it corrects prices by hand.
TEST_F(ChannelEntry, ThePanelsChecksAndCorrections)
{
    kv::Form* form = openDocument("TRoutePeihuoNotList", QStringLiteral("QTA010001"), QString(""));
    kv::DataSet* main = dataSet(form, "CDS_main");
    kv::DialogScript& dialogs = session->dialogs();

    // No dealer: the key check and the Enter check both speak; the panel stays empty.
    dialogs.answer(kv::mrOk, s("请先选择代理商！")).answer(kv::mrOk, s("请先选择代理商！"));
    enter(form, "cxButtonEdit1", QStringLiteral("E85001"));
    EXPECT_EQ(dialogs.texts(), (QStringList{s("请先选择代理商！"), s("请先选择代理商！")}));
    EXPECT_EQ(text(form, "cxTextEdit1"), "");

    // A code in small letters finds the product in capitals.
    main->fieldByName(u"DM1").setString(QStringLiteral("E85A"));
    enter(form, "cxButtonEdit1", QStringLiteral("e85001"));
    EXPECT_EQ(text(form, "cxButtonEdit1"), "E85001");
    EXPECT_EQ(text(form, "cxTextEdit1"), s("条目衬衫"));

    // A stopped product: the message, the panel as it was, the product table not filtered.
    dialogs.answer(kv::mrOk, s("当前商品已停用"));
    enter(form, "cxButtonEdit1", QStringLiteral("E85009"));
    EXPECT_EQ(dialogs.shown().last().messageKind, kv::MessageKind::Error);
    EXPECT_EQ(text(form, "cxTextEdit1"), s("条目衬衫"));
    EXPECT_FALSE(dataSet(form, "SpList")->filtered());
    EXPECT_EQ(dataSet(form, "SpList")->recordCount(),
              column(session->server(), QStringLiteral("select count(*) from SpList")).value(0).toInt());

    // Unit price from the amount: 100.00 for 4 at a list price of 50.00.
    edit(form, "cxTextEdit2")->setText(QStringLiteral("50.00"));
    edit(form, "cxButtonEdit2")->setText(QStringLiteral("4"));
    edit(form, "cxTextEdit5")->setText(QStringLiteral("100.00"));
    enter(form, "cxTextEdit4", text(form, "cxTextEdit4"));
    EXPECT_EQ(text(form, "cxTextEdit4"), "25.00");
    EXPECT_EQ(text(form, "cxTextEdit3"), "0.50");

    // A blank discount is none: the unit price is the list price, the amount four of it.
    enter(form, "cxTextEdit3", QString());
    EXPECT_EQ(text(form, "cxTextEdit3"), "1");
    EXPECT_EQ(text(form, "cxTextEdit4"), "50.00");
    EXPECT_EQ(text(form, "cxTextEdit5"), "200.00");

    // The amount of a quantity 0: unit price 0.00, the discount kept.
    edit(form, "cxButtonEdit2")->setText(QStringLiteral("0"));
    enter(form, "cxTextEdit5", QStringLiteral("100.00"));
    EXPECT_EQ(text(form, "cxTextEdit4"), "0.00");
    EXPECT_EQ(text(form, "cxTextEdit3"), "1");

    // The price edits take digits and the point only.
    edit(form, "cxTextEdit5")->clear();
    QTest::keyClicks(edit(form, "cxTextEdit5"), QStringLiteral("a1-2.5x"));
    EXPECT_EQ(text(form, "cxTextEdit5"), "12.5");

    // In browse state the corrections do nothing.
    main->cancel();
    enter(form, "cxTextEdit3", QString());
    EXPECT_EQ(text(form, "cxTextEdit3"), "");
    EXPECT_EQ(dialogs.texts().size(), 3);
}

// The quantity Enter opens the size/colour matrix of the panel's product: a new variant typed there
// becomes a line at the panel's prices (the standard unit price its discount times its list price),
// and "确定" hands the focus to the discount with the quantity edit usable again.
TEST_F(ChannelEntry, TheQuantityEnterOpensTheMatrixAtThePanelsPrices)
{
    kv::Form* form = openDocument("TRoutePeihuoAppList", QStringLiteral("QDA010001"), QStringLiteral("E85A"));
    QApplication::setActiveWindow(form->window());
    // The operator works on the tab "明细输入".
    auto* entryTab = form->findChild<QWidget*>(QStringLiteral("TabSheet2"));
    for (QWidget* w = entryTab->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            tabs->setCurrentWidget(entryTab);
            break;
        }
    ASSERT_TRUE(edit(form, "cxTextEdit3")->isVisible());
    enter(form, "cxButtonEdit1", QStringLiteral("A26001"));
    const auto price = [form](const char* name) { return text(form, name).toDouble(); };
    const double bzj = price("cxTextEdit2");
    const double dj = price("cxTextEdit4");
    const double dfbzj = price("cxTextEdit8");
    const double dfzk = price("cxTextEdit10");
    ASSERT_GT(bzj, 0);
    ASSERT_GT(dfbzj, 0);
    const QStringList fields = {QStringLiteral("SpProperty1"), QStringLiteral("SpProperty2"), QStringLiteral("SL"),
                                QStringLiteral("BZJ"),         QStringLiteral("DJ"),          QStringLiteral("JE"),
                                QStringLiteral("DFBZJ"),       QStringLiteral("DFZK"),        QStringLiteral("DFJ")};
    const QStringList before = lines(form, QStringLiteral("A26001"), fields);

    bool shown = false;
    bool quantityOffWhileOpen = false;
    session->dialogs().onModal(QStringLiteral("TRouteInputProductDelta"), [&](QWidget* dlg) {
        shown = true;
        quantityOffWhileOpen = !edit(form, "cxButtonEdit2")->isEnabled();
        auto* g = kv::widgetByName<kv::StringGrid>(dlg, u"StringGrid1");
        int sizeS = -1;
        int black = -1;
        for (int c = 0; c < g->colCount(); ++c)
            if (g->cell(c, 0) == u"S")
                sizeS = c;
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->cell(0, r).section(u' ', 0, 0) == u"01")
                black = r;
        ASSERT_GE(sizeS, 0);
        ASSERT_GE(black, 0);
        g->setCurrentCell(black, sizeS);
        static_cast<QAbstractItemView*>(g)->edit(g->model()->index(black, sizeS));
        auto* cell = g->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(cell, nullptr);
        QTest::keyClicks(cell, QStringLiteral("2"));
        QTest::keyClick(cell, Qt::Key_Return);
        QApplication::processEvents();
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    enter(form, "cxButtonEdit2", text(form, "cxButtonEdit2"));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(quantityOffWhileOpen);
    QStringList after = lines(form, QStringLiteral("A26001"), fields);
    for (const QString& line : before)
        after.removeOne(line);
    ASSERT_EQ(after.size(), 1);
    const QStringList added = after.at(0).split(u':');
    EXPECT_EQ(added.mid(0, 2), (QStringList{QStringLiteral("01"), QStringLiteral("S")}));
    const double expected[] = {2, bzj, dj, 2 * dj, dfbzj, dfzk, dfzk * dfbzj};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(added.at(i + 2).toDouble(), expected[i], 0.005) << fields.at(i + 2).toStdString();
    EXPECT_TRUE(edit(form, "cxButtonEdit2")->isEnabled());
    EXPECT_EQ(form->window()->focusWidget(), edit(form, "cxTextEdit3"));
    EXPECT_EQ(session->dialogs().texts(), QStringList());
}

// The picker: a dealer and a warehouse first; the chosen product's code, name, quantity 1 and cost,
// no prices.
TEST_F(ChannelEntry, ThePickerFillsTheProductWithoutPrices)
{
    kv::Form* form = openDocument("TRoutePeihuoNotList", QStringLiteral("QTA010001"));
    kv::DataSet* main = dataSet(form, "CDS_main");
    auto* button = form->findChild<kv::ButtonEdit*>(QStringLiteral("cxButtonEdit1"))->button();
    main->fieldByName(u"DM2").setString(QString());
    session->dialogs().answer(kv::mrOk, s("请先选择仓库！"));
    button->click();
    EXPECT_EQ(session->dialogs().texts(), QStringList{s("请先选择仓库！")});

    main->fieldByName(u"DM2").setString(QStringLiteral("CK01"));
    session->dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* dlg) {
        kv::setEditText(dlg, u"edtsp", QStringLiteral("E85002"));
        kv::clickButton(dlg, u"RzBitBtn1");
        auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
        ASSERT_EQ(list->rowCount(), 1);
        const QModelIndex index = list->model()->index(0, list->viewColumnOf(1));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    edit(form, "cxTextEdit2")->setText(QStringLiteral("9.99"));
    button->click();
    EXPECT_EQ(panel(form).mid(0, 4), (QStringList{"E85002", s("条目外套"), "1", "9.99"}));
    EXPECT_EQ(text(form, "cxTextEdit7"), "65");
}

// The forms' own corrections: the delivery has no unit-price handler and keeps the unit price for
// a quantity 0; the return notice reports a quantity that is not a whole number.
TEST_F(ChannelEntry, TheCorrectionsDifferByForm)
{
    const struct {
        const char* cls;
        const char* number;
        const char* edit; // Enter here
        const char* quantity;
        const char* unitPrice; // after
        bool reported;
    } cases[] = {
        {"TRoutePeihuoNotList", "QTA010001", "cxTextEdit4", "4", "25.00", false},
        {"TRouteConsignment", "QSE850001", "cxTextEdit4", "4", "7.00", false},
        {"TRoutePeihuoNotList", "QTA010001", "cxTextEdit5", "0", "0.00", false},
        {"TRouteConsignment", "QSE850001", "cxTextEdit5", "0", "7.00", false},
        {"TRoutePeihuoNotList", "QTA010001", "cxTextEdit3", "1.5", "25.00", false},
        {"TRoutePeihuoRetNotList", "QNA010001", "cxTextEdit3", "1.5", "25.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.edit + " " + c.quantity);
        SetUp();
        kv::Form* form = openDocument(c.cls, s(c.number));
        edit(form, "cxTextEdit2")->setText(QStringLiteral("50.00"));
        edit(form, "cxTextEdit3")->setText(QStringLiteral("0.5"));
        edit(form, "cxTextEdit4")->setText(QStringLiteral("7.00"));
        edit(form, "cxTextEdit5")->setText(QStringLiteral("100.00"));
        edit(form, "cxButtonEdit2")->setText(s(c.quantity));
        if (c.reported)
            session->dialogs().allowMessages();
        enter(form, c.edit, text(form, c.edit));
        EXPECT_EQ(text(form, "cxTextEdit4"), s(c.unitPrice));
        ASSERT_EQ(session->dialogs().shown().size(), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_EQ(session->dialogs().shown().first().messageKind, kv::MessageKind::Error);
        }
        closeForm(form);
    }
}

// "保存" writes the panel into every line of the product; a blank discount is named and the lines
// keep theirs; in browse state only the panel is cleared.
TEST_F(ChannelEntry, SaveWritesThePanelIntoTheProductsLines)
{
    kv::Form* form = openDocument("TRoutePeihuoNotList", QStringLiteral("QTA010001"));
    const QStringList fields = {QStringLiteral("SL"),    QStringLiteral("ZK"),   QStringLiteral("DJ"),
                                QStringLiteral("JE"),    QStringLiteral("BZJE"), QStringLiteral("Spare5"),
                                QStringLiteral("Remark")};
    const QStringList otherBefore = lines(form, QStringLiteral("A26002"), fields);
    const QStringList before = lines(form, QStringLiteral("A26001"), fields);
    ASSERT_EQ(before.size(), 2);

    enter(form, "cxButtonEdit1", QStringLiteral("A26001"));
    const QStringList shown = panel(form);
    EXPECT_EQ(shown.at(2), before.first().section(u':', 0, 0)); // the first line's quantity
    edit(form, "cxTextEdit3")->clear();
    edit(form, "cxTextEdit4")->setText(QStringLiteral("100.00"));
    edit(form, "cxTextEdit5")->setText(QStringLiteral("1000.00"));
    edit(form, "cxTextEdit6")->setText(s(" 条目备注 "));
    edit(form, "cxTextEdit7")->setText(QStringLiteral("66.6"));
    session->dialogs().answer(kv::mrOk, s("折扣不能为空，请先确认好折扣!!!"));
    kv::clickButton(form, u"RzBitBtn4");
    EXPECT_EQ(session->dialogs().shown().last().messageKind, kv::MessageKind::Plain);

    const QStringList after = lines(form, QStringLiteral("A26001"), fields);
    ASSERT_EQ(after.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QStringList was = before.at(i).split(u':');
        const QStringList now = after.at(i).split(u':');
        const double quantity = was.at(0).toDouble();
        EXPECT_EQ(now.at(1), was.at(1)); // the discount kept
        EXPECT_DOUBLE_EQ(now.at(2).toDouble(), 100.0);
        EXPECT_DOUBLE_EQ(now.at(3).toDouble(), quantity * 100.0);
        EXPECT_DOUBLE_EQ(now.at(4).toDouble(), quantity * 139.0);
        EXPECT_DOUBLE_EQ(now.at(5).toDouble(), 66.6);
        EXPECT_EQ(now.at(6), s("条目备注"));
    }
    EXPECT_EQ(lines(form, QStringLiteral("A26002"), fields), otherBefore);
    EXPECT_EQ(panel(form).mid(0, 7).join(QString()), "");

    // Browse state: the panel is cleared, no line changes.
    dataSet(form, "CDS_main")->cancel();
    const QStringList browsed = lines(form, QStringLiteral("A26001"), fields);
    edit(form, "cxButtonEdit1")->setText(QStringLiteral("A26001"));
    for (const char* name : {"cxTextEdit3", "cxTextEdit4", "cxTextEdit5"})
        edit(form, name)->setText(QStringLiteral("9.00"));
    // The tab is disabled in browse state; the handler checks the state again all the same.
    Q_EMIT form->findChild<QToolButton*>(QStringLiteral("RzBitBtn4"))->clicked();
    EXPECT_EQ(lines(form, QStringLiteral("A26001"), fields), browsed);
    EXPECT_EQ(text(form, "cxButtonEdit1"), "");
}

// A line's new quantity in a delivery and a return made from a notice: not below the packed
// quantity (delivery), not above the notice's; an accepted one recomputes the line.
TEST_F(ChannelEntry, AQuantityChangeIsCheckedAgainstPackingAndNotice)
{
    const struct {
        const char* cls;
        const char* number;
        int line;
        double quantity;
        const char* message; // empty: accepted
        const char* after;   // SL, SL2, DJ, JE, BZJE, DFJE
    } cases[] = {
        {"TRouteConsignment", "QSE850001", 1, 3, "数量不得小于已装箱数！", "6 4 40 240 300 300"},
        {"TRouteConsignment", "QSE850001", 2, 12, "数量不能大于通知数！", "4 6 40 160 200 200"},
        {"TRouteConsignment", "QSE850001", 2, 8, "", "8 2 40 320 400 400"},
        {"TRouteRetList", "QRE850001", 1, 3, "", "3 7 40 120 150 150"},
        {"TRouteRetList", "QRE850001", 1, 11, "数量不能大于通知数！", "6 4 40 240 300 300"},
        // The request only recomputes the amounts of both sets.
        {"TRoutePeihuoAppList", "QDA010001", 1, 4, "", "4 0 111.2 444.8 556 444.8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.quantity));
        SetUp();
        kv::Form* form = openDocument(c.cls, s(c.number));
        moveToLine(form, c.line);
        kv::DataSet* delta = dataSet(form, "CDS_delta");
        if (*c.message)
            session->dialogs().answer(kv::mrOk, s(c.message));
        delta->edit();
        delta->fieldByName(u"SL").setFloat(c.quantity);
        if (delta->isEditing())
            delta->post();
        EXPECT_EQ(session->dialogs().texts(), *c.message ? QStringList{s(c.message)} : QStringList{});
        QStringList values;
        for (const char* f : {"SL", "SL2", "DJ", "JE", "BZJE", "DFJE"})
            values << QString::number(delta->fieldByName(f).asFloat());
        EXPECT_EQ(values.join(u' '), s(c.after));
        const double kept = entry(form)->property("KeptLineQuantity").toDouble();
        EXPECT_DOUBLE_EQ(kept, s(c.cls) == u"TRoutePeihuoAppList" ? 0.0 : delta->fieldByName(u"SL").asFloat());
        closeForm(form);
    }
}

// Deleting one line or all lines of a product: packed lines stop a delivery and, for one line, a
// return; a return's product goes whole; No changes nothing.
TEST_F(ChannelEntry, DeletingLinesRespectsThePacking)
{
    const struct {
        const char* cls;
        const char* number;
        const char16_t* button;
        int line;
        const char* confirmation; // empty: none asked
        kv::ModalResult answer;
        bool refused;
        int left;
    } cases[] = {
        {"TRouteConsignment", "QSE850001", u"btndelMain", 2, "当前商品将被删除，请确认是否继续", kv::mrYes, true, 2},
        {"TRouteConsignment", "QSE850001", u"btnDeldelta", 1, "", kv::mrNone, true, 2},
        {"TRouteConsignment", "QSE850001", u"btnDeldelta", 2, "当前记录明细将被删除，请确认是否继续", kv::mrYes, false,
         1},
        {"TRouteRetList", "QRE850001", u"btnDeldelta", 1, "", kv::mrNone, true, 2},
        {"TRouteRetList", "QRE850001", u"btndelMain", 1, "当前商品将被删除，请确认是否继续", kv::mrNo, false, 2},
        {"TRouteRetList", "QRE850001", u"btndelMain", 1, "当前商品将被删除，请确认是否继续", kv::mrYes, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + QString::fromUtf16(c.button).toStdString() + " "
                     + std::to_string(c.line));
        SetUp();
        kv::Form* form = openDocument(c.cls, s(c.number));
        moveToLine(form, c.line);
        QStringList expected;
        if (*c.confirmation) {
            session->dialogs().answer(c.answer, s(c.confirmation));
            expected << s(c.confirmation);
        }
        if (c.refused) {
            session->dialogs().answer(kv::mrOk, s("已装箱，不能删除！"));
            expected << s("已装箱，不能删除！");
        }
        kv::clickButton(form, c.button);
        EXPECT_EQ(session->dialogs().texts(), expected);
        EXPECT_EQ(dataSet(form, "CDS_delta")->recordCount(), c.left);
        EXPECT_FALSE(dataSet(form, "CDS_delta")->filtered());
        if (QString::fromUtf16(c.button) == u"btndelMain" && s(c.cls) == u"TRouteConsignment") {
            EXPECT_EQ(entry(form)->property("KeptProductID").toString(), "E85001");
        }
        closeForm(form);
    }
}

// With a business-way tab selected the lines stay filtered by it after a lookup and after "删商品"
// (the delivery aside).
TEST_F(ChannelEntry, TheBusinessWayTabFiltersAgainAfterLookupAndDeletion)
{
    kv::Form* form = openDocument("TRoutePeihuoAppList", QStringLiteral("QDA010001"), QStringLiteral("E85A"));
    kv::DataSet* delta = dataSet(form, "CDS_delta");
    const int all = delta->recordCount();
    form->findChild<QTabWidget*>(QStringLiteral("GridHead_PageControl"))->setCurrentIndex(2);
    const QString filter = delta->filter();
    const int shown = delta->recordCount();
    ASSERT_LT(shown, all);
    enter(form, "cxButtonEdit1", QStringLiteral("E85001"));
    EXPECT_TRUE(delta->filtered());
    EXPECT_EQ(delta->filter(), filter.trimmed());
    EXPECT_EQ(delta->recordCount(), shown);

    session->dialogs().answer(kv::mrYes, s("当前商品将被删除"));
    const QString product = delta->fieldByName(u"ProductID").asString();
    kv::clickButton(form, u"btndelMain");
    EXPECT_TRUE(delta->filtered());
    EXPECT_EQ(delta->filter(), filter.trimmed());
    delta->setFiltered(false);
    EXPECT_EQ(lines(form, product, {QStringLiteral("SL")}), QStringList{});
    EXPECT_EQ(delta->recordCount(),
              all
                  - column(session->server(), QStringLiteral("select count(*) from RoutePeihuoAppListMX where DJBH = "
                                                             "'QDA010001' and ProductID = '%1'")
                                                  .arg(product))
                        .value(0)
                        .toInt());
}

// The small events: the kept line quantity follows the cursor, a title click leaves grid mode
// until the next load, and each form from the menu sets the shell's current menu item.
TEST_F(ChannelEntry, TheFormEvents)
{
    kv::Form* form = openDocument("TRouteConsignment", QStringLiteral("QSE850001"));
    kv::DataSet* delta = dataSet(form, "CDS_delta");
    EXPECT_EQ(entry(form)->property("KeptProductID").toString(), "");
    for (int mxbh : {2, 1, 2}) {
        moveToLine(form, mxbh);
        EXPECT_DOUBLE_EQ(entry(form)->property("KeptLineQuantity").toDouble(), delta->fieldByName(u"SL").asFloat());
    }
    dataSet(form, "CDS_main")->cancel();

    auto* lines = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1"));
    EXPECT_TRUE(lines->property("GridMode").toBool());
    QHeaderView* header = lines->horizontalHeader();
    const int section = lines->viewColumnOf(lines->columnOfField(QStringLiteral("SPXH")));
    ASSERT_FALSE(header->isSectionHidden(section));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 2, header->height() / 2));
    EXPECT_FALSE(lines->property("GridMode").toBool());
    auto* list = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid2"));
    list->setCurrentRow(list->currentRow() == 0 ? 1 : 0);
    EXPECT_TRUE(lines->property("GridMode").toBool());
    closeForm(form);

    QFile::link(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("ChannelModule.so")),
                kv::programFile(u"ChannelModule.so"));
    const struct {
        const char* menu;
        const char* cdid;
    } items[] = {{"渠道配货申请单", "00401"}, {"渠道配货通知单", "00402"}, {"渠道配货单", "00403"},
                 {"渠道退货申请单", "00404"}, {"渠道退货通知单", "00405"}, {"渠道退货单", "00406"}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.menu);
        QAction* action = nullptr;
        for (QAction* a : session->mainForm().menuItems())
            if (a->text() == s(item.menu))
                action = a;
        ASSERT_NE(action, nullptr);
        kv::mainWindow()->CurrentCDID.clear();
        action->trigger();
        EXPECT_EQ(kv::mainWindow()->CurrentCDID, s(item.cdid));
    }
}

} // namespace
