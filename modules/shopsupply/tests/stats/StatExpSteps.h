#pragma once
// The steps of a document size-column statistics window as the operator takes them: the switches,
// the grid's titles and fields, the statements, the export read back from the stand-in's sheet and
// the example's sizes.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Worksheet.h"
#include "kv/remote/RemoteConnection.h"

#include "DocumentStatSteps.h"

namespace statexp {

using docstat::s;

// S (1, 1), M (1, 2), XL (1, 3), 110 (2, 1) and 120 (2, 2).
inline const QStringList& partSizes()
{
    static const QStringList sizes = {
        QStringLiteral("DELETE FROM Guige2"),
        QStringLiteral("INSERT INTO Guige2 (GGDM, GGMC, GGWZ1, GGWZ2) VALUES ('S', 'S', 1, 1), ('M', 'M', 1, 2), "
                       "('XL', 'XL', 1, 3), ('110', '110', 2, 1), ('120', '120', 2, 2)")};
    return sizes;
}

inline void execute(kvtest::ClientSession& session, const QStringList& statements)
{
    auto connection = session.server().connect();
    for (const QString& sql : statements)
        kvtest::query(*connection, sql);
}

// The second argument of a statistics statement: the condition as sent.
inline QString conditionOf(const QString& statement)
{
    const qsizetype first = statement.indexOf(QStringLiteral("','"));
    const qsizetype last = statement.lastIndexOf(QStringLiteral("','"));
    return first < 0 || last <= first ? QString() : statement.mid(first + 3, last - first - 3);
}

// A grid's columns as the operator sees them: their titles, their fields, the fields of those shown.
inline QStringList titlesOf(const kv::DataGrid* grid)
{
    QStringList t;
    for (int i = 0; i < grid->columnCount(); ++i)
        t << grid->columnTitle(i);
    return t;
}

inline QStringList fieldsOf(const kv::DataGrid* grid, bool visibleOnly = false)
{
    QStringList t;
    for (int i = 0; i < grid->columnCount(); ++i)
        if (!visibleOnly || grid->column(i).visible)
            t << grid->column(i).fieldName;
    return t;
}

class ExpWindow : public docstat::StatWindow {
public:
    using StatWindow::StatWindow;
    void kind(bool detail, bool colour)
    {
        kv::widgetByName<QRadioButton>(form, detail ? u"RzRadioButton1" : u"RzRadioButton2")->click();
        kv::widgetByName<QCheckBox>(form, u"RzCheckBox1")->setChecked(colour);
    }
    kv::DataGrid* grid() const { return kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1"); }
    kv::DataSet* shown() const { return grid()->dataSet(); }
    QStringList titles() const { return titlesOf(grid()); }
    QStringList fields() const { return fieldsOf(grid()); }
    QStringList visibleFields() const { return fieldsOf(grid(), true); }
    void menu(const char* name) { form->findChild<QAction*>(s(name))->trigger(); }
    // "过滤" with one condition "field op value" added and applied in the filter dialog.
    void filter(const char* item, const QString& field, const QString& value, const QString& op = QStringLiteral("="))
    {
        session.dialogs().onModal(QStringLiteral("TFormFilterUnit"), [field, value, op](QWidget* dlg) {
            auto* fields = dlg->findChild<QComboBox*>(QStringLiteral("cbbFieldName"));
            fields->setCurrentIndex(fields->findText(QStringLiteral("(%1)").arg(field), Qt::MatchEndsWith));
            dlg->findChild<QComboBox*>(QStringLiteral("cbbOperator"))->setCurrentText(op);
            dlg->findChild<QLineEdit*>(QStringLiteral("cxValues"))->setText(value);
            kv::clickButton(dlg, u"rzbtnsave");
            kv::clickButton(dlg, u"rzbtOK");
        });
        menu(item);
    }
    // "导出EXCEL" into a file of a fresh folder: the sheet handed over to the stand-in.
    QList<kv::excel::Worksheet> exportSheets()
    {
        QTemporaryDir dir;
        QList<kv::excel::Worksheet> sheets;
        const auto old = kv::excel::ExcelApplication::setHandOverHook(
            [&](kv::excel::ExcelApplication& app) { sheets << app.workbook(1).worksheet(1); });
        session.dialogs().answerFile(dir.filePath(QStringLiteral("exp.xls")));
        menu("EXCEL1");
        kv::excel::ExcelApplication::setHandOverHook(old);
        return sheets;
    }
};

} // namespace statexp
