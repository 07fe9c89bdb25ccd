#pragma once

#include "PurchaseRetBaseUnit.h"

// The purchase return application (CA): the list of the period, the search panel's query, stop.
class TPurchaseRetAppList : public TPurchaseRetBase {
    Q_OBJECT
public:
    TPurchaseRetAppList();
    ~TPurchaseRetAppList() override;

    void baseRzBitBtn8Click() override;
    void StopClick();

protected:
    void doShow() override;
    void loadList() override;

private:
    bool m_shown = false;
    // Reads the headers into the list with its display suspended, then loads the current lines once.
    void openList(const QString& sql);
    void maskPrices();
};
