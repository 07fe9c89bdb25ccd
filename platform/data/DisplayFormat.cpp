/*
 * Turns a double into display text by a format of up to three sections split at ';': the first is
 * the general one, the second serves negative values, the third zero. formatNumber picks the
 * section and formatSection lays it out, copying the text around the digit area without its quotes
 * and taking decimals, padding and grouping from the area. roundedDigits supplies the digits as
 * text, already rounded, so the layout is pure string work.
 */
#include "kv/data/DisplayFormat.h"

#include <algorithm>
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
            // Quotes stay in the section because formatSection still has to skip placeholders
            // inside them.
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
    // Appended even when empty, so the list has at least one entry and formatNumber may take at(0)
    // unchecked.
    out.append(cur);
    return out;
}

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

// |value| with exactly `places` decimals, rounded half away from zero from the value's
// 15-significant-digit decimal text, as a decimal column scales a double: 2.675 -> "2.68",
// 1.005 -> "1.01". The digits are worked as text, so large values lose nothing either.
QString roundedDigits(double value, int places)
{
    // Fixed layout: one digit, the point, 14 digits up to index 15, 'e', then the exponent from
    // index 17. 2.675 gives the digits 267500000000000 and exponent 0, so intDigits is 1.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value)); // d.dddddddddddddde[+-]x
    QByteArray digits(buf, 1);
    digits.append(buf + 2, 14);
    const int intDigits = std::atoi(buf + 17) + 1;
    QByteArray ip, fp;
    if (intDigits <= 0) {
        ip = "0";
        fp = QByteArray(-intDigits, '0') + digits;
    } else if (intDigits >= digits.size()) {
        ip = digits + QByteArray(intDigits - digits.size(), '0');
    } else {
        ip = digits.left(intDigits);
        fp = digits.mid(intDigits);
    }
    bool up = false;
    if (fp.size() > places) {
        up = fp.at(places) >= '5';
        fp.truncate(places);
    }
    while (fp.size() < places)
        fp.append('0');
    QByteArray all = ip + fp;
    if (up) {
        // The carry may run through all the nines: 9.995 to two places is 999 here, becomes 000
        // and then 1000, which the split from the right below turns into 10.00.
        qsizetype i = all.size() - 1;
        for (; i >= 0 && all[i] == '9'; --i)
            all[i] = '0';
        if (i >= 0)
            ++all[i];
        else
            all.prepend('1');
    }
    ip = all.left(all.size() - places);
    fp = all.right(places);
    qsizetype lead = 0;
    while (lead + 1 < ip.size() && ip[lead] == '0')
        ++lead;
    ip.remove(0, lead);
    return QString::fromLatin1(places > 0 ? ip + '.' + fp : ip);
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
    // Without a placeholder the section is plain text and the value does not show.
    if (first < 0)
        return unquote(section);
    // A decimal point right after the last placeholder still belongs to the area ("0." is rare).
    const QString prefix = unquote(section.left(first));
    const QString suffix = unquote(section.mid(last + 1));
    const QString area = section.mid(first, last - first + 1);

    const int point = int(area.indexOf(QLatin1Char('.')));
    const QString intPart = point < 0 ? area : area.left(point);
    const QString decPart = point < 0 ? QString() : area.mid(point + 1);
    const bool thousands = intPart.contains(QLatin1Char(','));
    const int minInt = int(intPart.count(QLatin1Char('0')));
    // The last '0' sets the minimum and the count of placeholders the maximum: "0.0#" shows 1.5 as
    // 1.5 and 1.256 as 1.26.
    int minDec = 0, maxDec = 0;
    for (QChar c : decPart) {
        if (c == QLatin1Char('0'))
            minDec = ++maxDec;
        else if (c == QLatin1Char('#'))
            ++maxDec;
    }

    const bool negative = value < 0;
    const QString digits = roundedDigits(value, maxDec);
    QString ip = digits, dp;
    if (maxDec > 0) {
        const int dot = int(digits.indexOf(QLatin1Char('.')));
        ip = digits.left(dot);
        dp = digits.mid(dot + 1);
        while (dp.size() > minDec && dp.endsWith(QLatin1Char('0')))
            dp.chop(1);
    }
    // With no '0' in the integer part a lone zero is dropped, so "#.##" shows 0.5 as .5.
    if (ip == QLatin1String("0") && minInt == 0)
        ip.clear();
    while (ip.size() < minInt)
        ip.prepend(QLatin1Char('0'));
    if (thousands) {
        // Works from the right so that the positions still to come stay valid: 1234567 becomes
        // 1234,567 and then 1,234,567.
        for (int i = int(ip.size()) - 3; i > 0; i -= 3)
            ip.insert(i, QLatin1Char(','));
    }
    QString number = ip;
    if (!dp.isEmpty())
        number += QLatin1Char('.') + dp;
    // Tested on the rounded digits, so -0.001 in "0.00" shows 0.00 without a minus.
    const bool allZero = std::none_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (withSign && negative && !allZero)
        number.prepend(QLatin1Char('-'));
    return prefix + number + suffix;
}

} // namespace

QString formatNumber(double value, const QString& format)
{
    if (format.isEmpty() || !std::isfinite(value))
        return QString::number(value, 'g', 15);
    const QStringList sections = sectionsOf(format);
    // The negative section gets the magnitude and no minus, so it has to mark the sign itself:
    // "0;(0)" shows -5 as (5).
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return formatSection(-value, sections.at(1), false);
    // Only an exact zero comes here; 0.001 uses the first section even if it rounds to 0.
    if (value == 0 && sections.size() >= 3 && !sections.at(2).isEmpty())
        return formatSection(value, sections.at(2), false);
    return formatSection(value, sections.at(0), true);
}

} // namespace kv
