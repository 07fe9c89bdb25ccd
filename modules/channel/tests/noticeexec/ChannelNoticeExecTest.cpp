#include <functional>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// The demo's re-checked notice with lines of 50 noticed and 20 executed beside one executed in
// full, a second re-checked notice, and a checked return notice of the same shape.
const QString kNotice = QStringLiteral("QTA019501");
const QString kOther = QStringLiteral("QTA019502");
const QString kReturnNotice = QStringLiteral("QNA019501");

QList<kv::Form*> openDialogs()
{
    QList<kv::Form*> open;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == u"RouteNoticeExecute" && form->isVisible())
            open << form;
    return open;
}

// The rows of a data set in its order, the fields joined by ":" (numbers as whole numbers).
QStringList rowsOf(kv::DataSet* set, const QStringList& fields)
{
    QStringList rows;
    if (!set || !set->isActive())
        return rows;
    for (int r = 0; r < set->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : fields) {
            const QVariant v = set->valueAt(r, set->fieldByName(f).index());
            cells << (v.typeId() == QMetaType::Double ? QString::number(qRound(v.toDouble())) : v.toString().trimmed());
        }
        rows << cells.join(u':');
    }
    return rows;
}

class NoticeExecute : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::ClientSessionOptions options = adminSession();
        options.operatorCode = QStringLiteral("Q013");
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        session->loadModule(QStringLiteral("ChannelModule"));
    }

    kv::Form* form(const QString& className, const QString& name)
    {
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == name)
                return child;
        return session->openForm(className);
    }
    kv::Form* notices() { return form(QStringLiteral("TRoutePeihuoNotList"), QStringLiteral("RoutePeihuoNotList")); }
    kv::Form* returnNotices()
    {
        return form(QStringLiteral("TRoutePeihuoRetNotList"), QStringLiteral("RoutePeihuoRetNotList"));
    }
    kv::Form* child(const char* name)
    {
        for (kv::Form* c : session->mdiChildren())
            if (c->objectName() == QLatin1String(name))
                return c;
        return nullptr;
    }

    // The session ends with the program: a delivery or return left unsaved asks first and is given up.
    void TearDown() override
    {
        for (const char* name : {"RouteConsignment", "RouteRetList"})
            if (kv::Form* made = child(name); made && dataSet(made, "CDS_main")->isEditing())
                session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
    }

    // Presses execute on that document of the form.
    static void execute(kv::Form* source, const QString& number)
    {
        auto* list = kv::widgetByName<kv::DataGrid>(source, u"cxGrid2");
        kv::DataSet* main = dataSet(source, "CDS_main");
        for (int r = 0; r < list->rowCount(); ++r) {
            list->setCurrentRow(r);
            if (main->fieldByName(u"DJBH").asString().trimmed() == number)
                break;
        }
        ASSERT_EQ(main->fieldByName(u"DJBH").asString().trimmed(), number);
        auto* button = kv::widgetByName<QToolButton>(source, u"ToolButton3");
        ASSERT_TRUE(button->isEnabled());
        button->click();
        QCoreApplication::processEvents();
    }

    // Executes the supply notice; drive runs on the modal dialog it shows.
    void executeNotice(const QString& number, std::function<void(kv::Form*)> drive)
    {
        bool ran = false;
        session->dialogs().onModal(QStringLiteral("TRouteNoticeExecute"), [&](QWidget* w) {
            ran = true;
            drive(qobject_cast<kv::Form*>(w));
        });
        execute(notices(), number);
        EXPECT_TRUE(ran);
        QCoreApplication::processEvents();
    }

    static void markAll(kv::Form* dialog) { kv::clickButton(dialog, u"cxCheckBox1"); }
    static void choose(kv::Form* dialog, const QString& method) { kv::setEditText(dialog, u"cxComboBox1", method); }

    QStringList db(const QString& sql) { return column(session->server(), sql); }

    std::unique_ptr<kvtest::ClientSession> session;
};

// The notice's lines not fully executed, by SPXH, with their open quantity; the methods of the
// dialog; each method's lines and FillSL in the new delivery, whose header names the notice and its
// request and takes a "QS" number of the notice's warehouse.
TEST_F(NoticeExecute, MethodsMakeTheDelivery)
{
    const QStringList open = db(QStringLiteral("select ProductID, SL - SL3, DJ * (SL - SL3) from RoutePeihuoNotListMX "
                                               "where DJBH='%1' and SL > SL3 order by SPXH")
                                    .arg(kNotice));
    ASSERT_EQ(open.size(), 2);
    const QStringList source =
        db(QStringLiteral("select OrderID, DM1, QDDM, DM2, ZDR from RoutePeihuoNotList where DJBH='%1'").arg(kNotice));
    ASSERT_EQ(source.size(), 1);
    const QStringList parts = source.first().split(u':');
    const struct {
        const char* method;
        const char* fillSL;
        // SL, SL1, SL2 and JE of each open line from its open quantity q and amount a.
        std::function<QString(const QString& q, const QString& a)> line;
    } cases[] = {
        {"未执行数", "1",
         [](const QString& q, const QString& a) { return q + u':' + q + QStringLiteral(":0:0:") + a; }},
        {"数量零", "0",
         [](const QString& q, const QString&) { return QStringLiteral("0:") + q + u':' + q + QStringLiteral(":0:0"); }},
        {"空白单", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        executeNotice(kNotice, [&](kv::Form* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("通知单执行"));
            auto* methods = kv::widgetByName<QComboBox>(dialog, u"cxComboBox1");
            QStringList items;
            for (int i = 0; i < methods->count(); ++i)
                items << methods->itemText(i);
            EXPECT_EQ(items,
                      (QStringList{QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未执行数")}));
            QStringList listed;
            for (const QString& row : open)
                listed << row.section(u':', 0, 1) + QStringLiteral(":0");
            EXPECT_EQ(rowsOf(dataSet(dialog, "dx_main"),
                             {QStringLiteral("ProductID"), QStringLiteral("SL5"), QStringLiteral("zt")}),
                      listed);
            markAll(dialog);
            choose(dialog, QString::fromUtf8(c.method));
            kv::clickButton(dialog, u"RzBitBtn1");
        });
        EXPECT_TRUE(openDialogs().isEmpty());
        kv::Form* delivery = child("RouteConsignment");
        ASSERT_NE(delivery, nullptr);
        kv::DataSet* header = dataSet(delivery, "CDS_main");
        EXPECT_TRUE(header->isEditing());
        const QString number = header->fieldByName(u"DJBH").asString();
        EXPECT_TRUE(number.startsWith(QStringLiteral("QS") + parts.value(1))) << number.toStdString();
        EXPECT_EQ(header->fieldByName(u"NoticeID").asString(), kNotice);
        EXPECT_EQ(header->fieldByName(u"OrderID").asString(), parts.value(0));
        EXPECT_EQ(header->fieldByName(u"QDDM").asString() + u':' + header->fieldByName(u"DM2").asString() + u':'
                      + header->fieldByName(u"ZDR").asString(),
                  parts.mid(2).join(u':'));
        EXPECT_EQ(header->fieldByName(u"FillSL").asString(), QString::fromUtf8(c.fillSL));
        for (const char* flag : {"Send", "Acception", "Stop"})
            EXPECT_EQ(header->fieldByName(flag).asString(), QStringLiteral("0")) << flag;
        QStringList expected;
        if (c.line)
            for (const QString& row : open)
                expected << row.section(u':', 0, 0) + u':'
                                + c.line(row.section(u':', 1, 1),
                                         QString::number(qRound(row.section(u':', 2, 2).toDouble())));
        EXPECT_EQ(rowsOf(dataSet(delivery, "CDS_delta"),
                         {QStringLiteral("ProductID"), QStringLiteral("SL"), QStringLiteral("SL1"),
                          QStringLiteral("SL2"), QStringLiteral("SL3"), QStringLiteral("JE")}),
                  expected);
        for (const QString& line : rowsOf(dataSet(delivery, "CDS_delta"), {QStringLiteral("DJBH")}))
            EXPECT_EQ(line, number);
        // The delivery is left unsaved; the next case starts from a browsing delivery form.
        header->cancel();
        delivery->close();
        QCoreApplication::processEvents();
    }
    // Each execution counted on the notice.
    EXPECT_EQ(db(QStringLiteral("select Spare9 from RoutePeihuoNotList where DJBH='%1'").arg(kNotice)),
              QStringList{QStringLiteral("3")});
}

// OK refuses without a marked row and leaves the dialog open; exit gives the drawn number back, so
// that the next execution draws it again.
TEST_F(NoticeExecute, RefusalAndExit)
{
    executeNotice(kNotice, [&](kv::Form* dialog) {
        session->dialogs().answer(kv::mrOk, QStringLiteral("请至少选择一个商品！"));
        kv::clickButton(dialog, u"RzBitBtn1");
        EXPECT_EQ(openDialogs(), QList<kv::Form*>{dialog});
        EXPECT_TRUE(kv::widgetByName<QPushButton>(dialog, u"RzBitBtn1")->isEnabled());
        kv::clickButton(dialog, u"RzBitBtn2");
    });
    EXPECT_TRUE(openDialogs().isEmpty());
    EXPECT_EQ(child("RouteConsignment"), nullptr);
    const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session->server());
    QStringList drawn;
    QStringList given;
    for (const kvtest::LoggedCall& call : calls) {
        if (call.method == u"GetOutNumber")
            drawn << call.outcome;
        if (call.method == u"GetInNumber")
            given << kvtest::sentText(call.args.value(1));
    }
    ASSERT_EQ(drawn.size(), 1);
    ASSERT_EQ(given.size(), 1);
    EXPECT_TRUE(drawn.first().contains(given.first())) << drawn.first().toStdString();

    executeNotice(kNotice, [&](kv::Form* dialog) {
        markAll(dialog);
        kv::clickButton(dialog, u"RzBitBtn1");
    });
    kv::Form* delivery = child("RouteConsignment");
    ASSERT_NE(delivery, nullptr);
    EXPECT_EQ(dataSet(delivery, "CDS_main")->fieldByName(u"DJBH").asString(), given.first());
}

// The return notice's execute opens the dialog without waiting: its lines into a new return with
// a "QR" number of the notice's warehouse; a dialog open on it is closed first by the next
// execute, also of a supply notice, so that no document mixes two sources.
TEST_F(NoticeExecute, ReturnNoticeIntoReturnAndExecuteWhileOpen)
{
    const QStringList open = db(QStringLiteral("select ProductID, SL - SL3 from RoutePeihuoRetNotListMX "
                                               "where DJBH='%1' and SL > SL3 order by SPXH")
                                    .arg(kReturnNotice));
    ASSERT_EQ(open.size(), 1);
    const QStringList source =
        db(QStringLiteral("select OrderID, DM1 from RoutePeihuoRetNotList where DJBH='%1'").arg(kReturnNotice));
    ASSERT_EQ(source.size(), 1);

    execute(returnNotices(), kReturnNotice);
    QList<kv::Form*> shown = openDialogs();
    ASSERT_EQ(shown.size(), 1);
    kv::Form* first = shown.first();
    markAll(first);

    // A supply notice's execute: the return notice's dialog goes, the modal one lists the notice's lines.
    const QStringList otherLines =
        db(QStringLiteral("select ProductID from RoutePeihuoNotListMX where DJBH='%1' and SL > SL3 order by SPXH")
               .arg(kOther));
    executeNotice(kOther, [&](kv::Form* dialog) {
        EXPECT_EQ(openDialogs(), QList<kv::Form*>{dialog});
        EXPECT_EQ(rowsOf(dataSet(dialog, "dx_main"), {QStringLiteral("ProductID")}), otherLines);
        kv::clickButton(dialog, u"RzBitBtn2");
    });
    EXPECT_TRUE(openDialogs().isEmpty());

    // Twice on the return notice: the second dialog alone makes the return.
    execute(returnNotices(), kReturnNotice);
    shown = openDialogs();
    ASSERT_EQ(shown.size(), 1);
    execute(returnNotices(), kReturnNotice);
    const QList<kv::Form*> again = openDialogs();
    ASSERT_EQ(again.size(), 1);
    EXPECT_NE(again.first(), shown.first());
    kv::Form* dialog = again.first();
    markAll(dialog);
    choose(dialog, QStringLiteral("未执行数"));
    kv::clickButton(dialog, u"RzBitBtn1");
    QCoreApplication::processEvents();
    EXPECT_TRUE(openDialogs().isEmpty());
    kv::Form* ret = child("RouteRetList");
    ASSERT_NE(ret, nullptr);
    kv::DataSet* header = dataSet(ret, "CDS_main");
    EXPECT_TRUE(header->isEditing());
    EXPECT_TRUE(
        header->fieldByName(u"DJBH").asString().startsWith(QStringLiteral("QR") + source.first().section(u':', 1, 1)));
    EXPECT_EQ(header->fieldByName(u"NoticeID").asString(), kReturnNotice);
    EXPECT_EQ(header->fieldByName(u"OrderID").asString(), source.first().section(u':', 0, 0));
    EXPECT_EQ(header->fieldByName(u"FillSL").asString(), QStringLiteral("1"));
    QStringList expected;
    for (const QString& row : open)
        expected << row + u':' + row.section(u':', 1, 1);
    EXPECT_EQ(
        rowsOf(dataSet(ret, "CDS_delta"), {QStringLiteral("ProductID"), QStringLiteral("SL"), QStringLiteral("SL1")}),
        expected);
}

} // namespace
