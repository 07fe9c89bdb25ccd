/*
 * Holds an ordered list of sheets and writes them to an .xls or .xlsx file. save repeats saveAs
 * under the stored name, and saveAs picks the format from the suffix and the sheets' extents,
 * remembering name and path once the write has returned.
 */
#include "kv/excel/Workbook.h"

#include <algorithm>

#include <QFileInfo>

#include "kv/excel/BiffWriter.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv::excel {

namespace {

bool isXlsName(const QString& fileName)
{
    return QFileInfo(fileName).suffix().compare(u"xls", Qt::CaseInsensitive) == 0;
}

} // namespace

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

// The index counts from 1; 0 or worksheetCount() + 1 throws.
Worksheet& Workbook::worksheet(int index)
{
    if (index < 1 || index > worksheetCount())
        throw kv::EInvalidOperation(QStringLiteral("工作表 %1 不存在").arg(index));
    return *m_sheets[static_cast<std::size_t>(index - 1)];
}

Worksheet& Workbook::addWorksheet(const QString& name)
{
    m_sheets.push_back(std::make_unique<Worksheet>(name));
    // The sheet is its own heap object, so this reference outlives growth of the list.
    return *m_sheets.back();
}

void Workbook::activate(int index)
{
    // Called for its range check alone: a bad index throws before m_active changes.
    worksheet(index);
    m_active = index;
}

void Workbook::save()
{
    if (m_fileName.isEmpty())
        throw kv::EInvalidOperation(QStringLiteral("工作簿尚无文件名"));
    saveAs(m_fileName);
}

void Workbook::saveAs(const QString& fileName)
{
    std::vector<const Worksheet*> sheets;
    for (const auto& s : m_sheets)
        sheets.push_back(s.get());
    const QString path = savedFilePath(fileName);
    // a sheet past the .xls format's rows or columns goes in the newer format under the name given, so
    // nothing is cut
    const bool fitsXls = std::all_of(sheets.begin(), sheets.end(), [](const Worksheet* s) {
        const SheetExtent e = usedExtent(*s);
        return e.rows <= XlsMaxRows && e.columns <= XlsMaxColumns;
    });
    if (isXlsName(path) && fitsXls)
        saveXls(path, sheets);
    else
        saveXlsx(path, sheets);
    // The name is kept as given, not as the derived path: "report" stays "report" while the file
    // is "report.xlsx".
    m_fileName = fileName;
    m_savedPath = path;
}

QString savedFilePath(const QString& fileName) { return isXlsName(fileName) ? fileName : xlsxPath(fileName); }

QString xlsxPath(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.suffix().compare(u"xlsx", Qt::CaseInsensitive) == 0)
        return fileName;
    // Cutting three characters leaves the dot: a.XLS gives a.xlsx, whereas a.csv falls through and
    // gives a.csv.xlsx.
    if (info.suffix().compare(u"xls", Qt::CaseInsensitive) == 0)
        return fileName.left(fileName.size() - 3) + QStringLiteral("xlsx");
    return fileName + QStringLiteral(".xlsx");
}

} // namespace kv::excel
