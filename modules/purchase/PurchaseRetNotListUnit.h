#pragma once

#include "PurchaseNoticeBaseUnit.h"

// The purchase return notice (CN): from a checked return application, executed into returns.
class TPurchaseRetNotList : public TPurchaseNoticeBase {
    Q_OBJECT
public:
    TPurchaseRetNotList();
    ~TPurchaseRetNotList() override;
};
