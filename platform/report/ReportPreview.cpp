// The report's preview window.
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "kv/rtl/Dialogs.h"

#include "ReportPreview_p.h"

namespace kv::report {

namespace {

// Close to 102 dots per inch; a page of 210 x 297 mm becomes 840 x 1188 pixels.
constexpr double ScreenPixelsPerMm = 4;

} // namespace

// Draws all pages here, so `report` isn't needed once the constructor returns. Each page keeps its
// own picture, so memory grows with the page count: about 4 MB for an 840 x 1188 image.
ReportPreview::ReportPreview(const LaidOutReport& report, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report.definition.title);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* count = new QLabel(QStringLiteral("共 %1 页").arg(report.pages.size()), this);
    count->setObjectName(QStringLiteral("lblPages"));
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    bar->addWidget(count);
    bar->addStretch();
    bar->addWidget(close);
    top->addLayout(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("pages"));
    auto* sheet = new QWidget;
    auto* column = new QVBoxLayout(sheet);
    const QSize size(int(report.definition.pageWidth * ScreenPixelsPerMm),
                     int(report.definition.pageHeight * ScreenPixelsPerMm));
    for (int page = 0; page < report.pages.size(); ++page) {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage has undefined contents, so the paper must be filled in before the text is
        // drawn.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintPage(painter, report, page, ScreenPixelsPerMm);
        // Painting has to end before the image is converted to a pixmap.
        painter.end();
        auto* label = new QLabel(sheet);
        label->setPixmap(QPixmap::fromImage(image));
        column->addWidget(label);
    }
    // The scroll area takes ownership of the sheet, which was created without a parent. This comes
    // after the layout is filled, so the sheet gets its full size.
    scroll->setWidget(sheet);
    top->addWidget(scroll);
    // The extra width leaves room for the layout margins and the vertical scroll bar.
    resize(size.width() + 60, 700);
}

void ReportPreview::run() { kv::execDialog(*this, kv::DialogKind::PrintPreview); }

} // namespace kv::report
