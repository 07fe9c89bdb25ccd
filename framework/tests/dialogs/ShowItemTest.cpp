// The column chooser as a statistics form's operator meets it: the caller's columns ticked as
// shown, the summary page only for cubes, the ticks read back after OK.
#include <memory>

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

#include "kv/framework/showitem.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Wait.h"
#include "kv/widgets/CheckListBox.h"

namespace {

TEST(ShowItem, TheOperatorUnticksAColumnAndTheCallerReadsItBackByPosition)
{
    auto form = std::make_unique<TFrmShowItem>();
    const QStringList captions{"单据编号", "日期", "数量", "金额"};
    const QList<bool> visible{true, true, false, true};
    for (int i = 0; i < captions.size(); ++i)
        form->clbox->addEntry(captions.at(i), visible.at(i));

    kv::DialogScript script;
    script.onModal("TFrmShowItem", [&](QWidget*) {
        EXPECT_EQ(form->caption(), "显示项目");
        EXPECT_EQ(form->PageControl1->tabText(0), "显示格式");
        EXPECT_TRUE(form->PageControl1->isTabVisible(0));
        EXPECT_FALSE(form->summaryPageVisible());
        EXPECT_EQ(form->clbox->entries(), captions);
        // Two columns: the second entry beside the first, the third below it (once laid out).
        kvtest::waitUntil([&] { return form->clbox->visualItemRect(form->clbox->item(1)).x() > 0; });
        EXPECT_GT(form->clbox->visualItemRect(form->clbox->item(1)).x(),
                  form->clbox->visualItemRect(form->clbox->item(0)).x());
        EXPECT_EQ(form->clbox->visualItemRect(form->clbox->item(1)).y(),
                  form->clbox->visualItemRect(form->clbox->item(0)).y());
        EXPECT_GT(form->clbox->visualItemRect(form->clbox->item(2)).y(),
                  form->clbox->visualItemRect(form->clbox->item(0)).y());
        // Space ticks and unticks the current entry.
        form->clbox->setFocus();
        form->clbox->setCurrentRow(1);
        QTest::keyClick(form->clbox, Qt::Key_Space);
        form->clbox->setCurrentRow(2);
        QTest::keyClick(form->clbox, Qt::Key_Space);
        kv::clickButton(form.get(), u"BitBtn1");
    });
    ASSERT_EQ(form->showModal(), kv::mrOk);
    EXPECT_EQ(form->clbox->checkedIndexes(), (QList<int>{0, 2, 3}));
}

TEST(ShowItem, ACubeShowsTheSummaryPageWithItsOwnList)
{
    TFrmShowItem form;
    form.clbox->addEntry(QStringLiteral("数量"), true);
    form.setSummaryPageVisible(true);
    form.clbox1->addEntry(QStringLiteral("合计"), true);
    form.clbox1->addEntry(QStringLiteral("平均"), false);
    EXPECT_TRUE(form.summaryPageVisible());
    EXPECT_EQ(form.PageControl1->tabText(1), "汇总格式");
    EXPECT_EQ(form.PageControl1->widget(1), form.TabSheet2);
    EXPECT_EQ(form.clbox1->parentWidget(), form.TabSheet2);
    EXPECT_EQ(form.clbox1->checkedTexts(), QStringList{"合计"});
}

} // namespace
