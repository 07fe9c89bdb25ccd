#pragma once

#include "ProduceBillU.h"

// The production receipt (PE): made from a checked receipt notice, accepted into the warehouse (the
// acceptance books the lines into DM2).
class TP_ProduceInStorage : public TProduceBill {
    Q_OBJECT
public:
    TP_ProduceInStorage();
    ~TP_ProduceInStorage() override;

    kv::DBEdit* RZ4 = nullptr; // 关联通知
};
