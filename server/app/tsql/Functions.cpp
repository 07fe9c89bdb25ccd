#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include "kv/data/DateTimeText.h"
#include "kv/data/RecordSet.h"
#include "kv/data/TextCompare.h"
#include "kv/tsql/Session.h"

#include "Like_p.h"

namespace tsql {

namespace {

std::string_view textOf(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

QString qtextOf(sqlite3_value* v)
{
    const std::string_view s = textOf(v);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

bool anyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    }
    return false;
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), static_cast<int>(utf8.size()));
}

bool isNumber(sqlite3_value* v)
{
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

// A text as a number the way the original converts it: blanks around it ignored, empty text is 0.
std::optional<double> parseNumber(std::string_view s, bool* integral = nullptr)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    if (integral)
        *integral = true;
    if (s.empty())
        return 0.0;
    const std::string str(s);
    char* end = nullptr;
    const double d = std::strtod(str.c_str(), &end);
    if (end != str.c_str() + str.size() || !std::isfinite(d))
        return std::nullopt;
    if (integral)
        *integral = str.find_first_of(".eE") == std::string::npos && std::fabs(d) < 9.2e18;
    return d;
}

// ---------------------------------------------------------------- date texts

// Date-time texts as the tables hold them ("yyyy-mm-dd hh:mm:ss") and as the client writes them
// (kv::parseDateTimeText), as a UTC date-time so the arithmetic meets no daylight-saving gap.
std::optional<QDateTime> parseDateTime(std::string_view s)
{
    const auto ms = kv::parseDateTimeText(s);
    if (!ms)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
}

QString formatDateTime(const QDateTime& dt, kv::DateTextForm form = kv::DateTextForm::Seconds)
{
    return kv::formatDateTimeText(kv::dateTimeToMs(dt), form);
}

// The date-time of a function argument; reports the original's conversion error on a bad text.
std::optional<QDateTime> dateArg(sqlite3_context* ctx, sqlite3_value* v)
{
    auto dt = parseDateTime(textOf(v));
    if (!dt)
        resultError(ctx,
                    QStringLiteral("Conversion failed when converting date and/or time from character string '%1'.")
                        .arg(qtextOf(v)));
    return dt;
}

// ---------------------------------------------------------------- collation

// Begins as the tables hold dates: yyyy-mm-dd.
bool hasStoredDateShape(std::string_view s)
{
    if (s.size() < 10 || s[4] != '-' || s[7] != '-')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (s[i] < '0' || s[i] > '9')
            return false;
    }
    return true;
}

// "yyyy-mm-dd" compares as midnight of that day, so date-only texts meet stored date-times.
bool isDateOnly(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s.size() == 10 && hasStoredDateShape(s);
}

// A date in another form the original reads ("2026/4/13", "20260413 10:00") meets a stored date-time
// as that date-time; two texts in the stored form, or neither, compare as texts.
int collateKV(void*, int lenA, const void* a, int lenB, const void* b)
{
    // Index descents mostly meet equal keys: the same bytes are the same text in any of the forms below.
    if (lenA == lenB && (lenA == 0 || std::memcmp(a, b, static_cast<std::size_t>(lenA)) == 0))
        return 0;
    std::string_view sa(static_cast<const char*>(a), static_cast<std::size_t>(lenA));
    std::string_view sb(static_cast<const char*>(b), static_cast<std::size_t>(lenB));
    const bool storedA = hasStoredDateShape(sa);
    const bool storedB = hasStoredDateShape(sb);
    if (!storedA && !storedB)
        return kv::compareText(sa, sb);
    std::string bufA, bufB;
    if (storedA != storedB) {
        std::string_view& other = storedA ? sb : sa;
        std::string& buf = storedA ? bufB : bufA;
        if (!other.empty() && other.front() >= '0' && other.front() <= '9') {
            if (const auto ms = kv::parseDateTimeText(other)) {
                buf = kv::formatDateTimeText(*ms, kv::DateTextForm::Full).toStdString();
                other = buf;
            }
        }
    }
    if (isDateOnly(sa)) {
        bufA = std::string(sa.substr(0, 10)) + " 00:00:00";
        sa = bufA;
    }
    if (isDateOnly(sb)) {
        bufB = std::string(sb.substr(0, 10)) + " 00:00:00";
        sb = bufB;
    }
    return kv::compareText(sa, sb);
}

// ---------------------------------------------------------------- functions

// The double nearest v's decimal text of 15 significant digits: the value a DECIMAL or NUMERIC
// column holds for that decimal, so that a sum such as 0.10 + 0.20 meets 0.30 exactly.
double decimalValue(double v)
{
    if (!std::isfinite(v) || v == 0)
        return v;
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 15);
    double d = v;
    if (written.ec == std::errc())
        std::from_chars(text, written.ptr, d);
    return d;
}

// a + b + ...: texts join, a number on either side adds, NULL anywhere gives NULL; from the left, as
// the original's chain of "+".
void fnAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    // The sum so far: a text, or a number (whole or not).
    enum class Kind { Text, Whole, Real } kind = Kind::Text;
    std::string text(textOf(argv[0]));
    sqlite3_int64 whole = 0;
    double real = 0;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
        kind = Kind::Whole;
        whole = sqlite3_value_int64(argv[0]);
        real = double(whole);
        break;
    case SQLITE_FLOAT:
        kind = Kind::Real;
        real = sqlite3_value_double(argv[0]);
        break;
    default: break;
    }
    for (int k = 1; k < argc; ++k) {
        sqlite3_value* b = argv[k];
        if (kind == Kind::Text && !isNumber(b)) {
            text += textOf(b);
            continue;
        }
        // One side is a number: the other converts.
        bool intA = kind == Kind::Whole;
        bool intB = sqlite3_value_type(b) == SQLITE_INTEGER;
        double da = real;
        double db = 0;
        sqlite3_int64 ia = whole;
        sqlite3_int64 ib = 0;
        auto convert = [&](std::string_view t, bool& isInt, double& d, sqlite3_int64& i) {
            bool integral = false;
            const auto n = parseNumber(t, &integral);
            if (!n) {
                resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to a number.")
                                     .arg(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))));
                return false;
            }
            d = *n;
            isInt = integral; // never past the 64-bit range (parseNumber)
            i = isInt ? static_cast<sqlite3_int64>(*n) : 0;
            return true;
        };
        if (kind == Kind::Text && !convert(text, intA, da, ia))
            return;
        if (isNumber(b)) {
            db = sqlite3_value_double(b);
            ib = sqlite3_value_int64(b);
        } else if (!convert(textOf(b), intB, db, ib)) {
            return;
        }
        sqlite3_int64 sum = 0;
        if (intA && intB && !__builtin_add_overflow(ia, ib, &sum)) {
            kind = Kind::Whole;
            whole = sum;
            real = double(sum);
        } else {
            kind = Kind::Real;
            real = decimalValue(da + db);
        }
    }
    switch (kind) {
    case Kind::Text: sqlite3_result_text(ctx, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT); break;
    case Kind::Whole: sqlite3_result_int64(ctx, whole); break;
    case Kind::Real: sqlite3_result_double(ctx, real); break;
    }
}

// SUM(x) in place of SQLite's, as an aggregate and a window function: NULLs left out, NULL without
// values; whole values sum as an integer (an overflow fails), any other makes the sum a number
// summed with compensation and given as decimalValue.
struct SumState {
    sqlite3_int64 count = 0;
    sqlite3_int64 whole = 0;
    bool overflow = false;
    bool fractions = false;
    double sum = 0;
    double compensation = 0;

    void add(double v)
    {
        const double t = sum + v;
        compensation += std::fabs(sum) >= std::fabs(v) ? (sum - t) + v : (v - t) + sum;
        sum = t;
    }
};

void sumValue(sqlite3_context* ctx, sqlite3_value* v, int sign)
{
    const int type = sqlite3_value_numeric_type(v);
    if (type == SQLITE_NULL)
        return;
    auto* state = static_cast<SumState*>(sqlite3_aggregate_context(ctx, sizeof(SumState)));
    if (!state)
        return;
    state->count += sign;
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 i = sqlite3_value_int64(v);
        if (sign > 0 ? __builtin_add_overflow(state->whole, i, &state->whole)
                     : __builtin_sub_overflow(state->whole, i, &state->whole))
            state->overflow = true;
        state->add(sign * double(i));
        return;
    }
    state->fractions = true;
    state->add(sign * sqlite3_value_double(v));
}

void sumStep(sqlite3_context* ctx, int, sqlite3_value** argv) { sumValue(ctx, argv[0], 1); }
void sumInverse(sqlite3_context* ctx, int, sqlite3_value** argv) { sumValue(ctx, argv[0], -1); }

void sumResult(sqlite3_context* ctx)
{
    const auto* state = static_cast<SumState*>(sqlite3_aggregate_context(ctx, 0));
    if (!state || state->count == 0)
        sqlite3_result_null(ctx);
    else if (state->fractions)
        sqlite3_result_double(ctx, decimalValue(state->sum + state->compensation));
    else if (state->overflow)
        sqlite3_result_error(ctx, "integer overflow", -1);
    else
        sqlite3_result_int64(ctx, state->whole);
}

void sumFinal(sqlite3_context* ctx) { sumResult(ctx); }

// CONVERT(VARCHAR(n), x[, style]): date-times formatted by style, the text cut to n characters.
void fnVarchar(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const int length = sqlite3_value_int(argv[1]);
    const int style = sqlite3_value_type(argv[2]) == SQLITE_NULL ? 0 : sqlite3_value_int(argv[2]);
    QString text = qtextOf(argv[0]);
    if (style != 0 && style != 1 && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        if (auto dt = parseDateTime(textOf(argv[0]))) {
            switch (style) {
            case 20:
            case 120: text = formatDateTime(*dt); break;
            case 121: text = formatDateTime(*dt, kv::DateTextForm::Millis); break;
            case 23: text = formatDateTime(*dt, kv::DateTextForm::DateOnly); break;
            case 112: text = dt->toString(QStringLiteral("yyyyMMdd")); break;
            case 102: text = dt->toString(QStringLiteral("yyyy.MM.dd")); break;
            case 111: text = dt->toString(QStringLiteral("yyyy/MM/dd")); break;
            case 108: text = dt->toString(QStringLiteral("HH:mm:ss")); break;
            default: break;
            }
        }
    }
    if (length >= 0 && text.size() > length)
        text.truncate(length);
    resultText(ctx, text);
}

void fnInt(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* v = argv[0];
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER: sqlite3_result_int64(ctx, sqlite3_value_int64(v)); return;
    case SQLITE_FLOAT: break;
    default: {
        // A text converts only when it is a whole number, blanks around it allowed ('' is 0).
        bool integral = false;
        auto n = parseNumber(textOf(v), &integral);
        if (!n || !integral) {
            resultError(ctx,
                        QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.")
                            .arg(qtextOf(v)));
            return;
        }
        const double t = std::trunc(*n);
        if (!(std::fabs(t) < 9.2e18)) {
            resultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type int."));
            return;
        }
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(t));
        return;
    }
    }
    const double t = std::trunc(sqlite3_value_double(v));
    if (!(std::fabs(t) < 9.2e18)) {
        resultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type int."));
        return;
    }
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(t));
}

double numberArg(sqlite3_context* ctx, sqlite3_value* v, bool& ok)
{
    ok = true;
    if (isNumber(v))
        return sqlite3_value_double(v);
    auto n = parseNumber(textOf(v));
    if (!n) {
        ok = false;
        resultError(ctx, QStringLiteral("Error converting data type varchar '%1' to numeric.").arg(qtextOf(v)));
        return 0;
    }
    return *n;
}

// a / b: exact when it comes out whole, else a fraction; division by zero fails as on the original.
void fnDiv(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    bool ok = false;
    const double b = numberArg(ctx, argv[1], ok);
    if (!ok)
        return;
    if (b == 0) {
        resultError(ctx, QStringLiteral("Divide by zero error encountered."));
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const sqlite3_int64 ia = sqlite3_value_int64(argv[0]);
        const sqlite3_int64 ib = sqlite3_value_int64(argv[1]);
        if (!(ib == -1 && ia == std::numeric_limits<sqlite3_int64>::min()) && ia % ib == 0) {
            sqlite3_result_int64(ctx, ia / ib);
            return;
        }
    }
    const double a = numberArg(ctx, argv[0], ok);
    if (ok)
        sqlite3_result_double(ctx, a / b);
}

// a / b of two integers: the quotient cut toward zero, as the original divides INT by INT.
void fnIntDiv(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    if (sqlite3_value_type(argv[0]) != SQLITE_INTEGER || sqlite3_value_type(argv[1]) != SQLITE_INTEGER) {
        // A text or a fraction where the declaration promised an integer: divided as numbers, then cut.
        bool ok = false;
        const double a = numberArg(ctx, argv[0], ok);
        if (!ok)
            return;
        const double b = numberArg(ctx, argv[1], ok);
        if (!ok)
            return;
        if (b == 0) {
            resultError(ctx, QStringLiteral("Divide by zero error encountered."));
            return;
        }
        const double q = std::trunc(a / b);
        if (std::fabs(q) < 9.2e18)
            sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(q));
        else
            sqlite3_result_double(ctx, q);
        return;
    }
    const sqlite3_int64 a = sqlite3_value_int64(argv[0]);
    const sqlite3_int64 b = sqlite3_value_int64(argv[1]);
    if (b == 0) {
        resultError(ctx, QStringLiteral("Divide by zero error encountered."));
        return;
    }
    if (b == -1 && a == std::numeric_limits<sqlite3_int64>::min()) {
        resultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type int."));
        return;
    }
    sqlite3_result_int64(ctx, a / b);
}

// A value written into a text column of `length` characters: a longer text is refused as the
// original refuses it with ANSI_WARNINGS on, unless what is cut is blanks alone.
void fnFit(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* v = argv[0];
    if (sqlite3_value_type(v) == SQLITE_NULL || sqlite3_value_type(v) == SQLITE_BLOB) {
        sqlite3_result_value(ctx, v);
        return;
    }
    const qint64 length = sqlite3_value_int64(argv[1]);
    const std::string_view bytes = textOf(v);
    // Only a text of more bytes than characters allowed can be too long.
    if (qint64(bytes.size()) <= length) {
        sqlite3_result_value(ctx, v);
        return;
    }
    const QString text = qtextOf(v);
    if (text.size() <= length) {
        sqlite3_result_value(ctx, v);
        return;
    }
    for (qsizetype i = length; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char(' ')) {
            resultError(ctx, QStringLiteral("String or binary data would be truncated."));
            return;
        }
    }
    resultText(ctx, text.left(length));
}

// The value of a query an expression takes: NULL without a row, more than one row fails.
void scalarStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto** held = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, sizeof(sqlite3_value*)));
    if (!held)
        return;
    if (*held) {
        sqlite3_result_error(ctx,
                             "Subquery returned more than 1 value. This is not permitted when the subquery follows "
                             "=, !=, <, <= , >, >= or when the subquery is used as an expression.",
                             -1);
        return;
    }
    *held = sqlite3_value_dup(argv[0]);
    if (!*held)
        sqlite3_result_error_nomem(ctx);
}

void scalarFinal(sqlite3_context* ctx)
{
    auto** held = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, 0));
    if (!held || !*held) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_value(ctx, *held);
    sqlite3_value_free(*held);
    *held = nullptr;
}

// v rounded to `digits` places (negative: tens, hundreds ...) half away from zero, as its 15-digit
// decimal text reads (kv::scaleDecimal, as the record set scales decimals), so the average of 2.34
// and 2.35 rounds to 2.35 and not as the double 2.34499... would.
double roundDecimal(double v, int digits)
{
    if (v == 0 || !std::isfinite(v))
        return v;
    // All 15 significant digits and one more kept exactly as a scaled integer.
    const int whole = std::max(0, static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1);
    const int scale = std::clamp(16 - whole, 0, 18);
    qint64 x = 0;
    if (!kv::scaleDecimal(v, scale, &x)) {
        const double f = std::pow(10.0, digits);
        return std::round(v * f) / f;
    }
    const int cut = scale - digits;
    if (cut <= 0)
        return v;
    if (cut > 18)
        return 0;
    qint64 unit = 1;
    for (int k = 0; k < cut; ++k)
        unit *= 10;
    qint64 q = x / unit;
    const qint64 rest = x % unit;
    if (2 * (rest < 0 ? -rest : rest) >= unit)
        q += x < 0 ? -1 : 1;
    const double places = std::pow(10.0, std::abs(digits)); // exact up to 10^22
    return digits >= 0 ? double(q) / places : double(q) * places;
}

void resultRounded(sqlite3_context* ctx, double r, bool whole)
{
    if (whole && std::fabs(r) < 9.2e18)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(r));
    else
        sqlite3_result_double(ctx, r);
}

// CONVERT(NUMERIC(p,s), x): rounded to s decimals; an integer when s is 0.
void fnNumeric(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const int scale = std::clamp(sqlite3_value_int(argv[1]), 0, 38);
    if (scale == 0 && sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    }
    bool ok = false;
    const double d = numberArg(ctx, argv[0], ok);
    if (ok)
        resultRounded(ctx, roundDecimal(d, scale), scale == 0);
}

// ROUND(x, n): a whole number stays one; n below 0 rounds to tens, hundreds ...
void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const int digits = std::clamp(sqlite3_value_int(argv[1]), -38, 38);
    bool whole = sqlite3_value_type(argv[0]) == SQLITE_INTEGER;
    if (whole && digits >= 0) {
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    }
    bool ok = false;
    const double d = numberArg(ctx, argv[0], ok);
    if (ok)
        resultRounded(ctx, roundDecimal(d, digits), whole);
}

void fnFloat(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    bool ok = false;
    const double d = numberArg(ctx, argv[0], ok);
    if (ok)
        sqlite3_result_double(ctx, d);
}

void fnDateTime(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (auto dt = dateArg(ctx, argv[0]))
        resultText(ctx, formatDateTime(*dt));
}

void fnDate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (auto dt = dateArg(ctx, argv[0]))
        resultText(ctx, formatDateTime(*dt, kv::DateTextForm::DateOnly));
}

// The day of the week under DATEFIRST 7: Sunday 1 to Saturday 7.
int weekday(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

qint64 unitsOf(const QDateTime& dt, std::string_view part)
{
    static const QDate origin(1900, 1, 1);
    const qint64 days = origin.daysTo(dt.date());
    const QTime t = dt.time();
    if (part == "hour")
        return days * 24 + t.hour();
    if (part == "minute")
        return (days * 24 + t.hour()) * 60 + t.minute();
    if (part == "second")
        return ((days * 24 + t.hour()) * 60 + t.minute()) * 60 + t.second();
    if (part == "month")
        return qint64(dt.date().year()) * 12 + dt.date().month() - 1;
    if (part == "year")
        return dt.date().year();
    return days; // day, dayofyear
}

// DATEDIFF counts the boundaries of the part crossed between the two dates.
void fnDateDiff(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const std::string part(textOf(argv[0]));
    auto a = dateArg(ctx, argv[1]);
    if (!a)
        return;
    auto b = dateArg(ctx, argv[2]);
    if (!b)
        return;
    sqlite3_result_int64(ctx, unitsOf(*b, part) - unitsOf(*a, part));
}

void fnDateAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const std::string part(textOf(argv[0]));
    bool ok = false;
    const double amount = std::trunc(numberArg(ctx, argv[1], ok));
    if (!ok)
        return;
    if (!(std::fabs(amount) < 1e9)) {
        resultError(ctx, QStringLiteral("Adding a value to a 'datetime' column caused an overflow."));
        return;
    }
    const auto n = static_cast<qint64>(amount);
    auto dt = dateArg(ctx, argv[2]);
    if (!dt)
        return;
    QDateTime r;
    if (part == "year")
        r = QDateTime(dt->date().addYears(static_cast<int>(n)), dt->time(), Qt::UTC);
    else if (part == "month")
        r = QDateTime(dt->date().addMonths(static_cast<int>(n)), dt->time(), Qt::UTC);
    else if (part == "hour")
        r = dt->addSecs(n * 3600);
    else if (part == "minute")
        r = dt->addSecs(n * 60);
    else if (part == "second")
        r = dt->addSecs(n);
    else
        r = dt->addDays(n);
    if (!r.isValid() || r.date().year() < 1 || r.date().year() > 9999) {
        resultError(ctx, QStringLiteral("Adding a value to a 'datetime' column caused an overflow."));
        return;
    }
    resultText(ctx, formatDateTime(r));
}

void fnDatePart(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const std::string part(textOf(argv[0]));
    auto dt = dateArg(ctx, argv[1]);
    if (!dt)
        return;
    int v = 0;
    if (part == "year")
        v = dt->date().year();
    else if (part == "month")
        v = dt->date().month();
    else if (part == "dayofyear")
        v = dt->date().dayOfYear();
    else if (part == "hour")
        v = dt->time().hour();
    else if (part == "minute")
        v = dt->time().minute();
    else if (part == "second")
        v = dt->time().second();
    else if (part == "weekday")
        v = weekday(dt->date());
    else if (part == "week")
        v = (dt->date().dayOfYear() - 1 + weekday(QDate(dt->date().year(), 1, 1)) - 1) / 7 + 1;
    else
        v = dt->date().day();
    sqlite3_result_int(ctx, v);
}

bool lengthArg(sqlite3_context* ctx, sqlite3_value* v, const char* function, qint64& out)
{
    out = sqlite3_value_int64(v);
    if (out < 0) {
        resultError(ctx,
                    QStringLiteral("Invalid length parameter passed to the %1 function.").arg(QLatin1String(function)));
        return false;
    }
    return true;
}

// SUBSTRING(s, start, length): positions before the first character count, as on the original.
void fnSubstring(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = qtextOf(argv[0]);
    const qint64 start = sqlite3_value_int64(argv[1]);
    qint64 length = 0;
    if (!lengthArg(ctx, argv[2], "substring", length))
        return;
    const qint64 first = std::max<qint64>(start, 1);
    qint64 end = 0; // one past the last position
    if (__builtin_add_overflow(start, length, &end))
        end = std::numeric_limits<qint64>::max();
    if (end <= first || first > s.size()) {
        resultText(ctx, QString());
        return;
    }
    resultText(ctx, s.mid(first - 1, std::min<qint64>(end, s.size() + 1) - first));
}

// CHARINDEX(find, s[, start]): 1-based, letter case ignored as the collation does; 0 when absent.
void fnCharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString find = qtextOf(argv[0]);
    const QString s = qtextOf(argv[1]);
    qint64 start = argc > 2 ? sqlite3_value_int64(argv[2]) : 1;
    if (start < 1)
        start = 1;
    if (find.isEmpty() || start > s.size()) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    const qsizetype at = s.indexOf(find, start - 1, Qt::CaseInsensitive);
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

// REPLACE(s, find, with): letter case ignored in find, as the collation does.
void fnReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    QString s = qtextOf(argv[0]);
    const QString find = qtextOf(argv[1]);
    if (!find.isEmpty())
        s.replace(find, qtextOf(argv[2]), Qt::CaseInsensitive);
    resultText(ctx, s);
}

void fnLeft(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    qint64 n = 0;
    if (lengthArg(ctx, argv[1], "left", n))
        resultText(ctx, qtextOf(argv[0]).left(n));
}

void fnRight(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    qint64 n = 0;
    if (lengthArg(ctx, argv[1], "right", n))
        resultText(ctx, qtextOf(argv[0]).right(n));
}

// STR(x, length, decimals): right-aligned in length characters, "*" filled when it does not fit.
void fnStr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    bool ok = false;
    const double d = numberArg(ctx, argv[0], ok);
    if (!ok)
        return;
    const int length = sqlite3_value_int(argv[1]);
    const int decimals = std::clamp(sqlite3_value_int(argv[2]), 0, 16);
    if (length <= 0 || length > 8000) {
        sqlite3_result_null(ctx);
        return;
    }
    QString text = QString::number(d, 'f', decimals);
    if (text.size() > length) {
        // Fewer decimals first, then stars, as the original does.
        const QString whole = QString::number(d, 'f', 0);
        text = whole.size() > length ? QString(length, QLatin1Char('*'))
                                     : QString::number(d, 'f', std::max(0, length - int(whole.size()) - 1));
        if (text.size() > length)
            text = whole;
    }
    resultText(ctx, text.rightJustified(length, QLatin1Char(' ')));
}

void fnReplicate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) {
        sqlite3_result_null(ctx);
        return;
    }
    const std::string_view unit = textOf(argv[0]);
    if (unit.size() * static_cast<std::size_t>(n) > 8000 * 4) {
        resultError(ctx, QStringLiteral("REPLICATE result too long."));
        return;
    }
    std::string out;
    for (qint64 i = 0; i < n; ++i)
        out += unit;
    sqlite3_result_text(ctx, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

void add(sqlite3* db, const char* name, int args, void (*fn)(sqlite3_context*, int, sqlite3_value**))
{
    const int rc = sqlite3_create_function_v2(db, name, args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fn, nullptr,
                                              nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw kv::Exception(QStringLiteral("cannot register SQL function %1: %2")
                                .arg(QLatin1String(name), QString::fromUtf8(sqlite3_errstr(rc))));
}

} // namespace

void registerFunctions(sqlite3* db)
{
    const int rc = sqlite3_create_collation_v2(db, "KV", SQLITE_UTF8, nullptr, collateKV, nullptr);
    if (rc != SQLITE_OK)
        throw kv::Exception(
            QStringLiteral("cannot register collation KV: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))));
    // Texts equal under KV may differ in length, which the join Bloom filter of this SQLite hashes
    // apart: a join on two such columns would miss rows in the plans that use one.
    constexpr int kBloomFilter = 0x00080000;
    constexpr int kBloomPulldown = 0x00100000;
    sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, db, kBloomFilter | kBloomPulldown);
    const int sum = sqlite3_create_window_function(db, "sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sumStep,
                                                   sumFinal, sumResult, sumInverse, nullptr);
    if (sum != SQLITE_OK)
        throw kv::Exception(
            QStringLiteral("cannot register SQL function sum: %1").arg(QString::fromUtf8(sqlite3_errstr(sum))));
    add(db, "tsql_add", -1, fnAdd);
    add(db, "tsql_div", 2, fnDiv);
    add(db, "tsql_idiv", 2, fnIntDiv);
    add(db, "tsql_fit", 2, fnFit);
    const int scalar = sqlite3_create_function_v2(db, "tsql_scalar", 1, SQLITE_UTF8, nullptr, nullptr, scalarStep,
                                                  scalarFinal, nullptr);
    if (scalar != SQLITE_OK)
        throw kv::Exception(QStringLiteral("cannot register SQL function tsql_scalar: %1")
                                .arg(QString::fromUtf8(sqlite3_errstr(scalar))));
    add(db, "tsql_varchar", 3, fnVarchar);
    add(db, "tsql_int", 1, fnInt);
    add(db, "tsql_numeric", 2, fnNumeric);
    add(db, "tsql_round", 2, fnRound);
    add(db, "tsql_like", 2, detail::likeFunction);
    add(db, "tsql_like", 3, detail::likeFunction);
    add(db, "tsql_float", 1, fnFloat);
    add(db, "tsql_datetime", 1, fnDateTime);
    add(db, "tsql_date", 1, fnDate);
    add(db, "tsql_datediff", 3, fnDateDiff);
    add(db, "tsql_dateadd", 3, fnDateAdd);
    add(db, "tsql_datepart", 2, fnDatePart);
    add(db, "tsql_substring", 3, fnSubstring);
    add(db, "tsql_charindex", 2, fnCharIndex);
    add(db, "tsql_charindex", 3, fnCharIndex);
    add(db, "tsql_replace", 3, fnReplace);
    add(db, "tsql_left", 2, fnLeft);
    add(db, "tsql_right", 2, fnRight);
    add(db, "tsql_str", 3, fnStr);
    add(db, "tsql_replicate", 2, fnReplicate);
}

} // namespace tsql
