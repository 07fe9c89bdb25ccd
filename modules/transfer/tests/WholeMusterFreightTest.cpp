/*
 * Drives the freight window through its buttons and grids against a test server, then checks both
 * what the window shows and what the server received or stored. Each test starts with a
 * FreightSession, which prepares the database, logs in, loads the module and opens the window, and
 * takes it down again at the end. Expected message boxes are queued with dialogs().answer() before
 * the click that raises them. The window's state is read with field() and dataSet(), the calls
 * sent with sent(), and the stored rows with server().
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "TransferTestText_p.h"

namespace {

using namespace kvtest::FormSteps;

// Holds one logged-in client and its open freight window for the length of a test. fixtureSql goes
// into the database before the window exists, so triggers and changed rows are in place when the
// list loads. billCount is how many days back the list reaches.
struct FreightSession {
    explicit FreightSession(const QStringList& fixtureSql = {}, int billCount = 30) : client(adminSession(fixtureSql))
    {
        {
            // The inner block ends this connection's life before the client logs in again.
            auto c = client.server().connect();
            kvtest::query(*c, QStringLiteral("UPDATE Information SET BillCount = %1").arg(billCount));
        }
        // The second login has to follow the update, and the window has to follow the login,
        // because the list's first date is worked out from BillCount when the window loads.
        client.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        client.loadModule(QStringLiteral("TransferModule"));
        form = client.openForm(QStringLiteral("TFrmWholeMusterFreight"));
    }
    ~FreightSession()
    {
        // Set before the closes below, so that a message raised by a closing form is answered with
        // yes.
        client.dialogs().allowMessages(kv::mrYes);
        for (kv::Form* f : kv::Form::forms())
            if (f->objectName() == u"WholeMusterFreightrNotExeMX")
                f->close();
        form->close();
        // Qt keeps deferred deletes until control returns to an event loop, which does not happen
        // inside a test body. Sending them here destroys the closed forms while client, a member
        // that outlives this body, still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A copy would hold the same form pointer and close that form a second time.
    FreightSession(const FreightSession&) = delete;
    FreightSession& operator=(const FreightSession&) = delete;

    kv::DataSet& header() const { return *dataSet(form, "CDS_main"); }
    // Reads the header's current row, so the result depends on the last select() or locate().
    QString field(const char* name) const { return header().fieldByName(name).asString().trimmed(); }
    // Gives one string for each result row, with several columns joined by a colon, as in "改过:2".
    // Tests also run updates through it to change data behind the client's back.
    QStringList server(const QString& sql) { return column(client.server(), sql); }
    QString user() const { return kv::mainWindow()->UserName.trimmed(); }
    // Returns the texts that reached the server through the named remote method. The default
    // method carries the window's own update statements, such as the one for 审核.
    QStringList sent(const char* method = "UpDateTableSTR")
    {
        return sentTexts(client.server(), QString::fromLatin1(method));
    }
    void select(const QString& number) { clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), number); }
    // Walks the whole header and leaves it at its end, so a test must select a document again
    // before it uses field(). Sorting makes the comparison independent of the list's descending
    // order.
    QStringList listed()
    {
        QStringList out;
        for (header().first(); !header().eof(); header().next())
            out << field("DJBH");
        out.sort();
        return out;
    }

    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};

// Returns null when no shortage list is showing. Hidden forms of that name are passed over, so a
// closed list does not count.
kv::Form* shortageWindow()
{
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"WholeMusterFreightrNotExeMX" && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

// The list from the server date less BillCount days, stopped documents left out; a document's lines
// in their three grids: product lines, receiving warehouses, sending warehouses; the totals.
TEST(WholeMusterFreight, TheListAndTheLinesOfADocument)
{
    FreightSession s;
    // The 30 matches the default billCount of FreightSession; changing one means changing the
    // other.
    const QString from = QDate::currentDate().addDays(-30).toString(QStringLiteral("yyyy-MM-dd"));
    bool listedSent = false;
    // Opening the window fetches more than the list, so the texts are scanned for one that
    // contains the list's statement. It is compared literally, double spaces included.
    for (const QString& text : s.sent("GetDataFromServer"))
        listedSent = listedSent
                     || text.contains(QStringLiteral("select  * from WholeTransferManagent where isnull(stop,0)<>1 "
                                                     "and  djrq >='%1' order by DJRQ DESC,DJBH DESC")
                                          .arg(from));
    EXPECT_TRUE(listedSent);
    // WT90004 is absent because it is stopped; the search test below finds it among five
    // documents.
    EXPECT_EQ(s.listed(), (QStringList{QStringLiteral("WT90001"), QStringLiteral("WT90002"), QStringLiteral("WT90003"),
                                       QStringLiteral("WT90005")}));
    s.select(QStringLiteral("WT90002"));
    EXPECT_EQ(dataSet(s.form, "cds_Instore_1")->recordCount(), 2);
    EXPECT_EQ(s.form->findChild<QLineEdit*>(QStringLiteral("edtTotalSL"))->text(), QStringLiteral("6"));
    kv::DataSet* lines = dataSet(s.form, "cds_Instore_1");
    // The warehouse grids show the rows of the current product line, so the M line is made current
    // before their counts are read.
    ASSERT_TRUE(lines->locate(QStringLiteral("spproperty2"), QStringLiteral("M")));
    EXPECT_EQ(dataSet(s.form, "Cds_InStore")->recordCount(), 2);
    EXPECT_EQ(dataSet(s.form, "cds_CurrOutSt")->recordCount(), 1);
    EXPECT_EQ(dataSet(s.form, "cds_CurrOutSt")->fieldByName(u"OutStoreCode").asString().trimmed(),
              QStringLiteral("CK0101"));
}

// An empty list: 修改, 删除, 审核 and 终止 change nothing and 执行 is disabled; a new document's "WT" number
// goes back on cancel; saving it without transfer-out rows is refused.
TEST(WholeMusterFreight, AnEmptyListAndANewDocument)
{
    // With a BillCount of 0 the list starts at today's date, and every document has been moved
    // back to 2020, so none qualifies.
    FreightSession s({QStringLiteral("UPDATE WholeTransferManagent SET DJRQ = '2020-01-01'")}, 0);
    EXPECT_TRUE(s.header().isEmpty());
    EXPECT_FALSE(enabled(s.form, u"Execute"));
    // A button may be either disabled or without effect on an empty list. Only enabled ones are
    // clicked, and the checks below then require that no row appeared and no statement was sent.
    for (const char16_t* button : {u"btnEdit", u"btnDelete", u"confirm", u"Stop"})
        if (enabled(s.form, button))
            kv::clickButton(s.form, button);
    EXPECT_TRUE(s.header().isEmpty());
    EXPECT_TRUE(s.sent().isEmpty());
    clickCaption(s.form, u8("新增"));
    EXPECT_TRUE(s.field("DJBH").startsWith(QStringLiteral("WT")));
    EXPECT_EQ(s.field("ZDR"), s.user());
    // The refusal comes before anything is sent: the header stays in edit and ApplyUpdateMaster is
    // not called.
    s.client.dialogs().answer(kv::mrOk, u8("调出明细不能为空，系统不予以保存！！！"));
    clickCaption(s.form, u8("保存F2"));
    EXPECT_TRUE(s.header().isEditing());
    EXPECT_TRUE(s.sent("ApplyUpdateMaster").isEmpty());
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));
    // The single GetInNumber call is the one that gives the unused number back.
    EXPECT_EQ(s.sent("GetInNumber").size(), 1);
    EXPECT_TRUE(s.header().isEmpty());
}

// Check, stop and delete change the list row only after the server took them; a document checked on
// another workstation is neither stopped nor deleted.
TEST(WholeMusterFreight, TheStatesFollowTheServer)
{
    // The trigger fires only for statements that set Stop, and only on documents whose remark is
    // 新建. Stopping WT90001 therefore fails on the server, while the later check, which sets
    // Checked, Checker and CheckTime, goes through.
    FreightSession s({QStringLiteral("CREATE TRIGGER refuse_wt BEFORE UPDATE OF Stop ON WholeTransferManagent "
                                     "WHEN OLD.Remark = '新建' BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.select(QStringLiteral("WT90001"));
    // Answers are used in order: first the question is confirmed, then the server's refusal is
    // acknowledged.
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据终止操作")).answer(kv::mrOk, u8("终止未被服务器接受！"));
    clickCaption(s.form, u8("终止"));
    EXPECT_EQ(s.field("Stop"), QStringLiteral("0"));

    // Plays the other workstation. The client's row still shows the document as unchecked, so the
    // refusals below can only come from asking the server.
    s.server(QStringLiteral("update WholeTransferManagent set Checked = '1' where DJBH = 'WT90001'"));
    s.client.dialogs()
        .answer(kv::mrYes, u8("当前正在进行单据终止操作"))
        .answer(kv::mrOk, u8("该单据已审核，操作取消！"));
    clickCaption(s.form, u8("终止"));
    EXPECT_EQ(s.field("Stop"), QStringLiteral("0"));
    // Unlike 终止, 删除 reports the checked document at once, without a confirming question first.
    s.client.dialogs().answer(kv::mrOk, u8("该单据已审核，操作取消！"));
    clickCaption(s.form, u8("删除"));
    EXPECT_TRUE(s.header().locate(QStringLiteral("DJBH"), QStringLiteral("WT90001")));

    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    clickCaption(s.form, u8("审核"));
    const QString statement =
        QStringLiteral("update WholeTransferManagent set Checked=1,Checker='%1',CheckTime='%2' Where DJBH='WT90001'")
            .arg(s.user(), today());
    EXPECT_TRUE(s.sent().join(u'\n').contains(statement)) << s.sent().join(u'\n').toStdString();
    EXPECT_EQ(s.field("Checked"), QStringLiteral("1"));
    // The new state is put into the row without leaving a change that a later save would send
    // again.
    EXPECT_FALSE(s.header().pendingChanges());
    EXPECT_TRUE(enabled(s.form, u"Execute"));
    EXPECT_FALSE(enabled(s.form, u"Stop"));
}

// The judge's shortages open their list and nothing runs; without any the server moves the goods and
// the document is marked executed.
TEST(WholeMusterFreight, ExecutionJudgesFirstThenMovesTheGoods)
{
    FreightSession s;
    s.select(QStringLiteral("WT90005"));
    clickCaption(s.form, u8("执行"));
    // The shortage of WT90005 is found before the execution call, so the server is never asked to
    // move anything.
    EXPECT_TRUE(s.sent("WholeMusterFreightExe").isEmpty());
    kv::Form* shortages = shortageWindow();
    ASSERT_NE(shortages, nullptr);
    EXPECT_EQ(shortages->windowTitle(), u8("可用数不足调出方信息"));
    auto* grid = kv::widgetByName<kv::DataGrid>(shortages, u"cxGrid1");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, grid->columnOfField(QStringLiteral("cys"))).trimmed(), QStringLiteral("3"));
    EXPECT_EQ(s.field("Executed"), QStringLiteral("0"));
    clickCaption(shortages, u8("取消"));

    // WT90002 has no shortage: one execution call is sent and two accepted moves are stored for
    // the document.
    s.select(QStringLiteral("WT90002"));
    clickCaption(s.form, u8("执行"));
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("WholeMusterFreightExe")).size(), 1);
    EXPECT_EQ(s.field("Executed"), QStringLiteral("1"));
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from MoveStorageList where DJGL = 'WT90002' and Acception = "
                                      "'1'")),
              QStringList{QStringLiteral("2")});
    EXPECT_FALSE(enabled(s.form, u"Execute"));
}

// A row that sends a warehouse to itself refuses the execution naming the warehouse: no move, not
// executed.
TEST(WholeMusterFreight, ARowSendingAWarehouseToItselfIsRefused)
{
    FreightSession s;
    s.select(QStringLiteral("WT90002"));
    // Turns the row that sends from CK0101 to CK02 into one from CK0101 to CK0101. It is changed
    // on the server after the document was selected, and the message must name that warehouse.
    s.server(QStringLiteral("update WholeTransferManagent_Out set InStoreCode = OutStoreCode where DJBH = 'WT90002' "
                            "and InStoreCode = 'CK02'"));
    s.client.dialogs().answer(kv::mrOk, u8("调出仓库与调入仓库相同，不能执行：CK0101"));
    clickCaption(s.form, u8("执行"));
    EXPECT_EQ(s.field("Executed"), QStringLiteral("0"));
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from MoveStorageList where DJGL = 'WT90002'")),
              QStringList{QStringLiteral("0")});
}

// The search without criteria lists every document, stopped ones too; the chosen ones go back to the
// list, the window's own lines reloaded.
TEST(WholeMusterFreightSearch, AllDocumentsAndTheHandBack)
{
    FreightSession s;
    clickCaption(s.form, u8("查找"));
    kv::Form* window = nullptr;
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"WM_WholeMusterFreightSearch" && f->isVisible())
            window = f;
    ASSERT_NE(window, nullptr);
    clickCaption(window, u8("检索"));
    // With no criteria the condition is just (1=1), without the list's date limit or its test on
    // stop, which is why WT90004 turns up here.
    EXPECT_TRUE(
        s.sent("GetDataFromServer")
            .join(u'\n')
            .contains(QStringLiteral("select * from WholeTransferManagent where (1=1)  order by DJRQ DESC,DJBH DESC")));
    kv::DataSet* found = dataSet(window, "CDS_main");
    EXPECT_EQ(found->recordCount(), 5);
    EXPECT_TRUE(found->locate(QStringLiteral("DJBH"), QStringLiteral("WT90004")));
    auto* grid = kv::widgetByName<kv::DataGrid>(window, u"DBGridEh1");
    // Starting from a cleared selection, all five rows are marked; the double click then hands the
    // marked rows back, and processEvents lets any queued work finish before the list is counted.
    grid->clearRowSelection();
    grid->selectAllRows();
    emit grid->dblClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.header().recordCount(), 5);
    EXPECT_TRUE(s.header().locate(QStringLiteral("DJBH"), QStringLiteral("WT90004")));
    clickRow(s.form, u"DBGridEh1", QStringLiteral("DJBH"), QStringLiteral("WT90002"));
    EXPECT_EQ(dataSet(s.form, "CDS_delta")->recordCount(), 3);
}

// A saved document edited and saved again: the header's totals follow its transfer-out rows; a refused
// header log stays pending with the document in edit, and the next save completes it.
TEST(WholeMusterFreight, ARefusedSaveKeepsItsLogPending)
{
    // Refuses any update that would store 拒绝 as the remark. The first save below runs into it, and
    // the second, with 改过, does not.
    FreightSession s({QStringLiteral("CREATE TRIGGER refuse_wt_save BEFORE UPDATE ON WholeTransferManagent WHEN "
                                     "NEW.Remark = '拒绝' BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.select(QStringLiteral("WT90001"));
    clickCaption(s.form, u8("修改"));
    ASSERT_TRUE(s.header().isEditing());
    s.header().fieldByName(u"Remark").setString(QStringLiteral("拒绝"));
    s.client.dialogs().answer(kv::mrOk, u8("单据数据保存失败！"));
    clickCaption(s.form, u8("保存F2"));
    // After the failure the edit is still open and its changes are still pending, while the server
    // keeps the old remark.
    EXPECT_TRUE(s.header().isEditing());
    EXPECT_TRUE(s.header().pendingChanges());
    EXPECT_EQ(s.server(QStringLiteral("select Remark from WholeTransferManagent where DJBH = 'WT90001'")),
              QStringList{u8("新建")});
    s.header().fieldByName(u"Remark").setString(QStringLiteral("改过"));
    clickCaption(s.form, u8("保存F2"));
    EXPECT_FALSE(s.header().isEditing());
    // Remark and SL come back joined, so "改过:2" proves the new remark and a total of 2 taken from
    // the transfer-out rows.
    EXPECT_EQ(s.server(QStringLiteral("select Remark, cast(SL as int) from WholeTransferManagent where DJBH = "
                                      "'WT90001'")),
              QStringList{u8("改过:2")});
}
