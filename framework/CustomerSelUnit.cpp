/*
 * A picker for customers that builds its list queries as SQL text and turns the choice into a
 * condition on warehouses. baseQuery sets the user's scope, and the other queries add the filters
 * to BaseQuery. They leave their filter in FilterText, which the result methods join with
 * ScopeCondition, so a query has to run before a result is asked for. checkChosenRow tests the
 * prices and discounts of the chosen row.
 */
#include "kv/framework/CustomerSelUnit.h"

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"

#include "NavigationGroup_p.h"

namespace {

// The leading space lets this follow directly on any condition.
const QString kOrder = QStringLiteral(" ORDER BY customerid");

} // namespace

TCustomerSel::TCustomerSel()
    : TCustomerPickerBase(PickerLayout{QStringLiteral("TCustomerSel"), QStringLiteral("经销商\\商店 选择"),
                                       QStringLiteral("属性"), QStringLiteral("仓库"), QStringLiteral("记录数："),
                                       QStringLiteral("Panel6"), QStringLiteral("Panel12"), QStringLiteral("Panel13"),
                                       false})
{
    // Sizeable, with the system menu only.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    ADO_Navigation = new kv::DataSet(QStringLiteral("ADO_Navigation"), this);

    addCustomerFields(20);
    // These pairs of price and discount fields are what checkChosenRow reads. They must be added
    // before finishCustomerList, which creates the temporary table.
    addListField(QStringLiteral("JGXZ"), QString(), 10);
    addListField(QStringLiteral("ZK"), QString(), 0, kv::FieldType::Decimal);
    addListField(QStringLiteral("REJGXZ"), QString(), 10);
    addListField(QStringLiteral("REZK"), QString(), 0, kv::FieldType::Decimal);
    addListField(QStringLiteral("PREJGXZ"), QString(), 10);
    addListField(QStringLiteral("PREZK"), QString(), 0, kv::FieldType::Decimal);
    addListField(QStringLiteral("Spare8"), QString(), 0, kv::FieldType::Int32);
    addListField(QStringLiteral("SJJXS"), QString(), 20);
    finishCustomerList();

    try {
        OpenServerQuery(QStringLiteral("select * from CustomerNavigation where TableName<>'StorageClass'"), QString(),
                        *ADO_Navigation);
    } catch (...) {
        // No tree rows: the tree stays empty.
    }
}

TCustomerSel::~TCustomerSel() = default;

// True as soon as one filter group holds a code; a list of blanks counts as empty.
bool TCustomerSel::anyGroupList() const
{
    for (const FilterGroup& group : Groups)
        if (!group.codes.trimmed().isEmpty())
            return true;
    return false;
}

// Uses the rows the constructor fetched, so it sends no query of its own.
void TCustomerSel::FillTree() { fillNavigationTree(*ADO_Navigation, navigation::groupOfCode); }

QString TCustomerSel::baseQuery()
{
    kv::DataSet& user = kv::mainWindow()->userList();
    // Both fields must be 1 for the user to see all customers. Otherwise the list is limited to
    // customers with a warehouse assigned to the user's ULDM.
    if (user.fieldByName(u"scope").asString().trimmed() == u"1"
        && user.fieldByName(u"URLB").asString().trimmed() == u"1")
        ScopeCondition = QStringLiteral(" 1=1") + ExtraCondition;
    else
        ScopeCondition = QStringLiteral("CustomerID IN ( SELECT DISTINCT JXSDM AS ITEM FROM StorageList sl WHERE "
                                        "sl.storageID IN (SELECT ckdm FROM UserListMX  WHERE ULDM=")
                         + quotedSql(user.fieldByName(u"ULDM").asString().trimmed()) + QStringLiteral("))")
                         + ExtraCondition;
    return QStringLiteral("Select * FROM CustomerList where   ") + ScopeCondition;
}

TPickerForm::ListQuery TCustomerSel::showQuery() { return {BaseQuery + kOrder, true}; }

TPickerForm::ListQuery TCustomerSel::treeQuery()
{
    FilterText = groupConditions() + TextCondition;
    // A text this short can't hold a condition, so an empty query is returned. FilterText has
    // already been replaced by then.
    if (FilterText.size() < 8)
        return {};
    return {BaseQuery + FilterText + ExtraCondition, false};
}

// Unlike treeQuery this runs without any filter too, and it sorts the result.
TPickerForm::ListQuery TCustomerSel::searchQuery()
{
    FilterText = groupConditions() + TextCondition;
    return {BaseQuery + FilterText + ExtraCondition + kOrder, false};
}

TPickerForm::ListQuery TCustomerSel::propertyQuery()
{
    // ExtraCondition is part of FilterText here, so its length says nothing about the groups;
    // anyGroupList decides instead. The typed search text plays no part.
    FilterText = groupConditions() + ExtraCondition;
    if (!anyGroupList())
        return {};
    return {BaseQuery + FilterText + kOrder, false};
}

void TCustomerSel::allRowsResult(const QString& caption)
{
    // The condition starts with IN, so whoever uses it puts the warehouse column in front.
    // ScopeCondition is the one baseQuery set last.
    const QString inScope = QStringLiteral("IN (SELECT DISTINCT DefStock FROM CustomerList WHERE  ") + ScopeCondition;
    ResultCaption = caption;
    // Every listed customer: the warehouses of the scope as far as a filter narrows it.
    if (caption == u"全部")
        ResultCondition = inScope + QLatin1Char(')');
    else
        ResultCondition = inScope + QLatin1Char(' ') + FilterText + QLatin1Char(')');
}

void TCustomerSel::propertyResult(const QString& caption)
{
    ResultCaption = caption;
    // Without a filter of more than 8 characters the caption becomes 全部, whatever was passed in.
    if (FilterText.trimmed().size() > 8) {
        ResultCondition = QStringLiteral("IN (SELECT DISTINCT DEFSTOCK FROM CustomerList WHERE  ") + ScopeCondition
                          + QLatin1Char(' ') + FilterText + QLatin1Char(')');
    } else {
        ResultCaption = QStringLiteral("全部");
        ResultCondition = QStringLiteral("IN (SELECT DISTINCT  DefStock FROM CustomerList WHERE ") + ScopeCondition
                          + QLatin1Char(' ') + FilterText + QLatin1Char(')');
    }
}

// Checks the current row of Temp against the kind of price that PriceCheck names. With "2", an
// empty REJGXZ gives the first warning, and a REZK of 0 or less the second. A value other than 1,
// 2 or 3 matches no entry, so the row is accepted unchecked.
bool TCustomerSel::checkChosenRow()
{
    struct Terms {
        const char16_t* check;
        const char16_t* price;
        const char16_t* discount;
        const char* priceText;
        const char* discountText;
    };
    static const Terms terms[] = {
        {u"1", u"JGXZ", u"ZK", "配货价格为空，请在经销商维护中设置！", "配货折扣为0，请在经销商维护中设置！"},
        {u"2", u"REJGXZ", u"REZK", "退货价格为空，请在经销商维护中设置！", "退货折扣为0，请在经销商维护中设置！"},
        {u"3", u"PREJGXZ", u"PREZK", "调货价格为空，请在经销商维护中设置！", "调货折扣为0，请在经销商维护中设置！"},
    };
    for (const Terms& t : terms) {
        if (PriceCheck != QStringView(t.check))
            continue;
        if (Temp->fieldByName(t.price).asString().trimmed().isEmpty()) {
            kv::showWarning(QString::fromUtf8(t.priceText));
            return false;
        }
        if (Temp->fieldByName(t.discount).asFloat() <= 0) {
            kv::showWarning(QString::fromUtf8(t.discountText));
            return false;
        }
    }
    return true;
}
