/*
 * Lets the user pick suppliers from SupplierList and turns the choice into an SQL condition. The
 * base query has no WHERE, so the query methods replace the first "and" of the joined conditions
 * with " where " and keep the text in FilterText. The result methods then cut FilterText at fixed
 * offsets, which ties them to the exact blanks in searchCondition() and whereText(). The code
 * tables loaded in the constructor supply both the lookup names and the tree.
 */
#include "kv/framework/SupplierSelUnit.h"

#include <QRadioButton>
#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/CheckTree.h"

TSupplierSel::TSupplierSel()
    : TPickerForm(PickerLayout{QStringLiteral("TSupplierSel"), QStringLiteral("厂商选择"), QStringLiteral("过滤条件"),
                               QStringLiteral("厂商"), QStringLiteral("记录数："), QStringLiteral("Panel6"),
                               QStringLiteral("Panel3"), QStringLiteral("Panel3"), false})
{
    QFont bold = tv1->font();
    bold.setBold(true);
    tv1->setFont(bold);

    SupplierClass = new kv::DataSet(QStringLiteral("SupplierClass"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);

    // The returned group numbers are kept because FillTree() needs them to attach each branch to
    // its group.
    Channels = addGroup(QStringLiteral("QDDM"), QStringLiteral("渠道"));
    Areas = addGroup(QStringLiteral("QYDM"), QStringLiteral("区域"));
    Classes = addGroup(QStringLiteral("LBDM"), QStringLiteral("类别"));

    addListField(QStringLiteral("SupplierID"), QStringLiteral("厂商代码"), 20);
    addListField(QStringLiteral("SupplierName"), QStringLiteral("厂商名称"), 30);
    addListField(QStringLiteral("LBDM"), QStringLiteral("类别代码"), 20);
    addLookupField(QStringLiteral("LBMC"), QStringLiteral("类别名称"), 30, SupplierClass, QStringLiteral("LBDM"),
                   QStringLiteral("LBDM"), QStringLiteral("LBMC"));
    addListField(QStringLiteral("SXDM"), QStringLiteral("性质代码"), 20);
    addListField(QStringLiteral("QDDM"), QStringLiteral("渠道代码"), 20);
    addLookupField(QStringLiteral("QDMC"), QStringLiteral("渠道名称"), 30, Route, QStringLiteral("QDDM"),
                   QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    addListField(QStringLiteral("QYDM"), QStringLiteral("区域代码"), 20);
    addLookupField(QStringLiteral("QYMC"), QStringLiteral("区域名称"), 30, Area, QStringLiteral("QYDM"),
                   QStringLiteral("QYDM"), QStringLiteral("QYMC"));
    // JGXZ and ZK belong to the list data but not to the grid columns below; checkChosenRow()
    // reads them from Temp.
    addListField(QStringLiteral("JGXZ"), QString(), 20);
    addListField(QStringLiteral("ZK"), QString(), 0, kv::FieldType::Decimal);
    for (const char* field : {"SupplierID", "SupplierName", "LBDM", "LBMC", "SXDM", "QDDM", "QYDM", "QDMC", "QYMC"})
        addGridColumn(QString::fromLatin1(field));
    createTemp();

    // A code table that cannot be loaded is logged and ends the creation (AllowMulti stays false).
    const std::pair<kv::DataSet*, const char*> tables[] = {{SupplierClass, "SupplierClass"},
                                                           {Area, "Area"},
                                                           {Route, "Route"}};
    for (const auto& [table, name] : tables) {
        const QString file = QString::fromLatin1(name);
        try {
            table->open(
                kv::loadRecordSet(kv::programFile(QStringLiteral("CacheData\\") + file + QStringLiteral(".dat"))));
        } catch (...) {
            WriteErrorLog(file + QStringLiteral("内存表"));
            return;
        }
    }
    // Reached only when all three tables have loaded.
    Created = true;
}

TSupplierSel::~TSupplierSel() = default;

void TSupplierSel::FillTree()
{
    struct Branch {
        const char* caption;
        int group;
        kv::DataSet* table;
        const char16_t* code;
        const char16_t* name;
    };
    // Each branch ties a group to the table that lists its values and to the code and name fields
    // of that table.
    const Branch branches[] = {{"渠道", Channels, Route, u"QDDM", u"QDMC"},
                               {"区域", Areas, Area, u"QYDM", u"QYMC"},
                               {"类别", Classes, SupplierClass, u"LBDM", u"LBMC"}};
    for (const Branch& branch : branches) {
        QTreeWidgetItem* root = addGroupRoot(QString::fromUtf8(branch.caption), branch.group);
        addTableValues(root, branch.group, branch.table, branch.code, branch.name);
    }
}

QString TSupplierSel::baseQuery()
{
    return QStringLiteral("select SupplierID,SupplierName,LBDM,SXDM,QDDM,QYDM,JGXZ,ZK FROM SupplierList");
}

// Removes the five characters of "  and" and puts " where " in front; later connectives stay. "
// and  SupplierID like 'A%'" becomes " where   SupplierID like 'A%'". For empty input mid() gives
// an empty string, so no bare WHERE is sent.
QString TSupplierSel::whereText(const QString& conditions) const
{
    const QString rest = conditions.mid(5); // without the leading connective
    return rest.isEmpty() ? QString() : QStringLiteral(" where ") + rest;
}

TPickerForm::ListQuery TSupplierSel::treeQuery()
{
    FilterText = whereText(groupConditions() + TextCondition);
    bool whole = false;
    // A group marked whole may add no condition yet still counts as a choice, so the query is sent
    // even with an empty FilterText.
    for (const FilterGroup& group : Groups)
        whole = whole || group.whole;
    // " where " has 7 characters, so a FilterText with a real condition is longer.
    if (FilterText.size() <= 7 && !whole)
        return {};
    return {BaseQuery + FilterText, false};
}

TPickerForm::ListQuery TSupplierSel::searchQuery()
{
    FilterText = whereText(groupConditions() + TextCondition);
    return {BaseQuery + FilterText, true};
}

TPickerForm::ListQuery TSupplierSel::propertyQuery()
{
    const QString conditions = groupConditions();
    // Set before the test, so without conditions FilterText is left as a bare " where ".
    // propertyResult() trims that to 5 characters and reports 全部.
    FilterText = QStringLiteral(" where ") + conditions.mid(5);
    if (conditions.trimmed().isEmpty())
        return {};
    return {BaseQuery + FilterText, false};
}

QString TSupplierSel::searchCondition(bool byName) const
{
    // The two leading blanks, "and" and the two blanks after it are counted by whereText() and
    // allRowsResult(); changing them shifts the offsets used there. The quote is left open for the
    // pattern.
    return byName ? QStringLiteral("  and  SupplierName like '") : QStringLiteral("  and  SupplierID like '");
}

void TSupplierSel::allRowsResult(const QString& caption)
{
    // Group conditions or a checked RadioButton2 need the subquery, because the filter may then
    // name fields other than SupplierID. mid(7) drops " where " so that the text can follow the
    // subquery's own WHERE.
    if (!groupConditions().trimmed().isEmpty() || RadioButton2->isChecked()) {
        ResultCaption = caption;
        if (caption != u"全部")
            ResultCondition = QStringLiteral(" IN (SELECT SupplierID FROM SupplierList WHERE  ") + FilterText.mid(7)
                              + QLatin1Char(')');
    } else if (!searchText().isEmpty()) {
        ResultCaption = caption;
        // A search by code alone needs no subquery. The offset is 7 for " where ", 2 blanks and 10
        // for SupplierID, so " where   SupplierID like 'A%'" leaves " like 'A%'", which applies
        // directly to the caller's column.
        ResultCondition = QLatin1Char(' ') + FilterText.mid(19); // after " where   SupplierID"
    } else {
        ResultCaption = QStringLiteral("全部");
    }
}

void TSupplierSel::propertyResult(const QString& caption)
{
    ResultCaption = caption;
    // In this case only the caption is set, and ResultCondition is not touched here.
    if (FilterText.trimmed().size() <= 8)
        ResultCaption = QStringLiteral("全部");
    else
        ResultCondition =
            QStringLiteral(" IN (SELECT SupplierID FROM SupplierList WHERE  ") + FilterText.mid(7) + QLatin1Char(')');
}

// Tests the current row of Temp and returns false to refuse it. The checks apply only when
// PriceCheck is 1, and an empty JGXZ is reported before ZK is looked at, so the user sees one
// warning at a time.
bool TSupplierSel::checkChosenRow()
{
    if (PriceCheck != u"1")
        return true;
    if (Temp->fieldByName(u"JGXZ").asString().trimmed().isEmpty()) {
        kv::showWarning(QStringLiteral("配货价格为空，请在厂商维护中设置！"));
        return false;
    }
    // Zero and negative discounts are both refused, with the same message.
    if (Temp->fieldByName(u"ZK").asFloat() <= 0) {
        kv::showWarning(QStringLiteral("配货折扣为0，请在厂商维护中设置！"));
        return false;
    }
    return true;
}
