#pragma once

#include "ProduceBillU.h"

// The production return (PO): made from a checked return notice, sent out of the warehouse (the send
// books the lines out of DM2).
class TProduceRetList : public TProduceBill {
    Q_OBJECT
public:
    TProduceRetList();
    ~TProduceRetList() override;
};
