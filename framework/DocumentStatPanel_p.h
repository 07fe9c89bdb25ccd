#pragma once
// The names of the document statistics windows' panel and the boxes they share: the dates with their
// buttons, the party pickers by the flow, the brand and the product.

#include <QString>
#include <QVector>

#include "kv/framework/DocumentStatUnit.h"
#include "kv/framework/StatConditionUnit.h"

namespace docstatpanel {

inline const char* const kState = "cxComboBox1";
inline const char* const kDocument = "cxComboBox2";
inline const char* const kDateKind = "cxComboBox5";
inline const char* const kFromDate = "RzDateTimeEdit1";
inline const char* const kToDate = "RzDateTimeEdit2";
inline const char* const kBrand = "cxButtonEdit1";
inline const char* const kProduct = "cxButtonEdit2";
inline const char* const kParty = "cxButtonEdit3";
inline const char* const kWarehouse = "cxButtonEdit4";
inline const char* const kColour = "RzCheckBox1";
inline const char* const kShape = "RzRadioButton";

inline QString name(const char* n) { return QString::fromLatin1(n); }

inline StatPickerBox pickerBox(const char* box, const QString& caption, StatPicker kind, const char* mode,
                               const char* prefix, const char* required, const char* extra, const char* initial)
{
    return StatPickerBox{name(box),
                         caption,
                         kind,
                         QString::fromUtf8(mode),
                         QString::fromLatin1(prefix),
                         false,
                         QString::fromUtf8(required),
                         QString::fromLatin1(extra),
                         false,
                         QString::fromUtf8(initial)};
}

// The period's two dates, the start a month back, each with its clear, now and today buttons.
inline QVector<StatDateBox> dates()
{
    return {{name(kFromDate), QStringLiteral("日期"), QString(), true, true, false, true},
            {name(kToDate), QStringLiteral("至"), QString(), false, true, false, true}};
}

// The flow's party pickers (the purchase's supplier and warehouse, a required wholesaler or shop),
// then the brand (no picker, "全部") and the product.
inline QVector<StatPickerBox> boxes(DocumentStatParty party, const QString& brand, const QString& product)
{
    QVector<StatPickerBox> list;
    if (party == DocumentStatParty::Purchase) {
        list = {
            pickerBox(kParty, QStringLiteral("厂商"), StatPicker::Supplier, "厂商多选", " and  DM1 ", "", "", ""),
            pickerBox(kWarehouse, QStringLiteral("仓库"), StatPicker::Storage, "仓库多选", " and  DM2 ", "", "", "")};
    } else if (party == DocumentStatParty::Wholesaler) {
        list = {pickerBox(kParty, QStringLiteral("批发商"), StatPicker::Customer, "经销商多选", " and  DM1 ",
                          "批发商不能为空，请选择！", " and SXDM=5 ", "")};
    } else {
        list = {pickerBox(kParty, QStringLiteral("商店"), StatPicker::Customer, "经销商多选", " and  DM1 ",
                          "商店不能为空，请选择！", " and SXDM in ('3','8') ", "")};
    }
    list << pickerBox(kBrand, brand, StatPicker::None, "", "", "", "", "全部")
         << pickerBox(kProduct, product, StatPicker::Product, "商品多选", " and  ProductID ", "", "", "全部");
    return list;
}

} // namespace docstatpanel
