#include <functional>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"

#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

void selectRow(kv::Form* form, const char* field, const char* value)
{
    clickRow(form, u"DBGridEh1", QString::fromLatin1(field), QString::fromUtf8(value));
}

// The price bill's bill page, on the tree node of that bill.
void selectPriceBill(kv::Form* form, const QString& number)
{
    QTest::mouseClick(kv::widgetByName<QRadioButton>(form, u"rbBillPage"), Qt::LeftButton);
    auto* tree = kv::widgetByName<QTreeWidget>(form, u"cxtv1");
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == number) {
            tree->scrollToItem(*it);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
            return;
        }
    ADD_FAILURE() << "no tree node " << number.toStdString();
}

// A second press of a button while the first one's calls run does nothing: the question and the
// statement of one press.
TEST(SecondPress, ASecondPressWhileTheCallRunsDoesNothing)
{
    const struct {
        const char* form;
        std::function<void(kv::Form*)> select;
        const char* button;
        const char* question; // none when empty
        const char* method;   // the call one press sends once
    } cases[] = {
        {"TPointsForCashCardScheme", [](kv::Form* f) { selectRow(f, "SchemeName", "四月积分换卡"); }, "btnExecuted",
         "当前正在进行执行审核操作", "UpDateTableSTR"},
        {"TSetRegular", [](kv::Form* f) { selectRow(f, "DJBH", "PRS00001"); }, "btnConfirm", "当前正在进行套餐审核操作",
         "UpDateTableSTR"},
        {"TSDTMSPList", [](kv::Form* f) { selectPriceBill(f, QStringLiteral("SS00001")); }, "btnCheck", "",
         "UpDateTableSTR"},
        {"TSalPrtSet", [](kv::Form* f) { selectRow(f, "BuyandGetBH", "CJ00001"); }, "confirm",
         "当前正在进行单据审核操作", "ApplyUpdateMaster"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        PromotionForm s(adminSession(), QString::fromLatin1(c.form));
        c.select(s.form);
        auto* button = kv::widgetByName<QWidget>(s.form, QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        const QString method = QString::fromLatin1(c.method);
        const qsizetype before = kvtest::joinedCalls(s.client.server(), method).size();
        if (*c.question)
            s.client.dialogs().answer(kv::mrYes, u8(c.question));
        // The second press comes in while the first one's calls let events through.
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(kvtest::joinedCalls(s.client.server(), method).size(), before + 1);
        EXPECT_EQ(s.client.dialogs().texts().size(), *c.question ? 1 : 0);
    }
}

} // namespace
