#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/RecordedVoices.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "ProduceSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace producesteps;

// The demo's checked notices with open lines: PM90002 (C26001 brown 40 on its lines 1 and 3, 12 and
// 4), PM90003 (B26001 white L 3, of which the accepted receipt PE90001 took 2 into CK992).
const QString kNotice = QStringLiteral("PM90002");
const QString kAccepted = QStringLiteral("PE90001");

void doubleClickRow(QWidget* dialog, int row, QStringView name)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(dialog, name);
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Types the code into the scan edit and presses Enter.
void scan(kv::Form* form, const QString& code)
{
    auto* box = kv::widgetByName<QLineEdit>(form, u"edttm");
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

QString recomputeOf(const QString& notice)
{
    return QStringLiteral("VWP_ProduceInStorage|P_ProduceInStorageMX/P_ProduceInStorage|P_ProduceStorNotlistMX/"
                          "P_ProduceStorNotlist|NoticeID='%1' and Stop<>1| | and P_ProduceStorNotlistMX.djbh='%1' ||1")
        .arg(notice);
}

class Receipt : public ::testing::Test {
protected:
    // A session of the operator on the demo changed by the statements, the fixtures run before the
    // demo company; the receipt form open.
    kv::Form* open(const QString& user = QStringLiteral("P041"), const QStringList& changes = {},
                   const QStringList& fixtures = {})
    {
        form = nullptr;
        session.reset();
        session = startSession(user, changes, fixtures);
        voices.reset();
        voices = std::make_unique<kvtest::RecordedVoices>(installedVoices);
        form = session->openForm(QStringLiteral("TP_ProduceInStorage"));
        return form;
    }

    // The next information box's text into shown, answered.
    void nextBox()
    {
        session->dialogs().onModal(QStringLiteral("TDialog"), [this](QWidget* dlg) {
            shown << kv::widgetByName<QLabel>(dlg, u"Label1")->text();
            kv::clickButton(dlg, u"RzBitBtn1");
        });
    }
    QStringList shown;
    int installedVoices = 4;
    std::unique_ptr<kvtest::RecordedVoices> voices;

    kv::Form* window(const char* name, const char* className)
    {
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == QLatin1String(name))
                return child;
        return session->openForm(QString::fromLatin1(className));
    }
    kv::Form* noticeForm() { return window("ProductInNotList", "TProductInNotList"); }
    kv::Form* receiptForm() { return window("P_ProduceInStorage", "TP_ProduceInStorage"); }

    kv::DataSet* main(kv::Form* f = nullptr) { return dataSet(f ? f : form, "CDS_main"); }
    kv::DataSet* lines(kv::Form* f = nullptr) { return dataSet(f ? f : form, "CDS_delta"); }

    void moveTo(kv::Form* f, const QString& number)
    {
        ASSERT_TRUE(main(f)->locate(QStringLiteral("DJBH"), number)) << number.toStdString();
        QCoreApplication::processEvents();
    }

    QString db(const QString& sql) { return column(session->server(), sql).value(0); }
    QStringList dbRows(const QString& sql) { return column(session->server(), sql); }
    QStringList received(const QString& notice)
    {
        return dbRows(
            QStringLiteral("select cast(SL1 as int) from P_ProduceStorNotListMX where DJBH = '%1' order by MXBH")
                .arg(notice));
    }
    QStringList recomputes()
    {
        return kvtest::joinedCalls(session->server(), QStringLiteral("UpdateUpBillToDownBillExeNumb"));
    }
    QStringList updates() { return kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")); }
    QString stock(const char* product, const char* colour, const char* size, const char* warehouse)
    {
        return db(QStringLiteral("select cast(coalesce(sum(sl), 0) as int) from vw_ckjxcmx where ckdm = '%4' and "
                                 "ProductID = '%1' and SpProperty1 = '%2' and SpProperty2 = '%3'")
                      .arg(s(product), s(colour), s(size), s(warehouse)));
    }
    QString journal(const QString& number)
    {
        return dbRows(QStringLiteral("select Kind, CKDM, cast(SL as int) from CKJXCMX where DJBH = "
                                     "'%1' order by MXBH")
                          .arg(number))
            .join(u' ');
    }

    // A new receipt through the execution window: the notice chosen, every line ticked, the mode.
    void newReceipt(const QString& notice, int mode, const std::function<void(QWidget*)>& more = {})
    {
        session->dialogs().onModal(QStringLiteral("FrmExeIn"), [&](QWidget* dlg) {
            kv::DataSet* bills = dataSet(dlg, "cds_Bill");
            EXPECT_TRUE(bills->locate(QStringLiteral("djbh"), notice));
            QCoreApplication::processEvents();
            if (more)
                more(dlg);
            kv::widgetByName<QCheckBox>(dlg, u"cxCheckBox1")->click();
            kv::widgetByName<QComboBox>(dlg, u"cxComboBox1")->setCurrentIndex(mode);
            kv::clickButton(dlg, u"RzBitBtn1");
        });
        clickCaption(form, s("新增"));
    }

    // The acceptance with the dialog's date.
    void accept(kv::Form* f, const QDate& date)
    {
        session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [date](QWidget* dlg) {
            dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(date);
            kv::clickButton(dlg, u"btnOk");
        });
        clickCaption(f, s("验收"));
    }

    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

} // namespace

// The form's caption, menu item and buttons: "执行" and "完成" hidden whatever the rights; the
// accepted receipt's list row and lines; the header's notice.
TEST_F(Receipt, OpensWithItsListAndButtons)
{
    open(QStringLiteral("ADMIN"));
    EXPECT_EQ(form->objectName(), QStringLiteral("P_ProduceInStorage"));
    EXPECT_EQ(form->windowTitle(), s("生产入库单"));
    EXPECT_EQ(kv::mainWindow()->CurrentCDID, QStringLiteral("00303"));
    EXPECT_TRUE(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                             QStringLiteral("select * from P_ProduceInStorage where  djrq >='"))
                    .endsWith(QStringLiteral("'AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='ADMIN' AND "
                                             "CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM "
                                             "='ADMIN' ))  order by DJRQ DESC,DJBH DESC")));
    moveTo(form, kAccepted);
    EXPECT_EQ(rowsOf(lines(), "SPXH|ProductID|SL|SL1|SL2"), QStringList{"5|B26001|2|3|1"});
    EXPECT_EQ(kv::editText(form, u"RZ4"), QStringLiteral("PM90003"));
    for (const char* hidden : {"Execute", "ToolButton2"})
        EXPECT_TRUE(kv::widgetByName<QToolButton>(form, QString::fromLatin1(hidden))->isHidden()) << hidden;
    EXPECT_EQ(buttonByCaption(form, s("验收")) != nullptr, true);
}

// Without the price item no price columns and the amount totals masked.
TEST_F(Receipt, WithoutThePriceRightNoPrices)
{
    for (const auto& [user, prices] : {std::pair{"P041", true}, std::pair{"P042", false}}) {
        SCOPED_TRACE(user);
        open(QString::fromLatin1(user));
        auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
        for (const char* field : {"BZJ", "DJ", "JE", "BZJE"})
            EXPECT_EQ(grid->column(grid->columnOfField(QString::fromLatin1(field))).visible, prices) << field;
        EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"DBEdit2")->echoMode() == QLineEdit::Normal, prices);
    }
}

// New: the source list's text; a notice line of 50 with 20 received under each generation mode; a
// row marked, unmarked and marked again leaves one line per buffer; the header from the notice with
// the client's date.
TEST_F(Receipt, NewFromANoticeByGenerationMode)
{
    const struct {
        int mode;
        const char* lines; // SL|SL1|SL2 of the one line, none when empty
    } cases[] = {{2, "30|30|0"}, {1, "0|30|30"}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        open(QStringLiteral("P041"),
             {QStringLiteral("update P_ProduceStorNotListMX set SL = 50, SL1 = 20 where DJBH = 'PM90003'"),
              QStringLiteral("update Information set GG1MC = '色号'")});
        int buffered = -1;
        QString colourTitle;
        newReceipt(QStringLiteral("PM90003"), c.mode, [&](QWidget* dlg) {
            auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"cxGrid1DBTableView1");
            colourTitle = grid->column(grid->columnOfField(QStringLiteral("SpProperty1"))).title;
            doubleClickRow(dlg, 0, u"cxGrid1DBTableView1");
            doubleClickRow(dlg, 0, u"cxGrid1DBTableView1");
            doubleClickRow(dlg, 0, u"cxGrid1DBTableView1");
            buffered = dataSet(dlg, "TempCDS1")->recordCount() + dataSet(dlg, "TempCDS2")->recordCount();
            kv::clickButton(dlg, u"RzBitBtn5");
        });
        EXPECT_EQ(buffered, 2);
        EXPECT_EQ(colourTitle, s("色号"));
        EXPECT_EQ(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                               QStringLiteral("select djbh,djrq,DM1")),
                  QStringLiteral("select djbh,djrq,DM1 processorcode,dm2,djgl,qddm from vwP_ProduceStorNotlist where "
                                 "sl>isnull(sl1,0) and (checked=1) and isnull(NoticeEnd,'0')<>'1' group by "
                                 "djbh,djrq,dm1,DM2,djgl,qddm"));
        ASSERT_EQ(main()->state(), kv::DataSetState::Insert);
        EXPECT_TRUE(main()->fieldByName(u"DJBH").asString().startsWith(u"PE"));
        EXPECT_EQ(current(main(), "NoticeID|DJGL|DM1|DM2|QDDM|Acception|Stop"), "PM90003|SC001|JG01|CK01|01|0|0");
        EXPECT_EQ(main()->fieldByName(u"DJRQ").asDateTime().date(), QDate::currentDate());
        EXPECT_EQ(rowsOf(lines(), "SL|SL1|SL2").join(u' '), s(c.lines));
    }
}

// No notice with quantity left: the message, no header; the drawn number is used up.
TEST_F(Receipt, NewWithoutANotice)
{
    open(QStringLiteral("P041"), {QStringLiteral("update P_ProduceStorNotListMX set SL1 = SL")});
    const int before = main()->recordCount();
    session->dialogs().answer(kv::mrOk, s("没有可用的生产入库通知单数据！！！"));
    clickCaption(form, s("新增"));
    EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
    EXPECT_EQ(main()->recordCount(), before);
    EXPECT_TRUE(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")).isEmpty());
}

// Cancel of a new receipt gives "PE" and its number back and returns to the receipt before; the
// cancel of an edit gives nothing back.
TEST_F(Receipt, CancelGivesTheNewNumberBack)
{
    open();
    moveTo(form, kAccepted);
    newReceipt(kNotice, 2);
    const QString number = main()->fieldByName(u"DJBH").asString().trimmed();
    session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    clickCaption(form, s("取消"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")), QStringList{"PE|" + number});
    EXPECT_EQ(main()->fieldByName(u"DJBH").asString().trimmed(), kAccepted);

    newReceipt(kNotice, 2);
    clickCaption(form, s("保存"));
    clickCaption(form, s("修改"));
    session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    clickCaption(form, s("取消"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")).size(), 1);
}

// The save sends the notice's recompute; each notice line's SL1 is its received quantity, the variant
// on two lines each its own; the notice's panel finds it partly executed; an open notice form on
// another notice is updated and stays there; stop and delete give the quantities back.
TEST_F(Receipt, TheSaveRecomputesTheNotice)
{
    open();
    kv::Form* notices = noticeForm();
    moveTo(notices, QStringLiteral("PM90001"));
    kv::Form* receipts = receiptForm();
    form = receipts;
    newReceipt(kNotice, 2);
    lines()->first();
    lines()->edit();
    lines()->fieldByName(u"SL").setFloat(5);
    lines()->post();
    clickCaption(form, s("保存"));
    ASSERT_EQ(main()->state(), kv::DataSetState::Browse);
    EXPECT_EQ(recomputes(), QStringList{recomputeOf(kNotice)});
    EXPECT_EQ(received(kNotice), (QStringList{"5", "4"}));
    EXPECT_EQ(db("select cast(SL3 as int), Executed from P_ProduceStorNotList where DJBH = 'PM90002'"),
              QStringLiteral("9:0"));
    EXPECT_EQ(main(notices)->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("PM90001"));
    EXPECT_EQ(rowsOf(lines(), "SL|SL1|SL2").join(u' '), QStringLiteral("5|12|7 4|4|0"));

    // The notice's panel: partly executed.
    kv::DataSet* noticeList = main(notices);
    dataSet(notices, "CDS_main");
    kv::widgetByName<QComboBox>(notices, u"cxComboBox2")->setCurrentText(s("部分执行"));
    kv::clickButton(notices, u"baseRzBitBtn8");
    EXPECT_EQ(rowsOf(noticeList, "DJBH").join(u' '), QStringLiteral("PM90003 PM90002"));

    // A second receipt takes what is open; the stop and the delete give the quantities back.
    const QString first = main()->fieldByName(u"DJBH").asString().trimmed();
    newReceipt(kNotice, 2);
    EXPECT_EQ(rowsOf(lines(), "SL|SL1").join(u' '), QStringLiteral("7|7"));
    clickCaption(form, s("保存"));
    EXPECT_EQ(received(kNotice), (QStringList{"12", "4"}));
    EXPECT_EQ(db("select Executed from P_ProduceStorNotList where DJBH = 'PM90002'"), QStringLiteral("1"));
    session->dialogs().answer(kv::mrYes, s("单据终止操作"));
    clickCaption(form, s("终止"));
    EXPECT_EQ(received(kNotice), (QStringList{"5", "4"}));
    moveTo(form, first);
    session->dialogs().answer(kv::mrYes, s("当前采购入库单将被删除"));
    clickCaption(form, s("删除"));
    EXPECT_EQ(updates().last(), QStringLiteral("Delete P_ProduceInStorageMX Where DJBH='%1' Delete P_ProduceInStorage "
                                               "Where DJBH='%1'")
                                    .arg(first));
    EXPECT_EQ(received(kNotice), (QStringList{"0", "0"}));
    EXPECT_EQ(db("select cast(SL3 as int), Executed from P_ProduceStorNotList where DJBH = 'PM90002'"),
              QStringLiteral("0:0"));
}

// A line above the notice's open quantity, or not a whole number above zero, refuses the save by the
// line and its limit; nothing is saved and the receipt stays in edit.
TEST_F(Receipt, TheSaveRefusesQuantitiesTheNoticeDoesNotHold)
{
    open();
    kv::Form* notices = noticeForm();
    moveTo(notices, QStringLiteral("PM90001"));
    form = receiptForm();
    newReceipt(kNotice, 2);
    const struct {
        double quantity;
        const char* message;
    } cases[] = {{20, "第1行（C26001 03 40）的数量20超过通知单未完成数量12，不能保存！"},
                 {-3, "第1行（C26001 03 40）的数量“-3”不是大于零的整数，不能保存！"},
                 {1.5, "第1行（C26001 03 40）的数量“1.5”不是大于零的整数，不能保存！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        lines()->first();
        lines()->edit();
        lines()->fieldByName(u"SL").setFloat(c.quantity);
        lines()->post();
        session->dialogs().answer(kv::mrOk, s(c.message));
        clickCaption(form, s("保存"));
        EXPECT_TRUE(main()->isEditing());
        EXPECT_EQ(db("select count(*) from P_ProduceInStorage where NoticeID = 'PM90002'"), QStringLiteral("0"));
    }
}

// A notice finished by hand is offered to no new receipt.
TEST_F(Receipt, ANoticeFinishedByHandIsNotOffered)
{
    open(QStringLiteral("P041"), {QStringLiteral("update P_ProduceStorNotList set NoticeEnd='1', Executed='1' where "
                                                 "DJBH='PM90002'")});
    QStringList offered;
    session->dialogs().onModal(QStringLiteral("FrmExeIn"), [&offered](QWidget* dlg) {
        offered = rowsOf(dataSet(dlg, "cds_Bill"), "djbh");
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    clickCaption(form, s("新增"));
    EXPECT_FALSE(offered.isEmpty());
    EXPECT_FALSE(offered.contains(kNotice)) << offered.join(u' ').toStdString();
}

// A date in a closed month is refused before anything is sent.
TEST_F(Receipt, TheSaveRefusesAClosedMonth)
{
    open();
    newReceipt(kNotice, 2);
    main()->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate(2026, 1, 15), QTime(0, 0)));
    const qsizetype saves = kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size();
    session->dialogs().answer(kv::mrOk, s("单据日期不在当前会计月历之内,不能保存！！"));
    clickCaption(form, s("保存"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size(), saves);
    EXPECT_TRUE(recomputes().isEmpty());
    EXPECT_EQ(main()->state(), kv::DataSetState::Insert);
}

// The processor of a new receipt with lines cannot change.
TEST_F(Receipt, TheProcessorStaysWhileLinesExist)
{
    open();
    newReceipt(kNotice, 2);
    session->dialogs().answer(kv::mrOk, s("明细表中已有数据，不能修改加工商!!"));
    clickEditButton(form, u"RZ12");
    EXPECT_EQ(main()->fieldByName(u"DM1").asString(), QStringLiteral("JG02"));
}

// "执行" of a checked notice: the lines with SL above SL1, a "PE" number; OK without a tick is
// refused; OK opens the receipt with the notice's header and lines. The second execution counts 2
// and lists only what is open; "执行" while the dialog is open makes a new one.
TEST_F(Receipt, TheRoadFromTheNotice)
{
    open();
    kv::Form* notices = noticeForm();
    moveTo(notices, kNotice);
    const auto execute = [&] {
        kv::clickButton(notices, u"Execute");
        QCoreApplication::processEvents();
        const QList<kv::Form*> dialogs = openDialogs("NoticeExecute");
        EXPECT_EQ(dialogs.size(), 1);
        return dialogs.value(0);
    };
    kv::Form* dialog = execute();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), s("通知单执行"));
    EXPECT_EQ(rowsOf(dataSet(dialog, "dx_main"), "ProductID|SL|SL2|sl3"),
              (QStringList{"C26001|12|0|12", "C26001|4|0|4"}));
    EXPECT_EQ(db("select Spare9 from P_ProduceStorNotList where DJBH = 'PM90002'"), QStringLiteral("1"));
    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentIndex(2);
    session->dialogs().answer(kv::mrOk, s("请至少选择一个商品！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    ASSERT_TRUE(dialog->isVisible());
    doubleClickRow(dialog, 0, u"DBGridEh1");
    kv::clickButton(dialog, u"RzBitBtn1");
    QCoreApplication::processEvents();
    kv::Form* receipt = receiptForm();
    form = receipt;
    ASSERT_EQ(main()->state(), kv::DataSetState::Insert);
    EXPECT_TRUE(main()->fieldByName(u"DJBH").asString().startsWith(u"PE"));
    EXPECT_EQ(current(main(), "NoticeID|DJGL|DM1|DM2|QDDM|ZDR|Acception|Stop"),
              std::string("PM90002|SC002|JG02|CK01|01|系统管理员|0|0"));
    EXPECT_EQ(main()->fieldByName(u"DJRQ").asDateTime().date().toString(Qt::ISODate), today());
    EXPECT_EQ(rowsOf(lines(), "SPXH|SL|SL1|SL2").join(u' '), QStringLiteral("1|12|12|0"));
    clickCaption(form, s("保存"));
    EXPECT_EQ(received(kNotice), (QStringList{"12", "0"}));

    dialog = execute();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(db("select Spare9 from P_ProduceStorNotList where DJBH = 'PM90002'"), QStringLiteral("2"));
    EXPECT_EQ(rowsOf(dataSet(dialog, "dx_main"), "SPXH|sl3"), QStringList{"3|4"});
    // A second "执行" closes the open dialog: one dialog, on the notice it was pressed for.
    QPointer<kv::Form> first = dialog;
    kv::Form* again = execute();
    QCoreApplication::processEvents();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(first.isNull() || !first->isVisible());
}

// OK refuses while the open receipt form is being edited.
TEST_F(Receipt, TheNoticeExecutionRefusesAnEditedReceipt)
{
    open();
    moveTo(form, kAccepted);
    main()->edit();
    kv::Form* notices = noticeForm();
    moveTo(notices, kNotice);
    kv::clickButton(notices, u"Execute");
    QCoreApplication::processEvents();
    kv::Form* dialog = openDialogs("NoticeExecute").value(0);
    ASSERT_NE(dialog, nullptr);
    kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->click();
    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentIndex(2);
    session->dialogs().answer(kv::mrOk, s("当前生产入库单正处于编辑状态，操作被取消！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(main()->fieldByName(u"DJBH").asString().trimmed(), kAccepted);
    EXPECT_EQ(main()->state(), kv::DataSetState::Edit);
}

// An accepted receipt refuses edit, delete and stop; a stopped one edit, delete and the acceptance.
TEST_F(Receipt, TheStatesRefuse)
{
    const struct {
        const char* changes; // made before the form opens, none when empty
        const char* caption;
        const char* question; // answered Yes first, none when empty
        const char* refusal;
    } cases[] = {
        {"", "修改", "", "该单据已验收，操作取消！"},
        {"", "删除", "", "该单据已验收，操作取消！"},
        {"", "终止", "", "该单据已验收，操作取消！"},
        {"", "验收", "", "该单据已验收，操作取消！"},
        {"stop", "修改", "", "该单据已终止，操作取消！"},
        {"stop", "删除", "", "该单据已终止，操作取消！"},
        {"stop", "终止", "当前正在进行单据终止操作，请确认是否继续！", "该单据已终止，操作取消！"},
        {"stop", "验收", "", "该单据已终止，操作取消！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.changes) + c.caption);
        // The window shows the receipt open; another window accepted or stopped it.
        open(QStringLiteral("P041"),
             {QStringLiteral("update P_ProduceInStorage set Acception = '0' where DJBH = 'PE90001'")});
        moveTo(form, kAccepted);
        kvtest::query(*session->server().connect(),
                      *c.changes ? QStringLiteral("update P_ProduceInStorage set Stop = '1' where DJBH = 'PE90001'")
                                 : QStringLiteral("update P_ProduceInStorage set Acception = '1' where DJBH = "
                                                  "'PE90001'"));
        QWidget* button = buttonByCaption(form, s(c.caption));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        if (*c.question)
            session->dialogs().answer(kv::mrYes, s(c.question));
        session->dialogs().answer(kv::mrOk, s(c.refusal));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(updates().isEmpty());
        EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
        if (*c.changes) {
            EXPECT_EQ(journal(kAccepted), QString()) << "a stopped receipt never books";
        }
    }
}

// Stock as the client reads it: the demo's accepted receipt booked into CK992; a saved receipt books
// nothing; the acceptance, after the dialog refused a date before DJRQ, sends the server's date and
// books +SL into DM2 once (a stale second one is refused); the server keeps the accepted lines; the
// repair of code 1 re-derives the receipts' rows and changes nothing.
TEST_F(Receipt, TheAcceptanceBooksOnce)
{
    open();
    EXPECT_EQ(journal(kAccepted), QStringLiteral("P_ProduceInStorage_IN:CK992:2"));
    newReceipt(kNotice, 2);
    main()->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
    clickCaption(form, s("保存"));
    const QString number = main()->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_EQ(journal(number), QString());
    const QString before = stock("C26001", "03", "40", "CK01");

    QStringList refusals;
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [&](QWidget* dlg) {
        auto* picker = dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
        EXPECT_EQ(picker->date(), QDate::currentDate());
        session->dialogs().answer(kv::mrOk);
        kv::clickButton(dlg, u"btnOk");
        refusals << session->dialogs().lastText();
        picker->setDate(QDate::currentDate().addDays(2));
        kv::clickButton(dlg, u"btnOk");
    });
    clickCaption(form, s("验收"));
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_EQ(updates().last(), s("Update P_ProduceInStorage Set Acception='1', Accepter='生产主管',AccTime='")
                                    + today() + QStringLiteral("'Where DJBH='%1'").arg(number));
    EXPECT_EQ(main()->fieldByName(u"Acception").asString(), QStringLiteral("1"));
    EXPECT_EQ(journal(number), QStringLiteral("P_ProduceInStorage_IN:CK01:12 P_ProduceInStorage_IN:CK01:4"));
    EXPECT_EQ(stock("C26001", "03", "40", "CK01").toInt(), before.toInt() + 16);

    // A window that still shows it unaccepted is refused by the server's state.
    main()->edit();
    main()->fieldByName(u"Acception").setString(QStringLiteral("0"));
    main()->post();
    main()->acceptChanges();
    session->dialogs().answer(kv::mrOk, s("该单据已验收，操作取消！"));
    clickCaption(form, s("验收"));
    EXPECT_EQ(stock("C26001", "03", "40", "CK01").toInt(), before.toInt() + 16);

    auto connection = session->server().connect();
    for (const QString& sql : {QStringLiteral("delete from P_ProduceInStorageMX where DJBH = '%1'"),
                               QStringLiteral("update P_ProduceInStorageMX set SL = 9 where DJBH = '%1'")}) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_ANY_THROW(kvtest::query(*connection, sql.arg(number)));
    }
    const QString rows = QStringLiteral("select Kind, CKDM, SL, RQ, DJBH, MXBH from CKJXCMX where "
                                        "BillTable = 'P_ProduceInStorage' order by DJBH, MXBH");
    const QStringList booked = dbRows(rows);
    kvtest::query(*connection, QStringLiteral("delete from CKJXCMX where DJBH = '%1'").arg(kAccepted));
    kvtest::query(*connection, QStringLiteral("exec ST_CKJXCMXTOTABLE '%1','%2','PurChaseStolist_IN','1'")
                                   .arg(QDate::currentDate().addDays(-30).toString(Qt::ISODate), today()));
    EXPECT_EQ(journal(kAccepted), QStringLiteral("P_ProduceInStorage_IN:CK992:2"));
    EXPECT_EQ(journal(number), QStringLiteral("P_ProduceInStorage_IN:CK01:12 P_ProduceInStorage_IN:CK01:4"));
    const QStringList again = dbRows(rows);
    kvtest::query(*connection, QStringLiteral("exec ST_CKJXCMXTOTABLE '%1','%2','PurChaseStolist_IN','1'")
                                   .arg(QDate::currentDate().addDays(-30).toString(Qt::ISODate), today()));
    EXPECT_EQ(again, booked) << "the repair re-derives the same rows";
    EXPECT_EQ(dbRows(rows), again) << "a second repair changes nothing";
}

// A second press of the acceptance while its call runs does nothing.
TEST_F(Receipt, ASecondAcceptanceWhileTheCallRunsDoesNothing)
{
    open(QStringLiteral("P041"),
         {QStringLiteral("update P_ProduceInStorage set Acception = '0' where DJBH = 'PE90001'")});
    moveTo(form, kAccepted);
    QWidget* button = buttonByCaption(form, s("验收"));
    ASSERT_NE(button, nullptr);
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(updates().size(), 1);
    EXPECT_EQ(journal(kAccepted), QStringLiteral("P_ProduceInStorage_IN:CK992:2"));
}

namespace {

// PM90003 with more open lines: A26001 white M (SPXH 10), A26002 white S (11), the stopped A25009
// white S (12) and A26001 white MX (13), a size no product has.
const QStringList kScanNotice = {
    QStringLiteral(
        "insert into P_ProduceStorNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, "
        "BZJ, DJ) values ('PM90003', 2, 10, 'A26001', '01', 'M', 20, 0, 45, 40), ('PM90003', 3, 11, "
        "'A26002', '01', 'S', 5, 0, 65, 60), ('PM90003', 4, 12, 'A25009', '01', 'S', 5, 0, 32, 30), "
        "('PM90003', 5, 13, 'A26001', '01', 'MX', 5, 0, 45, 40)"),
    QStringLiteral("insert into SpGuige2 (SPDM, GGDM) values ('A26001', 'MX')"),
};

} // namespace

// Scans into a blank receipt of PM90003: the first product's line 1001, a second product's 2001, a
// product after the highest 1150 gets 2101; a repeated scan adds 1 or "数量", priced from the notice
// line; the refusals with their voices; "A26001 01 M" never raises the MX line; a browsing header
// ignores scans.
TEST_F(Receipt, ScansAddNoticeLinesNumberedByProduct)
{
    open(QStringLiteral("P041"), kScanNotice);
    newReceipt(QStringLiteral("PM90003"), 0);
    ASSERT_EQ(main()->state(), kv::DataSetState::Insert);
    ASSERT_TRUE(lines()->isEmpty());
    clickTab(form, s("条码输入"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    ASSERT_TRUE(kv::widgetByName<QLineEdit>(form, u"edttm")->isVisible());
    EXPECT_EQ(kv::widgetByName<QComboBox>(form, u"cbVoices")->currentIndex(), 3);
    kv::widgetByName<QCheckBox>(form, u"CheckBox1")->setChecked(true);
    const auto rows = [this] {
        return rowsOf(lines(), "SPXH|ProductID|SpProperty1|SpProperty2|SL|BZJ|BZJE").join(u' ');
    };
    for (const char* code : {"A2600101M", "A2600101M", "B2600102L"})
        scan(form, QString::fromLatin1(code));
    EXPECT_EQ(rows(), QStringLiteral("1001|A26001|01|M|2|45|90 2001|B26001|02|L|1|85|85"));
    for (const auto& [product, number] : {std::pair{"A26001", 1150}, std::pair{"B26001", 1050}}) {
        ASSERT_TRUE(lines()->locate(QStringLiteral("ProductID"), QString::fromLatin1(product)));
        lines()->edit();
        lines()->fieldByName(u"SPXH").setInteger(number);
        lines()->post();
    }
    kv::widgetByName<QCheckBox>(form, u"Chksl")->setChecked(true);
    kv::widgetByName<QSpinBox>(form, u"edtsl")->setValue(3);
    scan(form, QStringLiteral("A2600201S"));
    scan(form, QStringLiteral("A2600101M"));
    EXPECT_EQ(rows(), QStringLiteral("1150|A26001|01|M|5|45|225 1050|B26001|02|L|1|85|85 2101|A26002|01|S|3|65|195"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u',').toStdString();
    EXPECT_EQ(voices->spoken(), QStringLiteral("voice-4:正确,voice-4:正确,voice-4:正确,voice-4:正确,voice-4:正确"));

    // The refusals: not on the notice (no voice), no such variant (voice when "错误语音"), stopped and
    // missing from the products (voice always).
    kv::widgetByName<QCheckBox>(form, u"CheckBox1")->setChecked(false);
    ASSERT_TRUE(lines()->locate(QStringLiteral("ProductID"), QStringLiteral("A26002")));
    lines()->deleteRecord();
    const QString before = rows();
    for (const char* code : {"A2600102M", "A2600101X"}) {
        nextBox();
        scan(form, QString::fromLatin1(code));
    }
    kv::widgetByName<QCheckBox>(form, u"CheckBox2")->setChecked(true);
    for (const char* code : {"A2600101X", "A2500901S"}) {
        nextBox();
        scan(form, QString::fromLatin1(code));
    }
    ASSERT_TRUE(kv::mainWindow()->spList().locate(QStringLiteral("ProductID"), QStringLiteral("A26002")));
    kv::mainWindow()->spList().deleteRecord();
    nextBox();
    scan(form, QStringLiteral("A2600201S"));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(shown,
              (QStringList{s("请确认上级单据存在此商品！！！"), s("当前条码规格不存在！"), s("当前条码规格不存在！"),
                           s("当前商品已停用！"),
                           s("当前条码对应的商品代码在本地内存表中未找到，尝试先更新基础信息再进行该业务处理！")}));
    EXPECT_EQ(
        voices->spoken(),
        QStringLiteral("voice-4:正确,voice-4:正确,voice-4:正确,voice-4:正确,voice-4:正确,voice-4:错误,voice-4:错误,"
                       "voice-4:错误"));

    // The MX line of the notice is taken by its own code only.
    scan(form, QStringLiteral("A2600101MX"));
    EXPECT_TRUE(rows().contains(QStringLiteral("1151|A26001|01|MX|3"))) << rows().toStdString();
    EXPECT_TRUE(rows().contains(QStringLiteral("1150|A26001|01|M|5"))) << rows().toStdString();

    // Saved and browsed: a scan changes nothing.
    clickCaption(form, s("保存"));
    ASSERT_EQ(main()->state(), kv::DataSetState::Browse);
    const QString saved = rows();
    auto* edit = kv::widgetByName<QLineEdit>(form, u"edttm");
    edit->setText(QStringLiteral("A2600101M"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(rows(), saved);
}

// A scan needs the processor and the barcode layout; with fewer than four voices the default voice
// speaks.
TEST_F(Receipt, AScanNeedsTheProcessorAndTheLayout)
{
    installedVoices = 2;
    const struct {
        const char* change;
        const char* shown;
    } cases[] = {{"processor", "请先选择加工商商代号！"},
                 {"layout", "条码解析规则尚未设置，请在软件供应商的指导下进行！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        open(QStringLiteral("P041"),
             s(c.change) == u"layout" ? QStringList{QStringLiteral("delete from BarCode")} : QStringList{});
        newReceipt(QStringLiteral("PM90003"), 2);
        clickTab(form, s("条码输入"));
        kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
        EXPECT_EQ(kv::widgetByName<QComboBox>(form, u"cbVoices")->currentIndex(), -1);
        if (s(c.change) == u"processor")
            main()->fieldByName(u"DM1").setString(QString());
        shown.clear();
        nextBox();
        const QString before = rowsOf(lines(), "SPXH|SL").join(u' ');
        scan(form, QStringLiteral("B2600102L"));
        EXPECT_EQ(shown, QStringList{s(c.shown)});
        EXPECT_EQ(rowsOf(lines(), "SPXH|SL").join(u' '), before);
    }
}

// "扩展格式": the size matrix on the workbook model, its rows from stp_PrintTable: the header rows by
// GGWZ1, a column per GGWZ2, "0" sizes empty, exact totals; the price columns in the amount form
// only, which P042 without the price item gets.
TEST_F(Receipt, TheSizeMatrixExport)
{
    const QStringList receipt = {
        QStringLiteral("insert into P_ProduceInStorage (DJBH, DJRQ, NoticeID, QDDM, DM1, DM2, ZDR, Acception, Stop) "
                       "values ('PE90009', '%1', 'PM90003', '01', 'JG01', 'CK01', '生产主管', '0', '0')")
            .arg(today()),
        QStringLiteral("insert into P_ProduceInStorageMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "BZJ, BZJE, DJ, JE) values ('PE90009', 1, 1, 'A26001', '01', 'S', 3, 45, 135, 40.03, 120.09), "
                       "('PE90009', 2, 2, 'A26001', '01', 'XL', 1, 45, 45, 40.03, 40.03), ('PE90009', 3, 3, "
                       "'C26001', '02', '39', 2, 130, 260, 120.25, 240.5)"),
    };
    for (const auto& [user, prices] : {std::pair{"P041", true}, std::pair{"P042", false}}) {
        SCOPED_TRACE(user);
        open(QString::fromLatin1(user), receipt);
        moveTo(form, QStringLiteral("PE90009"));
        QList<kv::excel::Worksheet> sheets;
        QString caption;
        const auto old = kv::excel::ExcelApplication::setHandOverHook([&](kv::excel::ExcelApplication& app) {
            sheets.append(app.workbook(1).worksheet(1));
            caption = app.caption();
        });
        form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
        kv::excel::ExcelApplication::setHandOverHook(old);
        ASSERT_EQ(sheets.size(), 1);
        const kv::excel::Worksheet& sheet = sheets.first();
        EXPECT_TRUE(caption.endsWith(u" V1.0")) << caption.toStdString();
        EXPECT_EQ(sheet.text(1, 1), s("商品生产入库单"));
        EXPECT_EQ(sheet.text(3, 1), s("单据编号：PE90009"));
        EXPECT_EQ(sheet.text(4, 1), s("加工商:演示针织厂"));
        const auto row = [&sheet](int r, int from, int to) {
            QStringList cells;
            for (int c = from; c <= to; ++c)
                cells << sheet.text(r, c);
            return cells.join(u'|');
        };
        EXPECT_EQ(row(13, 1, 12), prices ? s("序号|商品代码|颜色|尺码||||数量|参考价|参考金额|批次单价|批次金额")
                                         : s("序号|商品代码|颜色|尺码||||数量||||"));
        EXPECT_EQ(row(14, 3, 7), QStringLiteral(" |S|M|L|XL"));
        EXPECT_EQ(row(15, 3, 7), QStringLiteral(" |39|40|41| "));
        EXPECT_EQ(row(16, 1, 8), s("1|A26001|黑色|3|||1|4"));
        EXPECT_EQ(row(17, 1, 8), s("2|C26001|白色|2||||2"));
        EXPECT_EQ(sheet.text(18, 1), s("合计："));
        EXPECT_EQ(sheet.text(18, 8), QStringLiteral("6"));
        EXPECT_EQ(sheet.text(18, 12), prices ? QStringLiteral("400.62") : QString());
        EXPECT_EQ(sheet.text(19, 3), s("生产主管"));
    }

    // The notice's "扩展格式" too.
    kv::Form* notices = noticeForm();
    moveTo(notices, QStringLiteral("PM90001"));
    QString title;
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&title](kv::excel::ExcelApplication& app) { title = app.workbook(1).worksheet(1).text(1, 1); });
    notices->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    EXPECT_EQ(title, s("商品生产入库通知单"));
}

// The panel: the acceptance filter, its text; a typed date that is no date and a print count that is
// no number send nothing.
TEST_F(Receipt, ThePanelSearch)
{
    open(QStringLiteral("P041"), {QStringLiteral("insert into P_ProduceInStorage (DJBH, DJRQ, DM2, Acception, Stop) "
                                                 "values ('PE90002', '%1', 'CK01', '0', '0')")
                                      .arg(today())});
    clickCaption(form, s("检索"));
    EXPECT_TRUE(kv::widgetByName<QComboBox>(form, u"cxComboBox2")->isHidden());
    const struct {
        const char* choice;
        const char* listed;
    } cases[] = {{"未验收", "PE90002"}, {"验收", "PE90001"}, {"全部", "PE90002 PE90001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        kv::setEditText(form, u"cxComboBox1", s(c.choice));
        kv::clickButton(form, u"baseRzBitBtn8");
        EXPECT_EQ(rowsOf(main(), "DJBH").join(u' '), s(c.listed));
    }
    EXPECT_EQ(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral(" select  Distinct")),
              QStringLiteral(" select  Distinct A.* from P_ProduceInStorage  A  left join  P_ProduceInStorageMX B ON "
                             "A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='P041' AND "
                             "CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='P041' ))  and "
                             "A.djrq>='%1'  and A.djrq<='%2'  order by A.DJRQ DESC,A.DJBH DESC")
                  .arg(QDate::currentDate().addDays(-30).toString(Qt::ISODate), today()));

    const qsizetype queries = sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
    kv::setEditText(form, u"cxButtonEdit3", QStringLiteral("2026-13-45"));
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    kv::clickButton(form, u"baseRzBitBtn8");
    kv::setEditText(form, u"cxButtonEdit3", QString());
    kv::setEditText(form, u"cxComboBox3", s("打印"));
    session->dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) {
        kv::setEditText(box, u"Edit1", QStringLiteral("x"));
        kv::clickButton(box, u"btnOk");
    });
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    kv::clickButton(form, u"baseRzBitBtn8");
    EXPECT_EQ(sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), queries);
}

// The print on the shipped template counts, also on an accepted receipt; its data come from
// stp_PrintTable.
TEST_F(Receipt, ThePrintCounts)
{
    QTemporaryDir out;
    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    kv::report::setPrintRedirection(printed);
    open();
    const QString title = s("商品生产入库单");
    QDir().mkpath(kv::programFile(u"report"));
    ASSERT_TRUE(QFile::copy(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("report/%1.rtm").arg(title)),
                            kv::programFile(QStringLiteral("report/%1.rtm").arg(title))));
    moveTo(form, kAccepted);
    clickCaption(form, s("打印"));
    kv::report::setPrintRedirection(QString());
    EXPECT_EQ(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("exec stp_")),
              QStringLiteral("exec stp_PrintTable 'P_ProduceInStorageMX','PE90001'"));
    EXPECT_EQ(db("select Spare8 from P_ProduceInStorage where DJBH = 'PE90001'"), QStringLiteral("1"));
    const QString words = kvtest::pdfText(printed).simplified();
    EXPECT_TRUE(words.contains(title)) << words.toStdString();
    EXPECT_TRUE(words.contains(s("演示针织厂"))) << words.toStdString();
}

// "增明细" on a new receipt of the notice: the notice's lines it does not hold; a picked line takes the
// open quantity as quantity and notice quantity; the save counts it on the notice.
TEST_F(Receipt, LinePickingFromTheNotice)
{
    open();
    newReceipt(kNotice, 0);
    ASSERT_TRUE(lines()->isEmpty());
    clickCaption(form, s("增明细"));
    kv::Form* picking = openDialogs("AddDelta").value(0);
    ASSERT_NE(picking, nullptr);
    EXPECT_EQ(dataSet(picking, "dx_main")->recordCount(), 2);
    doubleClickRow(picking, 0, u"DBGridEh1");
    kv::clickButton(picking, u"RzBitBtn1");
    EXPECT_EQ(rowsOf(lines(), "SPXH|SL|SL1|SL2").join(u' '), QStringLiteral("1|12|12|0"));
    clickCaption(form, s("保存"));
    EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
    EXPECT_EQ(received(kNotice), (QStringList{"12", "0"}));
}
