#include "PurchaseHandOver.h"

#include "kv/data/DataSet.h"

QString SearchBaseSQL;
QPointer<kv::DataSet> SearchResultDataSet;
QString SearchOwner;
std::function<void(const QString& billKindName)> ShowDocumentSearch;
std::function<void()> CloseDocumentSearch;
