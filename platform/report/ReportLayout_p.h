#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

#include "kv/report/ReportTemplate.h"

class QPainter;

namespace kv::report {

// One text placed on a page, in millimetres from the page's top left corner.
struct PageItem {
    QRectF rect;
    ElementAlign align = ElementAlign::Left;
    QString text;
};

struct LaidOutReport {
    ReportTemplate definition;
    QList<QList<PageItem>> pages;
};

// The pages of a template over a data set (nullptr: no records) and its named data sets.
LaidOutReport layOut(const ReportTemplate& definition, DataSet* dataSet, const QHash<QString, DataSet*>& named);

// Draws one page with pixelsPerMm device pixels to the millimetre.
void paintPage(QPainter& painter, const LaidOutReport& report, int page, double pixelsPerMm);

} // namespace kv::report
