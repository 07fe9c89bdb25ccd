#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kv {
class DataGrid;
class DataSet;
class MasterDetailGrid;
class RemoteConnection;
namespace excel {
class ExcelApplication;
class Worksheet;
} // namespace excel
} // namespace kv

// One wrapper per remote method of the application server. Each tests the network, takes the
// application's data module (kv::dataModule()), tests its connection, calls the method by name with
// exactly these arguments (empty texts included) and converts the answer. A Boolean false is an answer,
// not an error. Each wrapper's argument kinds and failure kind are those of the protocol table
// (kv/remote/Protocol.h). Failures raise kv::ERemoteError:
//  - guarded (all not named below): "远程服务器连接错误！", the connection left as it is;
//  - closing (GetDataFromSrvRdt, SaveADOData, NonBusinessDays): the same, after closing the connection;
//  - split (GetDataFromServer): "网络连接已断开,请检查网络配置！..." with the network down,
//    "远程服务器连接错误！..." with the connection closed, "远程服务器连接错误！" when the call fails;
//  - reconnecting (CanDelbaseDoc, UpdateUpBillToDownBillExeNumb, ApplyUpdateMrpData): no tests before
//    the call; a failure runs ReconnectServer, then raises "远程服务器连接错误！".
// D arguments are record-set streams (a whole record set or a change packet). Numbers passed by
// reference on the server's side are taken by value: the client never reads them back.
// The data-packet wrappers replace the whole content of the data set they are given.
// A spare argument is a text of the method that its callers leave empty.

QByteArray CallGetDataFromSrvRdt(const QString& sql, const QString& spare1, const QString& spare2,
                                 const QString& extra);
bool CallSaveADOData(const QByteArray& recordSet, const QString& spare1, const QString& spare2, const QString& spare3,
                     const QString& spare4, const QString& spare5);
bool CallUpDateTableSTR(const QString& sql, const QString& flag);
void GetDataFromServer(kv::DataSet& set, const QString& sql, const QString& spare1, const QString& spare2);
QString CallGetOutNumber(const QString& key);
bool CallGetInNumber(const QString& key, const QString& number);
bool CallCheckOperationState(const QString& number, const QString& stateField, const QString& table);
// The slots as the chain modes fill them ("1" after a notice changed, "0" after a document made from a
// notice, "6" for the completed quantities): the successor's view, the notice's and the order's
// "lines/header", conditions on the order's and on the notice's successors, and on the order's and
// the notice's lines. Mode "1" sends the operator as noticeSuccessors and mode "0" appends "/" and
// the operator to it; modes "4" and "5" send a source table as view and its rows as orderSuccessors.
bool CallUpdateOrderNoticeAmount(const QString& view, const QString& noticeTables, const QString& orderTables,
                                 const QString& orderSuccessors, const QString& noticeSuccessors,
                                 const QString& orderLines, const QString& noticeLines, const QString& mode);
bool CallCheckMoveGoodsUNExcuted(const QString& number);
bool CallMusterFreightCreate(const QString& number, const QString& senderAndOperator, const QString& receiverAndMode,
                             const QString& transitAndDate, const QString& sendingPriceColumn,
                             const QString& receivingPriceColumn, float inDiscount, float outDiscount);
bool CallCheckStandard(const QString& product, const QString& colour, const QString& size);
void CallGetQueryDataFromServer(kv::DataSet& set, const QString& view, const QString& condition, const QString& kind);
bool CallApplyUpdateMaster(const QByteArray& delta, const QString& table, const QString& key1, const QString& key2,
                           const QString& spare1, const QString& spare2);
bool CallApplyUpdateDelta(const QByteArray& delta, const QString& table, const QString& key1, const QString& key2,
                          const QString& key3, const QString& key4, const QString& key5, const QString& key6);
bool CallApplyUpdateMrpData(const QByteArray& delta, const QString& table, const QString& key1, const QString& key2,
                            const QString& key3, const QString& key4, const QString& key5, const QString& key6,
                            const QString& key7, const QString& key8);
bool CallCanDelbaseDoc(qint32 kind, const QString& code, const QString& spare1, const QString& spare2);
bool CallCreateStorageList(const QString& key);
bool CallUpdatetProductPrice(const QString& number);
bool CallUpdatetProductCostPrice(const QString& number);
bool CallUpdateOrderQuitAmount(const QString& code, const QString& spare1, const QString& spare2, const QString& spare3,
                               const QString& table, const QString& number, const QString& spare4);
bool CallStoreClosingProductSign(const QString& year, const QString& month, const QString& spare,
                                 const QString& action);
bool CallMaintenanceBillID(const QString& key, qint16 counter, const QString& spare);
bool CallStoragePLCreate(const QString& number, const QString& date, const QString& warehouse, const QString& scope);
bool CallCreateAdjustData(const QString& number, const QString& date, const QString& channel, const QString& maker,
                          const QString& warehouse, const QString& mode);
bool CallCustAveryDayInOutStockSub(const QString& step, const QString& date);
bool CallProductStockChangeCompList(const QString& step, const QString& periodEnd, const QString& periodStart,
                                    const QString& filter1, const QString& filter2);
// The production chain's CallUpdateOrderNoticeAmount, slot for slot.
bool CallUpdateUpBillToDownBillExeNumb(const QString& view, const QString& noticeTables, const QString& orderTables,
                                       const QString& orderSuccessors, const QString& noticeSuccessors,
                                       const QString& orderLines, const QString& noticeLines, const QString& mode);
bool CallWholeMusterFreightExe(const QString& number, const QString& operatorName, const QString& mode);
void CallWholeMusterFreightExeJudge(kv::DataSet& set, const QString& number, const QString& operatorName,
                                    const QString& spare);
void CallStorageDataAnalyse(kv::DataSet& set, const QString& date, const QString& productCondition,
                            const QString& spare1, const QString& spare2, const QString& warehouseCondition,
                            const QString& kind);
bool CallWholeMixOrdExe(const QString& number, const QString& operatorName);
bool CallNonBusinessDays(const QString& spare, const QString& shops);
QString CallGetLogin(const QString& clerk, const QString& passwordDigest, const QString& terminal);
QString CallBeginPosBusiness(const QString& terminal, const QString& terminalAgain, const QString& clerk,
                             const QString& password);
bool CallEndPosBusiness(const QString& terminal, const QString& terminalAgain, const QString& clerk,
                        const QString& password);

// Connection-first variants for a worker thread that owns its connection.
// No tests, nothing raised: a failure puts "远程服务器连接错误！" into error (empty on success).
void GetDataFromServer(kv::RemoteConnection& connection, kv::DataSet& set, const QString& sql, const QString& spare1,
                       const QString& spare2, QString& error);
// Tests the network and the data module's connection as a guarded wrapper does, then calls through
// the given connection.
bool CallApplyUpdateMaster(kv::RemoteConnection& connection, const QByteArray& delta, const QString& table,
                           const QString& key1, const QString& key2, const QString& spare1, const QString& spare2);

// Record-set routines.

// Runs the SQL on the server and opens the data set on the answer, on its first row. A remote
// failure leaves the data set as it was.
void OpenServerQuery(const QString& sql, const QString& extra, kv::DataSet& set);
// The same, handing back the answer's record-set stream (to be saved as it is).
void OpenServerQuery(const QString& sql, const QString& extra, kv::DataSet& set, QByteArray& answer);
// Posts a pending edit, sends the whole record set with its pending changes; when the server accepts,
// commits every pending change locally. False: the server refused and the changes stay pending.
bool SaveADODataSet(kv::DataSet& set, const QString& t1 = {}, const QString& t2 = {}, const QString& t3 = {},
                    const QString& t4 = {}, const QString& t5 = {});
// The print data of one document through st_PrintTable; every failure raises "远程服务器连接错误！".
void OpenPrintTable(kv::DataSet& set, const QString& lineTable, const QString& number);
// A statistics query through st_GetQueryDataFromServer; a failure closes the connection, runs
// ReconnectServer and raises "远程服务器连接错误！".
void OpenQueryDataFromServer(kv::DataSet& set, const QString& view, const QString& condition, const QString& kind);

// Excel sheet files and their heading steps (rows and columns from 1 in the sheet routines).

// Writes text into a cell and gives it the heading look: centred both ways, wrapped, a continuous
// border, silver interior, font "隶书" in blue; the cell is selected.
void FormatExcelCell(kv::excel::Worksheet& sheet, int row, int column, const QString& text);
// Clears and merges the range between two cells, gives it the heading look and writes text into
// its first cell.
void FormatExcelRange(kv::excel::ExcelApplication& excel, kv::excel::Worksheet& sheet, int row1, int column1, int row2,
                      int column2, const QString& text);
// Rounds half away from zero on the value's decimal text (up to 15 significant digits).
double RoundToDigits(int digits, double value);
// The save dialog's filter of the statistics' and pivots' Excel exports.
extern const QString ExcelSaveFilter; // "Excel 文件 (*.xls)"
// Writes the grid's visible columns of every record as a sheet file chosen with the save dialog
// (saveFilter: its filter; a name without extension gets ".xls"), then opens it in the Excel
// stand-in, adds the title lines and headings from headingRow on (size columns "尺码|..." grouped
// under "尺码"), column widths and a yellow totals row, saves it into that file and shows it. Nothing happens without
// records or when the dialog is cancelled. With displayTexts every cell is written as the text the grid shows (numbers
// in their column's display format); otherwise a number goes as its value, a zero as an empty cell unless
// zerosAsNumbers (the statistics levels' native values, 0 too).
void ExportGridEhToExcel(kv::DataSet& dataSet, kv::DataGrid& grid, const QString& saveFilter, const QString& title,
                         int headingRow, int firstColumn, const QStringList& lines, bool displayTexts = false,
                         bool zerosAsNumbers = false);
// Writes a master-detail grid cell by cell into a new workbook chosen with the save dialog
// (saveFilter): row 1 the master columns' captions (hidden ones too), then each master row as text
// and, when it has child rows, the detail captions and the child rows from column 2 (withheld
// detail fields left out), those rows one outline group; last the master footers' totals under
// their columns. Every cell centred, unwrapped, framed, in the grid's colours and font for titles,
// values and footers. The workbook is saved into the chosen file and shown, also after a failure.
void ExportMasterDetailToExcel(kv::MasterDetailGrid& grid, const QString& saveFilter,
                               const QStringList& withheldDetailFields);
// The parts of a grid column's caption, split at "|" and at blanks, quoted parts kept whole.
QStringList GridCaptionParts(const QString& caption);

// Size-grid exports of one document and the stock-entry template, on the Excel stand-in; the
// workbook is shown unsaved. linesQuery holds the form's print fields (twelve header fields,
// product code, colour name, WZ1..WZn, the exported trailing fields, the colour code last).
void ExportSizeGridToExcel(kv::DataSet& linesQuery, kv::DataSet& sizeQuery, const QString& lineTable,
                           const QString& documentNumber, const QString& title, const QString& secondTitle,
                           const QString& firstPartyLabel, const QString& secondPartyLabel,
                           const QString& locationLabel, const QString& layout);
void ExportSizeGridAmountToExcel(kv::DataSet& linesQuery, kv::DataSet& sizeQuery, const QString& lineTable,
                                 const QString& documentNumber, const QString& title, const QString& secondTitle,
                                 const QString& firstPartyLabel, const QString& secondPartyLabel,
                                 const QString& locationLabel, const QString& layout);
void ExportStockSizeGridToExcel();
// What a module's size-grid export of a document differs in: the amount form's four titles, the print
// rows' procedure (empty: st_PrintTable through OpenPrintTable), the text after the product title in
// the caption, the amount total's field, and the refusal when the workbook cannot be made (empty: the
// workbook's own error).
struct SizeGridExportValues {
    QStringList amountTitles = {QStringLiteral("标准价"), QStringLiteral("标准金额"), QStringLiteral("折扣"),
                                QStringLiteral("实际金额")};
    QString printProcedure;
    QString captionSuffix;
    QString amountTotalField = QStringLiteral("JE");
    QString createFailure;
};
// The size grid of one document with those values; the warehouse line written (layout "1").
void ExportSizeGridWith(kv::DataSet& linesQuery, kv::DataSet& sizeQuery, const QString& lineTable,
                        const QString& documentNumber, const QString& title, const QString& firstPartyLabel,
                        const QString& secondPartyLabel, bool amounts, const SizeGridExportValues& values);
// The letter of sheet column k (1 = "A") from the exports' fixed table of 35 names ("A" to "AI");
// raises kv::EConvertError beyond it.
QString ExcelColumnName(int column);

namespace kv {
class Cube;
}
// Writes the cube's current view (row headings, values rounded to two decimals; cells within 0.001
// of zero left out) as a sheet file chosen with the save dialog, then opens it in the Excel
// stand-in, adds the column headings from headingRow on, the row-field captions and the title
// lines, saves it into that file and shows it. A view of more than 256 columns is refused.
void ExportCubeToExcel(kv::Cube& cube, const QString& saveFilter, const QString& title, int headingRow, int firstColumn,
                       const QStringList& lines);
