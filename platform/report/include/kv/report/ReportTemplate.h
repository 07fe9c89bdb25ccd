#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace kv {
class DataSet;
}

namespace kv::report {

// A report template: the page, its bands and the elements in them, as the text of a .rtm file
// (README.md beside the sources describes the text). Lengths are millimetres.

enum class BandKind { Title, PageHeader, Detail, Summary, PageFooter };

// "Title", "PageHeader", ...; bandKindFromName ignores letter case and answers false for an unknown name.
QString bandKindName(BandKind kind);
bool bandKindFromName(QStringView name, BandKind* kind);

enum class ElementKind {
    Label, // fixed text
    Field, // a field of the current record: "Name" (the report's data set) or "Set.Name" (a named one)
    Sum,   // the sum of a numeric field of the report's data set over all its records
};

enum class ElementAlign { Left, Center, Right };

struct ReportElement {
    ElementKind kind = ElementKind::Label;
    QRectF rect; // within its band
    ElementAlign align = ElementAlign::Left;
    QString text; // Label: the text; Field and Sum: the field reference
    bool operator==(const ReportElement&) const = default;
};

struct ReportBand {
    BandKind kind = BandKind::Detail;
    double height = 6;
    QList<ReportElement> elements;
    bool operator==(const ReportBand&) const = default;
};

struct ReportTemplate {
    QString title;
    double pageWidth = 210;
    double pageHeight = 297;
    double margin = 10;
    double fontSize = 9;     // points
    QList<ReportBand> bands; // at most one of each kind, printed in the order of BandKind

    ReportBand* band(BandKind kind);
    const ReportBand* band(BandKind kind) const;
    // The band of that kind, added (empty, 6 mm high) when missing.
    ReportBand& ensureBand(BandKind kind);

    // The text of the .rtm file.
    QString toText() const;
    // Throws kv::Exception naming the line for a text that is no template.
    static ReportTemplate fromText(const QString& text);

    // Reads a .rtm file; false (and the reason in error) when it is missing or unreadable.
    static bool load(const QString& path, ReportTemplate* out, QString* error = nullptr);
    // Writes the file (UTF-8), making its folder; throws kv::Exception when it cannot be written.
    void save(const QString& path) const;

    // The layout used without a template: the title, then a table of the data set's visible
    // fields with their captions; landscape when the fields do not fit across a portrait page.
    static ReportTemplate builtIn(DataSet& dataSet, const QString& title);

    bool operator==(const ReportTemplate&) const = default;
};

} // namespace kv::report
