/*
 * Drives the transfer document entry form through its real widgets and checks what lands in its
 * datasets and on the test server. EntrySession prepares the data, opens the form and wraps the
 * operator's clicks, while the free helpers work the colour and size matrix of the product dialog.
 * A test registers its answer or dialog handler first and then makes the click that raises the
 * dialog, since a modal dialog holds up the code that opened it. Results are read as colon-joined
 * strings, from the form's datasets while editing and from the server after a save.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "TransferTestText_p.h"

namespace {

using namespace kvtest::FormSteps;

// 'TODAY' stands for the day. A saved document whose product line 1150 (A26001 black S) sends to CK02, and one with
// line 2003.
const QStringList NumberedDocuments = {
    QStringLiteral("INSERT INTO WholeTransferManagent (DJBH, DJRQ, ZDR, ZDRQ, Checked, Executed, Stop, SL, JE, BZJE) "
                   "VALUES ('WT99001', 'TODAY', '系统管理员', "
                   "'TODAY', '0', '0', '0', 1, 139, 139), ('WT99002', "
                   "'TODAY', '系统管理员', 'TODAY', '0', '0', '0', 1, 139, 139)"),
    QStringLiteral(
        "INSERT INTO WholeTransferManagent_In (djbh, spxh, ProductID, SpProperty1, SpProperty2, productsave, "
        "InStoreCode, zk, InstoreSave, InstoreXh) VALUES ('WT99001', 1150, 'A26001', '01', 'S', '1', "
        "'CK02', 1, '1', 101), ('WT99002', 2003, 'A26001', '01', 'S', '1', 'CK02', 1, '1', 101)"),
    QStringLiteral("INSERT INTO WholeTransferManagent_Out (DJBH, spxh, InStoreCode, OutStoreCode, ProductID, "
                   "SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES ('WT99001', 1150101001, 'CK02', "
                   "'CK0101', 'A26001', '01', 'S', 1, 139, 1, 139, 139, 139), ('WT99002', 23101001, 'CK02', "
                   "'CK0101', 'A26001', '01', 'S', 1, 139, 1, 139, 139, 139)"),
};

// WT90002 (two lines of the T-shirt to CK02 and CK9902 from CK0101) back before its check.
const QStringList UncheckedDocument = {
    QStringLiteral("UPDATE WholeTransferManagent SET Checked = '0', Checker = NULL, CheckTime = NULL WHERE DJBH = "
                   "'WT90002'")};

// Holds one client session and its open form for the length of a test. The constructor leaves the
// form open but not editing, so a test begins with newDocument() or edit(). The destructor closes
// the form whatever state the test left it in, including an early return from a failed ASSERT.
struct EntrySession {
    // The statements run on the demo company before the form opens.
    explicit EntrySession(const QStringList& sql = {}) : client(adminSession())
    {
        {
            // The connection lives in its own block, so its handle is gone before the module loads
            // and the form opens. The statement is copied because replace() changes the string in
            // place. The pattern includes the quotes around TODAY, and the doubled quotes in the
            // date format come out as single ones, so the result is again a quoted SQL literal,
            // with the time at midnight.
            auto c = client.server().connect();
            for (const QString& statement : sql)
                kvtest::query(*c, QString(statement).replace(
                                      QStringLiteral("'TODAY'"),
                                      QDate::currentDate().toString(QStringLiteral("''yyyy-MM-dd 00:00:00''"))));
        }
        // The module is loaded before its form class is asked for by name. Both come after the
        // statements, so the form opens on the prepared rows.
        client.loadModule(QStringLiteral("TransferModule"));
        form = client.openForm(QStringLiteral("TFrmWholeMusterFreight"));
    }
    // Works in a fixed order: let questions through, leave edit mode, close, then carry out the
    // queued deletions. Members are destroyed after this body, so the client still exists while
    // the form goes.
    ~EntrySession()
    {
        // Cancelling an unsaved document asks for confirmation. This must be set before the click
        // below, or the question would meet no prepared answer.
        client.dialogs().allowMessages(kv::mrYes);
        if (form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"))->isEditing())
            clickCaption(form, u8("取消"));
        // Deletions queued with deleteLater normally wait for the event loop. Sending the
        // DeferredDelete events by hand carries them out here, before the client is destroyed.
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The destructor closes the form, so a copy would close the same form a second time.
    EntrySession(const EntrySession&) = delete;
    EntrySession& operator=(const EntrySession&) = delete;

    // The result is dereferenced at once, so the name must be that of a dataset the form has.
    kv::DataSet& set(const char* name) const { return *dataSet(form, name); }
    // Turns a dataset into one string per row, with trimmed cells joined by colons in the order of
    // the given fields. A row with spxh 1001 and code CK02 becomes 1001:CK02, and an empty dataset
    // gives an empty list. Row order is kept, so comparing the lists checks the order too.
    QStringList rows(const char* name, const QStringList& fields) const
    {
        kv::DataSet& s = set(name);
        QStringList out;
        for (int row = 0; row < s.recordCount(); ++row) {
            QStringList cells;
            // Values are read by row number and field index. Trimming keeps padding in character
            // columns out of the expected strings.
            for (const QString& f : fields)
                cells << s.valueAt(row, s.fieldByName(f).index()).toString().trimmed();
            out << cells.join(u':');
        }
        return out;
    }
    // The product lines as number:product:colour:size:productsave. The last part is 0 for a line
    // without receiving warehouses and becomes 1 once one is added, as in 1001:A26001:01:M:1.
    QStringList lines() const
    {
        return rows("cds_Instore_1",
                    {QStringLiteral("spxh"), QStringLiteral("productid"), QStringLiteral("spproperty1"),
                     QStringLiteral("spproperty2"), QStringLiteral("productsave")});
    }
    // The warehouses of the current product line, so the answer changes with clickLine(). To see
    // those of the whole document, the tests read Cds_Inst instead.
    QStringList stores() const
    {
        return rows("Cds_InStore",
                    {QStringLiteral("instorexh"), QStringLiteral("instorecode"), QStringLiteral("instoresave")});
    }
    // Asks the server directly, past the form's datasets, so it shows what a save really wrote.
    QStringList server(const QString& sql) { return column(client.server(), sql); }
    void select(const QString& number) { clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), number); }
    void newDocument() { clickCaption(form, u8("新增")); }
    // Selects the saved document in the list and puts it into edit mode. An ASSERT returns from
    // the function it stands in, so a failure here is recorded but the calling test goes on.
    void edit(const QString& number)
    {
        select(number);
        clickCaption(form, u8("修改"));
        ASSERT_TRUE(set("CDS_main").isEditing());
    }
    void clickLine(const QString& spxh) { clickRow(form, u"cxGridPro", QStringLiteral("spxh"), spxh); }
    void clickStore(const QString& code) { clickRow(form, u"cxGridStore", QStringLiteral("instorecode"), code); }
    // The product code typed and Enter pressed; the matrix it opens driven.
    void typeProduct(const QString& code, std::function<void(QWidget*)> drive)
    {
        // The handler is registered before Enter is pressed, because the matrix opens inside that
        // key press. A null drive is for codes the form refuses with a message, where no matrix
        // appears.
        if (drive)
            client.dialogs().onModal(QStringLiteral("FrmProductSelect"), std::move(drive));
        // The code box and the scan box belong to different radio buttons, and the code box is
        // disabled while scanning is chosen. The mode therefore has to be switched before typing.
        clickRadio(u"RadioButton5");
        typeKeys(form, u"cxButtonEdit1", code);
        pressKeyIn(form, u"cxButtonEdit1");
    }
    void scan(const QString& code)
    {
        clickRadio(u"RadioButton6");
        typeKeys(form, u"edttm", code);
        pressKeyIn(form, u"edttm");
    }
    void clickRadio(QStringView name)
    {
        auto* radio = kv::widgetByName<QAbstractButton>(form, name);
        // A button already checked is left alone. The click goes near the left edge, at the
        // indicator, because the default centre of a wide radio button can lie outside the area
        // that reacts.
        if (radio != nullptr && !radio->isChecked())
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
    }
    void addStores(const QStringList& codes)
    {
        // The codes are captured by value, so the nested callbacks hold their own copy however
        // late they run.
        client.dialogs().onModal(QStringLiteral("TStorageSel"), [codes](QWidget* picker) {
            auto* count = picker->findChild<QLabel*>(QStringLiteral("lblCount"));
            auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
            // Rows can be picked once the count label has text and the grid has rows, so the
            // picking waits for both. Clicking earlier could find an empty grid.
            whenReady(
                picker, [count, grid] { return count != nullptr && !count->text().isEmpty() && grid->rowCount() > 0; },
                [picker, codes] {
                    // EXPECT is used so that a code not found is reported by name while the rest
                    // are still picked and the dialog is still confirmed. Leaving early would keep
                    // the modal picker open.
                    for (const QString& code : codes)
                        EXPECT_TRUE(kvtest::doubleClickPickerRow(picker, QStringLiteral("storageID"), code))
                            << code.toStdString();
                    clickCaption(picker, u8("确定"));
                });
        });
        clickCaption(form, u8("新增仓库"));
    }
    // Deletes the current warehouse of the current line, or keeps it when the answer is mrNo. The
    // answer is queued before the click because the question appears during it.
    void deleteStore(kv::ModalResult answer)
    {
        client.dialogs().answer(answer, u8("当前选中调入仓将被删除"));
        clickCaption(form, u8("删除仓库"));
    }
    // The pop-up menu item of a grid, as the operator right-clicks it.
    void popUp(QStringView grid, const char* action)
    {
        // The menu items are the grid's own actions, so the wanted one is found by object name and
        // triggered without showing a menu. It acts on the current row, which the test selects
        // beforehand.
        auto* g = kv::widgetByName<kv::DataGrid>(form, grid);
        QAction* item = nullptr;
        for (QAction* a : g->actions())
            if (a->objectName() == QLatin1String(action))
                item = a;
        ASSERT_NE(item, nullptr) << "no pop-up item " << action;
        item->trigger();
    }

    kvtest::ClientSession client;
    // Set by openForm() in the constructor and used by nearly every helper. The destructor closes
    // it and does not delete it directly.
    kv::Form* form = nullptr;
};

// The matrix cell of a colour code (down) and a size name (across).
QPoint cellOf(kv::StringGrid* grid, const QString& colour, const QString& size)
{
    // Both indexes start at -1, which stays when the colour or size is missing. The searches start
    // at 1 because row 0 holds the size names and column 0 the colour codes.
    int row = -1;
    int col = -1;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cell(0, r) == colour)
            row = r;
    for (int c = 1; c < grid->colCount(); ++c)
        if (grid->cell(c, 0) == size)
            col = c;
    // The column is x and the row is y, the argument order of cell(). The item() calls take the
    // row first, so they pass y and then x.
    return {col, row};
}

// Toggles one cell, so calling it on a ticked variant removes the tick. It compares the cell text
// before and after, which reports a click that had no effect, whichever way the cell was meant to
// change.
void tick(QWidget* dialog, const QString& colour, const QString& size)
{
    auto* grid = kv::widgetByName<kv::StringGrid>(dialog, u"StringGrid1");
    const QPoint at = cellOf(grid, colour, size);
    // Real cells start at 1 in both directions, so this catches the -1 of a missing size before it
    // is used to fetch an item.
    ASSERT_GE(at.x(), 1) << size.toStdString();
    ASSERT_GE(at.y(), 1) << colour.toStdString();
    const QString before = grid->cell(at.x(), at.y());
    // Item views take mouse input on their viewport, and visualItemRect() gives coordinates
    // relative to it, so the click has to go there and not to the grid itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(at.y(), at.x())).center());
    EXPECT_NE(grid->cell(at.x(), at.y()), before)
        << "the click did not toggle " << colour.toStdString() << "/" << size.toStdString();
}

// Lists the non-empty cells as colour/size, row by row and left to right. The order is that of the
// matrix, not of the ticking: M and then L ticked in row 03 still read 03/L, 03/M.
QStringList ticked(QWidget* dialog)
{
    auto* grid = kv::widgetByName<kv::StringGrid>(dialog, u"StringGrid1");
    QStringList out;
    for (int r = 1; r < grid->rowCount(); ++r)
        for (int c = 1; c < grid->colCount(); ++c)
            if (!grid->cell(c, r).isEmpty())
                out << grid->cell(0, r) + u'/' + grid->cell(c, 0);
    return out;
}

} // namespace

// The selection window ticks the document's variants of the product; new ticks become lines numbered
// in the product's block, a removed variant with receiving warehouses is asked for, and a matrix left
// without ticks changes nothing.
TEST(WholeMusterFreightEntry, TheProductSelectionMatrix)
{
    EntrySession s;
    s.newDocument();
    s.typeProduct(QStringLiteral("A26001"), [](QWidget* m) {
        EXPECT_EQ(m->windowTitle(), u8("商品选择"));
        EXPECT_TRUE(ticked(m).isEmpty());
        tick(m, QStringLiteral("03"), QStringLiteral("M"));
        tick(m, QStringLiteral("03"), QStringLiteral("L"));
        clickCaption(m, u8("确定"));
    });
    // M was ticked before L, yet L is 1001 and M is 1002, so the numbers do not follow the order
    // of the clicks.
    EXPECT_EQ(s.lines(), (QStringList{QStringLiteral("1001:A26001:03:L:0"), QStringLiteral("1002:A26001:03:M:0")}));
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"cxButtonEdit1")->text().isEmpty());

    // The matrix is opened here by a double click on the product grid, not by a typed code, so the
    // handler is registered directly. The variants already in the document come up ticked.
    s.client.dialogs().onModal(QStringLiteral("FrmProductSelect"), [](QWidget* m) {
        EXPECT_EQ(ticked(m), (QStringList{QStringLiteral("03/L"), QStringLiteral("03/M")}));
        auto* grid = kv::widgetByName<kv::StringGrid>(m, u"StringGrid1");
        const QPoint at = cellOf(grid, QStringLiteral("03"), QStringLiteral("M"));
        EXPECT_EQ(grid->item(at.y(), at.x())->background().color(), QColor(166, 158, 89));
        tick(m, QStringLiteral("02"), QStringLiteral("M"));
        clickCaption(m, u8("确定"));
    });
    QTest::mouseDClick(kv::widgetByName<kv::DataGrid>(s.form, u"cxGridPro")->viewport(), Qt::LeftButton, {},
                       QPoint(20, 5));
    // The new variant takes the next number, 1003, and the existing lines keep theirs although
    // colour 02 was ticked last.
    EXPECT_EQ(s.lines(), (QStringList{QStringLiteral("1001:A26001:03:L:0"), QStringLiteral("1002:A26001:03:M:0"),
                                      QStringLiteral("1003:A26001:02:M:0")}));

    s.typeProduct(QStringLiteral("A26001"), [](QWidget* m) {
        // ticked() returns a finished list, so clearing cells inside the loop does not disturb the
        // iteration. Confirming the empty matrix then leaves the three lines in place.
        for (const QString& cell : ticked(m))
            tick(m, cell.section(u'/', 0, 0), cell.section(u'/', 1));
        clickCaption(m, u8("确定"));
    });
    EXPECT_EQ(s.lines().size(), 3);

    s.clickLine(QStringLiteral("1002"));
    s.addStores({QStringLiteral("CK02")});
    const auto untickBlackM = [&s](kv::ModalResult answer) {
        s.client.dialogs().answer(
            answer, u8("删除的商品颜色03尺码M存在调货信息，如继续相应的调货信息将被删除，请您确认是否继续？"));
        s.typeProduct(QStringLiteral("A26001"), [](QWidget* m) {
            tick(m, QStringLiteral("03"), QStringLiteral("M"));
            clickCaption(m, u8("确定"));
        });
    };
    untickBlackM(kv::mrNo);
    EXPECT_EQ(s.lines().size(), 3);
    EXPECT_EQ(s.set("Cds_Inst").recordCount(), 1);
    untickBlackM(kv::mrYes);
    EXPECT_EQ(s.lines(), (QStringList{QStringLiteral("1001:A26001:03:L:0"), QStringLiteral("1003:A26001:02:M:0")}));
    EXPECT_EQ(s.set("Cds_Inst").recordCount(), 0);

    // A2600 is only the beginning of an existing code, so the refusal shows that a partial code
    // does not match.
    s.client.dialogs().answer(kv::mrOk, u8("此商品在本地列表中不存在，请先更新基础信息！！！"));
    s.typeProduct(QStringLiteral("A2600"), nullptr);
    EXPECT_EQ(s.lines().size(), 2);
}

// Scans add product lines numbered by product blocks: 1001, 1002, then 2001; after a line 1150 a new
// product gets 2101, after 2003 3001. An unknown variant and one already listed are refused; the scan
// matches the variant exactly.
TEST(WholeMusterFreightEntry, ScansAndLineNumbers)
{
    EntrySession s(NumberedDocuments);
    s.newDocument();
    s.scan(QStringLiteral("A2600103M"));
    s.scan(QStringLiteral("A2600101M"));
    s.scan(QStringLiteral("B2600101S"));
    EXPECT_EQ(s.lines(), (QStringList{QStringLiteral("1001:A26001:03:M:0"), QStringLiteral("1002:A26001:01:M:0"),
                                      QStringLiteral("2001:B26001:01:S:0")}));
    // Three scans follow the first three lines: one unknown variant, one duplicate and one new
    // size. Two are refused and one is added, which makes four.
    s.client.dialogs().answer(kv::mrOk, u8("当前条码规格不存在！"));
    s.scan(QStringLiteral("A2600109M"));
    s.client.dialogs().answer(kv::mrOk, u8("此条码已经存在，请重新输入！！！"));
    s.scan(QStringLiteral("A2600101M"));
    s.scan(QStringLiteral("A2600101S"));
    EXPECT_EQ(s.lines().size(), 4);
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"edttm")->text().isEmpty());
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(s.form, u"cxButtonEdit1")->isEnabled());
    // The new document is unsaved, so cancelling asks first. It has to be left before another
    // document can be edited.
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));

    s.edit(QStringLiteral("WT99001"));
    s.scan(QStringLiteral("B2600101S"));
    // The expected numbers fit adding 1000, rounding down to a hundred and adding 1: 1150 gives
    // 2150, 2100 and then 2101. In the same way 2003 gives 3001, and 1002 gave 2001 above.
    EXPECT_TRUE(s.lines().contains(QStringLiteral("2101:B26001:01:S:0"))) << s.lines().join(u' ').toStdString();
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));

    s.edit(QStringLiteral("WT99002"));
    s.typeProduct(QStringLiteral("B26001"), [](QWidget* m) {
        tick(m, QStringLiteral("01"), QStringLiteral("M"));
        clickCaption(m, u8("确定"));
    });
    EXPECT_TRUE(s.lines().contains(QStringLiteral("3001:B26001:01:M:0"))) << s.lines().join(u' ').toStdString();
}

// Receiving warehouses: numbered 101, 102, and 101 again after both went; the last one deleted sets
// the line's 调入 back; the copy pastes only the missing ones; a line without warehouses is refused.
TEST(WholeMusterFreightEntry, ReceivingWarehousesCopyAndPaste)
{
    EntrySession s;
    s.newDocument();
    // A new document has no product line to attach a warehouse to, so the button answers with this
    // message and no picker is handled.
    s.client.dialogs().answer(kv::mrOk, u8("请先输入要调货的商品！！！"));
    clickCaption(s.form, u8("新增仓库"));
    s.scan(QStringLiteral("A2600101M"));
    s.scan(QStringLiteral("A2600101L"));
    s.clickLine(QStringLiteral("1001"));
    s.addStores({QStringLiteral("CK02"), QStringLiteral("CK9902")});
    EXPECT_EQ(s.stores(), (QStringList{QStringLiteral("101:CK02:0"), QStringLiteral("102:CK9902:0")}));
    EXPECT_EQ(s.lines().first(), QStringLiteral("1001:A26001:01:M:1"));
    // Picking a warehouse the line already has adds no second row.
    s.addStores({QStringLiteral("CK02")});
    EXPECT_EQ(s.stores().size(), 2);
    // Copied while the line has both CK02 and CK9902. The copy outlasts the deletions that follow,
    // which is why CK02 can still be pasted later.
    clickCaption(s.form, u8("复制全仓"));

    s.clickStore(QStringLiteral("CK02"));
    s.deleteStore(kv::mrNo);
    EXPECT_EQ(s.stores().size(), 2);
    // The first Yes removes CK02. The second acts on the row that is then current, CK9902, and
    // leaves the line without warehouses.
    s.deleteStore(kv::mrYes);
    s.deleteStore(kv::mrYes);
    EXPECT_TRUE(s.stores().isEmpty());
    EXPECT_EQ(s.set("Cds_Inst").recordCount(), 0);
    EXPECT_EQ(s.lines().first(), QStringLiteral("1001:A26001:01:M:0"));
    s.addStores({QStringLiteral("CK9902")});
    EXPECT_EQ(s.stores(), QStringList{QStringLiteral("101:CK9902:0")});

    s.clickLine(QStringLiteral("1002"));
    s.addStores({QStringLiteral("CK9902")});
    clickCaption(s.form, u8("粘贴"));
    EXPECT_EQ(s.stores(), (QStringList{QStringLiteral("101:CK9902:0"), QStringLiteral("102:CK02:0")}));
    EXPECT_EQ(s.rows("Cds_Inst", {QStringLiteral("spxh"), QStringLiteral("InstoreXh"), QStringLiteral("InStoreCode"),
                                  QStringLiteral("productsave")}),
              (QStringList{QStringLiteral("1001:101:CK9902:1"), QStringLiteral("1002:101:CK9902:1"),
                           QStringLiteral("1002:102:CK02:1")}));
}

// "删行" of a product line takes its warehouses and transfer-out rows; "删行" of a transfer-out row takes
// that row of the document by its key, the warehouse's 调出 kept.
TEST(WholeMusterFreightEntry, DeletingLines)
{
    // The two transfer-out rows of the black M share one number.
    EntrySession s(UncheckedDocument
                   + QStringList{QStringLiteral("UPDATE WholeTransferManagent_Out SET spxh = 11011001 WHERE DJBH = "
                                                "'WT90002' AND InStoreCode = 'CK9902' AND SpProperty2 = 'M'")});
    s.edit(QStringLiteral("WT90002"));
    ASSERT_EQ(s.set("CDS_delta").recordCount(), 3);
    s.clickLine(QStringLiteral("1001"));
    s.clickStore(QStringLiteral("CK9902"));
    // The detail set shows the rows of the chosen line and warehouse, one here out of the
    // document's three.
    ASSERT_EQ(s.set("cds_CurrOutSt").recordCount(), 1);
    s.popUp(u"cxGridOut", "MenuItem1");
    EXPECT_TRUE(s.set("cds_CurrOutSt").isEmpty());
    // The CK02 row with the same number 11011001 must survive. Deleting by number alone would have
    // taken it as well.
    EXPECT_EQ(s.rows("CDS_delta", {QStringLiteral("spxh"), QStringLiteral("InStoreCode")}),
              (QStringList{QStringLiteral("11011001:CK02"), QStringLiteral("11011002:CK9902")}));
    EXPECT_EQ(s.stores(), (QStringList{QStringLiteral("101:CK02:1"), QStringLiteral("102:CK9902:1")}));
    s.popUp(u"cxGridPro", "N1");
    EXPECT_EQ(s.lines(), QStringList{QStringLiteral("1002:A26001:01:L:1")});
    EXPECT_EQ(s.rows("CDS_delta", {QStringLiteral("spxh")}), QStringList{QStringLiteral("11011002")});
    EXPECT_EQ(s.stores(), QStringList{QStringLiteral("101:CK9902:1")});
    clickCaption(s.form, u8("保存F2"));
    EXPECT_EQ(s.server(QStringLiteral("select spxh, InStoreCode from WholeTransferManagent_In where djbh = 'WT90002'")),
              QStringList{QStringLiteral("1002:CK9902")});
    EXPECT_EQ(s.server(QStringLiteral("select spxh from WholeTransferManagent_Out where djbh = 'WT90002'")),
              QStringList{QStringLiteral("11011002")});
}

// "调货" hands the current product line and receiving warehouse to the out-store dialog: the variant's
// senders within the operator's scope, each with what the document plans from it, unsaved changes
// included, and whether it sends here already.
TEST(WholeMusterFreightEntry, TransferOutHandsTheLineToTheOutStoreDialog)
{
    EntrySession s(UncheckedDocument);
    s.edit(QStringLiteral("WT90002"));
    s.clickLine(QStringLiteral("1001"));
    s.clickStore(QStringLiteral("CK02"));
    // Removes the CK02 row without saving, so the dialog opened next has to count from the edited
    // document and not from the stored one.
    s.popUp(u"cxGridOut", "MenuItem1");
    s.clickStore(QStringLiteral("CK9902"));
    QString shown;
    s.client.dialogs().onModal(QStringLiteral("TFrmOutStoreMusterFreight"), [&shown](QWidget* dialog) {
        kv::DataSet* kys = dataSet(dialog, "cds_kys");
        // If CK0101 is not among the senders, the string stays empty and the comparison after the
        // dialog fails. The dialog is cancelled either way, so it cannot stay open.
        if (kys->locate(QStringLiteral("ckdm"), QStringLiteral("CK0101")))
            shown = QStringLiteral("%1:%2:%3:%4")
                        .arg(kv::editText(dialog, u"edtInStore"), kv::editText(dialog, u"edtPosition"))
                        .arg(kys->fieldByName(u"ydcs").asFloat())
                        .arg(kys->fieldByName(u"xz").asString().trimmed());
        clickCaption(dialog, u8("取消"));
    });
    clickCaption(s.form, u8("调货"));
    EXPECT_EQ(shown, QStringLiteral("CK9902:2/2:2:1"));
    const QStringList args = kvtest::lastCallArgs(s.client.server(), QStringLiteral("StorageDataAnalyse"));
    ASSERT_EQ(args.size(), 6);
    EXPECT_EQ(args.mid(1),
              (QStringList{QStringLiteral(" and productid='A26001' and spproperty1='01' and spproperty2='M'"),
                           QString(), QString(), QString(), QStringLiteral("3")}));
    // Three rows less the one deleted above leaves two, so cancelling the dialog added none.
    EXPECT_EQ(s.set("CDS_delta").recordCount(), 2);
}

// A product line whose last receiving warehouse went is offered for dropping at save: Yes saves the
// document without it.
TEST(WholeMusterFreightEntry, ALineLeftWithoutWarehousesIsDroppedAtSave)
{
    EntrySession s(UncheckedDocument);
    s.edit(QStringLiteral("WT90002"));
    s.clickLine(QStringLiteral("1001"));
    s.deleteStore(kv::mrYes);
    s.deleteStore(kv::mrYes);
    EXPECT_EQ(s.lines().first(), QStringLiteral("1001:A26001:01:M:0"));
    // No must stop the save altogether: the document stays in edit mode and keeps both lines. The
    // Yes below then saves, and the dropped line leaves the server and the screen alike.
    s.client.dialogs().answer(kv::mrNo, u8("有商品未进行调入仓设置，如果继续这些商品将不能被保存。请您确认是否继续？"));
    clickCaption(s.form, u8("保存F2"));
    EXPECT_TRUE(s.set("CDS_main").isEditing());
    EXPECT_EQ(s.lines().size(), 2);
    s.client.dialogs().answer(kv::mrYes, u8("有商品未进行调入仓设置"));
    clickCaption(s.form, u8("保存F2"));
    EXPECT_FALSE(s.set("CDS_main").isEditing());
    EXPECT_EQ(s.server(QStringLiteral("select spxh, InStoreCode from WholeTransferManagent_In where djbh = 'WT90002'")),
              QStringList{QStringLiteral("1002:CK9902")});
    EXPECT_EQ(s.lines(), QStringList{QStringLiteral("1002:A26001:01:L:1")});
}

// A second press of "调货" while the senders are fetched does nothing; a failure while preparing is
// reported and leaves the document's rows as they were.
TEST(WholeMusterFreightEntry, TransferOutOnceAndItsFailure)
{
    EntrySession s(UncheckedDocument);
    s.edit(QStringLiteral("WT90002"));
    s.clickLine(QStringLiteral("1001"));
    auto* button = kvtest::FormSteps::buttonByCaption(s.form, u8("调货"));
    ASSERT_NE(button, nullptr);
    s.client.dialogs().onModal(QStringLiteral("TFrmOutStoreMusterFreight"),
                               [](QWidget* dialog) { clickCaption(dialog, u8("取消")); });
    // The first function presses the button and the second presses it again while the first press
    // is still waiting. A single StorageDataAnalyse call afterwards shows that the second press
    // was ignored.
    EXPECT_TRUE(kvtest::moveWhileWaiting(
        2, [button] { QTest::mouseClick(button, Qt::LeftButton); },
        [button] { QTest::mouseClick(button, Qt::LeftButton); }));
    EXPECT_EQ(kvtest::joinedCalls(s.client.server(), QStringLiteral("StorageDataAnalyse")).size(), 1);

    {
        // Dropping a table over a separate connection makes the next preparation fail on the
        // server while the form stays as it is.
        auto c = s.client.server().connect();
        kvtest::query(*c, QStringLiteral("DROP TABLE AreaType"));
    }
    // No text is given because the wording of the server error does not matter here. The kind of
    // message is checked instead.
    s.client.dialogs().answer(kv::mrOk);
    clickCaption(s.form, u8("调货"));
    EXPECT_EQ(s.client.dialogs().shown().last().messageKind, kv::MessageKind::Error);
    EXPECT_EQ(s.set("CDS_delta").recordCount(), 3);
    EXPECT_EQ(s.set("cds_CurrOutSt").recordCount(), 1);
    // The failed press left nothing holding the next one back.
    s.client.dialogs().answer(kv::mrOk);
    clickCaption(s.form, u8("调货"));
    // One call from the successful press and one from each of the two failing presses make three.
    // A press still blocked after the failure would leave the count at two.
    EXPECT_EQ(kvtest::joinedCalls(s.client.server(), QStringLiteral("StorageDataAnalyse")).size(), 3);
}

// The picker button writes the chosen product, upper-cased, into the code box and adds nothing; the
// key columns of the entry grids are drawn in their colour, the other cells striped.
TEST(WholeMusterFreightEntry, ThePickerButtonAndTheGridColours)
{
    EntrySession s;
    s.newDocument();
    s.client.dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* picker) {
        pickRow(picker, QStringLiteral("ProductID"), QStringLiteral("A26001"));
    });
    clickEditButton(s.form, u"cxButtonEdit1");
    EXPECT_EQ(kv::widgetByName<QLineEdit>(s.form, u"cxButtonEdit1")->text(), QStringLiteral("A26001"));
    EXPECT_TRUE(s.lines().isEmpty());
    // Two lines are needed because the stripe appears on the second row, while the first has no
    // brush.
    s.scan(QStringLiteral("A2600101M"));
    s.scan(QStringLiteral("A2600101L"));
    auto* grid = kv::widgetByName<kv::DataGrid>(s.form, u"cxGridPro");
    const QColor key(209, 231, 126);
    // The key columns are checked on row 1, where a stripe would otherwise show, so this also
    // proves that the key colour wins over it.
    for (const char* field : {"productid", "productName", "productsave"})
        EXPECT_EQ(grid->cellParams(1, grid->columnOfField(QString::fromLatin1(field))).background.color(), key)
            << field;
    EXPECT_EQ(grid->cellParams(1, grid->columnOfField(QStringLiteral("spxh"))).background.color(),
              QColor(255, 251, 240));
    EXPECT_EQ(grid->cellParams(0, grid->columnOfField(QStringLiteral("spxh"))).background.style(), Qt::NoBrush);
}

// Deleting every product line of a saved document keeps their deletions for the save: a new line
// entered afterwards is saved alone.
TEST(WholeMusterFreightEntry, EveryLineDeletedThenANewOneSaved)
{
    EntrySession s;
    s.edit(QStringLiteral("WT90001"));
    // The document has a single product line, so one deletion empties the lines and, with them,
    // the warehouses and transfer-out rows.
    s.popUp(u"cxGridPro", "N1");
    EXPECT_TRUE(s.lines().isEmpty());
    EXPECT_TRUE(s.stores().isEmpty());
    EXPECT_TRUE(s.set("cds_CurrOutSt").isEmpty());
    s.scan(QStringLiteral("A2600101L"));
    s.addStores({QStringLiteral("CK9902")});
    // The quantity dialog opens from inside the out-store dialog, so its handler is registered
    // within the outer one and before the double click that raises it.
    s.client.dialogs().onModal(QStringLiteral("TFrmOutStoreMusterFreight"), [&s](QWidget* dialog) {
        s.client.dialogs().onModal(QStringLiteral("TFrmWholeMusterFreightEdit"), [](QWidget* edit) {
            typeKeys(edit, u"Edit1", QStringLiteral("1"));
            pressKeyIn(edit, u"Edit1");
            clickCaption(edit, u8("确定"));
        });
        clickRow(dialog, u"cxGridKys", QStringLiteral("ckdm"), QStringLiteral("CK0101"));
        // The row is made current by the click above, and then the grid's signal is emitted
        // directly to stand for the double click.
        emit kv::widgetByName<kv::DataGrid>(dialog, u"cxGridKys")->dblClick();
        clickCaption(dialog, u8("确定"));
    });
    clickCaption(s.form, u8("调货"));
    clickCaption(s.form, u8("保存F2"));
    EXPECT_FALSE(s.set("CDS_main").isEditing());
    // Had the deletions been lost, the old line would still be on the server beside the new one. A
    // single row of size L shows that both the deletion and the insertion were saved.
    EXPECT_EQ(s.server(QStringLiteral("select spxh, SpProperty2, InStoreCode from WholeTransferManagent_In where djbh "
                                      "= 'WT90001'")),
              QStringList{QStringLiteral("1001:L:CK9902")});
    EXPECT_EQ(s.server(QStringLiteral("select spxh, InStoreCode, OutStoreCode, cast(SL as int) from "
                                      "WholeTransferManagent_Out where DJBH = 'WT90001'")),
              QStringList{QStringLiteral("11101001:CK9902:CK0101:1")});
}
