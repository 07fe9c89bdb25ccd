#pragma once

#include <utility>

#include <QList>
#include <QString>

namespace kv::excel {

// What the first sheet of an .xls workbook (as xlsWorkbookData writes it, or BIFF5) says beside its
// cells' values: its page footer and the cells written in a bold font.
struct XlsLayout {
    QString pageFooter;                   // empty without one; the centred text without its "&C"
    QString footerRecord;                 // the footer as the record holds it
    QList<std::pair<int, int>> boldCells; // (row, column), 0-based, in the order of the file
};

// Raises kv::EInOutError when the file cannot be read, kv::EStreamError when it is no such workbook.
XlsLayout readXlsLayout(const QString& path);

} // namespace kv::excel
