/*
 * Holds the steps the pivot windows share: declaring result columns and cube fields from tables,
 * opening the rows, and reading a date box as SQL text.
 */
#include "TerminalPivot.h"

#include <QDateEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"

namespace till {

void DeclarePivotColumns(kv::DataSet& set, const QVector<PivotColumn>& columns)
{
    for (const PivotColumn& c : columns) {
        kv::FieldDef def;
        def.name = QString::fromLatin1(c.name);
        def.displayLabel = QString::fromUtf8(c.caption);
        // A positive precision or scale makes the column Decimal and ignores its size: 18 and 2
        // give a decimal, while 0 and 0 with size 20 give a 20-character string.
        const bool decimal = c.precision > 0 || c.scale > 0;
        def.type = decimal ? kv::FieldType::Decimal : kv::FieldType::String;
        def.size = decimal ? 0 : c.size;
        def.precision = c.precision;
        def.scale = c.scale;
        if (c.shownMoney)
            def.displayFormat = QStringLiteral("0.00");
        set.addField(def);
    }
}

void AddPivotFields(kv::Cube* cube, const QVector<PivotField>& fields)
{
    for (const PivotField& f : fields) {
        const QString name = QString::fromLatin1(f.name);
        // An empty source means the field reads the column of its own name. Source and format are
        // dereferenced, so they must be empty strings rather than null.
        const QString source = *f.source ? QString::fromLatin1(f.source) : name;
        kv::CubeField* field = cube->addField(source, name, f.area);
        field->setCaption(QString::fromUtf8(f.caption));
        if (*f.format)
            field->setNumberFormat(QString::fromLatin1(f.format));
        if (f.calculated) {
            field->setSummaryKind(kv::CubeSummary::Calculated);
            field->setFormula(true);
        }
    }
}

void OpenPivotRows(kv::DataSet& set, const QString& sql)
{
    set.disableControls();
    try {
        OpenServerQuery(sql, QString(), set);
    } catch (...) {
        // Controls must be enabled again on this path too, or they would stay disabled after a
        // failed query.
        set.enableControls();
        throw;
    }
    set.enableControls();
}

QString PivotDay(const QDateEdit* edit)
{
    return edit && !edit->text().trimmed().isEmpty() ? edit->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace till
