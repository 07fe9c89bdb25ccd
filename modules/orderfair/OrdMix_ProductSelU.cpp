/*
 * Lets the user pick products of one fair from a list filtered by property tree or search text.
 * TPickerForm calls the overrides here to get the queries and to report ticks. Temp holds the list
 * of the moment, while Chosen gathers the ticked products across lists, so a new filter does not
 * lose earlier choices. FairCode must be set before the form is shown, because the property query
 * and the base query are both limited by it.
 */
#include "OrdMix_ProductSelU.h"

#include <algorithm>

#include "kv/data/DataSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Passed to the base class constructor, so it is a free function that needs no object yet.
TPickerForm::PickerLayout mixProductLayout()
{
    TPickerForm::PickerLayout layout;
    layout.className = QStringLiteral("TOrdMix_ProductSel");
    layout.caption = QStringLiteral("商品选择");
    layout.treeTitle = QStringLiteral("属性");
    layout.countCaption = QStringLiteral("商品数：");
    layout.tickPanelName = QStringLiteral("Panel12");
    layout.buttonPanelName = QStringLiteral("Panel13");
    layout.centreOnMainWindow = true;
    return layout;
}

} // namespace

TOrdMix_ProductSel::TOrdMix_ProductSel() : TPickerForm(mixProductLayout())
{
    Properties = addPropertyGroups();
    addListField(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 20);
    addListField(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 30);
    addListField(QStringLiteral("ProductDW"), QStringLiteral("单位"), 20);
    addPropertyFields(Properties);
    // CostPrice is carried in the list without a title and gets no column in the grid below.
    addListField(QStringLiteral("CostPrice"), QString(), 20);
    for (const char* field : {"ProductID", "ProductName", "ProductDW", "spsx1", "spsx2", "spsx3", "spsx4", "spsx5",
                              "spsx6", "spsx7", "spsx8"})
        addGridColumn(QString::fromLatin1(field));
    createTemp();

    // A set of its own, apart from Temp, with sel, code and name only; it is what the caller reads
    // after OK.
    Chosen = new kv::DataSet(QStringLiteral("Chosen"), this);
    Chosen->addDataField(QStringLiteral("sel"), kv::FieldType::String, 1);
    Chosen->addDataField(QStringLiteral("ProductID"), kv::FieldType::String, 20, QStringLiteral("商品代码"));
    Chosen->addDataField(QStringLiteral("ProductName"), kv::FieldType::String, 50, QStringLiteral("商品名称"));
    Chosen->createDataSet();
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), this);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    DBGridEh2->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90);
    DBGridEh2->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 150);
    DBGridEh2->setDataSet(Chosen);
    addBesideList(DBGridEh2);
}

TOrdMix_ProductSel::~TOrdMix_ProductSel() = default;

// The values of the first property are narrowed before the base class shows the form, so that the
// tree can be built from them. If the read fails, the failure is logged and the base class's
// doShow is skipped.
void TOrdMix_ProductSel::doShow()
{
    // The first property offers the fair's classes only.
    try {
        // values[0] belongs to SpProperty1; the other seven property tables are not touched here.
        OpenServerQuery(QStringLiteral("select ggdm,ggmc from SpProperty1 where ggdm in (select dldm from "
                                       "OrderClassGLDL where lbdm=%1)")
                            .arg(quotedSql(FairCode)),
                        QString(), *Properties.values[0]);
    } catch (const std::exception&) {
        kv::guard([] { WriteErrorLog(QStringLiteral("商品属性1内存表")); });
        return;
    }
    TPickerForm::doShow();
}

void TOrdMix_ProductSel::FillTree() { fillPropertyTree(Properties); }

// The text ends inside its where clause, so treeQuery and searchQuery can append conditions that
// begin with "and".
QString TOrdMix_ProductSel::baseQuery()
{
    return QStringLiteral("select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,")
           + QStringLiteral("SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,CostPrice from SpList where "
                            "stop<>1 ")
           + QStringLiteral(" and (ProductID in (select ProductID from OrderClassGLSP where lbdm=%1))")
                 .arg(quotedSql(FairCode));
}

// Builds the query for a choice in the tree from the group conditions and the search text.
TPickerForm::ListQuery TOrdMix_ProductSel::treeQuery()
{
    FilterText = groupConditions() + TextCondition;
    const bool whole = std::any_of(Groups.cbegin(), Groups.cend(), [](const FilterGroup& g) { return g.whole; });
    // Fewer than eight characters counts as no condition, and an empty query is returned instead
    // of listing the whole fair. A group marked whole lifts this: with an empty FilterText the
    // base query then runs unfiltered.
    if (FilterText.size() < 8 && !whole)
        return {QString(), true};
    return {BaseQuery + FilterText, true};
}

// With no condition every product of the fair is listed.
TPickerForm::ListQuery TOrdMix_ProductSel::searchQuery()
{
    FilterText = groupConditions() + TextCondition;
    return {BaseQuery + FilterText, false};
}

QString TOrdMix_ProductSel::searchCondition(bool byName) const
{
    // The quote is left open: the value and the closing quote have to follow.
    return byName ? QStringLiteral("  and  ProductName like '") : QStringLiteral("  and  ProductID like '");
}

QString TOrdMix_ProductSel::searchField(bool byName) const
{
    return byName ? QStringLiteral("ProductName") : QStringLiteral("ProductID");
}

// Mirrors a tick of the current row of Temp into Chosen. The code is the key, compared without
// regard to case, so ticking "a1" when "A1" is already chosen adds nothing, and unticking it
// removes that row.
void TOrdMix_ProductSel::tickChanged(bool ticked)
{
    const QString product = Temp->fieldByName(u"ProductID").asString().trimmed();
    const bool known = Chosen->locate(QStringLiteral("ProductID"), product, kv::LocateOption::CaseInsensitive);
    if (!ticked) {
        if (known)
            Chosen->deleteRecord();
        return;
    }
    if (known)
        return;
    Chosen->append();
    Chosen->fieldByName(u"sel").setString(QStringLiteral("1"));
    Chosen->fieldByName(u"ProductID").setString(product);
    Chosen->fieldByName(u"ProductName").setString(Temp->fieldByName(u"ProductName").asString().trimmed());
    Chosen->post();
}

// Products chosen from an earlier list count even when the list is empty now.
void TOrdMix_ProductSel::beforeConfirm()
{
    if ((!Temp->isActive() || Temp->isEmpty()) && Chosen->recordCount() > 0)
        setModalResult(kv::mrOk);
}

// Chosen was kept up to date by tickChanged, so there is nothing left to collect and both
// arguments go unused.
bool TOrdMix_ProductSel::confirmOwn(bool all, const QString& caption)
{
    Q_UNUSED(all);
    Q_UNUSED(caption);
    setModalResult(kv::mrOk);
    return true;
}
