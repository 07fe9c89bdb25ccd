#pragma once

#include "kv/shell/PosBusinessDialog.h"

// The business-day begin dialog "前台收银初始化": a clerk opens the terminal's day on the server; the
// answer is kept in the main window's PosBusinessResult. At most one exists; closing frees it.
class TBeginPosBussiness : public TPosBusinessDayDialog {
    Q_OBJECT
public:
    TBeginPosBussiness();
    ~TBeginPosBussiness() override;

    void RzBitBtn1Click() override;
};

// The begin dialog now existing; nullptr when none.
TBeginPosBussiness* BeginPosBussiness();

// The business-day begin dialog of the menu entry "开始营业": created when none exists, shown modally.
void ShowBeginPosBussiness();
