#pragma once

#include <functional>

#include <QPointer>
#include <QString>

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
