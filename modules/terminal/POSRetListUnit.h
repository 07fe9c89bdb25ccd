#pragma once

#include "POSConsignmentUnit.h"

// The terminal return bill (ZT): goods that customers brought back to one of the brand's own shops;
// the sales bill's form on the return tables, accepted into the shop's warehouse or stopped.
class TPOSRetList : public TPOSConsignment {
    Q_OBJECT
public:
    TPOSRetList();
    ~TPOSRetList() override;

protected:
    QString listStatement() override;
    bool asksConnection() const override { return false; }
    void editStarted() override;
};
