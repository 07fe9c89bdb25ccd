/*
 * Runs a minimal document form, built from a kind description, in a client session and checks its
 * toolbar, its line loading and its saving. Showing the form opens the header table; from then on
 * a move in the header loads that document's lines and applies the toolbar table anew. A ticket
 * taken at the start of each load decides whether its result may still replace the lines. The
 * fixture opens the form by its registered class name and reaches the data sets and buttons by
 * object name, so those names have to agree.
 */
#include <gtest/gtest.h>

#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/ToolBar.h"

namespace {

// A kind that no family has: the channel request's tables, a rights map with an item nobody holds,
// and a toolbar table.
kv::DocumentKind testKind()
{
    kv::DocumentKind kind;
    kind.formName = QStringLiteral("TestDocument");
    kind.caption = QStringLiteral("测试单据");
    kind.headerTable = QStringLiteral("RoutePeihuoAppList");
    kind.linesTable = QStringLiteral("RoutePeihuoAppListMX");
    kind.rightsPrefix = QStringLiteral("005-001-");
    // The numbers are appended to rightsPrefix, so btnCheck asks for 005-001-099, which no
    // operator holds, and its button must be hidden.
    kind.addRights({{"btnSave", "001"}, {"btnEdit", "003"}, {"btnCheck", "099"}});
    // A row may name its button by object name or by caption: "审核" reaches btnCheck through its
    // text. Editing rows are on only while the header is being edited. Document rows need the
    // header at rest and all their conditions met.
    kind.toolbar = {
        {{QStringLiteral("btnSave")}, kv::ToolbarState::Editing},
        {{QStringLiteral("btnEdit")}, kv::ToolbarState::Document, {kv::notSetTrimmed("Checked")}},
        {{QStringLiteral("审核")}, kv::ToolbarState::Document, {kv::notSet("Checked"), kv::notSet("Stop")}},
    };
    return kind;
}

// The least a document form is: a toolbar, the list and the lines, built on the document layer alone.
class TTestDocument : public kv::Form {
    Q_OBJECT
public:
    TTestDocument() : m_kind(testKind())
    {
        setObjectName(m_kind.formName);
        setCaption(m_kind.caption);
        setFormStyle(kv::FormStyle::MdiChild);
        auto* layout = new QVBoxLayout(this);
        ToolBar1 = new kv::ToolBar(this);
        ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
        ToolBar1->addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
        ToolBar1->addButton(QStringLiteral("btnEdit"), QStringLiteral("修改"));
        ToolBar1->addButton(QStringLiteral("btnCheck"), QStringLiteral("审核"));
        layout->addWidget(ToolBar1);
        CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
        CDS_delta = new kv::DataSet(QStringLiteral("CDS_delta"), this);
        // Comes after the buttons are added, since the rights hide buttons that already exist on
        // the toolbar.
        kv::ApplyDocumentRights(*this, m_kind);
    }

    kv::ToolBar* ToolBar1;
    kv::DataSet* CDS_main;
    kv::DataSet* CDS_delta;

protected:
    void doShow() override
    {
        OpenServerQuery(QStringLiteral("select * from ") + m_kind.headerTable + QStringLiteral(" order by DJBH"),
                        QString(), *CDS_main);
        // Set only after the header is open, so that opening does not already load lines; the
        // first load is the explicit call that follows.
        CDS_main->setAfterScroll([this](kv::DataSet&) { loadLines(); });
        loadLines();
    }
    void doClose(kv::CloseAction& action) override { action = kv::CloseAction::Free; }

private:
    // Showing the wait message or running the query can let events through, and the header may
    // then move and start a newer load inside this one. The ticket is therefore asked after each
    // of these steps, and an overtaken load leaves CDS_delta to the newer one.
    void loadLines()
    {
        const kv::LineLoad::Ticket ticket = m_lines.begin();
        // Read before the first wait, so that the number and the ticket belong to the same header
        // row.
        const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
        ShowWaitMessage(QStringLiteral("等待"));
        if (!ticket.overtaken()) {
            // The answer goes into a data set of its own first, so a late one can be dropped
            // without having touched the lines shown.
            kv::DataSet rows;
            OpenServerQuery(QStringLiteral("select * from ") + m_kind.linesTable + QStringLiteral(" where DJBH=")
                                + quotedSql(number),
                            QString(), rows);
            if (!ticket.overtaken()) {
                CDS_delta->close();
                CDS_delta->open(rows.recordSet());
                m_lines.loaded(ticket, number);
            }
        }
        // Done for an overtaken load too: the wait message has to go, and the toolbar table reads
        // the header row as it stands now.
        ShowWaitMessage(QString());
        kv::ApplyToolbarTable(m_kind.toolbar, *CDS_main, *ToolBar1);
    }

    kv::DocumentKind m_kind;
    kv::LineLoad m_lines;
};

// Lets the session create the form from the text "TTestDocument".
KV_REGISTER_CLASS(TTestDocument)

class DocumentKindTest : public ::testing::Test {
protected:
    // Static because it is used to initialise the session member, before the fixture is fully
    // built.
    static kvtest::ClientSessionOptions channelOperator()
    {
        kvtest::ClientSessionOptions options;
        options.operatorCode = QStringLiteral("Q001");
        options.password = QStringLiteral("1234");
        return options;
    }

    kvtest::ClientSession session{channelOperator()};
    // The members are initialised in the order they are declared: the form needs the session, and
    // the two references below need the form.
    kv::Form* form = session.openForm(QStringLiteral("TTestDocument"));
    kv::DataSet& header = *form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    kv::DataSet& lines = *form->findChild<kv::DataSet*>(QStringLiteral("CDS_delta"));
    QToolButton* button(const char* name) const { return form->findChild<QToolButton*>(QLatin1String(name)); }
};

TEST_F(DocumentKindTest, TheToolbarFollowsTheTableAndTheRightsFollowTheMap)
{
    ASSERT_GE(header.recordCount(), 3);
    EXPECT_FALSE(button("btnSave")->isHidden());
    EXPECT_FALSE(button("btnEdit")->isHidden());
    EXPECT_TRUE(button("btnCheck")->isHidden()); // nobody holds 005-001-099
    // Both kinds of document have to turn up in the loop; otherwise its checks on the buttons
    // would prove only one side.
    bool metChecked = false;
    bool metOpen = false;
    for (header.first(); !header.eof(); header.next()) {
        // Trimmed here and not for Stop, as in the toolbar table. An unchecked but stopped
        // document keeps btnEdit enabled and has btnCheck disabled.
        const bool checked = header.fieldByName(u"Checked").asString().trimmed() == u"1";
        const bool stopped = header.fieldByName(u"Stop").asString() == u"1";
        (checked ? metChecked : metOpen) = true;
        SCOPED_TRACE(header.fieldByName(u"DJBH").asString().toStdString());
        EXPECT_FALSE(button("btnSave")->isEnabled());
        EXPECT_EQ(button("btnEdit")->isEnabled(), !checked);
        EXPECT_EQ(button("btnCheck")->isEnabled(), !checked && !stopped);
    }
    EXPECT_TRUE(metChecked && metOpen);
    header.edit();
    // This form applies the table only when lines are loaded, and edit() loads none, so the test
    // applies it by hand to see the editing state.
    kv::ApplyToolbarTable(testKind().toolbar, header, *form->findChild<kv::ToolBar*>(QStringLiteral("ToolBar1")));
    EXPECT_TRUE(button("btnSave")->isEnabled());
    EXPECT_FALSE(button("btnEdit")->isEnabled());
    header.cancel();
}

TEST_F(DocumentKindTest, TheLinesOfTheLastMoveStay)
{
    for (const int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        header.first();
        // Gives the number of the document the header ended on, which is the one the lines must
        // belong to.
        const QString number = kvtest::moveOnWhileWaiting(pass, header);
        ASSERT_FALSE(number.isEmpty());
        const QStringList stayed = kvtest::fieldTexts(lines, u"DJBH");
        ASSERT_FALSE(stayed.isEmpty());
        // Compares each line's number: with three lines the list must be that number three times,
        // so a single row of an overtaken load would show.
        EXPECT_EQ(stayed, QStringList(stayed.size(), number));
    }
}

TEST_F(DocumentKindTest, TheHookAfterTheLinesRunsOnceTheyAreAcceptedAndBeforeTheyAreReadBack)
{
    header.first();
    const QString number = header.fieldByName(u"DJBH").asString().trimmed();
    ASSERT_FALSE(lines.isEmpty());
    lines.first();
    lines.edit();
    // Not posted here: the save has to take up the open edit, and the hook then finds this remark
    // on the server.
    lines.fieldByName(u"REMARK").setString(QStringLiteral("钩子之前"));
    // Queries into a fresh data set, so it shows what the server holds and not the local lines.
    const auto serverRemarks = [&] {
        kv::DataSet rows;
        OpenServerQuery(QStringLiteral("select REMARK from RoutePeihuoAppListMX where DJBH=") + quotedSql(number),
                        QString(), rows);
        return kvtest::fieldTexts(rows, u"REMARK");
    };
    int runs = 0;
    QStringList seen;
    kv::SaveSteps steps;
    steps.afterLines = [&] {
        ++runs;
        seen = serverRemarks();
        // The read-back that follows replaces the lines with the server's.
        lines.first();
        lines.edit();
        lines.fieldByName(u"REMARK").setString(QStringLiteral("未保存"));
        lines.post();
    };
    // These two name the table and the document from which the lines are read back after the hook.
    steps.reloadTable = QStringLiteral("RoutePeihuoAppListMX");
    steps.number = number;
    ASSERT_TRUE(kv::SaveHeaderThenLines(header, lines, steps));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(seen.contains(QStringLiteral("钩子之前")));
    // The remark posted in the hook reached only the local lines; equal lists show that the
    // read-back replaced it.
    EXPECT_EQ(kvtest::fieldTexts(lines, u"REMARK"), serverRemarks());
    EXPECT_FALSE(kvtest::fieldTexts(lines, u"REMARK").contains(QStringLiteral("未保存")));
}

} // namespace

#include "DocumentKindTest.moc"
