#pragma once

#include "kv/rtl/Form.h"

namespace kv {
class ProgressBar;
}

// The progress window of Excel export and import and of cube loading: 420 by 48 client pixels,
// centred on the main window, visible once created. The caller may replace the caption, sets the
// gauge's maximum to the rows to process, adds 1 per row and closes it; closing frees it.
class Tbarform : public kv::Form {
    Q_OBJECT
public:
    Tbarform();
    ~Tbarform() override;

    kv::ProgressBar* ProgressBar1 = nullptr;

protected:
    void doClose(kv::CloseAction& action) override;
};
