#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class PromotionFlow : public Flow {
protected:
    kv::Form* templates() { return window("PromotionModule", "frmMakeExpression", "TfrmMakeExpression"); }
};

// A rule template made by clicks and typing: its kind picked, its condition built with the editor's
// parameter list and operator buttons, checked with a test value, and saved.
TEST_F(PromotionFlow, ARuleTemplateIsBuiltCheckedAndSaved)
{
    start();
    kv::Form* form = templates();
    press(form, "新增");
    typeKeys(form, u"edtCode", QStringLiteral("F01"));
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

    session->dialogs().onModal(QStringLiteral("TfrmMakeCondition"), [this](QWidget* editor) {
        auto* vip = kv::widgetByName<QListWidget>(editor, u"lbVipFields");
        whenReady(
            editor, [vip] { return vip->count() > 0; },
            [this, editor, vip] {
                QListWidgetItem* points = vip->findItems(s("会员积分"), Qt::MatchExactly).value(0);
                ASSERT_NE(points, nullptr);
                QTest::mouseClick(vip->viewport(), Qt::LeftButton, {}, vip->visualItemRect(points).center());
                press(editor, ">");
                QTest::keyClicks(kv::widgetByName<QPlainTextEdit>(editor, u"Memo1"), QStringLiteral("100"));
                session->dialogs().onModal(QStringLiteral("TfrmMakeCheck"), [this](QWidget* check) {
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
    QTest::mouseDClick(script->viewport(), Qt::LeftButton, {}, script->viewport()->rect().center());
    press(form, "保存");
    EXPECT_EQ(
        db(QStringLiteral("select FA_BaseCode, TableName, Parameters, State from FA_Expression where Code = 'F01'")),
        QStringLiteral("001:FA_ExpressionPoint:FAVIP_Points:0"));
    EXPECT_TRUE(db(QStringLiteral("select expression from FA_Expression where Code = 'F01'"))
                    .contains(QStringLiteral("if FAVIP_Points>100 then")));
}

} // namespace
