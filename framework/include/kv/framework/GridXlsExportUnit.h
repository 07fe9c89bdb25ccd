#pragma once

#include <QString>

namespace kv {
class DataGrid;
}

// How the sheet of ExportGridToXls looks beyond its cells: the column titles in bold, the printed
// pages' footer ("&P" the page, "&N" the page count; none when empty).
struct GridXlsLayout {
    bool boldTitles = false;
    QString pageFooter;
};

// Writes the rows of a grid's data set as an .xls workbook of one sheet named sheetTitle: the header
// line, the titles of the visible columns, then every row (numbers as numbers, NULL as an empty
// cell), each column as wide as its widest text; then hands the file to the desktop's default
// program. The data set's cursor stays where it was. Raises kv::EInOutError when the file cannot be
// written.
void ExportGridToXls(kv::DataGrid& grid, const QString& path, const QString& header, const QString& sheetTitle,
                     const GridXlsLayout& layout = {});
