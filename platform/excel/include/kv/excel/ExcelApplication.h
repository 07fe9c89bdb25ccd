#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "kv/excel/Workbook.h"

namespace kv::excel {

// The stand-in for Excel reached through its automation: the application's visibility, caption
// and alerts, and its workbooks (added empty or opened from a sheet file). Nothing runs outside
// the process: when the application is released while visible, it hands its workbooks to the
// operator: each one saved is opened with the desktop's default program, each one unsaved is first
// written to a temporary .xlsx file (only where opening is switched on).
class ExcelApplication {
public:
    ExcelApplication();
    ~ExcelApplication(); // handOver()
    ExcelApplication(const ExcelApplication&) = delete;
    ExcelApplication& operator=(const ExcelApplication&) = delete;

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    bool displayAlerts() const { return m_displayAlerts; }
    void setDisplayAlerts(bool on) { m_displayAlerts = on; }

    // Workbooks.Add: one sheet "Sheet1"; the new workbook is the active one.
    Workbook& addWorkbook();
    // Workbooks.Open of a sheet file written as BIFF records (one sheet named after the file), or of
    // an .xls workbook in a compound file (its first sheet, values only). Raises what readBiffSheet
    // raises, or EDatabaseError for a compound file that is no readable workbook.
    Workbook& openWorkbook(const QString& path);
    int workbookCount() const { return static_cast<int>(m_books.size()); }
    Workbook& workbook(int index); // from 1
    Workbook& activeWorkbook();    // raises kv::EInvalidOperation without a workbook

    // Once, when visible: the hand-over hook, then the desktop opening. Errors are swallowed (the
    // operator simply gets nothing opened).
    void handOver();

    // Test seam: called with the application when it is handed over (the tests read its workbooks
    // there). Answers the hook it replaces.
    using HandOverHook = std::function<void(ExcelApplication&)>;
    static HandOverHook setHandOverHook(HandOverHook hook);

private:
    std::vector<std::unique_ptr<Workbook>> m_books;
    Workbook* m_active = nullptr;
    bool m_visible = false;
    bool m_displayAlerts = true;
    bool m_handedOver = false;
    QString m_caption = QStringLiteral("Microsoft Excel");
};

} // namespace kv::excel
