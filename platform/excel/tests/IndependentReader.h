#pragma once

#include <optional>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QVariant>

// What a spreadsheet reader of its own finds in a workbook: xlrd for .xls, openpyxl for .xlsx, run by
// the system's python3 (KV_SYSTEM_PYTHON3) on readers/read_sheets.py (KV_SHEET_READER).
struct ReadCell {
    int row = 0;
    int column = 0;
    QString kind; // "s" text, "n" number, "d" date ("yyyy-mm-dd hh:mm:ss"), "b" blank (its value: the XF)
    QVariant value;
    bool bold = false;
};

struct ReadSheet {
    QString name;
    int rows = 0;
    int columns = 0;
    QList<ReadCell> cells;
    QString footer;         // .xlsx: the centred footer
    QMap<int, int> outline; // .xlsx: row (from 0) -> outline level, rows in a group only
    std::optional<ReadCell> at(int row, int column) const
    {
        for (const ReadCell& c : cells)
            if (c.row == row && c.column == column)
                return c;
        return std::nullopt;
    }
};

// The sheets, the cells of `rows` ("all" or "0,1,65535") listed; nullopt when the reader is not
// installed, with the reason in missing. A reader that refuses the file gives an empty list and its
// message in missing.
inline std::optional<QList<ReadSheet>> readIndependently(const QString& kind, const QString& path, const QString& rows,
                                                         QString& missing)
{
    const QString python = QStringLiteral(KV_SYSTEM_PYTHON3);
    if (python.isEmpty()) {
        missing = QStringLiteral("no python3 under /usr/bin: the independent reader's check is skipped");
        return std::nullopt;
    }
    QProcess p;
    p.start(python, {QStringLiteral(KV_SHEET_READER), kind, path, rows});
    if (!p.waitForFinished(120000)) {
        missing = QStringLiteral("the reader did not finish");
        return QList<ReadSheet>();
    }
    if (p.exitCode() == 3) {
        missing = QStringLiteral("python3-%1 is not installed: the independent reader's check is skipped")
                      .arg(kind == u"xls" ? QStringLiteral("xlrd") : QStringLiteral("openpyxl"));
        return std::nullopt;
    }
    if (p.exitCode() != 0) {
        missing = QString::fromUtf8(p.readAllStandardError());
        return QList<ReadSheet>();
    }
    QList<ReadSheet> out;
    const QJsonArray sheets = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(u"sheets").toArray();
    for (const auto& s : sheets) {
        const QJsonObject o = s.toObject();
        ReadSheet sheet;
        sheet.name = o.value(u"name").toString();
        sheet.rows = o.value(u"rows").toInt();
        sheet.columns = o.value(u"columns").toInt();
        sheet.footer = o.value(u"footer").toString();
        for (const auto& r : o.value(u"outline").toArray())
            sheet.outline.insert(r.toArray()[0].toInt(), r.toArray()[1].toInt());
        for (const auto& c : o.value(u"cells").toArray()) {
            const QJsonArray a = c.toArray();
            sheet.cells.append({a[0].toInt(), a[1].toInt(), a[2].toString(), a[3].toVariant(), a[4].toBool()});
        }
        out.append(sheet);
    }
    return out;
}
