#pragma once

#include "kv/rtl/Form.h"

class QKeyEvent;

// The small base of the promotion dialogs and the template editor: Esc closes the form, from
// whichever of its controls the key comes.
class TfrmBaseForm : public kv::Form {
    Q_OBJECT
public:
    explicit TfrmBaseForm(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Watches the keys of the form's controls; a derived form calls it once its controls exist.
    void previewKeys();
};
