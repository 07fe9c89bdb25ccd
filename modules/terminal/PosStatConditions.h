#pragma once

#include <QString>

#include "kv/framework/StatWindowUnit.h"

class QLineEdit;

namespace till {

// The condition panel the retail statistics share: the bill kind, the period, the acceptance and
// stop states, the shop box (the own shops' picker), the brand and the product box.
inline constexpr char kKindChoice[] = "cxComboBox1";
inline constexpr char kFromDate[] = "cxDateEdit1";
inline constexpr char kToDate[] = "cxDateEdit2";
inline constexpr char kAcceptChoice[] = "cxComboBox2";
inline constexpr char kStopChoice[] = "cxComboBox3";
inline constexpr char kShopBox[] = "cxButtonEdit1";
inline constexpr char kProductBox[] = "cxButtonEdit3";

struct PosStatPanel {
    QString stopInitial;   // "未终止" or "全部"
    bool stopKept = false; // not reset on show
    QString shopPrefix;    // before the shop picker's condition
    QString productPrefix; // before the product picker's condition
    QString productText;   // the product box on show
};

// The window's values with the shared panel; the window adds its own checks and options.
StatWindowValues PosStatWindowValues(const char* formName, const char* caption, const char* exportRight,
                                     const PosStatPanel& panel);

// The brand box beside the panel: shows "全部", has no chooser and takes no part in a run.
QLineEdit* AddBrandBox(TStatWindow* window, QBoxLayout* options);

// The acceptance, date and stop fragments, each with its leading " and"; the dates bound to the
// date column ("djrq", "SendTime", "ACCTime").
QString PosStateFragments(const TStatCondition& condition, const QString& dateColumn = QStringLiteral("djrq"));
// The view the bill kind names, padded as sent: " VW_POSSell ", " VW_POSRetSell " or " VW_POSALL".
QString PosViewName(const TStatCondition& condition);

} // namespace till
