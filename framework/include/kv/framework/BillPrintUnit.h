#pragma once

#include <memory>

#include <QString>
#include <QStringList>

namespace kv {
class DataSet;
namespace report {
class Report;
}
} // namespace kv

// What tells one document kind's printing from another's.
struct TBillPrintKind {
    QString title;       // the report's title; its template is report/<title>.rtm of the program folder
    QString headerTable; // the print counter's table
    QString linesTable;  // the print data's line table (st_PrintTable)
    QString counterField = QStringLiteral("spare8");
    // How the counter is kept: an UPDATE of the header table (an empty counter becomes 1, a refusal
    // shows "打印出错！"), or the header row raised (NULL counting 0) and saved with SaveADODataSet.
    bool counterSavedWithHeader = false;
    // Or the UPDATE sets the new count ("Update <header> set spare8=<n> where rtrim(djbh)='<number>'"),
    // a refusal ending silently.
    bool counterSetsCount = false;
    // The extended export's JE with a discount of 0: SL × DJ, or 0 as the report's.
    bool exportAmountWithoutDiscount = true;
    // The print data's procedure ("exec <procedure> '<lines>','<number>'") answering the pivot with the
    // lines' prices and amounts BZJ, BZJE, DJ and JE itself; empty: st_PrintTable, the prices looked up.
    QString printProcedure = {};
    // A counter saved with the header and refused raises kv::Exception with this text; empty: the
    // print ends silently.
    QString countRefused = {};
};

// The data sets a document form prints from. A print set's property "LookupSources" may name the
// line fields its DJ, ZK and BZJ take ("DJ=DFJ"); each defaults to the field of the same name.
struct TBillPrintSets {
    kv::DataSet* header = nullptr;   // the document list: DJBH and the header fields
    kv::DataSet* lines = nullptr;    // the current document's lines: the prices by ProductID
    kv::DataSet* print = nullptr;    // the report's print data
    kv::DataSet* products = nullptr; // ProductName by ProductID
    kv::DataSet* colours = nullptr;  // the colour name GGMC by its code GGDM
};

// Printing of the current document of a form: the print data (the size pivot of the document's
// lines through st_PrintTable with the header's, the lines' and the product's fields), the report
// on it with its template, the preview, the designer and the header's print counter.
class TBillPrint {
public:
    TBillPrint(TBillPrintKind kind, TBillPrintSets sets);
    ~TBillPrint();
    TBillPrint(const TBillPrint&) = delete;
    TBillPrint& operator=(const TBillPrint&) = delete;

    const TBillPrintKind& kind() const { return m_kind; }
    kv::report::Report& report();

    // The template (a missing or unreadable one is ignored; not read when readTemplate is false, the
    // report keeping the layout it holds) and the print data; a failure to read the data raises.
    void openPrintData(bool readTemplate = true);
    // Prints without a dialog and counts; print data that cannot be read print nothing and count
    // nothing (the failure raises).
    void printAndCount();
    // Shows the report; counts nothing.
    void preview();
    // While the header is new or edited: "新增、修改单据时，不能进行打印设置！" and false. Otherwise
    // the designer on the print data (opened when it can be read); true.
    bool design();
    // Raises the counter on the server and in the header row (posted and marked saved); false when
    // the header is empty or the server refused.
    bool countPrint();

private:
    TBillPrintKind m_kind;
    TBillPrintSets m_sets;
    std::unique_ptr<kv::report::Report> m_report;
};

// The report's print data on the pivot st_PrintTable answers: DJBH, ProductID, SpProperty1,
// WZ1-WZ25, SL; the header's fields by DJBH (hidden: one value on every row), DJ, ZK and BZJ from
// the lines, ProductName, GG1MC; JE = SL × DJ ÷ ZK (0 when ZK is 0) and ZKJE = SL × DJ.
void DeclareBillPrintFields(kv::DataSet& print, const TBillPrintSets& sets);
// The same for a print procedure's answer, which brings BZJ, BZJE, DJ and JE itself.
void DeclareProcedurePrintFields(kv::DataSet& print, const TBillPrintSets& sets);
// The size-grid exports' rows in the order they read them: DJBH and eleven header fields, ProductID,
// GG1MC, WZ1-WZ25, then SL, with prices DJ, JE, ZK and ZKJE, the colour code last.
// priceFields named: with prices, those fields of the print procedure's answer (decimals) in their
// order in place of DJ, JE, ZK and ZKJE.
void DeclareSizeGridExportFields(kv::DataSet& rows, const TBillPrintSets& sets, bool withPrices,
                                 bool amountWithoutDiscount, const QStringList& priceFields = {});

// The standard Excel format of a document's lines: the header lines, the columns' titles (their
// display labels), one row per line (numbers as numbers, NULL empty), the footer lines; an .xls of
// one sheet. A column "ProductName" reads the lines' field SPMC when they have one. Raises
// kv::EInOutError when the file cannot be written.
void ExportBillLinesToXls(kv::DataSet& lines, const QString& path, const QString& sheetName, const QStringList& heads,
                          const QStringList& columns, const QStringList& feet);
// The standard Excel format of the current document, to a file asked for with the save dialog
// (cancelled: nothing): the lines cloned into copy and written with the header lines title,
// "单据编号:", "单据日期：", firstPartyLabel + DM1MC and secondPartyLabel + DM2MC and the footer
// lines "制单人:", "制单日期:", "验收人:", "验收日期:" of the current header.
void ExportBillToXls(kv::DataSet& header, kv::DataSet& lines, kv::DataSet& copy, const QString& title,
                     const QString& firstPartyLabel, const QStringList& columns,
                     const QString& secondPartyLabel = QStringLiteral("仓库："));
