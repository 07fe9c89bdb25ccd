// demopictures: writes the demo products' pictures, one JPEG per product and colour of the demo
// database (SpGuige1), named <product><colour>.JPG, into the folder given (the program folder's
// Image/Products, which the demo products name in Spare4). Each picture draws the product's kind
// (a top, trousers or shoes by its unit, a swatch otherwise) in the colour, outlined, on a light
// ground, so that a black or a white product is still a picture.
#include <cstdio>
#include <initializer_list>

#include <sqlite3.h>

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "kv/tsql/Session.h"

namespace {

constexpr int Side = 200;

// The demo's colours by code; any other code gets grey.
QColor colourOf(const QString& code)
{
    if (code == u"01")
        return {30, 30, 30};
    if (code == u"02")
        return {240, 240, 240};
    if (code == u"03")
        return {200, 30, 40};
    return {128, 128, 128};
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The outline of the product's kind in a Side by Side square, by its unit.
QPainterPath shapeOf(const QString& unit)
{
    if (unit == u"件")
        return polygonPath({{80, 30},
                            {100, 46},
                            {120, 30},
                            {155, 40},
                            {186, 80},
                            {160, 98},
                            {145, 84},
                            {145, 176},
                            {55, 176},
                            {55, 84},
                            {40, 98},
                            {14, 80},
                            {45, 40}});
    if (unit == u"条")
        return polygonPath({{60, 24}, {140, 24}, {152, 180}, {112, 180}, {100, 88}, {88, 180}, {48, 180}});
    if (unit == u"双")
        return polygonPath({{30, 60}, {92, 60}, {102, 98}, {150, 108}, {180, 128}, {182, 150}, {24, 150}, {24, 104}});
    QPainterPath swatch;
    swatch.addRoundedRect(QRectF(40, 40, 120, 120), 16, 16);
    return swatch;
}

QImage pictureOf(const QString& unit, const QString& colour)
{
    QImage picture(Side, Side, QImage::Format_RGB32);
    picture.fill(QColor(236, 234, 228));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 198, 190), 2));
    painter.drawRect(QRectF(4, 4, Side - 8, Side - 8));
    painter.setPen(QPen(QColor(60, 60, 60), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colourOf(colour));
    painter.drawPath(shapeOf(unit));
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: demopictures DATABASE FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "demopictures: cannot make the folder %s\n", argv[2]);
        return 1;
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    const auto text = [&st](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column))).trimmed();
    };
    int rc = sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        // The server's text collation, which the tables' keys use.
        try {
            tsql::registerFunctions(db);
        } catch (...) {
            std::fprintf(stderr, "demopictures: cannot register the server's functions\n");
            sqlite3_close(db);
            return 1;
        }
        rc = sqlite3_prepare_v2(db,
                                "SELECT g.SPDM, g.GGDM, IFNULL(s.ProductDW, '') FROM SpGuige1 g "
                                "LEFT JOIN SpList s ON s.ProductID = g.SPDM",
                                -1, &st, nullptr);
    }
    if (rc != SQLITE_OK) {
        std::fprintf(stderr, "demopictures: %s: %s\n", argv[1], sqlite3_errmsg(db));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return 1;
    }
    int failed = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const QString product = text(0);
        const QString colour = text(1);
        const QString file = folder + u'/' + product + colour + QStringLiteral(".JPG");
        if (!pictureOf(text(2), colour).save(file, "JPG")) {
            std::fprintf(stderr, "demopictures: cannot write %s\n", file.toLocal8Bit().constData());
            ++failed;
        }
    }
    if (rc != SQLITE_DONE)
        std::fprintf(stderr, "demopictures: %s: %s\n", argv[1], sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rc == SQLITE_DONE && failed == 0 ? 0 : 1;
}
