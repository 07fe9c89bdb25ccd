/*
 * Gives the print and export sets of a bill their fields, fills the print set, prints or previews
 * the report, and writes bill lines to xls files. The Declare functions close a set and rebuild
 * its fields; the set is opened afterwards, so queried columns stand beside lookups into the
 * header, line, product and colour sets. In TBillPrint, openPrintData does both steps for
 * printing, preview and design, and printAndCount then goes on to countPrint. The xls writers are
 * a separate path that walks the lines directly. TBillPrint keeps only the pointers in
 * TBillPrintSets, so those sets must outlive it.
 */
#include "kv/framework/BillPrintUnit.h"

#include <exception>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/XlsFile.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

namespace {

using kv::FieldType;

// The type is listed here because a lookup may be declared while the header is closed and cannot
// be asked for it.
struct HeaderField {
    const char* name;
    FieldType type;
};

// The header's fields the report shows.
const HeaderField ReportHeaderFields[] = {
    {"QDMC", FieldType::String},       {"DJRQ", FieldType::DateTime},      {"DM1MC", FieldType::String},
    {"DM2MC", FieldType::String},      {"DM3MC", FieldType::String},       {"ZDR", FieldType::String},
    {"ZDRQ", FieldType::DateTime},     {"Accepter", FieldType::String},    {"AccTime", FieldType::DateTime},
    {"Checker", FieldType::String},    {"CheckTime", FieldType::DateTime}, {"Sender", FieldType::String},
    {"SendTime", FieldType::DateTime}, {"Remark", FieldType::String},
};

// The eleven header fields the size-grid exports read after DJBH, in their order.
const HeaderField ExportHeaderFields[] = {
    {"QDMC", FieldType::String},     {"DJRQ", FieldType::DateTime},    {"DM1MC", FieldType::String},
    {"DM2MC", FieldType::String},    {"ZDR", FieldType::String},       {"ZDRQ", FieldType::DateTime},
    {"Accepter", FieldType::String}, {"AccTime", FieldType::DateTime}, {"Checker", FieldType::String},
    {"Sender", FieldType::String},   {"Remark", FieldType::String},
};

// The line field a price lookup takes ("DJ=DFJ" in the set's LookupSources).
QString lookupSource(const kv::DataSet& set, const QString& name)
{
    // Names match without regard to case. With "DJ=DFJ" in the list, DJ is read from DFJ; a price
    // without a pair is read from the line field of its own name.
    for (const QString& pair : set.property("LookupSources").toStringList())
        if (pair.section(u'=', 0, 0).compare(name, Qt::CaseInsensitive) == 0)
            return pair.section(u'=', 1);
    return name;
}

void addHeaderLookup(kv::DataSet& set, const TBillPrintSets& sets, const HeaderField& h, bool visible)
{
    // The row's DJBH finds the header row, and the field of the same name is taken from it. A
    // closed header cannot be checked for the field, so the lookup is declared anyway.
    const QString name = QString::fromLatin1(h.name);
    kv::DataSet* header = sets.header;
    if (header->isActive() && !header->findField(name).isValid())
        return; // a header without that field
    set.addLookupField(name, h.type, 60, header, QStringLiteral("DJBH"), QStringLiteral("DJBH"), name)
        .setVisible(visible);
}

void addPriceLookup(kv::DataSet& set, const TBillPrintSets& sets, const char* price)
{
    // The key is ProductID alone, so the rows of one product share a price whatever their colour.
    const QString name = QString::fromLatin1(price);
    set.addLookupField(name, FieldType::Float, 0, sets.lines, QStringLiteral("ProductID"), QStringLiteral("ProductID"),
                       lookupSource(set, name));
}

void addColourName(kv::DataSet& set, const TBillPrintSets& sets)
{
    set.addLookupField(QStringLiteral("GG1MC"), FieldType::String, 20, sets.colours, QStringLiteral("SpProperty1"),
                       QStringLiteral("GGDM"), QStringLiteral("GGMC"));
}

void addSizeFields(kv::DataSet& set)
{
    // All the places WZ1 to WZ25 are declared, however few of them a product uses.
    for (int p = 1; p <= 25; ++p)
        set.addDataField(QStringLiteral("WZ%1").arg(p), FieldType::Int32);
    set.addDataField(QStringLiteral("SL"), FieldType::Int32);
}

// JE by the discount (sl × dj ÷ zk; with zk 0 sl × dj or 0), ZKJE = sl × dj.
void calculateAmounts(kv::DataSet& set, bool undiscountedWhenZero)
{
    // With SL 10, DJ 80 and ZK 0.8, JE is 1000 and ZKJE 800. With ZK 0, JE is 800 if
    // undiscountedWhenZero is set and 0 if not. The flag is captured by value because the handler
    // runs after this function has returned. It finds its fields by name, so all five must be
    // declared on the set.
    set.setOnCalcFields([undiscountedWhenZero](kv::DataSet& s) {
        const double sl = s.fieldByName(u"SL").asFloat();
        const double dj = s.fieldByName(u"DJ").asFloat();
        const double zk = s.fieldByName(u"ZK").asFloat();
        s.fieldByName(u"JE").setFloat(zk != 0 ? sl * dj / zk : (undiscountedWhenZero ? sl * dj : 0));
        s.fieldByName(u"ZKJE").setFloat(sl * dj);
    });
}

QString headerNumber(kv::DataSet& header)
{
    // A closed or empty header gives an empty number instead of a failed field access.
    return header.isActive() && !header.isEmpty() ? header.fieldByName(u"djbh").asString().trimmed() : QString();
}

// The pivot's own columns: DJBH, ProductID, SpProperty1, the size places and SL.
void declarePivotFields(kv::DataSet& print)
{
    // Closing and clearing first lets the same set be declared again for the next print without
    // doubling its fields.
    print.close();
    print.clearFields();
    print.addDataField(QStringLiteral("DJBH"), FieldType::String, 30);
    print.addDataField(QStringLiteral("ProductID"), FieldType::String, 20);
    print.addDataField(QStringLiteral("SpProperty1"), FieldType::String, 6);
    addSizeFields(print);
}

} // namespace

void DeclareBillPrintFields(kv::DataSet& print, const TBillPrintSets& sets)
{
    declarePivotFields(print);
    // The same on every row: for the template's header, not a column of the built-in table.
    for (const HeaderField& h : ReportHeaderFields)
        addHeaderLookup(print, sets, h, false);
    // calculateAmounts reads DJ and ZK from these lookups, so they have to be there before a row
    // is calculated.
    for (const char* price : {"DJ", "ZK", "BZJ"})
        addPriceLookup(print, sets, price);
    print.addLookupField(QStringLiteral("ProductName"), FieldType::String, 30, sets.products,
                         QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    addColourName(print, sets);
    print.addCalcField(QStringLiteral("JE"), FieldType::Float);
    print.addCalcField(QStringLiteral("ZKJE"), FieldType::Float);
    // On the report, a line whose ZK is 0 shows JE 0; ZKJE still holds SL times DJ.
    calculateAmounts(print, false);
}

void DeclareProcedurePrintFields(kv::DataSet& print, const TBillPrintSets& sets)
{
    declarePivotFields(print);
    // These amounts arrive ready from the procedure as data columns, so this variant needs neither
    // the price lookups nor a calculation handler.
    for (const char* amount : {"BZJ", "BZJE", "DJ", "JE"})
        print.addDataField(QString::fromLatin1(amount), FieldType::Float);
    for (const HeaderField& h : ReportHeaderFields)
        addHeaderLookup(print, sets, h, false);
    print.addLookupField(QStringLiteral("ProductName"), FieldType::String, 30, sets.products,
                         QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    addColourName(print, sets);
}

void DeclareSizeGridExportFields(kv::DataSet& rows, const TBillPrintSets& sets, bool withPrices,
                                 bool amountWithoutDiscount, const QStringList& priceFields)
{
    // The order of the calls below is the order of the fields. Prices come in three forms: none
    // without withPrices, plain data columns when priceFields names them, and otherwise lookups
    // with calculated amounts.
    rows.close();
    rows.clearFields();
    rows.addDataField(QStringLiteral("DJBH"), FieldType::String, 30);
    // Every header field has its place in the export, a blank one where the header lacks it.
    for (const HeaderField& h : ExportHeaderFields) {
        // A calculated field holds the place of a missing header field. The amounts handler writes
        // only JE and ZKJE, so this one stays blank.
        if (sets.header->isActive() && !sets.header->findField(QString::fromLatin1(h.name)).isValid())
            rows.addCalcField(QString::fromLatin1(h.name), h.type);
        else
            addHeaderLookup(rows, sets, h, true);
    }
    rows.addDataField(QStringLiteral("ProductID"), FieldType::String, 20);
    addColourName(rows, sets);
    addSizeFields(rows);
    if (withPrices && !priceFields.isEmpty()) {
        for (const QString& price : priceFields)
            rows.addDataField(price, FieldType::Decimal);
    } else if (withPrices) {
        addPriceLookup(rows, sets, "DJ");
        rows.addCalcField(QStringLiteral("JE"), FieldType::Float);
        addPriceLookup(rows, sets, "ZK");
        rows.addCalcField(QStringLiteral("ZKJE"), FieldType::Float);
        calculateAmounts(rows, amountWithoutDiscount);
    }
    // GG1MC above uses this field as its key. The lookup names its key as text, so the code itself
    // can come last.
    rows.addDataField(QStringLiteral("SpProperty1"), FieldType::String, 6);
}

void ExportBillLinesToXls(kv::DataSet& lines, const QString& path, const QString& sheetName, const QStringList& heads,
                          const QStringList& columns, const QStringList& feet)
{
    // Lines that carry SPMC supply it wherever ProductName is asked for, and the column title then
    // comes from SPMC too.
    const bool productNames = lines.findField(QStringLiteral("SPMC")).isValid();
    const auto fieldOf = [&](const QString& column) {
        return productNames && column.compare(u"ProductName", Qt::CaseInsensitive) == 0 ? QStringLiteral("SPMC")
                                                                                        : column;
    };
    // Both size checks come before saveXlsWorkbook, so an export that cannot fit throws before the
    // save is begun.
    if (columns.size() > kv::excel::XlsMaxColumns)
        throw kv::EInOutError(kv::excel::xlsTooManyColumnsText());
    QList<kv::Field> fields;
    for (const QString& column : columns)
        fields.append(lines.fieldByName(fieldOf(column)));
    // Each sheet has the header lines and the titles; lines past a sheet's go on into further sheets,
    // the footer lines after the last line.
    const int top = static_cast<int>(heads.size()) + 1;
    // ExportBillToXls passes five heads, which makes top 6: heads in rows 0 to 4, titles in row 5,
    // lines from row 6. The check below leaves room for at least one line beside the footer,
    // without which the loop could stop advancing.
    const int perSheet = kv::excel::XlsMaxRows - top;
    if (feet.size() >= perSheet)
        throw kv::EInOutError(kv::excel::xlsTooManyRowsText());
    QList<kv::excel::XlsSheetCells> sheets;
    lines.first();
    const int count = lines.recordCount();
    const int room = perSheet - static_cast<int>(feet.size()); // the lines the last sheet holds
    // Say perSheet is 100 and there are 4 footer lines, so room is 96. Then 250 lines split into
    // 100, 100 and 50. For 98 lines the first sheet takes 96 and the second the last 2 with the
    // footer, since 98 lines would leave too few rows for it. The n == 1 test still gives a bill
    // without lines one sheet with heads, titles and footer.
    for (int first = 0, n = 1, last = 0; first < count || n == 1; first = last, ++n) {
        const int rest = count - first;
        last = first + (rest <= room ? rest : rest <= perSheet ? room : perSheet);
        const bool lastSheet = last >= count;
        // The bounds are captured by value because the loop changes them. Everything else is held
        // by reference, so the writers may run only while this function is active.
        sheets.append(
            {kv::excel::continuedSheetName(sheetName, n), [&, first, last, lastSheet](kv::excel::BiffWriter& w) {
                 int row = 0;
                 for (const QString& line : heads)
                     w.writeLabelAt(row++, 0, line);
                 for (int c = 0; c < fields.size(); ++c)
                     w.writeLabelAt(row, c, fields.at(c).displayLabel());
                 ++row;
                 // Each sheet moves to its own first line, so it does not depend on where the
                 // sheet before it left the cursor.
                 lines.setRecNo(first);
                 for (int r = first; r < last && !lines.eof(); ++r, lines.next(), ++row) {
                     for (int c = 0; c < fields.size(); ++c) {
                         const kv::Field& f = fields.at(c);
                         // Null is tested before the type, so a missing number becomes a blank
                         // cell and not a 0.
                         if (f.isNull())
                             w.writeBlankAt(row, c);
                         else if (kv::isNumericType(f.type()))
                             w.writeNumberAt(row, c, f.asFloat());
                         else if (f.type() == kv::FieldType::DateTime)
                             kv::excel::writeDateAt(w, row, c, f.asDateTime());
                         else
                             w.writeLabelAt(row, c, f.asString());
                     }
                 }
                 // The footer lines after the last line.
                 if (lastSheet)
                     for (const QString& line : feet)
                         w.writeLabelAt(row++, 0, line);
             }});
    }
    kv::excel::saveXlsWorkbook(path, sheets);
}

void ExportBillToXls(kv::DataSet& header, kv::DataSet& lines, kv::DataSet& copy, const QString& title,
                     const QString& firstPartyLabel, const QStringList& columns, const QString& secondPartyLabel)
{
    // The path is asked for first; cancelling the dialog leaves copy as it was.
    const QString path =
        kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls *.XLS)"));
    if (path.isEmpty())
        return;
    const auto text = [&header](const char16_t* field) { return header.fieldByName(field).displayText(); };
    copy.close();
    // The export moves the cursor through every row, so it works on a clone and the current row of
    // lines stays where it is.
    copy.cloneCursor(lines);
    ExportBillLinesToXls(
        copy, path, title,
        {title, QStringLiteral("单据编号:") + text(u"DJBH"), QStringLiteral("单据日期：") + text(u"DJRQ"),
         firstPartyLabel + text(u"DM1MC"), secondPartyLabel + text(u"DM2MC")},
        columns,
        {QStringLiteral("制单人:") + text(u"ZDR"), QStringLiteral("制单日期:") + text(u"ZDRQ"),
         QStringLiteral("验收人:") + text(u"Accepter"), QStringLiteral("验收日期:") + text(u"AccTime")});
}

TBillPrint::TBillPrint(TBillPrintKind kind, TBillPrintSets sets)
    : m_kind(std::move(kind)), m_sets(sets), m_report(std::make_unique<kv::report::Report>())
{
}

// Defined here, where Report is a complete type, as the unique_ptr needs for deleting it.
TBillPrint::~TBillPrint() = default;

kv::report::Report& TBillPrint::report() { return *m_report; }

void TBillPrint::openPrintData(bool readTemplate)
{
    m_report->setDataSet(m_sets.print);
    m_report->setTitle(m_kind.title);
    // The template is found by the report's title, so changing a title also changes which .rtm
    // file is read.
    if (readTemplate)
        m_report->loadTemplate(
            kv::programFile(QString(QStringLiteral("report/") + m_kind.title + QStringLiteral(".rtm"))));
    if (!m_kind.printProcedure.isEmpty()) {
        DeclareProcedurePrintFields(*m_sets.print, m_sets);
        // The procedure gets the lines table and the bill number as two quoted arguments, in that
        // order.
        OpenServerQuery(QStringLiteral("exec ") + m_kind.printProcedure + QLatin1Char(' ')
                            + quotedSql(m_kind.linesTable) + QLatin1Char(',') + quotedSql(headerNumber(*m_sets.header)),
                        QString(), *m_sets.print);
        return;
    }
    DeclareBillPrintFields(*m_sets.print, m_sets);
    OpenPrintTable(*m_sets.print, m_kind.linesTable, headerNumber(*m_sets.header));
}

bool TBillPrint::countPrint()
{
    kv::DataSet& header = *m_sets.header;
    if (!header.isActive() || header.isEmpty())
        return false;
    const kv::Field counter = header.fieldByName(m_kind.counterField);
    // A null or blank counter means the bill has not been counted yet and gives 1; a counter of 3
    // gives 4.
    const bool first = counter.isNull() || counter.asString().trimmed().isEmpty();
    const int printed = first ? 1 : counter.asInteger() + 1;
    if (m_kind.counterSavedWithHeader) {
        header.edit();
        header.fieldByName(m_kind.counterField).setInteger(printed);
        header.post();
        if (!SaveADODataSet(header)) {
            header.cancelChanges(); // the row as it was; the handler ends silently
            // With a countRefused text the refusal reaches the caller as an exception, without one
            // as a plain false.
            if (!m_kind.countRefused.isEmpty())
                throw kv::Exception(m_kind.countRefused);
            return false;
        }
        return true;
    }
    if (m_kind.counterSetsCount) {
        // This form writes the number worked out from the row in memory, where the last form below
        // lets the server add to its own value.
        const QString sql = QStringLiteral("Update %1 set %2=%3 where rtrim(djbh)=")
                                .arg(m_kind.headerTable, m_kind.counterField, QString::number(printed))
                            + quotedSql(headerNumber(header).trimmed());
        if (!CallUpDateTableSTR(sql, QStringLiteral("0")))
            return false;
        header.edit();
        header.fieldByName(m_kind.counterField).setInteger(printed);
        header.post();
        // The server already has the new count, so this row's change is accepted as saved. Only
        // its bookmark is passed, which keeps the call to this one row.
        header.acceptChanges({header.bookmark()});
        return true;
    }
    const QString number = quotedSql(headerNumber(header));
    // In SQL, NULL + 1 is still NULL, so the first print must write 1 outright. The bill number is
    // joined on after arg(), so a percent sign in it cannot be taken for a place marker.
    const QString sql =
        first
            ? QStringLiteral("UPDATE %1 SET %2=1 where djbh=").arg(m_kind.headerTable, m_kind.counterField) + number
            : QStringLiteral("UPDATE %1 SET %2=%2+1 where djbh=").arg(m_kind.headerTable, m_kind.counterField) + number;
    if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        kv::showError(QStringLiteral("打印出错！"));
        return false;
    }
    header.edit();
    header.fieldByName(m_kind.counterField).setInteger(printed);
    header.post();
    header.acceptChanges({header.bookmark()});
    return true;
}

void TBillPrint::printAndCount()
{
    openPrintData();
    // Counting comes after printing, so an exception from print() leaves the counter alone. The
    // result of countPrint is not passed on.
    m_report->print();
    countPrint();
}

void TBillPrint::preview()
{
    openPrintData();
    m_report->preview();
}

bool TBillPrint::design()
{
    if (m_sets.header->isEditing()) {
        kv::messageBox(QStringLiteral("新增、修改单据时，不能进行打印设置！"), QString());
        return false;
    }
    // The report gets its set, title and template before the query runs, so if the query throws,
    // the designer still has the layout to work on.
    try {
        openPrintData();
    } catch (const std::exception&) {
        // the designer opens on what the report has
    }
    m_report->design();
    return true;
}
