// The print data of the demo's documents through the server: the size pivot of every line table
// the document forms and the box-up lists print, worked out here from the lines themselves.
#include <algorithm>

#include <gtest/gtest.h>

#include <QHash>
#include <QMap>

#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"

using kvtest::query;
using kvtest::TestServer;

namespace {

// Matches the name without regard to case and returns the first hit. A result of -1 means the
// column is absent, so the tests below assert on it before reading cells.
int columnOf(const kv::RecordSet& rs, const QString& name)
{
    for (int c = 0; c < rs.columnCount(); ++c)
        if (rs.column(c).name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// One expected print row: product, colour, the quantity of each size position, the whole quantity.
struct PivotRow {
    QString product;
    QString colour;
    // Holds only the positions that some line used. Reading it with value() gives 0 for the
    // others, which is what an unused size column must show.
    QMap<int, int> positions;
    int total = 0;
};

// The caller owns the server and declares it before the connection, so the connection is destroyed
// first.
std::unique_ptr<kv::RemoteConnection> startDemo(TestServer& server)
{
    kvtest::TestServerOptions options;
    options.demo = true;
    server.start(options);
    return server.connect();
}

} // namespace

TEST(PrintTableServer, EveryDocumentLineTableAnswersOneRowPerProductAndColourBySizePosition)
{
    TestServer server;
    auto c = startDemo(server);

    QHash<QString, int> positionOf;
    const kv::RecordSet sizes = query(*c, QStringLiteral("SELECT GGDM, GGWZ2 FROM Guige2"));
    // Codes are trimmed and upper-cased here and again at the lookup below, so padding and letter
    // case cannot separate a line from its size.
    for (int r = 0; r < sizes.rowCount(); ++r)
        positionOf.insert(sizes.textAt(r, 0).trimmed().toUpper(), sizes.textAt(r, 1).toInt());
    ASSERT_FALSE(positionOf.isEmpty());

    for (const char* table :
         {"RoutePeihuoAppListMX", "RoutePeihuoNotListMX", "RoutePeihuoListMX", "RoutePeihuoRetAppListMX",
          "RoutePeihuoRetNotListMX", "RoutePeihuoRetListMX", "WholeSaleBoxUpListMX"}) {
        const QString name = QString::fromLatin1(table);
        SCOPED_TRACE(table);
        const QStringList numbers =
            kvtest::queryRows(*c, QStringLiteral("SELECT DISTINCT DJBH FROM %1 ORDER BY DJBH").arg(name));
        // Without a document the loop below would pass without having compared anything.
        ASSERT_FALSE(numbers.isEmpty());
        for (const QString& number : numbers) {
            SCOPED_TRACE(number.toStdString());
            // The order by MXBH matters: an expected row is added when its product and colour
            // first appear, and rows are later compared by index.
            const kv::RecordSet lines = query(
                *c,
                QStringLiteral("SELECT ProductID, SpProperty1, SpProperty2, SL FROM %1 WHERE DJBH='%2' ORDER BY MXBH")
                    .arg(name, number));
            QList<PivotRow> expected;
            for (int r = 0; r < lines.rowCount(); ++r) {
                const QString product = lines.textAt(r, 0).trimmed();
                const QString colour = lines.textAt(r, 1).trimmed();
                auto it = std::find_if(expected.begin(), expected.end(),
                                       [&](const PivotRow& p) { return p.product == product && p.colour == colour; });
                if (it == expected.end()) {
                    expected.append({product, colour, {}, 0});
                    // Appending may move the list's storage, so the old iterator is replaced by
                    // one to the new last row before it is used.
                    it = expected.end() - 1;
                }
                const int quantity = int(lines.textAt(r, 3).toDouble());
                // A size code missing from positionOf looks up as 0, a key the loop over 1 to 25
                // never reads. Such a line still counts in the total: 4 pieces at position 2 and 2
                // of an unknown size give WZ2 = 4 and SL = 6.
                it->positions[positionOf.value(lines.textAt(r, 2).trimmed().toUpper())] += quantity;
                it->total += quantity;
            }

            const kv::RecordSet pivot = query(*c, QStringLiteral("exec st_PrintTable '%1','%2'").arg(name, number));
            // A mismatch must stop the test here, because expected is indexed below with the
            // pivot's row numbers.
            ASSERT_EQ(pivot.rowCount(), expected.size());
            for (const char* field : {"DJBH", "ProductID", "SpProperty1", "SL"})
                ASSERT_GE(columnOf(pivot, QString::fromLatin1(field)), 0) << field;
            const int sl = columnOf(pivot, QStringLiteral("SL"));
            EXPECT_EQ(pivot.column(sl).type, kv::FieldType::Int32);
            for (int r = 0; r < pivot.rowCount(); ++r) {
                const PivotRow& e = expected.at(r);
                EXPECT_EQ(pivot.textAt(r, columnOf(pivot, QStringLiteral("DJBH"))).trimmed(), number);
                EXPECT_EQ(pivot.textAt(r, columnOf(pivot, QStringLiteral("ProductID"))).trimmed(), e.product);
                EXPECT_EQ(pivot.textAt(r, columnOf(pivot, QStringLiteral("SpProperty1"))).trimmed(), e.colour);
                EXPECT_EQ(pivot.textAt(r, sl), QString::number(e.total));
                // All 25 position columns must exist in every answer, used or not. An unused one
                // has to read "0", not an empty text.
                for (int p = 1; p <= 25; ++p) {
                    const int wz = columnOf(pivot, QStringLiteral("WZ%1").arg(p));
                    ASSERT_GE(wz, 0) << p;
                    EXPECT_EQ(pivot.column(wz).type, kv::FieldType::Int32);
                    EXPECT_EQ(pivot.textAt(r, wz), QString::number(e.positions.value(p))) << "WZ" << p;
                }
            }
        }
    }
}

TEST(PrintTableServer, TheDemoHoldsPrintedAndUnprintedDocumentsAndBoxesOfASentDelivery)
{
    TestServer server;
    auto c = startDemo(server);
    for (const char* table : {"RoutePeihuoAppList", "RoutePeihuoList", "RoutePeihuoRetList"}) {
        SCOPED_TRACE(table);
        const QString name = QString::fromLatin1(table);
        // COUNT(*) answers one row in any case, so the comparison is with the single text "0" and
        // not with an empty list.
        EXPECT_NE(kvtest::queryRows(*c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE spare8>=1").arg(name)),
                  QStringList{QStringLiteral("0")});
        EXPECT_NE(
            kvtest::queryRows(*c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE spare8=0 or spare8 is null").arg(name)),
            QStringList{QStringLiteral("0")});
    }
    // The boxes hold what the delivery's lines say was boxed.
    EXPECT_EQ(
        kvtest::queryRows(*c, QStringLiteral("SELECT SUM(SL) FROM WholeSaleBoxUpList WHERE DJGL='QSA010002'")),
        kvtest::queryRows(*c, QStringLiteral("SELECT SUM(Spare7) FROM RoutePeihuoListMX WHERE DJBH='QSA010002'")));
    // The same boxes are now summed from their lines, reached through the header's DJGL, and
    // compared with the delivery's own SL. The check before used the header totals and Spare7.
    EXPECT_EQ(kvtest::queryRows(*c, QStringLiteral("SELECT SUM(B.SL) FROM WholeSaleBoxUpListMX B INNER JOIN "
                                                   "WholeSaleBoxUpList A ON A.DJBH=B.DJBH WHERE A.DJGL='QSA010002'")),
              kvtest::queryRows(*c, QStringLiteral("SELECT SUM(SL) FROM RoutePeihuoListMX WHERE DJBH='QSA010002'")));
}
