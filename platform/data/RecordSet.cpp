#include "kv/data/RecordSet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <QDate>
#include <QTime>

#include "kv/rtlcore/Exceptions.h"
#include "RecordSet_p.h"

namespace kv {

namespace {

constexpr qint64 MsPerDay = 86400000;
constexpr qint64 EpochJulianDay = 2440588; // 1970-01-01

const qint64 Pow10[] = {1LL,
                        10LL,
                        100LL,
                        1000LL,
                        10000LL,
                        100000LL,
                        1000000LL,
                        10000000LL,
                        100000000LL,
                        1000000000LL,
                        10000000000LL,
                        100000000000LL,
                        1000000000000LL,
                        10000000000000LL,
                        100000000000000LL,
                        1000000000000000LL,
                        10000000000000000LL,
                        100000000000000000LL,
                        1000000000000000000LL};

int clampScale(int scale)
{
    return std::clamp(scale, 0, 18);
}

int scaleOf(const ColumnInfo& c)
{
    if (c.type == FieldType::Currency)
        return 4;
    return c.type == FieldType::Decimal ? clampScale(c.scale) : 0;
}

QString formatScaled(qint64 raw, int scale)
{
    const bool negative = raw < 0;
    // Unsigned magnitude so the most negative value does not overflow.
    const quint64 mag = negative ? quint64(0) - quint64(raw) : quint64(raw);
    const quint64 unit = quint64(Pow10[scale]);
    QString s = QString::number(mag / unit);
    quint64 frac = mag % unit;
    if (scale > 0 && frac != 0) {
        QString f = QString::number(frac).rightJustified(scale, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return negative ? QLatin1Char('-') + s : s;
}

[[noreturn]] void throwConvert(const QString& text, const char* what, const ColumnInfo& c)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid %2 value for field '%3'")
                            .arg(text, QLatin1String(what), c.name));
}

[[noreturn]] void throwRange(const QString& value, const ColumnInfo& c)
{
    throw EConvertError(QStringLiteral("Value %1 is out of range for field '%2'").arg(value, c.name));
}

// Exact decimal text to a scaled integer; extra digits round half away from zero.
bool parseScaled(QStringView text, int scale, qint64* out)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    quint64 mag = 0;
    int fracDigits = 0;
    bool digits = false, dot = false, roundUp = false;
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('.') && !dot) {
            dot = true;
            continue;
        }
        if (ch == QLatin1Char(',') && !dot && digits)
            continue; // thousands separator
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
        digits = true;
        const int d = ch.unicode() - '0';
        if (dot && fracDigits >= scale) {
            if (fracDigits == scale)
                roundUp = d >= 5;
            ++fracDigits;
            continue;
        }
        if (mag > (limit - quint64(d)) / 10)
            return false;
        mag = mag * 10 + quint64(d);
        if (dot)
            ++fracDigits;
    }
    if (!digits)
        return false;
    for (int f = std::min(fracDigits, scale); f < scale; ++f) {
        if (mag > limit / 10)
            return false;
        mag *= 10;
    }
    if (roundUp) {
        if (mag >= limit)
            return false;
        ++mag;
    }
    *out = negative ? qint64(quint64(0) - mag) : qint64(mag);
    return true;
}

bool rangeOk(FieldType t, qint64 v)
{
    switch (t) {
    case FieldType::Int16:
        return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
    case FieldType::Int32:
        return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    default:
        return true;
    }
}

// A double to the nearest 64-bit integer, or false when it does not fit.
bool doubleToInt(double v, qint64* out)
{
    if (!std::isfinite(v))
        return false;
    const double r = std::round(v);
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        return false;
    *out = qint64(r);
    return true;
}

QString formatDouble(double v)
{
    return QString::number(v, 'g', 15);
}

// The reference route of scaleDoubleFast, for the values it leaves.
bool scaleDoubleByText(double v, int scale, qint64* out)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return parseScaled(QString::fromLatin1(buf), scale, out) || doubleToInt(v * double(Pow10[scale]), out);
}

// Date and time of day of wall-clock milliseconds, computed directly: going through a local QDateTime
// would move or lose times that fall in a daylight-saving gap.
void splitMs(qint64 ms, QDate* date, QTime* time)
{
    qint64 days = ms / MsPerDay;
    qint64 rest = ms % MsPerDay;
    if (rest < 0) {
        rest += MsPerDay;
        --days;
    }
    *date = QDate::fromJulianDay(days + EpochJulianDay);
    *time = QTime::fromMSecsSinceStartOfDay(int(rest));
}

QString formatDateTime(qint64 ms)
{
    QDate date;
    QTime time;
    splitMs(ms, &date, &time);
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (time.msecsSinceStartOfDay() == 0)
        return day;
    return day + QLatin1Char(' ')
        + time.toString(time.msec() ? QStringLiteral("hh:mm:ss.zzz") : QStringLiteral("hh:mm:ss"));
}

bool parseDateTime(QStringView text, qint64* out)
{
    const QString s = text.trimmed().toString();
    qsizetype split = s.indexOf(QLatin1Char(' '));
    if (split < 0 && s.size() > 10 && s[10] == QLatin1Char('T'))
        split = 10;
    const QString datePart = split < 0 ? s : s.left(split);
    const QString timePart = split < 0 ? QString() : s.mid(split + 1).trimmed();
    static const char* const dateFormats[] = {"yyyy-MM-dd", "yyyy/M/d", "yyyy-M-d", "yyyyMMdd"};
    QDate date;
    for (const char* f : dateFormats) {
        date = QDate::fromString(datePart, QLatin1String(f));
        if (date.isValid())
            break;
    }
    if (!date.isValid())
        return false;
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        static const char* const timeFormats[] = {"h:mm:ss.z", "h:mm:ss", "h:mm"};
        time = QTime();
        for (const char* f : timeFormats) {
            time = QTime::fromString(timePart, QLatin1String(f));
            if (time.isValid())
                break;
        }
        if (!time.isValid())
            return false;
    }
    *out = (date.toJulianDay() - EpochJulianDay) * MsPerDay + time.msecsSinceStartOfDay();
    return true;
}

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

bool isTextType(FieldType t)
{
    return t == FieldType::String || t == FieldType::WideString || t == FieldType::Memo;
}

bool isIntegerType(FieldType t)
{
    return t == FieldType::Int16 || t == FieldType::Int32 || t == FieldType::Int64;
}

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

qint64 dateTimeToMs(const QDateTime& dt)
{
    if (!dt.isValid())
        return 0;
    return (dt.date().toJulianDay() - EpochJulianDay) * MsPerDay + dt.time().msecsSinceStartOfDay();
}

QDateTime msToDateTime(qint64 ms)
{
    QDate date;
    QTime time;
    splitMs(ms, &date, &time);
    const QDateTime local(date, time);
    // A wall-clock time the local zone skips (daylight-saving gap) keeps its fields in a UTC-spec value.
    return local.isValid() ? local : QDateTime(date, time, Qt::UTC);
}

// ---- storage

namespace detail {

int fixedWidth(FieldType t)
{
    switch (t) {
    case FieldType::Boolean: return 1;
    case FieldType::Int16: return 2;
    case FieldType::Int32: return 4;
    case FieldType::Int64:
    case FieldType::Float:
    case FieldType::Decimal:
    case FieldType::Currency:
    case FieldType::DateTime: return 8;
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Blob:
    case FieldType::Memo: return 0;
    }
    return 0;
}

bool scaleDoubleFast(double v, int scale, qint64* out)
{
    if (v == 0) {
        *out = 0;
        return true;
    }
    const double a = std::fabs(v);
    // Within this range %.15g prints plain digits, never an exponent (NaN and infinities fail too).
    if (!(a >= 1e-4 && a < 1e14) || scale < 0 || scale > 18)
        return false;
    static constexpr std::uint64_t Pow5[19] = {1ULL, 5ULL, 25ULL, 125ULL, 625ULL, 3125ULL, 15625ULL, 78125ULL,
                                               390625ULL, 1953125ULL, 9765625ULL, 48828125ULL, 244140625ULL,
                                               1220703125ULL, 6103515625ULL, 30517578125ULL, 152587890625ULL,
                                               762939453125ULL, 3814697265625ULL};
    // a = m * 2^q exactly (a is a normal double here).
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = int(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int q = biased - 1075;
    // n = a * 10^p exactly as x * 2^-t; 15 significant digits put 10^14 <= n < 10^15. The decimal
    // exponent guessed from the binary one (times log10 2) can be one off; the exact integer part settles it.
    using u128 = unsigned __int128;
    int e = std::clamp(((biased - 1023) * 78913) >> 18, -4, 13);
    int p = 0, t = 0;
    u128 x = 0, whole = 0;
    for (int tries = 0;; ++tries) {
        p = 14 - e;
        if (p < 0 || p > 18 || tries > 2)
            return false;
        t = -(p + q);
        if (t <= 0 || t >= 127)
            return false;
        x = u128(m) * Pow5[p];
        whole = x >> t;
        if (whole < u128(Pow10[14]))
            --e;
        else if (whole >= u128(Pow10[15]))
            ++e;
        else
            break;
    }
    // Nearest 15-digit value, ties to even, as printf rounds.
    const u128 rest = x & ((u128(1) << t) - 1);
    const u128 half = u128(1) << (t - 1);
    auto digits = std::uint64_t(whole);
    if (rest > half || (rest == half && (digits & 1)))
        ++digits;
    // Then to the column's places, half away from zero, as the decimal text is read.
    const int k = p - scale;
    std::uint64_t mag = 0;
    if (k <= 0) {
        const auto up = std::uint64_t(Pow10[-k]);
        if (digits > std::uint64_t(std::numeric_limits<qint64>::max()) / up)
            return false;
        mag = digits * up;
    } else {
        const auto unit = std::uint64_t(Pow10[k]);
        mag = digits / unit + (digits % unit >= unit / 2 ? 1 : 0);
    }
    *out = v < 0 ? -qint64(mag) : qint64(mag);
    return true;
}

TextRef TextArena::add(std::string_view s)
{
    if (s.empty())
        return {};
    if (s.size() > std::numeric_limits<std::uint32_t>::max())
        throw Exception(QStringLiteral("Text value too large"));
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().used < s.size()) {
        // Doubling from small, whatever a bulk block holds, so a few edits of a decoded set stay cheap.
        m_grow = std::clamp<std::size_t>(m_grow * 2, 4096, std::size_t(16) << 20);
        Block b;
        b.capacity = std::max(m_grow, s.size());
        b.data.reset(new char[b.capacity]);
        m_blocks.push_back(std::move(b));
    }
    Block& b = m_blocks.back();
    std::memcpy(b.data.get() + b.used, s.data(), s.size());
    TextRef r{std::uint32_t(m_blocks.size() - 1), std::uint32_t(b.used), std::uint32_t(s.size())};
    b.used += s.size();
    return r;
}

TextRef TextArena::replace(const TextRef& old, std::string_view s)
{
    if (!s.empty() && s.size() <= old.length) {
        std::memmove(m_blocks[old.block].data.get() + old.offset, s.data(), s.size());
        return TextRef{old.block, old.offset, std::uint32_t(s.size())};
    }
    return add(s);
}

char* TextArena::addBlock(std::size_t bytes, std::uint32_t* blockIndex)
{
    Block b;
    b.capacity = bytes;
    b.used = bytes;
    b.data.reset(new char[std::max<std::size_t>(bytes, 1)]);
    m_blocks.push_back(std::move(b));
    *blockIndex = std::uint32_t(m_blocks.size() - 1);
    return m_blocks.back().data.get();
}

void TextArena::clear()
{
    m_blocks.clear();
    m_grow = 0;
}

std::size_t TextArena::bytes() const
{
    std::size_t n = 0;
    for (const Block& b : m_blocks)
        n += b.capacity;
    return n;
}

bool TextArena::owns(std::string_view s) const
{
    const auto p = reinterpret_cast<std::uintptr_t>(s.data());
    for (const Block& b : m_blocks) {
        const auto start = reinterpret_cast<std::uintptr_t>(b.data.get());
        if (p >= start && p < start + b.capacity)
            return true;
    }
    return false;
}

qint64 ColumnStore::rawInt(std::size_t r) const
{
    const unsigned char* p = fixed.data() + r * std::size_t(width);
    switch (width) {
    case 1: return *p;
    case 2: {
        qint16 v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case 4: {
        qint32 v;
        std::memcpy(&v, p, 4);
        return v;
    }
    case 8: {
        qint64 v;
        std::memcpy(&v, p, 8);
        return v;
    }
    }
    return 0;
}

void ColumnStore::storeInt(std::size_t r, qint64 v)
{
    unsigned char* p = fixed.data() + r * std::size_t(width);
    switch (width) {
    case 1: *p = v ? 1 : 0; break;
    case 2: {
        const qint16 x = qint16(v);
        std::memcpy(p, &x, 2);
        break;
    }
    case 4: {
        const qint32 x = qint32(v);
        std::memcpy(p, &x, 4);
        break;
    }
    case 8: std::memcpy(p, &v, 8); break;
    }
}

void ColumnStore::storeText(std::size_t r, std::string_view s)
{
    if (!s.empty() && arena.owns(s)) {
        // The source lives in this arena: copy it out before the arena moves on.
        const std::string copy(s);
        refs[r] = arena.replace(refs[r], copy);
    } else {
        refs[r] = arena.replace(refs[r], s);
    }
}

void Table::addColumn(FieldType type)
{
    ColumnStore c;
    c.type = type;
    c.width = fixedWidth(type);
    if (c.width)
        c.fixed.assign(rows * std::size_t(c.width), 0);
    else
        c.refs.assign(rows, TextRef{});
    c.nulls.assign((rows + 7) / 8, 0xFF);
    cols.push_back(std::move(c));
}

void Table::appendNullRows(std::size_t n)
{
    const std::size_t newRows = rows + n;
    for (ColumnStore& c : cols) {
        if (c.width)
            c.fixed.resize(newRows * std::size_t(c.width), 0);
        else
            c.refs.resize(newRows);
        c.nulls.resize((newRows + 7) / 8, 0);
        for (std::size_t r = rows; r < newRows; ++r)
            c.setNullBit(r, true);
    }
    rows = newRows;
}

void Table::reserve(std::size_t n)
{
    for (ColumnStore& c : cols) {
        if (c.width)
            c.fixed.reserve(n * std::size_t(c.width));
        else
            c.refs.reserve(n);
        c.nulls.reserve((n + 7) / 8);
    }
}

void Table::clearRows()
{
    for (ColumnStore& c : cols) {
        c.fixed.clear();
        c.refs.clear();
        c.arena.clear();
        c.nulls.clear();
    }
    rows = 0;
}

void Table::copyRow(std::size_t dstRow, const Table& src, std::size_t srcRow)
{
    for (std::size_t i = 0; i < cols.size(); ++i) {
        ColumnStore& d = cols[i];
        const ColumnStore& s = src.cols[i];
        const bool null = s.isNull(srcRow);
        d.setNullBit(dstRow, null);
        if (d.width)
            std::memcpy(d.fixed.data() + dstRow * std::size_t(d.width), s.fixed.data() + srcRow * std::size_t(s.width),
                        std::size_t(d.width));
        else
            d.storeText(dstRow, null ? std::string_view() : s.text(srcRow));
    }
}

void Table::assignPacked(const Table& src)
{
    cols.clear();
    rows = src.rows;
    for (const ColumnStore& s : src.cols) {
        ColumnStore c;
        c.type = s.type;
        c.width = s.width;
        c.fixed = s.fixed;
        c.nulls = s.nulls;
        if (!c.width) {
            std::size_t total = 0;
            for (std::size_t r = 0; r < rows; ++r)
                total += s.refs[r].length;
            c.refs.resize(rows);
            if (total > std::numeric_limits<std::uint32_t>::max()) {
                for (std::size_t r = 0; r < rows; ++r)
                    c.refs[r] = c.arena.add(s.text(r));
            } else if (total) {
                std::uint32_t block = 0;
                char* p = c.arena.addBlock(total, &block);
                std::uint32_t offset = 0;
                for (std::size_t r = 0; r < rows; ++r) {
                    const TextRef& from = s.refs[r];
                    if (!from.length)
                        continue;
                    std::memcpy(p + offset, s.text(r).data(), from.length);
                    c.refs[r] = TextRef{block, offset, from.length};
                    offset += from.length;
                }
            }
        }
        cols.push_back(std::move(c));
    }
}

std::size_t Table::appendCopy(const Table& src, std::size_t srcRow)
{
    appendNullRows(1);
    copyRow(rows - 1, src, srcRow);
    return rows - 1;
}

void Table::compact(const std::vector<char>& keep)
{
    std::size_t kept = 0;
    for (std::size_t r = 0; r < rows; ++r)
        kept += keep[r] ? 1 : 0;
    for (ColumnStore& c : cols) {
        std::vector<std::uint8_t> nulls((kept + 7) / 8, 0);
        std::size_t out = 0;
        const std::size_t w = std::size_t(c.width);
        for (std::size_t r = 0; r < rows; ++r) {
            if (!keep[r])
                continue;
            if (c.isNull(r))
                nulls[out >> 3] |= std::uint8_t(1u << (out & 7));
            if (w)
                std::memmove(c.fixed.data() + out * w, c.fixed.data() + r * w, w);
            else
                c.refs[out] = c.refs[r];
            ++out;
        }
        c.nulls = std::move(nulls);
        if (w)
            c.fixed.resize(kept * w);
        else
            c.refs.resize(kept);
    }
    rows = kept;
}

void Table::removeOne(std::size_t row)
{
    for (ColumnStore& c : cols) {
        if (c.width) {
            const auto at = c.fixed.begin() + std::ptrdiff_t(row * std::size_t(c.width));
            c.fixed.erase(at, at + c.width);
        } else {
            c.refs.erase(c.refs.begin() + std::ptrdiff_t(row));
        }
        // Bits above the row move down by one.
        std::uint8_t* b = c.nulls.data();
        const std::size_t first = row >> 3;
        const std::size_t bytes = c.nulls.size();
        const unsigned bit = unsigned(row & 7);
        const std::uint8_t low = std::uint8_t((1u << bit) - 1);
        std::uint8_t carry = first + 1 < bytes ? std::uint8_t(b[first + 1] << 7) : 0;
        b[first] = std::uint8_t((b[first] & low) | ((b[first] >> 1) & ~low) | carry);
        for (std::size_t i = first + 1; i < bytes; ++i)
            b[i] = std::uint8_t((b[i] >> 1) | (i + 1 < bytes ? std::uint8_t(b[i + 1] << 7) : 0));
        c.nulls.resize((rows - 1 + 7) / 8);
    }
    --rows;
}

std::size_t Table::bytes() const
{
    std::size_t n = 0;
    for (const ColumnStore& c : cols)
        n += c.fixed.capacity() + c.refs.capacity() * sizeof(TextRef) + c.arena.bytes() + c.nulls.capacity();
    return n;
}

} // namespace detail

void RecordSet::Private::dropOriginals(std::size_t row)
{
    if (origIndex[row] < 0)
        return;
    origIndex[row] = -1;
    if (--origLive == 0)
        orig.clearRows();
}

void RecordSet::Private::compactOriginals()
{
    if (orig.rows < 1024 || orig.rows < origLive * 2)
        return;
    detail::Table fresh;
    for (const detail::ColumnStore& c : orig.cols)
        fresh.addColumn(c.type);
    for (std::int32_t& idx : origIndex) {
        if (idx >= 0)
            idx = std::int32_t(fresh.appendCopy(orig, std::size_t(idx)));
    }
    orig = std::move(fresh);
}

void RecordSet::Private::removeRows(const std::vector<char>& remove)
{
    std::vector<char> keep(remove.size());
    std::size_t out = 0;
    for (std::size_t r = 0; r < remove.size(); ++r) {
        keep[r] = !remove[r];
        if (remove[r]) {
            dropOriginals(r);
            continue;
        }
        status[out] = status[r];
        ids[out] = ids[r];
        origIndex[out] = origIndex[r];
        ++out;
    }
    status.resize(out);
    ids.resize(out);
    origIndex.resize(out);
    cur.compact(keep);
    compactOriginals();
}

void RecordSet::Private::removeRow(std::size_t row)
{
    dropOriginals(row);
    status.erase(status.begin() + std::ptrdiff_t(row));
    ids.erase(ids.begin() + std::ptrdiff_t(row));
    origIndex.erase(origIndex.begin() + std::ptrdiff_t(row));
    cur.removeOne(row);
    compactOriginals();
}

std::size_t recordSetMemoryBytes(const RecordSet& rs)
{
    const auto& d = RecordSetAccess::d(rs);
    return d.cur.bytes() + d.orig.bytes() + d.status.capacity() * sizeof(RowStatus)
        + d.ids.capacity() * sizeof(std::uint32_t) + d.origIndex.capacity() * sizeof(std::int32_t);
}

// ---- RecordSet

namespace {

std::size_t checkedRow(const detail::Table& t, int row)
{
    if (row < 0 || std::size_t(row) >= t.rows)
        throw std::out_of_range("record set row out of range");
    return std::size_t(row);
}

} // namespace

RecordSet::RecordSet() : d(std::make_unique<Private>()) {}

RecordSet::RecordSet(const std::vector<ColumnInfo>& columns) : d(std::make_unique<Private>())
{
    for (const ColumnInfo& c : columns)
        addColumn(c);
}

RecordSet::RecordSet(const RecordSet& other) : d(std::make_unique<Private>())
{
    *this = other;
}

RecordSet& RecordSet::operator=(const RecordSet& other)
{
    if (this == &other)
        return *this;
    auto fresh = std::make_unique<Private>();
    const Private& o = *other.d;
    fresh->columns = o.columns;
    fresh->cur.assignPacked(o.cur);
    for (const detail::ColumnStore& c : o.cur.cols)
        fresh->orig.addColumn(c.type);
    fresh->status = o.status;
    fresh->ids = o.ids;
    fresh->origIndex = o.origIndex;
    for (std::int32_t& idx : fresh->origIndex) {
        if (idx >= 0)
            idx = std::int32_t(fresh->orig.appendCopy(o.orig, std::size_t(idx)));
    }
    fresh->origLive = o.origLive;
    fresh->nextId = o.nextId;
    d = std::move(fresh);
    return *this;
}

RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;
RecordSet::~RecordSet() = default;

int RecordSet::columnCount() const
{
    return int(d->columns.size());
}

const ColumnInfo& RecordSet::column(int col) const
{
    return d->columns.at(std::size_t(col));
}

ColumnInfo& RecordSet::column(int col)
{
    return d->columns.at(std::size_t(col));
}

int RecordSet::indexOf(QStringView name) const
{
    for (std::size_t i = 0; i < d->columns.size(); ++i) {
        if (QStringView(d->columns[i].name).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int RecordSet::addColumn(const ColumnInfo& info)
{
    ColumnInfo c = info;
    if (c.type == FieldType::Currency)
        c.scale = 4;
    else if (c.type == FieldType::Decimal)
        c.scale = clampScale(c.scale);
    d->columns.push_back(c);
    d->cur.addColumn(c.type);
    d->orig.addColumn(c.type);
    return int(d->columns.size() - 1);
}

const std::vector<ColumnInfo>& RecordSet::columns() const
{
    return d->columns;
}

int RecordSet::rowCount() const
{
    return int(d->cur.rows);
}

int RecordSet::appendRow(RowStatus status)
{
    if (d->cur.rows >= std::size_t(std::numeric_limits<int>::max()))
        throw Exception(QStringLiteral("Too many rows in a record set"));
    d->cur.appendNullRows(1);
    d->status.push_back(status);
    d->ids.push_back(d->nextId++);
    d->origIndex.push_back(-1);
    return int(d->cur.rows - 1);
}

void RecordSet::removeRow(int row)
{
    d->removeRow(checkedRow(d->cur, row));
}

void RecordSet::clearRows()
{
    d->cur.clearRows();
    d->orig.clearRows();
    d->status.clear();
    d->ids.clear();
    d->origIndex.clear();
    d->origLive = 0;
}

void RecordSet::reserveRows(int rows)
{
    if (rows <= 0)
        return;
    d->cur.reserve(std::size_t(rows));
    d->status.reserve(std::size_t(rows));
    d->ids.reserve(std::size_t(rows));
    d->origIndex.reserve(std::size_t(rows));
}

std::uint32_t RecordSet::rowId(int row) const
{
    return d->ids.at(std::size_t(row));
}

int RecordSet::rowOfId(std::uint32_t id) const
{
    const auto it = std::lower_bound(d->ids.begin(), d->ids.end(), id);
    if (it == d->ids.end() || *it != id)
        return -1;
    return int(it - d->ids.begin());
}

RowStatus RecordSet::status(int row) const
{
    return d->status.at(std::size_t(row));
}

void RecordSet::setStatus(int row, RowStatus status)
{
    d->status.at(std::size_t(row)) = status;
    if (status == RowStatus::Unchanged || status == RowStatus::Inserted)
        d->dropOriginals(std::size_t(row));
}

void RecordSet::markModified(int row)
{
    const std::size_t r = std::size_t(row);
    RowStatus& s = d->status.at(r);
    if (s != RowStatus::Unchanged)
        return;
    d->origIndex[r] = std::int32_t(d->orig.appendCopy(d->cur, r));
    ++d->origLive;
    s = RowStatus::Modified;
}

void RecordSet::markDeleted(int row)
{
    const std::size_t r = std::size_t(row);
    RowStatus& s = d->status.at(r);
    if (s == RowStatus::Unchanged) {
        d->origIndex[r] = std::int32_t(d->orig.appendCopy(d->cur, r));
        ++d->origLive;
    }
    // An Inserted row becomes Deleted without originals: nothing for the server, removed on commit or undo.
    s = RowStatus::Deleted;
}

bool RecordSet::hasOriginals(int row) const
{
    return d->origIndex.at(std::size_t(row)) >= 0;
}

bool RecordSet::pendingChanges() const
{
    return std::any_of(d->status.begin(), d->status.end(), [](RowStatus s) { return s != RowStatus::Unchanged; });
}

// ---- current values

namespace {

// Reads one cell of a table, converting to what the caller asks.
struct CellReader {
    const detail::ColumnStore& c;
    const ColumnInfo& info;
    std::size_t r;

    bool null() const { return c.isNull(r); }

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
        const qint64 v = s.toLongLong(&ok);
        if (ok)
            return v;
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
        return parseBool(QString::fromUtf8(c.text(r)), &b) && b;
    }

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
        case FieldType::DateTime: return formatDateTime(c.rawInt(r));
        }
        return QString();
    }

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
        if (!c.width) {
            qint64 ms = 0;
            if (parseDateTime(QString::fromUtf8(c.text(r)), &ms))
                return msToDateTime(ms);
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
        case FieldType::Float:
        case FieldType::Decimal:
        case FieldType::Currency: return toDouble();
        case FieldType::Boolean: return c.rawInt(r) != 0;
        case FieldType::DateTime: return msToDateTime(c.rawInt(r));
        }
        return QVariant();
    }
};

CellReader cellOf(const detail::Table& t, const std::vector<ColumnInfo>& cols, int row, int col)
{
    return CellReader{t.cols.at(std::size_t(col)), cols[std::size_t(col)], checkedRow(t, row)};
}

} // namespace


bool RecordSet::isNull(int row, int col) const
{
    return cellOf(d->cur, d->columns, row, col).null();
}

qint64 RecordSet::int64At(int row, int col) const
{
    return cellOf(d->cur, d->columns, row, col).toInt64();
}

double RecordSet::doubleAt(int row, int col) const
{
    return cellOf(d->cur, d->columns, row, col).toDouble();
}

bool RecordSet::boolAt(int row, int col) const
{
    return cellOf(d->cur, d->columns, row, col).toBool();
}

std::string_view RecordSet::utf8At(int row, int col) const
{
    return cellOf(d->cur, d->columns, row, col).utf8();
}

QString RecordSet::textAt(int row, int col) const
{
    return cellOf(d->cur, d->columns, row, col).text();
}

QByteArray RecordSet::bytesAt(int row, int col) const
{
    return cellOf(d->cur, d->columns, row, col).bytes();
}

QDateTime RecordSet::dateTimeAt(int row, int col) const
{
    return cellOf(d->cur, d->columns, row, col).dateTime();
}

QVariant RecordSet::valueAt(int row, int col) const
{
    return cellOf(d->cur, d->columns, row, col).value();
}

// ---- setters

void RecordSet::setNull(int row, int col)
{
    detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    const std::size_t r = checkedRow(d->cur, row);
    c.setNullBit(r, true);
    if (c.width)
        c.storeInt(r, 0);
    else
        c.refs[r] = detail::TextRef{};
}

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
        if (!detail::scaleDoubleFast(v, scaleOf(info), &x) && !scaleDoubleByText(v, scaleOf(info), &x))
            throwRange(formatDouble(v), info);
        c.storeInt(r, x);
        break;
    }
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::DateTime: {
        qint64 x = 0;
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
        qint64 ms = 0;
        if (!parseDateTime(v, &ms))
            throwConvert(v, "date and time", info);
        c.storeInt(r, ms);
        break;
    }
    default: break;
    }
    c.setNullBit(r, false);
}

void RecordSet::setDateTime(int row, int col, const QDateTime& v)
{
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
        setUtf8(row, col, formatDateTime(dateTimeToMs(v)).toStdString());
    } else {
        throwConvert(v.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), "number", d->columns[std::size_t(col)]);
    }
}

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
        if (t == FieldType::Decimal || t == FieldType::Currency) {
            // A whole number, not a raw scaled value.
            setText(row, col, QString::number(v.toLongLong()));
            return;
        }
        setInt64(row, col, v.toLongLong());
        return;
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        setText(row, col, QString::number(v.toULongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float: setDouble(row, col, v.toDouble()); return;
    case QMetaType::QDateTime: setDateTime(row, col, v.toDateTime()); return;
    case QMetaType::QDate: setDateTime(row, col, v.toDate().startOfDay()); return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        setUtf8(row, col, std::string_view(b.constData(), std::size_t(b.size())));
        return;
    }
    default: break;
    }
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
    const detail::Table* table;
    std::size_t row;
};

OriginalSource originalOf(const detail::Table& cur, const detail::Table& orig, const std::vector<RowStatus>& status,
                          const std::vector<std::int32_t>& origIndex, int row)
{
    const std::size_t r = checkedRow(cur, row);
    const std::int32_t idx = origIndex[r];
    if (idx >= 0)
        return {&orig, std::size_t(idx)};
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

bool RecordSet::cellChanged(int row, int col) const
{
    const OriginalSource s = originalOf(d->cur, d->orig, d->status, d->origIndex, row);
    const detail::ColumnStore& c = d->cur.cols.at(std::size_t(col));
    const std::size_t r = std::size_t(row);
    if (!s.table)
        return !c.isNull(r);
    if (s.table == &d->cur)
        return false;
    const detail::ColumnStore& o = s.table->cols[std::size_t(col)];
    const bool curNull = c.isNull(r), origNull = o.isNull(s.row);
    if (curNull || origNull)
        return curNull != origNull;
    if (c.width)
        return std::memcmp(c.fixed.data() + r * std::size_t(c.width), o.fixed.data() + s.row * std::size_t(c.width),
                           std::size_t(c.width))
            != 0;
    return c.text(r) != o.text(s.row);
}


// ---- commit and undo

void RecordSet::acceptChanges()
{
    std::vector<char> remove(d->cur.rows, 0);
    bool any = false;
    for (std::size_t r = 0; r < d->cur.rows; ++r) {
        if (d->status[r] == RowStatus::Deleted) {
            remove[r] = 1;
            any = true;
        }
        d->status[r] = RowStatus::Unchanged;
    }
    std::fill(d->origIndex.begin(), d->origIndex.end(), -1);
    d->origLive = 0;
    d->orig.clearRows();
    if (any)
        d->removeRows(remove);
}

void RecordSet::acceptChanges(const std::vector<int>& rows)
{
    std::vector<char> remove(d->cur.rows, 0);
    bool any = false;
    for (int row : rows) {
        const std::size_t r = checkedRow(d->cur, row);
        if (d->status[r] == RowStatus::Deleted) {
            remove[r] = 1;
            any = true;
        } else {
            d->status[r] = RowStatus::Unchanged;
            d->dropOriginals(r);
        }
    }
    if (any)
        d->removeRows(remove);
    else
        d->compactOriginals();
}

void RecordSet::cancelChanges()
{
    std::vector<char> remove(d->cur.rows, 0);
    bool any = false;
    for (std::size_t r = 0; r < d->cur.rows; ++r) {
        const RowStatus s = d->status[r];
        if (s == RowStatus::Unchanged)
            continue;
        const std::int32_t idx = d->origIndex[r];
        if (s == RowStatus::Inserted || (s == RowStatus::Deleted && idx < 0)) {
            remove[r] = 1;
            any = true;
            continue;
        }
        if (idx >= 0)
            d->cur.copyRow(r, d->orig, std::size_t(idx));
        d->status[r] = RowStatus::Unchanged;
    }
    std::fill(d->origIndex.begin(), d->origIndex.end(), -1);
    d->origLive = 0;
    d->orig.clearRows();
    if (any)
        d->removeRows(remove);
}

RecordSet RecordSet::pendingRows() const
{
    RecordSet out;
    Private& o = *out.d;
    o.columns = d->columns;
    for (const detail::ColumnStore& c : d->cur.cols) {
        o.cur.addColumn(c.type);
        o.orig.addColumn(c.type);
    }
    for (std::size_t r = 0; r < d->cur.rows; ++r) {
        const RowStatus s = d->status[r];
        const std::int32_t idx = d->origIndex[r];
        if (s == RowStatus::Unchanged || (s == RowStatus::Deleted && idx < 0))
            continue;
        o.cur.appendCopy(d->cur, r);
        o.status.push_back(s);
        o.ids.push_back(d->ids[r]);
        if (idx >= 0) {
            o.origIndex.push_back(std::int32_t(o.orig.appendCopy(d->orig, std::size_t(idx))));
            ++o.origLive;
        } else {
            o.origIndex.push_back(-1);
        }
    }
    o.nextId = d->nextId;
    return out;
}

} // namespace kv
