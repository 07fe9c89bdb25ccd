// The filter dialog as a list form's operator meets it: the fields the caller lists, one condition
// per "添加", joined by "并且" or "或则", and the expression "过滤" answers, which the caller's data
// set takes.
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/framework/FilterUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Columns.h"

namespace {

// A caller with five grid columns: two calculated (no entry) and one with a blank caption.
void fillAsCaller()
{
    // Clearing before resizing gives five blank entries whatever the last test left behind.
    // Entries 2 and 4 stay blank, and entry 3 has a name but only spaces as its caption.
    FilterFieldList.clear();
    FilterFieldList.resize(5);
    FilterFieldList[0] = {QStringLiteral("DJBH"), QStringLiteral("单据编号")};
    FilterFieldList[1] = {QStringLiteral("SL"), QStringLiteral("数量")};
    FilterFieldList[3] = {QStringLiteral("BZ"), QStringLiteral("  ")};
    // The count is kept apart from the list, and the dialog reads entries only up to it, so both
    // have to be set.
    FilterFieldCount = 5;
}

// Enters one condition as the operator would. The field is typed as caption(NAME) and need not be
// in the drop-down list. The inputs must be enabled, which after a first condition means that a
// connective has been chosen.
void addCondition(QWidget* dlg, const QString& field, const QString& op, const QString& value)
{
    kv::setEditText(dlg, u"cbbFieldName", field);
    kv::setEditText(dlg, u"cbbOperator", op);
    kv::setEditText(dlg, u"cxValues", value);
    kv::clickButton(dlg, u"rzbtnsave");
}

bool inputsEnabled(TFormFilterUnit* f)
{
    return f->cbbFieldName->isEnabled() && f->cbbOperator->isEnabled() && f->cxValues->isEnabled();
}
// Not the same as negating inputsEnabled, which would already hold if just one of the three inputs
// were disabled.
bool inputsDisabled(TFormFilterUnit* f)
{
    return !f->cbbFieldName->isEnabled() && !f->cbbOperator->isEnabled() && !f->cxValues->isEnabled();
}
bool inputsEmpty(TFormFilterUnit* f)
{
    return f->cbbFieldName->currentText().isEmpty() && f->cbbOperator->currentText().isEmpty()
           && f->cxValues->text().isEmpty();
}

// Runs the module's dialog modally with drive; answers its modal result.
kv::ModalResult runFilter(const std::function<void(TFormFilterUnit*)>& drive)
{
    // The script has to be in place before showModal, which blocks until drive clicks a button
    // that closes the dialog. Capturing drive by reference is therefore sound.
    kv::DialogScript script;
    script.onModal("TFormFilterUnit", [&](QWidget* dlg) {
        auto* f = qobject_cast<TFormFilterUnit*>(dlg);
        ASSERT_NE(f, nullptr);
        drive(f);
    });
    return FormFilterUnit()->showModal();
}

TEST(FilterDialog, TwoConditionsJoinedByAndFilterTheCallersDataSet)
{
    fillAsCaller();
    // A leftover expression, to show that accepting replaces the text and does not append to it.
    CustomFilterText = QStringLiteral("old");
    const kv::ModalResult result = runFilter([](TFormFilterUnit* f) {
        EXPECT_EQ(f->caption(), "Custom Filter");
        QStringList items;
        for (int i = 0; i < f->cbbFieldName->count(); ++i)
            items << f->cbbFieldName->itemText(i);
        // Only entries 0 and 1 appear: the blank ones and the one with a blank caption are left
        // out.
        EXPECT_EQ(items, (QStringList{"单据编号(DJBH)", "数量(SL)"}));
        QStringList ops;
        for (int i = 0; i < f->cbbOperator->count(); ++i)
            ops << f->cbbOperator->itemText(i);
        EXPECT_EQ(ops, (QStringList{"=", ">", "<", ">=", "<=", "<>", "LIKE"}));
        EXPECT_TRUE(inputsEnabled(f));
        EXPECT_TRUE(inputsEmpty(f));
        // With no condition entered there is nothing to join, so both connectives start disabled
        // and unchecked.
        EXPECT_FALSE(f->RBAND->isEnabled() || f->RBOR->isEnabled());
        EXPECT_FALSE(f->RBAND->isChecked() || f->RBOR->isChecked());
        EXPECT_TRUE(f->mmoFilterStr->isReadOnly());

        addCondition(f, QStringLiteral("单据编号(DJBH)"), QStringLiteral("="), QStringLiteral(" ab "));
        // The field name comes from the brackets, and the value is trimmed, put in upper case and
        // quoted: " ab " becomes 'AB'.
        EXPECT_EQ(f->mmoFilterStr->toPlainText(), " DJBH = 'AB'");
        // Before the next condition the operator must choose a connective.
        EXPECT_TRUE(inputsDisabled(f));
        EXPECT_TRUE(inputsEmpty(f));
        EXPECT_TRUE(f->RBAND->isEnabled() && f->RBOR->isEnabled());
        EXPECT_FALSE(f->RBAND->isChecked() || f->RBOR->isChecked());
        // Choosing a connective is what enables the inputs again.
        kv::clickButton(f, u"RBAND");
        EXPECT_TRUE(inputsEnabled(f));
        addCondition(f, QStringLiteral("数量(SL)"), QStringLiteral(">"), QStringLiteral("5"));
        // The connective is written at the start of the new line. " AND " followed by " SL > '5'"
        // gives the two spaces in between.
        EXPECT_EQ(f->mmoFilterStr->toPlainText(), " DJBH = 'AB'\n AND  SL > '5'");
        kv::clickButton(f, u"rzbtOK");
    });
    EXPECT_EQ(result, kv::mrOk);
    // The answered text ends each line with CR LF, the last one included, while the memo's plain
    // text above has bare line feeds and none at the end.
    EXPECT_EQ(CustomFilterText, " DJBH = 'AB'\r\n AND  SL > '5'\r\n");
    // The dialog empties the field list when it ends, so a caller has to fill it again before each
    // showing.
    EXPECT_TRUE(FilterFieldList.isEmpty());

    // The caller's step: filter off, the expression, filter on.
    kv::DataSet ds;
    ds.open(kvtest::rows({kvtest::text("DJBH"), kvtest::text("SL")},
                         {{"AB", "7"}, {"AB", "3"}, {"CD", "9"}, {"AB", "12"}}));
    ds.setFiltered(false);
    ds.setFilter(CustomFilterText);
    ds.setFiltered(true);
    QStringList kept;
    for (ds.first(); !ds.eof(); ds.next())
        kept << ds.fieldByName("DJBH").asString() + ds.fieldByName("SL").asString();
    // Values are quoted, so SL compares as text.
    EXPECT_EQ(kept, (QStringList{"AB7"}));
}

struct LineCase {
    const char* name;
    const char* connective; // "RBAND" or "RBOR"
    const char* field;
    const char* op;
    const char* value;
    // The expected second line of the memo, without a line end.
    const char* line;
};

// Found by GoogleTest through argument-dependent lookup, so a failing case is reported by its name
// and not as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class FilterLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(FilterLine, SecondConditionLine)
{
    const LineCase c = GetParam();
    fillAsCaller();
    runFilter([&](TFormFilterUnit* f) {
        // The first condition is the same in each case, so only the connective and the second
        // condition vary.
        addCondition(f, QStringLiteral("数量(SL)"), QStringLiteral("="), QStringLiteral("1"));
        kv::clickButton(f, QString::fromLatin1(c.connective));
        addCondition(f, QString::fromUtf8(c.field), QString::fromUtf8(c.op), QString::fromUtf8(c.value));
        // Drops everything up to the first line feed, which leaves the line under test.
        EXPECT_EQ(f->mmoFilterStr->toPlainText().section(u'\n', 1), QString::fromUtf8(c.line));
        kv::clickButton(f, u"rzbtcancel");
    });
}

// The cases fix how one line is built. For LIKE in either letter case the operator stays as typed
// and the value is wrapped in percent signs, so " ab " gives '%AB%'. Of several brackets the last
// one names the field: 金额(元)(JE) gives JE. A quote inside the value is doubled, so o'neil gives
// 'O''NEIL'. With a blank operator or field the condition is dropped, yet the connective is still
// written.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterLine,
    ::testing::Values(LineCase{"Or", "RBOR", "单据编号(DJBH)", "<>", "x1", " OR  DJBH <> 'X1'"},
                      LineCase{"LikeInLowerCase", "RBAND", "备注(BZ)", "like", " ab ", " AND  BZ like  '%AB%'"},
                      LineCase{"LikeInUpperCase", "RBOR", "备注(BZ)", "LIKE", "c", " OR  BZ LIKE  '%C%'"},
                      LineCase{"CaptionWithBracket", "RBAND", "金额(元)(JE)", ">=", "10", " AND  JE >= '10'"},
                      LineCase{"QuoteDoubled", "RBAND", "名称(MC)", "=", "o'neil", " AND  MC = 'O''NEIL'"},
                      LineCase{"NoOperatorGivesTheConnectiveAlone", "RBAND", "数量(SL)", " ", "5", " AND "},
                      LineCase{"NoFieldGivesTheConnectiveAlone", "RBOR", "", "=", "5", " OR "}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(FilterDialog, ALikeConditionAndAQuotedValueWorkOnTheDataSet)
{
    fillAsCaller();
    runFilter([](TFormFilterUnit* f) {
        addCondition(f, QStringLiteral("备注(BZ)"), QStringLiteral("like"), QStringLiteral("ne"));
        kv::clickButton(f, u"RBOR");
        addCondition(f, QStringLiteral("备注(BZ)"), QStringLiteral("="), QStringLiteral("o'k"));
        kv::clickButton(f, u"rzbtOK");
    });
    kv::DataSet ds;
    ds.open(kvtest::rows({kvtest::text("BZ")}, {{"ONE"}, {"TWO"}, {"O'K"}, {"NEW"}}));
    ds.setFilter(CustomFilterText);
    ds.setFiltered(true);
    QStringList kept;
    for (ds.first(); !ds.eof(); ds.next())
        kept << ds.fieldByName("BZ").asString();
    // The expression asks for BZ containing NE or equal to O'K. ONE and NEW match the first part,
    // O'K matches the second through its doubled quote, and TWO matches neither.
    EXPECT_EQ(kept, (QStringList{"ONE", "O'K", "NEW"}));
}

TEST(FilterDialog, AfterClearTheNextConditionHasNoConnective)
{
    fillAsCaller();
    runFilter([](TFormFilterUnit* f) {
        addCondition(f, QStringLiteral("数量(SL)"), QStringLiteral("="), QStringLiteral("1"));
        // Chosen before clearing, so that a remembered connective would show up as " AND " in
        // front of the next condition.
        kv::clickButton(f, u"RBAND");
        kv::clickButton(f, u"rzbtClear");
        EXPECT_TRUE(f->mmoFilterStr->toPlainText().isEmpty());
        EXPECT_TRUE(inputsEnabled(f));
        EXPECT_FALSE(f->RBAND->isEnabled() || f->RBOR->isEnabled());
        EXPECT_FALSE(f->RBAND->isChecked() || f->RBOR->isChecked());
        addCondition(f, QStringLiteral("单据编号(DJBH)"), QStringLiteral("="), QStringLiteral("d1"));
        kv::clickButton(f, u"rzbtOK");
    });
    EXPECT_EQ(CustomFilterText, " DJBH = 'D1'\r\n");
}

TEST(FilterDialog, ExitAnswersCancelEmptiesTheFieldsAndKeepsTheLastExpression)
{
    fillAsCaller();
    // Stands for the result of an earlier accepted filter, which leaving by the exit button must
    // not touch.
    CustomFilterText = QStringLiteral(" SL = '1'\r\n");
    const kv::ModalResult result = runFilter([](TFormFilterUnit* f) {
        addCondition(f, QStringLiteral("数量(SL)"), QStringLiteral("="), QStringLiteral("9"));
        kv::clickButton(f, u"rzbtcancel");
    });
    EXPECT_EQ(result, kv::mrCancel);
    EXPECT_TRUE(FilterFieldList.isEmpty());
    EXPECT_EQ(CustomFilterText, " SL = '1'\r\n");
}

TEST(FilterDialog, TheReusedDialogStartsEmptyAndTakesTheNewFieldList)
{
    fillAsCaller();
    runFilter([](TFormFilterUnit* f) {
        // Leaves a condition in the memo and in CustomFilterText, both of which the second run has
        // to get rid of.
        addCondition(f, QStringLiteral("数量(SL)"), QStringLiteral("="), QStringLiteral("9"));
        kv::clickButton(f, u"rzbtOK");
    });
    // The second caller fills more entries than it counts: the count wins; entries beyond stay out.
    FilterFieldList = {{QStringLiteral("JE"), QStringLiteral("金额")}, {QStringLiteral("DJ"), QStringLiteral("单价")}};
    FilterFieldCount = 1;
    TFormFilterUnit* first = FormFilterUnit();
    runFilter([&](TFormFilterUnit* f) {
        EXPECT_EQ(f, first);
        EXPECT_EQ(f->cbbFieldName->count(), 1);
        EXPECT_EQ(f->cbbFieldName->itemText(0), "金额(JE)");
        EXPECT_TRUE(f->mmoFilterStr->toPlainText().isEmpty());
        EXPECT_TRUE(inputsEnabled(f));
        EXPECT_TRUE(inputsEmpty(f));
        EXPECT_FALSE(f->RBAND->isEnabled());
        kv::clickButton(f, u"rzbtOK");
    });
    // Accepting without a condition answers an empty expression, which replaces the " SL = '9'" of
    // the first run.
    EXPECT_TRUE(CustomFilterText.isEmpty());
}

} // namespace
