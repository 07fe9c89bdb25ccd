/*
 * Reads and edits an INI file as a list of lines, so comments, blank lines, order and the bytes of
 * untouched lines survive a save. Queries and edits first call refresh, which reads the file again
 * when its existence, size or time has changed, unless unsaved edits are held. Edits change the
 * list and then call changed, which saves at once or, with write-through off, waits for
 * updateFile. Section and key names compare without regard to letter case, and the first match
 * wins.
 */
#include "kv/rtlcore/IniFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

namespace kv {
namespace {

enum class LineKind { Other, Blank, Comment, Section, Key };

struct Line {
    QString text;   // as read, without its line ending
    QByteArray raw; // the bytes it was read from: written back unchanged (also bytes the code page does not hold)
    // Set by load alone. It tells save to write raw; a line built by an edit has no raw bytes and
    // is encoded from text.
    bool fromFile = false;
    LineKind kind = LineKind::Other;
    QString name;  // section or key name, trimmed
    QString value; // key value, trimmed, enclosing quotes removed
    // Tells a bare "key" from "key=": readString answers the default for the first and an empty
    // string for the second.
    bool hasValue = false;
};

// Removes one pair of equal quotes. The size check keeps a lone quote character from counting as
// both the opening and the closing one.
QString unquoted(const QString& value)
{
    if (value.size() >= 2) {
        QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

Line parseLine(const QString& text)
{
    Line line;
    line.text = text;
    QString t = text.trimmed();
    if (t.isEmpty()) {
        line.kind = LineKind::Blank;
    } else if (t.startsWith(QLatin1Char(';'))) {
        line.kind = LineKind::Comment;
    } else if (t.startsWith(QLatin1Char('['))) {
        line.kind = LineKind::Section;
        // The last bracket closes the name, so "[a]b]" is named "a]b" and text after the bracket
        // is ignored. Without a closing bracket the rest of the line is the name.
        qsizetype close = t.lastIndexOf(QLatin1Char(']'));
        line.name = (close > 0 ? t.mid(1, close - 1) : t.mid(1)).trimmed();
    } else {
        line.kind = LineKind::Key;
        // Splits at the first equals sign, so "a=b=c" gives the key a with the value "b=c".
        qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq < 0) {
            line.name = t;
        } else {
            line.name = t.left(eq).trimmed();
            line.value = unquoted(t.mid(eq + 1).trimmed());
            line.hasValue = true;
        }
    }
    return line;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

} // namespace

struct IniFile::Private {
    QString fileName;
    QByteArray codePage;
    // Set when the file starts with a UTF-8 byte order mark; it then overrides codePage for
    // reading and writing, and save puts the mark back.
    bool utf8 = false;
    // Taken from the first line break in the file; a new file gets CRLF.
    QString eol = QStringLiteral("\r\n");
    QList<Line> lines;
    bool writeThrough = true;
    // True while lines holds edits that are not on disk.
    bool dirty = false;
    // What the lines were read from, to notice changes made by others.
    bool loaded = false;
    bool existed = false;
    qint64 size = -1;
    QDateTime modified;

    void refresh()
    {
        // Reading the file now would throw away the unsaved edits.
        if (dirty)
            return;
        QFileInfo info(fileName);
        bool exists = info.exists();
        if (loaded && exists == existed && (!exists || (info.size() == size && info.lastModified() == modified)))
            return;
        load(info);
    }

    void load(const QFileInfo& info)
    {
        lines.clear();
        utf8 = false;
        eol = QStringLiteral("\r\n");
        existed = info.exists();
        // Size and time are noted before the content is read, so a change made during the reading
        // can still be noticed by the next refresh.
        size = existed ? info.size() : -1;
        modified = existed ? info.lastModified() : QDateTime();
        loaded = true;
        if (!existed)
            return;
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return; // an unreadable file reads as empty, as the profile functions answer defaults
        QByteArray bytes = file.readAll();
        if (bytes.startsWith(kUtf8Bom)) {
            utf8 = true;
            bytes.remove(0, kUtf8Bom.size());
        }
        // Split as bytes: no byte of a two-byte GBK, GB2312 or Big5 code is a line feed.
        qsizetype nl = bytes.indexOf('\n');
        if (nl >= 0)
            eol = (nl > 0 && bytes[nl - 1] == '\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
        // The last line feed ends a line and does not start another. Without the chop, "a=1\n"
        // would split into two lines, and each load and save would add a blank line at the end.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        // Splitting an empty array gives one empty item, which would become a blank line.
        if (bytes.isEmpty())
            return;
        const QList<QByteArray> raw = bytes.split('\n');
        lines.reserve(raw.size());
        for (QByteArray l : raw) {
            // Checked line by line, so a file with mixed line ends is read correctly; save then
            // ends the lines uniformly with eol.
            if (l.endsWith('\r'))
                l.chop(1);
            Line line = parseLine(utf8 ? QString::fromUtf8(l) : decodeText(l, codePage));
            line.raw = std::move(l);
            line.fromFile = true;
            lines.append(std::move(line));
        }
    }

    // If a section name occurs twice, the first one is found and the later one is not searched for
    // keys.
    qsizetype findSection(const QString& section) const
    {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].kind == LineKind::Section && sameName(lines[i].name, section))
                return i;
        return -1;
    }

    // One past the last line of the section that starts at header.
    qsizetype sectionEnd(qsizetype header) const
    {
        qsizetype i = header + 1;
        while (i < lines.size() && lines[i].kind != LineKind::Section)
            ++i;
        return i;
    }

    qsizetype findKey(const QString& section, const QString& key) const
    {
        qsizetype s = findSection(section);
        if (s < 0)
            return -1;
        qsizetype end = sectionEnd(s);
        for (qsizetype i = s + 1; i < end; ++i)
            if (lines[i].kind == LineKind::Key && sameName(lines[i].name, key))
                return i;
        return -1;
    }

    // Run before an edit touches lines, so text that the code page cannot hold raises an error
    // instead of being saved as question marks. UTF-8 needs no check.
    void checkEncodable(const QString& text) const
    {
        if (utf8)
            return;
        EncodedText enc = encodeText(text, codePage);
        if (!enc.ok())
            throw EConvertError(
                QStringLiteral("%1: the code page %2 cannot hold %3 in \"%4\"")
                    .arg(fileName, QString::fromLatin1(codePage), describeCharacters(enc.unmappable), text));
    }

    void changed()
    {
        dirty = true;
        if (writeThrough)
            save();
    }

    // Builds the whole file in memory first. The last line gets a line end too, even if the file
    // had none.
    void save()
    {
        const QByteArray eolBytes = eol.toLatin1();
        QByteArray bytes = utf8 ? kUtf8Bom : QByteArray();
        for (const Line& l : std::as_const(lines)) {
            if (l.fromFile)
                bytes += l.raw;
            else
                bytes += utf8 ? l.text.toUtf8() : encodeText(l.text, codePage).bytes;
            bytes += eolBytes;
        }
        // QSaveFile writes a temporary file and renames it over the target on commit, so readers
        // do not see a half-written file. The fallback writes to the target directly where no
        // temporary file can be created beside it.
        QSaveFile file(fileName);
        file.setDirectWriteFallback(true);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            // Forget the change; the next read takes the file as it is on disk.
            dirty = false;
            loaded = false;
            throw EInOutError(QStringLiteral("Unable to write to %1: %2").arg(fileName, file.errorString()));
        }
        dirty = false;
        // Looks at the file again after the commit, so that the next refresh does not take our own
        // write for a change made by others.
        QFileInfo info(fileName);
        existed = true;
        size = info.size();
        modified = info.lastModified();
        loaded = true;
    }
};

// Does not read the file; the first query or edit does. An empty code page means GBK, and an
// unknown one is refused here, before text is converted with it.
IniFile::IniFile(const QString& fileName, QByteArray codePage) : d(std::make_unique<Private>())
{
    d->fileName = resolveFileName(fileName);
    d->codePage = codePage.isEmpty() ? QByteArray("GBK") : std::move(codePage);
    if (!isCodePageSupported(d->codePage))
        throw EConvertError(QStringLiteral("Unknown code page \"%1\"").arg(QString::fromLatin1(d->codePage)));
}

IniFile::~IniFile() = default;

QString IniFile::fileName() const { return d->fileName; }

bool IniFile::fileExists() const { return QFileInfo::exists(d->fileName); }

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    d->refresh();
    qsizetype i = d->findKey(section, key);
    if (i < 0 || !d->lines[i].hasValue)
        return defaultValue;
    return d->lines[i].value;
}

// Takes decimal numbers and hex ones marked by $ or 0x, with an optional sign: "$1F" gives 31 and
// "-0x10" gives -16. Text that does not convert as a whole, such as "12abc", gives the default.
int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    QString s = readString(section, key, QString());
    if (s.isEmpty())
        return defaultValue;
    bool ok = false;
    int value = 0;
    bool negative = s.startsWith(QLatin1Char('-'));
    QString body = (negative || s.startsWith(QLatin1Char('+'))) ? s.mid(1) : s;
    // Hex is read as unsigned so that all 32 bits can be given: "$FFFFFFFF" becomes -1.
    if (body.startsWith(QLatin1Char('$')))
        value = int(body.mid(1).toUInt(&ok, 16));
    else if (body.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = int(body.mid(2).toUInt(&ok, 16));
    else if (!body.isEmpty() && body[0].isDigit())
        value = body.toInt(&ok, 10);
    if (!ok)
        return defaultValue;
    return negative ? -value : value;
}

// A number other than 0 counts as true. Words such as "yes" or "true" are not numbers and give the
// default.
bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // Has to come before the checks, because reading the file decides whether it is UTF-8.
    d->refresh();
    d->checkEncodable(section);
    d->checkEncodable(key);
    d->checkEncodable(value);
    qsizetype k = d->findKey(section, key);
    if (k >= 0) {
        // The key keeps the spelling it has in the file.
        Line& line = d->lines[k];
        // The new line has fromFile unset, so save encodes its text. Spacing is not kept: "  Port
        // = 1" set to 2 becomes "Port=2". Parsing it again gives the value in memory the same
        // trimming and unquoting as a later load would.
        line = parseLine(line.name + QLatin1Char('=') + value);
    } else {
        Line line = parseLine(key + QLatin1Char('=') + value);
        qsizetype s = d->findSection(section);
        if (s < 0) {
            d->lines.append(parseLine(QLatin1Char('[') + section + QLatin1Char(']')));
            d->lines.append(line);
        } else {
            // After the section's last key, so comments that lead into the next section stay there.
            qsizetype at = s + 1;
            for (qsizetype i = s + 1, end = d->sectionEnd(s); i < end; ++i)
                if (d->lines[i].kind == LineKind::Key || d->lines[i].kind == LineKind::Other)
                    at = i + 1;
            d->lines.insert(at, line);
        }
    }
    d->changed();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const
{
    d->refresh();
    return d->findSection(section) >= 0;
}

// Also true for a key without an equals sign, for which readString still answers the default.
bool IniFile::valueExists(const QString& section, const QString& key) const
{
    d->refresh();
    return d->findKey(section, key) >= 0;
}

// Lists a repeated section once, with the spelling and place of its first occurrence.
QStringList IniFile::sections() const
{
    d->refresh();
    QStringList result;
    for (const Line& l : std::as_const(d->lines))
        if (l.kind == LineKind::Section) {
            bool seen = false;
            for (const QString& s : std::as_const(result))
                seen = seen || sameName(s, l.name);
            if (!seen)
                result.append(l.name);
        }
    return result;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList result;
    for (const auto& pair : sectionValues(section))
        result.append(pair.first);
    return result;
}

// Of a repeated key the first value is kept, which agrees with readString. A key without an equals
// sign is listed with an empty value.
QList<QPair<QString, QString>> IniFile::sectionValues(const QString& section) const
{
    d->refresh();
    QList<QPair<QString, QString>> result;
    qsizetype s = d->findSection(section);
    if (s < 0)
        return result;
    for (qsizetype i = s + 1, end = d->sectionEnd(s); i < end; ++i) {
        const Line& l = d->lines[i];
        if (l.kind != LineKind::Key)
            continue;
        bool seen = false;
        for (const auto& pair : std::as_const(result))
            seen = seen || sameName(pair.first, l.name);
        if (!seen)
            result.append({l.name, l.value});
    }
    return result;
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    d->refresh();
    qsizetype k = d->findKey(section, key);
    if (k < 0)
        return;
    d->lines.removeAt(k);
    d->changed();
}

// Removes the header and what follows up to the next header, comments and blank lines included.
void IniFile::eraseSection(const QString& section)
{
    d->refresh();
    qsizetype s = d->findSection(section);
    if (s < 0)
        return;
    d->lines.remove(s, d->sectionEnd(s) - s);
    d->changed();
}

// While off, edits gather in memory, which saves a file write per edit. Turning it on again or
// calling updateFile writes them; the destructor does not.
void IniFile::setWriteThrough(bool on)
{
    d->writeThrough = on;
    if (on && d->dirty)
        d->save();
}

void IniFile::updateFile()
{
    if (d->dirty)
        d->save();
}

} // namespace kv
