/*
 * Checks how ApplyToolbarTable turns a table of rows into the enabled state of toolbar buttons.
 * The fixture holds one tool bar, one header data set and one table; a test puts the header into a
 * state with open(), applies the table and reads the buttons back by name. The bar is shared by
 * the cases of a test, so each case also has to replace the state left by the one before.
 */
#include <gtest/gtest.h>

#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/testsupport/Columns.h"
#include "kv/widgets/ToolBar.h"

namespace {

using kvtest::text;

// Empty is an open set without a record, Edit is one record in edit mode, and Closed leaves the
// set unopened.
enum class Header { Browse, Empty, Edit, Closed };

class ToolbarTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Captions are the name without its first three letters, btnNew giving New. btnCheck gets
        // a caption unlike its name, so a row with 审核 can match it by caption only.
        for (const char* name : {"btnSave", "btnNew", "btnEdit", "btnCheck", "btnOther"})
            bar.addButton(QLatin1String(name),
                          QLatin1String(name) == u"btnCheck" ? QStringLiteral("审核") : QLatin1String(name).mid(3));
    }

    // A header of one document with these Checked and Stop texts.
    void open(Header state, const QString& checked = QStringLiteral("0"), const QString& stop = QStringLiteral("0"))
    {
        header.close();
        if (state == Header::Closed)
            return;
        const std::vector<kv::ColumnInfo> columns{text("DJBH"), text("Checked", 3), text("Stop", 3)};
        if (state == Header::Empty)
            header.open(kv::RecordSet(columns));
        else
            header.open(kvtest::rows(columns, {{"D1", checked, stop}}));
        if (state == Header::Edit)
            header.edit();
    }

    bool enabled(const char* name) const { return bar.buttonByName(QLatin1String(name))->isEnabled(); }

    kv::ToolBar bar;
    kv::DataSet header;
    // Row order counts: if the last row won for btnEdit, no case could find that button enabled.
    const kv::ToolbarTable table = {
        {{QStringLiteral("btnSave")}, kv::ToolbarState::Editing},
        {{QStringLiteral("New")}, kv::ToolbarState::Browsing}, // by caption
        {{QStringLiteral("btnEdit")}, kv::ToolbarState::Document, {kv::notSet("Checked"), kv::notSetTrimmed("Stop")}},
        {{QStringLiteral("btnEdit"), QStringLiteral("审核")}, kv::ToolbarState::Never}, // btnEdit's first row wins
    };
};

TEST_F(ToolbarTableTest, EachButtonFollowsTheFirstRowThatNamesIt)
{
    const struct {
        Header state;
        QString checked;
        QString stop;
        bool save, add, edit;
    } cases[] = {
        {Header::Browse, "0", "0", false, true, true},   {Header::Browse, "1", "0", false, true, false},
        {Header::Browse, "0", "1 ", false, true, false}, // trimmed test
        {Header::Browse, "1 ", "0", false, true, true},  // raw test: "1 " is not "1"
        {Header::Empty, "0", "0", false, true, false},   {Header::Edit, "0", "0", true, false, false},
        {Header::Closed, "0", "0", false, false, false},
    };
    for (const auto& c : cases) {
        open(c.state, c.checked, c.stop);
        // The Edit case enables btnSave and the Closed case after it expects it off, so applying
        // must switch buttons off as well as on.
        kv::ApplyToolbarTable(table, header, bar);
        SCOPED_TRACE(
            QStringLiteral("state %1 checked '%2' stop '%3'").arg(int(c.state)).arg(c.checked, c.stop).toStdString());
        EXPECT_EQ(enabled("btnSave"), c.save);
        EXPECT_EQ(enabled("btnNew"), c.add);
        EXPECT_EQ(enabled("btnEdit"), c.edit);
        EXPECT_FALSE(enabled("btnCheck"));
    }
}

TEST_F(ToolbarTableTest, ButtonsNoRowNamesAndRulesThatAbstainKeepTheirState)
{
    open(Header::Browse, QStringLiteral("1"));
    bar.buttonByName(QStringLiteral("btnOther"))->setEnabled(false);
    bar.buttonByName(QStringLiteral("btnCheck"))->setEnabled(true);
    kv::ToolbarTable ruled = table;
    // The rule has to stand before the table's own row for 审核. With Checked 1 it returns no value,
    // and btnCheck stays enabled although a later Never row matches it: the first matching row
    // ends the search even when it abstains.
    ruled.prepend(
        kv::ToolbarRow{{QStringLiteral("btnCheck")}, kv::ToolbarState::Never, {}, {}, [](const kv::ToolbarContext& c) {
                           return c.flag("Checked") ? std::nullopt : std::optional<bool>(false);
                       }});
    kv::ApplyToolbarTable(ruled, header, bar);
    EXPECT_FALSE(enabled("btnOther"));
    EXPECT_TRUE(enabled("btnCheck"));
    // Checked is back to 0, so the same rule now answers false.
    open(Header::Browse);
    kv::ApplyToolbarTable(ruled, header, bar);
    EXPECT_FALSE(enabled("btnCheck"));
}

} // namespace
