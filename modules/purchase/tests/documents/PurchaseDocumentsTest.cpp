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
#include "kv/excel/BiffReader.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "CodeListSteps.h"
#include "PurchaseBaseUnit.h"

namespace {

using namespace codelists;

QString s(const char* text) { return QString::fromUtf8(text); }

const char* const kHeader = "PurchaseRetAppList";
const char* const kLines = "PurchaseRetAppListMX";

// A session on the demo company changed by the statements, logged in as the operator: ADMIN, or
// the purchase operators P001 (managing CK01) and P002 (managing none), whose group lacks the price
// item 004-004-016.
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    if (user == u"ADMIN" && changes.isEmpty())
        return session;
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    session->logInAgain(user, user == u"ADMIN" ? user : QStringLiteral("1234"));
    return session;
}

kv::Form* openApplication(kvtest::ClientSession& session)
{
    session.loadModule(QStringLiteral("PurchaseModule"));
    return session.openForm(QStringLiteral("TPurchaseRetAppList"));
}

kv::DataSet* dataSet(QObject* form, const char* name) { return form->findChild<kv::DataSet*>(s(name)); }
kv::DataGrid* grid(QWidget* form, const char16_t* name) { return kv::widgetByName<kv::DataGrid>(form, name); }
QString field(QObject* form, const char* set, const char16_t* name)
{
    return dataSet(form, set)->fieldByName(name).asString().trimmed();
}

QStringList gridColumn(kv::DataGrid* g, const QString& fieldName)
{
    QStringList values;
    const int index = g->columnOfField(fieldName);
    for (int r = 0; r < g->rowCount(); ++r)
        values << g->cellText(r, index).trimmed();
    return values;
}

QString lastSent(const kvtest::TestServer& server, const QString& begins)
{
    return kvtest::lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), begins);
}

QString scope(const QString& user)
{
    return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='") + user
           + QStringLiteral("' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='") + user
           + QStringLiteral("' )) ");
}

int billCount(kvtest::TestServer& server)
{
    return column(server, QStringLiteral("select BillCount from Information")).value(0).toInt();
}

QString enabledButtons(kv::ToolBar* bar)
{
    QStringList names;
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (b->isEnabled() && b->objectName() != u"btnClose")
            names << b->objectName();
    names.sort();
    return names.join(u' ');
}

QString visibleButtons(kv::ToolBar* bar)
{
    QStringList names;
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (!b->isHidden())
            names << b->objectName();
    names.sort();
    return names.join(u' ');
}

QString names(const char* list)
{
    QStringList all = s(list).split(u' ', Qt::SkipEmptyParts);
    all.sort();
    return all.join(u' ');
}

// Moves the list to the application whose Remark names the demo state.
bool moveToState(kv::Form* form, const QString& state)
{
    kv::DataSet* main = dataSet(form, "CDS_main");
    for (int r = 0; r < main->recordCount(); ++r) {
        main->setRecNo(r);
        if (main->fieldByName(u"Remark").asString() == state)
            return true;
    }
    return false;
}

void press(QWidget* form, const char16_t* edit, const QString& text)
{
    auto* e = kv::widgetByName<QLineEdit>(form, edit);
    e->setFocus();
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
}

// 新增 with the supplier chosen in its picker (by code); the picker's dialogs are answered here.
void newApplication(kvtest::ClientSession& session, kv::Form* form, const QString& supplier)
{
    kv::clickButton(form, u"btnNew");
    session.dialogs().onModal(QStringLiteral("TSupplierSel"), [supplier](QWidget* dlg) {
        kv::clickButton(dlg, u"RzBitBtn1");
        auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
        const QStringList ids = gridColumn(list, QStringLiteral("SupplierID"));
        const int row = int(ids.indexOf(supplier));
        ASSERT_GE(row, 0);
        const QModelIndex index = list->model()->index(row, list->viewColumnOf(1));
        list->scrollTo(index);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
}

// The arguments of the calls of a method, each call's texts joined by "|".
QStringList callsOf(const kvtest::TestServer& server, const char* method)
{
    QStringList calls;
    for (const kvtest::LoggedCall& c : kvtest::loggedCalls(server))
        if (c.method == QLatin1String(method)) {
            QStringList args;
            for (const QString& a : c.args)
                args << kvtest::sentText(a);
            calls << args.join(u'|');
        }
    return calls;
}

void scan(kv::Form* form, const QString& code)
{
    auto* box = kv::widgetByName<QLineEdit>(form, u"edttm");
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

QString lineRows(kv::Form* form)
{
    QStringList rows;
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    for (int r = 0; r < lines->recordCount(); ++r) {
        const auto v = [&](const char16_t* f) { return lines->valueAt(r, lines->fieldByName(f).index()).toString(); };
        rows << QStringList{v(u"SPXH"), v(u"ProductID"), v(u"SpProperty1"), v(u"SpProperty2"), v(u"SL")}.join(u'|');
    }
    rows.sort();
    return rows.join(u',');
}

} // namespace

// The base's rules on a bare form of each of the six names: the toolbar by state, the two
// forms that keep their own execute and finish buttons, the stop rule of the receipt and the return.
TEST(PurchaseBase, TheToolbarFollowsTheFormNameAndTheDocumentsState)
{
    auto session = startSession(QStringLiteral("ADMIN"));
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
        TPurchaseBase1 form(s(c.form), s("采购业务基类"));
        // Execute and ToolButton2 start enabled, so "keeps their state" shows as enabled.
        kv::DataSet header;
        for (const char* f : {"DJBH", "Checked", "Stop", "Executed", "NoticeEnd", "Acception", "Send"})
            header.addDataField(QString::fromLatin1(f), kv::FieldType::String, 10);
        header.createDataSet();
        header.append();
        header.fieldByName(u"DJBH").setString(QStringLiteral("X1"));
        for (const QString& pair : s(c.flags).split(u' ', Qt::SkipEmptyParts)) {
            const QStringList kv = pair.split(u'=');
            header.fieldByName(kv[0]).setString(kv.value(1).replace(u'_', u' '));
        }
        header.post();
        if (c.editing)
            header.edit();
        form.UpdateToolbarState(header, *form.ToolBar1);
        EXPECT_EQ(enabledButtons(form.ToolBar1), names(c.enabled));
    }
}

// Rights by item code on the return application: the administrator sees every button and the prices;
// the purchase operators lack the price item; without "013" the search panel's button goes too.
TEST(PurchaseBase, RightsShowTheButtonsAndPricesTheOperatorHolds)
{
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
        if (*c.without)
            fixture << QStringLiteral("DELETE FROM ModuleRightsMx WHERE GroupID = '57' AND FunctionsItemsID = '%1'")
                           .arg(s(c.without));
        auto session = startSession(s(c.user), fixture);
        kv::Form* form = openApplication(*session);
        const QString shown = visibleButtons(kv::widgetByName<kv::ToolBar>(form, u"ToolBar1"));
        EXPECT_EQ(shown, names(c.visible.toUtf8().constData()));
        kv::DataGrid* lines = grid(form, u"cxGrid1DBTableView1");
        for (const char* f : {"BZJ", "DJ", "JE", "BZJE", "ZK"})
            EXPECT_EQ(lines->column(lines->columnOfField(s(f))).visible, c.prices) << f;
        for (const char16_t* e :
             {u"DBEdit2", u"DBEdit3", u"cxTextEdit2", u"cxTextEdit3", u"cxTextEdit4", u"cxTextEdit5"})
            EXPECT_EQ(kv::widgetByName<QLineEdit>(form, e)->echoMode() == QLineEdit::Password, !c.prices)
                << QString::fromUtf16(e).toStdString();
        EXPECT_TRUE(session->dialogs().shown().isEmpty());
    }
}

// The application from the demo menu, as each purchase operator meets it first: the period's
// applications of the operator's warehouses (all for one managing none), the first one's lines,
// the menu item ID.
TEST(PurchaseRetAppList, OpensFromTheMenuWithTheOperatorsApplications)
{
    for (const char* user : {"P001", "P002"}) {
        SCOPED_TRACE(user);
        auto session = startSession(s(user));
        QFile::link(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("PurchaseModule.so")),
                    kv::programFile(u"PurchaseModule.so"));
        QAction* item = nullptr;
        for (QAction* a : session->mainForm().menuItems())
            if (a->text() == s("采购退货申请单"))
                item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        kv::Form* form = nullptr;
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == QStringLiteral("PurchaseRetAppList"))
                form = child;
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), QStringLiteral("TPurchaseRetAppList"));
        EXPECT_EQ(form->caption(), s("采购退货申请单"));
        EXPECT_EQ(form->property("CurrentCDID").toString(), QStringLiteral("00304"));
        const int days = billCount(session->server());
        EXPECT_EQ(lastSent(session->server(), QStringLiteral("Select * from PurchaseRetAppList")),
                  QStringLiteral("Select * from PurchaseRetAppList where  djrq >='")
                      + ShortDateText(QDate::currentDate().addDays(-days)) + QStringLiteral("' AND ") + scope(s(user))
                      + QStringLiteral(" Order by DJRQ DESC,DJBH DESC "));
        const QStringList expected = column(
            session->server(),
            QStringLiteral("select DJBH from PurchaseRetAppList where DJRQ >= '%1' and (DM2 in (select CKDM from "
                           "UserListMX where ULDM = '%2') or not exists (select 1 from UserListMX where ULDM = '%2')) "
                           "order by DJRQ desc, DJBH desc")
                .arg(QDate::currentDate().addDays(-days).toString(Qt::ISODate), s(user)));
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(gridColumn(grid(form, u"DBGridEh1"), QStringLiteral("DJBH")), expected);
        EXPECT_EQ(lastSent(session->server(), QStringLiteral("select DJBH,MXBH")),
                  QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,"
                                 "VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,"
                                 "Spare6,Spare7,Spare8,Spare9,Spare10  from PurchaseRetAppListMX  where djbh='")
                      + expected.first() + QLatin1Char('\''));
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
        EXPECT_TRUE(ok);
        EXPECT_EQ(holds, k.holds);
    }
    // The history tab's kind: SL per variant of the view's rows under the condition.
    const kv::RecordSet rows = kvtest::query(
        *c, QStringLiteral("exec st_GetQueryDataFromServer 'vw_PurchaseRetAppList',' DM1=''G01'' ','StockListSumAll'"));
    QStringList got;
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
    EXPECT_EQ(got.join(u','), expected.join(u',').replace(u':', u'|'));
}

// A new application as the operator makes it: the number comes with the supplier ("CA" + its code)
// and goes back with the cancel; a cached discount of 0 and a missing warehouse are refused.
TEST(PurchaseRetAppList, TheSupplierDrawsTheNumberAndTheCancelGivesItBack)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openApplication(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    const QString before = main->fieldByName(u"DJBH").asString();
    newApplication(*session, form, QStringLiteral("G01"));
    const QString number = main->fieldByName(u"DJBH").asString();
    EXPECT_TRUE(number.startsWith(u"CAG01")) << number.toStdString();
    EXPECT_EQ(callsOf(session->server(), "GetOutNumber"), QStringList{QStringLiteral("CAG01")});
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
    EXPECT_EQ(callsOf(session->server(), "GetInNumber"), QStringList{QStringLiteral("CAG01|") + number});
    EXPECT_FALSE(main->isEditing());
    EXPECT_EQ(main->fieldByName(u"DJBH").asString(), before);

    // The cache says the supplier gives no discount: refused, no number drawn.
    kv::DataSet* suppliers = dataSet(form, "SupplierList");
    ASSERT_TRUE(suppliers->locate(QStringLiteral("SupplierID"), QStringLiteral("G02")));
    suppliers->edit();
    suppliers->fieldByName(u"ZK").setFloat(0);
    suppliers->post();
    session->dialogs().answer(kv::mrOk, s("请重新登录系统，并加载本地内存表!"));
    newApplication(*session, form, QStringLiteral("G02"));
    EXPECT_TRUE(main->fieldByName(u"DM1").asString().isEmpty());
    EXPECT_EQ(callsOf(session->server(), "GetOutNumber").size(), 1);
    EXPECT_EQ(session->dialogs().texts(),
              (QStringList{s("请选择仓库！"), s("当前所有单据的未保存信息都将被取消，请您确认是否继续？"),
                           s("请重新登录系统，并加载本地内存表!")}));
}

// Scans on a new application of G01 (InPrice1, discount 1): the code split by the first layout row,
// each variant checked on the server, lines numbered by product blocks, quantities raised.
TEST(PurchaseRetAppList, ScansAddAndRaiseLinesByTheBarcodeLayout)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = openApplication(*session);
    newApplication(*session, form, QStringLiteral("G01"));
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl2");
    pages->setCurrentWidget(kv::widgetByName(form, u"TabSheet2"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    ASSERT_TRUE(kv::widgetByName<QLineEdit>(form, u"edttm")->isVisible());
    const QString inPrice = column(session->server(), QStringLiteral("select InPrice1 from SpList where ProductID = "
                                                                     "'A26001'"))
                                .value(0);

    scan(form, QStringLiteral("A2600101M"));
    scan(form, QStringLiteral("a2600101m"));
    scan(form, QStringLiteral("A2600102L"));
    scan(form, QStringLiteral("B2600101S"));
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|A26001|01|M|2,1002|A26001|02|L|1,2001|B26001|01|S|1"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"),
                              {QStringLiteral("A26001"), QStringLiteral("01"), QStringLiteral("M")}));
    EXPECT_EQ(lines->fieldByName(u"BZJ").asFloat(), inPrice.toDouble());
    EXPECT_EQ(lines->fieldByName(u"JE").asFloat(), 2 * inPrice.toDouble());
    EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"SL").asFloat(), 4);

    // The quantity box: a new variant takes it, a repeated one grows by it.
    kv::widgetByName<QCheckBox>(form, u"Chksl")->setChecked(true);
    kv::widgetByName<QSpinBox>(form, u"edtsl")->setValue(5);
    scan(form, QStringLiteral("A2600103S"));
    scan(form, QStringLiteral("A2600102L"));
    EXPECT_EQ(lineRows(form),
              QStringLiteral("1001|A26001|01|M|2,1002|A26001|02|L|6,1003|A26001|03|S|5,2001|B26001|01|S|1"));
    kv::widgetByName<QCheckBox>(form, u"Chksl")->setChecked(false);

    // After 2150 a new product starts at 3101.
    ASSERT_TRUE(lines->locate(QStringLiteral("ProductID"), QStringLiteral("B26001")));
    lines->edit();
    lines->fieldByName(u"SPXH").setInteger(2150);
    lines->post();
    scan(form, QStringLiteral("A2600201M"));
    EXPECT_TRUE(lineRows(form).contains(QStringLiteral("3101|A26002|01|M|1"))) << lineRows(form).toStdString();

    // Refusals: a variant the product lacks, a product the cache lacks, a layout without a size.
    const int count = lines->recordCount();
    QStringList shown;
    const auto answerScanBox = [&] {
        session->dialogs().onModal(QStringLiteral("TDialog"), [&shown](QWidget* dlg) {
            shown << kv::widgetByName<QLabel>(dlg, u"Label1")->text();
            kv::clickButton(dlg, u"RzBitBtn1");
        });
    };
    answerScanBox();
    scan(form, QStringLiteral("A2600104M"));
    EXPECT_EQ(callsOf(session->server(), "CheckStandard").last(), QStringLiteral("A26001|04|M"));
    kv::DataSet& products = kv::mainWindow()->spList();
    products.setFiltered(false);
    ASSERT_TRUE(products.locate(QStringLiteral("ProductID"), QStringLiteral("C26001")));
    products.deleteRecord();
    answerScanBox();
    scan(form, QStringLiteral("C260010139"));
    EXPECT_EQ(callsOf(session->server(), "CheckStandard").last(), QStringLiteral("C26001|01|39"));
    kv::DataSet* layout = dataSet(form, "BarCode");
    layout->first();
    layout->edit();
    layout->fieldByName(u"G2Start").setInteger(0);
    layout->post();
    answerScanBox();
    scan(form, QStringLiteral("A2600101M"));
    EXPECT_EQ(callsOf(session->server(), "CheckStandard").last(), QStringLiteral("A26001|01|"));
    EXPECT_EQ(shown, (QStringList{s("当前条码规格不存在！"),
                                  s("当前条码对应的商品代码在本地内存表中未找到，尝试先更新基础信息再进行该业务处理！"),
                                  s("当前条码规格不存在！")}));
    EXPECT_EQ(lines->recordCount(), count);
}
