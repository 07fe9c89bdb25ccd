// The report template and its text, the .rtm file.
#include "kv/report/ReportTemplate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv::report {

namespace {

const QString Magic = QStringLiteral("KVReport");
// The parser accepts exactly this number, so raising it rejects existing files unless parse()
// learns to read them as well.
constexpr int FormatVersion = 1;

// The order in which toText() writes the bands, and the list bandKindFromName() searches. A kind
// missing here would be neither saved nor recognised.
constexpr std::array<BandKind, 5> AllBands = {BandKind::Title, BandKind::PageHeader, BandKind::Detail,
                                              BandKind::Summary, BandKind::PageFooter};

// Up to ten significant digits without trailing zeros: 210 gives "210", 27.5 gives "27.5". The
// decimal separator is a dot in every locale, as the parser expects.
QString number(double v) { return QString::number(v, 'g', 10); }

// Keeps a text on one line of the file. The backslash is doubled so that a typed backslash
// followed by "n" can be told from a line break; carriage returns are dropped.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            continue;
        else
            out += c;
    }
    return out;
}

// The reverse of escaped(). A backslash before any character but "n" yields that character, and a
// single one at the very end is kept.
QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == u'n' ? QChar(u'\n') : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

// The parser compares against these same words, so a change here has to be made there too.
QString kindName(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Label: return QStringLiteral("Label");
    case ElementKind::Field: return QStringLiteral("Field");
    case ElementKind::Sum: return QStringLiteral("Sum");
    }
    return {};
}

QString alignName(ElementAlign align)
{
    switch (align) {
    case ElementAlign::Left: return QStringLiteral("Left");
    case ElementAlign::Center: return QStringLiteral("Center");
    case ElementAlign::Right: return QStringLiteral("Right");
    }
    return {};
}

// One line of the text split into its first `count` words and the rest (leading blanks dropped).
struct Words {
    // Views into the line given to splitWords(), valid only as long as that string; the list is
    // shorter than `count` when the line runs out.
    QList<QStringView> words;
    QStringView rest;
};

// With count 1, "Band Detail 6" gives the word "Band" and the rest "Detail 6". Trailing blanks
// stay in the rest.
Words splitWords(QStringView line, int count)
{
    Words w;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
    };
    for (int k = 0; k < count; ++k) {
        skipBlanks();
        if (i >= line.size())
            break;
        const qsizetype start = i;
        while (i < line.size() && line[i] != u' ' && line[i] != u'\t')
            ++i;
        w.words << line.mid(start, i - start);
    }
    skipBlanks();
    w.rest = line.mid(i);
    return w;
}

// Reads the text line by line and throws at the first line it can't accept. The views it passes
// around point into m_lines, which therefore stays unchanged during parsing.
class Parser {
public:
    explicit Parser(const QString& text) : m_lines(text.split(u'\n')) {}

    ReportTemplate parse()
    {
        ReportTemplate t;
        bool headerSeen = false;
        qsizetype band = -1; // index: appending a band moves the others
        // The counter is a member so that fail() can name the line from any helper.
        for (m_line = 0; m_line < m_lines.size(); ++m_line) {
            QStringView line = QStringView(m_lines[m_line]);
            // Files with CRLF line ends leave a carriage return here, which would otherwise become
            // part of a title or label.
            if (line.endsWith(u'\r'))
                line.chop(1);
            // Skipped even ahead of the header, so a file may open with remarks.
            if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
                continue;
            const Words head = splitWords(line, 1);
            const QStringView key = head.words.value(0);
            if (!headerSeen) {
                // The first word must match in case too, unlike the keywords after it.
                if (key != Magic || head.rest.trimmed() != QString::number(FormatVersion))
                    fail(QStringLiteral("不是报表模板（应以 \"%1 %2\" 开始）").arg(Magic).arg(FormatVersion));
                headerSeen = true;
            } else if (is(key, "Title")) {
                t.title = unescaped(head.rest);
            } else if (is(key, "Page")) {
                // The count includes the keyword itself: "Page" and three numbers.
                const Words w = values(line, 4);
                t.pageWidth = positive(w.words[1]);
                t.pageHeight = positive(w.words[2]);
                t.margin = number(w.words[3]);
                // Some area must remain: on a 210 x 297 page a margin of 105 is refused, since 2 *
                // 105 uses up the width.
                if (t.margin < 0 || 2 * t.margin >= std::min(t.pageWidth, t.pageHeight))
                    fail(QStringLiteral("页边距不合适"));
            } else if (is(key, "Font")) {
                t.fontSize = positive(values(line, 2).words[1]);
            } else if (is(key, "Band")) {
                const Words w = values(line, 3);
                BandKind kind;
                if (!bandKindFromName(w.words[1], &kind))
                    fail(QStringLiteral("未知的带区 %1").arg(w.words[1]));
                // One band of each kind at most, so that a lookup by kind is unambiguous.
                if (t.band(kind))
                    fail(QStringLiteral("带区 %1 重复").arg(w.words[1]));
                t.bands.append(ReportBand{kind, positive(w.words[2]), {}});
                band = t.bands.size() - 1;
            } else if (is(key, "Label") || is(key, "Field") || is(key, "Sum")) {
                // An element belongs to the latest Band line above it, so one before the first
                // band has no owner.
                if (band < 0)
                    fail(QStringLiteral("元素不在带区内"));
                t.bands[band].elements.append(element(line));
            } else {
                fail(QStringLiteral("未知的关键字 %1").arg(key));
            }
        }
        if (!headerSeen) {
            // The loop has run past the last line; the message should point to the first.
            m_line = 0;
            fail(QStringLiteral("空的报表模板"));
        }
        return t;
    }

private:
    static bool is(QStringView key, const char* name)
    {
        return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    }

    [[noreturn]] void fail(const QString& why) const
    {
        throw kv::Exception(QStringLiteral("报表模板第 %1 行：%2").arg(m_line + 1).arg(why));
    }

    // Demands exactly `count` words, keyword included, so callers may index them without checking.
    // Surplus words are an error as well.
    Words values(QStringView line, int count) const
    {
        Words w = splitWords(line, count);
        if (w.words.size() < count || !w.rest.trimmed().isEmpty())
            fail(QStringLiteral("%1 需要 %2 个值").arg(w.words.value(0)).arg(count - 1));
        return w;
    }

    double number(QStringView text) const
    {
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            fail(QStringLiteral("%1 不是数字").arg(text));
        return v;
    }

    // Accepts lengths above 0 and up to 10000.
    double positive(QStringView text) const
    {
        const double v = number(text);
        if (v <= 0 || v > 10000)
            fail(QStringLiteral("%1 不是合适的长度").arg(text));
        return v;
    }

    // Six words, then free text: "Field 10 0 25.5 6 Right amount" is the field "amount" at (10,
    // 0), 25.5 x 6 mm, aligned right.
    ReportElement element(QStringView line) const
    {
        const Words w = splitWords(line, 6);
        if (w.words.size() < 6)
            fail(QStringLiteral("元素需要位置、大小和对齐方式"));
        ReportElement e;
        // parse() lets only three keywords through, so what is neither Label nor Field is Sum.
        e.kind = is(w.words[0], "Label")   ? ElementKind::Label
                 : is(w.words[0], "Field") ? ElementKind::Field
                                           : ElementKind::Sum;
        e.rect = QRectF(number(w.words[1]), number(w.words[2]), positive(w.words[3]), positive(w.words[4]));
        if (e.rect.x() < 0 || e.rect.y() < 0)
            fail(QStringLiteral("位置不能为负"));
        if (is(w.words[5], "Left"))
            e.align = ElementAlign::Left;
        else if (is(w.words[5], "Center"))
            e.align = ElementAlign::Center;
        else if (is(w.words[5], "Right"))
            e.align = ElementAlign::Right;
        else
            fail(QStringLiteral("未知的对齐方式 %1").arg(w.words[5]));
        e.text = unescaped(w.rest);
        // A label may be empty, but a field or sum without a name could not be looked up.
        if (e.kind != ElementKind::Label && e.text.trimmed().isEmpty())
            fail(QStringLiteral("字段元素没有字段名"));
        if (e.kind != ElementKind::Label)
            e.text = e.text.trimmed();
        return e;
    }

    QStringList m_lines;
    qsizetype m_line = 0;
};

// For built-in columns: numeric ones are aligned right and get a fixed width of six characters.
bool isNumeric(FieldType type)
{
    switch (type) {
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::Float:
    case FieldType::Decimal: return true;
    default: return false;
    }
}

} // namespace

QString bandKindName(BandKind kind)
{
    switch (kind) {
    case BandKind::Title: return QStringLiteral("Title");
    case BandKind::PageHeader: return QStringLiteral("PageHeader");
    case BandKind::Detail: return QStringLiteral("Detail");
    case BandKind::Summary: return QStringLiteral("Summary");
    case BandKind::PageFooter: return QStringLiteral("PageFooter");
    }
    return {};
}

// The case of the name is ignored. On failure `kind` is left untouched, so check the result before
// using it.
bool bandKindFromName(QStringView name, BandKind* kind)
{
    for (BandKind k : AllBands)
        if (name.compare(bandKindName(k), Qt::CaseInsensitive) == 0) {
            *kind = k;
            return true;
        }
    return false;
}

// The pointer leads into `bands`, so adding or removing a band can invalidate it.
ReportBand* ReportTemplate::band(BandKind kind)
{
    for (ReportBand& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

const ReportBand* ReportTemplate::band(BandKind kind) const
{
    for (const ReportBand& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

ReportBand& ReportTemplate::ensureBand(BandKind kind)
{
    if (ReportBand* b = band(kind))
        return *b;
    // A new band is 6 mm high and empty. Its place in the list doesn't matter, because layout and
    // toText() look bands up by kind.
    bands.append(ReportBand{kind, 6, {}});
    return bands.last();
}

QString ReportTemplate::toText() const
{
    QString out = Magic + u' ' + QString::number(FormatVersion) + u'\n';
    out += QStringLiteral("Title ") + escaped(title) + u'\n';
    out += QStringLiteral("Page %1 %2 %3\n").arg(number(pageWidth), number(pageHeight), number(margin));
    out += QStringLiteral("Font %1\n").arg(number(fontSize));
    for (BandKind kind : AllBands) {
        const ReportBand* b = band(kind);
        if (!b)
            continue;
        out += QStringLiteral("Band %1 %2\n").arg(bandKindName(kind), number(b->height));
        // All seven values go into one arg() call, which substitutes in a single pass; with
        // chained calls, a "%1" inside an element's text would itself be replaced.
        for (const ReportElement& e : b->elements)
            out += QStringLiteral("  %1 %2 %3 %4 %5 %6 %7\n")
                       .arg(kindName(e.kind), number(e.rect.x()), number(e.rect.y()), number(e.rect.width()),
                            number(e.rect.height()), alignName(e.align), escaped(e.text));
    }
    return out;
}

ReportTemplate ReportTemplate::fromText(const QString& text) { return Parser(text).parse(); }

// `out` is assigned only after the whole text has been parsed, so on failure it keeps its old
// contents. `error` may be null.
bool ReportTemplate::load(const QString& path, ReportTemplate* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("无法打开报表模板 %1").arg(path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    try {
        *out = fromText(QString::fromUtf8(bytes));
    } catch (const kv::Exception& e) {
        if (error)
            *error = e.message();
        return false;
    }
    return true;
}

void ReportTemplate::save(const QString& path) const
{
    // QSaveFile doesn't create directories.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Writes to a temporary file that replaces the target on commit(), so a failed save leaves the
    // existing template intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toText().toUtf8()) < 0 || !file.commit())
        throw kv::Exception(QStringLiteral("无法保存报表模板 %1").arg(path));
}

// Gives each visible field a column whose share of the page follows its weight, counted in
// characters. A page too narrow is first turned to landscape, then the font is reduced.
ReportTemplate ReportTemplate::builtIn(DataSet& dataSet, const QString& title)
{
    ReportTemplate t;
    t.title = title.isEmpty() ? dataSet.objectName() : title;
    struct Column {
        QString name;
        QString caption;
        double weight;
        bool numeric;
    };
    QList<Column> columns;
    double weights = 0;
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        const Field f = dataSet.field(i);
        if (!f.visible())
            continue;
        const bool numeric = isNumeric(f.type());
        // Other fields count by their size, kept between 4 and 16 so that a long text field
        // doesn't crowd out the rest.
        const double dataWidth = numeric ? 6 : std::clamp(f.size(), 4, 16);
        double captionWidth = 0;
        // Characters from U+2E80 on, which include the Chinese ones, count double: "金额" counts 4,
        // "Qty" 3.
        for (QChar c : f.displayLabel())
            captionWidth += c.unicode() < 0x2E80 ? 1 : 2;
        const double weight = std::max({dataWidth, captionWidth, 3.0});
        columns.append({f.name(), f.displayLabel(), weight, numeric});
        weights += weight;
    }
    // About 1.8 mm per character at 9 points.
    constexpr double CharWidth = 1.8;
    // With 190 mm usable, 100 characters need 180 mm and fit; 120 need 216 mm, so the sides are
    // swapped.
    if (weights * CharWidth > t.pageWidth - 2 * t.margin)
        std::swap(t.pageWidth, t.pageHeight);
    const double width = t.pageWidth - 2 * t.margin;
    // If 200 characters have 277 mm, they would need 360 at 9 points, so the size becomes 9 * 277
    // / 360, about 6.9. Columns that fit get the full 9, and the lower limit is 4. Without visible
    // fields the default size stays, which avoids dividing by zero.
    if (weights > 0)
        t.fontSize = std::clamp(9.0 * width / (weights * CharWidth), 4.0, 9.0);
    // Lengths in tenths of a millimetre, as the text keeps them.
    auto tenths = [](double v) { return std::round(v * 10) / 10; };
    t.fontSize = tenths(t.fontSize);
    // 0.3528 mm to the point, times 1.7 for line spacing: 9 points give 5.4 mm. Rows are at least
    // 4 mm high.
    const double rowHeight = tenths(std::max(4.0, t.fontSize * 0.3528 * 1.7));

    ReportBand top{BandKind::Title, 12, {}};
    top.elements.append({ElementKind::Label, QRectF(0, 0, width, 10), ElementAlign::Center, t.title});
    ReportBand head{BandKind::PageHeader, rowHeight, {}};
    ReportBand detail{BandKind::Detail, rowHeight, {}};
    double x = 0;
    for (const Column& c : columns) {
        // Each column weighs at least 3, so `weights` is above zero whenever this loop runs.
        const double w = tenths(width * c.weight / weights);
        const ElementAlign align = c.numeric ? ElementAlign::Right : ElementAlign::Left;
        // Caption and value share the same x, width and alignment, so each heading stands over its
        // column.
        head.elements.append({ElementKind::Label, QRectF(x, 0, w, rowHeight), align, c.caption});
        detail.elements.append({ElementKind::Field, QRectF(x, 0, w, rowHeight), align, c.name});
        // Adds the rounded widths, so each column begins exactly where the one before it ends.
        x += w;
    }
    t.bands = {top, head, detail};
    return t;
}

} // namespace kv::report
