#include "kv/excel/CellReference.h"

#include <algorithm>

#include "kv/rtlcore/Exceptions.h"

namespace kv::excel {

namespace {

// Columns and rows Excel's largest sheet has.
constexpr int MaxRows = SheetRows;
constexpr int MaxColumns = SheetColumns;

struct CellRef {
    int row = 0; // 0: a whole column
    int column = 0;
};

CellRef parseCell(const QString& reference, QStringView text)
{
    auto bad = [&] { return kv::EConvertError(QStringLiteral("“%1”不是有效的单元格引用").arg(reference)); };
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'$')
        ++i;
    CellRef ref;
    const qsizetype letters = i;
    while (i < text.size() && text[i].toUpper() >= u'A' && text[i].toUpper() <= u'Z') {
        ref.column = ref.column * 26 + (text[i].toUpper().unicode() - u'A' + 1);
        if (ref.column > MaxColumns)
            throw bad();
        ++i;
    }
    if (i == letters)
        throw bad();
    if (i < text.size() && text[i] == u'$')
        ++i;
    const qsizetype digits = i;
    while (i < text.size() && text[i].isDigit()) {
        ref.row = ref.row * 10 + text[i].digitValue();
        if (ref.row > MaxRows)
            throw bad();
        ++i;
    }
    if (i != text.size() || (i > digits && ref.row == 0))
        throw bad();
    return ref;
}

} // namespace

CellArea cellArea(int row1, int column1, int row2, int column2)
{
    return {std::min(row1, row2), std::min(column1, column2), std::max(row1, row2), std::max(column1, column2)};
}

CellArea parseCellArea(const QString& reference)
{
    const QString text = reference.trimmed();
    const qsizetype colon = text.indexOf(u':');
    const CellRef a = parseCell(reference, colon < 0 ? QStringView(text) : QStringView(text).left(colon));
    const CellRef b = colon < 0 ? a : parseCell(reference, QStringView(text).mid(colon + 1));
    if ((a.row == 0) != (b.row == 0))
        throw kv::EConvertError(QStringLiteral("“%1”不是有效的单元格引用").arg(reference));
    if (a.row == 0)
        return cellArea(1, a.column, MaxRows, b.column);
    return cellArea(a.row, a.column, b.row, b.column);
}

QString columnLetters(int column)
{
    QString out;
    for (int c = column; c > 0; c = (c - 1) / 26)
        out.prepend(QChar(u'A' + (c - 1) % 26));
    return out;
}

QString cellAreaText(const CellArea& area)
{
    const QString first = columnLetters(area.left) + QString::number(area.top);
    if (area.rows() == 1 && area.columns() == 1)
        return first;
    return first + u':' + columnLetters(area.right) + QString::number(area.bottom);
}

} // namespace kv::excel
