/*
 * Checks the special-price rules and the discounts of a dealer record. The comparison of two code
 * lists is tested on its own first; the form tests then use it through the dialog, where a rule
 * that meets an existing one is refused. They take the first agent of the demo data, A01 in their
 * SQL, into editing, change its rules or discounts and press save before they read the outcome
 * from the server. Rows a test needs are inserted before the form is opened.
 */
#include <QAbstractItemModel>

#include "kv/framework/PropertyListsUnit.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DataGrid.h"

#include "FranchiserFixture.h"

namespace {

using namespace franchisertest;

// Each code in a list ends with a comma, and lists must be compared code by code. A plain text
// search would find "1," inside "11," and report a shared code that is not there, while "03,01,"
// and "02,01," do share 01 although neither text contains the other.
TEST(SpecialPriceLists, ItemsAreComparedWhole)
{
    struct Case {
        const char* fresh;
        const char* row;
        bool overlap;
    };
    // Some pairs stand here in both orders, such as "1," with "11,", because the answer must not
    // depend on which list is the new one.
    const Case cases[] = {
        {"", "01,", true},          // every value meets any list
        {"01,", "", true},          //
        {"  ", "02,", true},        // blank is every value
        {"01,", "01,02,", true},    // a shared code
        {"03,01,", "02,01,", true}, //
        {"01,", "02,", false},      //
        {"1,", "11,", false},       // a code is not the tail of a longer one
        {"11,", "1,", false},       //
        {"1,", "21,1,", true},      //
        {"A,", "A1,BA,", false},    //
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListsOverlap(QString::fromUtf8(c.fresh), QString::fromUtf8(c.row)), c.overlap)
            << c.fresh << " / " << c.row;
}

class FranchiserPricesTest : public FranchiserTestBase {
protected:
    // Ticks value entries of the special-price dialog's property lists (1 to 8) and one price (9).
    void addSpecialPrice(kv::Form* form, const QList<std::pair<int, QString>>& ticks)
    {
        // The handler is set before the button is pressed, since the dialog is modal and the press
        // returns only when it has closed. The ticks are captured by value, so the handler holds
        // its own copy.
        session.dialogs().onModal(QStringLiteral("TCustomerDefineSpPriceForm"), [ticks](QWidget* dlg) {
            for (const auto& [list, entry] : ticks) {
                auto* box = kv::widgetByName<kv::CheckListBox>(dlg, QStringLiteral("CheckListBox%1").arg(list));
                // An entry that is not offered gives -1. The assertion then leaves the handler
                // before the click that finishes the dialog.
                const int index = int(box->entries().indexOf(entry));
                ASSERT_GE(index, 0) << entry.toStdString();
                box->setCurrentRow(index);
                box->item(index)->setCheckState(Qt::Checked);
            }
            kv::clickButton(dlg, u"RzBitBtn1");
        });
        kv::clickButton(form, u"RzBitBtn5");
    }
    kv::Form* editAgent()
    {
        kv::Form* form = open();
        showKind(form, 3);
        // The top node of a kind's tree is keyed with # and the tab number plus one, so tab 3 has
        // #4. It lists the whole kind, and the edit button takes the current row of that list.
        selectNode(form, 3, QStringLiteral("#4"));
        kv::clickButton(form, u"btnEdit");
        return form;
    }
};

// Two rules conflict only if their lists overlap on every property, and a property without ticks
// stands for every value. A single property without a shared code is enough to let a rule in.
TEST_F(FranchiserPricesTest, ASpecialPriceThatMeetsAnExistingOneOnEveryPropertyIsRefused)
{
    serverRun(QStringLiteral("INSERT INTO SpProperty1 (GGDM, GGMC) VALUES ('1', '甲'), ('11', '乙')"));
    // The login comes after the insert, so that what the client reads at login already holds the
    // codes 1 and 11.
    session.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    kv::Form* form = editAgent();
    const QString price = QStringLiteral("OutPrice2-批发价");
    // Dress 01 and 02 of spring: every other property means every value.
    addSpecialPrice(
        form,
        {{1, QStringLiteral("01-上衣")}, {1, QStringLiteral("02-裤装")}, {2, QStringLiteral("01-春夏")}, {9, price}});
    struct Case {
        QList<std::pair<int, QString>> ticks;
        bool conflict;
    };
    // The cases build on each other: an accepted rule joins the list that later cases are compared
    // with. Kind 02 with season 02 passes because the first rule has season 01, although both
    // contain kind 02.
    const Case cases[] = {
        {{{1, QStringLiteral("01-上衣")}, {9, price}}, true},  // property two: every value
        {{{1, QStringLiteral("03-鞋类")}, {9, price}}, false}, // no shared kind
        {{{1, QStringLiteral("02-裤装")}, {2, QStringLiteral("02-秋冬")}, {9, price}}, false}, // another season
        {{{1, QStringLiteral("1-甲")}, {9, price}}, false},
        {{{1, QStringLiteral("11-乙")}, {9, price}}, false}, // "1," of the row before is not "11,"
        {{{4, QStringLiteral("M-男")}, {9, price}}, true},   // property one: every value
    };
    for (const Case& c : cases) {
        // An answer is queued for the conflicts only. The list of dialog texts at the end has
        // exactly these two, so a message for an accepted rule would fail the test.
        if (c.conflict)
            session.dialogs().answer(kv::mrOk, QStringLiteral("此方案有冲突，请检查!!!"));
        addSpecialPrice(form, c.ticks);
    }
    // The rules without a conflict were added, numbered on.
    EXPECT_EQ(gridColumn(form, u"DBGridEh4", QStringLiteral("XH")), QStringLiteral("1,2,3,4,5"));
    // Each stored name ends with its own comma and the rows are joined with another one, hence the
    // doubled commas. The first row is 上衣,裤装, and the second 鞋类, for example.
    EXPECT_EQ(gridColumn(form, u"DBGridEh4", QStringLiteral("SpProperty1MC")),
              QStringLiteral("上衣,裤装,,鞋类,,裤装,,甲,,乙,"));
    kv::clickButton(form, u"btnSave");
    // ISNULL keeps a row without a second property readable, because joining a null to a text in
    // SQL gives null. Of the price entry only the code before the dash is stored.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT SpProperty1 + '|' + ISNULL(SpProperty2, '') + '|' + JGXZ + '|' + "
                                          "CONVERT(VARCHAR(10), ZK) FROM CustomerDefineSpPrice WHERE CustomerID = "
                                          "'A01' ORDER BY XH")),
              QStringLiteral("01,02,|01,|OutPrice2|1,03,||OutPrice2|1,02,|02,|OutPrice2|1,1,||OutPrice2|1,11,||"
                             "OutPrice2|1"));
    EXPECT_EQ(session.dialogs().texts(),
              (QStringList{QStringLiteral("此方案有冲突，请检查!!!"), QStringLiteral("此方案有冲突，请检查!!!")}));
}

TEST_F(FranchiserPricesTest, TheNextNumberFollowsTheHighestAndADeletedRuleGoesWithTheSave)
{
    // The seeded numbers leave a gap, so the next one must be 6, the highest plus one, and not 3
    // or 4. The seeded rules are for F in property four and the added ones for M, so they never
    // meet.
    serverRun(QStringLiteral("INSERT INTO CustomerDefineSpPrice (CustomerID, XH, SpProperty1, SpProperty4, JGXZ, ZK) "
                             "VALUES ('A01', 1, '01,', 'F,', 'OutPrice2', 1), ('A01', 2, '02,', 'F,', 'OutPrice2', 1), "
                             "('A01', 5, '03,', 'F,', 'OutPrice2', 1)"));
    kv::Form* form = editAgent();
    const QString price = QStringLiteral("OutPrice1-零售价");
    addSpecialPrice(form, {{4, QStringLiteral("M-男")}, {1, QStringLiteral("01-上衣")}, {9, price}});
    EXPECT_EQ(gridColumn(form, u"DBGridEh4", QStringLiteral("XH")), QStringLiteral("1,2,5,6"));
    // The same rule once more meets number 6, added just before, on every property.
    session.dialogs().answer(kv::mrOk, QStringLiteral("此方案有冲突"));
    addSpecialPrice(form, {{4, QStringLiteral("M-男")}, {1, QStringLiteral("01-上衣")}, {9, price}});
    // Rule 2 goes.
    kv::widgetByName<kv::DataGrid>(form, u"DBGridEh4")->setCurrentRow(1);
    // The current row is the second one, counted from 0, which holds rule 2. The delete asks
    // first, so the yes is queued ahead of the click.
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前配货价格信息将被删除，请确认是否继续"));
    kv::clickButton(form, u"RzBitBtn6");
    addSpecialPrice(form, {{4, QStringLiteral("M-男")}, {1, QStringLiteral("02-裤装")}, {9, price}});
    kv::clickButton(form, u"btnSave");
    // The numbers left are 1, 5, 6 and 7: a deleted number is neither filled again nor closed up
    // by renumbering. In 1F,OutPrice2 the comma belongs to the property list.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT CONVERT(VARCHAR(5), XH) + SpProperty4 + JGXZ FROM "
                                          "CustomerDefineSpPrice WHERE CustomerID = 'A01' ORDER BY XH")),
              QStringLiteral("1F,OutPrice2,5F,OutPrice2,6M,OutPrice1,7M,OutPrice1"));
}

TEST_F(FranchiserPricesTest, DiscountsOutsideZeroToOneAreRefused)
{
    kv::Form* form = editAgent();
    struct Case {
        const char* editor;
        const char* value;
        const char* message; // empty: accepted
    };
    // Both ends of the range are accepted, so 0 and 1 raise no message here. The save is stricter
    // for an agent: it treats a sales discount of 0 as missing.
    const Case cases[] = {{"cxDBTextEdit1", "1.2", "发货折扣必须在0~1之间！"},
                          {"cxDBTextEdit2", "-0.1", "扣率必须在0~1之间！"},
                          {"cxDBTextEdit3", "1.5", "退货折扣必须在0~1之间！"},
                          {"cxDBTextEdit4", "2", "调货折扣必须在0~1之间！"},
                          {"cxDBTextEdit13", "9", "吊牌折扣必须在0~1之间！"},
                          {"cxDBTextEdit1", "1", ""},
                          {"cxDBTextEdit1", "0", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto* editor = kv::widgetByName<QLineEdit>(form, QString::fromLatin1(c.editor));
        type(form, QString::fromLatin1(c.editor), QString::fromUtf8(c.value));
        if (*c.message)
            session.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        // A line edit emits this signal on Enter or when it loses the focus. It is emitted by hand
        // to run the check at this point, after the answer has been queued.
        Q_EMIT editor->editingFinished();
    }
    // Five of the seven values are refused, so a dialog for 1 or 0 would raise the count.
    EXPECT_EQ(session.dialogs().texts().size(), 5);
}

TEST_F(FranchiserPricesTest, ARowDiscountOutsideZeroToOneStopsTheSave)
{
    serverRun(
        QStringLiteral("INSERT INTO CustomerDefineSpPrice (CustomerID, XH, SpProperty1, JGXZ, ZK) VALUES ('A01', 1, "
                       "'01,', 'OutPrice2', 0.9)"));
    struct Case {
        const char* grid;
        const char* message;
        const char* sql;
    };
    const Case cases[] = {
        {"DBGridEh4", "折扣只能在0-1之间",
         "SELECT CONVERT(VARCHAR(10), ZK) FROM CustomerDefineSpPrice WHERE CustomerID = 'A01'"},
        {"DBGridEh3", "折扣在0~1之间，请重新输入！",
         "SELECT CONVERT(VARCHAR(10), ZK) FROM CustomerListMX WHERE CustomerID = 'A01' ORDER BY BusinessWayID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        // The stored values are read before the edit, so the check does not depend on the demo's
        // discounts.
        const QString before = serverColumn(QString::fromUtf8(c.sql));
        kv::Form* form = editAgent();
        auto* grid = kv::widgetByName<kv::DataGrid>(form, QString::fromLatin1(c.grid));
        // The field name gives a column of the grid, which must still be turned into the column of
        // the view before the model can be indexed.
        const QModelIndex zk = grid->model()->index(0, grid->viewColumnOf(grid->columnOfField(QStringLiteral("ZK"))));
        grid->model()->setData(zk, QStringLiteral("1.5"));
        session.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        kv::clickButton(form, u"btnSave");
        EXPECT_EQ(serverColumn(QString::fromUtf8(c.sql)), before);
        // The refused edit is still pending, so it is cancelled, which asks for confirmation, and
        // the next case starts with a newly opened form.
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(form, u"BtnCancel");
        form->close();
    }
    // Two dialogs for each of the two grids: the refusal and the question about the cancel.
    EXPECT_EQ(session.dialogs().texts().size(), 4);
}

} // namespace
