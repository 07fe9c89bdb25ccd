#pragma once

#include <functional>
#include <initializer_list>

#include <QString>
#include <QStringList>
#include <QVector>

#include "kv/data/Field.h"
#include "kv/framework/StatWindowUnit.h"

class QAction;
class QBoxLayout;
class QLabel;
class QWidget;

namespace kv {
class ButtonEdit;
class DataSet;
class MergedCellGrid;
namespace excel {
class ExcelApplication;
class Worksheet;
} // namespace excel
} // namespace kv

// How a ratio column is computed in node rows and the sum row from the row's own totals.
enum class BandRatioForm {
    Share,      // numerator / denominator, in per cent
    Growth,     // (numerator / denominator - 1), in per cent
    Complement, // 100 less the share in the column to its left
    Quotient,   // numerator / denominator as an amount (an average price); an amount in detail rows too
};

// The header captions of one field: row 0, row 1 (with three header rows) and the last header row;
// nullptr leaves the cell as it is. A merge is placed relative to the field's column.
struct BandCaption {
    const char* name = nullptr;
    const char* band = nullptr;
    const char* subBand = nullptr;
    const char* measure = nullptr;
    int mergeColumn = 0; // added to the field's column
    int mergeRow = -1;   // -1: no merge
    int mergeWidth = 1;
    int mergeHeight = 1;
    bool anyCase = false; // the name is matched without regard to case
};

struct BandRatio {
    const char* name = nullptr;
    BandRatioForm form = BandRatioForm::Share;
    const char* numerator = nullptr; // unused by the complement form
    const char* denominator = nullptr;
};

// A header text the sheet shows in place of the grid's (row: the grid's header row).
struct BandSheetCaption {
    const char* name = nullptr;
    int row = 0;
    const char* text = nullptr;
};

// Table rows made readable.
struct BandMerge {
    int column, row, width, height; // column relative to the field's; row -1: none
};
constexpr BandMerge kNoBandMerge{0, -1, 1, 1};
BandCaption bandCaption(const char* name, const char* band, const char* subBand, const char* measure, BandMerge merge,
                        bool anyCase = false);
BandRatio bandRatio(const char* name, BandRatioForm form, const char* numerator = nullptr,
                    const char* denominator = nullptr);
BandSheetCaption bandSheetCaption(const char* name, int row, const char* text);
// A date box that may be blank (Backspace or its clear); monthBack: one month before the server date.
StatDateBox bandDate(const char* name, const char* caption, bool monthBack);
// A drop-down list starting on its first item.
StatChoice bandChoice(const char* name, const char* caption, std::initializer_list<const char*> items);

// The operator's mall scope: a salesman (a UserList row with Operation 1) sees his own malls;
// otherwise scope and URLB both "1" mean no limit; otherwise the malls of the warehouses he manages.
// The member's fragments take the salesman's code or the operator's code for %1 (quotes doubled).
struct MallScopeTexts {
    QString salesman;
    QString warehouses;
};
QString MallScope(kv::DataSet& query, const MallScopeTexts& texts);
// The same facts, read once, in several wordings.
QStringList MallScopes(kv::DataSet& query, const QVector<MallScopeTexts>& texts);
// The wording over vw_CustomerList the mall analyses send.
MallScopeTexts CustomerListScope();

// How the export's progress window counts: by rows (the header bands as one step per header row,
// then one per data row and one at the end) or by fields (the member's own step before the sheet,
// one per field's header bands and one at the end).
enum class BandExportSteps { Rows, Fields };

// One band-grid analysis's table: everything that differs between the members.
struct BandGridValues {
    StatWindowValues window;
    int headerRows = 3;
    int textColumns = 8;    // the first fields copied as text
    int totalsAbove = 5;    // fields of a higher index are totalled
    int lastLeftColumn = 5; // data columns after it are right-aligned
    int fixedColumns = 8;
    QString firstGroup;
    QString secondGroup;
    QStringList quantityMarks; // a numeric field whose name contains one of these (with case) is a quantity
    QStringList quantityNames; // and these whole names
    QVector<BandCaption> captions;
    QVector<BandRatio> ratios;
    QVector<BandSheetCaption> sheetCaptions;
    std::function<int(int)> width; // of field i's column
    int nodeColumnWidth = 50;
    bool amountTotals = false; // node and sum rows write every total, 0 too, as an amount
    BandExportSteps exportSteps = BandExportSteps::Rows;
};

// The date boxes every member has, from and to.
constexpr char kBandStart[] = "RzDateTimeEdit1";
constexpr char kBandEnd[] = "RzDateTimeEdit2";
// A member's window: its form name, caption and export right, the menu "操作", the run's wait text
// "ddd" with the failure's text, the two date boxes (from one month back).
BandGridValues bandWindow(const char* formName, const char* caption, const char* exportRight);

// The band-grid analyses: the record set, sorted by two key fields, becomes two levels of
// collapsible groups, each headed by a node row with its totals and ratios recomputed from them; a
// one-row sum grid follows under the grid; the header bands come from the member's caption table.
class TBandGridForm : public TStatWindow {
    Q_OBJECT
public:
    explicit TBandGridForm(const BandGridValues& values);
    ~TBandGridForm() override;

    kv::MergedCellGrid* advs = nullptr;
    kv::MergedCellGrid* advsum = nullptr;
    kv::DataSet* CDS_Main = nullptr;
    QAction* N1 = nullptr; // 收缩
    QAction* N2 = nullptr; // 扩展
    QStringList FieldNames;
    QString FirstGroupField;
    QString SecondGroupField;
    QStringList RatioSpecs; // "n/d" per ratio of the table, grid columns

    // Fills both grids from CDS_Main (an empty set leaves them as they are).
    void AddData();
    void AddCol();
    void AddSecNodeValue(int lastRow, int nodeRow, const QString& key);
    void AddFirNodeValue(int lastRow, int nodeRow, const QString& key);
    void AddAdvSumValue();
    // A run's end: no row clears the data rows and the sums and keeps the header; else AddData.
    void ShowResult();
    void EXCEL1Click();
    QString startDate() const; // "yyyy-mm-dd"; empty when blank
    QString endDate() const;

    void RzBitBtn1Click() final;

    // Texts of the grid cells.
    static QString percentText(double percent); // to the nearest whole number, halves to the even one
    static QString amountText(double value);
    static QString totalText(double value); // a quantity total: no decimals when whole

protected:
    // The required filters in the member's order: the first one empty shows its message, takes the
    // focus and answers false.
    virtual bool checkInputs() = 0;
    // The member's server calls into CDS_Main; false ends the run (the member has said why).
    virtual bool fetch() = 0;
    // Before the sheet is built (the member's own file, say).
    virtual void beforeExport() {}
    // After AddCol: header texts and merges that depend on the run.
    virtual void afterColumns() {}
    // The sheet's header text of a grid header cell; by default the grid's, or the table's sheet caption.
    virtual QString sheetHeader(int row, int column) const { return sheetCaption(row, column); }
    // Called from afterColumns: field i (from 0) becomes a ratio of two grid columns for this run.
    void setFieldRatio(int field, BandRatioForm form, int numeratorColumn, int denominatorColumn);
    // The two grouping fields of the next AddData.
    void setGroups(const QString& first, const QString& second);
    // Shows the message, focuses the control, answers false.
    static bool refuse(QWidget* control, const QString& message);
    // A button edit named name in the layout, after its caption when one is given.
    kv::ButtonEdit* addBox(QBoxLayout* layout, const char* name, const char* caption);
    // A captioned group of the window's own choices; its layout.
    QBoxLayout* addGroup(const char* caption);
    // The blinking note above the grid that the operator sees his own malls only.
    QLabel* addScopeNote();
    const BandGridValues& values() const { return m_values; }

private:
    void fillNode(int lastRow, int nodeRow, const QString& key, bool first);
    void fillDetail(int row);
    bool isQuantity(const QString& name) const;
    QString ratioText(int ratio, const kv::MergedCellGrid& grid, int row, int column) const;
    int captionOf(const QString& name) const;
    int columnOf(const char* name) const; // the grid column of a caption-table name; -1 when none
    QString sheetCaption(int row, int column) const;

    BandGridValues m_values;
    int m_tableRatios = 0;  // the table's own ratios; those of setFieldRatio follow
    QVector<int> m_ratioOf; // per field: its ratio in the table, or -1
    QVector<bool> m_dateOf; // per field: rq_star or rq_end
    QVector<bool> m_quantity;
    QVector<kv::Field> m_fields;
    bool m_busy = false;
};
