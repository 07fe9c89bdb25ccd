/*
 * Collects what the walk found for one operator and turns it into an HTML section beside the
 * pictures, then rebuilds an index page from the sections lying under the root. Constructing the
 * report empties the operator's folder, so that has to happen before a picture is saved there;
 * entries are added next and written at the end. The index is put together from files on disk, so
 * the sections of other operators' earlier runs stay in it. Known findings are matched as whole
 * lines, built by the same function that builds the walk's own lines.
 */
#include "WalkReport.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QUrl>

namespace walk {

namespace {

QString html(const QString& s) { return s.toHtmlEscaped(); }

void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
    file.write(text.toUtf8());
}

// A file that cannot be opened reads as empty text: a missing list means no known findings, and a
// folder without a section adds nothing to the index.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

constexpr char SectionFile[] = "section.html";

} // namespace

QString findingLine(const QString& operatorCode, const QString& entry, const QString& text)
{
    return operatorCode + u'/' + entry + QStringLiteral(": ") + text;
}

// The reverse of findingLine: "U001/A: no window opens" gives "A". The end is searched from behind
// the first slash, so a further slash in the caption stays part of the entry; a line without ": "
// gives an empty string.
QString findingEntry(const QString& line)
{
    const qsizetype from = line.indexOf(u'/') + 1;
    const qsizetype to = line.indexOf(QStringLiteral(": "), from);
    return to < 0 ? QString() : line.mid(from, to - from);
}

KnownFindings KnownFindings::load(const QString& file)
{
    KnownFindings known;
    const QStringList lines = readText(file).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The list keeps the file's order for of(), the set answers contains().
        known.m_lines.append(line);
        known.m_set.insert(line);
    }
    return known;
}

bool KnownFindings::contains(const QString& operatorCode, const QString& entry, const QString& text) const
{
    // The detail is not part of the lookup, so a finding stays known when its figures change.
    return m_set.contains(findingLine(operatorCode, entry, text));
}

QStringList KnownFindings::of(const QString& operatorCode) const
{
    QStringList lines;
    for (const QString& line : m_lines) {
        // The slash belongs to the prefix; without it, operator "U1" would also collect the lines
        // of "U10".
        if (line.startsWith(operatorCode + u'/'))
            lines.append(line);
    }
    return lines;
}

WalkReport::WalkReport(const QString& root, const QString& operatorCode) : m_root(root), m_operator(operatorCode)
{
    QDir dir(folder());
    // Pictures of an earlier run must not survive beside the new section, so a folder that cannot
    // be emptied ends the run.
    if (dir.exists() && !dir.removeRecursively())
        throw std::runtime_error(QStringLiteral("cannot empty %1").arg(folder()).toStdString());
    if (!QDir().mkpath(folder()))
        throw std::runtime_error(QStringLiteral("cannot make %1").arg(folder()).toStdString());
}

QString WalkReport::folder() const { return QDir(m_root).filePath(m_operator); }

QString WalkReport::pictureName(const QString& caption)
{
    QString name = caption;
    // A slash in the caption would name a subfolder: "A/B" becomes "A_B.png".
    name.replace(u'/', u'_');
    return name + QStringLiteral(".png");
}

void WalkReport::add(const EntryRecord& entry) { m_entries.append(entry); }

QString WalkReport::write(const QStringList& vanishedKnown) const
{
    int fresh = 0;
    int known = 0;
    for (const EntryRecord& e : m_entries) {
        for (const Finding& f : e.findings)
            (f.known ? known : fresh)++;
    }
    QString s;
    QTextStream out(&s);
    out << "<section id=\"" << html(m_operator) << "\"><h2>" << html(m_operator) << "</h2>\n<p>" << m_entries.size()
        << " entries, " << fresh << " findings, " << known << " known findings</p>\n";
    if (!vanishedKnown.isEmpty()) {
        out << "<p>Known findings that no longer occur (drop them from the list):</p><ul>\n";
        for (const QString& line : vanishedKnown)
            out << "<li>" << html(line) << "</li>\n";
        out << "</ul>\n";
    }
    for (const EntryRecord& e : m_entries) {
        out << "<div class=\"entry\"><h3>" << html(e.caption) << "</h3><p class=\"where\">" << html(e.path.join(" / "))
            << " &middot; " << html(e.id) << " &middot; " << html(e.formClass) << "</p>\n";
        if (!e.findings.isEmpty()) {
            out << "<ul>\n";
            for (const Finding& f : e.findings) {
                out << "<li class=\"" << (f.known ? "known" : "new") << "\">" << (f.known ? "known: " : "")
                    << html(f.text);
                if (!f.detail.isEmpty())
                    out << " <span class=\"detail\">(" << html(f.detail) << ")</span>";
                out << "</li>\n";
            }
            out << "</ul>\n";
        }
        for (const QString& note : e.notes)
            out << "<p class=\"note\">" << html(note) << "</p>\n";
        if (!e.picture.isEmpty()) {
            // The address is relative to the root, where the index shows the section, not to the
            // folder the section is stored in. Each part is encoded by itself so that the slash
            // between them remains a separator.
            const QString src =
                QString::fromLatin1(QUrl::toPercentEncoding(m_operator) + '/' + QUrl::toPercentEncoding(e.picture));
            out << "<a href=\"" << src << "\"><img src=\"" << src << "\" alt=\"" << html(e.caption) << "\"></a>\n";
        }
        out << "</div>\n";
    }
    out << "</section>\n";
    out.flush();
    // The section must be on disk before the index is built, because the loop below reads it back
    // with the others.
    writeText(QDir(folder()).filePath(QLatin1String(SectionFile)), s);

    QString index;
    QTextStream page(&index);
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>The walk through the menu</title>\n"
            "<style>body{font-family:sans-serif} .entry{border-top:1px solid #ccc;margin:1em 0}"
            " img{max-width:640px;border:1px solid #888} .new{color:#b00} .known{color:#777}"
            " .detail{color:#555;font-size:smaller} .where,.note{color:#555;margin:0}</style></head><body>\n"
            "<h1>Every menu entry, opened through the function tree</h1>\n";
    const QStringList operators = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& op : operators)
        page << readText(QDir(m_root).filePath(op + u'/' + QLatin1String(SectionFile)));
    page << "</body></html>\n";
    page.flush();
    const QString indexPath = QDir(m_root).filePath(QStringLiteral("index.html"));
    writeText(indexPath, index);
    return indexPath;
}

} // namespace walk
