#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLabel;
class QPushButton;

// The message box shown while barcodes are scanned: grey, on top, the text in Label1 and a visible
// "OK" that alone closes it; the focus rests on a second "OK" outside the visible area, so the
// Enter of a scanner does not close the box. Its width follows the text (7 pixels per GBK byte).
class TDialog : public kv::Form {
    Q_OBJECT
public:
    TDialog();
    ~TDialog() override;

    QLabel* Label1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // OK
    QPushButton* Button2 = nullptr;   // OK outside the visible area, no action

    // Label width from the text, form width from the label, the visible OK centred.
    void FormPaint();

protected:
    void doShow() override;
};

// Puts the text into the module's message box (created at the first call) and shows it modally;
// returns once the operator clicks "OK".
void ShowDialog(const QString& text);

// The module's message box; nullptr before the first ShowDialog.
TDialog* currentDialog();
