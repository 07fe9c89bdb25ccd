/*
 * Sets up the shared picker dialog for choosing a product and hands it the SQL for its list. The
 * constructor fixes the captions, list columns and property groups. The list is then filled by
 * tree, text search or properties, and each of these puts its own condition behind the same
 * BaseQuery. On OK the chosen row of Temp is copied into the two Selected fields, which the caller
 * reads.
 */
#include "ProductTermUnit.h"

#include <algorithm>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"

namespace {

TPickerForm::PickerLayout termLayout()
{
    TPickerForm::PickerLayout layout;
    layout.className = QStringLiteral("TProductTerm");
    layout.caption = QStringLiteral("商品选择");
    layout.treeTitle = QStringLiteral("属性");
    layout.listModeCaption = QStringLiteral("商品");
    layout.countCaption = QStringLiteral("商品数：");
    layout.tickPanelName = QStringLiteral("Panel12");
    layout.buttonPanelName = QStringLiteral("Panel13");
    return layout;
}

} // namespace

TProductTerm::TProductTerm() : TPickerForm(termLayout())
{
    Properties = addPropertyGroups();
    addListField(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 20);
    addListField(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 30);
    addListField(QStringLiteral("ProductDW"), QStringLiteral("单位"), 20);
    addPropertyFields(Properties);
    createTemp();
}

TProductTerm::~TProductTerm() = default;

void TProductTerm::FillTree() { fillPropertyTree(Properties); }

QString TProductTerm::baseQuery()
{
    return QStringLiteral("select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,")
           + QStringLiteral("SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8 from SpList  ");
}

TPickerForm::ListQuery TProductTerm::treeQuery()
{
    FilterText = groupConditions();
    // An empty FilterText does not by itself mean that nothing was picked. With a group marked
    // whole the query still runs, with "where 1=1" alone, and lists all of SpList.
    const bool whole = std::any_of(Groups.cbegin(), Groups.cend(), [](const FilterGroup& g) { return g.whole; });
    if (FilterText.isEmpty() && !whole)
        return {QString(), true};
    return {BaseQuery + QStringLiteral(" where 1=1 ") + FilterText, true};
}

TPickerForm::ListQuery TProductTerm::searchQuery()
{
    // searchCondition leaves its quote open, so "%'" must close it here. The result, like '%',
    // matches each row whose column is not null.
    const QString text =
        TextCondition.isEmpty() ? searchCondition(RadioButton2->isChecked()) + QStringLiteral("%'") : TextCondition;
    return {BaseQuery + text, false};
}

TPickerForm::ListQuery TProductTerm::propertyQuery()
{
    // The seven characters cut off below are two blanks, "and" and two blanks; a different joiner
    // needs a different count. treeQuery keeps them because "1=1" stands in front.
    const QString conditions = groupConditions();
    if (conditions.isEmpty())
        return {};
    // Each piece begins with "  and  ".
    return {BaseQuery + QStringLiteral(" where ") + conditions.mid(7), false};
}

QString TProductTerm::searchCondition(bool byName) const
{
    return byName ? QStringLiteral(" where ProductName like '") : QStringLiteral(" where ProductID like '");
}

QString TProductTerm::noTickMessage() const { return QStringLiteral("请选择商品！！！"); }

QString TProductTerm::noRowMessage() const { return noTickMessage(); }

QString TProductTerm::severalRowsMessage() const { return QStringLiteral("商品不允许多选！"); }

bool TProductTerm::checkChosenRow()
{
    SelectedProductID = Temp->fieldByName(u"ProductID").asString();
    SelectedProductName = Temp->fieldByName(u"ProductName").asString();
    return true;
}
