#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLabel;

// The wait window: a borderless cream rectangle of 289 by 42 pixels, on top of other windows and
// centred on the screen, filled by the picture Image/Wait.gif of the program folder when that file
// exists. Each deliverable has its own single wait window.
class TWaitForm : public kv::Form {
    Q_OBJECT
public:
    TWaitForm();
    ~TWaitForm() override;

    QLabel* Image1 = nullptr;
};

// A text that is not blank shows the wait window (created at the first call, reused after) and lets
// it paint before the caller's long call starts; a blank text frees it. The text is never shown.
void ShowWaitMessage(const QString& text);

// The wait window now shown; nullptr when none.
TWaitForm* currentWaitForm();
