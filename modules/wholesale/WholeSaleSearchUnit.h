#pragma once

#include <QString>

#include "kv/docsearch/BDSearchesUnit.h"

// "单据查找" of the six wholesale document forms: the shared document search with the wholesale
// variant (dealers as the first party, the numbers standing alone). One instance in the module.
class TWholeSaleSearch : public TBDSearches {
    Q_OBJECT
public:
    TWholeSaleSearch();
    ~TWholeSaleSearch() override;
};

// The wholesale forms' "查找": a window serving another form closes, the window is made when there is
// none, takes the form's context, is prepared for its kind and shown maximised.
void OpenWholeSaleSearch(const QString& billKindName, const TDocSearchContext& context);
// Closes the window when it serves the form of that name.
void CloseWholeSaleSearchFor(const QString& owner);
