/*
 * Drives the wholesale search window through its own widgets in a client session, checking which
 * inputs a kind of form offers and what SQL text a search sends. One helper opens a form and finds
 * its search window; two others flatten widget states and result rows into single strings, so one
 * comparison covers them all. The second test is a single sequence on one window, where texts left
 * by earlier steps matter to later ones.
 */
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "kv/docsearch/BDSearchesUnit.h"

#include "WholesaleSteps.h"

namespace {

using namespace wholesalesteps;

// Returns null after recording a failure, so callers check the result before using it. The
// document pointer is filled before the click and is therefore set even when no search window
// turns up.
kv::Form* openSearch(kvtest::ClientSession& session, const char* formClass, kv::Form** document = nullptr)
{
    session.loadModule(QStringLiteral("WholesaleModule"));
    kv::Form* form = session.openForm(QString::fromLatin1(formClass));
    if (document)
        *document = form;
    clickCaption(form, s("查找"));
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"WholeSaleSearch" && !f->isHidden()) {
            // A non-fatal check, because gtest's ASSERT macros need a function returning void.
            EXPECT_STREQ(f->metaObject()->className(), "TWholeSaleSearch");
            return f;
        }
    ADD_FAILURE() << "no search window";
    return nullptr;
}

// Gives six words: two edits by enabled state, then four groups by hidden state. "on off shown
// shown - -" means cxTextEdit3 is enabled, cxTextEdit4 disabled, and only the first two groups are
// shown.
QString shownInputs(kv::Form* search)
{
    QStringList out;
    for (const char16_t* name : {u"cxTextEdit3", u"cxTextEdit4"})
        out << (kv::widgetByName(search, name)->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    for (const char16_t* name : {u"cxRadioGroup1", u"cxRadioGroup2", u"cxRadioGroup3", u"cxRadioGroup4"})
        out << (kv::widgetByName(search, name)->isHidden() ? QStringLiteral("-") : QStringLiteral("shown"));
    return out.join(u' ');
}

// Keeps the row order of the data set, so comparing the result also checks sorting; an empty set
// gives an empty string.
QString numbers(kv::DataSet* set)
{
    QStringList out;
    for (int r = 0; r < set->recordCount(); ++r)
        out << set->valueAt(r, set->fieldByName(u"DJBH").index()).toString().trimmed();
    return out.join(u',');
}

} // namespace

// "查找" of every wholesale form: the order and notice numbers and the state groups each kind has
// (order, notice, sales and return bill: 审核 执行 验收 发出).
TEST(WholeSaleSearch, EachKindShowsItsNumbersAndStates)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const struct {
        const char* formClass; // null: the bill kinds, by their kind name
        const char* kindName;
        const char* inputs;
    } cases[] = {
        {"TWholeSalePeihuoAppList", nullptr, "off off shown shown - -"},
        {"TWholeSalePeihuoRetAppList", nullptr, "off off shown shown - -"},
        {"TWholeSalePeihuoNotList", nullptr, "on off shown shown - -"},
        {"TWholeSalePeihuoRetNotList", nullptr, "on off shown shown - -"},
        {nullptr, "批发销货单", "on on - - - shown"},
        {nullptr, "批发退货单", "on on - - shown -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formClass ? c.formClass : c.kindName);
        kv::Form* search = openSearch(*session, c.formClass ? c.formClass : "TWholeSalePeihuoAppList");
        ASSERT_NE(search, nullptr);
        if (c.kindName) {
            auto* window = static_cast<TBDSearches*>(search);
            // ApplyBillKind takes no argument, so the name has to be set first.
            window->BillKindName = s(c.kindName);
            window->ApplyBillKind();
        }
        EXPECT_EQ(shownInputs(search), QString::fromLatin1(c.inputs));
        // Absence is the expected result here, hence findChild, which returns null when nothing
        // matches.
        EXPECT_EQ(search->findChild<QLineEdit*>(QStringLiteral("cxButtonEdit2")), nullptr);
    }
}

// A filled number stands alone, the last of the four in their order; the chosen notices go into the
// form's list; nothing chosen is said; the wholesaler edit takes no typing, and Backspace drops its
// condition.
TEST(WholeSaleSearch, ANumberStandsAloneAndTheChosenNoticesGoToTheForm)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* notices = nullptr;
    kv::Form* search = openSearch(*session, "TWholeSalePeihuoNotList", &notices);
    ASSERT_NE(search, nullptr);
    // Used both to pick out the sent statement and as the start of the expected text, so its
    // spaces count.
    const QString head = QStringLiteral(" select * from WholeSalePeihuoNotList WHERE 1=1 ");
    const QString order = QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    const auto searched = [&] {
        kv::clickButton(search, u"RzBitBtn1");
        return lastSent(session->server(), head);
    };
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(search, u"cxDateEdit1")->text().isEmpty());
    kv::widgetByName<QLineEdit>(search, u"cxTextEdit1")->setText(QStringLiteral("PGWS0100001"));
    EXPECT_EQ(searched(), head + QStringLiteral(" and  djbh='PGWS0100001' ") + order);
    // cxTextEdit1 still holds its number, so a statement with OrderID alone shows that the later
    // field replaces the earlier one.
    kv::widgetByName<QLineEdit>(search, u"cxTextEdit3")->setText(QStringLiteral("PFWS0100004"));
    EXPECT_EQ(searched(), head + QStringLiteral(" and  OrderID='PFWS0100004' ") + order);
    EXPECT_EQ(numbers(dataSet(search, "CDS_main")), QStringLiteral("PGWS0100002,PGWS0100001"));

    search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_EQ(lastSent(session->server(), head),
              head + QStringLiteral(" and  djbh in ('PGWS0100002','PGWS0100001') Order by DJBH"));
    // The search listed 2 before 1 by descending order; the form's list has them ascending,
    // following its own "Order by DJBH".
    EXPECT_EQ(numbers(dataSet(notices, "Cds_Main")), QStringLiteral("PGWS0100001,PGWS0100002"));
    EXPECT_TRUE(search->isMinimized());
    search->showMaximized(); // the operator brings it back for the next search

    kv::widgetByName<QLineEdit>(search, u"cxTextEdit3")->setText(QStringLiteral("PFWS0000000"));
    searched();
    // The answer is registered before the trigger, since the message comes up while the action
    // runs.
    session->dialogs().answer(kv::mrOk, s("请选择需要检索的记录！"));
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("请选择需要检索的记录！"));

    // The wholesaler: no typing; chosen in its picker, then dropped by Backspace.
    for (const char16_t* name : {u"cxTextEdit1", u"cxTextEdit3"})
        kv::widgetByName<QLineEdit>(search, name)->clear();
    auto* dealer = kv::widgetByName<QLineEdit>(search, u"cxButtonEdit1");
    // Real key events are needed, as setText would fill even a read-only edit.
    QTest::keyClicks(dealer, QStringLiteral("WS01"));
    EXPECT_TRUE(dealer->text().isEmpty());
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WS02"));
    });
    clickEditButton(search, u"cxButtonEdit1");
    EXPECT_FALSE(dealer->text().isEmpty());
    EXPECT_TRUE(lastSent(session->server(), QStringLiteral("Select * FROM CustomerList"))
                    .contains(QStringLiteral(" and SXDM=5 ")));
    EXPECT_TRUE(searched().contains(QStringLiteral(" and  DM1 "))) << searched().toStdString();
    QTest::keyClick(dealer, Qt::Key_Backspace);
    EXPECT_TRUE(dealer->text().isEmpty());
    // An empty edit does not prove the condition is gone, so the search is run again.
    EXPECT_FALSE(searched().contains(QStringLiteral("DM1")));
}
