/*
 * Tests the template editor from the operator's side: creating, checking, saving, changing,
 * deleting and exporting templates, and the buttons shown for given rights. Each test opens the
 * form on its own demo server, so rows changed in one do not reach another. Results are read at
 * two levels: the form's data set shows what is being edited, while templateRow and sentTexts show
 * what the server holds or was sent. The demo data has 8 templates and 7 kinds, and several counts
 * rest on that.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextCursor>

#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "TemplateSession.h"

namespace {

using namespace kvtest::FormSteps;

// Gives one string for a matching row, its fields joined by colons in the order selected and "-"
// for one without a value, as in 001:001:-:-:0. The code goes into the SQL text as it is, so a
// caller doubles any quote in it.
QStringList templateRow(kvtest::ClientSession& client, const QString& code)
{
    return column(
        client.server(),
        QStringLiteral("select FA_BaseCode, Descr, Parameters, TableName, State from FA_Expression where Code='%1'")
            .arg(code));
}

TEST(RuleTemplates, ANewTemplateOfKind003IsBuiltByTheEditorsButtonsCheckedAndSaved)
{
    TemplateSession s(adminSession());
    EXPECT_EQ(s.form->caption(), QStringLiteral("方案模板编辑"));
    EXPECT_TRUE(s.form->isMaximized());
    clickCaption(s.form, QStringLiteral("新增"));
    type(s.form, u"edtCode", QStringLiteral("T01"));
    s.client.dialogs().onModal(QStringLiteral("TfrmSelBaseCode"), [](QWidget* chooser) {
        // Waits until all seven kinds are listed; a click before that might not find row 003.
        whenReady(
            chooser, [chooser] { return kv::widgetByName<kv::DataGrid>(chooser, u"cxGrid1")->rowCount() == 7; },
            [chooser] {
                clickRow(chooser, u"cxGrid1", QStringLiteral("Code"), QStringLiteral("003"));
                clickCaption(chooser, QStringLiteral("确定"));
            });
    });
    clickEditButton(s.form, u"edtBaseCode");
    // Only the kind was picked; the table name and the state are filled in by the form.
    EXPECT_EQ(s.field("FA_BaseCode"), QStringLiteral("003"));
    EXPECT_EQ(s.field("TableName"), QStringLiteral("FA_ExpressionCash"));
    EXPECT_EQ(s.field("State"), QStringLiteral("0"));

    s.editScript([&s](QWidget* editor) {
        auto* memo = kv::widgetByName<QPlainTextEdit>(editor, u"Memo1");
        const QString text = memo->toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Result := '003'"))) << text.toStdString();
        // The editor opens with a script frame for the kind and the caret between "if " and "
        // then". The clicks below insert at the caret, so the condition grows in the right place.
        const int caret = memo->textCursor().position();
        EXPECT_TRUE(text.left(caret).endsWith(QStringLiteral("if "))) << caret;
        EXPECT_TRUE(text.mid(caret).startsWith(QStringLiteral(" then"))) << caret;
        // FAVIP_Points > 100 AND FAPOS_Amount > 50, by clicks and digits.
        clickParameter(editor, QStringLiteral("会员积分"));
        clickCaption(editor, QStringLiteral(">"));
        memo->insertPlainText(QStringLiteral("100"));
        clickCaption(editor, QStringLiteral("AND"));
        clickParameter(editor, QStringLiteral("消费金额"));
        clickCaption(editor, QStringLiteral(">="));
        memo->insertPlainText(QStringLiteral("50"));
        EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("if FAVIP_Points>100 AND FAPOS_Amount>=50 then")))
            << memo->toPlainText().toStdString();
        // The values follow the order of the parameters in the script: 500 for the points, 60 for
        // the amount.
        checkScript(s.client, editor, {QStringLiteral("500"), QStringLiteral("60")},
                    QStringLiteral("恭喜，检查通过！"));
        clickCaption(editor, QStringLiteral("确定"));
    });
    EXPECT_EQ(s.field("Parameters"), QStringLiteral("FAVIP_Points,FAPOS_Amount"));
    type(s.form, u"edtDescr", QStringLiteral("满额返现"));
    clickCaption(s.form, QStringLiteral("保存"));
    // The server now holds what the form showed. The script is compared separately below because
    // its text spans more than the fields joined here.
    EXPECT_EQ(templateRow(s.client, QStringLiteral("T01")),
              QStringList{QStringLiteral("003:满额返现:FAVIP_Points,FAPOS_Amount:FA_ExpressionCash:0")});
    EXPECT_TRUE(column(s.client.server(), QStringLiteral("select expression from FA_Expression where Code='T01'"))
                    .value(0)
                    .contains(QStringLiteral("if FAVIP_Points>100 AND FAPOS_Amount>=50 then")));
}

TEST(RuleTemplates, RequiredValuesAreAskedForInOrderAndNothingIsSent)
{
    TemplateSession s(adminSession());
    clickCaption(s.form, QStringLiteral("新增"));
    // Each pair names the field still empty and the message that asks for it. Typing 001 into that
    // field lets the next save get as far as the following message.
    const std::pair<const char*, const char*> steps[] = {{"edtCode", "方案代码不允许为空！"},
                                                         {"edtBaseCode", "促销代码不允许为空！"},
                                                         {"edtDescr", "描述不允许为空！"}};
    for (const auto& [next, message] : steps) {
        SCOPED_TRACE(message);
        s.client.dialogs().answer(kv::mrOk, QString::fromUtf8(message));
        clickCaption(s.form, QStringLiteral("保存"));
        // 取消 still being enabled shows that the refused save left the form in editing.
        EXPECT_TRUE(enabled(s.form, u"btnCancel"));
        type(s.form, QString::fromLatin1(next), QStringLiteral("001"));
    }
    // Must come before the last save, which has all three values and does send.
    EXPECT_TRUE(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).isEmpty());
    clickCaption(s.form, QStringLiteral("保存"));
    EXPECT_EQ(templateRow(s.client, QStringLiteral("001")), QStringList{QStringLiteral("001:001:-:-:0")});
}

TEST(RuleTemplates, ADuplicateCodeIsRefusedAndStaysUntilCancelled)
{
    TemplateSession s(adminSession());
    // E001 is already among the demo templates.
    s.newTemplate(QStringLiteral("E001"), QStringLiteral("001"));
    type(s.form, u"edtDescr", QStringLiteral("重复"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    clickCaption(s.form, QStringLiteral("保存"));
    // Section 1 of the joined row is the description: the stored one is unchanged, so the refused
    // save did not overwrite it.
    EXPECT_EQ(templateRow(s.client, QStringLiteral("E001")).value(0).section(QLatin1Char(':'), 1, 1),
              QStringLiteral("积分满百送积分"));
    clickCaption(s.form, QStringLiteral("取消"));
    // Back to the 8 demo rows: cancelling removed the rejected one from the grid.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->rowCount(), 8);
    EXPECT_TRUE(enabled(s.form, u"btnNew"));
}

TEST(RuleTemplates, TheScriptOpensOnlyWhileEditingAndNeedsTheKind)
{
    TemplateSession s(adminSession());
    // Browsing: a double click does nothing (no dialog is expected).
    auto* memo = kv::widgetByName<QPlainTextEdit>(s.form, u"memExpression");
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->viewport()->rect().center());
    EXPECT_TRUE(memo->isReadOnly());

    clickCaption(s.form, QStringLiteral("新增"));
    // The new template has no kind yet, so the double click brings this message instead of the
    // editor.
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("请先录入促销方案信息！"));
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->viewport()->rect().center());
    EXPECT_TRUE(memo->isReadOnly());
    // Confirms that the message really appeared; a double click that did nothing would pass the
    // line above as well.
    EXPECT_EQ(s.client.dialogs().lastText(), QStringLiteral("请先录入促销方案信息！"));
    clickCaption(s.form, QStringLiteral("取消"));
}

TEST(RuleTemplates, TheCodeIsReadOnlyOnAnEditAndTheStopBoxStoresOne)
{
    TemplateSession s(adminSession());
    clickRow(s.form, u"cxGrid1", QStringLiteral("Code"), QStringLiteral("E002"));
    auto* grid = kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1");
    // The grid shows the name of the kind, not just its code.
    EXPECT_EQ(grid->cellText(grid->currentRow(), grid->columnOfField(QStringLiteral("FA_TypeName"))),
              QStringLiteral("数据集过滤"));
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"edtCode")->isReadOnly());
    clickCaption(s.form, QStringLiteral("修改"));
    // Editing frees the description but not the code, which stays locked as it was while browsing.
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"edtCode")->isReadOnly());
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(s.form, u"edtDescr")->isReadOnly());
    // The grid is locked during the edit, so the current row cannot be changed under it, and is
    // freed again by the save.
    EXPECT_FALSE(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->isEnabled());
    kv::widgetByName<kv::DBCheckBox>(s.form, u"chkState")->click();
    clickCaption(s.form, QStringLiteral("保存"));
    // The last section is State, turned from 0 to 1 by the box.
    EXPECT_EQ(templateRow(s.client, QStringLiteral("E002")).value(0).section(QLatin1Char(':'), -1),
              QStringLiteral("1"));
    EXPECT_TRUE(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->isEnabled());
}

TEST(RuleTemplates, DeleteNamesCodeAndKindWithQuotesDoubled)
{
    // Doubled quotes in SQL stand for one, so the stored code is Q'1 and the kind 00'7. The grid
    // is searched for the single-quote form, the queries use the doubled one.
    TemplateSession s(adminSession({QStringLiteral(
        "INSERT INTO FA_Expression (Code, FA_BaseCode, Descr, State) VALUES ('Q''1', '00''7', '引号', '0');")}));
    clickRow(s.form, u"cxGrid1", QStringLiteral("Code"), QStringLiteral("Q'1"));
    s.client.dialogs().answer(kv::mrNo, QStringLiteral("确定删除此条记录？"));
    clickCaption(s.form, QStringLiteral("删除"));
    // Answering No keeps the row.
    EXPECT_EQ(templateRow(s.client, QStringLiteral("Q''1")).size(), 1);
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("确定删除此条记录？"));
    clickCaption(s.form, QStringLiteral("删除"));
    const QStringList sent = sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR"));
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(
        sent.last().contains(QStringLiteral("delete from FA_Expression where Code='Q''1' and FA_BaseCode='00''7'")))
        << sent.last().toStdString();
    EXPECT_TRUE(templateRow(s.client, QStringLiteral("Q''1")).isEmpty());
    // The seeded row was the ninth; its deletion leaves the 8 of the demo data.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->rowCount(), 8);
}

TEST(RuleTemplates, TheExportWritesTheVisibleColumns)
{
    TemplateSession s(adminSession());
    const QString path = kv::programFile(u"方案模板.xls");
    // A file left by an earlier run must not be taken for the new export.
    QFile::remove(path);
    clickCaption(s.form, QStringLiteral("EXCEL"));
    const kv::RecordSet sheet = kv::readSheetTable(path, QStringLiteral("方案模板"));
    // The reader takes the sheet's first row as column names, and that row holds the title. The
    // heading row therefore counts as data, which gives 1 + 8 rows.
    EXPECT_EQ(sheet.column(0).name, QStringLiteral("方案模板"));
    EXPECT_EQ(sheet.rowCount(), 1 + 8);
    QFile::remove(path);
}

TEST(RuleTemplates, TheRightsRowsDecideTheButtons)
{
    // The operator gets three rights rows: new, save and cancel are shown, while edit, delete and
    // export are hidden. Refresh and close are shown as well.
    TemplateSession s(
        shopOperator({QStringLiteral("009-001-001"), QStringLiteral("009-001-002"), QStringLiteral("009-001-004")}));
    EXPECT_TRUE(visible(s.form, u"btnSave"));
    EXPECT_TRUE(visible(s.form, u"btnNew"));
    EXPECT_TRUE(visible(s.form, u"btnCancel"));
    EXPECT_FALSE(visible(s.form, u"btnEdit"));
    EXPECT_FALSE(visible(s.form, u"btnDelete"));
    EXPECT_FALSE(visible(s.form, u"btnExcel"));
    EXPECT_TRUE(visible(s.form, u"btnRefresh"));
    EXPECT_TRUE(visible(s.form, u"btnClose"));
}

TEST(RuleTemplates, EscClosesTheEditor)
{
    // Opened without TemplateSession, whose destructor calls close() on the form; here the form is
    // already destroyed by then.
    kvtest::ClientSession client(adminSession());
    client.loadModule(QStringLiteral("PromotionModule"));
    kv::Form* form = client.openForm(QStringLiteral("TfrmMakeExpression"));
    QPointer<kv::Form> alive(form);
    pressKeyIn(form, u"cxGrid1", Qt::Key_Escape);
    // Deferred deletion normally waits for the event loop, so it is delivered here by hand. The
    // QPointer turns null once the form is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
