/*
 * Lets the user pick customers by attribute tree, by code or name search, or by selection, and
 * turns the choice into an SQL fragment on DM1 plus a readable caption. The picker base calls the
 * query methods for its list; these build on baseQuery and record the active filter in FilterText.
 * keepRawLists stores the ticked codes per group in m_rawLists for description. On confirmation,
 * confirmOwn combines these into PartyCondition and PartyCaption, which outlive the closing of the
 * dialog.
 */
#include "RouteCustomerTermUnit.h"

#include <utility>

#include <QRadioButton>
#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/widgets/CheckTree.h"

namespace {

const QString kOrder = QStringLiteral(" ORDER BY customerid");

// The values index m_rawLists and Groups and must equal the positions of the tree's top-level
// nodes, so the addGroup calls and FillTree's roots have to keep this order.
enum Group { Channel, AreaGroup, Class, Nature };

// A fragment without its leading connective "  and  ".
QString withoutConnective(const QString& fragment)
{
    // The fragment will follow a WHERE, where a leading connective would be a syntax error: "  and
    // SXDM='1'" becomes "SXDM='1'". Later connectives stay.
    QString text = fragment.trimmed();
    if (text.startsWith(QLatin1String("and"), Qt::CaseInsensitive))
        text = text.mid(3).trimmed();
    return text;
}

} // namespace

TsearchCustormFrm::TsearchCustormFrm()
    : TPickerForm(PickerLayout{QStringLiteral("searchCustormFrm"), QStringLiteral("经销商\\商店\\批发商 选择"),
                               QStringLiteral("属性"), QStringLiteral("仓库"), QStringLiteral("记录数："),
                               QStringLiteral("Panel6"), QStringLiteral("Panel12"), QStringLiteral("Panel13"), false})
{
    StorageKind = new kv::DataSet(QStringLiteral("StorageKind"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageClass = new kv::DataSet(QStringLiteral("StorageClass"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);

    addGroup(QStringLiteral("QDDM"), QStringLiteral("渠道"));
    addGroup(QStringLiteral("QYDM"), QStringLiteral("区域"));
    addGroup(QStringLiteral("LBDM"), QStringLiteral("类别"));
    // the customers' nature (the warehouses' XZDM is no column of CustomerList)
    addGroup(QStringLiteral("SXDM"), QStringLiteral("性质"));

    addListField(QStringLiteral("CustomerID"), QStringLiteral("经销商代码"), 6);
    addListField(QStringLiteral("CustomerName"), QStringLiteral("经销商名称"), 30);
    addListField(QStringLiteral("QDDM"), QStringLiteral("渠道代码"), 6);
    // QDMC is not selected by baseQuery; the name is looked up in Route by QDDM. The area and
    // class names work the same way.
    addLookupField(QStringLiteral("QDMC"), QStringLiteral("渠道名称"), 30, Route, QStringLiteral("QDDM"),
                   QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    addListField(QStringLiteral("QYDM"), QStringLiteral("区域代码"), 6);
    addLookupField(QStringLiteral("QYMC"), QStringLiteral("区域名称"), 30, Area, QStringLiteral("QYDM"),
                   QStringLiteral("QYDM"), QStringLiteral("QYMC"));
    addListField(QStringLiteral("LBDM"), QStringLiteral("类别代码"), 20);
    addLookupField(QStringLiteral("LBMC"), QStringLiteral("类别名称"), 30, StorageClass, QStringLiteral("LBDM"),
                   QStringLiteral("LBDM"), QStringLiteral("LBMC"));
    // These three are fetched with the list but have no title and are left out of the grid columns
    // below.
    addListField(QStringLiteral("SXDM"), QString(), 6);
    addListField(QStringLiteral("DefCK"), QString(), 6);
    addListField(QStringLiteral("DefStock"), QString(), 20);
    for (const char* field : {"CustomerID", "CustomerName", "QDDM", "QDMC", "QYDM", "QYMC", "LBDM", "LBMC"})
        addGridColumn(QString::fromLatin1(field));
    createTemp();

    for (const auto& [table, name] :
         {std::pair{StorageKind, "StorageKind"}, std::pair{Area, "Area"}, std::pair{Route, "Route"},
          std::pair{StorageClass, "StorageClass"}, std::pair{StorageList, "StorageList"}}) {
        const QString file = QString::fromLatin1(name);
        LoadCacheTable(*table, file, file + QStringLiteral("内存表加载"));
    }
}

TsearchCustormFrm::~TsearchCustormFrm() = default;

void TsearchCustormFrm::FillTree()
{
    for (QString& list : m_rawLists)
        list.clear();
    PartyCondition.clear();
    PartyCaption.clear();
    addTableValues(addGroupRoot(QStringLiteral("渠道"), Channel), Channel, Route, u"QDDM", u"QDMC");
    addTableValues(addGroupRoot(QStringLiteral("区域"), AreaGroup), AreaGroup, Area, u"QYDM", u"QYMC");
    QTreeWidgetItem* classes = addGroupRoot(QStringLiteral("类别"), Class);
    addTableValues(classes, Class, StorageClass, u"LBDM", u"LBMC");
    // A second table feeds the same group, so ticked XZDM codes land in the Class list together
    // with the LBDM codes.
    addTableValues(classes, Class, StorageKind, u"XZDM", u"XZMC");
    QTreeWidgetItem* natures = addGroupRoot(QStringLiteral("性质"), Nature);
    for (const auto& [code, name] : {std::pair{"1", "总部"}, std::pair{"2", "分部"}, std::pair{"3", "专卖店"}})
        addValueNode(natures, QString::fromLatin1(code) + u'-' + QString::fromUtf8(name), Nature,
                     QString::fromLatin1(code), QString::fromUtf8(name));
}

QString TsearchCustormFrm::baseQuery()
{
    // A null Stop is read as '1' and kept; only '0' is excluded. The statement already has its
    // WHERE, so filters are appended as "and ..." fragments.
    return QStringLiteral("Select CustomerID,CustomerName,QDDM,LBDM,QYDM,SXDM,DefCK,DefStock FROM CustomerList "
                          "where IsNull(Stop,'1')<>'0'  ");
}

TPickerForm::ListQuery TsearchCustormFrm::showQuery()
{
    FilterText.clear();
    return {BaseQuery + kOrder, true};
}

TPickerForm::ListQuery TsearchCustormFrm::treeQuery()
{
    // Refreshes the stored codes from the ticks, so that description names the groups this query
    // filters on.
    keepRawLists();
    FilterText = groupConditions() + TextCondition;
    return {BaseQuery + FilterText, false};
}

TPickerForm::ListQuery TsearchCustormFrm::searchQuery()
{
    FilterText = groupConditions() + TextCondition;
    return {BaseQuery + FilterText + kOrder, false};
}

TPickerForm::ListQuery TsearchCustormFrm::propertyQuery()
{
    // The typed search text is left out here. With no attribute chosen, an empty ListQuery is
    // returned instead of an unfiltered statement.
    FilterText = groupConditions();
    if (FilterText.trimmed().isEmpty())
        return {};
    return {BaseQuery + FilterText + kOrder, false};
}

QString TsearchCustormFrm::searchCondition(bool byName) const
{
    // The fragment ends inside an open quote, so whoever appends the search text must also close
    // the literal.
    return byName ? QStringLiteral("  and  CustomerName like '") : QStringLiteral("  and  CustomerID like '");
}

QString TsearchCustormFrm::searchField(bool byName) const
{
    return byName ? QStringLiteral("CustomerName") : QStringLiteral("CustomerID");
}

void TsearchCustormFrm::keepRawLists()
{
    for (QString& list : m_rawLists)
        list.clear();
    for (QTreeWidgetItem* node : tv1->checkedNodes()) {
        // Codes sit on the leaves; a node with children is a heading and adds nothing.
        if (node->childCount() > 0)
            continue;
        const QString text = node->text(0);
        const int group = [node] {
            QTreeWidgetItem* top = node;
            while (top->parent())
                top = top->parent();
            return top->treeWidget()->indexOfTopLevelItem(top);
        }();
        if (group < 0 || group > Nature)
            continue;
        QString& list = m_rawLists[group];
        // The code is the part before the first hyphen, so ticking "1-总部" and "3-专卖店" yields
        // '1','3'.
        list += (list.isEmpty() ? QString() : QStringLiteral(",")) + quotedSql(text.section(u'-', 0, 0));
    }
}

QString TsearchCustormFrm::description() const
{
    // confirmOwn compares the result with this exact word to decide whether a condition is needed,
    // so both places must change together.
    if (groupConditions().trimmed().isEmpty() && TextCondition.trimmed().isEmpty())
        return QStringLiteral("全部");
    QString caption = QStringLiteral("属性");
    // With natures 1 and 3 ticked and no search text, the caption reads 属性_性质['1','3'].
    for (int i = 0; i <= Nature; ++i)
        if (!m_rawLists[i].isEmpty())
            caption += u'_' + Groups.at(i).title + u'[' + m_rawLists[i] + u']';
    if (!searchText().isEmpty())
        caption += u'_' + (RadioButton2->isChecked() ? QStringLiteral("名称") : QStringLiteral("代码")) + u'['
                   + searchText() + u']';
    return caption;
}

bool TsearchCustormFrm::confirmOwn(bool all, const QString& caption)
{
    Q_UNUSED(caption);
    // Cleared first because several branches below set no condition; an empty PartyCondition then
    // means no restriction on DM1.
    PartyCondition.clear();
    PartyCaption.clear();
    const QString described = description();
    const bool attributes = !groupConditions().trimmed().isEmpty();
    if (propertyMode()) {
        PartyCaption = described;
        // A trimmed filter of 8 characters or fewer counts as none, and the caption falls back to
        // 全部.
        if (FilterText.trimmed().size() > 8)
            PartyCondition = QStringLiteral(" and  DM1 IN (SELECT DISTINCT DEFSTOCK FROM CustomerList WHERE  ")
                             + withoutConnective(FilterText) + u')';
        else
            PartyCaption = QStringLiteral("全部");
    } else if (all && (attributes || RadioButton2->isChecked())) {
        // Attributes and names are customer columns, so they reach DM1 through a subquery on the
        // customers' DefStock. Name mode with nothing entered is described as 全部 and adds no
        // condition.
        PartyCaption = described;
        if (described != u"全部")
            PartyCondition = QStringLiteral(" and  DM1 IN (SELECT DISTINCT DefStock FROM CustomerList WHERE  ")
                             + withoutConnective(FilterText) + u')';
    } else if (all && !searchText().isEmpty()) {
        PartyCaption = described;
        // A code search alone matches DM1 directly by prefix: "A01" gives DM1 like 'A01%'.
        PartyCondition = QStringLiteral(" and  DM1 like '") + doubledQuotes(searchText()) + QStringLiteral("%'");
    } else if (all) {
        PartyCaption = QStringLiteral("全部");
    } else {
        // Must run before ResultCondition is tested. If nothing usable was collected, condition
        // and caption both stay empty, yet the dialog still closes with mrOk.
        CollectSelection();
        if (ResultCondition.trimmed().size() > 2) {
            PartyCondition = QStringLiteral(" and  DM1 ") + ResultCondition;
            PartyCaption = ResultCaption;
        }
        ResultCondition.clear();
        ResultCaption.clear();
    }
    setModalResult(kv::mrOk);
    return true;
}

void TsearchCustormFrm::pickerClosed()
{
    // Only the stored codes are dropped; PartyCondition and PartyCaption remain for the caller to
    // read.
    for (QString& list : m_rawLists)
        list.clear();
}
