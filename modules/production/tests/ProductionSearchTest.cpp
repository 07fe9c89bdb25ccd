/*
 * Drives the search window of four production forms through their own widgets in a client session,
 * then checks the SQL text that was sent, the rows that come back and which inputs are shown. A
 * test starts with open(), which leaves the session, the served form and its search window in the
 * fixture. The searched() and pick() helpers work on those pointers, so they need a successful
 * open() first. The free helpers above the fixture find widgets by object name and turn window
 * state into strings that can be compared in one go.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

#include "ProduceSteps.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

// Takes the first match that is not hidden, so a window closed earlier but still listed is passed
// over. Gives null when none is up.
kv::Form* searchWindow()
{
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"BDSearches" && !f->isHidden())
            return f;
    return nullptr;
}

// Packs six states into one string: two edits as on or off by their enabled state, then four
// groups as shown or "-". "off on - - shown -" thus means only cxTextEdit4 is enabled and only
// cxRadioGroup3 is shown.
QString shownInputs(kv::Form* search)
{
    QStringList out;
    for (const char16_t* name : {u"cxTextEdit3", u"cxTextEdit4"})
        out << (kv::widgetByName(search, name)->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    for (const char16_t* name : {u"cxRadioGroup1", u"cxRadioGroup2", u"cxRadioGroup3", u"cxRadioGroup4"})
        out << (kv::widgetByName(search, name)->isHidden() ? QStringLiteral("-") : QStringLiteral("shown"));
    return out.join(u' ');
}

// Matches on the start of the node's text, so the code in brackets is enough. Keep the closing
// bracket in the argument: "[0101]" does not match "[010101]", while "[0101" could match longer
// codes. A miss records a failure and returns null, so callers must check.
QTreeWidgetItem* node(QWidget* dlg, const char* text)
{
    auto* tree = kv::widgetByName<kv::CheckTree>(dlg, u"tv1");
    for (QTreeWidgetItem* n : tree->allNodes())
        if (n->text(0).startsWith(QString::fromUtf8(text)))
            return n;
    ADD_FAILURE() << "no node " << text;
    return nullptr;
}

// Flips the check, so two calls on one node bring it back to where it was. A missing node was
// already reported by node() and is skipped here.
void toggle(QWidget* dlg, const char* text)
{
    if (QTreeWidgetItem* n = node(dlg, text))
        kv::widgetByName<kv::CheckTree>(dlg, u"tv1")->toggleNodeCheck(n);
}

void click(QWidget* dlg, QStringView name) { kv::widgetByName<QAbstractButton>(dlg, name)->click(); }

void searchFor(QWidget* dlg, const QString& text)
{
    kv::widgetByName<QLineEdit>(dlg, u"edtsp")->setText(text);
    click(dlg, u"btnSearch");
}

class Search : public ::testing::Test {
protected:
    // Keeps the session while the user stays the same and builds a new one when the user changes.
    // It returns null as well as recording a failure, because gtest's ASSERT macros cannot be used
    // in a function that returns a value; callers wrap the call in ASSERT_NE.
    kv::Form* open(const QString& user, const char* formClass)
    {
        if (!session || user != m_user) {
            // Ends the old session before the next is built. Assignment alone would construct the
            // new one while the old one was still alive.
            session.reset();
            session = std::make_unique<kvtest::ClientSession>(adminSession());
            if (user != u"ADMIN")
                session->logInAgain(user, QStringLiteral("1234"));
            session->loadModule(QStringLiteral("ProductionInModule"));
            m_user = user;
        }
        // An already open child of exactly this class is reused, and a form is opened only when
        // there is none. The comparison is on the exact class name, so a subclass does not count.
        form = nullptr;
        for (kv::Form* child : session->mdiChildren())
            if (child->metaObject()->className() == QByteArray(formClass))
                form = child;
        if (form == nullptr)
            form = session->openForm(QString::fromLatin1(formClass));
        clickCaption(form, s("查找"));
        search = searchWindow();
        EXPECT_NE(search, nullptr);
        return search;
    }
    // Presses the search button and returns the matching query text from the server's record, so
    // each call runs a new search with the window's current inputs.
    QString searched()
    {
        kv::clickButton(search, u"RzBitBtn1");
        return lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral(" select * from "));
    }
    // The processor picker on the search window driven by steps; the processor edit's text after.
    QString pick(const std::function<void(QWidget*)>& steps)
    {
        m_pickers.pick(*session, search, u"cxButtonEdit1", steps);
        return kv::widgetByName<QLineEdit>(search, u"cxButtonEdit1")->text();
    }

    std::unique_ptr<kvtest::ClientSession> session;
    // These two pointers own nothing and are overwritten by each open(). A test that wants to
    // watch an earlier window has to keep its own pointer.
    kv::Form* form = nullptr;
    kv::Form* search = nullptr;

private:
    QString m_user;
    producesteps::ProcessorPicks m_pickers;
};

// The expected warehouse condition: a row passes when the user has a UserListMX line for its DM2,
// or has no lines there at all. The spacing, including the double space before the second WHERE,
// counts because the text is compared exactly.
QString scope(const char* user)
{
    return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='%1' AND CKDM=DM2) OR NOT "
                          "EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='%1' )) ")
        .arg(QLatin1String(user));
}

} // namespace

// One window over the four kinds: the labels, the edits and the state groups the kind table gives.
TEST_F(Search, EachKindShowsItsEditsAndGroups)
{
    const struct {
        const char* formClass;
        const char* inputs;
    } cases[] = {
        {"TProductInNotList", "off off shown shown - -"},
        {"TProduceRetNotList", "on off shown shown - -"},
        {"TP_ProduceInStorage", "off on - - shown -"},
        {"TProduceRetList", "off on - - - shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formClass);
        ASSERT_NE(open(QStringLiteral("ADMIN"), c.formClass), nullptr);
        EXPECT_EQ(shownInputs(search), QString::fromLatin1(c.inputs));
        QStringList labels;
        for (QLabel* label : search->findChildren<QLabel*>())
            labels << label->text();
        for (const char* label : {"关联计划", "关联入库", "通知单号", "加工商"})
            EXPECT_TRUE(labels.contains(s(label))) << label;
    }
}

// The conditions joined, the first four characters dropped, the order appended; an empty start date;
// the one-warehouse operator's scope; the chosen rows into the form; nothing chosen is said.
TEST_F(Search, TheSearchAndTheHandBack)
{
    ASSERT_NE(open(QStringLiteral("P041"), "TProduceRetNotList"), nullptr);
    const QString head = QStringLiteral(" select * from p_ProduceRetNotList WHERE ") + scope("P041");
    // Both dates are read from the window, so the expected text holds whatever dates it opened
    // with.
    const QString from = kv::widgetByName<QLineEdit>(search, u"cxDateEdit1")->text();
    const QString to = kv::widgetByName<QLineEdit>(search, u"cxDateEdit2")->text();
    kv::widgetByName<QLineEdit>(search, u"cxTextEdit3")->setText(QStringLiteral("PE90091"));
    EXPECT_EQ(searched(), head
                              + QStringLiteral(" and  OrderID='PE90091'  and djrq>='%1' and djrq<='%2'  order by DJRQ "
                                               "DESC,DJBH DESC")
                                    .arg(from, to));
    // An empty input drops its whole condition. Without the start date and the order number, only
    // the upper bound on djrq follows the scope.
    kv::widgetByName<QLineEdit>(search, u"cxDateEdit1")->clear();
    kv::widgetByName<QLineEdit>(search, u"cxTextEdit3")->clear();
    EXPECT_EQ(searched(), head + QStringLiteral(" and  djrq<='%1'  order by DJRQ DESC,DJBH DESC").arg(to));
    kv::DataSet* found = dataSet(search, "CDS_main");
    ASSERT_TRUE(found->locate(QStringLiteral("DJBH"), QStringLiteral("PB90001")));
    EXPECT_EQ(found->fieldByName(u"DM1MC").asString(), s("演示梭织厂"));

    // The answer is prepared before the trigger because the prompt comes up while trigger() is
    // still running.
    session->dialogs().answer(kv::mrOk, s("请选择需要检索的记录！"));
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("请选择需要检索的记录！"));
    search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    // The request is looked up by the same head as the search, so the form's own fetch must keep
    // the table and the warehouse scope, and end with the chosen number as an in-list.
    EXPECT_TRUE(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), head)
                    .endsWith(QStringLiteral(" djbh in ('PB90001') Order by DJBH")));
    EXPECT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("PB90001")));

    ASSERT_NE(open(QStringLiteral("P040"), "TProduceRetNotList"), nullptr);
    // With no start date, an empty result cannot be blamed on the lower date bound.
    kv::widgetByName<QLineEdit>(search, u"cxDateEdit1")->clear();
    EXPECT_TRUE(searched().startsWith(QStringLiteral(" select * from p_ProduceRetNotList WHERE ") + scope("P040")));
    EXPECT_TRUE(dataSet(search, "CDS_main")->isEmpty()) << "CK993 is not his";
}

// JE and BZJE follow the Show flag of "01301": shown for group 92, hidden for 93, as designed without
// the row (94).
TEST_F(Search, TheAmountsFollowTheirRightsRow)
{
    // Each user differs from the one before, so open() logs in afresh in every round.
    for (const auto& [user, shown] : {std::pair{"P041", true}, std::pair{"P042", false}, std::pair{"P043", true}}) {
        SCOPED_TRACE(user);
        ASSERT_NE(open(QString::fromLatin1(user), "TProduceRetList"), nullptr);
        searched();
        auto* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
        for (const char* field : {"JE", "BZJE"})
            EXPECT_EQ(grid->column(grid->columnOfField(QString::fromLatin1(field))).visible, shown) << field;
    }
}

// Opening from the receipt while the window serves the notice closes it and opens a new one; closing
// the served form closes it.
TEST_F(Search, TheWindowFollowsItsForm)
{
    ASSERT_NE(open(QStringLiteral("ADMIN"), "TProduceRetNotList"), nullptr);
    // QPointer turns null if the window is deleted, so the check below can accept either a
    // destroyed or a hidden window without touching a dangling pointer.
    QPointer<kv::Form> first = search;
    ASSERT_NE(open(QStringLiteral("ADMIN"), "TP_ProduceInStorage"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.isNull() || first->isHidden());
    EXPECT_EQ(shownInputs(search), QStringLiteral("off on - - shown -"));
    QPointer<kv::Form> second = search;
    form->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(second.isNull() || second->isHidden());
}

// The processor picker: what each way of choosing hands back, as the caption and the search's
// condition; a picked processor dropped by Backspace limits nothing.
TEST_F(Search, TheProcessorPickerGivesItsCondition)
{
    // The case's condition fills %1. Percent signs inside it, as in '%0101%', survive because
    // arg() is called only once and does not rescan the inserted text.
    const QString wrap = QStringLiteral(" and dm1 in (select ProcessorCode from VWM_Processor where 1=1 %1)");
    const struct {
        const char* name;
        std::function<void(QWidget*)> steps;
        const char* caption;
        const char* condition; // none: the empty caption leaves the processor out
    } cases[] = {
        {"a type and its descendant",
         [](QWidget* dlg) {
             click(dlg, u"RadioButton2");
             toggle(dlg, "[010101]");
             // Ticking the parent after its child leaves only the parent in the result; '%0101%'
             // also matches 010101.
             toggle(dlg, "[0101]");
             click(dlg, u"btnOk");
         },
         "大类_[0101]服装加工", " and ((upcode like '%0101%'))"},
        {"every type unticked",
         [this](QWidget* dlg) {
             click(dlg, u"RadioButton2");
             toggle(dlg, "[0102]");
             toggle(dlg, "[0102]");
             // With the type ticked and unticked again, the candidate query carries 1<>1, which
             // matches no row.
             EXPECT_TRUE(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                      QStringLiteral("select ProcessorCode,ProcessorName,TypeCode"))
                             .contains(QStringLiteral("where 1=1  and 1<>1 order by ProcessorCode")));
             click(dlg, u"btnOk");
         },
         "", nullptr},
        {"a search, all marked",
         [](QWidget* dlg) {
             searchFor(dlg, QStringLiteral("JG0"));
             click(dlg, u"btnOk");
         },
         "查询_JG0", " and ProcessorCode like 'JG0%'"},
        {"a search, one unmarked",
         [](QWidget* dlg) {
             searchFor(dlg, QStringLiteral("JG0"));
             auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
             // Double-clicking the first row unmarks it. The condition then changes from the
             // pattern 'JG0%' to a list of the two codes still marked.
             const QRect cell = grid->visualRect(grid->model()->index(0, 1));
             QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
             click(dlg, u"btnOk");
         },
         "'演示制鞋厂','演示梭织厂'", " and  ProcessorCode in ('JG02','JG03') "},
        {"two lists, each row once",
         [](QWidget* dlg) {
             click(dlg, u"RadioButton3");
             toggle(dlg, "[0101]");
             click(dlg, u"btnAllTo");
             // Unticking and ticking again brings the same candidates back after they were taken.
             // Moving them once more must leave two chosen rows, not four.
             toggle(dlg, "[0101]");
             toggle(dlg, "[0101]");
             click(dlg, u"btnTo");
             click(dlg, u"btnAllTo");
             EXPECT_EQ(dataSet(dlg, "temp1")->recordCount(), 2);
             EXPECT_EQ(dataSet(dlg, "Temp")->recordCount(), 0);
             // Back to candidates that already hold it: only the chosen row goes.
             toggle(dlg, "[0101]");
             toggle(dlg, "[0101]");
             click(dlg, u"btnBack");
             EXPECT_EQ(dataSet(dlg, "temp1")->recordCount(), 1);
             EXPECT_EQ(dataSet(dlg, "Temp")->recordCount(), 2);
             click(dlg, u"btnAllTo");
             EXPECT_EQ(dataSet(dlg, "temp1")->recordCount(), 2);
             click(dlg, u"btnOk");
         },
         "'演示针织厂','演示梭织厂'", " and  ProcessorCode in ('JG01','JG03') "},
        {"a quote doubled",
         [this](QWidget* dlg) {
             kv::widgetByName<QRadioButton>(dlg, u"RadioButton5")->setChecked(true);
             searchFor(dlg, QStringLiteral("演示'"));
             // The typed quote is doubled inside the SQL literal, so 演示' is searched as '演示''%'.
             EXPECT_TRUE(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                      QStringLiteral("select ProcessorCode,ProcessorName,TypeCode"))
                             .contains(QStringLiteral(" and ProcessorName like '演示''%'")));
             kv::widgetByName<QRadioButton>(dlg, u"RadioButton2")->click();
             toggle(dlg, "[0102]");
             click(dlg, u"btnOk");
         },
         "大类_[0102]鞋类加工", " and ((upcode like '%0102%'))"},
    };
    // All cases share one window, so each pick must replace the one before. The second case shows
    // this: its empty caption has to remove the condition left by the first.
    ASSERT_NE(open(QStringLiteral("ADMIN"), "TProduceRetList"), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pick(c.steps), s(c.caption));
        const QString sql = searched();
        if (c.condition) {
            EXPECT_TRUE(sql.contains(wrap.arg(s(c.condition)))) << sql.toStdString();
        } else {
            EXPECT_FALSE(sql.contains(QStringLiteral("dm1 in"))) << sql.toStdString();
        }
    }

    // Nothing marked is refused and keeps the picker open.
    QStringList said;
    pick([&](QWidget* dlg) {
        session->dialogs().answer(kv::mrOk, s("没有被选择的加工商，请先选择！！！"));
        click(dlg, u"btnOk");
        said << session->dialogs().lastText();
        EXPECT_TRUE(dlg->isVisible());
        click(dlg, u"btnCancel");
    });
    EXPECT_EQ(said, QStringList{s("没有被选择的加工商，请先选择！！！")});

    // The cancelled pick left the last case's processor in the edit, which gives Backspace
    // something to drop. One key press must empty the whole text, not just its last character.
    auto* processor = kv::widgetByName<QLineEdit>(search, u"cxButtonEdit1");
    EXPECT_FALSE(processor->text().isEmpty());
    QTest::keyClick(processor, Qt::Key_Backspace);
    EXPECT_TRUE(processor->text().isEmpty());
    EXPECT_FALSE(searched().contains(QStringLiteral("dm1 in")));
}
