/*
 * Converts cells between their stored column form and the types callers ask for, in both
 * directions, and reads the values that changed rows had before. A reader pairs a column store
 * with its description and a checked row, then picks the conversion by the stored type. Setters
 * choose by the same type, convert first and clear the null bit last, so a value that is refused
 * leaves the cell as it was. A column with a width holds fixed-size values; width 0 means text or
 * bytes reached through references into an arena. Originals are read by the same reader, pointed
 * at whichever table holds them.
 */
#include "kv/data/RecordSet.h"

// Value conversions of RecordSet: reading a cell as any type, writing any type into a cell, and the
// originals of changed rows.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <QDate>
#include <QTime>

#include "kv/data/DateTimeText.h"
#include "kv/rtlcore/Exceptions.h"

#include "DateTimeText_p.h"
#include "RecordSet_p.h"

namespace kv {

namespace {

using detail::clampScale;
using detail::MsPerDay;
using detail::Pow10;

constexpr qint64 EpochJulianDay = 2440588; // 1970-01-01

// Currency ignores the scale in its description and has 4 decimals. Types without decimals give 0,
// so two columns of the same such type compare as equal in scale.
int scaleOf(const ColumnInfo& c)
{
    if (c.type == FieldType::Currency)
        return 4;
    return c.type == FieldType::Decimal ? clampScale(c.scale) : 0;
}

// Splits the magnitude into whole part and fraction. Raw -12500 at scale 4 gives whole 1 and
// fraction 2500, whose trailing zeros are dropped: -1.25.
QString formatScaled(qint64 raw, int scale)
{
    const bool negative = raw < 0;
    // Unsigned magnitude so the most negative value does not overflow.
    const quint64 mag = negative ? quint64(0) - quint64(raw) : quint64(raw);
    const quint64 unit = quint64(Pow10[scale]);
    QString s = QString::number(mag / unit);
    quint64 frac = mag % unit;
    // A zero fraction prints no point, so 20000 at scale 4 reads 2. It also guarantees that the
    // loop below stops at a nonzero digit.
    if (scale > 0 && frac != 0) {
        // The padding keeps the zeros after the point: 10050 at scale 4 has fraction 50, which
        // must become 0050 and then 005, for 1.005 and not 1.5.
        QString f = QString::number(frac).rightJustified(scale, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return negative ? QLatin1Char('-') + s : s;
}

[[noreturn]] void throwConvert(const QString& text, const char* what, const ColumnInfo& c)
{
    // Both arguments go into one arg call, so a percent sign and digit inside the caller's text
    // are not taken for a marker.
    throw EConvertError(
        QStringLiteral("'%1' is not a valid %2 value for field '%3'").arg(text, QLatin1String(what), c.name));
}

[[noreturn]] void throwRange(const QString& value, const ColumnInfo& c)
{
    throw EConvertError(QStringLiteral("Value %1 is out of range for field '%2'").arg(value, c.name));
}

// Exact decimal text to a scaled integer; extra digits round half away from zero.
bool parseScaled(QStringView text, int scale, qint64* out)
{
    // Collects up to scale decimals into an unsigned magnitude, pads missing decimals with zeros,
    // then rounds and applies the sign. With scale 2, 2.675 collects 267, the next digit 5 asks
    // for rounding, and the result is 268. The output is written only on success.
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    quint64 mag = 0;
    int fracDigits = 0;
    bool digits = false, dot = false, roundUp = false;
    // The negative side reaches one further than the positive one, so the smallest qint64 can be
    // parsed too.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('.') && !dot) {
            dot = true;
            continue;
        }
        // Commas are skipped after the first digit and before the point, wherever they stand:
        // 1,234.5 and 12,34.5 read the same. A comma after the point fails the digit test below.
        if (ch == QLatin1Char(',') && !dot && digits)
            continue; // thousands separator
        // Exponents, inner spaces and a second point all end here. The callers then try the value
        // as a double.
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
        digits = true;
        const int d = ch.unicode() - '0';
        // Only the first digit past the scale decides the rounding, so 0.12499 at scale 2 stays
        // 0.12. The later ones are still checked to be digits, and counting them keeps the
        // decision from being made twice.
        if (dot && fracDigits >= scale) {
            if (fracDigits == scale)
                roundUp = d >= 5;
            ++fracDigits;
            continue;
        }
        // Tested before multiplying, because unsigned arithmetic would wrap silently. The division
        // rounds down, so this refuses exactly when mag * 10 + d would pass the limit.
        if (mag > (limit - quint64(d)) / 10)
            return false;
        mag = mag * 10 + quint64(d);
        if (dot)
            ++fracDigits;
    }
    // Rejects empty text, a lone sign and a lone point.
    if (!digits)
        return false;
    // Brings short fractions up to the scale: 1.5 at scale 4 has collected 15 with one decimal,
    // and three rounds make it 15000.
    for (int f = std::min(fracDigits, scale); f < scale; ++f) {
        if (mag > limit / 10)
            return false;
        mag *= 10;
    }
    // Rounding works on the magnitude, hence away from zero for both signs. At the limit there is
    // no room for one more, so the text is refused.
    if (roundUp) {
        if (mag >= limit)
            return false;
        ++mag;
    }
    *out = negative ? qint64(quint64(0) - mag) : qint64(mag);
    return true;
}

// Tests the two narrow integer types; a column of another type passes whatever the value.
bool rangeOk(FieldType t, qint64 v)
{
    switch (t) {
    case FieldType::Int16: return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
    case FieldType::Int32: return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    default: return true;
    }
}

// A double to the nearest 64-bit integer, or false when it does not fit.
bool doubleToInt(double v, qint64* out)
{
    // NaN and infinities must be refused before the cast, which has no defined result for them.
    if (!std::isfinite(v))
        return false;
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    const double r = std::round(v);
    // The bounds are not symmetric: -2^63 fits a qint64, but 2^63 is one more than its maximum.
    // That maximum has no exact double, so the upper test compares with 2^63 and excludes it.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        return false;
    *out = qint64(r);
    return true;
}

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads 0.3. Doubles that differ only
// beyond those digits give the same text.
QString formatDouble(double v) { return QString::number(v, 'g', 15); }

// The reference route of scaleDoubleFast, for the values it leaves.
bool scaleDoubleByText(double v, int scale, qint64* out)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    // The %.15g form turns to an exponent for large and tiny values, such as 1e+15, which
    // parseScaled refuses. Those are scaled in floating point and rounded; what does not fit 64
    // bits, and NaN, returns false.
    return parseScaled(QString::fromLatin1(buf), scale, out) || doubleToInt(v * double(Pow10[scale]), out);
}

// Date and time of day of wall-clock milliseconds, computed directly: going through a local QDateTime
// would move or lose times that fall in a daylight-saving gap.
void splitMs(qint64 ms, QDate* date, QTime* time)
{
    qint64 days = ms / MsPerDay;
    qint64 rest = ms % MsPerDay;
    // Division truncates toward zero, so times before 1970 leave a negative rest. For -1 ms the
    // day goes from 0 to -1 and the rest becomes the last millisecond of 1969-12-31.
    if (rest < 0) {
        rest += MsPerDay;
        --days;
    }
    *date = QDate::fromJulianDay(days + EpochJulianDay);
    *time = QTime::fromMSecsSinceStartOfDay(int(rest));
}

// Accepts true, t, 1, false, f and 0 in any letter case, with spaces around. Other text returns
// false and leaves the output alone, which lets setText raise an error while a read falls back to
// false.
bool parseBool(QStringView text, bool* out)
{
    const QStringView s = text.trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1")
        || s.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0) {
        *out = true;
        return true;
    }
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0")
        || s.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0) {
        *out = false;
        return true;
    }
    return false;
}

} // namespace

// ---- free functions

bool isTextType(FieldType t) { return t == FieldType::String || t == FieldType::WideString || t == FieldType::Memo; }

bool isIntegerType(FieldType t) { return t == FieldType::Int16 || t == FieldType::Int32 || t == FieldType::Int64; }

// Boolean and DateTime do not count as numeric, although their cells are stored as whole numbers
// too.
bool isNumericType(FieldType t)
{
    return isIntegerType(t) || t == FieldType::Float || t == FieldType::Decimal || t == FieldType::Currency;
}

QString fieldTypeName(FieldType t)
{
    switch (t) {
    case FieldType::String: return QStringLiteral("String");
    case FieldType::WideString: return QStringLiteral("WideString");
    case FieldType::Int16: return QStringLiteral("Int16");
    case FieldType::Int32: return QStringLiteral("Int32");
    case FieldType::Int64: return QStringLiteral("Int64");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::Decimal: return QStringLiteral("Decimal");
    case FieldType::Currency: return QStringLiteral("Currency");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Blob: return QStringLiteral("Blob");
    case FieldType::Memo: return QStringLiteral("Memo");
    }
    return QStringLiteral("Unknown");
}

// Tries the direct route for whole numbers, then scaleDoubleFast, then the decimal text. The
// direct product stays below 10^14 * 10^4 = 10^18, which fits a qint64.
bool scaleDecimal(double v, int scale, qint64* out)
{
    // Refused here because the scale indexes Pow10 further down.
    if (scale < 0 || scale > 18)
        return false;
    // A whole number below 10^14 reads as its own digits: scaled exactly, without its decimal text.
    if (scale <= 4 && std::fabs(v) < 1e14 && v == std::trunc(v)) {
        *out = qint64(v) * Pow10[scale];
        return true;
    }
    return detail::scaleDoubleFast(v, scale, out) || scaleDoubleByText(v, scale, out);
}

// Takes the date and time fields as they stand, without converting between zones: noon in UTC and
// noon in local time give the same number. An invalid value gives 0, which is also the start of
// 1970, so callers that need a null must test first, as setDateTime does.
qint64 dateTimeToMs(const QDateTime& dt)
{
    if (!dt.isValid())
        return 0;
    return (dt.date().toJulianDay() - EpochJulianDay) * MsPerDay + dt.time().msecsSinceStartOfDay();
}

// The UTC-spec fallback goes back through dateTimeToMs to the same number, since only its fields
// are read there.
QDateTime msToDateTime(qint64 ms)
{
    QDate date;
    QTime time;
    splitMs(ms, &date, &time);
    const QDateTime local(date, time);
    // A wall-clock time the local zone skips (daylight-saving gap) keeps its fields in a UTC-spec value.
    return local.isValid() ? local : QDateTime(date, time, Qt::UTC);
}

// ---- current values

namespace {

// Reads one cell of a table, converting to what the caller asks.
struct CellReader {
    // Held by reference, so a reader must not outlive the table or the column descriptions it was
    // made from.
    const detail::ColumnStore& c;
    const ColumnInfo& info;
    // Used without a further check by the methods here; whoever builds the reader must have
    // checked it against the table.
    std::size_t r;

    bool null() const { return c.isNull(r); }

    // Null, text that is no number and doubles outside the 64-bit range all read as 0; isNull is
    // what tells a null from a real zero.
    qint64 toInt64() const
    {
        if (null())
            return 0;
        if (c.type == FieldType::Float) {
            qint64 v = 0;
            return doubleToInt(c.rawDouble(r), &v) ? v : 0;
        }
        if (c.width)
            return c.rawInt(r);
        const QString s = QString::fromUtf8(c.text(r)).trimmed();
        bool ok = false;
        // Whole numbers are tried first because a double cannot hold every integer above 2^53.
        const qint64 v = s.toLongLong(&ok);
        if (ok)
            return v;
        // Other numeric text is rounded through a double, so 2.5 reads as 3.
        qint64 rounded = 0;
        return doubleToInt(s.toDouble(), &rounded) ? rounded : 0;
    }

    double toDouble() const
    {
        if (null())
            return 0;
        switch (c.type) {
        case FieldType::Float: return c.rawDouble(r);
        case FieldType::Decimal:
        case FieldType::Currency: return double(c.rawInt(r)) / double(Pow10[scaleOf(info)]);
        default: break;
        }
        // Integers, Boolean as 0 or 1, and DateTime as milliseconds.
        if (c.width)
            return double(c.rawInt(r));
        return QString::fromUtf8(c.text(r)).trimmed().toDouble();
    }

    bool toBool() const
    {
        if (null())
            return false;
        if (c.type == FieldType::Float)
            return c.rawDouble(r) != 0;
        if (c.width)
            return c.rawInt(r) != 0;
        bool b = false;
        // Text that parseBool does not know reads as false. The text 2 is therefore false, while
        // an integer cell holding 2 is true.
        return parseBool(QString::fromUtf8(c.text(r)), &b) && b;
    }

    // Copies nothing: the view points at the column's own text and must not be kept across changes
    // to the set. Fixed-width cells give an empty view just as nulls do, so an empty result says
    // nothing about which it was.
    std::string_view utf8() const
    {
        if (null() || c.width)
            return {};
        return c.text(r);
    }

    QString text() const
    {
        if (null())
            return QString();
        switch (c.type) {
        case FieldType::String:
        case FieldType::WideString:
        case FieldType::Memo:
        // Blob bytes are decoded as UTF-8 too, which replaces sequences that are not valid;
        // bytes() returns them unaltered.
        case FieldType::Blob: {
            const std::string_view v = c.text(r);
            return QString::fromUtf8(v.data(), qsizetype(v.size()));
        }
        case FieldType::Int16:
        case FieldType::Int32:
        case FieldType::Int64: return QString::number(c.rawInt(r));
        case FieldType::Float: return formatDouble(c.rawDouble(r));
        case FieldType::Decimal:
        case FieldType::Currency: return formatScaled(c.rawInt(r), scaleOf(info));
        case FieldType::Boolean: return c.rawInt(r) ? QStringLiteral("True") : QStringLiteral("False");
        case FieldType::DateTime: return formatDateTimeText(c.rawInt(r));
        }
        return QString();
    }

    // Text and blobs come back as a copy that outlives later changes to the cell. Fixed-width
    // values give their text in UTF-8, not their bytes in memory.
    QByteArray bytes() const
    {
        if (null())
            return QByteArray();
        if (!c.width) {
            const std::string_view v = c.text(r);
            return QByteArray(v.data(), qsizetype(v.size()));
        }
        return text().toUtf8();
    }

    QDateTime dateTime() const
    {
        if (null())
            return QDateTime();
        if (c.type == FieldType::DateTime)
            return msToDateTime(c.rawInt(r));
        // Text is parsed as a date. Numeric columns give an invalid QDateTime, so a plain number
        // is never taken for milliseconds.
        if (!c.width) {
            if (const auto ms = parseDateTimeText(c.text(r)))
                return msToDateTime(*ms);
        }
        return QDateTime();
    }

    QVariant value() const
    {
        if (null())
            return QVariant();
        switch (c.type) {
        case FieldType::String:
        case FieldType::WideString:
        case FieldType::Memo: return text();
        case FieldType::Blob: return bytes();
        case FieldType::Int16:
        case FieldType::Int32: return int(c.rawInt(r));
        case FieldType::Int64: return qlonglong(c.rawInt(r));
        // Decimal and Currency leave as doubles, so scaled values above 2^53 can lose their last
        // digits. copyValue avoids this between matching columns by copying the bytes.
        case FieldType::Float:
        case FieldType::Decimal:
        case FieldType::Currency: return toDouble();
        case FieldType::Boolean: return c.rawInt(r) != 0;
        case FieldType::DateTime: return msToDateTime(c.rawInt(r));
        }
        return QVariant();
    }
};

// The checked at() comes first in the braces, which are evaluated left to right, so the plain
// index after it relies on that check and on the table and the descriptions having the same
// columns.
CellReader cellOf(const detail::Table& t, const std::vector<ColumnInfo>& cols, int row, int col)
{
    return CellReader{t.cols.at(std::size_t(col)), cols[std::size_t(col)], checkedRow(t, row)};
}

} // namespace

namespace {

// The fixed-width cells of rows into consecutive rows from firstRow, W bytes each.
template <std::size_t W>
void copyFixedRows(detail::ColumnStore& dst, std::size_t firstRow, const detail::ColumnStore& src, const int* fromRows,
                   std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // A negative source row means there is nothing to copy, and a null source cell is skipped
        // as well. In both cases the target cell keeps what it had rather than becoming null.
        if (fromRows[i] < 0)
            continue;
        const auto f = std::size_t(fromRows[i]);
        if (src.isNull(f))
            continue;
        const std::size_t r = firstRow + i;
        std::memcpy(dst.fixed.data() + r * W, src.fixed.data() + f * W, W);
        dst.setNullBit(r, false);
    }
}

} // namespace

// Copies one column for many rows, where fromRows[i] feeds row firstRow + i. False means that the
// columns do not match and nothing was changed, so the caller has to convert cell by cell. Targets
// whose source is negative or null are left untouched, so they must already hold what the caller
// wants there.
bool RecordSetAccess::copyColumnRows(RecordSet& to, int toCol, std::size_t firstRow, const RecordSet& from, int fromCol,
                                     const int* fromRows, std::size_t count)
{
    const detail::ColumnStore& src = from.d->cur.cols.at(std::size_t(fromCol));
    detail::ColumnStore& dst = to.d->cur.cols.at(std::size_t(toCol));
    // The scale has to match as well, because raw numbers are copied: 125 is 1.25 at scale 2 but
    // 12.5 at scale 1.
    if (src.type != dst.type || src.width != dst.width
        || scaleOf(from.d->columns[std::size_t(fromCol)]) != scaleOf(to.d->columns[std::size_t(toCol)]))
        return false;
    // The target rows must exist already; this function adds none.
    if (firstRow + count > to.d->cur.rows)
        throw std::out_of_range("record set row out of range");
    // Checked up front because the copy loops use the row numbers as they are. A failure here
    // comes before any cell is written.
    for (std::size_t i = 0; i < count; ++i)
        if (fromRows[i] >= 0)
            checkedRow(from.d->cur, fromRows[i]);
    switch (dst.width) {
    case 1: copyFixedRows<1>(dst, firstRow, src, fromRows, count); return true;
    case 2: copyFixedRows<2>(dst, firstRow, src, fromRows, count); return true;
    case 4: copyFixedRows<4>(dst, firstRow, src, fromRows, count); return true;
    case 8: copyFixedRows<8>(dst, firstRow, src, fromRows, count); return true;
    case 0: break;
    default: throw std::logic_error("record set column of an unknown width");
    }
    // Text: every cell into one new block of the arena, each length before its bytes as add() keeps it.
    std::vector<std::string_view> texts(count);
    // Tells a cell to be copied as empty text from one to be skipped; both have an empty view in
    // texts.
    std::vector<char> copied(count, 0);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (fromRows[i] < 0 || src.isNull(std::size_t(fromRows[i])))
            continue;
        copied[i] = 1;
        texts[i] = src.text(std::size_t(fromRows[i]));
        // Must count exactly what the second loop writes. If ab and cde each take a one-byte
        // length, the block is 3 + 4 = 7 bytes and the second reference is first + 3.
        if (!texts[i].empty())
            bytes += detail::varintBytes(texts[i].size()) + texts[i].size();
    }
    detail::TextRef first = 0;
    // With no bytes to store there is no block and start stays null; the loop then meets only
    // empty texts and does not use it.
    char* const start = bytes ? dst.arena.addBlock(bytes, &first) : nullptr;
    char* out = start;
    for (std::size_t i = 0; i < count; ++i) {
        if (!copied[i])
            continue;
        const std::size_t r = firstRow + i;
        const std::string_view t = texts[i];
        // Empty text takes no room in the block. Reference 0 stands for it, and the cleared null
        // bit sets it apart from null.
        if (t.empty()) {
            dst.refs[r] = 0;
        } else {
            // Taken before out moves on, so the reference points at the length and not at the text
            // after it.
            dst.refs[r] = first + detail::TextRef(out - start);
            out = detail::putVarint(out, t.size());
            std::memcpy(out, t.data(), t.size());
            out += t.size();
        }
        dst.setNullBit(r, false);
    }
    return true;
}

// Adds the non-null cells to the given total in row order and returns the new total, so a long
// list of rows can be summed over several calls. The two common storage forms have their own
// loops; the rest go through CellReader.
double RecordSetAccess::addColumnValues(const RecordSet& rs, int col, const int* rows, std::size_t count, double total)
{
    const RecordSet::Private& d = *rs.d;
    const detail::ColumnStore& c = d.cur.cols.at(std::size_t(col));
    const ColumnInfo& info = d.columns[std::size_t(col)];
    if (c.type == FieldType::Float) {
        // Amounts and quantities: the doubles as stored, in the same order.
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t r = checkedRow(d.cur, rows[i]);
            if (!c.isNull(r))
                total += c.rawDouble(r);
        }
        return total;
    }
    if ((c.type == FieldType::Decimal || c.type == FieldType::Currency) && c.width == 8) {
        // Scaled whole numbers, each divided as a cell reads it.
        const double unit = double(Pow10[scaleOf(info)]);
        // Dividing each value, not the final sum, gives what adding doubleAt cell by cell gives,
        // and the raw integers cannot overflow. In Currency, raw 12500 adds 1.25.
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t r = checkedRow(d.cur, rows[i]);
            if (!c.isNull(r)) {
                qint64 v;
                // The cells lie in a plain byte buffer; memcpy reads the integer without alignment
                // or aliasing trouble.
                std::memcpy(&v, c.fixed.data() + r * 8, 8);
                total += double(v) / unit;
            }
        }
        return total;
    }
    // Integers, Boolean, DateTime and text arrive here. Text that is no number adds 0.
    for (std::size_t i = 0; i < count; ++i) {
        const CellReader cell{c, info, checkedRow(d.cur, rows[i])};
        if (!cell.null())
            total += cell.toDouble();
    }
    return total;
}

bool RecordSet::isNull(int row, int col) const { return cellOf(d->cur, d->columns, row, col).null(); }

qint64 RecordSet::int64At(int row, int col) const { return cellOf(d->cur, d->columns, row, col).toInt64(); }

double RecordSet::doubleAt(int row, int col) const { return cellOf(d->cur, d->columns, row, col).toDouble(); }

bool RecordSet::boolAt(int row, int col) const { return cellOf(d->cur, d->columns, row, col).toBool(); }

std::string_view RecordSet::utf8At(int row, int col) const { return cellOf(d->cur, d->columns, row, col).utf8(); }

QString RecordSet::textAt(int row, int col) const { return cellOf(d->cur, d->columns, row, col).text(); }

QByteArray RecordSet::bytesAt(int row, int col) const { return cellOf(d->cur, d->columns, row, col).bytes(); }

QDateTime RecordSet::dateTimeAt(int row, int col) const { return cellOf(d->cur, d->columns, row, col).dateTime(); }

QVariant RecordSet::valueAt(int row, int col) const { return cellOf(d->cur, d->columns, row, col).value(); }

// ---- setters

void RecordSet::setNull(int row, int col)
{
    detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    const std::size_t r = checkedRow(d->cur, row);
    c.setNullBit(r, true);
    // The value under the null bit is reset too, so nothing of the old content remains reachable
    // through this cell.
    if (c.width)
        c.storeInt(r, 0);
    else
        c.refs[r] = 0;
}

// For Decimal and Currency the number is the raw scaled one, the counterpart of toInt64: 125000 in
// a Currency column means 12.5. For DateTime it is milliseconds.
void RecordSet::setInt64(int row, int col, qint64 v)
{
    detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    const ColumnInfo& info = d->columns[std::size_t(col)];
    const std::size_t r = checkedRow(d->cur, row);
    if (c.type == FieldType::Float) {
        c.storeDouble(r, double(v));
    } else if (c.width) {
        if (!rangeOk(c.type, v))
            throwRange(QString::number(v), info);
        c.storeInt(r, v);
    } else {
        c.storeText(r, QByteArray::number(v).toStdString());
    }
    c.setNullBit(r, false);
}

void RecordSet::setDouble(int row, int col, double v)
{
    detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    const ColumnInfo& info = d->columns[std::size_t(col)];
    const std::size_t r = checkedRow(d->cur, row);
    switch (c.type) {
    case FieldType::Float: c.storeDouble(r, v); break;
    case FieldType::Boolean: c.storeInt(r, v != 0); break;
    case FieldType::Decimal:
    case FieldType::Currency: {
        // As its 15-digit decimal text reads, so 2.675 is scaled as written and not as 2.67499999...
        qint64 x = 0;
        if (!scaleDecimal(v, scaleOf(info), &x))
            throwRange(formatDouble(v), info);
        c.storeInt(r, x);
        break;
    }
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::DateTime: {
        qint64 x = 0;
        // Fractions are rounded, so 2.5 goes into an integer column as 3. NaN, infinities and
        // values beyond the column's range raise an error before anything is stored.
        if (!doubleToInt(v, &x) || !rangeOk(c.type, x))
            throwRange(formatDouble(v), info);
        c.storeInt(r, x);
        break;
    }
    default: c.storeText(r, formatDouble(v).toStdString()); break;
    }
    c.setNullBit(r, false);
}

void RecordSet::setBool(int row, int col, bool v)
{
    detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    const ColumnInfo& info = d->columns[std::size_t(col)];
    const std::size_t r = checkedRow(d->cur, row);
    // The order of the tests matters, since Decimal, Currency and DateTime have a width too and
    // would otherwise store a bare 1. True in a Currency column is 10000, which reads as 1; a
    // DateTime column refuses both values.
    if (c.type == FieldType::Float)
        c.storeDouble(r, v ? 1 : 0);
    else if (c.type == FieldType::Decimal || c.type == FieldType::Currency)
        c.storeInt(r, v ? Pow10[scaleOf(info)] : 0);
    else if (c.type == FieldType::DateTime)
        throwConvert(v ? QStringLiteral("True") : QStringLiteral("False"), "date and time", info);
    else if (c.width)
        c.storeInt(r, v ? 1 : 0);
    else
        c.storeText(r, v ? "True" : "False");
    c.setNullBit(r, false);
}

void RecordSet::setUtf8(int row, int col, std::string_view v)
{
    detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    // Fixed-width columns parse the text through setText, where blank text becomes null. A text
    // column takes the bytes without decoding, and empty text stays a value.
    if (c.width) {
        setText(row, col, QString::fromUtf8(v.data(), qsizetype(v.size())));
        return;
    }
    const std::size_t r = checkedRow(d->cur, row);
    c.storeText(r, v);
    c.setNullBit(r, false);
}

void RecordSet::setText(int row, int col, const QString& v)
{
    detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    const ColumnInfo& info = d->columns[std::size_t(col)];
    const std::size_t r = checkedRow(d->cur, row);
    if (!c.width) {
        c.storeText(r, v.toStdString());
        c.setNullBit(r, false);
        return;
    }
    // A blank means null in a fixed-width column. Text columns have returned above and keep empty
    // or blank text as it is.
    if (v.trimmed().isEmpty()) {
        setNull(row, col);
        return;
    }
    switch (c.type) {
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64: {
        bool ok = false;
        const qint64 x = v.trimmed().toLongLong(&ok);
        if (!ok)
            throwConvert(v, "integer", info);
        if (!rangeOk(c.type, x))
            throwRange(v, info);
        c.storeInt(r, x);
        break;
    }
    case FieldType::Float: {
        bool ok = false;
        const double x = v.trimmed().toDouble(&ok);
        if (!ok)
            throwConvert(v, "floating point", info);
        c.storeDouble(r, x);
        break;
    }
    case FieldType::Decimal:
    case FieldType::Currency: {
        qint64 x = 0;
        // Exact parsing comes first so that long decimals do not lose digits in a double. 1.5e3 at
        // scale 2 is refused there and becomes 1500 * 100 = 150000 below.
        if (!parseScaled(v, scaleOf(info), &x)) {
            // Exponent forms and the like go through a double.
            bool ok = false;
            const double f = v.trimmed().toDouble(&ok);
            if (!ok || !doubleToInt(f * double(Pow10[scaleOf(info)]), &x))
                throwConvert(v, "decimal", info);
        }
        c.storeInt(r, x);
        break;
    }
    case FieldType::Boolean: {
        bool b = false;
        if (!parseBool(v, &b))
            throwConvert(v, "Boolean", info);
        c.storeInt(r, b);
        break;
    }
    case FieldType::DateTime: {
        const auto ms = parseDateTimeText(QStringView(v));
        if (!ms)
            throwConvert(v, "date and time", info);
        c.storeInt(r, *ms);
        break;
    }
    default: break;
    }
    c.setNullBit(r, false);
}

void RecordSet::setDateTime(int row, int col, const QDateTime& v)
{
    // Without this test dateTimeToMs would turn an invalid value into the start of 1970.
    if (!v.isValid()) {
        setNull(row, col);
        return;
    }
    detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    if (c.type == FieldType::DateTime) {
        const std::size_t r = checkedRow(d->cur, row);
        c.storeInt(r, dateTimeToMs(v));
        c.setNullBit(r, false);
    } else if (!c.width) {
        // CellReader::dateTime parses this text again when the cell is read as a date.
        setUtf8(row, col, formatDateTimeText(dateTimeToMs(v)).toStdString());
    } else {
        throwConvert(formatDateTimeText(dateTimeToMs(v), DateTextForm::Seconds), "number",
                     d->columns[std::size_t(col)]);
    }
}

// Columns of the same type, width and scale copy the stored form directly, without loss. Others
// convert through a QVariant and follow the rules and errors of setValue.
void RecordSet::copyValue(int row, int col, const RecordSet& from, int fromRow, int fromCol)
{
    const detail::ColumnStore& src = from.d->cur.cols.at(std::size_t(fromCol));
    const ColumnInfo& srcInfo = from.d->columns[std::size_t(fromCol)];
    detail::ColumnStore& dst = d->cur.cols.at(std::size_t(col));
    const ColumnInfo& dstInfo = d->columns[std::size_t(col)];
    if (src.type != dst.type || src.width != dst.width || scaleOf(srcInfo) != scaleOf(dstInfo)) {
        setValue(row, col, from.valueAt(fromRow, fromCol));
        return;
    }
    const std::size_t fr = checkedRow(from.d->cur, fromRow);
    const std::size_t r = checkedRow(d->cur, row);
    if (src.isNull(fr)) {
        setNull(row, col);
        return;
    }
    // The same type holds the same bytes.
    unsigned char* const to = dst.fixed.data() + r * std::size_t(dst.width);
    const unsigned char* const at = src.fixed.data() + fr * std::size_t(src.width);
    // memmove allows a cell to be copied onto itself, which happens when both sets, rows and
    // columns are the same. The fixed sizes cover the usual widths.
    switch (dst.width) {
    case 0:
        // Another set's text cannot lie in this set's arena.
        if (&from == this)
            dst.storeText(r, src.text(fr));
        else
            dst.refs[r] = dst.arena.replace(dst.refs[r], src.text(fr));
        break;
    case 1: *to = *at; break;
    case 2: std::memmove(to, at, 2); break;
    case 4: std::memmove(to, at, 4); break;
    case 8: std::memmove(to, at, 8); break;
    default: std::memmove(to, at, std::size_t(dst.width)); break;
    }
    dst.setNullBit(r, false);
}

// Dispatches on the type inside the variant; the setter it reaches then converts for the column.
// An invalid or null variant sets the cell to null.
void RecordSet::setValue(int row, int col, const QVariant& v)
{
    const FieldType t = d->cur.cols.at(std::size_t(col)).type;
    if (!v.isValid() || v.isNull()) {
        setNull(row, col);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool: setBool(row, col, v.toBool()); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // setInt64 would take 5 as a raw value, which is 0.0005 in a Currency column. As text it
        // is scaled to 50000 and reads as 5.
        if (t == FieldType::Decimal || t == FieldType::Currency) {
            // A whole number, not a raw scaled value.
            setText(row, col, QString::number(v.toLongLong()));
            return;
        }
        setInt64(row, col, v.toLongLong());
        return;
    case QMetaType::ULongLong:
    // Values above the qint64 maximum would turn negative in toLongLong. As text they stay whole,
    // and an integer column refuses them.
    case QMetaType::ULong: setText(row, col, QString::number(v.toULongLong())); return;
    case QMetaType::Double:
    case QMetaType::Float: setDouble(row, col, v.toDouble()); return;
    case QMetaType::QDateTime: setDateTime(row, col, v.toDateTime()); return;
    // The first moment of the day in local time, which is later than midnight where a
    // daylight-saving change skips midnight.
    case QMetaType::QDate: setDateTime(row, col, v.toDate().startOfDay()); return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        setUtf8(row, col, std::string_view(b.constData(), std::size_t(b.size())));
        return;
    }
    default: break;
    }
    // QString itself arrives here, along with the other types that Qt can turn into text.
    if (v.canConvert<QString>()) {
        setText(row, col, v.toString());
        return;
    }
    throw EConvertError(QStringLiteral("Cannot store a value of type %1 in field '%2'")
                            .arg(QLatin1String(v.typeName()), d->columns[std::size_t(col)].name));
}

// ---- originals

namespace {

// Where the original of a cell is read: the originals table, the current row (Unchanged rows), or
// nowhere (Inserted rows: NULL).
struct OriginalSource {
    // Null when the row has no original; the readers below then answer null, zero or empty, and
    // row has no meaning.
    const detail::Table* table;
    std::size_t row;
};

OriginalSource originalOf(const detail::Table& cur, const detail::Table& orig,
                          const detail::PodVector<RowStatus>& status, const detail::OriginalIndex& origIndex, int row)
{
    const std::size_t r = checkedRow(cur, row);
    const std::int32_t idx = origIndex[r];
    // A saved copy wins over the status. A negative index means that no copy was saved for the
    // row.
    if (idx >= 0)
        return {&orig, std::size_t(idx)};
    // An Unchanged row needs no copy, because its current values are the original ones.
    return status[r] == RowStatus::Unchanged ? OriginalSource{&cur, r} : OriginalSource{nullptr, 0};
}

} // namespace

bool RecordSet::originalIsNull(int row, int col) const
{
    const OriginalSource s = originalOf(d->cur, d->orig, d->status, d->origIndex, row);
    return !s.table || s.table->cols.at(std::size_t(col)).isNull(s.row);
}

qint64 RecordSet::originalInt64(int row, int col) const
{
    const OriginalSource s = originalOf(d->cur, d->orig, d->status, d->origIndex, row);
    // The same column number and description serve both tables, so the originals table must keep
    // the columns of the current one, in the same order.
    return s.table ? CellReader{s.table->cols.at(std::size_t(col)), d->columns[std::size_t(col)], s.row}.toInt64() : 0;
}

double RecordSet::originalDouble(int row, int col) const
{
    const OriginalSource s = originalOf(d->cur, d->orig, d->status, d->origIndex, row);
    return s.table ? CellReader{s.table->cols.at(std::size_t(col)), d->columns[std::size_t(col)], s.row}.toDouble() : 0;
}

std::string_view RecordSet::originalUtf8(int row, int col) const
{
    const OriginalSource s = originalOf(d->cur, d->orig, d->status, d->origIndex, row);
    return s.table ? CellReader{s.table->cols.at(std::size_t(col)), d->columns[std::size_t(col)], s.row}.utf8()
                   : std::string_view();
}

QVariant RecordSet::originalValue(int row, int col) const
{
    const OriginalSource s = originalOf(d->cur, d->orig, d->status, d->origIndex, row);
    return s.table ? CellReader{s.table->cols.at(std::size_t(col)), d->columns[std::size_t(col)], s.row}.value()
                   : QVariant();
}

// Compares values and does not record writes: a cell set to something else and then back again
// reports no change.
bool RecordSet::cellChanged(int row, int col) const
{
    const OriginalSource s = originalOf(d->cur, d->orig, d->status, d->origIndex, row);
    const detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    // The cast needs no check of its own, as originalOf has already passed the row through
    // checkedRow.
    const std::size_t r = std::size_t(row);
    // In a row without an original, a cell counts as changed as soon as it holds a value.
    if (!s.table)
        return !c.isNull(r);
    if (s.table == &d->cur)
        return false;
    const detail::ColumnStore& o = s.table->cols[std::size_t(col)];
    const bool curNull = c.isNull(r), origNull = o.isNull(s.row);
    // The stored bytes say nothing about a null cell, so nulls are settled before the contents are
    // compared.
    if (curNull || origNull)
        return curNull != origNull;
    // Compares the bytes, not the numbers: in a Float column 0.0 and -0.0 differ, while a NaN with
    // the same bits counts as unchanged.
    if (c.width)
        return std::memcmp(c.fixed.data() + r * std::size_t(c.width), o.fixed.data() + s.row * std::size_t(c.width),
                           std::size_t(c.width))
               != 0;
    return c.text(r) != o.text(s.row);
}

} // namespace kv
