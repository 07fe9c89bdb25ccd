/*
 * Drives six promotion windows the way an operator would, one test each, from a new record to a
 * save and, where the window has them, the check and execution, and then reads the result from the
 * database. Dialogs are handled by callbacks registered before the click that opens them; a
 * callback whose dialog raises another registers the next one itself. Lists that may fill after
 * their dialog appears are waited for with whenReady. Several expected numbers are fixed, which
 * works because each test starts by logging in on a fresh demo company.
 */
#include <QDate>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class PromotionFlow : public Flow {
protected:
    // These accessors go through window(), so a form that is already open is reused and not opened
    // twice.
    kv::Form* templates() { return window("PromotionModule", "frmMakeExpression", "TfrmMakeExpression"); }
    kv::Form* schemes() { return window("PromotionModule", "FA_ProListFrm", "TFA_ProListFrm"); }
    kv::Form* specialSchemes() { return window("PromotionModule", "SDTMScheme", "TSDTMScheme"); }
    kv::Form* priceBills() { return window("PromotionModule", "SDTMSPList", "TSDTMSPList"); }
    kv::Form* cashSchemes() { return window("PromotionModule", "SalPrtSet", "TSalPrtSet"); }
    kv::Form* pointsSchemes()
    {
        return window("PromotionModule", "PointsForCashCardScheme", "TPointsForCashCardScheme");
    }
    // In the dialog of that class: once its list shows rows, double-clicks the row whose field is value
    // (with untick set: ticks it) and presses the button.
    void chooseIn(const char* dialog, const char* field, const QString& value, const char* button)
    {
        // The handler runs after chooseIn has returned, when the dialog opens, so it captures
        // copies of the arguments by value. Calling chooseIn opens nothing by itself: the caller
        // must follow it with the click that raises the dialog.
        const QString column = QString::fromLatin1(field);
        const QString name = QString::fromLatin1(button);
        session->dialogs().onModal(QString::fromLatin1(dialog), [column, value, name](QWidget* dlg) {
            auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
            // Rows may arrive after the dialog is shown; searching at once could find an empty
            // grid and press the button with nothing chosen.
            whenReady(
                dlg, [grid] { return grid->rowCount() > 0; },
                [dlg, grid, column, value, name] {
                    const int index = grid->columnOfField(column);
                    // The loop does not stop at a match, so every row holding the value is
                    // clicked. The button is pressed once, after the loop.
                    for (int r = 0; r < grid->rowCount(); ++r)
                        if (grid->cellText(r, index).trimmed() == value) {
                            // The click lands in column 1 whichever column was matched. visualRect
                            // gives viewport coordinates, which is why the events go to the
                            // viewport and not to the grid.
                            const QModelIndex cell = grid->model()->index(r, 1);
                            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
                            // The button's name decides how a row is chosen. With "BitBtn1" the
                            // single click is enough to select it; with another name, such as
                            // "RzBitBtn2", a double-click follows to tick it.
                            if (name != u"BitBtn1")
                                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                                                   grid->visualRect(cell).center());
                        }
                    kv::clickButton(dlg, name);
                });
        });
    }
};

// A rule template made by clicks and typing: its kind picked, its condition built with the editor's
// parameter list and operator buttons, checked with a test value, and saved.
TEST_F(PromotionFlow, ARuleTemplateIsBuiltCheckedAndSaved)
{
    start();
    kv::Form* form = templates();
    press(form, "新增");
    typeKeys(form, u"edtCode", QStringLiteral("F01"));
    // Registered before clickEditButton, which opens this chooser for the template's kind, 001.
    session->dialogs().onModal(QStringLiteral("TfrmSelBaseCode"), [](QWidget* chooser) {
        whenReady(
            chooser, [chooser] { return kv::widgetByName<kv::DataGrid>(chooser, u"cxGrid1")->rowCount() > 0; },
            [chooser] {
                clickRow(chooser, u"cxGrid1", QStringLiteral("Code"), QStringLiteral("001"));
                press(chooser, "确定");
            });
    });
    clickEditButton(form, u"edtBaseCode");
    typeKeys(form, u"edtDescr", QStringLiteral("VIP100"));

    // Three levels of dialog are scripted here: the condition editor, the check dialog it opens,
    // and the message that confirms the check. Each level is registered inside the one before it,
    // ahead of the press that raises it. Nothing in this block runs until the double-click on
    // memExpression below.
    session->dialogs().onModal(QStringLiteral("TfrmMakeCondition"), [this](QWidget* editor) {
        auto* vip = kv::widgetByName<QListWidget>(editor, u"lbVipFields");
        whenReady(
            editor, [vip] { return vip->count() > 0; },
            [this, editor, vip] {
                // value(0) gives null when no item matches, so a missing parameter fails the
                // assertion instead of being dereferenced.
                QListWidgetItem* points = vip->findItems(s("会员积分"), Qt::MatchExactly).value(0);
                ASSERT_NE(points, nullptr);
                // The condition is put together from three sources: this click adds the parameter,
                // the ">" button the operator and the keyboard the limit. The result is
                // FAVIP_Points>100, which the last check of the test looks for.
                QTest::mouseClick(vip->viewport(), Qt::LeftButton, {}, vip->visualItemRect(points).center());
                press(editor, ">");
                QTest::keyClicks(kv::widgetByName<QPlainTextEdit>(editor, u"Memo1"), QStringLiteral("100"));
                session->dialogs().onModal(QStringLiteral("TfrmMakeCheck"), [this](QWidget* check) {
                    // 150 is above the limit of 100, so the test value meets the condition.
                    typeKeys(check, u"Edit1", QStringLiteral("150"));
                    pressKeyIn(check, u"Edit1");
                    session->dialogs().answer(kv::mrOk, s("恭喜，检查通过！"));
                    press(check, "检查语法");
                });
                press(editor, "检查语法");
                press(editor, "确定");
            });
    });
    auto* script = kv::widgetByName<QPlainTextEdit>(form, u"memExpression");
    // A text edit receives its mouse events on the viewport, so the double-click that opens the
    // condition editor is sent there.
    QTest::mouseDClick(script->viewport(), Qt::LeftButton, {}, script->viewport()->rect().center());
    press(form, "保存");
    // db() joins the columns of a row with colons, so one string checks all four. The table and
    // parameter names were never typed; they follow from the kind and the parameter chosen.
    EXPECT_EQ(
        db(QStringLiteral("select FA_BaseCode, TableName, Parameters, State from FA_Expression where Code = 'F01'")),
        QStringLiteral("001:FA_ExpressionPoint:FAVIP_Points:0"));
    // The operator enters only the condition, and the saved script wraps it in "if ... then";
    // contains() leaves the rest of the script open.
    EXPECT_TRUE(db(QStringLiteral("select expression from FA_Expression where Code = 'F01'"))
                    .contains(QStringLiteral("if FAVIP_Points>100 then")));
}

// A scheme bill made by clicks and typing: a points line entered with its reward, saved and checked.
TEST_F(PromotionFlow, ASchemeBillIsMadeWithAPointsLineSavedAndChecked)
{
    start();
    kv::Form* bill = schemes();
    press(bill, "新增");
    typeKeys(bill, u"edtProDescr", QStringLiteral("VIP points"));
    session->dialogs().onModal(QStringLiteral("TFADeltaInputFrm"), [](QWidget* entry) {
        auto* kinds = kv::widgetByName<QListWidget>(entry, u"cxCheckListBox1");
        QListWidgetItem* points = kinds->item(0);
        // The click makes the item current and the space key then toggles its check box; a click
        // on the item's text alone would only select it.
        QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {}, kinds->visualItemRect(points).center());
        QTest::keyClick(kinds, Qt::Key_Space);
        clickRow(entry, u"cxGrid1", QStringLiteral("Code"), QStringLiteral("E001"));
        typeKeys(entry, u"edtPoints", QStringLiteral("10"));
        press(entry, "→");
        press(entry, "确定");
    });
    press(bill, "明细输入");
    press(bill, "保存");
    const QString number = shownNumber(bill);
    ASSERT_TRUE(number.startsWith(u"FA")) << number.toStdString();
    // The line's ExpressionID is the bill number with 1 appended. The same key finds the reward of
    // 10 points in FA_ExpressionPoint, so the two queries together prove that line and reward are
    // linked.
    EXPECT_EQ(db(QStringLiteral("select ExpressionCode, ExpressionID from FA_ProListMX where DJBH = '%1'").arg(number)),
              QStringLiteral("E001:") + number + QStringLiteral("1"));
    EXPECT_EQ(db(QStringLiteral("select Points from FA_ExpressionPoint where ExpressionID = '%1'").arg(number + u'1')),
              QStringLiteral("10"));
    pressAndConfirm(bill, "审核", "单据审核操作");
    EXPECT_EQ(db(QStringLiteral("select Checked from FA_ProList where DJBH = '%1'").arg(number)), u"1");
}

// A special-sale scheme made by clicks and typing: its name typed, both dates taken from the
// calendar, saved.
TEST_F(PromotionFlow, ASpecialSaleSchemeIsMadeAndSaved)
{
    start();
    kv::Form* form = specialSchemes();
    press(form, "新增");
    typeKeys(form, u"cxDBTextEdit1", QStringLiteral("Weekend sale"));
    // Both edits open the same dialog class, so a handler is registered in each pass, just before
    // its click. The dialog is accepted unchanged, which the check below expects to give today's
    // date.
    for (const char16_t* edit : {u"cxDBButtonEdit1", u"cxDBButtonEdit2"}) {
        session->dialogs().onModal(QStringLiteral("TSelectDateCon"), [](QWidget* dates) { press(dates, "确定"); });
        clickEditButton(form, edit);
    }
    press(form, "保存F2");
    // Style 120 cut to ten characters gives yyyy-mm-dd, the same form as Qt::ISODate, so the
    // strings can be compared directly.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(db(QStringLiteral("select SchemeName, CONVERT(VARCHAR(10),BeginDatetime,120), "
                                "CONVERT(VARCHAR(10),EndDatetime,120) from SDTMScheme where SchemeID = 'TS00002'")),
              QStringLiteral("Weekend sale:") + today + u':' + today);
}

// A special-event price bill made by clicks and typing: its scheme picked, a line entered by its
// code and price, saved, checked and executed into the prices in force.
TEST_F(PromotionFlow, APriceBillIsMadeCheckedAndExecuted)
{
    start();
    kv::Form* form = priceBills();
    QTest::mouseClick(kv::widgetByName<QRadioButton>(form, u"rbBillPage"), Qt::LeftButton);
    press(form, "新增");
    // Only scripts the picker; the edit button on the next line opens it.
    chooseIn("TfrmSelFA", "SchemeID", QStringLiteral("TM00001"), "BitBtn1");
    clickEditButton(form, u"RzDBButtonEdit1");
    typeKeys(form, u"cxButtonEdit1", QStringLiteral("A26001"));
    pressKeyIn(form, u"cxButtonEdit1");
    // The price edit is emptied first so that the typed 99 does not join a price already shown
    // there.
    kv::setEditText(form, u"cxTextEdit3", QString());
    typeKeys(form, u"cxTextEdit3", QStringLiteral("99"));
    pressKeyIn(form, u"cxTextEdit3");
    kv::clickButton(form, u"RzBitBtn4");
    kv::clickButton(form, u"ToolButton1");
    const QString number = shownNumber(form, u"edtTMBH");
    ASSERT_EQ(number, QStringLiteral("SS00005"));
    // Only the price is typed; ZK is filled in by the program, giving 99:0.71 for this product.
    EXPECT_EQ(db(QStringLiteral("select DJ, ZK from SDTMSPListMX where TMBH = 'SS00005'")), QStringLiteral("99:0.71"));
    kv::clickButton(form, u"btnCheck");
    // Scripted after the check and before the execution, because this question belongs to
    // btnExecuted.
    session->dialogs().answer(kv::mrYes, s("当前正在进行执行操作"));
    kv::clickButton(form, u"btnExecuted");
    EXPECT_EQ(db(QStringLiteral("select Checked, Executed from SDTMSPList where TMBH = 'SS00005'")), u"1:1");
    // Execution must also carry the price into LocalSDTMSPListHost, not just set the bill's flag.
    EXPECT_EQ(db(QStringLiteral("select DJ from LocalSDTMSPListHost where TMBH = 'SS00005'")), u"99");
}

// A cash spend-and-get scheme made by clicks and typing: its shops picked, its amounts typed,
// expanded, saved and checked.
TEST_F(PromotionFlow, ACashSchemeIsExpandedSavedAndChecked)
{
    start();
    kv::Form* form = cashSchemes();
    press(form, "新增");
    // "RzBitBtn2" makes chooseIn double-click the shop, so CK02 is ticked before the dialog is
    // confirmed.
    chooseIn("TSalesPromStorageTerm", "storageID", QStringLiteral("CK02"), "RzBitBtn2");
    clickEditButton(form, u"storageID");
    typeKeys(form, u"JE", QStringLiteral("300"));
    typeKeys(form, u"JE1", QStringLiteral("30"));
    // Comes before the save: the amounts are expanded for the ticked shops first. With CK02 alone,
    // 300 and 30 give the one row CK02:300:30.
    press(form, "确定");
    press(form, "保存F2");
    EXPECT_EQ(db(QStringLiteral("select StorageID, JE, JE1 from PromotionsBuyAndGetrmb where "
                                "BuyandGetBH = 'CJ00002'")),
              QStringLiteral("CK02:300:30"));
    // Puts the grid on the saved scheme so that 审核 acts on it.
    clickRow(form, u"DBGridEh1", QStringLiteral("BuyandGetBH"), QStringLiteral("CJ00002"));
    pressAndConfirm(form, "审核", "单据审核操作");
    EXPECT_EQ(db(QStringLiteral("select Checked from PromotionsBuyAndGetrmb where BuyandGetBH = 'CJ00002'")), u"1");
}

// A points-for-cash card scheme made by clicks and typing: named, its units typed, a shop added,
// saved and checked on the server.
TEST_F(PromotionFlow, APointsCardSchemeIsMadeAndChecked)
{
    start();
    kv::Form* form = pointsSchemes();
    press(form, "新增");
    typeKeys(form, u"edtSchemeName", QStringLiteral("Points"));
    // Both number edits are cleared before typing, since digits added to a value already there
    // would give a different amount.
    kv::setEditText(form, u"edtPointsUnit", QString());
    typeKeys(form, u"edtPointsUnit", QStringLiteral("100"));
    kv::setEditText(form, u"edtCashCardJE", QString());
    typeKeys(form, u"edtCashCardJE", QStringLiteral("10"));
    for (const char16_t* edit : {u"edtBeginDate", u"edtEndDate"}) {
        session->dialogs().onModal(QStringLiteral("TSelectDateCon"), [](QWidget* dates) { press(dates, "确定"); });
        clickEditButton(form, edit);
    }
    // Here the shop picker is raised by the 新增商店 button and not by an edit's button, so the
    // handler has to precede that press.
    chooseIn("TSalesPromStorageTerm", "storageID", QStringLiteral("CK02"), "RzBitBtn2");
    press(form, "新增商店");
    press(form, "保存F2");
    // The scheme's number is read from the window, so the two queries below do not depend on a
    // fixed one.
    const QString id = shownNumber(form, u"edtSchemeID");
    EXPECT_EQ(db(QStringLiteral("select SDDM from PointsForCashCardSchemeMX where SchemeID = '%1'").arg(id)), u"CK02");
    pressAndConfirm(form, "审核", "单据审核操作");
    EXPECT_EQ(db(QStringLiteral("select Checked from PointsForCashCardScheme where SchemeID = '%1'").arg(id)), u"1");
}

} // namespace
