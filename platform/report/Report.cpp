// The report: template, data sets, printing, PDF, preview and designer.
#include "kv/report/Report.h"

#include <optional>

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/Exceptions.h"

#include "ReportDesigner_p.h"
#include "ReportLayout_p.h"
#include "ReportPreview_p.h"

namespace kv::report {

namespace {

// While this is non-empty, print() writes a PDF to this path and doesn't look for a printer. It is
// shared by all reports in the process.
QString g_redirection;
// Goes up only at the end of print(), so an attempt that throws isn't counted, nor is a direct
// call of printToPdf().
int g_printCount = 0;

// The data set's position and controls, restored when the report is done with it.
class CursorKeeper {
public:
    // A null or inactive data set is stored as null, which turns the rest of the constructor and
    // the destructor into no-ops.
    explicit CursorKeeper(DataSet* ds) : m_ds(ds && ds->isActive() ? ds : nullptr)
    {
        if (!m_ds)
            return;
        m_ds->disableControls();
        m_recNo = m_ds->recNo();
    }
    ~CursorKeeper()
    {
        if (!m_ds)
            return;
        // The record is restored before enableControls(), so the controls come back on the record
        // they were showing. A negative number means there is no position to return to.
        if (m_recNo >= 0)
            m_ds->setRecNo(m_recNo);
        m_ds->enableControls();
    }
    // A copy would run the destructor a second time and enable the controls once more than they
    // were disabled.
    CursorKeeper(const CursorKeeper&) = delete;
    CursorKeeper& operator=(const CursorKeeper&) = delete;

private:
    DataSet* m_ds;
    int m_recNo = -1;
};

} // namespace

struct Report::Private {
    // Not owned, like the pointers in `named`: the caller must keep the data sets alive while the
    // report uses them.
    DataSet* dataSet = nullptr;
    QHash<QString, DataSet*> named;
    QString title;
    QString path;
    // Empty until a template is loaded, set or designed; until then effective() builds one afresh
    // on each call.
    std::optional<ReportTemplate> definition;

    // An explicit definition wins, then columns derived from the data set, and last a template
    // with just the title.
    ReportTemplate effective() const
    {
        if (definition)
            return *definition;
        if (dataSet)
            return ReportTemplate::builtIn(*dataSet, title);
        ReportTemplate t;
        t.title = title;
        return t;
    }

    // Only the main data set is guarded, because layout moves only that one; named data sets are
    // read at their current record. The guard also restores the position when layout throws.
    LaidOutReport laidOut() const
    {
        const ReportTemplate t = effective();
        const CursorKeeper keep(dataSet);
        return layOut(t, dataSet, named);
    }
};

Report::Report(DataSet* dataSet, const QString& title) : d(std::make_unique<Private>())
{
    d->dataSet = dataSet;
    d->title = title;
}

Report::~Report() = default;

void Report::setDataSet(DataSet* dataSet) { d->dataSet = dataSet; }
DataSet* Report::dataSet() const { return d->dataSet; }

void Report::addDataSet(const QString& name, DataSet* dataSet)
{
    if (dataSet)
        d->named.insert(name, dataSet);
    else
        d->named.remove(name);
}

void Report::setTitle(const QString& title) { d->title = title; }
QString Report::title() const { return d->title; }

bool Report::loadTemplate(const QString& path)
{
    // Kept even if loading fails, so design() still passes this path to the designer as the place
    // to save.
    d->path = path;
    ReportTemplate t;
    // The file is read into a local template, so a failure leaves the previous definition in
    // force.
    if (!ReportTemplate::load(path, &t))
        return false;
    d->definition = std::move(t);
    return true;
}

QString Report::templatePath() const { return d->path; }
void Report::setTemplate(const ReportTemplate& definition) { d->definition = definition; }
void Report::clearTemplate() { d->definition.reset(); }
bool Report::hasTemplate() const { return d->definition.has_value(); }

ReportTemplate Report::effectiveTemplate() const { return d->effective(); }

int Report::render(QPagedPaintDevice& device) const
{
    const LaidOutReport report = d->laidOut();
    const ReportTemplate& t = report.definition;
    // Portrait keeps width and height as given; a landscape page is simply one whose pageWidth is
    // the larger. With zero margins the device's width covers the whole sheet, which the scale
    // below relies on.
    device.setPageLayout(QPageLayout(QPageSize(QSizeF(t.pageWidth, t.pageHeight), QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        throw kv::Exception(QStringLiteral("无法开始打印"));
    // For example, a 210 mm page at 300 dpi is about 2480 pixels wide, giving about 11.8 pixels
    // per millimetre.
    const double pixelsPerMm = device.width() / t.pageWidth;
    for (int page = 0; page < report.pages.size(); ++page) {
        // The device already starts on its first page, so a break is needed only between pages.
        if (page > 0)
            device.newPage();
        paintPage(painter, report, page, pixelsPerMm);
    }
    painter.end();
    return int(report.pages.size());
}

void Report::printToPdf(const QString& path) const
{
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("KV"));
    writer.setTitle(effectiveTemplate().title);
    // Must come before render(), which derives its scale from the device's width in pixels.
    writer.setResolution(300);
    render(writer);
    if (!QFileInfo::exists(path))
        throw kv::Exception(QStringLiteral("无法写入 %1").arg(path));
}

void Report::print() const
{
    if (!g_redirection.isEmpty()) {
        printToPdf(g_redirection);
    } else {
        if (QPrinterInfo::defaultPrinter().isNull())
            throw kv::Exception(QStringLiteral("没有可用的打印机"));
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer.setDocName(effectiveTemplate().title);
        render(printer);
    }
    ++g_printCount;
}

void Report::preview() const
{
    // Layout is complete and the data set back in place before the window opens, so the preview
    // shows a snapshot.
    const LaidOutReport report = d->laidOut();
    ReportPreview dialog(report);
    dialog.run();
}

bool Report::design()
{
    QStringList fields;
    auto addNames = [&](DataSet* ds, const QString& prefix) {
        if (!ds)
            return;
        for (int i = 0; i < ds->fieldCount(); ++i)
            fields << prefix + ds->field(i).name();
    };
    addNames(d->dataSet, QString());
    // Fields of named data sets are offered as "name.field", the form the layout splits at the
    // first dot; those of the main data set have no prefix.
    for (auto it = d->named.begin(); it != d->named.end(); ++it)
        addNames(it.value(), it.key() + u'.');
    ReportDesigner dialog(effectiveTemplate(), fields, d->path);
    if (!dialog.run())
        return false;
    // From here on the definition is fixed: a report that used the built-in columns no longer
    // derives them from its data set until clearTemplate() is called.
    d->definition = dialog.result();
    return true;
}

void setPrintRedirection(const QString& pdfPath) { g_redirection = pdfPath; }
QString printRedirection() { return g_redirection; }
int printCount() { return g_printCount; }

} // namespace kv::report
