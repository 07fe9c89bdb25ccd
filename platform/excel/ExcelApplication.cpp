#include "kv/excel/ExcelApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "kv/excel/BiffReader.h"
#include "kv/excel/DesktopOpen.h"
#include "kv/rtlcore/Exceptions.h"

#include "SheetCells_p.h"

namespace kv::excel {

namespace {

ExcelApplication::HandOverHook& handOverHook()
{
    static ExcelApplication::HandOverHook hook;
    return hook;
}

// A new temporary .xlsx path that stays after the process (the desktop's program reads it).
QString temporaryXlsx()
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("kv-excel-XXXXXX.xlsx")));
    file.setAutoRemove(false);
    if (!file.open())
        throw kv::EInOutError(file.errorString());
    return file.fileName();
}

// A compound file (an .xls a spreadsheet program saved) rather than a plain stream of BIFF records.
bool isCompoundFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray magic = QByteArray::fromHex("d0cf11e0a1b11ae1");
    return file.read(magic.size()) == magic;
}

} // namespace

ExcelApplication::ExcelApplication() = default;

ExcelApplication::~ExcelApplication() { handOver(); }

Workbook& ExcelApplication::addWorkbook()
{
    m_books.push_back(std::make_unique<Workbook>());
    m_books.back()->addWorksheet(QStringLiteral("Sheet1"));
    m_active = m_books.back().get();
    return *m_active;
}

Workbook& ExcelApplication::openWorkbook(const QString& path)
{
    auto book = std::make_unique<Workbook>();
    if (isCompoundFile(path)) {
        // a workbook a spreadsheet program saved: its first sheet's values, the formats not carried
        QString name;
        const xlsread::SheetCells cells = xlsread::readXlsFirstSheetCells(path, name);
        Worksheet& sheet = book->addWorksheet(name.isEmpty() ? QFileInfo(path).completeBaseName() : name);
        for (const xlsread::SheetCell& c : cells)
            sheet.putValue(c.row + 1, c.column + 1,
                           c.kind == xlsread::SheetCell::Kind::Number ? QVariant(c.number) : QVariant(c.text));
    } else {
        const QList<BiffCell> cells = readBiffSheet(path);
        Worksheet& sheet = book->addWorksheet(QFileInfo(path).completeBaseName());
        for (const BiffCell& c : cells)
            sheet.putValue(c.row + 1, c.column + 1, c.value);
    }
    book->setFileName(path);
    m_books.push_back(std::move(book));
    m_active = m_books.back().get();
    return *m_active;
}

Workbook& ExcelApplication::workbook(int index)
{
    if (index < 1 || index > workbookCount())
        throw kv::EInvalidOperation(QStringLiteral("工作簿 %1 不存在").arg(index));
    return *m_books[static_cast<std::size_t>(index - 1)];
}

Workbook& ExcelApplication::activeWorkbook()
{
    if (!m_active)
        throw kv::EInvalidOperation(QStringLiteral("没有打开的工作簿"));
    return *m_active;
}

void ExcelApplication::handOver()
{
    if (m_handedOver || !m_visible)
        return;
    m_handedOver = true;
    try {
        if (handOverHook())
            handOverHook()(*this);
        for (const auto& book : m_books) {
            if (!book->saved()) {
                if (!desktopOpenEnabled())
                    continue;
                const QString path = temporaryXlsx();
                std::vector<const Worksheet*> sheets;
                for (int i = 1; i <= book->worksheetCount(); ++i)
                    sheets.push_back(&book->worksheet(i));
                saveXlsx(path, sheets);
                openWithDesktop(path);
                continue;
            }
            openWithDesktop(book->savedPath());
        }
    } catch (const std::exception&) {
        // Nothing opened: the workbook stays as the routine left it.
    }
}

ExcelApplication::HandOverHook ExcelApplication::setHandOverHook(HandOverHook hook)
{
    HandOverHook old = std::move(handOverHook());
    handOverHook() = std::move(hook);
    return old;
}

} // namespace kv::excel
