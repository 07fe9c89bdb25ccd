#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace walk {

// A finding of the walk at one menu entry. text stays the same while the fault does; detail holds
// what may move (sizes, places).
struct Finding {
    QString text;
    QString detail;
    bool known = false;
};

// One menu entry as the walk met it: its window's picture and what it found.
struct EntryRecord {
    QString id;        // FunctionsID
    QString caption;   // the entry's caption
    QStringList path;  // its groups
    QString formClass; // the rights row's form class
    QString picture;   // file name of the window's picture in the operator's folder; empty: none
    QList<Finding> findings;
    QStringList notes; // what the walk met that is no fault (a close it confirmed)
};

// The findings the walk knows of and does not fail on: lines "<operator>/<entry>: <finding>" of a
// text file; blank lines and lines starting with "#" are skipped.
class KnownFindings {
public:
    static KnownFindings load(const QString& file);
    bool contains(const QString& operatorCode, const QString& entry, const QString& text) const;
    // The operator's known findings, as their lines read.
    QStringList of(const QString& operatorCode) const;

private:
    QStringList m_lines;
    QSet<QString> m_set;
};

QString findingLine(const QString& operatorCode, const QString& entry, const QString& text);
// The entry of a finding's line.
QString findingEntry(const QString& line);

// The walk's pictures and pages in root: root/<operator>/ with one picture per entry and the
// operator's section, and root/index.html showing every operator's section found there.
class WalkReport {
public:
    WalkReport(const QString& root, const QString& operatorCode); // empties the operator's folder
    QString folder() const;
    // The file name of an entry's picture.
    static QString pictureName(const QString& caption);
    void add(const EntryRecord& entry);
    // Writes the operator's section (with the known findings that did not occur) and the index;
    // answers the index's path.
    QString write(const QStringList& vanishedKnown) const;

private:
    QString m_root;
    QString m_operator;
    QList<EntryRecord> m_entries;
};

} // namespace walk
