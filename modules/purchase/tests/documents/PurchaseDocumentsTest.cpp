/*
 * Drives the purchase forms through a test session against the demo server and compares what the
 * operator sees with what was sent and what the database holds. The first tests cover the shared
 * base: toolbar states, rights and the server's variant check. The rest work on the return
 * application, from opening and numbering through scans, line entry, check, delete, stop, paste
 * and search to the export. Expected rows mostly come from separate SQL on the same server, so
 * they follow the demo data. Dialog answers are queued before the click that opens the dialog,
 * because the click does not return until the dialog is closed.
 */
#include <string_view>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/excel/SheetReader.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/RecordedVoices.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "PurchaseBaseUnit.h"
#include "PurchaseSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace purchasesteps;

// The module is loaded first because the form is opened by its class name, which the module brings
// along.
kv::Form* openApplication(kvtest::ClientSession& session)
{
    session.loadModule(QStringLiteral("PurchaseModule"));
    return session.openForm(QStringLiteral("TPurchaseRetAppList"));
}

// Enters a barcode as a scanner does: the characters as key strokes, then Return, which submits
// the code. The box has to be visible, so the tests switch to its page and tick CheckBox3
// beforehand.
void scan(kv::Form* form, const QString& code)
{
    auto* box = kv::widgetByName<QLineEdit>(form, u"edttm");
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

using kvtest::RecordedVoices;

// The base's kind of one of the six forms (the name in any letter case): its rights prefix, state
// field and whether it keeps its own execute and finish buttons.
kv::DocumentKind purchaseKind(const QString& form)
{
    const struct {
        const char* name;
        const char* prefix;
        const char* stateField;
    } kinds[] = {
        {"StockOrderForm", "004-001-", "Checked"},     {"PurchaseStoNotList", "004-002-", "Checked"},
        {"PurchaseOrder", "004-003-", "Acception"},    {"PurchaseRetAppList", "004-004-", "Checked"},
        {"PurchaseRetNotList", "004-005-", "Checked"}, {"PurchaseMove", "004-006-", "Send"},
    };
    // A name outside the table leaves the kind without a rights prefix and without the toolbar
    // settings; only the form name and the caption are filled.
    kv::DocumentKind kind;
    kind.formName = form;
    kind.caption = QStringLiteral("采购业务基类");
    for (const auto& k : kinds)
        if (form.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
            kind.rightsPrefix = QLatin1String(k.prefix);
            // The state field is a plain character pointer, so it is compared through string_view;
            // == on two pointers would compare addresses instead of text. The result is true for
            // the four forms whose state field is Checked and false for PurchaseOrder and
            // PurchaseMove.
            AddPurchaseRightsAndToolbar(kind, k.stateField, std::string_view(k.stateField) == "Checked");
        }
    return kind;
}

} // namespace

// The base's rules on a bare form of each of the six names: the toolbar by state, the two
// forms that keep their own execute and finish buttons, the stop rule of the receipt and the return.
TEST(PurchaseBase, TheToolbarFollowsTheFormNameAndTheDocumentsState)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    // Created before the forms, because a form speaks through the recording voices only if it is
    // made while they exist.
    const RecordedVoices voices;
    const struct {
        const char* form;
        const char* flags; // "Field=1 ...", "_" a blank
        bool editing;
        const char* enabled;
    } cases[] = {
        {"PurchaseRetAppList", "", false,
         "btnNew btnEdit btnDelete confirm Stop btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh"},
        {"PurchaseRetAppList", "Checked=1", false,
         "btnNew Execute ToolButton2 Stop btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh"},
        {"PurchaseRetAppList", "Checked=1 Executed=1", false,
         "btnNew btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh"},
        {"PurchaseRetAppList", "Stop=1", false, "btnNew btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh"},
        {"PurchaseRetAppList", "", true, "btnSave BtnCancel"},
        {"purchasestonotlist", "Checked=1", false,
         "btnNew Execute ToolButton2 Stop btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh"},
        {"PurchaseStoNotList", "NoticeEnd=1", false,
         "btnNew btnEdit btnDelete Stop btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh"},
        {"PurchaseRetNotList", "Checked=_1_", false,
         "btnNew Execute ToolButton2 Stop btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh"},
        {"StockOrderForm", "", false,
         "btnNew btnEdit btnDelete confirm Stop btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh"},
        // The receipt: Acception is its state field; execute and finish keep their state.
        {"PurchaseOrder", "", false,
         "btnNew btnEdit btnDelete confirm Stop btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh Execute "
         "ToolButton2"},
        {"PurchaseOrder", "Checked=1", false,
         "btnNew btnEdit btnDelete confirm Stop btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh Execute "
         "ToolButton2"},
        {"PurchaseOrder", "Acception=1", false,
         "btnNew btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh Execute ToolButton2"},
        {"PurchaseOrder", "", true, "btnSave BtnCancel Execute ToolButton2"},
        {"PurchaseMove", "Send=1", false,
         "btnNew btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh Execute ToolButton2"},
        {"PurchaseMove", "NoticeEnd=1", false,
         "btnNew btnEdit btnDelete confirm Stop btnLocate ToolButton3 BtnPrint ToolButton1 btnrefresh Execute "
         "ToolButton2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.flags + (c.editing ? " editing" : ""));
        // A new form for each case, so that buttons enabled or disabled by one case cannot
        // influence the next.
        TPurchaseBase1 form(purchaseKind(s(c.form)));
        // Execute and ToolButton2 start enabled, so "keeps their state" shows as enabled.
        kv::DataSet header;
        // The header carries the state fields of all six forms, whichever form is tested, and
        // keeps them as text, so a case can also store a flag with blanks around it.
        for (const char* f : {"DJBH", "Checked", "Stop", "Executed", "NoticeEnd", "Acception", "Send"})
            header.addDataField(QString::fromLatin1(f), kv::FieldType::String, 10);
        header.createDataSet();
        header.append();
        header.fieldByName(u"DJBH").setString(QStringLiteral("X1"));
        for (const QString& pair : s(c.flags).split(u' ', Qt::SkipEmptyParts)) {
            // Inside this loop the list hides the namespace of the same name. For "Checked=_1_" it
            // holds "Checked" and "_1_", and the field receives the digit with a blank on either
            // side, which still has to count as checked.
            const QStringList kv = pair.split(u'=');
            header.fieldByName(kv[0]).setString(kv.value(1).replace(u'_', u' '));
        }
        // Posted before the optional edit(), so that the cases without editing really see a row in
        // browse state and not one still being inserted.
        header.post();
        if (c.editing)
            header.edit();
        form.UpdateToolbarState(header, *form.ToolBar1);
        // Both sides are sorted by name, so the order in the table above has no meaning. btnClose
        // is left out by enabledButtons() and therefore appears in no case.
        EXPECT_EQ(enabledButtons(form.ToolBar1), names(c.enabled));
    }
}

// Rights by item code on the return application: the administrator sees every button and the prices;
// the purchase operators lack the price item; without "013" the search panel's button goes too.
TEST(PurchaseBase, RightsShowTheButtonsAndPricesTheOperatorHolds)
{
    // ToolButton2 is missing on purpose: the return application does not show it, not even to the
    // administrator.
    const QString all = QStringLiteral(
        "btnSave btnNew btnEdit BtnCancel btnDelete confirm Execute Stop btnLocate ToolButton3 BtnPrint ToolButton1 "
        "btnrefresh btnClose");
    const struct {
        const char* user;
        const char* without; // item taken from the group
        bool prices;
        QString visible;
    } cases[] = {
        {"ADMIN", "", true, all},
        {"P001", "", false, all},
        {"P002", "004-004-013", false, QString(all).remove(QStringLiteral("btnLocate "))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        QStringList fixture;
        // The item is taken away through startSession(), which runs the changes before the
        // operator logs in, so the login already finds the reduced rights.
        if (*c.without)
            fixture << QStringLiteral("DELETE FROM ModuleRightsMx WHERE GroupID = '57' AND FunctionsItemsID = '%1'")
                           .arg(s(c.without));
        auto session = startSession(s(c.user), fixture);
        kv::Form* form = openApplication(*session);
        const QString shown = visibleButtons(kv::widgetByName<kv::ToolBar>(form, u"ToolBar1"));
        EXPECT_EQ(shown, names(c.visible.toUtf8().constData()));
        kv::DataGrid* lines = grid(form, u"cxGrid1DBTableView1");
        // Price columns stay in the grid and are merely hidden, so they can still be looked up by
        // field name.
        for (const char* f : {"BZJ", "DJ", "JE", "BZJE", "ZK"})
            EXPECT_EQ(lines->column(lines->columnOfField(s(f))).visible, c.prices) << f;
        // The edits for prices and amounts are not hidden but masked: without the right they show
        // their content like a password field.
        for (const char16_t* e :
             {u"DBEdit2", u"DBEdit3", u"cxTextEdit2", u"cxTextEdit3", u"cxTextEdit4", u"cxTextEdit5"})
            EXPECT_EQ(kv::widgetByName<QLineEdit>(form, e)->echoMode() == QLineEdit::Password, !c.prices)
                << QString::fromUtf16(e).toStdString();
        // Missing rights have to show in the form alone; no message may appear while it opens.
        EXPECT_TRUE(session->dialogs().shown().isEmpty());
    }
}

// The application from the demo menu, as each purchase operator meets it first: the period's
// applications of the operator's warehouses (all for one managing none), the first one's lines,
// the menu item ID.
TEST(PurchaseRetAppList, OpensFromTheMenuWithTheOperatorsApplications)
{
    // P001 manages CK01 and sees that warehouse's applications. P002 manages none, and for such an
    // operator the restriction lets the applications of every warehouse through.
    for (const char* user : {"P001", "P002"}) {
        SCOPED_TRACE(user);
        auto session = startSession(s(user));
        // Here the menu item has to find the module by itself, without the loadModule() call of
        // openApplication(), so the library is linked into the program folder first.
        QFile::link(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("PurchaseModule.so")),
                    kv::programFile(u"PurchaseModule.so"));
        QAction* item = nullptr;
        for (QAction* a : session->mainForm().menuItems())
            if (a->text() == s("采购退货申请单"))
                item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        kv::Form* form = nullptr;
        // Triggering a menu item returns no form, so the new one is searched among the child
        // windows by its object name.
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == QStringLiteral("PurchaseRetAppList"))
                form = child;
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), QStringLiteral("TPurchaseRetAppList"));
        EXPECT_EQ(form->caption(), s("采购退货申请单"));
        EXPECT_EQ(kv::mainWindow()->CurrentCDID, QStringLiteral("00304"));
        // BillCount is the number of days the list reaches back: with 30 it begins thirty days
        // before today.
        const int days = billCount(session->server());
        // The whole statement is compared as text, so letter case and double blanks count as well.
        EXPECT_EQ(lastSent(session->server(), QStringLiteral("Select * from PurchaseRetAppList")),
                  QStringLiteral("Select * from PurchaseRetAppList where  djrq >='")
                      + ShortDateText(QDate::currentDate().addDays(-days)) + QStringLiteral("' AND ") + scope(s(user))
                      + QStringLiteral(" Order by DJRQ DESC,DJBH DESC "));
        // The same selection written independently: the date in ISO form and the warehouse
        // restriction as an IN list instead of EXISTS. Agreement with the grid then shows that the
        // sent statement selects the right rows, not merely that it has the expected wording.
        const QStringList expected = column(
            session->server(),
            QStringLiteral("select DJBH from PurchaseRetAppList where DJRQ >= '%1' and (DM2 in (select CKDM from "
                           "UserListMX where ULDM = '%2') or not exists (select 1 from UserListMX where ULDM = '%2')) "
                           "order by DJRQ desc, DJBH desc")
                .arg(QDate::currentDate().addDays(-days).toString(Qt::ISODate), s(user)));
        // Two empty lists would be equal too, so the demo data has to supply at least one
        // application.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(gridColumn(grid(form, u"DBGridEh1"), QStringLiteral("DJBH")), expected);
        // Opening the form also loads the lines of the first listed application, without any click
        // on a row.
        EXPECT_EQ(lastSent(session->server(), QStringLiteral("select DJBH,MXBH")),
                  QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,"
                                 "VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,"
                                 "Spare6,Spare7,Spare8,Spare9,Spare10  from PurchaseRetAppListMX  where djbh='")
                      + expected.first() + QLatin1Char('\''));
        // Sorted here and ordered in the query, so the test checks which lines are shown and not
        // the order in the grid.
        QStringList lines = gridColumn(grid(form, u"cxGrid1DBTableView1"), QStringLiteral("SPXH"));
        lines.sort();
        EXPECT_EQ(lines, column(session->server(), QStringLiteral("select SPXH from PurchaseRetAppListMX where DJBH = "
                                                                  "'%1' order by SPXH")
                                                       .arg(expected.first())));
        EXPECT_TRUE(session->dialogs().shown().isEmpty());
    }
}

// The server's check of a product's colour and size: true exactly when the product carries both.
TEST(PurchaseServer, CheckStandardAndTheHistoryQuantities)
{
    kvtest::TestServer server;
    server.start(kvtest::ClientSessionOptions::demoServer());
    auto c = server.connect();
    const struct {
        const char* product;
        const char* colour;
        const char* size;
        bool holds;
    } cases[] = {
        {"A26001", "01", "M", true},  {"a26001", "01", "m", true},
        {"A26001", "04", "M", false}, {"A26001", "01", "39", false},
        {"C26001", "01", "39", true}, {"A26001", "01", "", false},
        {"NONE", "01", "M", false},   {"A26001' OR '1'='1", "01", "M", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.product) + " " + k.colour + " " + k.size);
        bool ok = false;
        const bool holds = c->invoke(QStringLiteral("CheckStandard"),
                                     {kv::RemoteValue::fromText(s(k.product)), kv::RemoteValue::fromText(s(k.colour)),
                                      kv::RemoteValue::fromText(s(k.size))})
                               .toBoolean(&ok);
        // ok tells a real false from an answer that is no boolean at all; without it the rows
        // expecting false could pass on a failed conversion.
        EXPECT_TRUE(ok);
        EXPECT_EQ(holds, k.holds);
    }
    // The history tab's kind: SL per variant of the view's rows under the condition.
    const kv::RecordSet rows = kvtest::query(
        *c, QStringLiteral("exec st_GetQueryDataFromServer 'vw_PurchaseRetAppList',' DM1=''G01'' ','StockListSumAll'"));
    QStringList got;
    // The rows are not sorted here, so the procedure also has to deliver them by product, colour
    // and size, as the query below orders them.
    for (int r = 0; r < rows.rowCount(); ++r)
        got << QStringList{rows.textAt(r, rows.indexOf(u"ProductID")), rows.textAt(r, rows.indexOf(u"SpProperty1")),
                           rows.textAt(r, rows.indexOf(u"SpProperty2")),
                           QString::number(rows.doubleAt(r, rows.indexOf(u"SL")))}
                   .join(u'|');
    QStringList expected;
    for (const QString& row : kvtest::queryRows(
             *c,
             QStringLiteral("select l.ProductID, l.SpProperty1, l.SpProperty2, sum(l.SL) from PurchaseRetAppListMX l "
                            "join PurchaseRetAppList h on h.DJBH = l.DJBH where h.DM1 = 'G01' group by "
                            "l.ProductID, l.SpProperty1, l.SpProperty2 order by 1, 2, 3")))
        expected << row;
    EXPECT_FALSE(got.isEmpty());
    // queryRows() separates the cells with colons, while the rows collected above use bars, hence
    // the replacement.
    EXPECT_EQ(got.join(u','), expected.join(u',').replace(u':', u'|'));
}

// A new application as the operator makes it: the number comes with the supplier ("CA" + its code)
// and goes back with the cancel; a cached discount of 0 and a missing warehouse are refused.
TEST(PurchaseRetAppList, TheSupplierDrawsTheNumberAndTheCancelGivesItBack)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openApplication(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // Remembered so that the end of the cancel can be checked: the list has to stand on this
    // application again.
    const QString before = main->fieldByName(u"DJBH").asString();
    newDocument(*session, form, QStringLiteral("G01"));
    const QString number = main->fieldByName(u"DJBH").asString();
    EXPECT_TRUE(number.startsWith(u"CAG01")) << number.toStdString();
    // One call with the prefix "CA" and the supplier code "G01"; the number is not requested
    // before the supplier is known.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")),
              QStringList{QStringLiteral("CAG01")});
    // JGXZ names the product list column that supplies the prices for this supplier. The scan and
    // paste tests rely on it when they read InPrice1 from SpList.
    EXPECT_EQ(main->fieldByName(u"JGXZ").asString().trimmed(), QStringLiteral("InPrice1"));
    EXPECT_EQ(main->fieldByName(u"Checked").asString(), QStringLiteral("0"));
    EXPECT_EQ(main->fieldByName(u"ZDR").asString(), session->mainForm().UserName.trimmed());

    // Saved without a warehouse: refused, still being edited.
    main->fieldByName(u"DM2").clear();
    session->dialogs().answer(kv::mrOk, s("请选择仓库！"));
    kv::clickButton(form, u"btnSave");
    EXPECT_TRUE(main->isEditing());

    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(form, u"BtnCancel");
    // The prefix and the drawn number are handed back together, joined by a bar in the log.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")),
              QStringList{QStringLiteral("CAG01|") + number});
    EXPECT_FALSE(main->isEditing());
    EXPECT_EQ(main->fieldByName(u"DJBH").asString(), before);

    // The cache says the supplier gives no discount: refused, no number drawn.
    kv::DataSet* suppliers = dataSet(form, "SupplierList");
    ASSERT_TRUE(suppliers->locate(QStringLiteral("SupplierID"), QStringLiteral("G02")));
    // The change is made in the form's own supplier list alone; the supplier in the database keeps
    // its discount.
    suppliers->edit();
    suppliers->fieldByName(u"ZK").setFloat(0);
    suppliers->post();
    session->dialogs().answer(kv::mrOk, s("请重新登录系统，并加载本地内存表!"));
    // After the refusal the picker stays open with the choice, and newDocument() then cancels it,
    // so the form is left with a new document that has no supplier.
    newDocument(*session, form, QStringLiteral("G02"));
    EXPECT_TRUE(main->fieldByName(u"DM1").asString().isEmpty());
    // The single call is the one for G01 above, so the refused supplier did not use up a number.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")).size(), 1);
    // The answers above were matched by the beginning of the text; here the full texts are
    // compared, which also proves that no further box appeared.
    EXPECT_EQ(session->dialogs().texts(),
              (QStringList{s("请选择仓库！"), s("当前所有单据的未保存信息都将被取消，请您确认是否继续？"),
                           s("请重新登录系统，并加载本地内存表!")}));
}

// Scans on a new application of G01 (InPrice1, discount 1): the code split by the first layout row,
// each variant checked on the server, lines numbered by product blocks, quantities raised.
TEST(PurchaseRetAppList, ScansAddAndRaiseLinesByTheBarcodeLayout)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const RecordedVoices voices;
    kv::Form* form = openApplication(*session);
    newDocument(*session, form, QStringLiteral("G01"));
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl2");
    pages->setCurrentWidget(kv::widgetByName(form, u"TabSheet2"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    ASSERT_TRUE(kv::widgetByName<QLineEdit>(form, u"edttm")->isVisible());
    // Read from the server, so the price checks below hold whatever price the demo data gives the
    // product.
    const QString inPrice = column(session->server(), QStringLiteral("select InPrice1 from SpList where ProductID = "
                                                                     "'A26001'"))
                                .value(0);

    // The layout splits the code into product, colour and size: A2600101M is A26001, 01 and M. The
    // second scan is the same code in small letters and raises that line to 2. A2600102L is the
    // second line of the first block, 1002, and B26001 opens the next block at 2001.
    scan(form, QStringLiteral("A2600101M"));
    scan(form, QStringLiteral("a2600101m"));
    scan(form, QStringLiteral("A2600102L"));
    scan(form, QStringLiteral("B2600101S"));
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|A26001|01|M|2,1002|A26001|02|L|1,2001|B26001|01|S|1"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"),
                              {QStringLiteral("A26001"), QStringLiteral("01"), QStringLiteral("M")}));
    EXPECT_EQ(lines->fieldByName(u"BZJ").asFloat(), inPrice.toDouble());
    // Two pieces at a discount of 1, so the amount is twice the standard price.
    EXPECT_EQ(lines->fieldByName(u"JE").asFloat(), 2 * inPrice.toDouble());
    // The header total follows the lines: 2 + 1 + 1.
    EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"SL").asFloat(), 4);

    // The quantity box: a new variant takes it, a repeated one grows by it.
    kv::widgetByName<QCheckBox>(form, u"Chksl")->setChecked(true);
    // With the box ticked, one scan counts for five: the new variant 03 S starts at 5 and 02 L
    // grows from 1 to 6.
    kv::widgetByName<QSpinBox>(form, u"edtsl")->setValue(5);
    scan(form, QStringLiteral("A2600103S"));
    scan(form, QStringLiteral("A2600102L"));
    EXPECT_EQ(lineRows(form),
              QStringLiteral("1001|A26001|01|M|2,1002|A26001|02|L|6,1003|A26001|03|S|5,2001|B26001|01|S|1"));
    // Switched off again, so the scans that follow count single pieces.
    kv::widgetByName<QCheckBox>(form, u"Chksl")->setChecked(false);

    // After 2150 a new product starts at 3101.
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID"), QStringLiteral("B26001")));
    lines->edit();
    // Going from 2150 to 3101, the thousands rise by one, the hundreds stay and the last two
    // digits restart at 01. The same pattern led from 1002 to 2001 above.
    lines->fieldByName(u"SPXH").setInteger(2150);
    lines->post();
    scan(form, QStringLiteral("A2600201M"));
    EXPECT_TRUE(lineRows(form).contains(QStringLiteral("3101|A26002|01|M|1"))) << lineRows(form).toStdString();

    // Refusals: a variant the product lacks, a product the cache lacks, a layout without a size.
    // The right-scan voice is off, the wrong-scan one on; a product the cache lacks speaks anyway.
    EXPECT_EQ(voices.spoken(), QString());
    kv::widgetByName<QCheckBox>(form, u"CheckBox2")->setChecked(true);
    // Compared at the end of the test: none of the refused scans may leave a line behind.
    const int count = lines->recordCount();
    QStringList shown;
    // Queues the answer to one message box and keeps its text, so it has to be called again before
    // each scan that is to be refused.
    const auto answerScanBox = [&] {
        session->dialogs().onModal(QStringLiteral("TDialog"), [&shown](QWidget* dlg) {
            shown << kv::widgetByName<QLabel>(dlg, u"Label1")->text();
            kv::clickButton(dlg, u"RzBitBtn1");
        });
    };
    answerScanBox();
    scan(form, QStringLiteral("A2600104M"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("CheckStandard")).last(),
              QStringLiteral("A26001|04|M"));
    kv::DataSet& products = kv::mainWindow()->spList();
    // Any filter on the shared product list is dropped first, as the product might otherwise not
    // be found by locate().
    products.setFiltered(false);
    ASSERT_TRUE(products.locate(QStringLiteral("ProductID"), QStringLiteral("C26001")));
    // Removed from the local list only. The server still knows C26001 with 01 and 39, so its check
    // succeeds and the refusal comes from the local lookup, as the different text in the list
    // below shows.
    products.deleteRecord();
    answerScanBox();
    scan(form, QStringLiteral("C260010139"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("CheckStandard")).last(),
              QStringLiteral("C26001|01|39"));
    kv::DataSet* layout = dataSet(form, "BarCode");
    layout->first();
    layout->edit();
    // Without a start position for the size nothing is cut out for it, so the server is asked
    // about an empty size and says no.
    layout->fieldByName(u"G2Start").setInteger(0);
    layout->post();
    answerScanBox();
    scan(form, QStringLiteral("A2600101M"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("CheckStandard")).last(),
              QStringLiteral("A26001|01|"));
    // Three refusals, three times the wrong-scan word; the successful scans before them were
    // silent.
    EXPECT_EQ(voices.spoken(), s("voice-4:错误,voice-4:错误,voice-4:错误"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox1")->setChecked(true);
    layout->edit();
    // With the size starting at position 9 again, the code A2600101M yields M once more.
    layout->fieldByName(u"G2Start").setInteger(9);
    layout->post();
    voices.last->clearSpoken();
    // A variant that already has a line: the scan raises its quantity and adds no row, so the
    // count below stays the same.
    scan(form, QStringLiteral("A2600101M"));
    EXPECT_EQ(voices.spoken(), s("voice-4:正确"));
    EXPECT_EQ(shown, (QStringList{s("当前条码规格不存在！"),
                                  s("当前条码对应的商品代码在本地内存表中未找到，尝试先更新基础信息再进行该业务处理！"),
                                  s("当前条码规格不存在！")}));
    EXPECT_EQ(lines->recordCount(), count);
}

// The line entry's arithmetic as the operator types: the unit price and amount from the discount,
// then unit price and discount from the amount; the entered prices saved onto every line of the
// product; a grid edit of the amount on a line without quantity leaves its unit price.
TEST(PurchaseRetAppList, TheLineEntryComputesPricesAndAmounts)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openApplication(*session);
    newDocument(*session, form, QStringLiteral("G01"));
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl2");
    pages->setCurrentWidget(kv::widgetByName(form, u"TabSheet2"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    scan(form, QStringLiteral("A2600101M"));
    scan(form, QStringLiteral("A2600102L"));
    scan(form, QStringLiteral("A2600102L"));
    pages->setCurrentWidget(kv::widgetByName(form, u"TabSheet1"));

    // The steps build on one another, with a standard price of 100 and a quantity of 3. A discount
    // of 0.8 gives the unit price 80.00 and the amount 240.00. Typing 250 as the amount then gives
    // 250 / 3 = 83.33 and, from that, the discount 0.83. The typed field keeps its text as
    // entered, so 250 gets no decimals.
    const struct {
        const char16_t* edit;
        const char* typed;
        const char* unitPrice;
        const char* amount;
        const char* discount;
    } steps[] = {
        {u"cxTextEdit3", "0.8", "80.00", "240.00", "0.8"},
        {u"cxTextEdit5", "250", "83.33", "250", "0.83"},
    };
    kv::setEditText(form, u"cxTextEdit2", QStringLiteral("100"));
    kv::setEditText(form, u"cxButtonEdit2", QStringLiteral("3"));
    kv::setEditText(form, u"cxButtonEdit1", QStringLiteral("A26001"));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        press(form, step.edit, s(step.typed));
        EXPECT_EQ(kv::editText(form, u"cxTextEdit4"), s(step.unitPrice));
        EXPECT_EQ(kv::editText(form, u"cxTextEdit5"), s(step.amount));
        EXPECT_EQ(kv::editText(form, u"cxTextEdit3"), s(step.discount));
    }
    // Set without Return, so nothing is recalculated: the unit price becomes 80 while the discount
    // stays at 0.83.
    kv::setEditText(form, u"cxTextEdit4", QStringLiteral("80"));
    kv::setEditText(form, u"cxTextEdit6", QStringLiteral(" 退回 "));
    kv::clickButton(form, u"RzBitBtn4");
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    QStringList priced;
    for (lines->first(); !lines->eof(); lines->next())
        priced << QStringList{lines->fieldByName(u"SpProperty2").asString(), lines->fieldByName(u"SL").asString(),
                              lines->fieldByName(u"DJ").asString(),          lines->fieldByName(u"BZJ").asString(),
                              lines->fieldByName(u"ZK").asString(),          lines->fieldByName(u"JE").asString(),
                              lines->fieldByName(u"BZJE").asString(),        lines->fieldByName(u"Remark").asString()}
                      .join(u'|');
    // Both lines of A26001 take the entered prices but keep their own quantities; the 3 from the
    // entry is not written. The amounts come from the unit price, 1 x 80 and 2 x 80, not from the
    // discount, and the remark loses its outer blanks.
    EXPECT_EQ(priced.join(u','), QStringLiteral("M|1|80|100|0.83|80|100|退回,L|2|80|100|0.83|160|200|退回"));
    EXPECT_TRUE(kv::editText(form, u"cxButtonEdit1").isEmpty());

    // A grid edit of the quantity to 0, then of the amount: the unit price stays.
    kv::DataGrid* g = grid(form, u"cxGrid1DBTableView1");
    // Edits one cell of the M line through the grid's own editor, so the value takes the same way
    // as the operator's typing. The assertions inside end this lambda only, not the whole test.
    const auto editCell = [&](const char* fieldName, const QString& value) {
        ASSERT_TRUE(lines->locate(QStringLiteral("SpProperty2"), QStringLiteral("M")));
        // A hidden or moved column shifts the positions, so the field's column is translated into
        // the column of the view.
        const QModelIndex index = g->model()->index(lines->recNo(), g->viewColumnOf(g->columnOfField(s(fieldName))));
        g->setCurrentIndex(index);
        static_cast<QAbstractItemView*>(g)->edit(index);
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, value);
        // What Enter in the cell does: the value written, the editor closed.
        emit g->itemDelegate()->commitData(editor);
        emit g->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        // Qt deletes a closed editor later, from the event loop. Doing it now keeps the next
        // findChild() from returning the old editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    editCell("SL", QStringLiteral("0"));
    EXPECT_EQ(lines->fieldByName(u"JE").asFloat(), 0);
    EXPECT_EQ(lines->fieldByName(u"BZJE").asFloat(), 0);
    // With a quantity of 0 there is nothing to divide the amount by, so 50 is kept as the amount
    // and the unit price remains 80.
    editCell("JE", QStringLiteral("50"));
    EXPECT_EQ(lines->fieldByName(u"JE").asFloat(), 50);
    EXPECT_EQ(lines->fieldByName(u"DJ").asFloat(), 80);
    // A new quantity calculates the amounts afresh and replaces the typed 50: 2 x 80 = 160, and 2
    // x 100 = 200 at the standard price.
    editCell("SL", QStringLiteral("2"));
    EXPECT_EQ(lines->fieldByName(u"JE").asFloat(), 160);
    EXPECT_EQ(lines->fieldByName(u"BZJE").asFloat(), 200);
}

// Check, delete and stop as the server takes them: their statements, the rows in the database, the
// local rows; a live return notice blocks the stop, a stopped one does not.
TEST(PurchaseRetAppList, CheckDeleteAndStopReachTheDatabase)
{
    // An unchecked application made for the deletion. It borrows supplier, warehouse and date from
    // CAG010001, so it falls into the listed period, and its remark is what moveToState() looks
    // for.
    const QStringList extra = {
        QStringLiteral(
            "INSERT INTO PurchaseRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, Checked, Stop, Executed, NoticeEnd, "
            "Remark) SELECT 'CAG019999', DJRQ, QDDM, DM1, DM2, '0', '0', '0', '0', '待删除' FROM "
            "PurchaseRetAppList WHERE DJBH = 'CAG010001'"),
        QStringLiteral("INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                       "VALUES ('CAG019999', 1, 1001, 'A26001', '01', 'M', 1)")};
    auto session = startSession(QStringLiteral("ADMIN"), extra);
    kv::Form* form = openApplication(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    const QString name = session->mainForm().UserName.trimmed();

    ASSERT_TRUE(moveToState(form, s("新建")));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作，请确认是否继续！"));
    kv::clickButton(form, u"confirm");
    // The comparison covers the exact text, including the missing blank before Where.
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("Update")),
              QStringLiteral("Update PurchaseRetAppList Set Checked='1', Checker='%1',CheckTime='%2'Where "
                             "DJBH='CAG010001'")
                  .arg(name, day));
    // column() joins the cells of a row with a colon, so one text checks both the state and the
    // checker.
    EXPECT_EQ(column(session->server(), QStringLiteral("select Checked, Checker from PurchaseRetAppList where DJBH = "
                                                       "'CAG010001'")),
              QStringList{QStringLiteral("1:") + name});
    EXPECT_EQ(field(form, "CDS_main", u"Checked"), QStringLiteral("1"));
    // The local row shows the new state without being marked as changed, so a later save has
    // nothing of it left to send.
    EXPECT_FALSE(main->pendingChanges());
    EXPECT_TRUE(kv::widgetByName<QToolButton>(form, u"Execute")->isEnabled());

    ASSERT_TRUE(moveToState(form, s("待删除")));
    session->dialogs().answer(kv::mrYes, s("当前采购退货单将被删除，请确认是否继续"));
    kv::clickButton(form, u"btnDelete");
    // Lines and header are deleted by one text in a single call, the lines first.
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("Delete")),
              QStringLiteral("Delete PurchaseRetAppListMX Where DJBH='CAG019999' Delete PurchaseRetAppList Where "
                             "DJBH='CAG019999'"));
    // The union looks into both tables at once, so a line left behind without its header would be
    // noticed as well.
    EXPECT_TRUE(column(session->server(), QStringLiteral("select DJBH from PurchaseRetAppList where DJBH = "
                                                         "'CAG019999' union all select DJBH from PurchaseRetAppListMX "
                                                         "where DJBH = 'CAG019999'"))
                    .isEmpty());
    EXPECT_FALSE(gridColumn(grid(form, u"DBGridEh1"), QStringLiteral("DJBH")).contains(QStringLiteral("CAG019999")));

    // CAG010002 has the live notice CNG010001; CAG020005 only the stopped CNG020002.
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("CAG010002")));
    // Two boxes follow one click: the confirmation is asked first, then the refusal because of the
    // notice is shown.
    session->dialogs()
        .answer(kv::mrYes, s("当前正在进行单据终止操作"))
        .answer(kv::mrOk, s("该单据已生成采购退货通知单，不能终止！"));
    kv::clickButton(form, u"Stop");
    EXPECT_EQ(column(session->server(), QStringLiteral("select Stop from PurchaseRetAppList where DJBH = 'CAG010002'")),
              QStringList{QStringLiteral("0")});
    // A refused stop leaves the button usable, since the document's state has not changed.
    EXPECT_TRUE(kv::widgetByName<QToolButton>(form, u"Stop")->isEnabled());
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("CAG020005")));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    kv::clickButton(form, u"Stop");
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select Stop, Stoper from PurchaseRetAppList where DJBH = 'CAG020005'")),
              QStringList{QStringLiteral("1:") + name});
    EXPECT_EQ(field(form, "CDS_main", u"Stop"), QStringLiteral("1"));
    // Now the stop has gone through, and a stopped application cannot be stopped a second time.
    EXPECT_FALSE(kv::widgetByName<QToolButton>(form, u"Stop")->isEnabled());
}

// A server that refuses every change of an application: the check and the stop say so, nothing
// changes, and the buttons can be pressed again.
TEST(PurchaseRetAppList, RefusedCheckAndStopSaySo)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    // The trigger aborts any update of the table, while reading still works, so the form opens and
    // lists as usual. The empty text shows that the trigger was created without an error.
    EXPECT_EQ(kvtest::runOnDatabaseFile(session->server(),
                                        QStringLiteral("CREATE TRIGGER busy BEFORE UPDATE ON PurchaseRetAppList BEGIN "
                                                       "SELECT RAISE(ABORT, 'busy'); END;")),
              QString());
    kv::Form* form = openApplication(*session);
    const struct {
        const char* state;
        const char16_t* button;
        const char* question;
        const char* refusal;
        const char* column;
    } cases[] = {
        {"新建", u"confirm", "当前正在进行单据审核操作", "可能由于系统繁忙，审核失败，请重新审核", "Checked"},
        {"已审核", u"Stop", "当前正在进行单据终止操作", "可能由于系统繁忙，终止失败，请重新终止", "Stop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        ASSERT_TRUE(moveToState(form, s(c.state)));
        // Several applications can carry this remark. One with a live notice would be refused with
        // the notice text instead of the busy text expected here.
        if (s(c.state) == s("已审核")) {
            // The checked application whose only notice is stopped.
            ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("CAG020005")));
        }
        const QString number = field(form, "CDS_main", u"DJBH");
        session->dialogs().answer(kv::mrYes, s(c.question)).answer(kv::mrOk, s(c.refusal));
        kv::clickButton(form, c.button);
        EXPECT_EQ(session->dialogs().lastText(), s(c.refusal));
        EXPECT_EQ(
            column(session->server(),
                   QStringLiteral("select %1 from PurchaseRetAppList where DJBH = '%2'").arg(s(c.column), number)),
            QStringList{QStringLiteral("0")});
        // The local row must not run ahead of the server either: after a refusal it still shows
        // the old state.
        EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(s(c.column)).asString(), QStringLiteral("0"));
        EXPECT_TRUE(kv::widgetByName<QToolButton>(form, c.button)->isEnabled());
    }
}

// Copy and paste through CacheData/CaiGouDeltaCopy.Dat: equal variants merge, a new product opens
// its own block, and a line that cannot be taken is named instead of "数据处理完成！".
TEST(PurchaseRetAppList, PasteMergesVariantsAndOpensNewBlocks)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openApplication(*session);
    ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("CAG010001")));
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    kv::clickButton(form, u"btnCopy");
    // The paste reads from this file, so the test stops here if the copy has not written it.
    ASSERT_TRUE(QFile::exists(kv::programFile(u"CacheData/CaiGouDeltaCopy.Dat")));

    newDocument(*session, form, QStringLiteral("G01"));
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl2");
    pages->setCurrentWidget(kv::widgetByName(form, u"TabSheet2"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    // Gives the new application a first block of another product, so that the pasted one has to
    // open block 2001.
    scan(form, QStringLiteral("B2600101S"));
    // Two answers for the two pastes below, each of which ends with this message.
    session->dialogs().answer(kv::mrOk, s("数据处理完成！")).answer(kv::mrOk, s("数据处理完成！"));
    kv::clickButton(form, u"btnplaster");
    kv::clickButton(form, u"btnplaster");
    // The copied lines hold 5 and 2 pieces. The first paste adds them as 2001 and 2002, the second
    // finds the same variants and raises them to 10 and 4 instead of adding lines.
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|B26001|01|S|1,2001|A26001|01|M|10,2002|A26001|02|L|4"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    ASSERT_TRUE(lines->locate(QStringLiteral("SPXH"), 2001));
    const double inPrice = column(session->server(), QStringLiteral("select InPrice1 from SpList where ProductID = "
                                                                    "'A26001'"))
                               .value(0)
                               .toDouble();
    // The price is that of the current supplier's price column.
    EXPECT_EQ(lines->fieldByName(u"BZJ").asFloat(), inPrice);
    EXPECT_EQ(lines->fieldByName(u"BZJE").asFloat(), 10 * inPrice);

    // A copy whose second line holds no number for its quantity.
    const auto textColumn = [](const char* name) {
        kv::ColumnInfo c;
        c.name = QString::fromLatin1(name);
        c.size = 20;
        return c;
    };
    kv::RecordSet copy({textColumn("ProductID"), textColumn("SpProperty1"), textColumn("SpProperty2"), textColumn("SL"),
                        textColumn("Remark")});
    const auto row = [&copy](const char* product, const char* colour, const char* size, const char* sl) {
        const int r = copy.appendRow();
        copy.setUtf8(r, 0, product);
        copy.setUtf8(r, 1, colour);
        copy.setUtf8(r, 2, size);
        copy.setUtf8(r, 3, sl);
    };
    // The first row is good and opens block 3001 behind 2002; the second fails on its quantity.
    // One bad line therefore does not hold back the others.
    row("A26002", "01", "M", "2");
    row("A26002", "02", "M", "two");
    kv::saveRecordSet(copy, kv::programFile(u"CacheData/CaiGouDeltaCopy.Dat"));
    // The message is checked for the variant it names, not for its full wording, so messages are
    // let through without a scripted answer.
    session->dialogs().allowMessages();
    kv::clickButton(form, u"btnplaster");
    EXPECT_TRUE(session->dialogs().lastText().contains(QStringLiteral("A26002 02 M")))
        << session->dialogs().lastText().toStdString();
    EXPECT_NE(session->dialogs().lastText(), s("数据处理完成！"));
    EXPECT_TRUE(lineRows(form).contains(QStringLiteral("3001|A26002|01|M|2"))) << lineRows(form).toStdString();
    EXPECT_FALSE(lineRows(form).contains(QStringLiteral("A26002|02"))) << lineRows(form).toStdString();
}

// The search panel: the print count asked in the box "查询" (cancelled: no condition), a product
// condition that lists each application once, a quote in the number arriving doubled.
TEST(PurchaseRetAppList, ThePanelSearchSendsItsConditions)
{
    // Spare8 holds the print count. With 2, 3 and 1 set here, the condition of at least 2 takes in
    // CAG010002 and CAG020003 and leaves out CAG010001.
    auto session = startSession(QStringLiteral("ADMIN"),
                                {QStringLiteral("UPDATE PurchaseRetAppList SET Spare8 = 2 WHERE DJBH = 'CAG010002'"),
                                 QStringLiteral("UPDATE PurchaseRetAppList SET Spare8 = 3 WHERE DJBH = 'CAG020003'"),
                                 QStringLiteral("UPDATE PurchaseRetAppList SET Spare8 = 1 WHERE DJBH = 'CAG010001'")});
    kv::Form* form = openApplication(*session);
    kv::clickButton(form, u"btnLocate");
    // The period is read from the panel's own defaults, so the expected statement and the control
    // query use the same dates as the form.
    const QString from = kv::editText(form, u"cxButtonEdit3");
    const QString to = kv::editText(form, u"cxButtonEdit4");
    EXPECT_EQ(to, QDate::currentDate().toString(Qt::ISODate));
    // The part shared by the searches below; the print condition goes between it and the order.
    const QString base = QStringLiteral(" select  Distinct A.* from PurchaseRetAppList  A  left join  "
                                        "PurchaseRetAppListMX B ON A.DJBH=B.DJBH  WHERE ")
                         + scope(QStringLiteral("ADMIN")) + QStringLiteral(" and A.djrq>='") + from
                         + QStringLiteral("'  and A.djrq<='") + to + QStringLiteral("' ");
    const QString order = QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC");
    const auto listed = [&] { return gridColumn(grid(form, u"DBGridEh1"), QStringLiteral("DJBH")).join(u','); };
    // This choice makes the search ask for a print count before it sends anything.
    kv::setEditText(form, u"cxComboBox3", s("打印"));

    // The cancelled case types 2 as well, to show that the typed value is ignored and the search
    // still runs without the condition.
    const struct {
        bool ok;
        const char* typed;
        const char* condition;
        const char* where; // the same condition on the database
    } prints[] = {
        {true, "2", " and A.spare8>=2", "Spare8 >= 2"},
        {false, "2", "", "1 = 1"},
    };
    for (const auto& p : prints) {
        SCOPED_TRACE(p.ok);
        session->dialogs().onModal(QStringLiteral("InputQuery"), [&p](QWidget* box) {
            EXPECT_EQ(kv::editText(box, u"Edit1"), QStringLiteral("1"));
            kv::setEditText(box, u"Edit1", s(p.typed));
            kv::clickButton(box, p.ok ? u"btnOk" : u"btnCancel");
        });
        kv::clickButton(form, u"baseRzBitBtn8");
        EXPECT_EQ(lastSent(session->server(), QStringLiteral(" select  Distinct")), base + s(p.condition) + order);
        EXPECT_EQ(listed(), column(session->server(),
                                   QStringLiteral("select DJBH from PurchaseRetAppList where DJRQ >= '%1' and DJRQ <= "
                                                  "'%2 23:59:59' and %3 and %4 order by DJRQ desc, DJBH desc")
                                       .arg(from, to, s(p.where), visibleTo(QStringLiteral("ADMIN"))))
                                .join(u','));
    }

    // Back to the neutral choice, as the box for the print count would otherwise open again with
    // the next search.
    kv::setEditText(form, u"cxComboBox3", s("全部"));
    session->dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* dlg) {
        kv::setEditText(dlg, u"edtsp", QStringLiteral("A26001"));
        kv::clickButton(dlg, u"RzBitBtn1");
        kv::clickButton(dlg, u"RzShapeButton1");
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit7")->button()->click();
    EXPECT_FALSE(kv::editText(form, u"cxButtonEdit7").isEmpty());
    kv::clickButton(form, u"baseRzBitBtn8");
    EXPECT_TRUE(lastSent(session->server(), QStringLiteral(" select  Distinct")).contains(u" and  ProductID "));
    const QStringList found = gridColumn(grid(form, u"DBGridEh1"), QStringLiteral("DJBH"));
    // A set drops duplicates, so equal sizes mean that no application is listed twice, even if
    // several of its lines hold the product.
    EXPECT_EQ(QSet<QString>(found.begin(), found.end()).size(), found.size());
    EXPECT_EQ(found.join(u','), column(session->server(),
                                       QStringLiteral("select DJBH from PurchaseRetAppList where DJRQ >= '%1' and DJRQ "
                                                      "<= '%2 23:59:59' and DJBH in (select DJBH from "
                                                      "PurchaseRetAppListMX where ProductID = 'A26001') and %3 "
                                                      "order by DJRQ desc, DJBH desc")
                                           .arg(from, to, visibleTo(QStringLiteral("ADMIN"))))
                                    .join(u','));

    kv::clickButton(form, u"RzBitBtn2");
    // Doubled, the quote stays part of the number: CA'X is searched as a literal value and matches
    // no application.
    kv::setEditText(form, u"RzEdit1", QStringLiteral("CA'X"));
    kv::clickButton(form, u"baseRzBitBtn8");
    EXPECT_TRUE(lastSent(session->server(), QStringLiteral(" select  Distinct")).contains(u" and A.djbh='CA''X'"));
    EXPECT_EQ(grid(form, u"DBGridEh1")->rowCount(), 0);

    kv::setEditText(form, u"RzEdit1", QString());
    // The text goes on as the start of the period and cannot be used as a date, so the search ends
    // in the message and the list has no rows.
    kv::setEditText(form, u"cxButtonEdit3", QStringLiteral("no date"));
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    kv::clickButton(form, u"baseRzBitBtn8");
    EXPECT_EQ(grid(form, u"DBGridEh1")->rowCount(), 0);
}

// Without the price item the standard export leaves the prices out; with it they are there.
TEST(PurchaseRetAppList, TheStandardExportShowsPricesOnlyWithTheirRight)
{
    for (const char* user : {"ADMIN", "P002"}) {
        SCOPED_TRACE(user);
        auto session = startSession(s(user));
        kv::Form* form = openApplication(*session);
        ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("CAG010001")));
        const QString path = QDir(session->folder().path()).filePath(QStringLiteral("export.xls"));
        // The file name is supplied in advance, as the export asks for it as soon as the menu item
        // is triggered.
        session->dialogs().answerFile(path);
        form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
        const kv::RecordSet sheet = kv::readSheetTable(path, s("商品采购退货申请单"));
        // The table reader takes the first row of the sheet as column names, so these are
        // collected together with the cells; otherwise a text in that row would be missed.
        QStringList cells;
        for (int c = 0; c < sheet.columnCount(); ++c)
            cells << sheet.column(c).name;
        for (int r = 0; r < sheet.rowCount(); ++r)
            for (int c = 0; c < sheet.columnCount(); ++c)
                cells << sheet.textAt(r, c).trimmed();
        EXPECT_TRUE(cells.contains(QStringLiteral("单据编号:CAG010001"))) << cells.join(u' ').toStdString();
        // The quantity column has to be there for both users. This shows that the lines were
        // exported and that the prices are not missing merely because the sheet is empty.
        EXPECT_TRUE(cells.contains(QStringLiteral("SL")));
        for (const char* price : {"DJ", "ZK", "JE", "BZJ", "BZJE"})
            EXPECT_EQ(cells.contains(s(price)), s(user) == u"ADMIN") << price;
    }
}
