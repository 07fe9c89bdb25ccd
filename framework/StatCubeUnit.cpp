/*
 * Shows a query result as a pivot cube and joins the cube to its rows, its stored layout and its
 * Excel export. A layout gives the cube its fields, either a stored one found under listName or
 * one built from a table in the program; refresh() then has the cube rebuilt, and its fetchData
 * signal leads back to TStatCube::fetchData(), which supplies the rows. The layout methods share
 * the ADOQ data set for their queries. Free functions beside the class prepare the result set's
 * columns and make keys for a run.
 */
#include "kv/framework/StatCubeUnit.h"

#include <QColor>
#include <QUuid>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/olap/Cube.h"
#include "kv/olap/CubeGrid.h"

struct TStatCube::Private {
    QString listName;
    kv::Cube* cube = nullptr;
    kv::CubeGrid* view = nullptr;
    // Starts as a data set owned by this widget. setResult() only swaps the pointer, so a set
    // passed in must stay alive as long as the cube may read it.
    kv::DataSet* result = nullptr;
    kv::DataSet* ADOQ = nullptr;
    bool feedByName = false;
    CubeLayoutRules rules;
    std::function<void()> feed;
    bool missingEmpty = false;
};

// Takes the last 6 of the 16 bytes of a new UUID, two hex digits each, which gives a key of 12
// upper-case characters.
QString CubeRunKey()
{
    const QByteArray bytes = QUuid::createUuid().toRfc4122();
    return QString::fromLatin1(bytes.right(6).toHex().toUpper());
}

// The query counts the semicolons in UpCode by comparing lengths with and without them. "01;0102;"
// has 8 characters, 6 without semicolons, so it counts as 2; if that is the maximum, QYMC1 and
// QYMC2 are added. No rows means no fields.
void AddAreaLevelFields(kv::DataSet* result)
{
    kv::DataSet levels;
    OpenServerQuery(QStringLiteral("SELECT MAX(LEN(UpCode)-LEN(REPLACE(UpCode,';',''))) AS MAXNum from VW_Area1"),
                    QString(), levels);
    const int deepest = levels.isEmpty() ? 0 : levels.fieldByName(u"MAXNum").asInteger();
    for (int i = 1; i <= deepest; ++i)
        AddLookupField(result, nullptr, 50, QStringLiteral("QYMC%1").arg(i), QString(), QString(), QString(),
                       QStringLiteral("区域%1").arg(i), 7);
}

// An entry reads "name label", with a suffix on the label choosing the type. "Qty Amount#" becomes
// a decimal with precision 18 and scale 2, "Code Item/50" a string of 50, and "Code Item" a string
// of the default 20.
void DeclareCubeFields(kv::DataSet& result, const QStringList& columns)
{
    for (const QString& c : columns) {
        // Only the first blank separates, so a label may contain more of them. Without a blank the
        // whole entry serves as name and label.
        const qsizetype blank = c.indexOf(QLatin1Char(' '));
        QString label = c.mid(blank + 1);
        kv::FieldDef def;
        def.name = c.left(blank);
        const bool figure = label.endsWith(QLatin1Char('#'));
        int size = 20;
        if (figure) {
            label.chop(1);
        } else if (const qsizetype slash = label.lastIndexOf(QLatin1Char('/')); slash > 0) {
            // The last slash is the separator, so "A/B/30" keeps the label "A/B" with size 30.
            size = label.mid(slash + 1).toInt();
            label = label.left(slash);
        }
        def.displayLabel = label;
        def.type = figure ? kv::FieldType::Decimal : kv::FieldType::String;
        def.size = figure ? 0 : size;
        def.precision = figure ? 18 : 0;
        def.scale = figure ? 2 : 0;
        result.addField(def);
        // The field can be looked up by name only after addField() has created it.
        if (figure)
            result.fieldByName(def.name).setDisplayFormat(QStringLiteral("0.00"));
    }
}

TStatCube::TStatCube(const QString& listName, QWidget* parent) : QWidget(parent), d(std::make_unique<Private>())
{
    d->listName = listName;
    d->cube = new kv::Cube(this);
    d->cube->setObjectName(QStringLiteral("DCube1"));
    d->view = new kv::CubeGrid(d->cube, this);
    d->result = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    d->ADOQ = new kv::DataSet(QStringLiteral("ADOQ"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->view);
    connect(d->cube, &kv::Cube::fetchData, this, &TStatCube::fetchData);
    d->view->setCellAttributeHook([](kv::CubeCellAttributes& cell) {
        // 15793151 is 0xF0FBFF with blue in the high byte; QColor takes red first, hence FF, FB,
        // F0. Cells with an odd attribute keep their colour.
        if (cell.attribute % 2 == 0)
            cell.backColor = QColor(0xFF, 0xFB, 0xF0); // 15793151, cream
    });
}

TStatCube::~TStatCube() = default;

kv::Cube* TStatCube::cube() const { return d->cube; }

kv::CubeGrid* TStatCube::view() const { return d->view; }

kv::DataSet* TStatCube::result() const { return d->result; }

kv::DataSet* TStatCube::layoutQuery() const { return d->ADOQ; }

void TStatCube::setResult(kv::DataSet* result) { d->result = result; }

void TStatCube::setFeedByName(bool byName) { d->feedByName = byName; }

void TStatCube::setMissingColumnsEmpty(bool empty) { d->missingEmpty = empty; }

void TStatCube::setFeed(const std::function<void()>& feed) { d->feed = feed; }

void TStatCube::setLayoutRules(const CubeLayoutRules& rules) { d->rules = rules; }

bool TStatCube::loadLayout(const QString& mode)
{
    return LoadCubeLayoutWithDefaults(d->cube, d->result, d->ADOQ, d->listName, mode, d->rules);
}

// Returns true if a stored layout was loaded and false if the fields were built from the table.
bool TStatCube::loadTableLayout(const StatCubeLayout& table)
{
    if (LoadCubeLayout(d->cube, d->result, d->ADOQ, d->listName, QStringLiteral("1"))) {
        const kv::CubeFieldList fields = d->cube->fields();
        for (int i = 0; i < fields.count(); ++i) {
            // The table's number format and totals override what the stored layout holds. Names
            // are trimmed and upper-cased before the comparison, so keptTotals must list them in
            // upper case.
            kv::CubeField* f = fields.field(i);
            if (f->orientation() == kv::CubeOrientation::Data)
                f->setNumberFormat(table.dataFormat);
            else
                f->setSummaryKind(table.keptTotals.contains(f->name().trimmed().toUpper())
                                      ? kv::CubeSummary::Subtotals
                                      : kv::CubeSummary::NoSubtotals);
        }
        return true;
    }
    // Old fields go first, or the table's fields would be added to them. Automatic refresh is off
    // so that the cube does not recalculate for a half-built layout.
    d->cube->clearFields();
    d->cube->setAutoDataRefresh(false);
    d->cube->setConnectType(kv::Cube::UnboundConnect);
    for (const StatCubeField& f : table.fields) {
        kv::CubeField* field = d->cube->addField(f.name, f.name, f.area);
        field->setCaption(f.caption);
        if (f.area == kv::CubeOrientation::Data)
            field->setNumberFormat(f.format);
        else
            field->setSummaryKind(f.totals ? kv::CubeSummary::Subtotals : kv::CubeSummary::NoSubtotals);
    }
    return false;
}

void TStatCube::deleteLayout(const StatCubeLayout& table)
{
    // The stored layout has to go before the load, which would otherwise find it again and not
    // reach the table.
    DeleteListLayout(d->ADOQ, d->listName);
    loadTableLayout(table);
}

void TStatCube::refresh()
{
    // Automatic refresh is held off so that the one explicit refresh does the work, then turned on
    // for later changes.
    d->cube->setAutoDataRefresh(false);
    d->cube->setConnectType(kv::Cube::UnboundConnect);
    d->cube->refresh();
    d->cube->setAutoDataRefresh(true);
}

// A feed set by the caller replaces the result set entirely, and then feedByName and missingEmpty
// play no part. An inactive or empty result loads nothing.
void TStatCube::fetchData()
{
    if (d->feed) {
        d->feed();
        return;
    }
    if (!d->result->isActive() || d->result->recordCount() == 0)
        return;
    if (d->feedByName)
        LoadCubeDataByName(d->cube, d->result);
    else
        LoadCubeData(d->cube, d->result, d->missingEmpty);
}

void TStatCube::saveLayout() { SaveCubeLayout(d->cube, d->ADOQ, d->listName); }

void TStatCube::setupFields() { setupFields(QStringLiteral("0"), true); }

void TStatCube::setupFields(const QString& mode, bool allowMoney) { SetupCubeFields(d->cube, mode, allowMoney); }

void TStatCube::clearLayout(bool reload)
{
    // Quotes in the list name are doubled because it is placed inside a quoted SQL literal.
    ClearAllListLayouts(d->ADOQ,
                        QStringLiteral(" where (clistname='") + doubledQuotes(d->listName) + QStringLiteral("')"));
    if (reload)
        loadLayout();
}

void TStatCube::exportExcel(const QString& title, const QStringList& lines, int firstRow)
{
    ExportCubeToExcel(*d->cube, ExcelSaveFilter, title, firstRow, 1, lines);
}

void TStatCube::exportExcel(const QString& title, const QStringList& lines)
{
    // Derives firstRow from the number of lines: three lines give 4, none gives 1.
    ExportCubeToExcel(*d->cube, ExcelSaveFilter, title, int(lines.size()) + 1, 1, lines);
}
