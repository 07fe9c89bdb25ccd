// The cube's layout as text: a header line with the format's version, one line per field in the
// order of all fields, and an end line, so a cut text is refused. Each field line is the word
// "field" and key=value items separated by tabs; values escape backslash, tab and line breaks.

#include <algorithm>
#include <optional>

#include <QSignalBlocker>

#include "Cube_p.h"

namespace kv {

namespace {

// Must match the first item of the header line exactly; the version number is the second item,
// after a tab.
const QString kHeader = QStringLiteral("KVOLAP-LAYOUT");
constexpr int kVersion = 1;

// Keeps a value free of the characters that structure the text, since a tab ends an item and a
// line break ends a line. The backslash is escaped too, or a value holding a backslash and a t
// would come back as a tab. An equals sign can stay, because the reader splits at the first one.
QString escaped(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// Reverses escaped(). A backslash at the end, or before a character that escaped() never puts
// there, gives no value, so a damaged text is refused instead of being loaded with altered values.
std::optional<QString> unescaped(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'\\') {
            out += s[i];
            continue;
        }
        // Steps onto the character after the backslash so that it is not read a second time: two
        // backslashes and an n give one backslash and an n, not a line break.
        if (++i == s.size())
            return std::nullopt;
        switch (s[i].unicode()) {
        case '\\': out += u'\\'; break;
        case 't': out += u'\t'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// One field line as read, kept apart from the cube until the whole text is accepted. The defaults
// apply to keys the line leaves out.
struct FieldText {
    QString name;
    QString source;
    QString caption;
    int orientation = 0;
    int position = 0;
    float width = 64;
    bool visible = true;
    QString format;
    int summary = 0;
    bool formula = false;
    int sortMode = 0;
    int sortReference = 0;
    int sortOrder = 0;
    QStringList hidden;
};

// Fills f from a line already split at tabs; items[0] is the word "field", so reading starts at 1.
// On failure why holds the reason and f may be half filled, so the caller must drop it.
bool parseField(const QStringList& items, FieldText& f, QString& why)
{
    QStringList seen;
    for (qsizetype i = 1; i < items.size(); ++i) {
        // The first equals sign ends the key, so a value may contain more of them. Both a missing
        // sign (-1) and an empty key (0) are refused.
        const qsizetype eq = items[i].indexOf(u'=');
        if (eq <= 0) {
            why = QStringLiteral("an item without a key: %1").arg(items[i]);
            return false;
        }
        const QString key = items[i].left(eq);
        const std::optional<QString> value = unescaped(items[i].mid(eq + 1));
        if (!value) {
            why = QStringLiteral("a bad escape in %1").arg(key);
            return false;
        }
        // "hide" comes once per hidden item and may repeat; any other key may stand once in a
        // line.
        if (key != QLatin1String("hide")) {
            if (seen.contains(key)) {
                why = QStringLiteral("%1 given twice").arg(key);
                return false;
            }
            seen.append(key);
        }
        // Shared by all the conversions below and tested once after the chain; plain text values
        // leave it true.
        bool ok = true;
        // Adds a range check to the conversion: an orientation of "5" is a number but lies outside
        // 0 to 4, so ok turns false. That range matters because the value is later cast to
        // CubeOrientation.
        auto integer = [&](int low, int high) {
            const int v = value->toInt(&ok);
            ok = ok && v >= low && v <= high;
            return v;
        };
        if (key == QLatin1String("name"))
            f.name = *value;
        else if (key == QLatin1String("source"))
            f.source = *value;
        else if (key == QLatin1String("caption"))
            f.caption = *value;
        else if (key == QLatin1String("orientation"))
            f.orientation = integer(0, 4);
        else if (key == QLatin1String("position"))
            f.position = integer(0, 1 << 20);
        else if (key == QLatin1String("width"))
            f.width = value->toFloat(&ok);
        else if (key == QLatin1String("visible"))
            f.visible = integer(0, 1) == 1;
        else if (key == QLatin1String("format"))
            f.format = *value;
        else if (key == QLatin1String("summary"))
            f.summary = value->toInt(&ok);
        else if (key == QLatin1String("formula"))
            f.formula = integer(0, 1) == 1;
        else if (key == QLatin1String("sortmode"))
            f.sortMode = value->toInt(&ok);
        else if (key == QLatin1String("sortref"))
            f.sortReference = value->toInt(&ok);
        else if (key == QLatin1String("sortorder"))
            f.sortOrder = value->toInt(&ok);
        else if (key == QLatin1String("hide"))
            f.hidden.append(*value);
        else {
            why = QStringLiteral("an unknown key %1").arg(key);
            return false;
        }
        if (!ok) {
            why = QStringLiteral("a bad value of %1: %2").arg(key, *value);
            return false;
        }
    }
    // Tests whether the keys were given, not what they hold, so "name=" with an empty value
    // passes.
    if (!seen.contains(QLatin1String("name")) || !seen.contains(QLatin1String("orientation"))) {
        why = QStringLiteral("a field without name or orientation");
        return false;
    }
    return true;
}

} // namespace

QString Cube::layoutText() const
{
    QString out = kHeader + u'\t' + QString::number(kVersion) + u'\n';
    for (const auto& f : d->fields) {
        QStringList items{QStringLiteral("field")};
        auto add = [&](const char* key, const QString& value) {
            items.append(QLatin1String(key) + u'=' + escaped(value));
        };
        add("name", f->name());
        add("source", f->source());
        add("caption", f->caption());
        add("orientation", QString::number(int(f->orientation())));
        // Lines follow the order of all fields, which can differ from the order within an area, so
        // the position is stored as well.
        add("position", QString::number(f->position()));
        add("width", QString::number(f->width()));
        add("visible", QString::number(f->isVisible() ? 1 : 0));
        add("format", f->numberFormat());
        add("summary", QString::number(f->summaryKind()));
        add("formula", QString::number(f->isFormula() ? 1 : 0));
        add("sortmode", QString::number(f->sortMode()));
        add("sortref", QString::number(f->sortReference()));
        add("sortorder", QString::number(f->sortOrder()));
        for (const QString& item : f->hiddenItems())
            add("hide", item);
        out += items.join(u'\t') + u'\n';
    }
    out += QLatin1String("end\n");
    return out;
}

// Works in two phases: the text is first read completely into FieldText records, and the cube is
// changed only if no reason to refuse it turned up. The first reason found is the one reported.
bool Cube::setLayoutText(const QString& text, QString* error)
{
    QString why;
    std::vector<FieldText> parsed;
    QStringList lines = text.split(u'\n');
    // Accepts text whose line ends became CR LF. A carriage return inside a value is written as an
    // escape, so the one cut here is not part of a value.
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // The line break after "end" leaves an empty last piece, which would otherwise count as text
    // after the end.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // value(0) gives an empty string when no lines are left, so an empty text fails the header
    // test without a special case.
    const QStringList header = lines.value(0).split(u'\t');
    bool ended = false;
    if (header.size() != 2 || header[0] != kHeader)
        why = QStringLiteral("not a cube layout");
    else if (header[1] != QString::number(kVersion))
        why = QStringLiteral("layout version %1 is not known").arg(header[1]);
    // A non-empty why also stops the loop. Messages count lines from 1, hence i + 1.
    for (qsizetype i = 1; why.isEmpty() && i < lines.size(); ++i) {
        if (ended) {
            why = QStringLiteral("text after the end");
        } else if (lines[i] == QLatin1String("end")) {
            ended = true;
        } else {
            const QStringList items = lines[i].split(u'\t');
            FieldText f;
            if (items[0] != QLatin1String("field"))
                why = QStringLiteral("line %1 is not a field").arg(i + 1);
            else if (parseField(items, f, why))
                parsed.push_back(std::move(f));
            else
                why = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
        }
    }
    if (why.isEmpty() && !ended)
        why = QStringLiteral("the layout has no end");
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }

    {
        // Holds back the cube's signals while its fields are half set. The block ends before
        // fieldChanged(true), so that one call reports the finished layout.
        const QSignalBlocker quiet(this);
        clearFields();
        std::vector<std::pair<CubeField*, int>> placed;
        for (const FieldText& t : parsed) {
            CubeField* f = addField(t.source, t.name, CubeOrientation(t.orientation));
            f->setCaption(t.caption);
            f->setWidth(t.width);
            f->setVisible(t.visible);
            f->setNumberFormat(t.format);
            f->setSummaryKind(t.summary);
            f->setFormula(t.formula);
            f->setSortMode(t.sortMode);
            f->setSortReference(t.sortReference);
            f->setSortOrder(t.sortOrder);
            f->setHiddenItems(t.hidden);
            // Positions are set aside and applied once all fields have been added.
            placed.emplace_back(f, t.position);
        }
        // Sorts each area by the stored positions: fields read with positions 2, 0, 1 end up as 0,
        // 1, 2. The sort is stable, so equal positions keep their order. The lookup is used
        // unchecked, so each field in an area must have an entry in placed.
        for (auto& area : d->areas)
            std::stable_sort(area.begin(), area.end(), [&](CubeField* a, CubeField* b) {
                auto pos = [&](CubeField* f) {
                    return std::find_if(placed.begin(), placed.end(), [&](auto& p) { return p.first == f; })->second;
                };
                return pos(a) < pos(b);
            });
    }
    fieldChanged(true);
    if (error)
        error->clear();
    return true;
}

} // namespace kv
