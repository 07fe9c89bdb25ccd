#pragma once

// What the statistics window tests share: a window of the terminal module on the demo company, its
// shop chosen in the picker, its dates set, its runs and the statements they sent, the titles of a
// grid and the sheet an export hands over.
#include <QAction>
#include <QDateEdit>
#include <QList>
#include <QTemporaryDir>

#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Worksheet.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/DataGrid.h"

#include "TillSteps.h"

namespace till {

class StatWindow {
public:
    StatWindow(kvtest::ClientSession& client, const char* formClass) : session(client)
    {
        session.loadModule(QStringLiteral("TillSales"));
        form = session.openForm(s(formClass));
    }
    void chooseShop(const QString& shop)
    {
        session.dialogs().onModal(QStringLiteral("TCustomerSel"), [shop](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), shop);
        });
        clickEditButton(form, u"cxButtonEdit1");
    }
    void setDates(const char* from, const char* to)
    {
        kv::widgetByName<QDateEdit>(form, u"cxDateEdit1")->setDate(QDate::fromString(s(from), Qt::ISODate));
        kv::widgetByName<QDateEdit>(form, u"cxDateEdit2")->setDate(QDate::fromString(s(to), Qt::ISODate));
    }
    void choose(const char* list, const char* item) { chooseItem(form, s(list), s(item)); }
    void run() { kv::clickButton(form, u"RzBitBtn1"); }
    QString sent(const char* head) const
    {
        return kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), s(head));
    }
    int sentCount(const char* head) const
    {
        int n = 0;
        for (const QString& t : kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt")))
            n += t.startsWith(s(head)) ? 1 : 0;
        return n;
    }
    kv::DataGrid* grid(const char* name) const { return kv::widgetByName<kv::DataGrid>(form, s(name)); }
    kv::DataGrid* view(int level) const
    {
        return kv::widgetByName<kv::DataGrid>(form, QStringLiteral("cxGrid1DBTableView%1").arg(level));
    }

    kvtest::ClientSession& session;
    kv::Form* form = nullptr;
};

inline QStringList titles(const kv::DataGrid* grid)
{
    QStringList t;
    for (int i = 0; i < grid->columnCount(); ++i)
        t << grid->columnTitle(i) + (grid->column(i).visible ? QString() : QStringLiteral("(hidden)"));
    return t;
}

// The sheets of the workbook the window's "导出EXCEL" hands over, saved as fileName.
inline QList<kv::excel::Worksheet> exportedSheets(kvtest::ClientSession& session, kv::Form* form,
                                                  const QString& fileName)
{
    QList<kv::excel::Worksheet> sheets;
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
    QTemporaryDir dir;
    session.dialogs().answerFile(dir.filePath(fileName));
    form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    return sheets;
}

} // namespace till
