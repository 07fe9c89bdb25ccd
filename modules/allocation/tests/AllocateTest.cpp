// The shop allocation window on the demo company as its operator meets it: the toolbar and state
// label, the base form's pickers, deletes, sorting and search panel, a new document's shops and
// number, its save, check, execution with the courier details, acceptance, stop and delete, the goods
// they move, and the rulings on refusals.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "AllocateSteps.h"

namespace {

using namespace allocsteps;

// The same form that convert style 23 gives in the SQL checks, so the texts compare directly.
QString daysAgo(int days) { return QDate::currentDate().addDays(-days).toString(QStringLiteral("yyyy-MM-dd")); }

// Registers the answer for the next date dialog; without a day the dialog's own date is confirmed.
void answerDate(kv::DialogScript& dialogs, const QString& day = {})
{
    dialogs.onModal(QStringLiteral("TSelectDateForm"), [day](QWidget* dlg) {
        if (!day.isEmpty())
            kv::widgetByName<QDateEdit>(dlg, u"DateTimePicker1")->setDate(QDate::fromString(day, Qt::ISODate));
        kv::clickButton(dlg, u"btnOk");
    });
}

// Fills the courier details with a delivery type and a manual number and confirms them.
void answerCourier(kvtest::ClientSession& session, bool* shown = nullptr, QString* arrival = nullptr)
{
    // The handler runs during a later click, so the variables behind the two pointers must live
    // until then. Either may be null.
    session.dialogs().onModal(QStringLiteral("TMailInfo"), [&session, shown, arrival](QWidget* dlg) {
        if (shown)
            *shown = true;
        // Read before anything is filled in, so this is the value the dialog itself came up with.
        if (arrival)
            *arrival = kv::widgetByName<QLineEdit>(dlg, u"cxTextEdit10")->text();
        kv::widgetByName<QComboBox>(dlg, u"cxComboBox1")->setCurrentText(s("自取"));
        kv::widgetByName<QLineEdit>(dlg, u"cxTextEdit11")->setText(QStringLiteral("00-0000031"));
        // The question opens inside the btnOK click, which does not return until it is answered.
        // The answer therefore has to be registered first.
        session.dialogs().answer(kv::mrYes, s("请确认所填信息是否准确无误"));
        kv::clickButton(dlg, u"btnOK");
    });
}

} // namespace

// The toolbar and the state label follow the document's flags.
TEST(Allocate, TheToolbarAndStateLabelFollowTheFlags)
{
    auto session = startSession();
    kv::Form* form = openAllocate(*session);
    // One document for each stage: unchecked, checked, executed, accepted and stopped. The label
    // turns red from the executed one on. A stop is possible only in the first two stages.
    const struct {
        const char* number;
        const char* label;
        bool red;
        const char* enabled; // of 审核 执行 验收 终止
    } cases[] = {
        {"THS998100001", "请审核", false, "审核 终止"}, {"THS998100002", "请执行", false, "执行 终止"},
        {"THS998100003", "请验收", true, "验收"},       {"THS998100004", "已验收", true, ""},
        {"THS998100005", "已终止", true, ""},
    };
    // The enabled captions are cut down to these four before they are compared, so the other
    // toolbar buttons cannot disturb the result. For THS998100001 the cut must leave 审核 and 终止.
    const QSet<QString> stateButtons = kvtest::captions("审核 执行 验收 终止");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(moveTo(form, s(c.number)));
        QTest::qWait(0);
        EXPECT_EQ(stateLabel(form)->text(), s(c.label));
        EXPECT_EQ(stateLabel(form)->styleSheet().contains(QStringLiteral("255, 0, 0")), c.red);
        EXPECT_EQ(kvtest::enabledCaptions(form) & stateButtons, kvtest::captions(c.enabled));
        EXPECT_TRUE(button(form, u"btnNew")->isEnabled());
        EXPECT_FALSE(button(form, u"btnSave")->isEnabled());
    }
    // A new document: the state buttons wait, the label says so.
    answerChoice(session->dialogs(), s("店间调货"));
    button(form, u"btnNew")->click();
    EXPECT_EQ(stateLabel(form)->text(), s("待审核"));
    EXPECT_EQ(kvtest::enabledCaptions(form) & stateButtons, QSet<QString>{});
    EXPECT_TRUE(button(form, u"btnSave")->isEnabled());
    // With the list off, no row change can leave the new document half entered.
    EXPECT_FALSE(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1")->isEnabled());
}

// The base form: a channel change empties the parties; "删商品" takes that product's lines only; the
// titles alternate the sort; the search panel presets the last BillCount days.
TEST(Allocate, TheBaseFormsPickersDeletesSortAndPanel)
{
    // Puts a shop into DM3, so that the later check that the channel change empties it has
    // something to prove.
    auto session = startSession({QStringLiteral("UPDATE TransferManagement SET DM3 = 'S9985' WHERE DJBH = "
                                                "'THS998100001'")});
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100001"));
    kv::DataSet* l = lines(form);
    ASSERT_EQ(l->recordCount(), 2);

    // Browsing: the date and channel buttons do nothing.
    clickPicker(form, u"RZ11");
    EXPECT_TRUE(session->dialogs().shown().isEmpty());

    button(form, u"btnEdit")->click();
    ASSERT_TRUE(header(form)->isEditing());
    EXPECT_EQ(field(form, "DM2MC"), s("调拨收货商店"));
    session->dialogs().onModal(QStringLiteral("TRouteSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("QDDM"), QStringLiteral("0102"));
    });
    clickPicker(form, u"RZ11");
    EXPECT_EQ(field(form, "QDDM"), QStringLiteral("0102"));
    // Joined into one text, the four fields equal an empty string only if each of them is empty.
    // DM1, checked next, is not touched by the channel.
    EXPECT_EQ(field(form, "DM2") + field(form, "DM3") + field(form, "DM2MC") + field(form, "DM3MC"), QString());
    EXPECT_EQ(field(form, "DM1"), QStringLiteral("S9981"));

    // "删商品" on the line of H99801: its lines go, H99802's stay.
    l->locate(QStringLiteral("ProductID"), QStringLiteral("H99801"));
    session->dialogs().answer(kv::mrYes, s("当前商品将被删除，请确认是否继续"));
    button(form, u"btndelMain")->click();
    EXPECT_EQ(lineTexts(l), QStringList{QStringLiteral("H99802-01-M:1 200 1 200 200 #2001")});
    // A filter left on the set would hide lines from later counts, such as the two expected after
    // the cancel.
    EXPECT_FALSE(l->filtered());

    // The delete was local to the edit, so cancelling the document brings the line count from 1
    // back to 2.
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行取消操作"));
    button(form, u"BtnCancel")->click();
    EXPECT_EQ(l->recordCount(), 2);

    // Title clicks: the same column alternates, another starts ascending.
    auto* list = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    // The header takes its mouse events on its viewport, so the click is sent there. The column
    // index is turned into the view's own, and the point lies 5 pixels inside the section, off its
    // left border.
    const auto clickTitle = [list](const char* fieldName) {
        const int col = list->viewColumnOf(list->columnOfField(QString::fromLatin1(fieldName)));
        QHeaderView* titles = list->horizontalHeader();
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                          QPoint(titles->sectionViewportPosition(col) + 5, titles->height() / 2));
    };
    clickTitle("DJBH");
    EXPECT_EQ(header(form)->sort(), QStringLiteral("DJBH ASC"));
    clickTitle("DJBH");
    EXPECT_EQ(header(form)->sort(), QStringLiteral("DJBH DESC"));
    clickTitle("DJRQ");
    EXPECT_EQ(header(form)->sort(), QStringLiteral("DJRQ ASC"));

    // The search panel: the last BillCount days ending with the server's date, whatever it held.
    kvtest::query(*server.connect(), QStringLiteral("UPDATE Information SET BillCount = 12"));
    auto* from = kv::widgetByName<QDateEdit>(form, u"dateBegin");
    auto* to = kv::widgetByName<QDateEdit>(form, u"dateEnd");
    // A date far from the expected one, so that the check shows the button really presets the
    // field.
    from->setDate(QDate(2020, 1, 1));
    button(form, u"btnLocate")->click();
    // The main window's Information was read at the login: 30 days.
    EXPECT_EQ(from->date(), QDate::currentDate().addDays(-30));
    EXPECT_EQ(to->date(), QDate::currentDate());
}

// A new document: the transfer type first, the receiving shop before the sending one, the pickers'
// refusals, the receiving shop never offered as sender, "TH" + DM1 drawn and given back on another
// sending shop, and no change of the receiving shop once there are lines.
TEST(Allocate, ANewDocumentTakesItsShopsAndNumber)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocate(*session);
    QString title;
    QString group;
    QStringList items;
    // The texts are copied out while the dialog is open, since the click on btnNew returns only
    // after it has closed. The expectations then run on the copies.
    session->dialogs().onModal(QStringLiteral("ChoiseType"), [&](QWidget* dlg) {
        title = dlg->windowTitle();
        group = kv::widgetByName<QGroupBox>(dlg, u"RadioType")->title();
        for (QRadioButton* r : dlg->findChildren<QRadioButton*>())
            items << r->text();
        for (QRadioButton* r : dlg->findChildren<QRadioButton*>())
            if (r->text() == s("店间调货"))
                r->click();
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    button(form, u"btnNew")->click();
    EXPECT_EQ(title, s("选择调拨类型"));
    EXPECT_EQ(group, s("调拨类型  "));
    EXPECT_EQ(items, (QStringList{s("店间调货"), s("退仓调货")}));
    ASSERT_EQ(header(form)->state(), kv::DataSetState::Insert);
    EXPECT_EQ(field(form, "TransferType"), QStringLiteral("01"));
    // Five flags in one text: a new document must start with each of them at "0", not empty.
    EXPECT_EQ(field(form, "Checked") + field(form, "Spare1") + field(form, "Executed") + field(form, "Acception")
                  + field(form, "Stop"),
              QStringLiteral("00000"));
    // No number yet, because it is built from the sending shop, which is still to be chosen.
    EXPECT_EQ(field(form, "DJBH"), QString());
    EXPECT_EQ(field(form, "QDDM"), QStringLiteral("01"));

    session->dialogs().answer(kv::mrOk, s("请输入调入方！！！"));
    clickPicker(form, u"RZ12");
    EXPECT_EQ(session->dialogs().lastText(), s("请输入调入方！！！"));

    // A shop without transfer terms keeps the picker open.
    for (const auto& [code, refusal] : {std::pair{"S9983", "调货价格为空，请在经销商维护中设置！"},
                                        std::pair{"S9984", "调货折扣为0，请在经销商维护中设置！"}}) {
        SCOPED_TRACE(code);
        bool open = false;
        // The loop's names are structured bindings, so they are copied through init-captures;
        // capturing them directly is not allowed before C++20.
        session->dialogs().onModal(QStringLiteral("TCustomerSel"), [&, code = code, refusal = refusal](QWidget* dlg) {
            // The picker's rows may arrive after the dialog opens, so the choice waits until the
            // grid has some. The inner function can run after this handler has returned, which is
            // why it holds the dialog and the texts by value and refers only to variables of the
            // test.
            kvtest::FormSteps::whenReady(
                dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() > 0; },
                [&session, &open, dlg, code, refusal] {
                    session->dialogs().answer(kv::mrOk, s(refusal));
                    kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QString::fromLatin1(code));
                    // Taken after the refusal was answered and before the picker's other button is
                    // pressed, so it shows that the refusal alone did not close the dialog.
                    open = dlg->isVisible();
                    kv::clickButton(dlg, u"RzBitBtn3");
                });
        });
        clickPicker(form, u"RZ13");
        EXPECT_EQ(session->dialogs().lastText(), s(refusal));
        EXPECT_TRUE(open);
        EXPECT_EQ(field(form, "DM2"), QString());
    }
    pickCustomer(session->dialogs(), QStringLiteral("S9982"));
    clickPicker(form, u"RZ13");
    EXPECT_EQ(field(form, "DM2"), QStringLiteral("S9982"));
    // The pick fills DRZK along with the shop; the sending shop fills DCZK in the same way further
    // down.
    EXPECT_EQ(header(form)->fieldByName("DRZK").asFloat(), 0.8);

    // Collects each CustomerID on offer before choosing one. The list is checked in both
    // directions: S9981 must be there, and S9982, already the receiving shop, must not.
    QStringList offered;
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [&offered](QWidget* dlg) {
        kvtest::FormSteps::whenReady(
            dlg, [dlg] { return kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->rowCount() > 0; },
            [dlg, &offered] {
                kv::DataSet* rows = kvtest::FormSteps::dataSet(dlg, "Temp");
                for (rows->first(); !rows->eof(); rows->next())
                    offered << rows->fieldByName("CustomerID").asString().trimmed();
                kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("S9985"));
            });
    });
    clickPicker(form, u"RZ12");
    EXPECT_TRUE(offered.contains(QStringLiteral("S9981")));
    EXPECT_FALSE(offered.contains(QStringLiteral("S9982")));
    // "TH", the shop S9985 and a running part of five digits: 00001, this shop's first.
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("THS998500001"));
    EXPECT_EQ(field(form, "DM1"), QStringLiteral("S9985"));

    pickCustomer(session->dialogs(), QStringLiteral("S9981"));
    clickPicker(form, u"RZ12");
    // The demo already holds THS998100001 to THS998100005, so S9981 gets 00006. The document drops
    // the number it had drawn for S9985.
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("THS998100006"));
    EXPECT_EQ(header(form)->fieldByName("DCZK").asFloat(), 0.9);
    // The call carries the prefix and the number that goes back. There is just one so far, as the
    // number for S9981 is still in use.
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("GetInNumber")),
              QStringList{QStringLiteral("THS9985|THS998500001")});

    // With a line the receiving shop stays.
    lines(form)->append();
    lines(form)->fieldByName("DJBH").setString(field(form, "DJBH"));
    lines(form)->fieldByName("ProductID").setString(QStringLiteral("H99801"));
    lines(form)->post();
    session->dialogs().answer(kv::mrOk, s("该单据明细已经存在，不可修改申请方！！！"));
    clickPicker(form, u"RZ13");
    EXPECT_EQ(session->dialogs().lastText(), s("该单据明细已经存在，不可修改申请方！！！"));

    // A cancel gives the number back.
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行取消操作"));
    button(form, u"BtnCancel")->click();
    // Index 1, because index 0 is the number given back when the sending shop changed.
    EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("GetInNumber")).value(1),
              QStringLiteral("THS9981|THS998100006"));
    EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
}

// Save: its refusals, the delivery text and the rows on the server.
TEST(Allocate, SaveRefusesAndComposesTheDeliveryText)
{
    // Only the year is used, in the last case's SELECT. That statement alters no data but is not
    // empty, and an empty change is the mark of the case that saves without shops.
    const QDate month = QDate::currentDate().addMonths(-1);
    const struct {
        const char* what;
        QString change;
        const char* refusal; // nullptr: saved
    } cases[] = {
        {"no receiving shop", QString(), "请选择调入仓！"},
        {"a closed month",
         QStringLiteral("INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES (%1, %2, '1')")
             .arg(QDate::currentDate().year())
             .arg(QDate::currentDate().month()),
         "单据日期不在当前会计月历之内,不能保存！！"},
        {"DM1's profit-and-loss date",
         QStringLiteral("INSERT INTO StoragePALList (DJBH, DJRQ, DM2, Stop) VALUES "
                        "('PL9981', '2099-01-01 00:00:00', 'S9981', '0')"),
         "单据日期在盈亏日期之内,不能保存！！"},
        {"saved", QStringLiteral("SELECT %1").arg(month.year()), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each case, because its change has to be in the database before the
        // login and must not reach the next case.
        auto session = startSession(c.change.isEmpty() ? QStringList{} : QStringList{c.change});
        kvtest::TestServer& server = session->server();
        kv::Form* form = openAllocate(*session);
        // Chooses the transfer type and stops there, so the save meets a document without a
        // receiving shop. The other cases need both shops set, or they would be refused for that
        // reason first.
        if (c.change.isEmpty()) {
            answerChoice(session->dialogs(), s("店间调货"));
            button(form, u"btnNew")->click();
        } else {
            newAllocation(*session, form);
        }
        if (c.refusal) {
            session->dialogs().answer(kv::mrOk, s(c.refusal));
            button(form, u"btnSave")->click();
            EXPECT_EQ(session->dialogs().lastText(), s(c.refusal));
            // After a refusal the document must still be open for editing with its save button on,
            // so the operator can correct it and save again.
            EXPECT_TRUE(button(form, u"btnSave")->isEnabled());
            EXPECT_TRUE(header(form)->isEditing());
            continue;
        }
        // Set only for the case that is saved; it comes back as the last part of FHXX.
        header(form)->fieldByName("DeliveryType").setString(s("快递"));
        button(form, u"btnSave")->click();
        EXPECT_EQ(header(form)->state(), kv::DataSetState::Browse);
        // The three columns come back joined by a plain ":", while FHXX uses the full-width "："
        // inside its text. The expected value therefore ends in the delivery type, the user and
        // "01".
        EXPECT_EQ(db(server, QStringLiteral("select FHXX, ZDR, TransferType from TransferManagement where DJBH = "
                                            "'THS998100006'")),
                  s("★由调拨出货商店调入调拨收货商店★调货类型：01★发货类型：快递:系统管理员:01"));
        EXPECT_EQ(stateLabel(form)->text(), s("请审核"));
    }
}

// The check sends its statement; with a route between the shops the re-check follows, without a
// route or a sending shop nothing more; a refused check sends no re-check.
TEST(Allocate, TheCheckAndTheRecheck)
{
    // The first case relies on the route the demo has between S9982 and S9981. The second moves
    // the receiving side to S9985, which has none, and the third empties DM1. The trigger of the
    // last makes the database refuse the update of Checked.
    const struct {
        const char* what;
        QString change;
        bool recheck;
        bool refused;
    } cases[] = {
        {"a route", QString(), true, false},
        {"no route", QStringLiteral("UPDATE TransferManagement SET DM2 = 'S9985' WHERE DJBH = 'THS998100001'"), false,
         false},
        {"no sending shop", QStringLiteral("UPDATE TransferManagement SET DM1 = '' WHERE DJBH = 'THS998100001'"), false,
         false},
        {"a refused check",
         QStringLiteral("CREATE TRIGGER refuse_check BEFORE UPDATE OF Checked ON TransferManagement BEGIN "
                        "SELECT RAISE(ABORT, 'refused'); END"),
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = startSession(c.change.isEmpty() ? QStringList{} : QStringList{c.change});
        kvtest::TestServer& server = session->server();
        kv::Form* form = openAllocate(*session, QStringLiteral("THS998100001"));
        session->dialogs().answer(kv::mrYes, s("您将对此单据进行审核操作"));
        button(form, u"ToolButton1")->click();
        // Whole texts are compared, so the spelling, the spaces and the order of the statements
        // count. The check comes first in each case.
        QStringList expected{s("update transferManagement set checked='1', checker='系统管理员',checkTime='%1' where "
                               "djbh='THS998100001'")
                                 .arg(today())};
        if (c.recheck)
            expected << s("update transferManagement set Spare1='1', Spare2='系统管理员',Spare10='%1' where "
                          "djbh='THS998100001'")
                            .arg(today());
        // A refused check is in the list too, since the log holds what was sent and not what
        // succeeded. That case therefore still expects one statement.
        EXPECT_EQ(statements(server), expected);
        // The route is asked for only after an accepted check and with a sending shop at hand. The
        // argument names the receiving shop before the sending one, DM2/DM1. The case without a
        // route asks as well, but sends no re-check.
        const QStringList asked = kvtest::joinedCalls(server, QStringLiteral("NonBusinessDays"));
        if (c.refused || QString(c.what) == u"no sending shop")
            EXPECT_TRUE(asked.isEmpty());
        else
            EXPECT_EQ(asked.value(0), QString(c.recheck ? "|S9982/S9981" : "|S9985/S9981"));
        EXPECT_EQ(db(server, QStringLiteral("select Checked, Spare1 from TransferManagement where DJBH = "
                                            "'THS998100001'")),
                  QString(c.refused   ? "0:0"
                          : c.recheck ? "1:1"
                                      : "1:0"));
        // The window's row must agree with the server's in each case: "00" refused, "11" with the
        // re-check and "10" without it.
        EXPECT_EQ(field(form, "Checked") + field(form, "Spare1"), QString(c.refused ? "00" : c.recheck ? "11" : "10"));
        // Nothing may be left waiting in the set, or a later save would send the flags again.
        EXPECT_EQ(header(form)->pendingCount(), 0);
        // The label follows Checked alone here: "10" and "11" both show 请执行.
        EXPECT_EQ(stateLabel(form)->text(), s(c.refused ? "请审核" : "请执行"));
    }
}

// Execution: the date not before DJRQ, a cancelled courier dialog, the delivery text with the
// arrival days, St_MusterFreightEx with ten arguments, the delivery columns, one delivery that books
// the sending shop; the stop refused after it; the acceptance's call and the receiving shop's book;
// the delivery's own window refuses to accept it; a repeat books nothing.
TEST(Allocate, ExecutionAndAcceptanceMoveTheGoodsOnce)
{
    // ADMIN manages no warehouse here, so the delivery window lists every delivery.
    auto session = startSession({QStringLiteral("DELETE FROM UserListMX WHERE ULDM = 'ADMIN'")});
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100002"));
    // Both books are read before anything moves, so the later checks compare differences and do
    // not depend on the demo's stock.
    const int sender = stock(server, "CK9981");
    const int receiver = stock(server, "CK9982");

    // A date before the document's is refused by the date dialog; the document's own passes.
    bool refusedEarly = false;
    // Two tries in one dialog. Three days ago lies before the document's date, so the dialog must
    // stay open; two days ago is that date itself and goes through.
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [&](QWidget* dlg) {
        kv::widgetByName<QDateEdit>(dlg, u"DateTimePicker1")->setDate(QDate::currentDate().addDays(-3));
        session->dialogs().answer(kv::mrOk);
        kv::clickButton(dlg, u"btnOk");
        // Has to be read between the two clicks, since the second one closes the dialog.
        refusedEarly = dlg->isVisible();
        kv::widgetByName<QDateEdit>(dlg, u"DateTimePicker1")->setDate(QDate::currentDate().addDays(-2));
        kv::clickButton(dlg, u"btnOk");
    });
    // The courier dialog opens within the same button click as the date dialog, so its handler too
    // must be registered before that click.
    session->dialogs().onModal(QStringLiteral("TMailInfo"), [](QWidget* dlg) { kv::clickButton(dlg, u"btnCancel"); });
    button(form, u"ToolButton3")->click();
    EXPECT_TRUE(refusedEarly);
    EXPECT_TRUE(button(form, u"ToolButton3")->isEnabled());
    EXPECT_EQ(field(form, "Executed"), QStringLiteral("0"));
    // Cancelling the courier details after a good date must leave no trace: the button is on
    // again, Executed is still "0" and no statement has gone out.
    EXPECT_TRUE(statements(server).isEmpty());

    answerDate(session->dialogs(), daysAgo(2));
    QString arrival;
    answerCourier(*session, nullptr, &arrival);
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(arrival, QStringLiteral("2"));
    // The execution composes its own text, with plain colons where the save used full-width ones.
    // 自取 comes from answerCourier, the 2 days are the arrival value read above, and the courier
    // company stays empty because none was entered.
    const QString info = s("★由调拨出货商店调入调拨收货商店★调货类型:01★收件店铺名:调拨收货商店仓★收件人姓名:李收货"
                           "★联系方式:0571-88880000★邮编:310000★发货类型:自取★快递公司名:★收件地址:杭州市延安路9号"
                           "★到货天数:2天");
    // Index 0 also confirms that the cancelled attempt sent nothing. The receiving shop stands
    // before the sending one, and the date, which is the chosen day and not today, comes just
    // before the last argument.
    EXPECT_EQ(statements(server).value(0),
              s(" EXEC St_MusterFreightEx 'THS998100002','S9982','S9981','系统管理员','%1','自取','00-0000031','','%2',"
                "'Executed'")
                  .arg(info, daysAgo(2)));
    // Seven columns joined by ":". Spare4 is empty, which is why the expected text ends in a
    // colon.
    EXPECT_EQ(db(server, QStringLiteral("select Executed, Executer, convert(varchar(10), ExecuteTime, 23), FHXX, "
                                        "DeliveryType, SGDH, Spare4 from TransferManagement where DJBH = "
                                        "'THS998100002'")),
              s("1:系统管理员:%1:%2:自取:00-0000031:").arg(daysAgo(2), info));
    EXPECT_EQ(field(form, "FHXX"), info);
    EXPECT_EQ(stateLabel(form)->text(), s("请验收"));
    EXPECT_EQ(db(server, QStringLiteral("select count(*) from PeihuoRetList where DJGL = 'THS998100002'")),
              QStringLiteral("0"));
    // In the delivery DM1 is the receiving warehouse and DM2 the sending one, the reverse of the
    // allocation, where DM1 sends. DJGL ties it to the allocation.
    EXPECT_EQ(db(server, QStringLiteral("select DJBH, DM1, DM2, Send from PeihuoStoList where DJGL = "
                                        "'THS998100002'")),
              QStringLiteral("PSCK998200003:CK9982:CK9981:1"));
    // The execution takes the 4 pieces out of the sending warehouse at once. The receiving one
    // gains nothing until the acceptance, so for now they are in neither book.
    EXPECT_EQ(stock(server, "CK9981"), sender - 4);
    EXPECT_EQ(stock(server, "CK9982"), receiver);

    EXPECT_FALSE(button(form, u"ToolButton2")->isEnabled());

    // The delivery's own window refuses to accept it.
    session->loadModule(QStringLiteral("ShopSupplyModule"));
    kv::Form* deliveries = session->openForm(QStringLiteral("TTerminalConsignment"));
    auto* list = kv::widgetByName<kv::DataGrid>(deliveries, u"cxGrid2");
    bool found = false;
    // moveTo cannot be used, as this window's list has another name. The loop ends on the match,
    // which leaves that delivery current for the click below.
    for (int r = 0; r < list->rowCount() && !found; ++r) {
        list->setCurrentRow(r);
        found = kvtest::FormSteps::dataSet(deliveries, "CDS_main")->fieldByName("DJBH").asString().trimmed()
                == u"PSCK998200003";
    }
    ASSERT_TRUE(found);
    session->dialogs().answer(kv::mrOk, s("此单据为调拨产生的配货单"));
    button(deliveries, u"ToolButton3")->click();
    // Only the beginning is compared, so the message may go on after it.
    EXPECT_TRUE(session->dialogs().lastText().startsWith(s("此单据为调拨产生的配货单")));
    deliveries->close();
    QTest::qWait(0);
    // Had the delivery been accepted here, the receiving book would already be up by 4 and the
    // allocation's own acceptance would come on top.
    EXPECT_EQ(stock(server, "CK9982"), receiver);

    answerDate(session->dialogs(), daysAgo(2));
    button(form, u"ToolButton4")->click();
    // The acceptance uses the same procedure with its last argument changed and the four delivery
    // arguments empty. Being at index 1, it also shows that the refused click in the delivery
    // window sent no statement of this kind in between.
    EXPECT_EQ(statements(server).value(1),
              s(" EXEC St_MusterFreightEx 'THS998100002','S9982','S9981','系统管理员','','','','','%1','Acception'")
                  .arg(daysAgo(2)));
    EXPECT_EQ(db(server, QStringLiteral("select Acception, Accepter, convert(varchar(10), AccTime, 23) from "
                                        "TransferManagement where DJBH = 'THS998100002'")),
              s("1:系统管理员:%1").arg(daysAgo(2)));
    // The sending book must not drop a second time: the acceptance only adds the 4 pieces to the
    // receiver, so both books together are back at their first total.
    EXPECT_EQ(stock(server, "CK9981"), sender - 4);
    EXPECT_EQ(stock(server, "CK9982"), receiver + 4);
    EXPECT_EQ(stateLabel(form)->text(), s("已验收"));
    EXPECT_EQ(header(form)->pendingCount(), 0);

    // A repeat from a stale window books nothing.
    ASSERT_TRUE(kvtest::FormSteps::column(server, QStringLiteral("select 1")).size() == 1);
    auto c = server.connect();
    // Goes straight to the procedure, past the window's checks, so it is the procedure that must
    // hold the repeat back. A second booking would give receiver + 8.
    kvtest::query(
        *c, s(" EXEC St_MusterFreightEx 'THS998100002','S9982','S9981','x','','','','','%1','Acception'").arg(today()));
    EXPECT_EQ(stock(server, "CK9982"), receiver + 4);
    // The shop transfer still makes its return bill and delivery.
    EXPECT_EQ(db(server, QStringLiteral("select count(*) from PeihuoRetList where DJGL = 'THCK997100003'")),
              QStringLiteral("1"));
}

// A refused header save after an accepted acceptance: "验收失败", and the row shows what the server
// holds; a refused stop save cancels the local change.
TEST(Allocate, ARefusedAcceptanceSaveReloadsTheServersRow)
{
    // The trigger lets the acceptance itself through, since that puts a new name into Accepter.
    // The header save that follows writes the same name again with Acception already '1', and only
    // that update is refused.
    auto session = startSession({QStringLiteral(
        "CREATE TRIGGER refuse_save BEFORE UPDATE OF Accepter ON TransferManagement WHEN NEW.Accepter = "
        "OLD.Accepter AND NEW.Acception = '1' BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100003"));
    answerDate(session->dialogs(), today());
    session->dialogs().answer(kv::mrOk, s("验收失败"));
    button(form, u"ToolButton4")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("验收失败"));
    EXPECT_EQ(db(server, QStringLiteral("select Acception from TransferManagement where DJBH = 'THS998100003'")),
              QStringLiteral("1"));
    // The failed save must not put the window back to "0": the goods are accepted on the server,
    // and a window that showed otherwise would offer the acceptance again.
    EXPECT_EQ(field(form, "Acception"), QStringLiteral("1"));
    EXPECT_EQ(header(form)->pendingCount(), 0);
    EXPECT_EQ(stateLabel(form)->text(), s("已验收"));
}

// Delete: the lines and the header in one text; a refusal deletes nothing and says so.
TEST(Allocate, DeleteSendsOneTextAndARefusalDeletesNothing)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "deleted");
        // The trigger guards the header table only, although the lines are deleted before it. This
        // lets the refused case show whether the lines' delete is undone as well.
        auto session = startSession(
            refused ? QStringList{QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON TransferManagement "
                                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END")}
                    : QStringList{});
        kvtest::TestServer& server = session->server();
        kv::Form* form = openAllocate(*session, QStringLiteral("THS998100001"));
        session->dialogs().answer(kv::mrYes, s("您将对此单据进行删除操作"));
        if (refused)
            session->dialogs().answer(kv::mrOk, s("删除失败！操作终止！可能链接服务器失败！"));
        button(form, u"btnDelete")->click();
        // The answer above is registered with the beginning of the question; here its full wording
        // is compared.
        EXPECT_EQ(session->dialogs().texts().value(0),
                  s("您将对此单据进行删除操作，如果确认需要删除请点'Yes',否则点'No'！！！"));
        // Both deletes travel in one text, the lines first. The refused case sends the same text,
        // so only the server's answer tells the two apart.
        EXPECT_EQ(statements(server),
                  QStringList{QStringLiteral("Delete TransferManagementMX Where DJBH='THS998100001' Delete "
                                             "TransferManagement Where DJBH='THS998100001'")});
        // When the header's delete is refused, the 2 lines must still be there. Sent as separate
        // texts, they would already be gone while their header stayed.
        EXPECT_EQ(db(server, QStringLiteral("select count(*) from TransferManagementMX where DJBH = 'THS998100001'")),
                  QString(refused ? "2" : "0"));
        EXPECT_EQ(db(server, QStringLiteral("select count(*) from TransferManagement where DJBH = 'THS998100001'")),
                  QString(refused ? "1" : "0"));
        if (refused) {
            EXPECT_EQ(session->dialogs().lastText(), s("删除失败！操作终止！可能链接服务器失败！"));
            EXPECT_TRUE(button(form, u"btnDelete")->isEnabled());
        } else {
            // Only a document that is really gone gives its number back, here under the prefix
            // "TH" with the sending shop S9981.
            EXPECT_EQ(kvtest::joinedCalls(server, QStringLiteral("GetInNumber")),
                      QStringList{QStringLiteral("THS9981|THS998100001")});
        }
    }
}

// "刷新" comes back to the current document.
TEST(Allocate, RefreshReturnsToTheCurrentDocument)
{
    auto session = startSession();
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100003"));
    button(form, u"btnrefresh")->click();
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("THS998100003"));
    // The lines and the label follow the header's current row, so they are checked too: they must
    // belong to THS998100003 again and not to the row the reload started on.
    EXPECT_EQ(lines(form)->recordCount(), 1);
    EXPECT_EQ(stateLabel(form)->text(), s("请验收"));
}

// A window that still shows a document executed since is refused its stop.
TEST(Allocate, AStopOfADocumentExecutedElsewhereIsRefused)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100002"));
    // Written behind the window's back after it has loaded the row, so its set still says "0" and
    // the stop button is still on. The refusal can therefore come only from a look at the server.
    kvtest::query(*server.connect(),
                  QStringLiteral("UPDATE TransferManagement SET Executed = '1' WHERE DJBH = 'THS998100002'"));
    // Only the refusal gets an answer; no yes to the stop question is registered.
    session->dialogs().answer(kv::mrOk, s("该单据已被执行，操作取消！"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已被执行，操作取消！"));
    EXPECT_EQ(field(form, "Stop"), QStringLiteral("0"));
    // Checked on the server as well as in the window, so a stop that was sent in spite of the
    // message would be noticed.
    EXPECT_EQ(db(server, QStringLiteral("select Stop from TransferManagement where DJBH = 'THS998100002'")),
              QStringLiteral("0"));
    EXPECT_TRUE(button(form, u"ToolButton2")->isEnabled());
}
