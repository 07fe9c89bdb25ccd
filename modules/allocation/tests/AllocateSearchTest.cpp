// The shop allocation's search window and the rest of what the window shares with its base: the
// conditions of "检索", the chosen documents handed back into the window's list, the refusal without
// a choice; a second picture of a product and colour; a second press of a state button while its
// call runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "AllocateSteps.h"
#include "MatrixSteps.h"

namespace {

using namespace allocsteps;

kv::Form* searchWindow()
{
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"AllocateSearch")
            return f;
    return nullptr;
}

QStringList found(kv::Form* window)
{
    QStringList numbers;
    kv::DataSet* rows = kvtest::FormSteps::dataSet(window, "CDS_main");
    for (rows->first(); !rows->eof(); rows->next())
        numbers << rows->fieldByName("DJBH").asString().trimmed();
    numbers.sort();
    return numbers;
}

} // namespace

// "检索": the number exactly, the manual and linked numbers anywhere, the receiving shop on DM2; the
// chosen rows load into the window's list; none chosen says so.
TEST(AllocateSearch, FindsByItsConditionsAndHandsTheChoiceBack)
{
    auto session = startSession({QStringLiteral("DELETE FROM UserListMX WHERE ULDM = 'ADMIN'"),
                                 QStringLiteral("UPDATE TransferManagement SET DJGL = 'TS998800012' WHERE DJBH = "
                                                "'THS998100002'")});
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocate(*session);
    button(form, u"ToolButton6")->click();
    kv::Form* window = searchWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), s("单据查找"));
    auto* grid = kv::widgetByName<kv::DataGrid>(window, u"DBGridEh1");
    EXPECT_EQ(grid->columnTitle(grid->columnOfField(QStringLiteral("DM2MC"))), s("调入方名称"));

    const auto search = [window] { kv::widgetByName<QToolButton>(window, u"RzBitBtn1")->click(); };
    const auto text = [window](const char16_t* name) { return kv::widgetByName<QLineEdit>(window, name); };
    const struct {
        const char* what;
        const char16_t* edit;
        const char* value;
        QStringList numbers;
    } cases[] = {
        {"the number exactly", u"cxTextEdit1", "THS998100003", {QStringLiteral("THS998100003")}},
        {"no part of a number", u"cxTextEdit1", "THS99810000", {}},
        {"a manual number anywhere", u"cxButtonEdit3", "0000011", {QStringLiteral("THS998100003")}},
        {"a linked number anywhere", u"cxButtonEdit7", "8800", {QStringLiteral("THS998100002")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char16_t* name : {u"cxTextEdit1", u"cxButtonEdit3", u"cxButtonEdit7"})
            text(name)->clear();
        text(c.edit)->setText(s(c.value));
        search();
        EXPECT_EQ(found(window), c.numbers);
    }
    text(u"cxTextEdit1")->clear();
    text(u"cxButtonEdit7")->clear();
    text(u"cxButtonEdit3")->clear();
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("S9985"));
    });
    kv::widgetByName<kv::ButtonEdit>(window, u"cxButtonEdit1")->button()->click();
    search();
    EXPECT_EQ(found(window), QStringList{QStringLiteral("THS998100005")});

    // 全部记录 of the manual numbers "01-00000": both executed documents go back to the window.
    // Backspace empties the receiving shop and its condition.
    QTest::keyClick(text(u"cxButtonEdit1"), Qt::Key_Backspace);
    EXPECT_EQ(text(u"cxButtonEdit1")->text(), QString());
    text(u"cxButtonEdit3")->setText(QStringLiteral("01-00000"));
    search();
    ASSERT_EQ(found(window), (QStringList{QStringLiteral("THS998100003"), QStringLiteral("THS998100004")}));
    window->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_EQ(matrixsteps::lastSent(server, QStringLiteral("select * from TransferManagement")),
              QStringLiteral("select * from TransferManagement where  djbh in ('THS998100003','THS998100004') "
                             "Order by DJBH"));
    EXPECT_EQ(header(form)->recordCount(), 2);
    EXPECT_EQ(lines(form)->fieldByName("DJBH").asString().trimmed(), field(form, "DJBH"));

    text(u"cxTextEdit1")->setText(QStringLiteral("THS998199999"));
    search();
    session->dialogs().answer(kv::mrOk, s("请选择需要检索的记录！"));
    window->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("请选择需要检索的记录！"));
    EXPECT_EQ(header(form)->recordCount(), 2);

    // The window goes with the document window.
    form->close();
    QTest::qWait(0);
    EXPECT_EQ(searchWindow(), nullptr);
}

// A second picture of the same product and colour loads nothing more.
TEST(AllocateSearch, ASecondPictureOfAProductAndColourLoadsNothing)
{
    auto session = startSession();
    QDir().mkpath(kv::programFile(u"Image/Products"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(kv::programFile(u"Image/Products/H9980101.JPG"), "JPG"));
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100001"));
    ASSERT_TRUE(lines(form)->locate(QStringLiteral("ProductID"), QStringLiteral("H99801")));
    QList<int> pictures;
    for (int i = 0; i < 2; ++i) {
        session->dialogs().onModal(QStringLiteral("TPictureViewer"), [&pictures](QWidget* dlg) {
            pictures << dlg->findChild<kv::DataSet*>(QStringLiteral("dx_Photo"))->recordCount();
            kv::clickButton(dlg, u"btnClose");
        });
        form->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
    }
    EXPECT_EQ(pictures, (QList<int>{1, 1}));
    EXPECT_EQ(kvtest::FormSteps::dataSet(form, "DX_SPImage")->recordCount(), 1);
}

// While the execution or the acceptance waits for its date, its button is off and a second press
// does nothing.
TEST(AllocateSearch, ASecondPressWhileTheCallRunsDoesNothing)
{
    for (const auto& [number, name] :
         {std::pair{"THS998100002", u"ToolButton3"}, std::pair{"THS998100003", u"ToolButton4"}}) {
        SCOPED_TRACE(number);
        auto session = startSession();
        kv::Form* form = openAllocate(*session, s(number));
        int dates = 0;
        bool off = false;
        session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [&, name = name](QWidget* dlg) {
            ++dates;
            off = !button(form, name)->isEnabled();
            QTest::mouseClick(button(form, name), Qt::LeftButton);
            kv::clickButton(dlg, u"btnCancel");
        });
        button(form, name)->click();
        EXPECT_EQ(dates, 1);
        EXPECT_TRUE(off);
        EXPECT_TRUE(button(form, name)->isEnabled());
    }
}

// A stop writes its triple on the server and in the window; the state buttons then rest.
TEST(AllocateSearch, AStopIsSavedWithItsTriple)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100001"));
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行终止"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(db(server, QStringLiteral("select Stop, Stoper, convert(varchar(10), StopTime, 23) from "
                                        "TransferManagement where DJBH = 'THS998100001'")),
              s("1:系统管理员:%1").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(field(form, "Stop"), QStringLiteral("1"));
    EXPECT_EQ(header(form)->pendingCount(), 0);
    EXPECT_FALSE(button(form, u"ToolButton1")->isEnabled());
    EXPECT_FALSE(button(form, u"ToolButton2")->isEnabled());
}
