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
// line, the titles of the visible columns, then every row (numbers as numbers, dates as dates, NULL
// as an empty cell), each column as wide as its widest text; then hands the file to the desktop's
// default program. Rows past a sheet's go on into further sheets "sheetTitle (2)" ... with the same
// header line and titles. The data set's cursor stays where it was. Raises kv::EInOutError when the
// file cannot be written, and with "数据超过Excel工作表的最大列数" before writing anything when the
// grid shows more columns than a sheet has.
void ExportGridToXls(kv::DataGrid& grid, const QString& path, const QString& header, const QString& sheetTitle,
                     const GridXlsLayout& layout = {});
