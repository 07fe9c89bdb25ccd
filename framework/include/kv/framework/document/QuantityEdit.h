#pragma once

#include <QString>

class QLineEdit;

namespace kv {

class DataSet;

// The line entry's quantity ("数量") is a whole number: the edit takes digits only, typed or pasted;
// the form's own texts (a picked product's "1", a line's quantity) are set as before.
void AcceptWholeQuantities(QLineEdit& edit);

// The refusal of the first line whose quantity is not a whole number above zero, or above the line's
// limit column when one is named and set: "第<n>行（<product> <colour> <size>）的数量<q>..."; empty when
// every line fits. Lines of receipts, returns, sales, deliveries and notices take it before their save.
// The text ends "不能<step>！" ("不能保存！" by default).
QString LineQuantityRefusal(DataSet& lines, const QString& quantity = QStringLiteral("SL"), const QString& limit = {},
                            const QString& limitName = {}, const QString& step = QStringLiteral("保存"));

// As LineQuantityRefusal before a save, a line of 0 taken: a bill made from its notice by "数量零" has
// its quantities filled later (box-up, scan). "第<n>行（...）的数量“<q>”不是非负整数，不能保存！"
QString LineQuantityRefusalZeroTaken(DataSet& lines, const QString& quantity = QStringLiteral("SL"));

} // namespace kv
