// The pages of a report: bands placed on pages, field values and sums filled in.
#include <cmath>

#include <QFont>
#include <QPainter>

#include "kv/data/DataSet.h"

#include "ReportLayout_p.h"

namespace kv::report {

namespace {

// Decides whether a sum is written as a whole number or with two decimals.
bool isInteger(FieldType type)
{
    return type == FieldType::Int16 || type == FieldType::Int32 || type == FieldType::Int64;
}

// Works down the page with m_y as the cursor: place() adds a band's texts and moves the cursor,
// and run() breaks the page when the next band would pass m_bottom. An object serves for one run,
// since the result is moved out, and the template and named data sets must outlive it because they
// are held by reference.
class Layout {
public:
    Layout(const ReportTemplate& t, DataSet* ds, const QHash<QString, DataSet*>& named)
        : m_t(t), m_ds(ds), m_named(named)
    {
        // The pages carry their template along, so painting needs neither the data sets nor the
        // report.
        m_out.definition = t;
    }

    LaidOutReport run()
    {
        // Must come first: a sum may stand in any band, even the title, and summing moves the data
        // set through its records.
        computeSums();
        const ReportBand* detail = m_t.band(BandKind::Detail);
        const ReportBand* summary = m_t.band(BandKind::Summary);
        const ReportBand* footer = m_t.band(BandKind::PageFooter);
        // The footer's height is reserved here. A 297 mm page with a 10 mm margin and an 8 mm
        // footer leaves room down to 279 mm.
        m_bottom = m_t.pageHeight - m_t.margin - (footer ? footer->height : 0);

        // A missing or inactive data set counts as no records, which still yields one page with
        // its title, header, summary and footer.
        const int records = m_ds && m_ds->isActive() ? m_ds->recordCount() : 0;
        // The title and the first page header take their field values from the first record.
        if (records > 0)
            m_ds->first();
        startPage(true);
        if (detail) {
            for (int r = 0; r < records; ++r) {
                m_ds->setRecNo(r);
                // The tolerance absorbs rounding from adding up heights. With m_bottom at 279, a 6
                // mm band fits at 273 but starts a new page at 273.1. On a fresh page the band is
                // placed even if it is too tall, since a break would only leave a page without
                // records behind.
                if (m_y + detail->height > m_bottom + 1e-6 && !m_pageFresh)
                    newPage();
                place(*detail);
            }
        }
        // Fields in the summary and the last footer show the first record, not the one the loop
        // ended on.
        if (records > 0)
            m_ds->first();
        if (summary) {
            if (m_y + summary->height > m_bottom + 1e-6 && !m_pageFresh)
                newPage();
            place(*summary);
        }
        finishPage();
        return std::move(m_out);
    }

private:
    void startPage(bool first)
    {
        m_out.pages.append(QList<PageItem>());
        m_y = m_t.margin;
        // The title appears on the first page only, above the page header.
        if (first)
            if (const ReportBand* title = m_t.band(BandKind::Title))
                place(*title);
        if (const ReportBand* header = m_t.band(BandKind::PageHeader))
            place(*header);
        // Fresh means that no detail or summary has been placed yet; the title and header don't
        // count.
        m_pageFresh = true;
    }

    void finishPage()
    {
        if (const ReportBand* footer = m_t.band(BandKind::PageFooter)) {
            // The footer sits at the bottom limit however far down the records reached.
            m_y = m_bottom;
            place(*footer);
        }
    }

    void newPage()
    {
        finishPage();
        DataSet* ds = m_ds;
        // The detail loop has already moved to the record it is about to place, so that position
        // is restored once the header is done. At 0 or -1 there is nothing to move.
        const int at = ds ? ds->recNo() : -1;
        // The page header shows the first record like the other bands.
        if (at > 0)
            ds->first();
        startPage(false);
        if (at > 0)
            ds->setRecNo(at);
    }

    void place(const ReportBand& band)
    {
        for (const ReportElement& e : band.elements) {
            const QString text = valueOf(e);
            // Empty texts produce no item, but the band still takes its full height below.
            if (text.isEmpty())
                continue;
            // From band to page coordinates: with a 10 mm margin and m_y at 50, an element at (20,
            // 0) lands at (30, 50).
            m_out.pages.last().append({e.rect.translated(m_t.margin, m_y), e.align, text});
        }
        m_y += band.height;
        if (band.kind == BandKind::Detail || band.kind == BandKind::Summary)
            m_pageFresh = false;
    }

    // "orders.total" means field "total" of the named data set "orders", ignoring the case of the
    // data set's name. A name without a dot, or with a leading one, is looked up in the main data
    // set. An unknown prefix gives an invalid field.
    Field findField(const QString& reference) const
    {
        DataSet* ds = m_ds;
        QString name = reference;
        const qsizetype dot = reference.indexOf(u'.');
        if (dot > 0) {
            ds = nullptr;
            for (auto it = m_named.begin(); it != m_named.end(); ++it)
                if (it.key().compare(reference.left(dot), Qt::CaseInsensitive) == 0)
                    ds = it.value();
            name = reference.mid(dot + 1);
        }
        if (!ds || !ds->isActive())
            return {};
        return ds->findField(name);
    }

    QString valueOf(const ReportElement& e) const
    {
        switch (e.kind) {
        case ElementKind::Label: return e.text;
        // Keys are lower case, as computeSums() stores them; a name that wasn't summed gives an
        // empty text.
        case ElementKind::Sum: return m_sums.value(e.text.toLower());
        case ElementKind::Field: {
            const Field f = findField(e.text);
            if (!f.isValid() || f.dataSet()->isEmpty())
                return {};
            return f.displayText();
        }
        }
        return {};
    }

    void computeSums()
    {
        QList<QString> names;
        // Collects each summed name once, ignoring case, so "Total" and "total" share one result.
        for (const ReportBand& b : m_t.bands)
            for (const ReportElement& e : b.elements)
                if (e.kind == ElementKind::Sum && !names.contains(e.text.toLower()))
                    names << e.text.toLower();
        if (names.isEmpty() || !m_ds || !m_ds->isActive())
            return;
        for (const QString& name : names) {
            const Field f = m_ds->findField(name);
            if (!f.isValid())
                continue;
            double sum = 0;
            // A full pass for each name, which leaves the data set at its end; run() repositions
            // it afterwards. The totals cover all records, not those of one page.
            for (m_ds->first(); !m_ds->eof(); m_ds->next()) {
                bool ok = false;
                // For a null, `ok` stays false, so it is skipped just like a value that isn't a
                // number.
                const double v = f.isNull() ? 0 : f.value().toDouble(&ok);
                if (ok && std::isfinite(v))
                    sum += v;
            }
            // Integers 2 and 3 give "5"; 1.5 and 2.25 in another type give "3.75".
            m_sums.insert(name, isInteger(f.type()) ? QString::number(qint64(std::llround(sum)))
                                                    : QString::number(sum, 'f', 2));
        }
    }

    const ReportTemplate& m_t;
    DataSet* m_ds;
    const QHash<QString, DataSet*>& m_named;
    QHash<QString, QString> m_sums;
    LaidOutReport m_out;
    double m_y = 0;
    double m_bottom = 0;
    bool m_pageFresh = true;
};

} // namespace

LaidOutReport layOut(const ReportTemplate& definition, DataSet* dataSet, const QHash<QString, DataSet*>& named)
{
    return Layout(definition, dataSet, named).run();
}

void paintPage(QPainter& painter, const LaidOutReport& report, int page, double pixelsPerMm)
{
    QFont font = painter.font();
    // Points to pixels through millimetres, so the size holds on every device.
    font.setPixelSize(std::max(1, int(std::lround(report.definition.fontSize * 25.4 / 72 * pixelsPerMm))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const PageItem& item : report.pages.value(page)) {
        // Half a millimetre inside the element on each side, so neighbours never touch.
        const double pad = std::min(0.5, item.rect.width() / 4);
        const QRectF r((item.rect.x() + pad) * pixelsPerMm, item.rect.y() * pixelsPerMm,
                       (item.rect.width() - 2 * pad) * pixelsPerMm, item.rect.height() * pixelsPerMm);
        int flags = Qt::AlignVCenter | Qt::TextWordWrap;
        flags |= item.align == ElementAlign::Right    ? Qt::AlignRight
                 : item.align == ElementAlign::Center ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
        painter.drawText(r, flags, item.text);
    }
}

} // namespace kv::report
