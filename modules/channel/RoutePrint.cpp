/*
 * Gives a route form its print, preview, design and Excel export actions, working directly on the
 * form's own data sets. The constructor binds a TBillPrint to those sets, so the form must outlive
 * this object. Failures are treated by document kind: a kind with the delivery flag drops ordinary
 * errors, others pass them on, and an EAbort goes through in both cases except in the print setup.
 */
#include "RoutePrint.h"

#include <exception>

#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtlcore/Exceptions.h"

#include "RouteBaseUnit.h"

TRoutePrint::TRoutePrint(TRouteBase& form) : m_form(form)
{
    const TRouteFormKind& kind = form.kind();
    TBillPrintKind print;
    print.title = kind.caption;
    print.headerTable = kind.headerTable;
    print.linesTable = kind.linesTable;
    m_print = std::make_unique<TBillPrint>(
        print, TBillPrintSets{form.CDS_main, form.CDS_delta, form.Print, form.SpList, form.BarCode_Guige1});
    DeltaPrint = new kv::DataSet(QStringLiteral("DeltaPrint"), &form);
    cds_ExportToExcel = new kv::DataSet(QStringLiteral("cds_ExportToExcel"), &form);
}

// Defined here, where TBillPrint is a complete type, as the unique_ptr needs to delete it.
TRoutePrint::~TRoutePrint() = default;

kv::report::Report& TRoutePrint::report() { return m_print->report(); }

template <typename Step>
void TRoutePrint::guarded(Step step)
{
    // EAbort is caught first so that the delivery rule below cannot swallow it.
    try {
        step();
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception&) {
        if (!m_form.kind().delivery)
            throw;
    }
}

void TRoutePrint::BtnPrintClick()
{
    // The grid is detached while printing and must be attached again on every path, so failures
    // are stored and not thrown at once.
    m_form.DetachMainGrid();
    std::exception_ptr failure;
    bool aborted = false;
    try {
        m_print->printAndCount();
    } catch (const kv::EAbort&) {
        failure = std::current_exception();
        aborted = true;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // The list comes back whatever happened; the print's own failure is the one reported.
    try {
        m_form.AttachMainGrid();
    } catch (const std::exception&) {
        // A failed reattachment is reported only if printing succeeded; otherwise it would hide
        // the earlier failure.
        if (!failure)
            throw;
    }
    // For a delivery kind an ordinary print error ends here, but an abort is still rethrown. For
    // other kinds both are rethrown.
    if (!failure || (!aborted && m_form.kind().delivery))
        return; // the delivery and the return end silently
    std::rethrow_exception(failure);
}

void TRoutePrint::N4Click()
{
    guarded([this] { m_print->printAndCount(); });
}

void TRoutePrint::ToolButton4Click()
{
    guarded([this] { m_print->preview(); });
}

void TRoutePrint::N3Click()
{
    try {
        m_print->design();
    } catch (const std::exception&) {
        // the print setup keeps its failures to itself
    }
}

void TRoutePrint::N1Click()
{
    guarded([this] {
        // The column list is read from the exporter's Fields property at each click, so later
        // changes to it take effect.
        ExportBillToXls(*m_form.CDS_main, *m_form.CDS_delta, *DeltaPrint, m_form.kind().caption,
                        QStringLiteral("终端："), m_form.QExport3XLS1->property("Fields").toStringList());
    });
}

void TRoutePrint::N2Click()
{
    guarded([this] {
        kv::DataSet& rows = *m_form.CDS_PRINT;
        // The size columns must be declared on the rows before the export below reads them.
        // CDS_PRINT takes the place that Print has in the constructor's sets.
        DeclareSizeGridExportFields(
            rows, TBillPrintSets{m_form.CDS_main, m_form.CDS_delta, &rows, m_form.SpList, m_form.BarCode_Guige1}, true,
            true);
        const TRouteFormKind& kind = m_form.kind();
        // An empty header set gives an empty number, so no field is read without a row.
        const QString number =
            m_form.CDS_main->isEmpty() ? QString() : m_form.CDS_main->fieldByName(u"djbh").asString().trimmed();
        ExportSizeGridAmountToExcel(rows, *cds_ExportToExcel, kind.linesTable, number, kind.caption, QString(),
                                    QStringLiteral("渠道仓库:"), QStringLiteral("仓库："), QStringLiteral("库位："),
                                    QStringLiteral("1"));
    });
}
