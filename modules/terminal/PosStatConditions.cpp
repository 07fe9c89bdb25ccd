/*
 * Builds the condition panel that the retail statistics windows have in common and turns its
 * current state into SQL text. PosStatWindowValues describes the boxes when a window is
 * constructed; PosStateFragments and PosViewName read them back through TStatCondition for a run.
 * The two sides meet in the name constants and in the literal item texts, so an item reworded in
 * the panel must be reworded in the comparisons too, or its choice silently stops filtering.
 */
#include "PosStatConditions.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace till {

StatWindowValues PosStatWindowValues(const char* formName, const char* caption, const char* exportRight,
                                     const PosStatPanel& panel)
{
    StatWindowValues values;
    // Names and rights are plain ASCII; the caption holds Chinese text and has to be decoded as
    // UTF-8.
    values.formName = QString::fromLatin1(formName);
    values.caption = QString::fromUtf8(caption);
    values.exportRight = QString::fromLatin1(exportRight);
    values.menuCaption = QStringLiteral("操作");
    values.failureText = true;
    StatConditionValues& c = values.condition;
    // The order counts: posExpWindowValues changes these entries by index, 0 for the bill kind, 1
    // for the acceptance and 2 for the stop state.
    c.choices = {{QString::fromLatin1(kKindChoice),
                  QStringLiteral("单据选择"),
                  {QStringLiteral("销售（含退货）"), QStringLiteral("销售（不含退货）"), QStringLiteral("销售退货")},
                  QStringLiteral("销售（含退货）")},
                 // the caption's blanks padded it to a four-character width; here it reads as one word
                 {QString::fromLatin1(kAcceptChoice),
                  QStringLiteral("验收"),
                  {QStringLiteral("全部"), QStringLiteral("未验收"), QStringLiteral("已验收")},
                  QStringLiteral("全部")},
                 {QString::fromLatin1(kStopChoice),
                  QStringLiteral("终止"),
                  {QStringLiteral("全部"), QStringLiteral("未终止"), QStringLiteral("已终止")},
                  panel.stopInitial,
                  panel.stopKept}};
    StatDateBox from{QString::fromLatin1(kFromDate), QStringLiteral("日期"), QString(), true, true};
    StatDateBox to{QString::fromLatin1(kToDate), QStringLiteral("至"), QString(), false, true};
    c.dates = {from, to};
    StatPickerBox shop{QString::fromLatin1(kShopBox),
                       QStringLiteral("商店"),
                       StatPicker::Customer,
                       QStringLiteral("经销商多选"),
                       panel.shopPrefix,
                       false,
                       QStringLiteral("商店不能为空，请选择！"),
                       QStringLiteral(" and SXDM IN ('3','7','8')"),
                       true,
                       QString()};
    StatPickerBox product{QString::fromLatin1(kProductBox),
                          QStringLiteral("商品"),
                          StatPicker::Product,
                          QStringLiteral("商品多选"),
                          panel.productPrefix,
                          false,
                          QString(),
                          QString(),
                          true,
                          panel.productText};
    c.boxes = {shop, product};
    return values;
}

QLineEdit* AddBrandBox(TStatWindow* window, QBoxLayout* options)
{
    options->addWidget(new QLabel(QStringLiteral("品牌"), window));
    auto* brand = new QLineEdit(QStringLiteral("全部"), window);
    brand->setObjectName(QStringLiteral("cxButtonEdit2"));
    brand->setReadOnly(true);
    options->addWidget(brand);
    return brand;
}

QString PosStateFragments(const TStatCondition& condition, const QString& dateColumn)
{
    // Callers that put this text first in a condition cut its first four characters, so " and
    // Stop=1 " becomes " Stop=1 "; a new fragment must keep the same four-character start. With
    // both states on 全部 and both dates blank the result is empty.
    QString text;
    const QString accept = condition.choiceText(QString::fromLatin1(kAcceptChoice));
    if (accept == u"未验收")
        text += QStringLiteral(" and Acception<>1 ");
    else if (accept == u"已验收")
        text += QStringLiteral(" and Acception=1 ");
    // A blank date leaves its side of the period open; a given one is an inclusive bound.
    const QString from = condition.dateText(QString::fromLatin1(kFromDate));
    if (!from.isEmpty())
        text += QStringLiteral(" and ") + dateColumn + QStringLiteral(">='") + from + QLatin1Char('\'');
    const QString to = condition.dateText(QString::fromLatin1(kToDate));
    if (!to.isEmpty())
        text += QStringLiteral(" and ") + dateColumn + QStringLiteral("<='") + to + QLatin1Char('\'');
    const QString stop = condition.choiceText(QString::fromLatin1(kStopChoice));
    if (stop == u"未终止")
        text += QStringLiteral(" and Stop<>1 ");
    else if (stop == u"已终止")
        text += QStringLiteral(" and Stop=1 ");
    return text;
}

QString PosViewName(const TStatCondition& condition)
{
    const QString kind = condition.choiceText(QString::fromLatin1(kKindChoice));
    if (kind == u"销售（不含退货）")
        return QStringLiteral(" VW_POSSell ");
    if (kind == u"销售退货")
        return QStringLiteral(" VW_POSRetSell ");
    // Reached by 销售（含退货） and by any text not compared above, so an unknown kind widens the run to
    // all bills instead of failing.
    return QStringLiteral(" VW_POSALL");
}

} // namespace till
