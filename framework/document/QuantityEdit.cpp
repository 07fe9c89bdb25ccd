/*
 * Restricts typing in quantity boxes and checks the quantities of document lines. Both public
 * checks go through refusal, which returns the text for the first line that fails, or an empty
 * string when all pass.
 */
#include "kv/framework/document/QuantityEdit.h"

#include <cmath>

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "kv/data/DataSet.h"

namespace kv {

void AcceptWholeQuantities(QLineEdit& edit)
{
    // Digits only, so neither sign nor decimal point can be typed; an empty box is accepted.
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &edit));
}

namespace {

QString cell(DataSet& lines, int row, const char16_t* field)
{
    const Field f = lines.findField(QStringView(field));
    return f.isValid() ? lines.valueAt(row, f.index()).toString().trimmed() : QString();
}

// Names a line for the user, counting from 1 and leaving out blank parts: row 2 with A01, no first
// property and L gives 第3行（A01 L）.
QString lineName(DataSet& lines, int row)
{
    QStringList variant;
    for (const char16_t* f : {u"ProductID", u"SpProperty1", u"SpProperty2"})
        if (const QString v = cell(lines, row, f); !v.isEmpty())
            variant << v;
    return QStringLiteral("第%1行").arg(row + 1)
           + (variant.isEmpty() ? QString() : QStringLiteral("（%1）").arg(variant.join(u' ')));
}

QString refusal(DataSet& lines, const QString& quantity, const QString& limit, const QString& limitName,
                const QString& step, bool zeroTaken)
{
    if (!lines.isActive())
        return {};
    lines.checkBrowseMode();
    const Field q = lines.fieldByName(quantity);
    const Field l = limit.isEmpty() ? Field() : lines.findField(limit);
    for (int row = 0; row < lines.recordCount(); ++row) {
        const QVariant value = lines.valueAt(row, q.index());
        bool number = false;
        const double sl = value.toString().trimmed().toDouble(&number);
        // Blank or non-numeric text, negatives and fractions such as 2.5 are refused, and 0 too
        // unless zeroTaken. arg fills only the literal, so a percent sign in the line's name is
        // not read as a placeholder.
        if (!number || sl < 0 || (sl == 0 && !zeroTaken) || sl != std::floor(sl))
            return lineName(lines, row)
                   + (zeroTaken ? QStringLiteral("的数量“%1”不是非负整数，不能%2！")
                                : QStringLiteral("的数量“%1”不是大于零的整数，不能%2！"))
                         .arg(value.toString().trimmed(), step);
        // No limit was asked for, or the set lacks that field.
        if (!l.isValid())
            continue;
        const QVariant most = lines.valueAt(row, l.index());
        // A null limit means no limit, and reaching it is allowed: with a limit of 6, 6 passes and
        // 7 is refused.
        if (!most.isNull() && sl > most.toDouble())
            return lineName(lines, row)
                   + QStringLiteral("的数量%1超过%2%3，不能%4！")
                         .arg(QString::number(sl), limitName, QString::number(most.toDouble()), step);
    }
    return {};
}

} // namespace

QString LineQuantityRefusal(DataSet& lines, const QString& quantity, const QString& limit, const QString& limitName,
                            const QString& step)
{
    return refusal(lines, quantity, limit, limitName, step, false);
}

QString LineQuantityRefusalZeroTaken(DataSet& lines, const QString& quantity)
{
    return refusal(lines, quantity, {}, {}, QStringLiteral("保存"), true);
}

} // namespace kv
