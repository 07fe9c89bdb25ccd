/*
 * Builds the filter tree and the SQL of the shop picker and turns the user's choice into a
 * condition and a caption. The constructor loads the three code tables, from which FillTree makes
 * the tree. Tree and property queries keep their where clause in m_where, while a search only sets
 * m_searched; the result methods read both to decide what to hand back, so a new query method has
 * to maintain them too.
 */
#include "SalesPromStorageTermUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/widgets/CheckTree.h"

namespace {

// The values follow the order of the addGroup calls in the constructor (QDDM 0, QYDM 1, LBDM 2);
// keep the two in step.
enum Group { Channel, AreaGroup, Class };

TPickerForm::PickerLayout termLayout(const TStorageTermKind& kind)
{
    TPickerForm::PickerLayout layout;
    layout.className = kind.className;
    layout.caption = QStringLiteral("仓库选择");
    layout.treeTitle = QStringLiteral("属性");
    layout.listModeCaption = QStringLiteral("仓库");
    layout.countCaption = QStringLiteral("记录数：");
    layout.tickPanelName = QStringLiteral("Panel3");
    layout.buttonPanelName = QStringLiteral("Panel3");
    return layout;
}

} // namespace

// The values are positional: class name, spend-and-get mode, okWithoutTick, pointsMode,
// allGroupsOpen. A member inserted in the middle of TStorageTermKind would shift the flags here
// and in discountKind.
TStorageTermKind TSalesPromStorageTerm::cashKind()
{
    return {QStringLiteral("TSalesPromStorageTerm"), QStringLiteral("促销方案一买满赠送"), false, true, false};
}

TStorageTermKind TSalesPromStorageTerm::discountKind()
{
    return {QStringLiteral("TZKSalesPromStorageTerm"), QStringLiteral("促销方案一买满打折"), true, false, true};
}

TSalesPromStorageTerm::TSalesPromStorageTerm(const TStorageTermKind& kind) : TPickerForm(termLayout(kind)), m_kind(kind)
{
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageClass = new kv::DataSet(QStringLiteral("StorageClass"), this);
    addGroup(QStringLiteral("QDDM"), QStringLiteral("渠道"));
    addGroup(QStringLiteral("QYDM"), QStringLiteral("区域"));
    addGroup(QStringLiteral("LBDM"), QStringLiteral("类别"));
    // These six fields are the columns baseQuery selects; a column added to one belongs in the
    // other.
    addListField(QStringLiteral("storageID"), QStringLiteral("仓库代码"), 6);
    addListField(QStringLiteral("storageName"), QStringLiteral("仓库名称"), 30);
    addListField(QStringLiteral("QDDM"), QStringLiteral("批发代码"), 6);
    addListField(QStringLiteral("QYDM"), QStringLiteral("区域代码"), 6);
    addListField(QStringLiteral("LBDM"), QStringLiteral("类别代码"), 6);
    addListField(QStringLiteral("XZDM"), QStringLiteral("性质代码"), 6);
    createTemp();
    // The tables after one that cannot be loaded stay empty.
    (LoadCacheTable(*Area, QStringLiteral("Area"), QStringLiteral("Area内存表"))
     && LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表"))
     && LoadCacheTable(*StorageClass, QStringLiteral("StorageClass"), QStringLiteral("StorageClass内存表")));
}

TSalesPromStorageTerm::~TSalesPromStorageTerm() = default;

// The groups' values carry their codes as names: the display text lists codes.
void TSalesPromStorageTerm::FillTree()
{
    const struct {
        const char* caption;
        int group;
        kv::DataSet* table;
        const char16_t* code;
        const char16_t* name;
    } groups[] = {{"渠道", Channel, Route, u"QDDM", u"QDMC"},
                  {"区域", AreaGroup, Area, u"QYDM", u"QYMC"},
                  {"类别", Class, StorageClass, u"LBDM", u"LBMC"}};
    for (const auto& g : groups) {
        QTreeWidgetItem* root = tv1->addNode(nullptr, QString::fromUtf8(g.caption));
        std::vector<std::pair<QString, QString>> values;
        // A table that failed to load is not active and leaves its group as a heading with no
        // values.
        if (g.table->isActive())
            for (g.table->first(); !g.table->eof(); g.table->next())
                values.emplace_back(g.table->fieldByName(g.code).asString().trimmed(),
                                    g.table->fieldByName(g.name).asString().trimmed());
        // Sorts by code as text, then by name, so code "10" comes before "2".
        std::sort(values.begin(), values.end());
        for (const auto& [code, name] : values)
            addValueNode(root, code + u'-' + name, g.group, code, code);
        // The channel group starts open in both kinds, the other two only where allGroupsOpen is
        // set, as in the discount kind.
        root->setExpanded(g.group == Channel || m_kind.allGroupsOpen);
    }
    m_where.clear();
}

// The blanks at the end matter: showQuery appends its "where" with none in front.
QString TSalesPromStorageTerm::baseQuery()
{
    return QStringLiteral("select storageID,storageName,QDDM,QYDM,LBDM,XZDM FROM  storageList  ");
}

// Has no leading "and", so it must come first after "where"; ExtraCondition follows directly and
// has to bring its own " and". A shop whose xzdm is null drops out as well, because NOT IN is not
// true for null.
QString TSalesPromStorageTerm::shopsOnly() const { return QStringLiteral("  xzdm not in('1','2')") + ExtraCondition; }

TPickerForm::ListQuery TSalesPromStorageTerm::showQuery()
{
    return {BaseQuery + QStringLiteral("where xzdm not in('1','2')") + ExtraCondition, true};
}

TPickerForm::ListQuery TSalesPromStorageTerm::treeQuery()
{
    m_searched = false;
    m_where = QStringLiteral(" where ") + shopsOnly() + groupConditions();
    return {BaseQuery + m_where, false};
}

// Leaves m_where alone: after a search allRowsResult goes by m_searched instead. A name matches
// anywhere, a code only from its start: "01" finds code 0123 but not 1012. Empty text gives a bare
// wildcard pattern, which puts no limit on the shops.
TPickerForm::ListQuery TSalesPromStorageTerm::searchQuery()
{
    m_searched = true;
    const QString text = searchText();
    const QString condition = RadioButton2->isChecked()
                                  ? QStringLiteral(" and storageName like ") + quotedSql(u'%' + text + u'%')
                                  : QStringLiteral(" and storageID like ") + quotedSql(text + u'%');
    return {BaseQuery + QStringLiteral(" where ") + shopsOnly() + condition, true};
}

// Property mode lists by the groups alone, kinds "1" and "2" too; no group: nothing.
TPickerForm::ListQuery TSalesPromStorageTerm::propertyQuery()
{
    m_searched = false;
    const QString groups = groupConditions();
    if (groups.trimmed().isEmpty()) {
        m_where.clear();
        return {};
    }
    // Relies on groupConditions starting with "  and": those five characters are cut off because
    // no condition stands before the first group here, unlike in treeQuery.
    m_where = QStringLiteral(" where ") + groups.mid(QStringLiteral("  and").size());
    return {BaseQuery + m_where, false};
}

// The returned text ends inside an open SQL string, so whoever uses it has to add the search text
// and the closing quote. The patterns match those of searchQuery.
QString TSalesPromStorageTerm::searchCondition(bool byName) const
{
    return byName ? QStringLiteral(" and storageName like '%") : QStringLiteral(" and storageID like '");
}

// With only channel 01 ticked the text is "属性_渠道[01]"; with nothing ticked it is just "属性".
QString TSalesPromStorageTerm::displayText() const
{
    QString text = QStringLiteral("属性");
    for (const FilterGroup& group : Groups)
        if (!group.names.isEmpty())
            text += u'_' + group.title + u'[' + group.names + u']';
    return text;
}

void TSalesPromStorageTerm::allRowsResult(const QString&)
{
    if (m_searched) {
        if (searchText().isEmpty()) {
            ResultCaption = QStringLiteral("全部");
            return;
        }
        CollectSelection();
        // Set after CollectSelection, so the typed text is the caption whatever that call stored
        // there.
        ResultCaption = searchText();
        return;
    }
    ResultCaption = displayText();
    // Cuts off " where ", which is exactly seven characters, and leaves the bare condition. If no
    // tree query has run, m_where is empty and so is the condition.
    ResultCondition = m_where.mid(7);
}

void TSalesPromStorageTerm::propertyResult(const QString&)
{
    ResultCaption = displayText();
    // propertyQuery leaves m_where either empty or holding a real condition, so the length tells
    // them apart: "where" alone would be five characters. When it is empty, ResultCondition is not
    // touched here.
    if (m_where.trimmed().size() > 8)
        ResultCondition = m_where.mid(7);
    else
        ResultCaption = QStringLiteral("全部");
}

// An empty text stands for no objection. It takes both the kind's okWithoutTick and the
// spend-and-get mode, so the cash kind asks for a shop in every mode.
QString TSalesPromStorageTerm::noTickMessage() const
{
    return m_kind.okWithoutTick && SelectMode == m_kind.spendGetMode ? QString() : QStringLiteral("请选择商店。。。");
}

// ExtraCondition holds for one showing only; the caller has to set it again before the next.
void TSalesPromStorageTerm::pickerClosed()
{
    ExtraCondition.clear();
    m_where.clear();
}
