/*
 * Connects a shop document form to the framework's bill printing and its two Excel exports. The
 * printer is built once in the constructor from the form's values and data sets, and the three
 * print calls pass straight to it. The exports read the form's values anew at each click.
 * Everything works on the form's own data sets, so the form has to outlive this object.
 */
#include "TerminalPrint.h"

#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/GlobalUnit.h"

#include "TerminalBaseUnit.h"

namespace {

// The standard Excel format's columns, in their order.
const QStringList& exportColumns()
{
    static const QStringList columns =
        QStringLiteral("SPXH,ProductID,ProductName,SpProperty1,GG1MC,SpProperty2,GG2MC,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,"
                       "BZJE,Remark")
            .split(u',');
    return columns;
}

// Hands over the form's own sets, not copies; only the print set varies, Print for printing and
// CDS_PRINT for the size grid.
TBillPrintSets printSets(TTerminalBase& form, kv::DataSet* print)
{
    return {form.CDS_main, form.CDS_delta, print, form.SpList, form.guige1};
}

} // namespace

TTerminalPrint::TTerminalPrint(TTerminalBase& form) : m_form(form)
{
    const TTerminalFormValues& values = form.values();
    TBillPrintKind kind;
    // The title is the template's name without its ending: "bill.rtm" gives "bill". The test is
    // case-sensitive, so other endings stay.
    kind.title = values.reportFile.endsWith(u".rtm") ? values.reportFile.chopped(4) : values.reportFile;
    kind.headerTable = values.headerTable;
    kind.linesTable = values.linesTable;
    m_print = std::make_unique<TBillPrint>(kind, printSets(form, form.Print));
}

TTerminalPrint::~TTerminalPrint() = default;

void TTerminalPrint::printAndCount() { m_print->printAndCount(); }

void TTerminalPrint::preview() { m_print->preview(); }

void TTerminalPrint::design() { m_print->design(); }

void TTerminalPrint::N1Click()
{
    const TTerminalFormValues& values = m_form.values();
    ExportBillToXls(*m_form.CDS_main, *m_form.CDS_delta, *m_form.DeltaPrint, values.exportTitle, values.exportShopLabel,
                    exportColumns(), values.exportWarehouseLabel);
}

void TTerminalPrint::N2Click()
{
    kv::DataSet& rows = *m_form.CDS_PRINT;
    // The fields are declared before the export, which works on these same rows.
    DeclareSizeGridExportFields(rows, printSets(m_form, &rows), true, true);
    const TTerminalFormValues& values = m_form.values();
    // With no header record the number stays empty and no field is read.
    const QString number =
        m_form.CDS_main->isEmpty() ? QString() : m_form.CDS_main->fieldByName(u"djbh").asString().trimmed();
    ExportSizeGridAmountToExcel(rows, *m_form.cds_ExportToExcel, values.linesTable, number, values.exportTitle,
                                QString(), values.gridShopLabel, values.gridWarehouseLabel, QStringLiteral("库位："),
                                QStringLiteral("1"));
}
