#pragma once

#include "kv/shell/PosBusinessDialog.h"

// The business-day end dialog "结束营业": a clerk closes the terminal's day on the server. At most one
// exists; closing frees it.
class TEndPosBussiness : public TPosBusinessDayDialog {
    Q_OBJECT
public:
    TEndPosBussiness();
    ~TEndPosBussiness() override;

    void RzBitBtn1Click() override;
};

// The end dialog now existing; nullptr when none.
TEndPosBussiness* EndPosBussiness();

// The business-day end dialog of the menu entry "结束营业": created when none exists, shown modally.
void ShowEndPosBussiness();
