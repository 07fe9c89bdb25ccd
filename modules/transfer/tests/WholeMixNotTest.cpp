/*
 * Drives the order window and its search window against a test server as an operator would, with
 * clicks, typed keys and scripted dialogs, and checks the window's data sets, the texts the client
 * sent and the server's own rows. Each test builds an OrderSession, which prepares the server,
 * logs in and opens the form, and whose destructor closes it again. Handlers and answers for
 * dialogs are registered before the click or key that raises them, because the tests read the
 * outcome right after that step. Another workstation is played by running a statement on the
 * server directly, past the client. Helpers that walk a data set move the window's own cursor, so
 * a test places it again where the current row matters.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "TransferTestText_p.h"

namespace {

using namespace kvtest::FormSteps;

// Bundles the client session with the window opened through it, and the steps that several tests
// share. Everything is reached through the form by object name or caption, so renaming a control
// or data set in the window breaks the lookups here.
struct OrderSession {
    // Triggers and added rows as fixtures; changes to the demo's rows after its start, before a new login.
    explicit OrderSession(const QStringList& fixtureSql = {}, const QStringList& changes = {}, int billCount = 30)
        : client(adminSession(fixtureSql))
    {
        {
            // The inner block ends the life of this connection before the client logs in again.
            // BillCount is written for each session because the start date of the list follows
            // from it: 30 reaches back thirty days, 0 leaves today alone.
            auto c = client.server().connect();
            kvtest::query(*c, QStringLiteral("UPDATE Information SET BillCount = %1").arg(billCount));
            for (const QString& sql : changes)
                kvtest::query(*c, sql);
        }
        // Logging in after the updates lets the client start from the changed rows. The test that
        // blanks the QDDM of ADMIN depends on this order, as it expects a new order to open
        // without a channel.
        client.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        client.loadModule(QStringLiteral("TransferModule"));
        form = client.openForm(QStringLiteral("TFrmWholeMixNot"));
    }
    ~OrderSession()
    {
        // A test may end with an order still in insert or edit, so a message raised while closing
        // is answered with Yes instead of being left without an answer.
        client.dialogs().allowMessages(kv::mrYes);
        form->close();
        // Objects queued with deleteLater go away when their deferred delete events are delivered.
        // Sending those here destroys them while client still exists, since members are destroyed
        // after the destructor's body has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Two copies would hold the same form pointer, and both destructors would close that form.
    OrderSession(const OrderSession&) = delete;
    OrderSession& operator=(const OrderSession&) = delete;

    // The header's current row is the selected order; the other three sets hold the details of
    // that order. These are references to the window's own sets, looked up anew on each call, so
    // moving a cursor through them moves it in the window as well.
    kv::DataSet& header() const { return *dataSet(form, "CDS_main"); }
    kv::DataSet& lines() const { return *dataSet(form, "CDS_delta"); }
    kv::DataSet& stores() const { return *dataSet(form, "Cds_InStore"); }
    kv::DataSet& products() const { return *dataSet(form, "Cds_Pro"); }
    // Reads the header's current row, so the result depends on where the last click or loop left
    // the cursor. Trimming lets a padded value compare equal to a plain literal.
    QString field(const char* name) const { return header().fieldByName(name).asString().trimmed(); }
    // Runs a statement on the server without going through the window, so the client does not
    // learn of a change made this way. A row comes back as one string with its columns joined by
    // colons, such as 0:1 for a Stop of 0 and a count of 1.
    QStringList server(const QString& sql) { return column(client.server(), sql); }
    QString user() const { return kv::mainWindow()->UserName.trimmed(); }
    // The texts come in the order of the calls, which the search test uses when it takes the last
    // one. The default method is the one that carries the update and delete statements of the
    // window.
    QStringList sent(const char* method = "UpDateTableSTR")
    {
        return sentTexts(client.server(), QString::fromLatin1(method));
    }
    // Looks for a part of a text among everything sent() returns, so a hit does not tell when the
    // text went out. Where the time matters, a test takes the last text or compares counts.
    bool wasSent(const QString& text, const char* method = "UpDateTableSTR")
    {
        for (const QString& s : sent(method))
            if (s.contains(text))
                return true;
        return false;
    }
    // Uses a click on the grid row instead of locate, so that whatever the window does when the
    // operator picks a row runs too.
    void select(const QString& order) { clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), order); }
    // The lines as store:product:colour:size:SL:DJ:ZK:JE:BZJ:BZJE, sorted.
    QStringList shownLines() const
    {
        // The loop leaves the cursor of the lines behind the last row. A test that needs a certain
        // row afterwards has to place the cursor itself.
        QStringList out;
        kv::DataSet& l = lines();
        for (l.first(); !l.eof(); l.next()) {
            const auto t = [&l](const char* f) { return l.fieldByName(f).asString().trimmed(); };
            // QString::number writes at most six significant digits and no trailing zeros, so 2
            // times 111.2 reads 222.4 whatever the last binary digits are. serverLines() formats
            // its numbers the same way, which makes the two lists comparable.
            const auto n = [&l](const char* f) { return QString::number(l.fieldByName(f).asFloat()); };
            out << QStringList{t("InStoreCode"), t("ProductID"), t("SpProperty1"), t("SpProperty2"), n("SL"),
                               n("DJ"),          n("ZK"),        n("JE"),          n("BZJ"),         n("BZJE")}
                       .join(u':');
        }
        // Sorting as text takes the order of entry out of the comparison; serverLines() sorts too.
        out.sort();
        return out;
    }
    QStringList storeCodes() const
    {
        // The codes are neither sorted nor made unique, so a test can see the order of the list
        // and a warehouse that appears twice.
        QStringList out;
        for (stores().first(); !stores().eof(); stores().next())
            out << stores().fieldByName(u"instorecode").asString().trimmed();
        return out;
    }
    void pickStore(const char* code)
    {
        // Registers the handler and picks nothing yet: the choice happens when the next step opens
        // the picker. The lambda keeps the bare pointer, so code must stay valid until then, as a
        // string literal does.
        client.dialogs().onModal(QStringLiteral("TStorageSel"), [code](QWidget* picker) {
            pickRow(picker, QStringLiteral("storageID"), QLatin1String(code));
        });
    }
    void addStore(const char* code)
    {
        pickStore(code);
        clickCaption(form, u8("增加仓库"));
    }
    // A new order of channel 01 from CK01 to CK02 and CK9902.
    void newOrder()
    {
        clickCaption(form, u8("新增"));
        // A failed ASSERT in a helper ends the helper alone. The failure is recorded, but the
        // calling test goes on with its next line.
        ASSERT_EQ(header().state(), kv::DataSetState::Insert);
        // A new order can come with a channel already filled in. The handler is registered just
        // when the box is empty, because otherwise no picker would open to use it up.
        if (field("QDDM").isEmpty()) {
            client.dialogs().onModal(QStringLiteral("TRouteSel"), [](QWidget* picker) {
                pickRow(picker, QStringLiteral("QDDM"), QStringLiteral("01"));
            });
            clickEditButton(form, u"edtChannel");
        }
        // The sending box and the button that adds a receiver open the same picker, so each
        // pickStore must be followed by its own click before the next one is registered.
        pickStore("CK01");
        clickEditButton(form, u"edtOutStore");
        ASSERT_EQ(field("OutStoreCode"), QStringLiteral("CK01"));
        addStore("CK02");
        addStore("CK9902");
    }
    void typeProduct(const QString& code)
    {
        // Typing alone leaves the code in the box; the key press after it is what makes the window
        // look the product up.
        typeKeys(form, u"edtProduct", code);
        pressKeyIn(form, u"edtProduct");
    }
    // The matrix opened from the quantity box, driven.
    void matrix(std::function<void(QWidget*)> drive)
    {
        // The handler must be in place before the key press that opens the matrix. drive runs
        // while the matrix is open and has to bring it to an end, by confirming or by leaving, or
        // the key press would not return.
        client.dialogs().onModal(QStringLiteral("WM_RouteInputProductDelta"), std::move(drive));
        pressKeyIn(form, u"edtSL");
    }
    void enterCells(const QList<QStringList>& cells)
    {
        // Each entry holds colour, size and quantity in that order, and at() needs all three to be
        // there. Confirming at the end turns the typed cells into lines.
        matrix([cells](QWidget* m) {
            for (const QStringList& c : cells)
                typeInCell(m, u"StringGrid1", c.at(0), c.at(1), c.at(2));
            clickCaption(m, u8("确定"));
        });
    }
    QStringList serverLines(const QString& number)
    {
        // The columns are selected in the same order in which shownLines() joins them; the two
        // lists can be compared directly only while both orders agree.
        QStringList rows = server(QStringLiteral("select InStoreCode, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                                                 "JE, BZJ, BZJE from WholeMixNotListMX where DJBH = '%1'")
                                      .arg(number));
        for (QString& r : rows) {
            QStringList cells = r.split(u':');
            // The first four cells are codes and stay as text, since a colour 01 turned into a
            // number would read 1. From index 4 on the cells are numbers and are rewritten, so
            // that 139.0 and 139 give the same text.
            for (int i = 4; i < cells.size(); ++i)
                cells[i] = QString::number(cells[i].toDouble());
            r = cells.join(u':');
        }
        rows.sort();
        return rows;
    }

    kvtest::ClientSession client;
    // Filled by openForm at the end of the constructor. The destructor closes the window and does
    // not delete it through this pointer.
    kv::Form* form = nullptr;
};

// Expected when edit, delete or stop is pressed for an order that the server already holds as
// checked. Stop asks its own question first, the other two do not.
const QString kChecked = QStringLiteral("该单据已审核，操作取消！");

// Empties a matrix cell as the operator does: its editor opened, the text deleted, Enter.
void emptyCell(QWidget* matrix, const QString& colour, const QString& size)
{
    auto* grid = kv::widgetByName<kv::StringGrid>(matrix, u"StringGrid1");
    // Minus 1 means not found. Row 0 and column 0 hold the headings, so both searches start at 1
    // and the assertion below accepts just values above 0.
    int row = -1;
    int col = -1;
    // cell() takes the column first and the row second, while the model's index() further down
    // takes the row first. Swapping them would pick another cell without an error from the
    // compiler.
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cell(0, r) == colour)
            row = r;
    for (int c = 1; c < grid->colCount(); ++c)
        if (grid->cell(c, 0) == size)
            col = c;
    ASSERT_TRUE(row > 0 && col > 0);
    const QModelIndex cell = grid->model()->index(row, col);
    // The first click makes the cell current and the double-click opens its editor.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    // The viewport may still hold line edits that are hidden, so the visible one is taken. Finding
    // none fails here instead of sending keys to a null pointer.
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Deleting the selected text empties the editor; Return then hands the empty text to the cell.
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the events queued by the Return run before the caller goes on to press a button.
    QCoreApplication::processEvents();
}

} // namespace

TEST(WholeMixNot, TheListLeavesStoppedOrdersOutAndReachesBackBillCountDays)
{
    OrderSession s;
    // The 30 here is the default billCount of OrderSession, so the two have to change together.
    const QString from = QDate::currentDate().addDays(-30).toString(QStringLiteral("yyyy-MM-dd"));
    // The text is compared as it goes out, double spaces included, so a change in its layout fails
    // the test as much as a change in its condition.
    EXPECT_TRUE(s.wasSent(QStringLiteral("select  * from WholeMixNotList where isnull(stop,0)<>1 and  djrq >='%1' "
                                         "order by DJRQ DESC,DJBH DESC")
                              .arg(from),
                          "GetDataFromServer"))
        << s.sent("GetDataFromServer").join(u'\n').toStdString();
    QStringList listed;
    for (s.header().first(); !s.header().eof(); s.header().next())
        listed << s.field("DJBH");
    for (const char* number : {"WM90001", "WM90002", "WM90003"})
        EXPECT_TRUE(listed.contains(QLatin1String(number))) << number;
    // WM90004 is a stopped order. The search tests do find it, so its absence here comes from the
    // condition on stop and not from a missing row.
    EXPECT_FALSE(listed.contains(QStringLiteral("WM90004")));
    // The first order's details: its product and its warehouses with their sums.
    s.select(QStringLiteral("WM90001"));
    EXPECT_EQ(s.products().recordCount(), 1);
    EXPECT_EQ(s.storeCodes(), (QStringList{QStringLiteral("CK02"), QStringLiteral("CK9902")}));
    // The 5 is the sum over both warehouses: 3 for CK9902, which the browsing matrix shows in a
    // later test, and 2 for CK02.
    EXPECT_EQ(s.form->findChild<QLineEdit*>(QStringLiteral("edtTotalSL"))->text(), QStringLiteral("5"));
}

// BillCount 0: the server date alone; no order of today, so every detail set opens empty and a new
// order can still be made.
TEST(WholeMixNot, AnEmptyListOpensEmptyDetailsAndNewStillWorks)
{
    // The first two arguments stay empty, so no fixture and no further change is made; just the 0
    // for BillCount differs from the other sessions.
    OrderSession s({}, {}, 0);
    EXPECT_TRUE(s.wasSent(QStringLiteral("djrq >='%1'").arg(today()), "GetDataFromServer"));
    EXPECT_TRUE(s.header().isEmpty());
    for (const char* set : {"CDS_delta", "Cds_Pro", "cds_Instore_1", "Cds_InStore"}) {
        SCOPED_TRACE(set);
        // Being open is asserted apart from being empty, because a detail set that was not opened
        // would be a different fault from one without rows.
        ASSERT_TRUE(dataSet(s.form, set)->isActive());
        EXPECT_TRUE(dataSet(s.form, set)->isEmpty());
    }
    EXPECT_TRUE(enabled(s.form, u"btnNew"));
    // Without an order in the list there is nothing to edit, while a new one can still be started.
    EXPECT_FALSE(enabled(s.form, u"btnEdit"));
    s.newOrder();
    EXPECT_TRUE(s.field("DJBH").startsWith(QStringLiteral("WM")));
    EXPECT_EQ(s.storeCodes(), (QStringList{QStringLiteral("CK02"), QStringLiteral("CK9902")}));
}

// A new order's number is drawn with "WM" alone and given back on cancel; cancelling an edit gives
// nothing back.
TEST(WholeMixNot, CancellingANewOrderGivesItsNumberBackAndAnEditNothing)
{
    OrderSession s;
    clickCaption(s.form, u8("新增"));
    const QString drawn = s.field("DJBH");
    // The literal number pins the first one drawn from the demo's rows, so an added demo order or
    // counter row may shift it.
    EXPECT_EQ(drawn, QStringLiteral("WM00001"));
    EXPECT_EQ(s.field("ZDR"), s.user());
    EXPECT_EQ(s.field("Checked"), QStringLiteral("0"));
    EXPECT_FALSE(enabled(s.form, u"btnNew"));
    EXPECT_TRUE(enabled(s.form, u"btnSave"));
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));
    // One GetInNumber call stands for one number given back. Drawing again and getting the same
    // number shows that the server took it back for reuse.
    EXPECT_EQ(s.sent("GetInNumber").size(), 1);
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.field("DJBH"), drawn);
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));

    s.select(QStringLiteral("WM90001"));
    clickCaption(s.form, u8("修改"));
    ASSERT_EQ(s.header().state(), kv::DataSetState::Edit);
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));
    // The count is still 2, one for each cancelled new order; cancelling the edit of WM90001 added
    // none, as that number stays in use.
    EXPECT_EQ(s.sent("GetInNumber").size(), 2);
    EXPECT_EQ(s.field("DJBH"), QStringLiteral("WM90001"));
}

TEST(WholeMixNot, SavingNeedsAChannelAndASendingWarehouse)
{
    // With the user's own channel blanked, the new order opens without one and the first of the
    // two checks can be reached.
    OrderSession s({}, {QStringLiteral("UPDATE UserList SET QDDM = '' WHERE ULDM = 'ADMIN'")});
    clickCaption(s.form, u8("新增"));
    ASSERT_EQ(s.field("QDDM"), QString());
    s.client.dialogs().answer(kv::mrOk, u8("请选择渠道！"));
    clickCaption(s.form, u8("保存F2"));
    s.client.dialogs().onModal(QStringLiteral("TRouteSel"),
                               [](QWidget* picker) { pickRow(picker, QStringLiteral("QDDM"), QStringLiteral("01")); });
    clickEditButton(s.form, u"edtChannel");
    EXPECT_EQ(s.field("QDDM"), QStringLiteral("01"));
    // With the channel now set, the same button gets past the first check and stops at the second,
    // which shows the order of the two.
    s.client.dialogs().answer(kv::mrOk, u8("请选择发出仓库！"));
    clickCaption(s.form, u8("保存F2"));
    // Neither refused save may have reached the server, and the order stays in insert so that the
    // operator can go on with it.
    EXPECT_TRUE(s.sent("ApplyUpdateMaster").isEmpty());
    EXPECT_EQ(s.header().state(), kv::DataSetState::Insert);
}

// Lines entered for every listed warehouse at once, priced by the product's standard price and each
// warehouse's discount; after the save the server holds the client's lines.
TEST(WholeMixNot, TheMatrixFillsEveryListedWarehouseAndTheSaveSendsTheChangeLogs)
{
    OrderSession s;
    s.newOrder();
    // A warehouse added twice stays once.
    s.addStore("CK02");
    EXPECT_EQ(s.storeCodes(), (QStringList{QStringLiteral("CK02"), QStringLiteral("CK9902")}));
    // A lower-case code finds the product; typed again it is not listed twice.
    s.typeProduct(QStringLiteral("a26001"));
    s.typeProduct(QStringLiteral("A26001"));
    EXPECT_EQ(s.products().recordCount(), 1);
    EXPECT_EQ(s.products().fieldByName(u"productid").asString(), QStringLiteral("A26001"));
    s.enterCells({{"01", "M", "2"}, {"02", "L", "1"}});
    // The standard price is 139. CK02 has the factor 1, so two pieces make 278. CK9902 has 0.8, so
    // its price is 139 times 0.8 = 111.2 and two pieces make 222.4. The last two columns stay at
    // the standard price for both: 139 and 278.
    EXPECT_EQ(s.shownLines(), (QStringList{QStringLiteral("CK02:A26001:01:M:2:139:1:278:139:278"),
                                           QStringLiteral("CK02:A26001:02:L:1:139:1:139:139:139"),
                                           QStringLiteral("CK9902:A26001:01:M:2:111.2:0.8:222.4:139:278"),
                                           QStringLiteral("CK9902:A26001:02:L:1:111.2:0.8:111.2:139:139")}));
    // The warehouse list shows the lines' sums.
    s.stores().first();
    // CK02 holds 2 + 1 = 3 pieces. The total box counts both warehouses, 3 + 3 = 6.
    EXPECT_EQ(s.stores().fieldByName(u"sl").asFloat(), 3);
    EXPECT_EQ(s.form->findChild<QLineEdit*>(QStringLiteral("edtTotalSL"))->text(), QStringLiteral("6"));

    // One warehouse alone: its cell replaced, an emptied one deleted.
    clickCaption(s.form, u8("单个仓库商品输入"));
    // In the mode for a single warehouse the matrix works on the current row of the warehouse
    // list, so the row is set before the matrix is opened.
    s.stores().locate(QStringLiteral("instorecode"), QStringLiteral("CK9902"));
    s.matrix([](QWidget* m) {
        auto* grid = kv::widgetByName<kv::StringGrid>(m, u"StringGrid1");
        // The cell at the bottom right is the grand total. Its 3 = 2 + 1 shows that the matrix
        // opened with the lines CK9902 already had, not blank.
        EXPECT_EQ(grid->cell(grid->colCount() - 1, grid->rowCount() - 1), QStringLiteral("3"));
        typeInCell(m, u"StringGrid1", QStringLiteral("01"), QStringLiteral("M"), QStringLiteral("5"));
        emptyCell(m, QStringLiteral("02"), QStringLiteral("L"));
        clickCaption(m, u8("确定"));
    });
    // The typed 5 replaces the 2 and is not added to it: 5 times 111.2 = 556 and 5 times 139 =
    // 695. The emptied cell took its line away, and both lines of CK02 are as before.
    EXPECT_EQ(s.shownLines(), (QStringList{QStringLiteral("CK02:A26001:01:M:2:139:1:278:139:278"),
                                           QStringLiteral("CK02:A26001:02:L:1:139:1:139:139:139"),
                                           QStringLiteral("CK9902:A26001:01:M:5:111.2:0.8:556:139:695")}));
    // The number is kept in a variable because the queries after the save need it whatever row is
    // current by then.
    const QString number = s.field("DJBH");
    clickCaption(s.form, u8("保存F2"));
    EXPECT_EQ(s.header().state(), kv::DataSetState::Browse);
    EXPECT_EQ(s.serverLines(number), s.shownLines());
    // The header carries the sums of its three lines: 2 + 1 + 5 = 8 pieces, 278 + 139 + 556 = 973
    // and 278 + 139 + 695 = 1112. The cast keeps decimals out of the quantity's text.
    EXPECT_EQ(s.server(QStringLiteral("select QDDM, OutStoreCode, cast(SL as int), JE, BZJE, ZDR from "
                                      "WholeMixNotList where DJBH = '%1'")
                           .arg(number)),
              QStringList{QStringLiteral("01:CK01:8:973:1112:") + s.user()});
    // The insertions, the replaced quantity and the deleted line went out together in one call.
    EXPECT_EQ(s.sent("ApplyUpdateDelta").size(), 1);
}

// The server refusing the lines: they stay pending and the order in edit; the next save completes it.
TEST(WholeMixNot, ARefusedLineSaveKeepsTheLinesPending)
{
    // The trigger refuses a quantity of 7 and nothing else, so the same session can first fail
    // with 7 and then succeed with 6.
    OrderSession s({QStringLiteral("CREATE TRIGGER refuse_lines BEFORE INSERT ON WholeMixNotListMX "
                                   "WHEN NEW.SL = 7 BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.newOrder();
    s.typeProduct(QStringLiteral("A26001"));
    s.enterCells({{"01", "M", "7"}});
    s.client.dialogs().answer(kv::mrOk, u8("明细表保存失败！"));
    clickCaption(s.form, u8("保存F2"));
    EXPECT_TRUE(s.header().isEditing());
    EXPECT_TRUE(s.lines().pendingChanges());
    // One typed cell makes two lines, one for each of the two listed warehouses, and the refusal
    // removes neither from the window.
    EXPECT_EQ(s.shownLines().size(), 2);
    const QString number = s.field("DJBH");
    EXPECT_TRUE(s.serverLines(number).isEmpty());
    // Typing over the cell changes the lines that are still pending. The next save sends them with
    // 6, which the trigger lets through, and nothing has to be entered again.
    s.enterCells({{"01", "M", "6"}});
    clickCaption(s.form, u8("保存F2"));
    EXPECT_FALSE(s.lines().pendingChanges());
    EXPECT_EQ(s.serverLines(number), s.shownLines());
}

TEST(WholeMixNot, AWarehouseWithTwoPriceTriplesShowsTwice)
{
    // The added line for CK02 is priced at 139 times 0.9 = 125.1. The warehouse list keeps lines
    // with different prices apart, so CK02 gets a second row instead of a larger sum in the first.
    OrderSession s({QStringLiteral("INSERT INTO WholeMixNotListMX (DJBH, InStoreCode, ProductID, SpProperty1, "
                                   "SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES ('WM90001', 'CK02', 'A26001', '02', "
                                   "'L', 1, 125.1, 0.9, 125.1, 139, 139)")});
    s.select(QStringLiteral("WM90001"));
    EXPECT_EQ(s.storeCodes(), (QStringList{QStringLiteral("CK02"), QStringLiteral("CK02"), QStringLiteral("CK9902")}));
}

TEST(WholeMixNot, TheMatrixOfAProductWithoutColoursOrSizesShowsTotalsAlone)
{
    // Both the colours and the sizes of the product go, which leaves the matrix its heading row
    // and column plus the totals: two rows and two columns.
    OrderSession s({}, {QStringLiteral("DELETE FROM SpGuige1 WHERE SPDM = 'A26002'"),
                        QStringLiteral("DELETE FROM SpGuige2 WHERE SPDM = 'A26002'")});
    s.newOrder();
    s.typeProduct(QStringLiteral("A26002"));
    s.matrix([](QWidget* m) {
        auto* grid = kv::widgetByName<kv::StringGrid>(m, u"StringGrid1");
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->colCount(), 2);
        EXPECT_EQ(grid->cell(0, 1), u8("合计"));
        EXPECT_EQ(grid->cell(1, 0), u8("合计"));
        clickCaption(m, u8("确定"));
    });
    // Confirming a matrix without quantities adds no lines.
    EXPECT_TRUE(s.lines().isEmpty());
}

// A blank matrix keeps its totals blank until the first Enter; the totals column's total is the
// grand total. Browsing, the matrix only shows and F2 does nothing.
TEST(WholeMixNot, TheMatrixTotalsAndItsBrowsingView)
{
    OrderSession s;
    s.newOrder();
    s.typeProduct(QStringLiteral("A26001"));
    s.matrix([](QWidget* m) {
        auto* grid = kv::widgetByName<kv::StringGrid>(m, u"StringGrid1");
        // The totals take the last column and the last row, whatever number of sizes and colours
        // the product has.
        const int totalsCol = grid->colCount() - 1;
        const int totalsRow = grid->rowCount() - 1;
        EXPECT_EQ(grid->cell(totalsCol, totalsRow), QString());
        EXPECT_EQ(grid->cell(1, totalsRow), QString());
        typeInCell(m, u"StringGrid1", QStringLiteral("01"), QStringLiteral("S"), QStringLiteral("2"));
        typeInCell(m, u"StringGrid1", QStringLiteral("02"), QStringLiteral("M"), QStringLiteral("3"));
        EXPECT_EQ(grid->cell(totalsCol, totalsRow), QStringLiteral("5"));
        // Adds up the totals of the size columns and leaves the totals column out. With it
        // included, the 5 pieces would be counted twice and give 10.
        int columns = 0;
        for (int c = 1; c < totalsCol; ++c)
            columns += grid->cell(c, totalsRow).toInt();
        EXPECT_EQ(columns, 5);
        clickCaption(m, u8("退出"));
    });
    // Leaving the matrix drops the 2 and the 3 typed into it; lines come from confirming.
    EXPECT_TRUE(s.lines().isEmpty());
    // The new order is still in insert, so it is cancelled before another order is selected for
    // the browsing part.
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));

    s.select(QStringLiteral("WM90001"));
    s.stores().locate(QStringLiteral("instorecode"), QStringLiteral("CK9902"));
    s.client.dialogs().onModal(QStringLiteral("WM_RouteInputProductDelta"), [](QWidget* m) {
        auto* grid = kv::widgetByName<kv::StringGrid>(m, u"StringGrid1");
        EXPECT_EQ(grid->cell(grid->colCount() - 1, grid->rowCount() - 1), QStringLiteral("3"));
        // In browse the matrix can be left but not confirmed. F2 is tried as well, because a key
        // could reach the confirming code past a disabled button.
        EXPECT_FALSE(buttonByCaption(m, u8("确定&F2"))->isEnabled());
        pressKeyIn(m, u"StringGrid1", Qt::Key_F2);
        EXPECT_TRUE(m->isVisible());
        clickCaption(m, u8("退出"));
    });
    auto* grid = kv::widgetByName<kv::DataGrid>(s.form, u"cxGridStore");
    // While browsing, the matrix is opened by a double-click on the warehouse grid. The signal is
    // emitted directly, and the handler registered above drives the matrix until it is left.
    emit grid->dblClick();
    EXPECT_FALSE(s.lines().pendingChanges());
}

// A cell that is no whole number is refused in the cell and the line stays as it was.
TEST(WholeMixNot, ACellThatIsNoWholeNumberIsRefusedInTheCell)
{
    OrderSession s;
    s.newOrder();
    s.typeProduct(QStringLiteral("A26001"));
    // Allows whatever message the refused 1.5 raises, so its wording is not pinned here.
    s.client.dialogs().allowMessages(kv::mrOk);
    s.matrix([](QWidget* m) {
        typeInCell(m, u"StringGrid1", QStringLiteral("01"), QStringLiteral("S"), QStringLiteral("1.5"));
        clickCaption(m, u8("退出"));
    });
    EXPECT_TRUE(s.lines().isEmpty());
}

TEST(WholeMixNot, CheckSendsTheStatementAndMarksTheRowOnlyAfterTheServerTookIt)
{
    OrderSession s;
    s.select(QStringLiteral("WM90001"));
    // An unchecked order can be checked but not yet executed. After the check it is the other way
    // round: edit and stop are off and execute is on.
    EXPECT_TRUE(enabled(s.form, u"confirm"));
    EXPECT_FALSE(enabled(s.form, u"Execute"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据发出操作"));
    clickCaption(s.form, u8("审核"));
    // The user and the date are part of the text the client builds, so the test puts in the same
    // two values.
    EXPECT_TRUE(s.wasSent(QStringLiteral("update WholeMixNotList set Checked=1,Checker='%1',CheckTime='%2' Where "
                                         "DJBH='WM90001'")
                              .arg(s.user(), today())));
    EXPECT_EQ(s.field("Checked"), QStringLiteral("1"));
    EXPECT_FALSE(enabled(s.form, u"btnEdit"));
    EXPECT_FALSE(enabled(s.form, u"Stop"));
    EXPECT_TRUE(enabled(s.form, u"Execute"));
    // The window's row alone would not prove the check, as the client marks it itself; the
    // server's row is read for that.
    EXPECT_EQ(s.server(QStringLiteral("select Checked, Checker from WholeMixNotList where DJBH = 'WM90001'")),
              QStringList{QStringLiteral("1:") + s.user()});
}

TEST(WholeMixNot, ARefusedCheckOrStopIsReportedAndLeavesTheRow)
{
    // The trigger refuses any update of the order list. The session's own setup still works,
    // because it updates another table.
    OrderSession s({QStringLiteral("CREATE TRIGGER refuse_state BEFORE UPDATE ON WholeMixNotList "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.select(QStringLiteral("WM90001"));
    // The answers are given in the order the messages come: first the question, then the report
    // that the server refused.
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据发出操作")).answer(kv::mrOk, u8("审核未被服务器接受！"));
    clickCaption(s.form, u8("审核"));
    EXPECT_EQ(s.field("Checked"), QStringLiteral("0"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据终止操作")).answer(kv::mrOk, u8("终止未被服务器接受！"));
    clickCaption(s.form, u8("终止"));
    EXPECT_EQ(s.field("Stop"), QStringLiteral("0"));
    // A state left pending in the header would go out with a later save, although the operator was
    // told it had been refused.
    EXPECT_FALSE(s.header().pendingChanges());
}

// Checked on another workstation: edit, delete and stop are refused by the server's state.
TEST(WholeMixNot, AnOrderCheckedElsewhereIsNeitherEditedDeletedNorStopped)
{
    OrderSession s;
    s.select(QStringLiteral("WM90001"));
    ASSERT_EQ(s.field("Checked"), QStringLiteral("0"));
    // The window still shows the order as unchecked, so its buttons stay enabled. The refusals
    // below therefore have to come from asking the server at the moment of the click.
    s.server(QStringLiteral("update WholeMixNotList set Checked = '1' where DJBH = 'WM90001'"));
    s.client.dialogs().answer(kv::mrOk, kChecked);
    clickCaption(s.form, u8("修改"));
    EXPECT_EQ(s.header().state(), kv::DataSetState::Browse);
    s.client.dialogs().answer(kv::mrOk, kChecked);
    clickCaption(s.form, u8("删除"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据终止操作")).answer(kv::mrOk, kChecked);
    clickCaption(s.form, u8("终止"));
    // One query checks two things: the 0 says the order was not stopped, the count of 1 that it
    // was not deleted.
    EXPECT_EQ(s.server(QStringLiteral("select Stop, count(*) from WholeMixNotList where DJBH = 'WM90001' group by "
                                      "Stop")),
              QStringList{QStringLiteral("0:1")});
    EXPECT_EQ(s.serverLines(QStringLiteral("WM90001")).size(), 2);
}

// Edited here while another workstation checks the order: the header is refused, the lines typed here
// are dropped with it (none left for a later save), and the window shows the order as the server holds it.
TEST(WholeMixNot, ASaveAfterAnotherWorkstationCheckedTheOrderDropsTheLineEdits)
{
    OrderSession s;
    s.select(QStringLiteral("WM90001"));
    // Taken before the edit, to compare both the server and the window with it at the end.
    const QStringList before = s.serverLines(QStringLiteral("WM90001"));
    clickCaption(s.form, u8("修改"));
    s.typeProduct(QStringLiteral("A26001"));
    s.enterCells({{"01", "M", "4"}});
    ASSERT_TRUE(s.lines().pendingChanges());
    // The check arrives after the edit has begun. The question at the start of the edit therefore
    // passed, and the conflict can show up no earlier than at the save.
    s.server(QStringLiteral("update WholeMixNotList set Checked = '1' where DJBH = 'WM90001'"));
    const QString changed = u8("单据WM90001已被其他用户修改，本次保存被取消，已重新读取该单据！");
    s.client.dialogs().answer(kv::mrOk, changed);
    clickCaption(s.form, u8("保存F2"));
    // The message also has to be the last one shown, so no second report about the lines may
    // follow it.
    EXPECT_EQ(s.client.dialogs().lastText(), changed);
    EXPECT_EQ(s.serverLines(QStringLiteral("WM90001")), before);
    // The quantity is still 5, without the 4 pieces typed for each warehouse, and the 1 is the
    // check made by the other workstation.
    EXPECT_EQ(s.server(QStringLiteral("select cast(SL as int), Checked from WholeMixNotList where DJBH = 'WM90001'")),
              QStringList{QStringLiteral("5:1")});
    EXPECT_FALSE(s.header().pendingChanges());
    EXPECT_FALSE(s.lines().pendingChanges());
    EXPECT_EQ(s.field("Checked"), QStringLiteral("1"));
    // before was read from the server. The window showing the same lines means that the typed ones
    // are gone from its set and not just unsent.
    EXPECT_EQ(s.shownLines(), before);
}

TEST(WholeMixNot, StopMarksTheOrderAfterTheServerTookIt)
{
    OrderSession s;
    s.select(QStringLiteral("WM90001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据终止操作"));
    clickCaption(s.form, u8("终止"));
    EXPECT_TRUE(
        s.wasSent(QStringLiteral("update WholeMixNotList set stop=1,stoper='%1',Stoptime='%2' where djbh='WM90001'")
                      .arg(s.user(), today())));
    EXPECT_EQ(s.field("Stop"), QStringLiteral("1"));
    // A stopped order can no longer be checked.
    EXPECT_FALSE(enabled(s.form, u"confirm"));
    // The server already holds the stop, so the mark in the window's row must not count as a
    // change that still has to be saved.
    EXPECT_FALSE(s.header().pendingChanges());
}

// Delete sends lines, picking list and header in one text; a refusal removes nothing.
TEST(WholeMixNot, DeleteIsOneTextAndARefusalRemovesNothing)
{
    {
        // The trigger guards the header alone, whose deletion comes last in the text. The inner
        // block closes this session before the second one, which has no trigger, is built.
        OrderSession s({QStringLiteral("CREATE TRIGGER keep_order BEFORE DELETE ON WholeMixNotList "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
        s.select(QStringLiteral("WM90001"));
        s.client.dialogs()
            .answer(kv::mrYes, u8("当前终端配货单将被删除"))
            .answer(kv::mrOk, u8("删除失败！操作终止！可能链接服务器失败！"));
        clickCaption(s.form, u8("删除"));
        EXPECT_EQ(s.field("DJBH"), QStringLiteral("WM90001"));
        EXPECT_EQ(s.lines().recordCount(), 2);
        // Both lines are still on the server although their deletion stands before the refused
        // one, so the text takes effect as a whole or not at all.
        EXPECT_EQ(s.serverLines(QStringLiteral("WM90001")).size(), 2);
    }
    OrderSession s;
    s.select(QStringLiteral("WM90001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前终端配货单将被删除"));
    clickCaption(s.form, u8("删除"));
    // The three statements follow each other in one string, with the lines and the picking list
    // ahead of the header they belong to.
    EXPECT_TRUE(s.wasSent(QStringLiteral("delete from WholeMixNotListMX where rtrim(djbh)='WM90001' delete from "
                                         "PH_PeihuoProductlist where rtrim(djbh)='WM90001' delete from "
                                         "WholeMixNotList where rtrim(djbh)='WM90001'")));
    // The window has moved on to another row, so the deleted order is no longer the current one.
    EXPECT_NE(s.field("DJBH"), QStringLiteral("WM90001"));
    EXPECT_TRUE(s.server(QStringLiteral("select DJBH from WholeMixNotList where DJBH = 'WM90001'")).isEmpty());
    EXPECT_TRUE(s.serverLines(QStringLiteral("WM90001")).isEmpty());
}

// Execute hands the order to the server, which makes its notices; a second execution makes nothing.
TEST(WholeMixNot, ExecuteMakesTheNoticesAndMarksTheOrder)
{
    OrderSession s;
    s.select(QStringLiteral("WM90002"));
    // WM90002 is checked and not yet executed, the state in which the button is on.
    ASSERT_TRUE(enabled(s.form, u"Execute"));
    clickCaption(s.form, u8("执行"));
    EXPECT_EQ(s.sent("WholeMixOrdExe").size(), 1);
    EXPECT_TRUE(s.wasSent(QStringLiteral("update WholeMixNotList set Executed=1,Executer='%1',ExecuteTime='%2' Where "
                                         "DJBH='WM90002'")
                              .arg(s.user(), today())));
    EXPECT_EQ(s.field("Executed"), QStringLiteral("1"));
    EXPECT_FALSE(enabled(s.form, u"Execute"));
    // The two receivers end up in different tables: CK02 as a warehouse notice, CK9902 as a
    // channel notice under D9902. With union all a notice made twice would show as an extra row.
    EXPECT_EQ(s.server(QStringLiteral("select DM1 from PeihuoStoNotList where DJGL = 'WM90002' union all select DM1 "
                                      "from RoutePeihuoNotList where DJGL = 'WM90002'")),
              (QStringList{QStringLiteral("CK02"), QStringLiteral("D9902")}));
}

// Executed on another workstation meanwhile: the server refuses, nothing changes and nothing is shown.
TEST(WholeMixNot, AnExecutionTheServerRefusesLeavesTheOrderUnexecuted)
{
    OrderSession s;
    s.select(QStringLiteral("WM90002"));
    // The stop is set on the server behind the window's back. The button is still enabled, so the
    // press goes through and the order is turned down by its state on the server.
    s.server(QStringLiteral("update WholeMixNotList set Stop = '1' where DJBH = 'WM90002'"));
    clickCaption(s.form, u8("执行"));
    EXPECT_EQ(s.field("Executed"), QStringLiteral("0"));
    EXPECT_FALSE(s.wasSent(QStringLiteral("set Executed=1")));
    EXPECT_TRUE(s.server(QStringLiteral("select DJBH from PeihuoStoNotList where DJGL = 'WM90002'")).isEmpty());
    // No dialog text at all may have been recorded, neither a question nor a report.
    EXPECT_TRUE(s.client.dialogs().texts().isEmpty());
}

// A checked order whose lines hold nothing to send is refused with a message naming it: no notice, not
// executed.
TEST(WholeMixNot, AnOrderWithoutLinesIsRefusedWithAMessage)
{
    OrderSession s;
    s.select(QStringLiteral("WM90002"));
    // The lines stay in the table and just their quantity becomes 0, so what decides is a quantity
    // other than zero and not the number of rows.
    s.server(QStringLiteral("update WholeMixNotListMX set SL = 0 where DJBH = 'WM90002'"));
    s.client.dialogs().answer(kv::mrOk, u8("单据WM90002没有数量不为零的明细，不能执行！"));
    clickCaption(s.form, u8("执行"));
    EXPECT_EQ(s.field("Executed"), QStringLiteral("0"));
    EXPECT_FALSE(s.wasSent(QStringLiteral("set Executed=1")));
    // Both notice tables are searched, because an order can make notices in either of them.
    EXPECT_TRUE(s.server(QStringLiteral("select DJBH from PeihuoStoNotList where DJGL = 'WM90002' union all select "
                                        "DJBH from RoutePeihuoNotList where DJGL = 'WM90002'"))
                    .isEmpty());
}

namespace {

kv::Form* searchWindow()
{
    // The search window is found among the open forms, as clicking 查找 returns while it stays open.
    // A null result means that no such window is open.
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"WM_RouteSearch")
            return f;
    return nullptr;
}

// Chooses the item of that caption in a state group of the search window.
void chooseState(kv::Form* window, const char16_t* group, const QString& caption)
{
    // A caption that matches no button clicks nothing and reports nothing, so the former choice
    // would stay.
    for (QRadioButton* item : kv::widgetByName<QWidget>(window, group)->findChildren<QRadioButton*>())
        if (item->text() == caption)
            item->click();
}

QStringList found(kv::Form* window)
{
    // Walks the result set of the search window, which moves its cursor, and sorts the numbers so
    // that the order of the result does not matter.
    QStringList numbers;
    kv::DataSet* rows = dataSet(window, "CDS_main");
    for (rows->first(); !rows->eof(); rows->next())
        numbers << rows->fieldByName("DJBH").asString().trimmed();
    numbers.sort();
    return numbers;
}

} // namespace

// "检索": each input's condition in its place; the number typed upper-cased and quoted; blank dates
// add nothing; stopped orders are found.
TEST(WholeMixNotSearch, TheConditionsOfTheInputs)
{
    OrderSession s;
    clickCaption(s.form, u8("查找"));
    kv::Form* window = searchWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), u8("单据检索"));
    const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    const struct {
        const char* what;
        const char* number;
        QString from;
        const char* state; // a radio button's caption, or ""
        QString condition;
        QStringList numbers;
    } cases[] = {
        {"a lower-case number",
         "wm90001",
         {},
         "",
         QStringLiteral(" and djbh='WM90001' order by"),
         {QStringLiteral("WM90001")}},
        {"a quote kept", "WM9'1", {}, "", QStringLiteral(" and djbh='WM9''1' order by"), {}},
        {"a start date",
         "",
         yesterday,
         "",
         QStringLiteral(" and djrq>='%1' order by").arg(yesterday),
         {QStringLiteral("WM90001")}},
        {"unexecuted and stopped too",
         "",
         {},
         "未审核",
         QStringLiteral(" and (Checked=0 or Checked is null)  order by"),
         {QStringLiteral("WM90001"), QStringLiteral("WM90004")}},
    };
    // One window serves all the cases, so each round sets every input again. A number or state
    // left over from the round before would add its condition to the next text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kv::widgetByName<QLineEdit>(window, u"cxTextEdit1")->clear();
        typeKeys(window, u"cxTextEdit1", QString::fromUtf8(c.number));
        kv::widgetByName<QLineEdit>(window, u"cxButtonEdit4")->setText(c.from);
        kv::widgetByName<QLineEdit>(window, u"cxButtonEdit5")->clear();
        chooseState(window, u"cxRadioGroup1", *c.state != 0 ? u8(c.state) : u8("全部"));
        clickCaption(window, u8("检索"));
        // The texts of earlier rounds are still in the list, so the last one is the text of this
        // search.
        const QString sent = s.sent("GetDataFromServer").last();
        // The 1=1 lets each condition start with "and". The expected text runs without a gap from
        // the select to "order by", so a further condition in between would fail the case. The
        // typed WM9'1 shows up as 'WM9''1', with its quote doubled.
        EXPECT_TRUE(sent.contains(QStringLiteral("select * from VW_WholeMixNotList where (1=1) ") + c.condition))
            << sent.toStdString();
        if (c.from.isEmpty()) {
            EXPECT_FALSE(sent.contains(QStringLiteral("djrq"))) << sent.toStdString();
        }
        const QStringList got = found(window);
        // The numbers must be among the rows found, and more rows may be there; a case with an
        // empty list expects no row at all.
        for (const QString& n : c.numbers) {
            EXPECT_TRUE(got.contains(n)) << n.toStdString();
        }
        if (c.numbers.isEmpty()) {
            EXPECT_TRUE(got.isEmpty());
        }
    }
    window->close();
}

// The chosen orders, stopped ones included, go back to the order window's list; none chosen says so.
TEST(WholeMixNotSearch, TheChosenOrdersGoBackToTheList)
{
    OrderSession s;
    clickCaption(s.form, u8("查找"));
    kv::Form* window = searchWindow();
    ASSERT_NE(window, nullptr);
    // No demo order has this number, so the search comes back empty.
    typeKeys(window, u"cxTextEdit1", QStringLiteral("WM99999"));
    clickCaption(window, u8("检索"));
    // An empty result: 全部记录 does nothing.
    window->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_NE(searchWindow(), nullptr);
    kv::widgetByName<QLineEdit>(window, u"cxTextEdit1")->clear();
    chooseState(window, u"cxRadioGroup1", u8("未审核"));
    clickCaption(window, u8("检索"));
    // WM90004 is stopped and missing from the order window's own list, yet the search finds it
    // with the other unchecked orders.
    const QStringList unchecked{QStringLiteral("WM90001"), QStringLiteral("WM90004"), QStringLiteral("WM90005"),
                                QStringLiteral("WM90006")};
    ASSERT_EQ(found(window), unchecked);
    // The selection is cleared first, so that the request for chosen rows has none to take and
    // this message appears.
    s.client.dialogs().answer(kv::mrOk, u8("请选择需要检索的记录！"));
    kv::widgetByName<kv::DataGrid>(window, u"DBGridEh1")->clearSelection();
    window->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    window->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    QString handedBack;
    // Picks the hand-back query out of the texts sent. The cut starts at its select and ends
    // behind "Order by DJBH", which is 13 characters long, hence the position of that part plus 13
    // minus the start.
    for (const QString& sent : s.sent("GetDataFromServer"))
        if (const qsizetype at = sent.indexOf(QStringLiteral("select * from WholeMixNotList where  djbh in")); at >= 0)
            handedBack = sent.mid(at, sent.indexOf(QStringLiteral("Order by DJBH"), at) + 13 - at);
    EXPECT_TRUE(handedBack.startsWith(QStringLiteral("select * from WholeMixNotList where  djbh in ('")))
        << handedBack.toStdString();
    EXPECT_TRUE(handedBack.endsWith(QStringLiteral("') Order by DJBH"))) << handedBack.toStdString();
    // The place of a number in the list is not pinned, just that it is there with its own quotes.
    for (const QString& n : unchecked)
        EXPECT_TRUE(handedBack.contains(QLatin1Char('\'') + n + QLatin1Char('\''))) << n.toStdString();
    // Lets queued events run, so that the list has been handed over before its rows are counted.
    QTest::qWait(0);
    EXPECT_EQ(s.header().recordCount(), unchecked.size());
    // The usual list leaves this stopped order out, so finding it shows that the handed-back rows
    // replaced that list unfiltered.
    EXPECT_TRUE(s.header().locate(QStringLiteral("DJBH"), QStringLiteral("WM90004")));
    s.select(QStringLiteral("WM90001"));
    EXPECT_EQ(s.lines().recordCount(), 2);
}

TEST(WholeMixNot, ASecondPressWhileTheExecutionRunsDoesNothing)
{
    OrderSession s;
    s.select(QStringLiteral("WM90002"));
    // Pressed again while the first press's call lets events through.
    QTimer::singleShot(0, s.form, [&s] { kv::clickButton(s.form, u"Execute"); });
    clickCaption(s.form, u8("执行"));
    // The second press neither repeats the call nor waits to run after the first; the server holds
    // a single notice for CK02.
    EXPECT_EQ(s.sent("WholeMixOrdExe").size(), 1);
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from PeihuoStoNotList where DJGL = 'WM90002'")),
              QStringList{QStringLiteral("1")});
}

// The list's two filter groups, each replacing the other's filter.
TEST(WholeMixNot, TheListFiltersByCheckAndExecution)
{
    OrderSession s;
    // Keeps to the demo orders by the start of their number. The stopped WM90004 appears in none
    // of the cases, because the list did not load it.
    const auto listed = [&s] {
        QStringList numbers;
        for (s.header().first(); !s.header().eof(); s.header().next())
            if (s.field("DJBH").startsWith(QStringLiteral("WM900")))
                numbers << s.field("DJBH");
        numbers.sort();
        return numbers;
    };
    // Finds the choice by the title of its group and its caption, as both groups contain similar
    // captions, and then presses the button that applies that group's filter.
    const auto choose = [&s](const char* group, const char* caption, const char16_t* button) {
        for (QGroupBox* box : s.form->findChildren<QGroupBox*>())
            if (box->title() == u8(group))
                for (QRadioButton* item : box->findChildren<QRadioButton*>())
                    if (item->text() == u8(caption))
                        item->click();
        kv::clickButton(s.form, button);
    };
    const struct {
        const char* group;
        const char* caption;
        const char16_t* button;
        QStringList numbers;
    } cases[] = {
        {"审核", "审核", u"btnCheckFilter", {QStringLiteral("WM90002"), QStringLiteral("WM90003")}},
        {"审核",
         "未审核",
         u"btnCheckFilter",
         {QStringLiteral("WM90001"), QStringLiteral("WM90005"), QStringLiteral("WM90006")}},
        {"执行", "执行", u"btnExecuteFilter", {QStringLiteral("WM90003")}},
        {"执行",
         "未执行",
         u"btnExecuteFilter",
         {QStringLiteral("WM90001"), QStringLiteral("WM90002"), QStringLiteral("WM90005"), QStringLiteral("WM90006")}},
        {"执行",
         "全部",
         u"btnExecuteFilter",
         {QStringLiteral("WM90001"), QStringLiteral("WM90002"), QStringLiteral("WM90003"), QStringLiteral("WM90005"),
          QStringLiteral("WM90006")}},
    };
    // The order of the cases matters. The third follows a filter on unchecked orders and expects
    // WM90003, which is checked; had the earlier filter stayed in force, the list would be empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + c.caption);
        choose(c.group, c.caption, c.button);
        EXPECT_EQ(listed(), c.numbers);
    }
}

// The matrix's keys: letters are swallowed; Enter writes the cell and moves on as Tab does; Enter in
// the totals column of the last colour confirms.
TEST(WholeMixNot, TheMatrixKeysAndTheLastEnterConfirms)
{
    OrderSession s;
    s.newOrder();
    s.typeProduct(QStringLiteral("A26001"));
    s.matrix([](QWidget* m) {
        auto* grid = kv::widgetByName<kv::StringGrid>(m, u"StringGrid1");
        // Of the characters x2-y just the 2 reaches the cell, so the minus sign is swallowed along
        // with the letters.
        typeInCell(m, u"StringGrid1", QStringLiteral("01"), QStringLiteral("S"), QStringLiteral("x2-y"));
        int sCol = -1;
        for (int c = 1; c < grid->colCount(); ++c)
            if (grid->cell(c, 0) == u"S")
                sCol = c;
        ASSERT_GT(sCol, 0);
        EXPECT_EQ(grid->cell(sCol, 1), QStringLiteral("2"));
        // After the Enter the cursor is in the same row, one column to the right.
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_EQ(grid->currentColumn(), sCol + 1);
        // The last colour's totals cell: Enter there confirms.
        grid->setCurrentCell(grid->rowCount() - 2, grid->colCount() - 1);
        // The last row holds the totals, so the last colour is at rowCount minus 2. setCurrentCell
        // takes the row first, unlike cell(). The handler presses no button after this: the Enter
        // itself has to close the matrix.
        QTest::keyClick(grid, Qt::Key_Return);
        QCoreApplication::processEvents();
    });
    // Lines exist for both warehouses, which shows that the last Enter confirmed the matrix and
    // did not just leave it.
    EXPECT_EQ(s.shownLines(), (QStringList{QStringLiteral("CK02:A26001:01:S:2:139:1:278:139:278"),
                                           QStringLiteral("CK9902:A26001:01:S:2:111.2:0.8:222.4:139:278")}));
}

// The party boxes show the code while focused, so that one can be typed while editing, and the name
// otherwise; browsing they cannot be typed into.
TEST(WholeMixNot, AChannelOrWarehouseCodeCanBeTypedIntoTheHeader)
{
    OrderSession s;
    s.select(QStringLiteral("WM90001"));
    auto* channel = kv::widgetByName<QLineEdit>(s.form, u"edtChannel");
    auto* store = kv::widgetByName<QLineEdit>(s.form, u"edtOutStore");
    // While browsing the box is read-only and, without the focus, shows the name instead of the
    // code.
    EXPECT_TRUE(channel->isReadOnly());
    EXPECT_EQ(store->text(), u8("总部成品仓"));
    clickCaption(s.form, u8("修改"));
    ASSERT_TRUE(s.header().isEditing());
    // The empty name for CK02 means that its text is not pinned; the round then checks just that
    // the box no longer shows the code.
    const struct {
        QLineEdit* box;
        const char* field;
        QString typed;
        QString name;
    } cases[] = {
        {channel, "QDDM", QStringLiteral("0102"), u8("华东代理")},
        {store, "OutStoreCode", QStringLiteral("CK02"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_FALSE(c.box->isReadOnly());
        // The focus events are sent to the box directly, so the test does not depend on its window
        // being the active one on the desktop.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c.box, &in);
        EXPECT_EQ(c.box->text(), s.field(c.field));
        c.box->selectAll();
        QTest::keyClicks(c.box, c.typed);
        // The field already holds the typed code while the box still has the focus, so it does not
        // take leaving the box to store it.
        EXPECT_EQ(s.field(c.field), c.typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c.box, &out);
        EXPECT_NE(c.box->text(), c.typed);
        if (!c.name.isEmpty()) {
            EXPECT_EQ(c.box->text(), c.name);
        }
    }
    clickCaption(s.form, u8("保存F2"));
    // What the server holds are the two codes, not the names that the boxes show after losing the
    // focus.
    EXPECT_EQ(s.server(QStringLiteral("select QDDM, OutStoreCode from WholeMixNotList where DJBH = 'WM90001'")),
              QStringList{QStringLiteral("0102:CK02")});
}

// Orders handed back by a double-click bring the open batch picking window to the front, whichever
// window opened the search.
TEST(WholeMixNotSearch, AHandBackBringsTheBatchPickingWindowToTheFront)
{
    OrderSession s;
    kv::Form* picking = s.client.openForm(QStringLiteral("TFrmBatchPicking"));
    ASSERT_NE(picking, nullptr);
    // Opening the picking window may have put it in front. The order window is activated again, so
    // that the change at the end can be put down to the hand-back.
    kv::application().mdiHost()->activateMdiChild(s.form);
    clickCaption(s.form, u8("查找"));
    kv::Form* window = searchWindow();
    ASSERT_NE(window, nullptr);
    typeKeys(window, u"cxTextEdit1", QStringLiteral("WM90001"));
    clickCaption(window, u8("检索"));
    // The double-click hands back the selected rows, so they are selected first; the number typed
    // above leaves one.
    kv::widgetByName<kv::DataGrid>(window, u"DBGridEh1")->selectAllRows();
    emit kv::widgetByName<kv::DataGrid>(window, u"DBGridEh1")->dblClick();
    QTest::qWait(0);
    EXPECT_EQ(s.header().recordCount(), 1);
    EXPECT_EQ(kv::application().mdiHost()->activeMdiChild(), picking);
    s.client.dialogs().allowMessages(kv::mrYes);
    // This window was opened by the test itself and is closed here, before the session's
    // destructor closes the order window.
    picking->close();
}
