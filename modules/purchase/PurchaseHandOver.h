#pragma once

#include <functional>

#include <QPointer>
#include <QString>

class QLineEdit;

namespace kv {
class DataSet;
}

// What a purchase document form hands to the module's document search window: the base SQL text of
// its list (with the operator's warehouse restriction), the header set that receives the documents
// found and the form's name. The search window (added with the purchase search) installs
// ShowDocumentSearch, which gets the kind's title (BillKindName) and prepares itself for it
// (ApplyBillKind), and CloseDocumentSearch; without them the hand-over is only filled.
extern QString SearchBaseSQL;
extern QPointer<kv::DataSet> SearchResultDataSet;
extern QString SearchOwner;
extern std::function<void(const QString& billKindName)> ShowDocumentSearch;
extern std::function<void()> CloseDocumentSearch;

// What a purchase document form hands to the size/colour entry of one product before showing it.
struct TInputDeltaHandOver {
    QString productId;
    kv::DataSet* lines = nullptr;
    kv::DataSet* header = nullptr;
    QString documentNumber;
    double standardPrice = 0; // a blank field hands over 0
    double discount = 0;
    double unitPrice = 0;
    QLineEdit* discountEdit = nullptr; // the line entry's discount field, or none
    QString supplierCode;
    QString supplierName;
    QString storageCode;
    QString storageName;
    QString historyCaption;
    QString historyView;
    QString stockKind;
    int entryState = 0;
};

// The last hand-over, and the entry that shows it modally (installed by the size/colour entry;
// without it nothing is shown).
extern TInputDeltaHandOver InputDeltaHandOver;
extern std::function<void(const TInputDeltaHandOver&)> ShowInputProductDelta;
