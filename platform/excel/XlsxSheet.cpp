// .xlsx workbooks: the sheet's XML and the shared strings, read from the zip through minizip (the
// zip library the .xlsx writer links too).
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include <unzip.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include "kv/rtlcore/Exceptions.h"

#include "DateFormats_p.h"
#include "SheetCells_p.h"

using namespace Qt::StringLiterals;

namespace kv::xlsread {

namespace {

// Being noreturn, it lets callers go straight on after a failed check without a return of their
// own.
[[noreturn]] void damaged(const QString& what)
{
    throw EDatabaseError(QStringLiteral("a damaged .xlsx workbook (%1)").arg(what));
}

// Owns the zip handle. The handle has one current entry: has() moves it to the part it finds, and
// read() then opens that entry, so the lookup must come directly before the opening.
class Package {
public:
    explicit Package(const QString& path) : m_zip(unzOpen64(QFile::encodeName(path).constData()))
    {
        if (!m_zip)
            throw EDatabaseError(QStringLiteral("not a readable .xlsx workbook (no zip archive)"));
    }
    ~Package() { unzClose(m_zip); }
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    bool has(const QString& part)
    {
        // 2 is minizip's code for comparing names without regard to case.
        constexpr int caseInsensitive = 2;
        return unzLocateFile(m_zip, part.toUtf8().constData(), caseInsensitive) == UNZ_OK;
    }

    // Runs read over the part's XML; false when the package has no such part.
    bool read(const QString& part, const std::function<void(QXmlStreamReader&)>& read)
    {
        if (!has(part))
            return false;
        if (unzOpenCurrentFile(m_zip) != UNZ_OK)
            damaged(part);
        QByteArray bytes;
        std::array<char, 65536> buffer{};
        int n = 0;
        // 0 means the end of the entry and a negative number a failure. Both end the loop, so n is
        // tested again after the closing.
        while ((n = unzReadCurrentFile(m_zip, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
            bytes.append(buffer.data(), n);
        // Closing checks the part's CRC.
        if (unzCloseCurrentFile(m_zip) != UNZ_OK || n < 0)
            damaged(part);
        // The whole part is in memory and its entry closed before the callback runs.
        QXmlStreamReader xml(bytes);
        read(xml);
        // The callbacks loop until atEnd(), which also turns true on an XML error. They stop
        // quietly in that case, and the error is raised here.
        if (xml.hasError())
            damaged(part + QStringLiteral(": ") + xml.errorString());
        return true;
    }

private:
    unzFile m_zip;
};

// The relationships of a part: id -> (type, target resolved against the part's folder).
// The package's own ones for an empty part name.
struct Relation {
    QString type;
    QString target;
};

// Maps a part to its relationship file: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels", and
// the empty name gives "_rels/.rels". If that file is missing the result is empty, and callers
// fall back or report it themselves.
QHash<QString, Relation> relationsOf(Package& package, const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : part.left(slash + 1);
    const QString relsPart = folder + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
    QHash<QString, Relation> relations;
    package.read(relsPart, [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != u"Relationship")
                continue;
            const auto attrs = xml.attributes();
            QString target = attrs.value("Target"_L1).toString();
            // Zip entries have no leading slash, so "/xl/styles.xml" just loses it. A relative
            // "worksheets/sheet1.xml" under "xl/" becomes "xl/worksheets/sheet1.xml", and
            // cleanPath resolves any "..".
            target = target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath(folder + target);
            relations.insert(attrs.value("Id"_L1).toString(), {attrs.value("Type"_L1).toString(), target});
        }
    });
    return relations;
}

// Compares just the end of the type because the strict and transitional forms of the format use
// different URI prefixes. When nothing matches, the caller's usual path is returned.
QString targetOfType(const QHash<QString, Relation>& relations, QStringView typeEnd, const QString& otherwise)
{
    for (const Relation& relation : relations)
        if (relation.type.endsWith(typeEnd))
            return relation.target;
    return otherwise;
}

// The text of a <si> or <is>: its <t> elements, phonetic runs left out. The reader stands on the
// start element and ends on its end element.
QString richText(QXmlStreamReader& xml)
{
    QString text;
    // Depth 1 is the element the reader already stands on; its end tag brings the count to 0 and
    // ends the loop.
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            // Remembers the depth at which the phonetic run opened. Text is skipped until the end
            // tag at that same depth clears it.
            if (xml.name() == u"rPh")
                phonetic = depth;
            else if (xml.name() == u"t" && !phonetic) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText has already consumed the end tag, so the count is put back by
                // hand. Otherwise the loop would run on past the enclosing element.
                --depth;
            }
        } else if (xml.isEndElement()) {
            if (depth == phonetic)
                phonetic = 0;
            --depth;
        }
    }
    return text;
}

// Cells refer to these strings by position, so an empty <si> still adds an empty string. A package
// without the part gives an empty list.
QStringList sharedStrings(Package& package, const QString& part)
{
    QStringList strings;
    package.read(part, [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si")
                strings.append(richText(xml));
        }
    });
    return strings;
}

// For each cell format (cellXfs, by index) whether its number format shows a date.
std::vector<bool> dateStyles(Package& package, const QString& part)
{
    std::vector<bool> dated;
    package.read(part, [&](QXmlStreamReader& xml) {
        // The number formats come before cellXfs in the styles part, so the codes are known when
        // the cell formats are read. Built-in formats have no entry there and pass an empty code.
        QHash<int, QString> codes;
        // <xf> elements also occur in cellStyleXfs. Counting those would shift the indexes that
        // cells use, hence the flag.
        bool inCellFormats = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == u"cellXfs")
                inCellFormats = false;
            if (!xml.isStartElement())
                continue;
            const auto attrs = xml.attributes();
            if (xml.name() == u"numFmt")
                codes.insert(attrs.value("numFmtId"_L1).toInt(), attrs.value("formatCode"_L1).toString());
            else if (xml.name() == u"cellXfs")
                inCellFormats = true;
            else if (inCellFormats && xml.name() == u"xf") {
                const int format = attrs.value("numFmtId"_L1).toInt();
                dated.push_back(excel::isDateFormat(format, codes.value(format)));
            }
        }
    });
    return dated;
}

// A date cell's text as the .xls reader gives it: the day, with its time when it has one.
QString dateText(double serial)
{
    const QDateTime moment = excel::serialDate(serial);
    // Midnight counts as no time: the result is "2024-03-05" for a plain day and "2024-03-05
    // 14:30:00" otherwise.
    return moment.time().msecsSinceStartOfDay() == 0 ? moment.date().toString(Qt::ISODate)
                                                     : moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// "C12" -> column 2, row 11 (from 0); false for anything else.
bool parseReference(QStringView ref, int* row, int* column)
{
    qsizetype i = 0;
    qint64 c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        // Letters are base 26 digits from A = 1 to Z = 26. "AB12" gives 1 * 26 + 2 = 28, hence
        // column 27 from 0.
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        // 16384 is column XFD, the last one in Excel. Testing inside the loop also keeps a long
        // run of letters from overflowing c.
        if (c > 16384)
            return false;
        ++i;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    // "12" has no column, "C" no row, and "C0" a row below 1; all three fail, leaving the output
    // values untouched.
    if (i == 0 || !ok || r < 1)
        return false;
    *row = r - 1;
    *column = static_cast<int>(c - 1);
    return true;
}

// Collects the cells that hold a value. Row and cell positions are optional in the XML, so row and
// column track the last position, and an element without one follows its predecessor.
void readCells(QXmlStreamReader& xml, const QStringList& strings, const std::vector<bool>& dated, SheetCells& cells)
{
    int row = -1;
    int column = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            bool ok = false;
            const int r = xml.attributes().value("r"_L1).toInt(&ok);
            // After a row numbered 5 (index 4), a row without a number gets index 5. The starting
            // value of -1 makes an unnumbered first row 0.
            row = ok && r >= 1 ? r - 1 : row + 1;
            column = -1;
            continue;
        }
        if (xml.name() != u"c")
            continue;
        const auto attrs = xml.attributes();
        const QString type = attrs.value("t"_L1).toString();
        // These defaults hold when the cell has no reference; parseReference overwrites them when
        // it has one.
        int r = row;
        int c = column + 1;
        if (attrs.hasAttribute("r"_L1) && !parseReference(attrs.value("r"_L1), &r, &c))
            damaged(QStringLiteral("cell reference ") + attrs.value("r"_L1).toString());
        row = std::max(r, 0);
        column = c;
        QString value;
        bool hasValue = false;
        // Consumes the children up to the cell's end tag. Other elements, such as a formula, are
        // skipped whole so that their text is not taken for the value.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") {
                value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                hasValue = true;
            } else if (xml.name() == u"is") {
                value = richText(xml);
                hasValue = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        // A cell with formatting alone is left out, but row and column have already moved, so the
        // next cell without a reference still lands correctly.
        if (!hasValue)
            continue;
        SheetCell cell;
        cell.row = row;
        cell.column = column;
        if (type == u"s") {
            bool ok = false;
            const int index = value.trimmed().toInt(&ok);
            // For this type the value is an index into the shared strings, not the text itself.
            if (!ok || index < 0 || index >= strings.size())
                damaged(QStringLiteral("shared string ") + value);
            cell.text = strings[index];
        } else if (type.isEmpty() || type == u"n" || type == u"b") {
            bool ok = false;
            cell.number = value.trimmed().toDouble(&ok);
            if (!ok)
                damaged(QStringLiteral("number ") + value);
            cell.kind = SheetCell::Kind::Number;
            // The style is an index into dated, and a missing attribute means 0. A negative one
            // turns into a huge unsigned number and fails the size test below.
            const auto style = static_cast<std::size_t>(attrs.value("s"_L1).toInt());
            if (type != u"b" && style < dated.size() && dated[style]) {
                // A date is handed on as text; number still holds the serial.
                cell.kind = SheetCell::Kind::Text;
                cell.text = dateText(cell.number);
            }
        } else {
            cell.text = value; // inlineStr, str (a formula's text), e (an error), d (an ISO date)
        }
        cells.push_back(std::move(cell));
    }
}

} // namespace

// Follows the package from its root relationships to the workbook part, there finds the sheet's
// relationship id by name, and resolves that id to the sheet's part. Shared strings and styles are
// loaded before the cells because readCells looks both up by index.
SheetCells readXlsxCells(const QString& path, const QString& sheetName)
{
    Package package(path);
    const QString workbook =
        targetOfType(relationsOf(package, QString()), u"/officeDocument", QStringLiteral("xl/workbook.xml"));
    QString sheetId;
    const bool hasWorkbook = package.read(workbook, [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"sheet"
                && xml.attributes().value("name"_L1).compare(sheetName, Qt::CaseInsensitive) == 0
                && sheetId.isEmpty()) {
                // The relationship id is the "id" attribute that carries a namespace. Testing for
                // any namespace, not one fixed URI, accepts both forms of the format.
                for (const QXmlStreamAttribute& attr : xml.attributes())
                    if (attr.name() == u"id" && !attr.namespaceUri().isEmpty())
                        sheetId = attr.value().toString();
            }
        }
    });
    if (!hasWorkbook)
        throw EDatabaseError(QStringLiteral("not an .xlsx workbook (no %1)").arg(workbook));
    if (sheetId.isEmpty())
        throw EDatabaseError(noSheetText(sheetName));
    // Relationship ids have meaning only within the part that uses them, so the workbook's own
    // relationships are needed here, not the package's.
    const QHash<QString, Relation> relations = relationsOf(package, workbook);
    const auto sheet = relations.constFind(sheetId);
    if (sheet == relations.cend())
        damaged(QStringLiteral("no part for the sheet ") + sheetName);
    const QStringList strings =
        sharedStrings(package, targetOfType(relations, u"/sharedStrings", QStringLiteral("xl/sharedStrings.xml")));
    const std::vector<bool> dated =
        dateStyles(package, targetOfType(relations, u"/styles", QStringLiteral("xl/styles.xml")));
    SheetCells cells;
    // The sheet's part is required, whereas missing strings or styles merely give empty lists.
    if (!package.read(sheet->target, [&](QXmlStreamReader& xml) { readCells(xml, strings, dated, cells); }))
        damaged(QStringLiteral("no ") + sheet->target);
    return cells;
}

} // namespace kv::xlsread
