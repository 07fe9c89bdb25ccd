/*
 * Turns a property number into the full parameter set of a code list form, so the nine property
 * forms differ only in the number they pass. What varies irregularly stands in the Lists table;
 * the rest is derived from the number.
 */
#include "PropertyList_p.h"

namespace {

// One row of wording per property. The row's position is its key, so the rows must stay in
// property order.
struct PropertyList {
    const char16_t* formName;
    const char16_t* number; // as the default captions write it
    const char16_t* rightsCode;
    const char16_t* exportTitle;
};

// Property nine shares property eight's rights code and export title.
constexpr PropertyList Lists[] = {
    {u"PropertyOne", u"一", u"101-007", u"大类"},     {u"PropertyTwo", u"二", u"101-008", u"属性二"},
    {u"PropertyThree", u"三", u"101-009", u"属性二"}, {u"PropertyFour", u"四", u"101-010", u"属性四"},
    {u"PropertyFive", u"五", u"101-011", u"属性五"},  {u"PropertySix", u"六", u"101-012", u"属性六"},
    {u"PropertySeven", u"七", u"101-013", u"属性七"}, {u"PropertyEight", u"八", u"101-014", u"属性八"},
    {u"PropertyNine", u"九", u"101-014", u"属性八"},
};

} // namespace

// The number indexes Lists directly, so callers must keep it in range. For n = 4 the row is
// Lists[3], the table SpProperty4 and the caption 属性四维护.
TCodeListParams propertyListParams(int n)
{
    const PropertyList& list = Lists[n - 1];
    const QString table = QStringLiteral("SpProperty%1").arg(n);
    const QString title = QString::fromUtf16(list.exportTitle);
    TCodeListParams p;
    p.formName = QString::fromUtf16(list.formName);
    p.entryCaption = QStringLiteral("属性") + QString::fromUtf16(list.number);
    p.caption = p.entryCaption + QStringLiteral("维护");
    p.codeLabel = QStringLiteral("属性代码");
    p.nameLabel = QStringLiteral("属性名称");
    p.table = table;
    p.codeField = QStringLiteral("GGDM");
    p.nameField = QStringLiteral("GGMC");
    // The trailing space lets a clause such as orderSql follow directly.
    p.listSql = QStringLiteral("Select GGDM,GGMC from ") + table + QLatin1Char(' ');
    p.orderSql = QStringLiteral("order by GGDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = table;
    p.rightsCode = QString::fromUtf16(list.rightsCode);
    p.entityWord = QStringLiteral("属性");
    p.deleteConfirm = QStringLiteral("当前属性信息将被删除，请确认是否继续");
    p.loadFailureText = table + QStringLiteral("信息加载错误");
    p.exportFile = title + QStringLiteral(".xls");
    p.exportTitle = title;
    p.findChoices = n == 1 ? QStringList{QStringLiteral("大类代码"), QStringLiteral("大类名称")}
                           : QStringList{QStringLiteral("属性代码"), QStringLiteral("属性名称")};
    p.informationField = table;
    p.informationLogText = QStringLiteral("Information内存表加载");
    // True for properties five to nine, false for one to four.
    p.rightsAtCreation = n >= 5;
    return p;
}
