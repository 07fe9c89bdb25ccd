/*
 * Runs the box-up and acceptance dialogs against a test server on the demo data. A test starts a
 * client session, loads a delivery into datasets as the calling form would, and hands those
 * datasets to the dialog, so both sides work on the same delivery. The dialogs are modal: the code
 * that drives them and the answers to their messages go into the session's dialog script before
 * the call or click that needs them. Afterwards the checks compare the form, the caller's lines,
 * the logged server calls and the rows in the database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/boxup/BoxUpOpen.h"
#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// Decodes UTF-8, which the Chinese message texts need; the plain codes and field names go through
// the Latin-1 conversions instead.
QString s(const char* text) { return QString::fromUtf8(text); }

// The spoken texts a module reads where Config\VoiceConfig.ini names none.
const kv::ScanVoice::Texts kVoiceTexts{QStringLiteral("错误"), QStringLiteral("正确")};

// The demo's deliveries of the agent K94A: made with zero quantities (FillSL "0"), entered by hand
// with 2 of its first line boxed, and sent in two boxes.
const QString kZeroFilled = QStringLiteral("QSA019401");
const QString kByHand = QStringLiteral("QSA019402");
const QString kSent = QStringLiteral("QSA019403");

// The box-up operator Q012 (password 1234) on the demo company changed by the fixture statements.
std::unique_ptr<kvtest::ClientSession> startSession(const QStringList& fixture = {})
{
    // The options start as those of the admin session, which also takes in the fixture statements;
    // the operator and the password are then replaced, so the dialogs run with the rights of Q012.
    kvtest::ClientSessionOptions options = adminSession(fixture);
    options.operatorCode = QStringLiteral("Q012");
    options.password = QStringLiteral("1234");
    return std::make_unique<kvtest::ClientSession>(options);
}

// A refusal of the server: the statements of that kind on the table's rows that meet the condition fail.
QString refusing(const char* table, const char* event, const char* when = "1")
{
    // With the default condition 1 the trigger fires for every row of the table:
    // refusing("WholeSaleBoxUpList", "UPDATE") creates refuse_WholeSaleBoxUpList_UPDATE. The three
    // texts are put in by one arg call, so a per cent sign inside the condition, as in LIKE
    // 'BUK94A0%', is not taken for another place marker.
    return QStringLiteral(
               "CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 WHEN %3 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
        .arg(QLatin1String(table), QLatin1String(event), QLatin1String(when));
}

double number(kvtest::ClientSession& session, const QString& sql)
{
    // Reads the first row of the result. No row, or a text that is no number, gives 0.
    return column(session.server(), sql).value(0).toDouble();
}

// The caller's side as the delivery form holds it: the header and the lines of one delivery (CYSL
// calculated), and the barcode layout.
struct Delivery {
    // The owner has to stay the first member: members are initialised in the order of declaration,
    // and the three datasets receive it in their constructors. Delivery deletes none of them
    // itself.
    kv::Form owner;
    kv::DataSet* CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), &owner);
    kv::DataSet* CDS_delta = new kv::DataSet(QStringLiteral("CDS_delta"), &owner);
    kv::DataSet* BarCode = new kv::DataSet(QStringLiteral("BarCode"), &owner);

    // The delivery of the number, or the document of that header table (its lines in table + "MX").
    explicit Delivery(const QString& number, const QString& table = QStringLiteral("RoutePeihuoList"))
        : headerTable(table)
    {
        // The field and its formula are in place before the query below fills the dataset. CYSL is
        // sent minus received, counted in whole pieces: 4 sent and 3 received give 1, so a
        // shortage is positive.
        CDS_delta->addCalcField(QStringLiteral("CYSL"), kv::FieldType::Float);
        CDS_delta->setOnCalcFields([](kv::DataSet& set) {
            set.fieldByName(u"CYSL").setFloat(set.fieldByName(u"SL").asInteger() - set.fieldByName(u"SL3").asInteger());
        });
        OpenServerQuery(QStringLiteral("select * from %1 where DJBH='%2'").arg(table, number), QString(), *CDS_main);
        OpenServerQuery(QStringLiteral("select * from %1MX where DJBH='%2' order by SPXH").arg(table, number),
                        QString(), *CDS_delta);
        OpenServerQuery(QStringLiteral("select * from BarCode order by id"), QString(), *BarCode);
    }

    QString headerTable;

    // Trimmed, so that padding of the column does not get into the comparisons and statements made
    // from the value.
    QString header(const char* field) { return CDS_main->fieldByName(field).asString().trimmed(); }

    TBoxUpSource source()
    {
        // The values are matched by position and have to follow the order of the struct's members.
        // CDS_delta goes in as a pointer: what the form boxes shows up in this delivery's own
        // lines, and the delivery must outlive the form.
        return TBoxUpSource{header("DJBH"),
                            header("DM1"),
                            header("DM3"),
                            header("Send"),
                            header("FillSL"),
                            headerTable,
                            headerTable + QStringLiteral("MX"),
                            CDS_delta,
                            kVoiceTexts};
    }

    // The line of the variant: its field.
    double line(const char* colour, const char* size, const char* field)
    {
        // Searches from the first row and leaves the dataset standing on the row it finds, so a
        // call moves the current record of CDS_delta.
        for (int r = 0; r < CDS_delta->recordCount(); ++r) {
            CDS_delta->setRecNo(r);
            if (CDS_delta->fieldByName(u"SpProperty1").asString().trimmed() == QLatin1String(colour)
                && CDS_delta->fieldByName(u"SpProperty2").asString().trimmed() == QLatin1String(size))
                return CDS_delta->fieldByName(field).asFloat();
        }
        // Marks the test as failed but lets it go on; -1 is no quantity the checks expect, so the
        // comparison that asked fails as well.
        ADD_FAILURE() << "no line " << colour << " " << size;
        return -1;
    }
};

void scan(QWidget* form, const QString& code)
{
    // The code is put in at once and followed by Return, the way a barcode reader ends its input.
    // Quantity boxes have to be set before this, because Return hands the code to the form.
    kv::setEditText(form, u"edttm", code);
    QTest::keyClick(kv::widgetByName<QLineEdit>(form, u"edttm"), Qt::Key_Return);
}

bool enabled(QWidget* form, QStringView name) { return kv::widgetByName(form, name)->isEnabled(); }

// The scan's information box (the modal TDialog): its text, answered with OK.
void expectScanBox(kv::DialogScript& script, QString& shown)
{
    // The text is written through the reference when the box appears, so the caller's string must
    // live until then. If no box comes up it stays empty, and the caller's comparison with the
    // expected text fails. One registration serves one box; several are used up in order.
    script.onModal(QStringLiteral("TDialog"), [&shown](QWidget* dialog) {
        shown = kv::widgetByName<QLabel>(dialog, u"Label1")->text();
        kv::clickButton(dialog, u"RzBitBtn1");
    });
}

QStringList sentBoxUpAmounts(kvtest::ClientSession& session)
{
    QStringList sent;
    for (const kvtest::LoggedCall& call : kvtest::loggedCalls(session.server())) {
        // The same remote method carries other statements too, so the text decides. The check for
        // arguments comes first because first() must not be called on an empty list.
        if (call.method == u"UpDateTableSTR" && !call.args.isEmpty()) {
            const QString text = kvtest::sentText(call.args.first());
            if (text.contains(u"st_UpdateBoxUpAmount"))
                sent << text;
        }
    }
    return sent;
}

// ---- Acceptance by scan

class AcceptByScan : public ::testing::Test {
protected:
    // A session per test, so what one test accepts on the server is not seen by the next.
    void SetUp() override { session = startSession(); }

    // Opens the dialog on the delivery as the delivery does; drive runs while it shows.
    bool open(Delivery& delivery, kv::DataSet& layout, std::function<void(QWidget*)> drive)
    {
        // Registered first, because the call below returns only after the drive has closed the
        // dialog. Its result tells whether the delivery was accepted.
        session->dialogs().onModal(QStringLiteral("TPeihuoAcceptionList"), std::move(drive));
        // The layout is passed apart from the delivery, so a test can hand in an empty or a
        // changed one while the lines stay those of the delivery.
        return OpenPeihuoAcceptionList(&delivery.owner, *delivery.CDS_main, *delivery.CDS_delta, layout,
                                       QStringLiteral("RoutePeihuoListMX"), QStringLiteral("1"), kVoiceTexts);
    }

    std::unique_ptr<kvtest::ClientSession> session;
};

TEST_F(AcceptByScan, WithoutALayoutTheScanIsRefused)
{
    Delivery delivery(kSent);
    // A dataset that was never opened, which is how a missing layout reaches the dialog.
    kv::DataSet none;
    // The answers are used in the order in which the messages come: the scan raises the first,
    // BtnCancel the second.
    session->dialogs().answer(kv::mrOk, s("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    EXPECT_FALSE(open(delivery, none, [](QWidget* dialog) {
        kv::clickButton(dialog, u"btnEdit");
        EXPECT_TRUE(kv::widgetByName(dialog, u"edttm")->isVisibleTo(dialog));
        scan(dialog, QStringLiteral("A2600101M"));
        kv::clickButton(dialog, u"BtnCancel");
        kv::clickButton(dialog, u"btnClose");
    }));
    EXPECT_EQ(session->dialogs().texts().value(0), s("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
}

// Each layout cuts the scans into codes: an empty code (start 0) matches every line, the others whole.
TEST_F(AcceptByScan, ScansCountTheReceivedQuantityOfTheVariantTheyMatch)
{
    // The product A26001 takes six characters, so a colour start of 7 cuts "01" out of A2600101M
    // and leaves M as the size. A260010 ends inside the colour, A2600101MM has a size that is not
    // M as a whole, and colour 03 is not on the delivery; these count nothing. With start 0 the
    // colour is not compared, so A26001xxL finds 02/L by its size alone.
    const struct {
        int colourStart;
        const char* code;
        double receivedM; // SL3 of 01/M afterwards
        double receivedL; // of 02/L
    } cases[] = {
        {7, "A2600101M", 1, 0},  {7, "A2600102L", 0, 1}, {7, "A260010", 0, 0},
        {7, "A2600101MM", 0, 0}, {0, "A26001xxL", 0, 1}, {7, "A2600103M", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Delivery delivery(kSent);
        kv::DataSet layout;
        // The rest of the layout keeps the values of the BarCode table; the start of the colour is
        // what differs between the cases.
        layout.loadFrom(*delivery.BarCode);
        layout.edit();
        layout.fieldByName(u"G1start").setInteger(c.colourStart);
        layout.post();
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        open(delivery, layout, [&](QWidget* dialog) {
            kv::clickButton(dialog, u"btnEdit");
            scan(dialog, QString::fromLatin1(c.code));
            // Read while the dialog is still in its edit, since the cancel below takes the scan
            // back.
            EXPECT_EQ(delivery.line("01", "M", "SL3"), c.receivedM);
            EXPECT_EQ(delivery.line("02", "L", "SL3"), c.receivedL);
            kv::clickButton(dialog, u"BtnCancel");
            EXPECT_TRUE(enabled(dialog, u"btnClose"));
            kv::clickButton(dialog, u"btnClose");
        });
        // The dialog counted in the delivery's own lines, so the caller must find them as they
        // were before the edit.
        EXPECT_EQ(delivery.line("01", "M", "SL3"), 0);
    }
}

// The scanned quantities saved, an unscanned line asks, Yes accepts: the delivery's EXEC books the
// document and its difference bill.
TEST_F(AcceptByScan, AcceptingWithDifferencesRecordsTheBillAndTheReceivedStock)
{
    Delivery delivery(kSent);
    // Both totals are taken before the dialog opens, because the acceptance changes them. The
    // condition of the journal is left open: 1=1 sums all of K94A's stock movements, a BillTable
    // condition those of one kind of document. COALESCE turns the sum of no rows into 0.
    const double sent =
        number(*session, QStringLiteral("select SUM(SL) from RoutePeihuoListMX where DJBH='%1'").arg(kSent));
    const QString journal = QStringLiteral("select COALESCE(SUM(SL), 0) from CKJXCMX where CKDM='K94A' and %1");
    const double before = number(*session, journal.arg(QStringLiteral("1=1")));
    // The same question comes twice, once per click on BtnAccept: the first answer leaves the
    // dialog open, the second accepts.
    session->dialogs().answer(kv::mrNo, s("有收货数与发货数不相等的地方，请确实是否一定要验收？"));
    session->dialogs().answer(kv::mrYes, s("有收货数与发货数不相等的地方，请确实是否一定要验收？"));
    bool declined = true;
    const bool accepted = open(delivery, *delivery.BarCode, [&declined](QWidget* dialog) {
        kv::clickButton(dialog, u"btnEdit");
        // With the box ticked, one scan counts the quantity in edtsl, so the single scan below
        // receives 3 pieces.
        kv::widgetByName<QCheckBox>(dialog, u"Chksl")->setChecked(true);
        kv::widgetByName<QSpinBox>(dialog, u"edtsl")->setValue(3);
        scan(dialog, QStringLiteral("A2600101M"));
        // Acceptance waits for the save: the button is off while scanned quantities are unsaved
        // and comes on after btnSave.
        EXPECT_FALSE(enabled(dialog, u"BtnAccept"));
        kv::clickButton(dialog, u"btnSave");
        EXPECT_TRUE(enabled(dialog, u"BtnAccept"));
        kv::clickButton(dialog, u"BtnAccept"); // No: stays open
        // Still visible after the No, so the refusal has not closed the dialog.
        declined = dialog->isVisible();
        kv::clickButton(dialog, u"BtnAccept");
    });
    EXPECT_TRUE(declined);
    ASSERT_TRUE(accepted);
    // The two questions and nothing else: neither the save nor the acceptance showed a message of
    // its own.
    EXPECT_EQ(session->dialogs().texts().size(), 2);
    EXPECT_EQ(
        number(*session, QStringLiteral("select SL3 from RoutePeihuoListMX where DJBH='%1' and SPXH=1001").arg(kSent)),
        3);

    // The dialog has saved the received quantities and reported the decision; this statement makes
    // the acceptance on the server. It reads EXEC ST_ExecuteTodiffListExp 'QSA019403','QS', then
    // the user's name and an empty last argument.
    const QString exec = QStringLiteral("EXEC ST_ExecuteTodiffListExp '") + kSent + QStringLiteral("',")
                         + QStringLiteral("'QS','") + kv::mainWindow()->UserName.trimmed() + QStringLiteral("','' ");
    EXPECT_TRUE(CallUpDateTableSTR(exec, QStringLiteral("0")));
    EXPECT_EQ(
        column(session->server(), QStringLiteral("select Acception from RoutePeihuoList where DJBH='%1'").arg(kSent)),
        QStringList{QStringLiteral("1")});
    // One line per differing variant: the difference, the received and the delivered quantity.
    EXPECT_EQ(
        column(session->server(),
               QStringLiteral("select b.SingleID, b.DM1, b.Acception, m.SpProperty1, m.SpProperty2, m.SL+0, "
                              "m.SL1+0, m.SL2+0 from RoutePeihuoDiffList b join RoutePeihuoDiffListMX m on "
                              "m.DJBH=b.DJBH where b.SingleID='%1' order by m.MXBH")
                   .arg(kSent)),
        (QStringList{QStringLiteral("QSA019403:K94A:1:01:M:1:3:4"), QStringLiteral("QSA019403:K94A:1:02:L:3:0:3")}));
    // Stock of the receiver: the bill takes off what did not arrive, so the acceptance leaves the
    // received SL3 only.
    const double bill = number(*session, journal.arg(QStringLiteral("BillTable='RoutePeihuoDiffList'")));
    // In numbers: 4 of 01/M and 3 of 02/L were sent, 7 in all, and 3 of 01/M arrived. The bill
    // books -(7 - 3) = -4.
    EXPECT_EQ(bill, -(sent - 3));
    const double document = number(*session, journal.arg(QStringLiteral("BillTable='RoutePeihuoList'")));
    EXPECT_EQ(document, sent);
    // 7 from the document and -4 from the bill leave 3, the received quantity. Comparing with the
    // total from before shows that no other kind of movement was booked.
    EXPECT_EQ(number(*session, journal.arg(QStringLiteral("1=1"))) - before, document + bill);
    // An accepted delivery is refused.
    EXPECT_FALSE(CallUpDateTableSTR(exec, QStringLiteral("0")));
    // Still one bill: the repeated statement returned false and added no second one.
    EXPECT_EQ(
        number(*session, QStringLiteral("select COUNT(*) from RoutePeihuoDiffList where SingleID='%1'").arg(kSent)), 1);
}

TEST_F(AcceptByScan, ClosingDoesNotAccept)
{
    Delivery delivery(kSent);
    // No answer is prepared, because closing without an edit asks nothing.
    EXPECT_FALSE(open(delivery, *delivery.BarCode, [](QWidget* dialog) { kv::clickButton(dialog, u"btnClose"); }));
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select COALESCE(Acception, '0') from RoutePeihuoList where DJBH='%1'").arg(kSent)),
              QStringList{QStringLiteral("0")});
}

// ---- Box-up lists

// The box-up list shows its wait window while it loads, which lets the script's drive run early: the
// drive waits until the form is shown and no wait window is left.
void whenLoaded(QWidget* form, const std::function<void(QWidget*)>& drive)
{
    // Looked up again on each try. Both datasets must exist as children of the form from the
    // start; what the wait is for is that they become active.
    kv::DataSet* lists = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    kv::DataSet* lines = form->findChild<kv::DataSet*>(QStringLiteral("CDS_delta"));
    if (currentWaitForm() || !form->isVisible() || !lists->isActive() || !lines->isActive()) {
        // Tries again through a timer instead of looping here, since loading needs the event loop
        // to go on. The form may be gone when the timer fires: it is the timer's context object,
        // and the QPointer guards the call as well. The drive is copied into the lambda, because
        // the caller's reference is no longer valid by then.
        QPointer<QWidget> target(form);
        QTimer::singleShot(10, form, [target, drive] {
            if (target)
                whenLoaded(target, drive);
        });
        return;
    }
    // Reached once, as each earlier pass returned after setting one timer. The drive has to close
    // the form, or the modal call does not return.
    drive(form);
}

class BoxUp : public ::testing::Test {
protected:
    void start(const QStringList& fixture = {})
    {
        // The old session is ended before the new one is built; the assignment alone would create
        // the second while the first still lives. This matters where a test starts a session per
        // case.
        session.reset();
        session = startSession(fixture);
    }

    void open(Delivery& delivery, const std::function<void(QWidget*)>& drive)
    {
        // The drive is captured by value and passed on to whenLoaded, which may run it well after
        // this handler has returned.
        session->dialogs().onModal(QStringLiteral("TWholeSaleBoxUpList"),
                                   [drive](QWidget* form) { whenLoaded(form, drive); });
        EXPECT_TRUE(OpenWholeSaleBoxUpList(delivery.source()));
    }

    static void scanQuantity(QWidget* form, const QString& code, int quantity)
    {
        // A quantity of 1 goes in as a plain scan with the box unticked; setting it on every call
        // also clears what an earlier call left behind.
        kv::widgetByName<QCheckBox>(form, u"chksl")->setChecked(quantity != 1);
        kv::widgetByName<QSpinBox>(form, u"edtsl")->setValue(quantity);
        scan(form, code);
    }

    static double source(QWidget* form, const char* colour, const char* size, const char* field)
    {
        // The counterpart of Delivery::line on the form's side: it reads the lines the form works
        // on and moves their current record. A missing variant gives -1 without a failure of its
        // own.
        kv::DataSet* lines = dataSet(form, "Cds_InputDelta");
        for (int r = 0; r < lines->recordCount(); ++r) {
            lines->setRecNo(r);
            if (lines->fieldByName(u"SpProperty1").asString().trimmed() == QLatin1String(colour)
                && lines->fieldByName(u"SpProperty2").asString().trimmed() == QLatin1String(size))
                return lines->fieldByName(field).asFloat();
        }
        return -1;
    }

    static void setBox(QWidget* form, const char* box)
    {
        kv::DataSet* main = dataSet(form, "CDS_main");
        // Writes into the current list, so it belongs after ToolButton4, when the new list is the
        // current one and open for input.
        main->fieldByName(u"BoxID").setString(QString::fromLatin1(box));
    }

    std::unique_ptr<kvtest::ClientSession> session;
};

// Fill mode "0": the scan fills the line's quantity and amounts up to the notice quantity.
TEST_F(BoxUp, AZeroFilledDeliveryTakesItsQuantitiesFromTheBoxes)
{
    start();
    Delivery delivery(kZeroFilled);
    // Read before the form opens: the scans change the line, and the expectations need the value
    // from before.
    const double noticed = delivery.line("01", "M", "SL1");
    QString refused;
    expectScanBox(session->dialogs(), refused);
    open(delivery, [&](QWidget* form) {
        EXPECT_FALSE(enabled(form, u"ToolButton1")); // no list yet
        kv::clickButton(form, u"ToolButton4");
        EXPECT_TRUE(enabled(form, u"btnSave"));
        EXPECT_FALSE(enabled(form, u"ToolButton4"));
        // One scan for the whole notice quantity takes the line straight to its limit, so that the
        // next single piece is the first one too many.
        scanQuantity(form, QStringLiteral("A2600101M"), int(noticed));
        // The caller's lines are the same rows.
        EXPECT_EQ(delivery.line("01", "M", "SL"), noticed);
        EXPECT_EQ(delivery.line("01", "M", "Spare7"), noticed);
        // Nothing of the notice is left open once the filled quantity has reached it.
        EXPECT_EQ(delivery.line("01", "M", "SL2"), 0);
        EXPECT_EQ(delivery.line("01", "M", "JE"), noticed * delivery.line("01", "M", "DJ"));
        EXPECT_EQ(delivery.line("01", "M", "BZJE"), noticed * delivery.line("01", "M", "BZJ"));
        // One piece over the limit: the scan is refused as a whole, and the checks below find the
        // boxed quantity and the box line unchanged.
        scanQuantity(form, QStringLiteral("A2600101M"), 1);
        EXPECT_EQ(refused, s("本次装箱数大于通知数！"));
        EXPECT_EQ(delivery.line("01", "M", "Spare7"), noticed);
        kv::DataSet* box = dataSet(form, "CDS_delta");
        ASSERT_EQ(box->recordCount(), 1);
        EXPECT_EQ(box->fieldByName(u"SPXH").asInteger(), 1001);
        EXPECT_EQ(box->fieldByName(u"SL").asFloat(), noticed);
        setBox(form, "A1");
        kv::clickButton(form, u"btnSave");
        EXPECT_EQ(dataSet(form, "CDS_main")->recordCount(), 1);
        EXPECT_TRUE(enabled(form, u"ToolButton4"));
        kv::clickButton(form, u"ToolButton2");
    });
    // One save sends one settlement. It names the delivery and its two tables and leaves the list
    // number empty, whereas a delete names the list.
    EXPECT_EQ(sentBoxUpAmounts(*session),
              QStringList{QStringLiteral(
                  "Exec st_UpdateBoxUpAmount 'SAVE/0','QSA019401','','RoutePeihuoList/RoutePeihuoListMX'")});
    // The fields of a row come back joined by colons, and adding 0 makes the database return plain
    // numbers. The first arg fills both places of the quantity, the second the amount, at a price
    // of 139.
    EXPECT_EQ(
        column(session->server(), QStringLiteral("select SL+0, Spare7+0, SL2+0, JE+0 from RoutePeihuoListMX where "
                                                 "DJBH='%1' and SPXH=1001")
                                      .arg(kZeroFilled)),
        QStringList{QStringLiteral("%1:%1:0:%2").arg(noticed).arg(noticed * 139)});
    EXPECT_EQ(
        number(*session, QStringLiteral("select SUM(m.SL) from WholeSaleBoxUpListMX m join WholeSaleBoxUpList b on "
                                        "b.DJBH=m.DJBH where b.DJGL='%1' and b.BoxID='A1'")
                             .arg(kZeroFilled)),
        noticed);
}

// Other fill modes: only the boxed quantity moves, up to the line's own quantity.
TEST_F(BoxUp, AnotherModeBoxesUpToTheUnboxedQuantity)
{
    start();
    Delivery delivery(kByHand);
    // Part of this line was boxed before, so the room left is its quantity less Spare7, not the
    // full quantity.
    const double unboxed = delivery.line("01", "M", "SL") - delivery.line("01", "M", "Spare7");
    const double quantity = delivery.line("01", "M", "SL");
    QString refused;
    expectScanBox(session->dialogs(), refused);
    open(delivery, [&](QWidget* form) {
        EXPECT_EQ(dataSet(form, "CDS_main")->recordCount(), 1);
        kv::clickButton(form, u"ToolButton4");
        // Fills the room exactly: Spare7 reaches the line's quantity while SL stays as it was,
        // unlike in fill mode "0", where the scan raises both.
        scanQuantity(form, QStringLiteral("A2600101M"), int(unboxed));
        EXPECT_EQ(source(form, "01", "M", "Spare7"), quantity);
        EXPECT_EQ(source(form, "01", "M", "SL"), quantity);
        scanQuantity(form, QStringLiteral("A2600101M"), 1);
        EXPECT_EQ(refused, s("本次装箱数大于未装箱数！"));
        // A second colour follows the product's block.
        scanQuantity(form, QStringLiteral("A2600102L"), 1);
        kv::DataSet* box = dataSet(form, "CDS_delta");
        ASSERT_EQ(box->recordCount(), 2);
        // The new colour was added behind the existing line, so its values are read from the last
        // record.
        box->last();
        EXPECT_EQ(box->fieldByName(u"SPXH").asInteger(), 1002);
        // SL4 shows what is left to box after this scan: 3 pieces on the line less the 1 scanned
        // give 2.
        EXPECT_EQ(box->fieldByName(u"SL4").asFloat(), delivery.line("02", "L", "SL") - 1);
        setBox(form, "A2");
        kv::clickButton(form, u"btnSave");
        kv::clickButton(form, u"ToolButton2");
    });
    EXPECT_EQ(
        column(session->server(), QStringLiteral("select SPXH, SL+0, Spare7+0 from RoutePeihuoListMX where DJBH='%1' "
                                                 "order by SPXH")
                                      .arg(kByHand)),
        (QStringList{QStringLiteral("1001:%1:%1").arg(quantity), QStringLiteral("1002:3:1")}));
}

// A quantity typed into a box line moves the source's boxed quantity by the difference, up to the
// unboxed quantity (more is refused and the line keeps its quantity); "删明细" takes the line's
// quantity off the source again.
TEST_F(BoxUp, TypedQuantitiesAndDeletedLinesMoveTheBoxedQuantity)
{
    start();
    Delivery delivery(kByHand);
    const double quantity = delivery.line("01", "M", "SL");
    const double boxed = delivery.line("01", "M", "Spare7");
    // The cases need this room: typing 2 must stay below the limit, or it would not differ from
    // the case that types the limit itself.
    ASSERT_GE(quantity - boxed, 3);
    open(delivery, [&](QWidget* form) {
        kv::clickButton(form, u"ToolButton4");
        scanQuantity(form, QStringLiteral("A2600101M"), 1);
        ASSERT_EQ(source(form, "01", "M", "Spare7"), boxed + 1);
        auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid2");
        kv::DataSet* box = dataSet(form, "CDS_delta");
        const auto type = [&](double value) {
            // The grid's own column order is translated to the one on view; row 0 is the single
            // box line.
            const QModelIndex cell =
                grid->model()->index(0, grid->viewColumnOf(grid->columnOfField(QStringLiteral("SL"))));
            grid->setCurrentIndex(cell);
            // The one-argument edit is a public slot of QAbstractItemView; the cast reaches it
            // whatever overloads the grid class declares.
            static_cast<QAbstractItemView*>(grid)->edit(cell);
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
            // A fatal assertion leaves the function it stands in, here only this lambda, which
            // therefore must return nothing.
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, QString::number(value));
            // What Enter in the cell does: the value written, the editor closed.
            emit grid->itemDelegate()->commitData(editor);
            // Comes after the commit, because the commit reads the value from the editor. The
            // closed editor is deleted by a posted event, and the next line delivers that event
            // now; otherwise the next case could still find the old editor in the cell.
            emit grid->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        // The cases build on each other. The scan above left 1 on the box line, and Spare7 moves
        // by new minus old: with 2 boxed before, Spare7 is 3, typing 2 makes it 4, typing the
        // whole room brings it to the line's quantity, one more is refused, and typing 1 brings it
        // back to 3.
        const struct {
            double typed;
            double line;   // the box line's SL afterwards
            double source; // the source line's Spare7 afterwards
            const char* refusal;
        } cases[] = {
            {2, 2, boxed + 2, ""},
            {quantity - boxed, quantity - boxed, quantity, ""},
            {quantity - boxed + 1, quantity - boxed, quantity, "本次装箱数大于未装箱数！"},
            {1, 1, boxed + 1, ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            // An answer is prepared only where a message is due; an empty text means that the
            // value is accepted silently.
            if (*c.refusal != 0)
                session->dialogs().answer(kv::mrOk, s(c.refusal));
            type(c.typed);
            EXPECT_EQ(box->fieldByName(u"SL").asFloat(), c.line);
            EXPECT_EQ(source(form, "01", "M", "Spare7"), c.source);
        }
        session->dialogs().answer(kv::mrYes, s("当前记录明细将被删除，请确认是否继续"));
        kv::clickButton(form, u"btnDeldelta");
        EXPECT_EQ(box->recordCount(), 0);
        // Back to the quantity of the list saved earlier; only this line's piece was taken off.
        EXPECT_EQ(source(form, "01", "M", "Spare7"), boxed);
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        kv::clickButton(form, u"BtnCancel");
        kv::clickButton(form, u"ToolButton2");
    });
}

// The product and its stop flag are checked before the source line; a variant the source lacks is named.
TEST_F(BoxUp, ScansOfStoppedOrMissingProductsLeaveTheSourceAlone)
{
    start();
    Delivery delivery(kZeroFilled);
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"A2500901M", "当前商品已停用！"}, {"A2600103M", "关联单据没有此商品及规格！"}};
    // Sized once and not changed afterwards: the handlers keep references to the elements, which
    // growing the vector would make invalid.
    std::vector<QString> shown(std::size(cases));
    for (QString& text : shown)
        expectScanBox(session->dialogs(), text);
    open(delivery, [&](QWidget* form) {
        kv::clickButton(form, u"ToolButton4");
        for (const auto& c : cases)
            scan(form, QString::fromLatin1(c.code));
        EXPECT_EQ(source(form, "01", "M", "Spare7"), 0);
        EXPECT_TRUE(dataSet(form, "CDS_delta")->isEmpty());
        // Not only the one line: no row of the source carries an unsaved change after the two
        // refusals.
        EXPECT_FALSE(dataSet(form, "Cds_InputDelta")->pendingChanges());
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        kv::clickButton(form, u"BtnCancel");
        kv::clickButton(form, u"ToolButton2");
    });
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown[i], s(cases[i].text));
}

// Whether the widget lies whole inside each of its parents up to the form.
bool shownWhole(QWidget* form, QWidget* widget)
{
    // A widget narrower than its minimum hint cuts its own content, even if it lies inside its
    // parents.
    if (!widget->isVisible() || widget->width() < widget->minimumSizeHint().width())
        return false;
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        // Checked at each level, since a container in between can clip a widget that would still
        // fit into the form. The form's own rectangle is compared before the loop ends.
        if (!parent->rect().contains(QRect(widget->mapTo(parent, QPoint()), widget->size())))
            return false;
        if (parent == form)
            break;
    }
    return true;
}

// The form at the size it opens with: the list shows its columns whole, the box number and (in a new
// list) the barcode box take a full code, no box of the header or the barcode tab is cut off. The
// party box is titled by what it shows: a delivery's warehouse, a sales bill's wholesaler (a customer).
TEST_F(BoxUp, TheFormShowsItsBoxesWholeAndTitlesThePartyByWhatItShows)
{
    const struct {
        const char* number;
        const char* table;
        const char* title;
        const char* name; // the independent look-up of the party's name
    } cases[] = {
        {"QSA019402", "RoutePeihuoList", "仓库",
         "select storageName from StorageList where storageID=(select DM1 from RoutePeihuoList where DJBH='%1')"},
        {"PHWS0300002", "WholeSalePeihuoList", "批发商",
         "select CustomerName from CustomerList where CustomerID=(select DM1 from WholeSalePeihuoList where "
         "DJBH='%1')"},
    };
    // A sixteen-digit code, the length both input boxes have to show without scrolling.
    const QString code = QStringLiteral("6901234567890123");
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Delivery delivery(QString::fromLatin1(c.number), QString::fromLatin1(c.table));
        // The expected name comes straight from the server by the party's own table, so it does
        // not depend on how the form looks it up. The assertion below keeps an empty name from
        // matching an empty box.
        const QString name =
            column(session->server(), QString::fromLatin1(c.name).arg(QLatin1String(c.number))).value(0).trimmed();
        ASSERT_FALSE(name.isEmpty());
        open(delivery, [&](QWidget* form) {
            ASSERT_GE(dataSet(form, "CDS_main")->recordCount(), 1);
            EXPECT_EQ(kv::widgetByName<QLabel>(form, u"LabelDM1")->text(), s(c.title));
            EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"RzDBEdit_DM1")->text().trimmed(), name);
            auto* list = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1");
            EXPECT_GT(list->horizontalHeader()->length(), 0);
            // The columns together are no wider than the visible area, so the list needs no
            // sideways scrolling; the check before it rules out a list without columns.
            EXPECT_LE(list->horizontalHeader()->length(), list->viewport()->width());
            kv::clickButton(form, u"ToolButton4");
            // Lets the layout take in the boxes that the new list has just shown, before their
            // positions are measured.
            QApplication::processEvents();
            for (const char* box :
                 {"RzDBEdit_DJBH", "Rz2", "RzDBEdit_BoxID", "RzDBEdit_DM1", "RzDBEdit_DM3", "RzDBEdit_Remark", "edttm",
                  "chksl", "edtsl", "cbVoices", "CheckBox1", "CheckBox2", "cxGrid1", "cxGrid2"})
                EXPECT_TRUE(shownWhole(form, kv::widgetByName(form, QString::fromLatin1(box)))) << box;
            for (const char* box : {"edttm", "RzDBEdit_BoxID"}) {
                auto* edit = kv::widgetByName<QLineEdit>(form, QString::fromLatin1(box));
                EXPECT_GE(edit->contentsRect().width(), edit->fontMetrics().horizontalAdvance(code)) << box;
            }
            kv::clickButton(form, u"ToolButton2");
        });
    }
}

// Saving without a box number sends nothing; cancel gives the drawn number back.
TEST_F(BoxUp, ABoxNumberIsRequiredAndCancelGivesTheNumberBack)
{
    start();
    Delivery delivery(kByHand);
    QString drawn;
    open(delivery, [&](QWidget* form) {
        kv::clickButton(form, u"ToolButton4");
        // The number is drawn as soon as the list is begun, not at the save, which is why a cancel
        // has something to give back.
        drawn = dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString();
        EXPECT_TRUE(drawn.startsWith(u"BUK94A"));
        scan(form, QStringLiteral("A2600102L"));
        session->dialogs().answer(kv::mrOk, s("请输入箱号..."));
        kv::clickButton(form, u"btnSave");
        // The refused save leaves the list open for input, so the number can be entered and the
        // save repeated.
        EXPECT_TRUE(enabled(form, u"btnSave"));
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消，请您确认是否继续？"));
        kv::clickButton(form, u"BtnCancel");
        EXPECT_EQ(dataSet(form, "CDS_main")->recordCount(), 1);
        EXPECT_EQ(source(form, "02", "L", "Spare7"), 0);
        kv::clickButton(form, u"ToolButton2");
    });
    EXPECT_TRUE(sentBoxUpAmounts(*session).isEmpty());
    EXPECT_EQ(number(*session, QStringLiteral("select COUNT(*) from WholeSaleBoxUpList where DJBH='%1'").arg(drawn)),
              0);
    // The return of the number is sent with the prefix BUK94A, and the counter of that prefix in
    // BillList is then back at 0.
    EXPECT_EQ(lastSentText(session->server(), QStringLiteral("GetInNumber"), QStringLiteral("BUK94A")),
              QStringLiteral("BUK94A"));
    EXPECT_EQ(number(*session, QStringLiteral("select BillCount from BillList where BillID='BUK94A'")), 0);
}

TEST_F(BoxUp, TheListsOfASentDeliveryOnlyClose)
{
    start();
    Delivery delivery(kSent);
    open(delivery, [&](QWidget* form) {
        // The lists are still shown in full, compared with a count on the server; what is blocked
        // is changing and printing them.
        EXPECT_EQ(dataSet(form, "CDS_main")->recordCount(),
                  int(number(*session,
                             QStringLiteral("select COUNT(*) from WholeSaleBoxUpList where DJGL='%1'").arg(kSent))));
        for (const char* name : {"btnSave", "ToolButton4", "ToolButton1", "BtnCancel", "ToolButton5", "ToolButton3",
                                 "BtnPrint", "btnDeldelta", "btndelMain", "RzBitBtn1", "RzBitBtn2"})
            EXPECT_FALSE(enabled(form, QString::fromLatin1(name))) << name;
        EXPECT_TRUE(enabled(form, u"ToolButton2"));
        kv::clickButton(form, u"ToolButton2");
    });
}

// The selection: all offered rows replace scanned lines; the confirmation raises Spare7.
TEST_F(BoxUp, TheSelectionBoxesTheUnboxedQuantities)
{
    start();
    Delivery delivery(kByHand);
    // Both quantities are taken before the form opens. One piece of 02/L is scanned later, so the
    // selection will offer one less of it than unboxedL.
    const double unboxedM = delivery.line("01", "M", "SL") - delivery.line("01", "M", "Spare7");
    const double unboxedL = delivery.line("02", "L", "SL") - delivery.line("02", "L", "Spare7");
    open(delivery, [&](QWidget* form) {
        kv::clickButton(form, u"ToolButton4");
        scan(form, QStringLiteral("A2600102L"));
        // The inner dialog's handler is registered right before the click that opens it and runs
        // while the list form is still open, so it can check the form's box lines as well.
        session->dialogs().onModal(QStringLiteral("TBoxUpSelectTerm"), [&](QWidget* dialog) {
            kv::DataSet* offered = dataSet(dialog, "dx_main");
            EXPECT_EQ(offered->recordCount(), 2);
            // A real click, because setChecked would not emit clicked(), which a handler of the
            // box may depend on.
            kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->click();
            kv::DataSet* box = dataSet(form, "CDS_delta");
            EXPECT_EQ(box->recordCount(), 2);
            // The scanned line is replaced by the offered rows.
            EXPECT_EQ(box->sum(u"SL"), unboxedM + unboxedL - 1);
            kv::clickButton(dialog, u"RzBitBtn1");
        });
        kv::clickButton(form, u"RzBitBtn1");
        EXPECT_EQ(source(form, "01", "M", "Spare7"), delivery.line("01", "M", "SL"));
        // On the form the scanned 1 and the 2 taken over from the selection add up to the 3 pieces
        // of this line. The box holds the 2 alone, since the selection replaced the scanned line,
        // and that is the figure the server has after the save.
        EXPECT_EQ(source(form, "02", "L", "Spare7"), unboxedL);
        setBox(form, "A3");
        kv::clickButton(form, u"btnSave");
        kv::clickButton(form, u"ToolButton2");
    });
    // The server settles from what the boxes hold.
    EXPECT_EQ(
        column(session->server(),
               QStringLiteral("select Spare7+0 from RoutePeihuoListMX where DJBH='%1' order by SPXH").arg(kByHand)),
        (QStringList{QString::number(delivery.line("01", "M", "SL")), QString::number(unboxedL - 1)}));
}

TEST_F(BoxUp, TheSelectionIsRefusedForDeliveriesMadeWithNoticeQuantities)
{
    start();
    Delivery delivery(kByHand);
    // Changed before the form opens, and opened without the fixture's open(), which builds its own
    // source from the delivery. With fill mode "1" the selection answers with a message instead of
    // a dialog.
    TBoxUpSource source = delivery.source();
    source.FillSL = QStringLiteral("1");
    session->dialogs().onModal(QStringLiteral("TWholeSaleBoxUpList"), [&](QWidget* shown) {
        whenLoaded(shown, [&](QWidget* form) {
            kv::clickButton(form, u"ToolButton4");
            session->dialogs().answer(kv::mrOk, s("不能导入数据，请通过条码输入！"));
            kv::clickButton(form, u"RzBitBtn1");
            session->dialogs().answer(kv::mrYes);
            kv::clickButton(form, u"BtnCancel");
            kv::clickButton(form, u"ToolButton2");
        });
    });
    OpenWholeSaleBoxUpList(source);
    EXPECT_EQ(session->dialogs().texts().value(0), s("不能导入数据，请通过条码输入！"));
}

// Deleting a list takes its quantities off the source.
TEST_F(BoxUp, DeletingAListSettlesTheSource)
{
    start();
    Delivery delivery(kByHand);
    open(delivery, [&](QWidget* form) {
        session->dialogs().answer(kv::mrYes, s("当前装箱单将被删除，请确认是否继续"));
        kv::clickButton(form, u"ToolButton5");
        EXPECT_TRUE(dataSet(form, "CDS_main")->isEmpty());
        // The delivery had just this one list, so the boxed quantity of the line falls back to
        // nothing.
        EXPECT_EQ(source(form, "01", "M", "Spare7"), 0);
        kv::clickButton(form, u"ToolButton2");
    });
    EXPECT_EQ(
        sentBoxUpAmounts(*session),
        QStringList{QStringLiteral("Exec st_UpdateBoxUpAmount 'DELETE/','QSA019402','BUK94A94001','RoutePeihuoList/"
                                   "RoutePeihuoListMX'")});
    // The lines go together with their header.
    EXPECT_EQ(number(*session, QStringLiteral("select COUNT(*) from WholeSaleBoxUpListMX where DJBH='BUK94A94001'")),
              0);
    EXPECT_EQ(
        number(*session, QStringLiteral("select SUM(Spare7) from RoutePeihuoListMX where DJBH='%1'").arg(kByHand)), 0);
}

// Refusals of the server: a refused header or lines mark no source line saved and settle nothing; a
// refused settlement or delete is reported, the delete keeping the list.
TEST_F(BoxUp, RefusedSavesAndDeletesAreReported)
{
    // The save writes the header, then the lines, then settles the source, and each case stops it
    // at one of these steps. With the header refused, the delivery keeps its 1 old list; with the
    // lines or the settlement refused, the new header is already stored, which makes 2. The
    // condition on 'BUK94A0%' meets newly drawn numbers but not the demo's BUK94A94001.
    const struct {
        const char* table;
        const char* event;
        const char* when;
        bool settles; // st_UpdateBoxUpAmount sent
        int lists;    // of the delivery on the server afterwards
    } cases[] = {{"WholeSaleBoxUpList", "INSERT", "NEW.BoxID = 'R1'", false, 1},
                 {"WholeSaleBoxUpListMX", "INSERT", "NEW.DJBH LIKE 'BUK94A0%'", false, 2},
                 {"RoutePeihuoListMX", "UPDATE", "OLD.DJBH = 'QSA019402'", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // A fresh session for each case, so that a trigger and the lists of the case before do not
        // carry over.
        start({refusing(c.table, c.event, c.when)});
        Delivery delivery(kByHand);
        open(delivery, [&](QWidget* form) {
            kv::clickButton(form, u"ToolButton4");
            scan(form, QStringLiteral("A2600102L"));
            setBox(form, "R1");
            session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
            kv::clickButton(form, u"btnSave");
            if (!c.settles) {
                EXPECT_TRUE(enabled(form, u"btnSave"));
                // The source lines still count as changed, because nothing of them has been
                // settled on the server.
                EXPECT_TRUE(dataSet(form, "Cds_InputDelta")->pendingChanges());
                session->dialogs().answer(kv::mrYes);
                kv::clickButton(form, u"BtnCancel");
            } else {
                // The list stays; a refused delete keeps it.
                session->dialogs().answer(kv::mrYes, s("当前装箱单将被删除，请确认是否继续"));
                session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
                kv::clickButton(form, u"ToolButton5");
                EXPECT_EQ(dataSet(form, "CDS_main")->recordCount(), 2);
            }
            kv::clickButton(form, u"ToolButton2");
        });
        // Where the settlement is reached, the save and the delete send one statement each. Both
        // are logged although the server refuses them.
        EXPECT_EQ(sentBoxUpAmounts(*session).size(), c.settles ? 2 : 0);
        EXPECT_EQ(
            number(*session, QStringLiteral("select COUNT(*) from WholeSaleBoxUpList where DJGL='%1'").arg(kByHand)),
            c.lists);
        EXPECT_EQ(
            number(*session,
                   QStringLiteral("select Spare7 from RoutePeihuoListMX where DJBH='%1' and SPXH=1002").arg(kByHand)),
            0);
    }
}

// ---- Acceptance by box

// Printing a delivery's list takes the list's lines by size position from the server; the print
// setup is refused while a list is edited.
TEST_F(BoxUp, PrintingTakesTheListsLinesAndTheSetupWaitsForTheEdit)
{
    start();
    Delivery delivery(kByHand);
    const QString pdf = session->server().folder() + QStringLiteral("/boxup.pdf");
    open(delivery, [&](QWidget* form) {
        const QString list = dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString().trimmed();
        ASSERT_FALSE(list.isEmpty());
        ASSERT_TRUE(enabled(form, u"BtnPrint"));
        // Sends the report to a file instead of a printer. The setting stays until it is replaced,
        // so it is taken back right after the click.
        kv::report::setPrintRedirection(pdf);
        kv::clickButton(form, u"BtnPrint");
        kv::report::setPrintRedirection(QString());
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                       QStringLiteral("exec st_PrintTable")),
                  QStringLiteral("exec st_PrintTable 'WholeSaleBoxUpListMX','%1'").arg(list));
        kv::DataSet* print = dataSet(form, "Print");
        // The sizes are spread over the printed rows in another way than in the stored lines, so
        // the totals are compared and not the single rows.
        double printed = 0;
        for (int r = 0; r < print->recordCount(); ++r) {
            print->setRecNo(r);
            printed += print->fieldByName(u"SL").asFloat();
        }
        EXPECT_EQ(
            printed,
            number(*session, QStringLiteral("select SUM(SL) from WholeSaleBoxUpListMX where DJBH='%1'").arg(list)));
        // Beginning a new list is enough to block the print setup; nothing has to be scanned
        // first.
        kv::clickButton(form, u"ToolButton4");
        session->dialogs().answer(kv::mrOk, s("新增、修改单据时，不能进行打印设置！"));
        kv::clickButton(form, u"RzBitBtn2");
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        kv::clickButton(form, u"BtnCancel");
        kv::clickButton(form, u"ToolButton2");
    });
    EXPECT_TRUE(QFile::exists(pdf));
}

class AcceptByBox : public ::testing::Test {
protected:
    void start(const QStringList& fixture = {})
    {
        session = startSession(fixture);
        // Built after the session, since its constructor already queries the server.
        delivery = std::make_unique<Delivery>(kSent);
    }

    void open(std::function<void(QWidget*)> drive)
    {
        session->dialogs().onModal(QStringLiteral("TAcceptByBox"), std::move(drive));
        OpenAcceptByBox(&delivery->owner, kSent);
    }

    static void accept(QWidget* dialog, const QString& box, int quantity)
    {
        // Goes through the input boxes and the button as the operator does. The result shows as a
        // message, so the answer has to be prepared before this call.
        kv::setEditText(dialog, u"cxTextEdit1", box);
        kv::widgetByName<QSpinBox>(dialog, u"cxSpinEdit1")->setValue(quantity);
        kv::clickButton(dialog, u"RzBitBtn1");
    }

    std::unique_ptr<kvtest::ClientSession> session;
    // Declared after the session and therefore destroyed before it.
    std::unique_ptr<Delivery> delivery;
};

TEST_F(AcceptByBox, ABoxIsAcceptedWithTheQuantityFound)
{
    start();
    const QString journal = QStringLiteral("select COUNT(*) from CKJXCMX");
    // The number of stock movements before the acceptance; the same count at the end shows that
    // accepting a box books none.
    const double booked = number(*session, journal);
    session->dialogs().answer(kv::mrOk, s("验收成功,数据已经提交到后台数据"));
    open([](QWidget* dialog) {
        auto* quantity = kv::widgetByName<QSpinBox>(dialog, u"cxSpinEdit1");
        EXPECT_EQ(quantity->value(), 1);
        // With 1 as the lowest value, a box cannot be accepted with a quantity of zero.
        EXPECT_EQ(quantity->minimum(), 1);
        // The blanks around the number are part of the case: the box must be found all the same.
        // After the acceptance both inputs are back at their start values, ready for the next box.
        accept(dialog, QStringLiteral(" BUK94A94002 "), 3);
        EXPECT_EQ(quantity->value(), 1);
        EXPECT_TRUE(kv::editText(dialog, u"cxTextEdit1").isEmpty());
        kv::clickButton(dialog, u"RzBitBtn2");
    });
    EXPECT_EQ(
        column(session->server(),
               QStringLiteral("select SL1+0, Acception, Accepter from WholeSaleBoxUpList where DJBH='BUK94A94002'")),
        QStringList{QStringLiteral("3:1:") + kv::mainWindow()->UserName.trimmed()});
    // The document's own lines are untouched.
    EXPECT_EQ(
        number(*session,
               QStringLiteral("select COUNT(*) from RoutePeihuoListMX where DJBH='%1' and SL3 is not null").arg(kSent)),
        0);
    // Nor is the stock.
    EXPECT_EQ(number(*session, journal), booked);
}

TEST_F(AcceptByBox, WrongNumbersAreRefused)
{
    start();
    const struct {
        const char* number;
        const char* text;
    } cases[] = {{"", "请输入装箱单号..."},
                 {"BUK94A94001", "装箱单号输入有误，请重新输入！"}, // a box of another delivery
                 {"BUK94A9400", "装箱单号输入有误，请重新输入！"}};
    // Prepared in the order in which the loop below enters the numbers. BUK94A9400 is the
    // beginning of existing numbers, so its refusal shows that the number is compared as a whole.
    for (const auto& c : cases)
        session->dialogs().answer(kv::mrOk, s(c.text));
    open([&](QWidget* dialog) {
        for (const auto& c : cases)
            accept(dialog, QString::fromLatin1(c.number), 2);
        kv::clickButton(dialog, u"RzBitBtn2");
    });
    EXPECT_EQ(number(*session, QStringLiteral("select COUNT(*) from WholeSaleBoxUpList where Acception='1'")), 0);
}

TEST_F(AcceptByBox, ARefusedSaveRestoresTheRow)
{
    // Without a condition the trigger refuses every update of a list's header, so saving the
    // acceptance must fail.
    start({refusing("WholeSaleBoxUpList", "UPDATE")});
    session->dialogs().answer(kv::mrOk, s("验收失败！"));
    open([](QWidget* dialog) {
        accept(dialog, QStringLiteral("BUK94A94002"), 2);
        kv::DataSet* boxes = dataSet(dialog, "ADO_BoxUpList");
        EXPECT_FALSE(boxes->pendingChanges());
        // Moves to the row of the box first, because the checks below read the current record.
        ASSERT_TRUE(boxes->locate(QStringLiteral("DJBH"), QStringLiteral("BUK94A94002")));
        // Empty again, not 0: the row is put back as it was, so the box does not pass for one
        // received with nothing.
        EXPECT_TRUE(boxes->fieldByName(u"SL1").isNull());
        EXPECT_TRUE(boxes->fieldByName(u"Acception").asString().trimmed().isEmpty());
        kv::clickButton(dialog, u"RzBitBtn2");
    });
}

// The difference print lists only the boxes whose received quantity differs.
TEST_F(AcceptByBox, TheDifferencePrintListsTheDifferingBoxes)
{
    start();
    // Two acceptances bring two messages whose texts do not matter here, so they are answered
    // without being compared.
    session->dialogs().allowMessages(kv::mrOk);
    const QString pdf = session->server().folder() + QStringLiteral("/boxes.pdf");
    open([&](QWidget* dialog) {
        accept(dialog, QStringLiteral("BUK94A94002"), 2);
        // 3 is the quantity this box was sent with, so it must not appear among the differences,
        // while the first box, accepted with 2, must.
        accept(dialog, QStringLiteral("BUK94A94003"), 3);
        kv::report::setPrintRedirection(pdf);
        auto* print =
            kv::widgetByName<QToolButton>(dialog, u"RzMenuButton1")->menu()->findChild<QAction*>(QStringLiteral("N1"));
        // Triggers the menu entry itself, without opening the menu, which would wait for a choice.
        print->trigger();
        kv::DataSet* delta = dataSet(dialog, "ADO_Delta");
        ASSERT_EQ(delta->recordCount(), 1);
        EXPECT_EQ(delta->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("BUK94A94002"));
        EXPECT_EQ(delta->fieldByName(u"CYSL").asFloat(), -2);
        EXPECT_EQ(dataSet(dialog, "ADO_Print")->fieldByName(u"storageName").asString(), s("宁波代理仓"));
        // Taken back before the dialog closes, so that later prints do not go to this file.
        kv::report::setPrintRedirection(QString());
        kv::clickButton(dialog, u"RzBitBtn2");
    });
    EXPECT_TRUE(QFile::exists(pdf));
}

} // namespace
