#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// The demo's checked request over stock of its own (30, 80 and none of three variants, 50 each),
// and a second checked request.
const QString kRequest = QStringLiteral("QDA019101");
const QString kOther = QStringLiteral("QDA010002");

QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// The open execution dialogs (closed ones may wait for their deletion).
QList<kv::Form*> openDialogs()
{
    QList<kv::Form*> open;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == u"RouteOrderExecute" && form->isVisible())
            open << form;
    return open;
}

// The rows of a data set in its order, the fields joined by "|" (numbers as whole numbers).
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
        rows << cells.join(u'|');
    }
    return rows;
}

class OrderExecute : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The channel operator of every warehouse, with every right of the channel documents.
        kvtest::ClientSessionOptions options = adminSession();
        options.operatorCode = QStringLiteral("Q002");
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        session->loadModule(QStringLiteral("ChannelModule"));
        request = session->openForm(QStringLiteral("TRoutePeihuoAppList"));
        ASSERT_NE(request, nullptr);
    }

    // Executes the request of that number from its form; the dialog it opened.
    kv::Form* execute(const QString& number)
    {
        auto* list = kv::widgetByName<kv::DataGrid>(request, u"cxGrid2");
        kv::DataSet* main = dataSet(request, "CDS_main");
        for (int r = 0; r < list->rowCount(); ++r) {
            list->setCurrentRow(r);
            if (main->fieldByName(u"DJBH").asString().trimmed() == number)
                break;
        }
        EXPECT_EQ(main->fieldByName(u"DJBH").asString().trimmed(), number);
        auto* button = kv::widgetByName<QToolButton>(request, u"ToolButton3");
        EXPECT_TRUE(button->isEnabled());
        button->click();
        QCoreApplication::processEvents();
        const QList<kv::Form*> open = openDialogs();
        EXPECT_EQ(open.size(), 1);
        return open.value(0);
    }

    // The list rows' products in order, the marks and the usable quantities.
    static QStringList listed(kv::Form* dialog, const char* fields = "ProductID|zt|kys")
    {
        return rowsOf(dataSet(dialog, "dx_main"), QString::fromLatin1(fields).split(u'|'));
    }

    static void doubleClickRow(kv::Form* dialog, int row)
    {
        auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"cxGrid1DBTableView1");
        const QModelIndex index = grid->model()->index(row, 1);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    static void choose(kv::Form* dialog, const char* method)
    {
        kv::setEditText(dialog, u"cxComboBox1", QString::fromUtf8(method));
    }

    void fetch(kv::Form* dialog)
    {
        kv::clickButton(dialog, u"RzBitBtn4");
        QCoreApplication::processEvents();
    }

    // The session ends with the program: a notice left unsaved asks first and is given up.
    void TearDown() override
    {
        if (kv::Form* target = notice(); target && dataSet(target, "CDS_main")->isEditing())
            session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
    }

    // The notice window the dialog filled.
    kv::Form* notice()
    {
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == u"RoutePeihuoNotList")
                return child;
        return nullptr;
    }

    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* request = nullptr;
};

// Each execute counts in Spare9 and opens a dialog on the request's open lines, ordered by SPXH,
// with the request's methods; an open dialog is closed first.
TEST_F(OrderExecute, ExecuteCountsAndListsTheOpenLines)
{
    kv::Form* first = execute(kRequest);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select Spare9 from RoutePeihuoAppList where DJBH='%1'").arg(kRequest)),
              QStringList{QStringLiteral("1")});
    kv::Form* second = execute(kRequest);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select Spare9 from RoutePeihuoAppList where DJBH='%1'").arg(kRequest)),
              QStringList{QStringLiteral("2")});
    EXPECT_EQ(dataSet(request, "CDS_main")->fieldByName(u"Spare9").asInteger(), 2);

    EXPECT_EQ(second->windowTitle(), QStringLiteral("订单执行"));
    auto* methods = kv::widgetByName<QComboBox>(second, u"cxComboBox1");
    QStringList items;
    for (int i = 0; i < methods->count(); ++i)
        items << methods->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("可用数")}));
    EXPECT_EQ(methods->currentIndex(), 0);
    EXPECT_TRUE(kv::widgetByName<QPushButton>(second, u"RzBitBtn4")->isVisibleTo(second));
    const QStringList open =
        column(session->server(), QStringLiteral("select ProductID, '0', '' from RoutePeihuoAppListMX where DJBH='%1' "
                                                 "and coalesce(SL,0) > coalesce(SL1,0) order by SPXH")
                                      .arg(kRequest));
    EXPECT_EQ(open.size(), 3);
    QStringList shown;
    for (const QString& row : listed(second))
        shown << QString(row).replace(u'|', u':');
    EXPECT_EQ(shown, open);
    EXPECT_EQ(listed(second, "sl|sl1|sl3"), QStringList(3, QStringLiteral("50||50")));
}

// The usable quantities of CK01 by the channel rule, as the server answers the fetch: at most the
// ordered quantity, rows without any left out after the question; the new notice shows its
// standard totals before it is saved.
TEST_F(OrderExecute, UsableQuantitiesMakeTheNoticeLines)
{
    kv::Form* dialog = execute(kRequest);
    ASSERT_NE(dialog, nullptr);
    doubleClickRow(dialog, 0);
    choose(dialog, "可用数");
    session->dialogs().answer(kv::mrOk, QStringLiteral("以可用数执行时，需先获取该仓库商品可用数！操作终止！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_TRUE(kv::widgetByName<QPushButton>(dialog, u"RzBitBtn1")->isEnabled());

    fetch(dialog);
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                   QStringLiteral("EXEC St_GetOrdExeUsableCount")),
              QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','RoutePeihuoAppListMX','%2','CK01','3','','' ")
                  .arg(today(), kRequest));
    // The fetch unmarks every row.
    EXPECT_EQ(listed(dialog), (QStringList{QStringLiteral("K26090|0|30"), QStringLiteral("K26091|0|80"),
                                           QStringLiteral("K26092|0|0")}));

    kv::clickButton(dialog, u"cxCheckBox1");
    session->dialogs().answer(kv::mrNo,
                              QStringLiteral("选择的商品中有1条记录小于0，不能执行到通知单，请确认是否继续？"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(openDialogs(), QList<kv::Form*>{dialog});
    EXPECT_EQ(notice(), nullptr);

    session->dialogs().answer(kv::mrYes, QStringLiteral("选择的商品中有1条记录小于0"));
    kv::clickButton(dialog, u"RzBitBtn1");
    QCoreApplication::processEvents();
    EXPECT_TRUE(openDialogs().isEmpty());
    kv::Form* target = notice();
    ASSERT_NE(target, nullptr);
    kv::DataSet* header = dataSet(target, "CDS_main");
    EXPECT_TRUE(header->isEditing());
    EXPECT_EQ(
        rowsOf(dataSet(target, "CDS_delta"), {QStringLiteral("ProductID"), QStringLiteral("SL"), QStringLiteral("SL1"),
                                              QStringLiteral("SL2"), QStringLiteral("JE"), QStringLiteral("DFBZJE")}),
        (QStringList{QStringLiteral("K26090|30|30|0|2400|3000"), QStringLiteral("K26091|50|50|0|4000|5000")}));
    // The unsaved notice shows its standard totals already.
    EXPECT_EQ(kv::editText(target, u"edtDFJE"), QStringLiteral("6400.00"));
    EXPECT_EQ(kv::editText(target, u"edtDFBZJE"), QStringLiteral("8000.00"));
}

// The new notice's header: a "QT" number of the agent's warehouse, the request as OrderID, the
// request's maker, parties, discount and remark, the server date, every flag 0; "空白单" hands over
// no lines, "数量零" the marked rows with SL 0.
TEST_F(OrderExecute, TheNewNoticeTakesTheRequestsHeader)
{
    const struct {
        const char* method;
        QStringList lines;
    } cases[] = {
        {"空白单", {}},
        {"数量零", {QStringLiteral("K26090|0|50|0"), QStringLiteral("K26092|0|50|0")}},
    };
    const QStringList source =
        column(session->server(), QStringLiteral("select QDDM, DM1, DM2, ZDR, Remark from RoutePeihuoAppList "
                                                 "where DJBH='%1'")
                                      .arg(kRequest));
    ASSERT_EQ(source.size(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        kv::Form* dialog = execute(kRequest);
        ASSERT_NE(dialog, nullptr);
        // Marking, unmarking and marking again gives each row its line once.
        doubleClickRow(dialog, 1);
        doubleClickRow(dialog, 1);
        doubleClickRow(dialog, 0);
        doubleClickRow(dialog, 2);
        doubleClickRow(dialog, 1);
        doubleClickRow(dialog, 1);
        EXPECT_EQ(listed(dialog, "ProductID|zt"),
                  (QStringList{QStringLiteral("K26090|1"), QStringLiteral("K26091|0"), QStringLiteral("K26092|1")}));
        choose(dialog, c.method);
        kv::clickButton(dialog, u"RzBitBtn1");
        QCoreApplication::processEvents();
        kv::Form* target = notice();
        ASSERT_NE(target, nullptr);
        kv::DataSet* header = dataSet(target, "CDS_main");
        const QString number = header->fieldByName(u"DJBH").asString();
        EXPECT_TRUE(number.startsWith(QStringLiteral("QTCK03"))) << number.toStdString();
        const QStringList got = {header->fieldByName(u"QDDM").asString() + u':' + header->fieldByName(u"DM1").asString()
                                 + u':' + header->fieldByName(u"DM2").asString() + u':'
                                 + header->fieldByName(u"ZDR").asString() + u':'
                                 + header->fieldByName(u"Remark").asString()};
        EXPECT_EQ(got, source);
        EXPECT_EQ(header->fieldByName(u"OrderID").asString(), kRequest);
        EXPECT_EQ(header->fieldByName(u"DJRQ").asDateTime().date(), QDate::currentDate());
        EXPECT_NEAR(header->fieldByName(u"Spare5").asFloat(), 0.8, 1e-6);
        for (const char* flag : {"Checked", "Executed", "Stop", "Spare1"})
            EXPECT_EQ(header->fieldByName(flag).asString(), QStringLiteral("0")) << flag;
        EXPECT_EQ(rowsOf(dataSet(target, "CDS_delta"), {QStringLiteral("ProductID"), QStringLiteral("SL"),
                                                        QStringLiteral("SL1"), QStringLiteral("JE")}),
                  c.lines);
        for (const QString& line : rowsOf(dataSet(target, "CDS_delta"), {QStringLiteral("DJBH")}))
            EXPECT_EQ(line, number);
        // The notice is left unsaved; the next case starts from a browsing notice.
        header->cancel();
        target->close();
        QCoreApplication::processEvents();
    }
}

// OK refuses without a marked row, also for the blank document, and while a notice is being
// edited; the dialog stays open.
TEST_F(OrderExecute, RefusalsLeaveTheDialogOpen)
{
    kv::Form* dialog = execute(kRequest);
    ASSERT_NE(dialog, nullptr);
    session->dialogs().answer(kv::mrOk, QStringLiteral("请至少选择一个商品！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(openDialogs(), QList<kv::Form*>{dialog});
    EXPECT_EQ(listed(dialog).size(), 3); // the filter is off again

    doubleClickRow(dialog, 0);
    kv::clickButton(dialog, u"RzBitBtn1");
    QCoreApplication::processEvents();
    ASSERT_NE(notice(), nullptr);
    ASSERT_TRUE(dataSet(notice(), "CDS_main")->isEditing());

    dialog = execute(kRequest);
    ASSERT_NE(dialog, nullptr);
    doubleClickRow(dialog, 0);
    session->dialogs().answer(kv::mrOk, QStringLiteral("当前渠道配货通知单正处于编辑状态，操作被取消！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(openDialogs(), QList<kv::Form*>{dialog});
    EXPECT_TRUE(kv::widgetByName<QPushButton>(dialog, u"RzBitBtn1")->isEnabled());
}

// Executing another request while a dialog is open closes it first: the new notice carries the
// second request's header and lines only.
TEST_F(OrderExecute, ExecuteWhileOpenStartsOver)
{
    kv::Form* first = execute(kRequest);
    ASSERT_NE(first, nullptr);
    kv::clickButton(first, u"cxCheckBox1");
    kv::Form* second = execute(kOther);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(openDialogs(), QList<kv::Form*>{second});
    const QStringList lines =
        column(session->server(), QStringLiteral("select ProductID from RoutePeihuoAppListMX where DJBH='%1' "
                                                 "and coalesce(SL,0) > coalesce(SL1,0) order by SPXH")
                                      .arg(kOther));
    EXPECT_EQ(listed(second, "ProductID"), lines);
    kv::clickButton(second, u"cxCheckBox1");
    choose(second, "数量零");
    kv::clickButton(second, u"RzBitBtn1");
    QCoreApplication::processEvents();
    kv::Form* target = notice();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(dataSet(target, "CDS_main")->fieldByName(u"OrderID").asString(), kOther);
    EXPECT_EQ(rowsOf(dataSet(target, "CDS_delta"), {QStringLiteral("ProductID")}), lines);
}

} // namespace
