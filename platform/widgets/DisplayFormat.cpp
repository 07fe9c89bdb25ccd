/*
 * Turns a number into display text by a pattern whose semicolons part the sections for positive,
 * negative and zero values. formatNumber picks the section; formatSection finds its digit area,
 * rounds the value and sets the digits between the literal texts on either side. Quotes survive
 * the split into sections, because the later steps need them to tell literal text from
 * placeholders.
 */
#include "kv/widgets/DisplayFormat.h"

#include <cmath>

#include <QStringList>

namespace kv {

namespace {

// Splits at ';' outside quotes.
QStringList sectionsOf(const QString& format)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out.append(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.append(cur);
    return out;
}

// A quoted run ends only at the mark that opened it, so an apostrophe inside double quotes is
// kept.
QString unquote(const QString& s)
{
    QString out;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

QString formatSection(double value, const QString& section, bool withSign)
{
    // Find the digit area outside quotes: from the first to the last placeholder.
    int first = -1, last = -1;
    {
        QChar quote;
        for (int i = 0; i < section.size(); ++i) {
            const QChar c = section.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                quote = c;
            else if (isPlaceholder(c)) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
    }
    // Without a placeholder the section is plain text, and neither the value nor its sign is
    // shown.
    if (first < 0)
        return unquote(section);
    // A decimal point right after the last placeholder still belongs to the area ("0." is rare).
    const QString prefix = unquote(section.left(first));
    // Both cuts fall outside quotes, because only an unquoted placeholder sets first or last; no
    // quoted run is split.
    const QString suffix = unquote(section.mid(last + 1));
    const QString area = section.mid(first, last - first + 1);

    const int point = int(area.indexOf(QLatin1Char('.')));
    const QString intPart = point < 0 ? area : area.left(point);
    const QString decPart = point < 0 ? QString() : area.mid(point + 1);
    const bool thousands = intPart.contains(QLatin1Char(','));
    const int minInt = int(intPart.count(QLatin1Char('0')));
    int minDec = 0, maxDec = 0;
    for (QChar c : decPart) {
        // A 0 makes its own place and those before it mandatory: "0.0#" gives 1 and 2, "0.#0"
        // gives 2 and 2.
        if (c == QLatin1Char('0'))
            minDec = ++maxDec;
        else if (c == QLatin1Char('#'))
            ++maxDec;
    }

    const bool negative = value < 0;
    double a = std::fabs(value);
    const double scale = std::pow(10.0, maxDec);
    // Round half away from zero on the decimal value, with a nudge for binary fractions like 2.675.
    a = std::floor(a * scale + 0.5 + 1e-9 * std::max(1.0, a * scale)) / scale;
    QString digits = QString::number(a, 'f', maxDec);
    QString ip = digits, dp;
    if (maxDec > 0) {
        const int dot = int(digits.indexOf(QLatin1Char('.')));
        ip = digits.left(dot);
        dp = digits.mid(dot + 1);
        while (dp.size() > minDec && dp.endsWith(QLatin1Char('0')))
            dp.chop(1);
    }
    // Without a 0 before the point a lone zero is dropped: 0.5 in "#.##" shows as .5, and zero as
    // empty text.
    if (ip == QLatin1String("0") && minInt == 0)
        ip.clear();
    while (ip.size() < minInt)
        ip.prepend(QLatin1Char('0'));
    if (thousands) {
        // Works from the right, so an insertion does not shift the places still to come: 1234567
        // becomes 1234,567, then 1,234,567. Padding is already done, so 5 in "0,000" shows as
        // 0,005.
        for (int i = int(ip.size()) - 3; i > 0; i -= 3)
            ip.insert(i, QLatin1Char(','));
    }
    QString number = ip;
    if (!dp.isEmpty())
        number += QLatin1Char('.') + dp;
    // Tests the rounded value, so -0.004 in "0.00" shows as 0.00 without a minus.
    const bool allZero = a == 0.0;
    if (withSign && negative && !allZero)
        number.prepend(QLatin1Char('-'));
    return prefix + number + suffix;
}

} // namespace

QString formatNumber(double value, const QString& format)
{
    if (format.isEmpty())
        return QString::number(value, 'g', 15);
    const QStringList sections = sectionsOf(format);
    // The negative section brings its own marks and gets the magnitude: -5 in "0.00;(0.00)" gives
    // (5.00). If it is empty, the first section is used and adds a minus.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return formatSection(-value, sections.at(1), false);
    if (value == 0 && sections.size() >= 3 && !sections.at(2).isEmpty())
        return formatSection(value, sections.at(2), false);
    return formatSection(value, sections.at(0), true);
}

} // namespace kv
