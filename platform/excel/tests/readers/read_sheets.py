"""Prints what an independent reader finds in a workbook, as JSON on one line.

read_sheets.py xls|xlsx PATH ROWS: ROWS is "all" or the 0-based rows whose cells are listed
(comma-separated). Each sheet gives its name, row and column count, the cells of those rows as
[row, column, kind, value, bold] (kind "s" text, "n" number, "d" date as ISO text, "b" blank)
and, for .xlsx, the centred footer and the rows' outline levels as [row, level]. Exits 3 when the reader's module is missing.
"""
import json
import sys


def wanted(spec):
    return None if spec == "all" else {int(r) for r in spec.split(",") if r}


def read_xls(path, rows):
    try:
        import xlrd
    except ImportError:
        sys.exit(3)
    book = xlrd.open_workbook(path, formatting_info=True)
    sheets = []
    for sheet in book.sheets():
        cells = []
        for r in range(sheet.nrows):
            if rows is not None and r not in rows:
                continue
            for c, cell in enumerate(sheet.row(r)):
                xf = book.xf_list[cell.xf_index]
                bold = book.font_list[xf.font_index].weight >= 700
                if cell.ctype == xlrd.XL_CELL_TEXT:
                    cells.append([r, c, "s", cell.value, bold])
                elif cell.ctype == xlrd.XL_CELL_NUMBER:
                    cells.append([r, c, "n", cell.value, bold])
                elif cell.ctype == xlrd.XL_CELL_DATE:
                    when = xlrd.xldate.xldate_as_datetime(cell.value, book.datemode)
                    cells.append([r, c, "d", when.isoformat(sep=" "), bold])
                elif cell.ctype == xlrd.XL_CELL_BLANK:
                    cells.append([r, c, "b", cell.xf_index, bold])
        sheets.append({"name": sheet.name, "rows": sheet.nrows, "columns": sheet.ncols, "cells": cells})
    return sheets


def read_xlsx(path, rows):
    try:
        import openpyxl
    except ImportError:
        sys.exit(3)
    book = openpyxl.load_workbook(path)
    sheets = []
    for sheet in book.worksheets:
        cells = []
        for row in sheet.iter_rows():
            for cell in row:
                r, c = cell.row - 1, cell.column - 1
                if (rows is not None and r not in rows) or cell.value is None:
                    continue
                bold = bool(cell.font and cell.font.b)
                if cell.is_date:
                    cells.append([r, c, "d", cell.value.isoformat(sep=" "), bold])
                elif isinstance(cell.value, str):
                    cells.append([r, c, "s", cell.value, bold])
                else:
                    cells.append([r, c, "n", float(cell.value), bold])
        footer = sheet.oddFooter.center.text if sheet.oddFooter and sheet.oddFooter.center else None
        outline = [[r - 1, d.outline_level] for r, d in sorted(sheet.row_dimensions.items()) if d.outline_level]
        sheets.append({"name": sheet.title, "rows": sheet.max_row, "columns": sheet.max_column,
                       "cells": cells, "footer": footer, "outline": outline})
    return sheets


def main():
    kind, path, rows = sys.argv[1], sys.argv[2], wanted(sys.argv[3])
    sheets = read_xls(path, rows) if kind == "xls" else read_xlsx(path, rows)
    print(json.dumps({"sheets": sheets}, ensure_ascii=False))


main()
