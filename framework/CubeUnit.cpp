// CubeUnit: the cube's fields from a saved layout or a data set's fields, written back as a
// layout, and the data feed.
#include "kv/framework/CubeUnit.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QVariantList>

#include "kv/data/DataSet.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/bar.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/widgets/ProgressBar.h"

using kv::CubeField;
using kv::CubeOrientation;

namespace {

// Fills a cube with fields and then with rows, and hands its current fields back for saving. The
// two layout loaders share loadLayout, which takes the fields from saved List_view rows or,
// failing that, builds them from the data set's own fields. The two data loaders then walk the
// data set and add one cube row per record, with values in the slot order that fedFields gives.
// The fields must therefore be in place before a feed starts, and must not change while it runs.
// Calculated data fields carry a formula as their source and take no column from the data set.
const QString Calculated = QStringLiteral("DCFCALCULATED");
const QString DiscountCaption = QStringLiteral("折扣【%】");
const QString FeedCaption = QStringLiteral("正在写入界面数据...");

// Maps the saved type code to a cube area. An empty or unknown code gives Hidden, so such a field
// still joins the cube but shows in no area.
CubeOrientation orientationOf(const QString& fieldType)
{
    const QString t = fieldType.trimmed();
    if (t == u"1")
        return CubeOrientation::Row;
    if (t == u"2")
        return CubeOrientation::Column;
    if (t == u"3")
        return CubeOrientation::Page;
    if (t == u"4")
        return CubeOrientation::Data;
    return CubeOrientation::Hidden;
}

// Both settings belong together: the summary kind is also what fedFields tests to keep the field
// out of the fed columns.
void markCalculated(CubeField* f)
{
    f->setSummaryKind(kv::CubeSummary::Calculated);
    f->setFormula(true);
}

// The width a data set gives a decimal field in characters: its precision and room for the sign
// and the point, 10 without a precision.
int displayWidth(kv::Field field)
{
    const int precision = field.def().precision;
    // A precision of 12 gives 14 characters; a precision of 0 gives 10.
    return precision > 0 ? precision + 2 : 10;
}

// The saved data field's treatment by name before the saved settings (the analyses' defaults).
void savedDataDefaults(CubeField* f, const QString& name, const CubeLayoutRules& rules)
{
    // addSavedFields sets the number format and caption again from the saved row, so of the
    // settings made here it is the calculated mark that lasts.
    const QString& MoneyFormat = rules.moneyFormat;
    const QString& CountFormat = rules.countFormat;
    const QString key = name.trimmed().toUpper();
    if (key == u"BZJ" || key == u"DJ" || key == u"PRICE") {
        markCalculated(f);
        f->setNumberFormat(MoneyFormat);
    } else if (key == u"ZK") {
        markCalculated(f);
        f->setCaption(DiscountCaption);
        f->setNumberFormat(CountFormat);
    } else if (key == u"SL") {
        f->setNumberFormat(CountFormat);
    } else if (key == u"JE" || key == u"BZJE" || key == u"CASEJE") {
        f->setNumberFormat(MoneyFormat);
    }
}

void addSavedFields(kv::Cube* Cube, kv::DataSet* LayoutQuery, bool withDefaults, const CubeLayoutRules& rules)
{
    // Fields are added in the order of the rows, which loadLayout sorts by type and then by ino.
    for (LayoutQuery->first(); !LayoutQuery->eof(); LayoutQuery->next()) {
        const QString fieldType = LayoutQuery->fieldByName(u"cFieldType").asString().trimmed();
        const QString name = LayoutQuery->fieldByName(u"cFieldName").asString();
        CubeField* f =
            Cube->addField(LayoutQuery->fieldByName(u"cFieldFormula").asString(), name, orientationOf(fieldType));
        const bool dataField = fieldType == u"4";
        // Here iDefWidth holds the subtotal switch of a field outside the data area: 1 turns
        // subtotals on, 0 or blank turns them off, and another value leaves the summary kind as
        // addField set it.
        if (withDefaults && !dataField) {
            const QString subtotals = LayoutQuery->fieldByName(u"iDefWidth").asString().trimmed();
            if (subtotals == u"1")
                f->setSummaryKind(kv::CubeSummary::Subtotals);
            else if (subtotals.isEmpty() || subtotals == u"0")
                f->setSummaryKind(kv::CubeSummary::NoSubtotals);
        }
        if (withDefaults && dataField)
            savedDataDefaults(f, name, rules);
        // bShow is read for data fields alone; a field of another area keeps the visibility it got
        // from addField.
        if (dataField)
            f->setVisible(LayoutQuery->fieldByName(u"bShow").asBoolean());
        f->setName(name);
        // This comes after the subtotal switch and the defaults by name, so a saved calculated
        // mark wins over both. The saved text is trimmed, but its case must match.
        if (LayoutQuery->fieldByName(u"cFieldGroupPro").asString().trimmed() == Calculated)
            markCalculated(f);
        f->setNumberFormat(LayoutQuery->fieldByName(u"cFieldFormat").asString().trimmed());
        f->setCaption(LayoutQuery->fieldByName(u"cShowName").asString());
        f->setWidth(float(LayoutQuery->fieldByName(u"iWidth").asFloat()));
    }
}

void addDefaultFields(kv::Cube* Cube, kv::DataSet* DataQuery, const QString& ListName, bool withDefaults,
                      const CubeLayoutRules& rules)
{
    // The fields named here keep the summary kind addField gave them; with defaults on, the other
    // page fields lose their subtotals.
    const QString keys = ListName == u"移仓单数据分析" ? QStringLiteral("DJBH")
                                                       : QStringLiteral("LXMC,CKMC,LBMC,DM1MC,DM2MC,QDMC,DJBH,DLMC");
    // The first pass puts the fields that are not decimal into the page area. Decimals wait for
    // the second pass, so the page fields made here come first in the cube.
    for (int i = 0; i < DataQuery->fieldCount(); ++i) {
        const kv::Field field = DataQuery->field(i);
        if (field.type() == kv::FieldType::Decimal)
            continue;
        CubeField* f = Cube->addField(field.name(), field.name(), CubeOrientation::Page);
        f->setCaption(field.displayLabel());
        if (withDefaults && !keys.contains(field.name().trimmed().toUpper()))
            f->setSummaryKind(kv::CubeSummary::NoSubtotals);
    }
    for (int i = 0; i < DataQuery->fieldCount(); ++i) {
        const kv::Field field = DataQuery->field(i);
        if (field.type() != kv::FieldType::Decimal)
            continue;
        // Without defaults a decimal becomes a plain data field under its own name, with no number
        // format, no formula and no use of the rules.
        if (!withDefaults) {
            CubeField* f = Cube->addField(field.name(), field.name(), CubeOrientation::Data);
            f->setCaption(field.displayLabel());
            f->setWidth(float(displayWidth(field)));
            continue;
        }
        const QString key = field.name().trimmed().toUpper();
        // The name is already trimmed and in upper case here, so the entries of pageDecimals have
        // to be in upper case to match.
        if (rules.pageDecimals.contains(key)) {
            CubeField* f = Cube->addField(field.name(), field.name(), CubeOrientation::Page);
            f->setNumberFormat(rules.moneyFormat);
            f->setCaption(field.displayLabel());
            f->setWidth(float(displayWidth(field)));
            continue;
        }
        struct Derived {
            const char16_t* name;
            const char16_t* source;
        };
        // These columns are computed by formula from summed amounts and quantities, because unit
        // prices and percentages can't be added up. With JE 80 and BZJE 100, ZK gives (80/100)*100
        // = 80.
        static constexpr Derived derived[] = {{u"PRICE", u"CASEJE/SL"},
                                              {u"BZJ", u"BZJE/SL"},
                                              {u"DJ", u"JE/SL"},
                                              {u"ZK", u"(JE/BZJE)*100"}};
        QString source = field.name();
        bool calculated = false;
        for (const Derived& d : derived)
            if (key == QStringView(d.name)) {
                source = QString::fromUtf16(d.source);
                calculated = true;
            }
        // The source is the formula for a derived field and the column name for the others, while
        // the field name stays the data set's in both cases. The feeds rely on this difference.
        CubeField* f = Cube->addField(source, field.name(), CubeOrientation::Data);
        if (calculated)
            markCalculated(f);
        const bool money = calculated || key == u"JE" || key == u"BZJE" || key == u"CASEJE";
        // The count format is tested first because ZK is also calculated and would otherwise take
        // the money format. SL takes the count format too, and a decimal that fits no case takes
        // otherFormat.
        f->setNumberFormat(key == u"ZK" || key == u"SL" ? rules.countFormat
                           : money                      ? rules.moneyFormat
                                                        : rules.otherFormat);
        f->setName(field.name());
        f->setCaption(key == u"ZK" ? DiscountCaption : field.displayLabel());
        f->setWidth(float(displayWidth(field)));
    }
}

// Returns whether saved rows were found, not whether loading went through. If the query fails the
// result is false; if adding a field fails after rows were found, it is still true.
bool loadLayout(kv::Cube* Cube, kv::DataSet* DataQuery, kv::DataSet* LayoutQuery, const QString& ListName,
                const QString& Mode, bool withDefaults, const CubeLayoutRules& rules = CubeLayoutRules())
{
    bool found = false;
    try {
        // The old fields go first, so a failure further on leaves the cube without its former
        // layout.
        Cube->clearFields();
        ReopenQuery(LayoutQuery, QStringLiteral("select * from List_view where cListName=\r\n")
                                     + quotedSql(ListName.trimmed()) + QStringLiteral("\r\n order by cFieldType ,ino"));
        if (!LayoutQuery->isEmpty()) {
            found = true;
            addSavedFields(Cube, LayoutQuery, withDefaults, rules);
        } else if (Mode == u"0") {
            addDefaultFields(Cube, DataQuery, ListName, withDefaults, rules);
        }
    } catch (const std::exception&) {
        // the cube keeps the fields added so far
    }
    return found;
}

// Copies a field's settings into a plain record. The area is not part of it; the list of
// CubeLayout that the record goes into tells that.
CubeLayoutField layoutField(const CubeField& f)
{
    CubeLayoutField out;
    out.name = f.name();
    out.source = f.source();
    out.caption = f.caption();
    out.width = f.width();
    out.visible = f.isVisible();
    out.numberFormat = f.numberFormat();
    out.summaryKind = f.summaryKind();
    return out;
}

QVector<CubeLayoutField> layoutFields(const kv::CubeFieldList& list)
{
    QVector<CubeLayoutField> out;
    for (int i = 0; i < list.count(); ++i)
        out.append(layoutField(*list.field(i)));
    return out;
}

// The fed fields in slot order: row, column and page fields, then the data fields that are not
// calculated.
std::vector<CubeField*> fedFields(kv::Cube* Cube)
{
    std::vector<CubeField*> out;
    for (const kv::CubeFieldList& list : {Cube->rowFields(), Cube->columnFields(), Cube->pageFields()})
        for (int i = 0; i < list.count(); ++i)
            out.push_back(list.field(i));
    // The calculated test applies to data fields alone. A row, column or page field marked
    // calculated still takes a slot, so its source must name a column unless missing ones are
    // allowed.
    const kv::CubeFieldList data = Cube->dataFields();
    for (int i = 0; i < data.count(); ++i)
        if (data.field(i)->summaryKind() != kv::CubeSummary::Calculated)
            out.push_back(data.field(i));
    return out;
}

// The feed's gauge: it moves in steps of a two-hundredth, since repainting it for every row cost
// more than feeding the row.
class FeedProgress {
public:
    // With 1000 records the stride is 5; with 50 the division gives 0 and is raised to 1, which
    // also keeps the modulo in step() from dividing by zero.
    explicit FeedProgress(int records) : m_records(records), m_stride(std::max(1, records / 200))
    {
        try {
            m_bar = std::make_unique<Tbarform>();
            m_bar->setCaption(FeedCaption);
            m_bar->ProgressBar1->setPosition(0);
            m_bar->ProgressBar1->setRange(0, records);
        } catch (const std::exception&) {
            // The gauge is optional: without it step() just counts and the feed goes on.
            m_bar.reset();
        }
    }
    void step()
    {
        ++m_done;
        // The second test brings the gauge to its end when the total is no multiple of the stride.
        // With 1099 records the stride is 5, so the last regular move is at 1095 and the final one
        // at 1099.
        if (m_bar && (m_done % m_stride == 0 || m_done == m_records))
            m_bar->ProgressBar1->setPosition(m_done);
    }

private:
    std::unique_ptr<Tbarform> m_bar;
    int m_records;
    int m_stride;
    int m_done = 0;
};

} // namespace

bool LoadCubeLayout(kv::Cube* Cube, kv::DataSet* DataQuery, kv::DataSet* LayoutQuery, const QString& ListName,
                    const QString& Mode)
{
    // With defaults off neither way of adding fields reads the rules, so the default argument is
    // enough.
    return loadLayout(Cube, DataQuery, LayoutQuery, ListName, Mode, false);
}

// Same path as LoadCubeLayout, but the treatment by field name, the subtotal switch and the
// formats in Rules take effect.
bool LoadCubeLayoutWithDefaults(kv::Cube* Cube, kv::DataSet* DataQuery, kv::DataSet* LayoutQuery,
                                const QString& ListName, const QString& Mode, const CubeLayoutRules& Rules)
{
    return loadLayout(Cube, DataQuery, LayoutQuery, ListName, Mode, true, Rules);
}

void SaveCubeLayout(kv::Cube* Cube, kv::DataSet* Query, const QString& ListName)
{
    CubeLayout layout;
    layout.rowFields = layoutFields(Cube->rowFields());
    layout.columnFields = layoutFields(Cube->columnFields());
    layout.pageFields = layoutFields(Cube->pageFields());
    layout.dataFields = layoutFields(Cube->dataFields());
    layout.hiddenFields = layoutFields(Cube->hiddenFields());
    // Calls the overload that takes a CubeLayout, not this function again.
    SaveCubeLayout(layout, Query, ListName);
}

// Feeds by source, so a field's source must name a column of the data set. An empty data set
// leaves the cube untouched and shows no message.
void LoadCubeData(kv::Cube* Cube, kv::DataSet* DataQuery, bool MissingEmpty)
{
    try {
        kv::application().processMessages();
        if (DataQuery->isEmpty())
            return;
        // The fetched columns, found once per feed; a missing one (when allowed) feeds its blank.
        std::vector<kv::Field> columns;
        std::vector<QVariant> blanks;
        for (CubeField* f : fedFields(Cube)) {
            // With MissingEmpty an unknown column gives an invalid field, which the row loop
            // replaces with its blank. Otherwise the lookup goes through fieldByName.
            columns.push_back(MissingEmpty ? DataQuery->findField(f->source()) : DataQuery->fieldByName(f->source()));
            // The blank is 0 in the data area, where values are summed, and an empty text
            // elsewhere.
            blanks.push_back(f->orientation() == CubeOrientation::Data ? QVariant(0) : QVariant(QString()));
        }
        FeedProgress progress(DataQuery->recordCount());
        QVariantList row;
        for (DataQuery->first(); !DataQuery->eof(); DataQuery->next()) {
            row.clear();
            // The column handles are looked up once and read the current record, so they follow
            // next() without a new lookup.
            for (size_t i = 0; i < columns.size(); ++i)
                row.append(columns[i].isValid() ? columns[i].value() : blanks[i]);
            Cube->addRow(row);
            progress.step();
        }
    } catch (const std::exception&) {
        // Rows added before the failure are not taken back here. The gauge is already destroyed,
        // since leaving the try block ends its scope.
        kv::showMessage(QStringLiteral("数据加载出错!"));
    }
}

// Feeds by field name instead of source, and hands over each value as text. There is no allowance
// for missing columns as in LoadCubeData.
void LoadCubeDataByName(kv::Cube* Cube, kv::DataSet* DataQuery)
{
    try {
        if (DataQuery->isEmpty())
            return;
        std::vector<kv::Field> columns;
        for (CubeField* f : fedFields(Cube))
            columns.push_back(DataQuery->fieldByName(f->name()));
        // The number of cube fields that fedFields left out. With 10 fields and 8 fed columns it
        // is 2, so two empty texts at the end bring the row to 10 values.
        const int calculated = Cube->fields().count() - int(columns.size());
        FeedProgress progress(DataQuery->recordCount());
        QVariantList row;
        for (DataQuery->first(); !DataQuery->eof(); DataQuery->next()) {
            row.clear();
            for (const kv::Field& c : columns)
                row.append(c.asString());
            for (int i = 0; i < calculated; ++i)
                row.append(QString());
            Cube->addRow(row);
            progress.step();
        }
    } catch (const std::exception&) {
        kv::showMessage(QStringLiteral("数据加载出错!"));
    }
}
