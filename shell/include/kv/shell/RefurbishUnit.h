#pragma once

#include "kv/rtl/Form.h"

class QLabel;

// The refresh window: a borderless 334 by 61 window on top of the others, centred on the main
// window, whose blue label shows the table being loaded. At most one exists; closing frees it.
class TRefurbish : public kv::Form {
    Q_OBJECT
public:
    TRefurbish();
    ~TRefurbish() override;

    QLabel* bsSkinStdLabel1 = nullptr;

protected:
    void doClose(kv::CloseAction& action) override;
};

// The refresh window now open; nullptr when none.
TRefurbish* currentRefurbish();

// The menu's refresh of the cache tables: shows the refresh window, downloads every cache table
// again (mode "2") and closes the window; the outcome is not reported.
void RefreshCacheTables();
