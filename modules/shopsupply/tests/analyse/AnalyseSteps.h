#pragma once
// The steps of a document analysis as the operator takes them, on top of the statistics windows' steps:
// the pivot's fields and totals, the dates cleared, an operator group's rights items and the export's
// sheet.

#include <memory>

#include <QAction>
#include <QList>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Worksheet.h"
#include "kv/framework/DocumentAnalyseUnit.h"
#include "kv/olap/Cube.h"
#include "kv/remote/RemoteConnection.h"

#include "DocumentStatSteps.h"

namespace analyse {

using docstat::s;

// The demo company's session with the module loaded, logged in again as user (when named) after the
// fixture statements ran on the server.
inline std::unique_ptr<kvtest::ClientSession> startSession(const char* module, const QString& user = {},
                                                           const QStringList& fixture = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession());
    if (!fixture.isEmpty()) {
        auto connection = session->server().connect();
        for (const QString& sql : fixture)
            kvtest::query(*connection, sql);
    }
    if (!user.isEmpty())
        session->logInAgain(user, QStringLiteral("1234"));
    session->loadModule(QLatin1String(module));
    return session;
}

// The statements that leave the group exactly the items of the prefix that are listed.
inline QStringList groupItems(const QString& group, const QString& prefix, const QStringList& items)
{
    QStringList sql{QStringLiteral("DELETE FROM ModuleRightsMx WHERE GroupID = '%1' AND FunctionsItemsID LIKE '%2%'")
                        .arg(group, prefix)};
    for (const QString& item : items)
        sql << QStringLiteral("INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES "
                              "('%1', '%2', '1', '1')")
                   .arg(group, item);
    return sql;
}

class Analysis : public docstat::StatWindow {
public:
    using StatWindow::StatWindow;
    kv::Cube* cube() const { return form->findChild<kv::Cube*>(QStringLiteral("DCube1")); }
    kv::DataSet* result() const { return rows("CDS_Main"); }
    void clearDates()
    {
        kv::clickButton(form, u"RzDateTimeEdit1Clear");
        kv::clickButton(form, u"RzDateTimeEdit2Clear");
    }
    // "area:name:caption" per field of the cube, in the order of the cube's fields.
    QStringList fields() const
    {
        QStringList out;
        const kv::CubeFieldList all = cube()->fields();
        for (int i = 0; i < all.count(); ++i)
            out << QStringLiteral("%1:%2:%3")
                       .arg(int(all.field(i)->orientation()))
                       .arg(all.field(i)->name(), all.field(i)->caption());
        return out;
    }
    // The grand total of a data field in the view.
    double total(const QString& field) const
    {
        kv::Cube* c = cube();
        for (int col = 0; col < c->columnCount(); ++col) {
            const int data = c->columnDataField(col);
            if (data >= 0 && c->dataFields().field(data)->name().compare(field, Qt::CaseInsensitive) == 0)
                return c->cellValue(c->rowCount() - 1, col);
        }
        return -1;
    }
    // The result's last fields' names.
    QStringList lastFields(int count) const
    {
        QStringList out;
        kv::DataSet* set = result();
        for (int i = set->fieldCount() - count; i < set->fieldCount(); ++i)
            out << set->field(i).name();
        return out;
    }
    // The title lines of the last run.
    QStringList headerLines() const { return static_cast<TDocumentAnalyseWindow*>(form)->headerLines(); }
    bool exportShown() const { return form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible(); }
    // "导出EXCEL" into a file of a fresh folder; the stand-in's first sheet.
    QList<kv::excel::Worksheet> exportSheet() const
    {
        QList<kv::excel::Worksheet> sheets;
        const auto old = kv::excel::ExcelApplication::setHandOverHook(
            [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
        QTemporaryDir dir;
        session.dialogs().answerFile(dir.filePath(QStringLiteral("a.xls")));
        form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
        kv::excel::ExcelApplication::setHandOverHook(old);
        return sheets;
    }
};

// The view's or table's column text of the server, rows joined by "|".
inline QString serverColumn(kvtest::ClientSession& session, const QString& sql)
{
    return kvtest::FormSteps::column(session.server(), sql).join(QLatin1Char('|'));
}

inline void serverRun(kvtest::ClientSession& session, const QString& sql)
{
    auto connection = session.server().connect();
    kvtest::query(*connection, sql);
}

} // namespace analyse
