/*
 * Drives one TBDSearches window directly, opening no client session, and reads its public widgets
 * and condition text. The window is shared by the whole test: each kind is set by name and
 * ApplyBillKind() then rearranges it, so a kind also has to undo what the one before left. The
 * condition text is read last, under the table's final kind.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "kv/docsearch/BDSearchesUnit.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "PurchaseSteps.h"

namespace {

using purchasesteps::s;

QStringList labels(QWidget* window)
{
    // isHidden() tells only of a widget's own hiding, so labels count although the test never
    // calls show(); isVisible() would also need every parent shown.
    QStringList shown;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!l->isHidden())
            shown << l->text();
    return shown;
}

} // namespace

// The warehouse documents' variant of the search window, made from its data: no order and notice
// numbers and no 执行 group, two warehouse fields, the kinds' groups, labels and grid titles, and its
// conditions in their order with one blank after "and".
TEST(BDSearchVariant, TheWarehouseVariantFollowsItsKinds)
{
    TBDSearches window(WarehouseSearchVariant());
    EXPECT_EQ(window.cxTextEdit3, nullptr);
    EXPECT_EQ(window.cxRadioGroup2, nullptr);
    kv::DataGrid* grid = window.DBGridEh1;
    const auto title = [grid](const char* field) { return grid->column(grid->columnOfField(s(field))).title; };
    EXPECT_EQ(title("DM1"), s("移出仓代码"));

    // checked stands for cxRadioGroup1, sendAccept for groups 3 and 4, first for the DM1 field
    // with its label and column; second and dm2 are the label and grid title of the other
    // warehouse.
    const struct {
        const char* kind;
        bool checked;
        bool sendAccept;
        bool first;
        const char* second;
        const char* dm2;
    } kinds[] = {
        {"商品移仓单", false, true, true, "移  入  仓", "移入仓代码"},
        {"仓库盘点单", true, false, false, "仓库代码", "仓库代码"},
        {"库存调整单", true, false, false, "仓库代码", "仓库代码"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        window.BillKindName = s(k.kind);
        window.ApplyBillKind();
        EXPECT_EQ(!window.cxRadioGroup1->isHidden(), k.checked);
        EXPECT_EQ(!window.cxRadioGroup3->isHidden(), k.sendAccept);
        EXPECT_EQ(!window.cxRadioGroup4->isHidden(), k.sendAccept);
        EXPECT_EQ(!window.cxButtonEdit1->isHidden(), k.first);
        EXPECT_EQ(labels(&window).contains(s("移  出  仓")), k.first);
        EXPECT_TRUE(labels(&window).contains(s(k.second)));
        EXPECT_EQ(grid->column(grid->columnOfField(QStringLiteral("DM1"))).visible, k.first);
        EXPECT_EQ(title("DM2"), s(k.dm2));
    }

    window.cxTextEdit1->setText(QStringLiteral("YC'1"));
    window.cxDateEdit1->setText(QStringLiteral("2026-01-01"));
    window.cxDateEdit2->setText(QStringLiteral("2026-01-31"));
    window.cxButtonEdit1->setText(QStringLiteral("CK01"));
    window.cxButtonEdit2->setText(QStringLiteral("CK03"));
    window.DM1Condition = QStringLiteral(" and DM1 IN ('CK01')");
    window.DM2Condition = QStringLiteral(" and DM2 IN ('CK03')");
    window.cxRadioGroup1->findChildren<QRadioButton*>().at(0)->click();
    // The typed YC'1 goes out as 'YC''1', DM2 comes before DM1, and DM1Condition counts although
    // this kind hides cxButtonEdit1.
    EXPECT_EQ(window.searchConditions(),
              QStringLiteral(" djbh='YC''1'  and djrq>='2026-01-01' and djrq<='2026-01-31'   and Checked=1  and DM2 "
                             "IN ('CK03') and DM1 IN ('CK01')"));
    // A kind it does not know changes nothing.
    window.BillKindName = s("采购入库单");
    // The visible group is left over from 库存调整单.
    window.ApplyBillKind();
    EXPECT_FALSE(window.cxRadioGroup1->isHidden());
}
