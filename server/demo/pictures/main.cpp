// demopictures: writes the demo products' pictures, one JPEG per product and colour of the demo
// database (SpGuige1), named <product><colour>.JPG, a square of the colour, into the folder given
// (the program folder's Image/Products, which the demo products name in Spare4).
#include <cstdio>

#include <sqlite3.h>

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

namespace {

// The demo's colours by code; any other code gets a grey square.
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
    int rc = sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "SELECT SPDM, GGDM FROM SpGuige1", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        std::fprintf(stderr, "demopictures: %s: %s\n", argv[1], sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    int failed = 0;
    QImage picture(96, 96, QImage::Format_RGB32);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto text = [st](int column) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column))).trimmed();
        };
        const QString product = text(0);
        const QString colour = text(1);
        picture.fill(colourOf(colour));
        const QString file = folder + u'/' + product + colour + QStringLiteral(".JPG");
        if (!picture.save(file, "JPG")) {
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
