#pragma once

#include <functional>

#include <QString>

namespace kv {
class DataSet;
} // namespace kv

// What "调货" of the batch transfer form hands to the out-store dialog for the current product line
// and receiving warehouse: the inputs it writes back into, the texts of its header boxes, and its
// prepared lists (the candidate sending warehouses with xz and ydcs, the area types, a copy of the
// current transfer-out rows). The sets belong to the form and live while the dialog is shown.
struct TOutStoreHandOver {
    QString BillNo;
    int ProductLineNo = 0;
    int InStoreNo = 0;
    kv::DataSet* DocOutLines = nullptr;     // all transfer-out rows of the document
    kv::DataSet* DocInStores = nullptr;     // the product line's receiving warehouses, current one current
    kv::DataSet* DocCurrOutLines = nullptr; // the transfer-out rows of that receiving warehouse
    kv::DataSet* DocInLines = nullptr;      // all transfer-in rows of the document
    QString ProductCode;
    QString ProductName;
    QString ColourCode;
    QString ColourName;
    QString SizeCode;
    QString SizeName;
    QString InStoreCode;
    QString InStoreName;
    QString Position;      // "2/3": the receiving warehouse's row and their number
    QString FilterCaption; // "全部"
    kv::DataSet* Warehouses = nullptr; // cds_kys
    kv::DataSet* Areas = nullptr;      // the area types
    kv::DataSet* Lines = nullptr;      // the dialog's line list, a copy of DocCurrOutLines
};

// Shows the out-store dialog modally over a prepared hand-over; its modal result. The dialog's unit
// sets it when its library loads; without one "调货" prepares and shows nothing.
using OutStoreDialog = std::function<int(TOutStoreHandOver&)>;
void SetOutStoreDialog(const OutStoreDialog& dialog);
const OutStoreDialog& outStoreDialog();
