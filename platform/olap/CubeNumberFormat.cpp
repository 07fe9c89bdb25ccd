/*
 * Formats a number by a pattern of placeholders. The pattern is reduced to a least number of
 * integer digits, a least and a most number of decimals, and a thousands flag; the rounded digits
 * are then trimmed, padded and grouped to fit. The sign is added last, so those steps see digits
 * only.
 */
#include <cmath>

#include "CubeFormula_p.h"

namespace kv {

QString formatCubeNumber(double value, const QString& pattern)
{
    if (std::isnan(value))
        return {};
    if (pattern.isEmpty())
        return QString::number(value, 'g', 15);
    // The placeholders form one run; what stands before and after it is kept as it is.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'#' || c == u'0' || c == u'.' || c == u',') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern;
    // With "#,##0.0#" the least integer digits are 1 and the decimals 1 to 2, so 1234.5 is printed
    // as 1234.50, trimmed to 1234.5 and grouped to 1,234.5.
    const QString run = pattern.mid(first, last - first + 1);
    const qsizetype point = run.indexOf(u'.');
    const QString intPart = point < 0 ? run : run.left(point);
    const QString fracPart = point < 0 ? QString() : run.mid(point + 1);
    const int minInt = int(intPart.count(u'0'));
    const bool thousands = intPart.contains(u',');
    const int minFrac = int(fracPart.count(u'0'));
    const int maxFrac = minFrac + int(fracPart.count(u'#'));

    QString digits = QString::number(std::fabs(value), 'f', maxFrac);
    QString intDigits = digits;
    QString fracDigits;
    if (const qsizetype p = digits.indexOf(u'.'); p >= 0) {
        intDigits = digits.left(p);
        fracDigits = digits.mid(p + 1);
    }
    while (fracDigits.size() > minFrac && fracDigits.endsWith(u'0'))
        fracDigits.chop(1);
    // Judged on the rounded digits, so -0.001 under "0.00" shows 0.00 without a minus sign.
    const bool zero = intDigits.count(u'0') == intDigits.size() && fracDigits.count(u'0') == fracDigits.size();
    // Without a 0 before the point, 0.5 under "#.##" shows .5, and 0 leaves no digits at all.
    if (intDigits == QLatin1String("0") && minInt == 0)
        intDigits.clear();
    while (intDigits.size() < minInt)
        intDigits.prepend(u'0');
    if (thousands)
        for (qsizetype i = intDigits.size() - 3; i > 0; i -= 3)
            intDigits.insert(i, u',');
    QString text = intDigits;
    if (!fracDigits.isEmpty())
        text += u'.' + fracDigits;
    if (text.isEmpty())
        return pattern.left(first) + pattern.mid(last + 1);
    if (value < 0 && !zero)
        text.prepend(u'-');
    return pattern.left(first) + text + pattern.mid(last + 1);
}

} // namespace kv
