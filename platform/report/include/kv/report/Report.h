#pragma once

#include <memory>

#include <QString>

#include "kv/report/ReportTemplate.h"

class QPagedPaintDevice;

namespace kv {
class DataSet;
}

namespace kv::report {

// A report: a template over a data set. The detail band prints once per record of the data set
// (its lookup and calculated fields too); the other bands show the first record's values; a Sum
// element adds up a field over every record. Fields "Set.Name" read the current record of a data
// set added by name. Without a template (none set, or every load failed) the built-in layout of
// the data set's fields prints. The data set's cursor is where it was after every operation.
//
//   kv::report::Report report(&print);
//   report.loadTemplate(programFolder + "/report/渠道配货单.rtm"); // false: ignored
//   report.print();   // to the printer, no print dialog
//   report.preview(); // modal window
class Report {
public:
    explicit Report(DataSet* dataSet = nullptr, const QString& title = {});
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const;
    // A further data set the template names as "name.Field"; nullptr removes it.
    void addDataSet(const QString& name, DataSet* dataSet);
    // The built-in layout's title.
    void setTitle(const QString& title);
    QString title() const;

    // Reads the template file; a missing or unreadable file is ignored (false) and the report keeps
    // its previous definition. The path is remembered for the designer either way.
    bool loadTemplate(const QString& path);
    QString templatePath() const;
    void setTemplate(const ReportTemplate& definition);
    void clearTemplate();
    bool hasTemplate() const;
    // The template that prints: the one loaded or set, else the built-in layout of the data set.
    ReportTemplate effectiveTemplate() const;

    // Draws every page on the device (it must not be painting yet); answers the number of pages.
    int render(QPagedPaintDevice& device) const;
    // Writes the report as a PDF file; throws kv::Exception when the file cannot be written.
    void printToPdf(const QString& path) const;
    // Prints on the default printer without a print dialog (or into the PDF file of
    // setPrintRedirection); throws kv::Exception when there is no printer.
    void print() const;
    // Shows the pages in a modal window (through the dialog seam, kind PrintPreview).
    void preview() const;
    // The modal designer on the effective template; its "保存" writes the template to templatePath()
    // and makes it the report's. Answers true when it was saved.
    bool design();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Tests: every print() writes this PDF file (overwritten) instead of going to a printer; an empty
// path prints on the printer again. printCount() counts the prints since the process started.
void setPrintRedirection(const QString& pdfPath);
QString printRedirection();
int printCount();

} // namespace kv::report
