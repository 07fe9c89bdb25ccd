#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

// The demo's shop S98 (warehouse CK981, supplied from CK98); S007 manages no warehouse. The checked
// request PDCK9810001 asks for 8 of A26001 01/M and 4 of 02/L. The fixture's checked channel request
// from CK98 leaves 5 of 01/M and none of 02/L usable under the request method.
std::unique_ptr<kvtest::ClientSession> startSession()
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    auto c = session->server().connect();
    for (const char* sql :
         {"UPDATE Information SET SDUsableCountMethod = 'CurrentStockAndRountOrder'",
          "INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, Checked, Stop, Executed) VALUES "
          "('QDA098101', GETDATE(), '01', 'CK03', 'CK98', '1', '0', '0')",
          "INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1) VALUES "
          "('QDA098101', 1, 1001, 'A26001', '01', 'M', 41, 0), ('QDA098101', 2, 1002, 'A26001', '02', 'L', 49, 0)"})
        kvtest::query(*c, s(sql));
    session->logInAgain(QStringLiteral("S007"), QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ShopSupplyModule"));
    return session;
}

QString value(kvtest::TestServer& server, const QString& sql) { return column(server, sql).value(0); }

kv::Form* openForm(const char* name)
{
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == QLatin1String(name) && !form->isHidden())
            return form;
    return nullptr;
}

// The request window on PDCK9810001 and its execution dialog.
kv::Form* executeRequest(kvtest::ClientSession& session, kv::Form*& request)
{
    if (!request)
        request = session.openForm(QStringLiteral("TPeihuoAPPList"));
    EXPECT_TRUE(dataSet(request, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("PDCK9810001")));
    QTest::qWait(0);
    kv::widgetByName<QToolButton>(request, u"ToolButton3")->click();
    return openForm("PeiHuoOrderExecute");
}

void choose(kv::Form* dialog, const char* method)
{
    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentText(s(method));
}

void tickAll(kv::Form* dialog)
{
    auto* all = kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1");
    all->setChecked(!all->isChecked());
    emit all->clicked(all->isChecked());
}

// Double-clicks the list row of that size code.
void doubleClickSize(kv::Form* dialog, const char* size)
{
    auto* list = dialog->findChild<kv::DataGrid*>();
    ASSERT_NE(list, nullptr);
    const int index = list->columnOfField(QStringLiteral("SpProperty2"));
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cellText(r, index).trimmed() == s(size)) {
            const QModelIndex cell = list->model()->index(r, list->viewColumnOf(index));
            list->scrollTo(cell);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
            return;
        }
    ADD_FAILURE() << "no row of size " << size;
}

QString chosen(kv::Form* dialog)
{
    kv::DataSet* list = dataSet(dialog, "dx_main");
    QStringList sizes;
    for (list->first(); !list->eof(); list->next())
        if (list->fieldByName(u"zt").asString() == u"1")
            sizes << list->fieldByName(u"SpProperty2").asString();
    sizes.sort();
    return sizes.join(u' ');
}

class ShopOrderExec : public ::testing::Test {};

// The dialog stays on top of the document windows; a double-click picks a row and a second one
// drops it again; "数量零" makes lines of SL 0 with SL1 the ordered quantity and no amounts.
TEST_F(ShopOrderExec, DoubleClicksPickAndDropRowsForTheZeroQuantityNotice)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* request = nullptr;
    kv::Form* dialog = executeRequest(session, request);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog->formStyle(), kv::FormStyle::StayOnTop);

    doubleClickSize(dialog, "M");
    EXPECT_EQ(chosen(dialog), QStringLiteral("M"));
    doubleClickSize(dialog, "L");
    EXPECT_EQ(chosen(dialog), QStringLiteral("L M"));
    doubleClickSize(dialog, "L");
    EXPECT_EQ(chosen(dialog), QStringLiteral("M"));

    choose(dialog, "数量零");
    kv::clickButton(dialog, u"RzBitBtn1");
    QTest::qWait(0);
    EXPECT_EQ(openForm("PeiHuoOrderExecute"), nullptr);
    kv::Form* notice = openForm("PeihuoStoNotList");
    ASSERT_NE(notice, nullptr);
    kv::DataSet* lines = dataSet(notice, "CDS_delta");
    ASSERT_EQ(lines->recordCount(), 1);
    lines->first();
    QStringList got;
    for (const char* f : {"SpProperty2", "SL", "SL1", "SL2", "DJ", "JE", "BZJE"})
        got << lines->fieldByName(f).asString();
    EXPECT_EQ(got.join(u' '), QStringLiteral("M 0 8 0 139 0 0"));
    // The session ends with the program: the unsaved notice asks first and is given up.
    session.dialogs().answer(kv::mrYes, DiscardEditsQuestion);
}

// By usable stock: refused before a fetch; the fetch's text; a row without usable stock asked about
// and left out; the other's quantity the smaller of open and usable. The notice takes the request's
// number, maker and prices.
TEST_F(ShopOrderExec, ExecutesByUsableStock)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* request = nullptr;
    kv::Form* dialog = executeRequest(session, request);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption(), s("订单执行"));
    QStringList methods;
    auto* box = kv::widgetByName<QComboBox>(dialog, u"cxComboBox1");
    for (int i = 0; i < box->count(); ++i)
        methods << box->itemText(i);
    EXPECT_EQ(methods, (QStringList{s("空白单"), s("数量零"), s("可用数")}));
    EXPECT_EQ(dataSet(dialog, "dx_main")->recordCount(), 2);

    choose(dialog, "可用数");
    tickAll(dialog);
    session.dialogs().answer(kv::mrOk, s("以可用数执行时，需先获取该仓库商品可用数！操作终止！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(session.dialogs().lastText(), s("以可用数执行时，需先获取该仓库商品可用数！操作终止！"));

    kv::clickButton(dialog, u"RzBitBtn4");
    EXPECT_EQ(kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                   QStringLiteral("EXEC St_GetOrdExeUsableCount")),
              QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','PeihuoAPPListMX','PDCK9810001','CK98','1','','' ")
                  .arg(QDate::currentDate().toString(Qt::ISODate)));
    kv::DataSet* list = dataSet(dialog, "dx_main");
    ASSERT_TRUE(list->locate(QStringLiteral("SpProperty2"), QStringLiteral("M")));
    EXPECT_EQ(list->fieldByName(u"kys").asInteger(), 5);
    EXPECT_EQ(list->fieldByName(u"sl3").asInteger(), 8);
    EXPECT_FALSE(kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->isChecked());

    tickAll(dialog);
    session.dialogs().answer(kv::mrYes, s("选择的商品中有1条记录小于0，不能执行到通知单，请确认是否继续？"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_TRUE(
        session.dialogs().texts().contains(s("选择的商品中有1条记录小于0，不能执行到通知单，请确认是否继续？")));
    QTest::qWait(0);
    EXPECT_EQ(openForm("PeiHuoOrderExecute"), nullptr);
    kv::Form* notice = openForm("PeihuoStoNotList");
    ASSERT_NE(notice, nullptr);
    kv::DataSet* header = dataSet(notice, "CDS_main");
    EXPECT_EQ(header->state(), kv::DataSetState::Insert);
    // The fourth number of the notice key.
    EXPECT_EQ(value(session.server(), QStringLiteral("select BillCount from BillList where BillID = 'PTCK981'")),
              QStringLiteral("4"));
    EXPECT_TRUE(header->fieldByName(u"DJBH").asString().startsWith(QStringLiteral("PTCK981")));
    EXPECT_TRUE(header->fieldByName(u"DJBH").asString().endsWith(QStringLiteral("4")));
    EXPECT_EQ(header->fieldByName(u"OrderID").asString(), QStringLiteral("PDCK9810001"));
    EXPECT_EQ(header->fieldByName(u"ZDR").asString(), s("配货员甲"));
    EXPECT_EQ(header->fieldByName(u"DM2").asString(), QStringLiteral("CK98"));
    kv::DataSet* lines = dataSet(notice, "CDS_delta");
    ASSERT_EQ(lines->recordCount(), 1);
    lines->first();
    EXPECT_EQ(lines->fieldByName(u"SpProperty2").asString(), QStringLiteral("M"));
    EXPECT_EQ(lines->fieldByName(u"SL").asInteger(), 5);
    EXPECT_EQ(lines->fieldByName(u"SL1").asInteger(), 5);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"JE").asFloat(), 139.0 * 5);
    EXPECT_EQ(kvtest::enabledCaptions(notice).contains(s("保存F2")), true);

    // Its save marks and recomputes the request.
    kv::widgetByName<QToolButton>(notice, u"btnSave")->click();
    EXPECT_EQ(column(session.server(), QStringLiteral("select SL1 from PeihuoAPPListMX where DJBH = 'PDCK9810001' "
                                                      "order by MXBH")),
              (QStringList{QStringLiteral("5"), QStringLiteral("0")}));
}

// A blank notice; no chosen row refused; a notice window holding an edit refuses, even when it is not
// the active one; a second execute closes the open dialog first.
TEST_F(ShopOrderExec, BlankNoChoiceAndTheRulings)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* request = nullptr;
    kv::Form* dialog = executeRequest(session, request);
    ASSERT_NE(dialog, nullptr);
    session.dialogs().answer(kv::mrOk, s("请至少选择一个商品！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(session.dialogs().lastText(), s("请至少选择一个商品！"));
    EXPECT_TRUE(kv::widgetByName<QPushButton>(dialog, u"RzBitBtn1")->isEnabled());

    // Again: the first dialog goes before the second comes up.
    QPointer<kv::Form> first = dialog;
    dialog = executeRequest(session, request);
    QTest::qWait(0);
    EXPECT_TRUE(first.isNull() || first->isHidden());
    ASSERT_NE(dialog, nullptr);

    tickAll(dialog);
    kv::clickButton(dialog, u"RzBitBtn1");
    kv::Form* notice = openForm("PeihuoStoNotList");
    ASSERT_NE(notice, nullptr);
    kv::DataSet* header = dataSet(notice, "CDS_main");
    EXPECT_EQ(header->state(), kv::DataSetState::Insert);
    EXPECT_EQ(dataSet(notice, "CDS_delta")->recordCount(), 0);

    // The notice window holds that unsaved document; the request window is active.
    request->activateWindow();
    dialog = executeRequest(session, request);
    ASSERT_NE(dialog, nullptr);
    tickAll(dialog);
    choose(dialog, "数量零");
    session.dialogs().answer(kv::mrOk, s("当前终端配货通知单正处于编辑状态，操作被取消！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(session.dialogs().lastText(), s("当前终端配货通知单正处于编辑状态，操作被取消！"));
    EXPECT_EQ(dataSet(notice, "CDS_delta")->recordCount(), 0);
    EXPECT_EQ(openForm("PeiHuoOrderExecute"), dialog);
    // The session ends with the program: the unsaved notice asks first and is given up.
    session.dialogs().answer(kv::mrYes, DiscardEditsQuestion);
}

} // namespace
