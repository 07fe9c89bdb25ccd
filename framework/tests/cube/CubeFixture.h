/*
 * Gives the cube tests a fixed set of stock records, the step that loads a data set into a cube,
 * and the headings of a row or column as one string. The records are computed from their index
 * alone, so each run sees the same values and tests can compare a cube with sums taken directly
 * from the data.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/testsupport/Columns.h"

// The result of a stock analysis query: warehouse, colour, document number and three decimal
// columns, twelve records.
inline kv::RecordSet stockRows()
{
    const auto decimal = [](const char* name, const char* label) {
        kv::ColumnInfo c = kvtest::col(QString::fromUtf8(name), kv::FieldType::Decimal);
        c.displayLabel = QString::fromUtf8(label);
        return c;
    };
    kv::RecordSet rs({kvtest::text("CKMC", 20, QStringLiteral("仓库")), kvtest::text("YS", 10, QStringLiteral("颜色")),
                      kvtest::text("DJBH", 20, QStringLiteral("单号")), decimal("SL", "数量"), decimal("JE", "金额"),
                      decimal("BZJE", "标准金额")});
    const QStringList warehouses{QStringLiteral("北京仓"), QStringLiteral("上海仓"), QStringLiteral("广州仓")};
    const QStringList colours{QStringLiteral("红"), QStringLiteral("蓝")};
    for (int i = 0; i < 12; ++i) {
        const int r = rs.appendRow();
        // The warehouse repeats every 3 records and the colour every 4, so the twelve records hold
        // each of the six pairs exactly twice.
        rs.setText(r, 0, warehouses[(i * 5) % 3]);
        rs.setText(r, 1, colours[(i / 2) % 2]);
        rs.setText(r, 2, QStringLiteral("QD%1").arg(i, 4, 10, QChar(u'0')));
        rs.setText(r, 3, QString::number(i % 4 + 1));
        // Five amounts from 3.00 to 52.00 in turn; record 4 gets 4 * 12.25 + 3 = 52.00 and the
        // standard amount 64.
        rs.setText(r, 4, QString::number((i % 5) * 12.25 + 3, 'f', 2));
        rs.setText(r, 5, QString::number((i % 5) * 15 + 4));
    }
    return rs;
}

// The form's query step: the cube takes its rows from the form, which feeds them on fetchData.
inline void queryIntoCube(kv::Cube& cube, kv::DataSet& data, bool byName = false)
{
    // The handler holds references to this call's arguments and must be connected before the
    // refresh that asks for rows.
    const QMetaObject::Connection feed = QObject::connect(
        &cube, &kv::Cube::fetchData, [&] { byName ? LoadCubeDataByName(&cube, &data) : LoadCubeData(&cube, &data); });
    cube.setAutoDataRefresh(false);
    cube.setConnectType(kv::Cube::UnboundConnect);
    cube.refresh();
    cube.setAutoDataRefresh(true);
    // Left connected, the handler would run again beside the next call's own, with references that
    // may no longer be valid.
    QObject::disconnect(feed);
}

// The headings of a view row or column, joined by "/".
inline QString rowHeadings(kv::Cube& cube, int row)
{
    QStringList out;
    // Levels count from 1, and the depth is asked for each row, as it can differ between them.
    for (int l = 1; l <= cube.rowHeadingDepth(row); ++l)
        out << cube.rowHeading(row, l);
    return out.join(u'/');
}

inline QString columnHeadings(kv::Cube& cube, int column)
{
    QStringList out;
    for (int l = 1; l <= cube.colHeadingDepth(column); ++l)
        out << cube.colHeading(column, l);
    return out.join(u'/');
}
