#pragma once

#include "kv/rtl/Form.h"

class QPushButton;

// The base of the small choosers a caller fills and reads back (the column chooser, the sort
// dialog): a dialog-bordered form centred on the screen when shown, with "确定" (OK) and "取消"
// (Cancel); the descendant places the two buttons in its layout.
class TOkCancelDialog : public kv::Form {
    Q_OBJECT
public:
    ~TOkCancelDialog() override;

    QPushButton* BitBtn1 = nullptr; // 确定
    QPushButton* BitBtn2 = nullptr; // 取消

protected:
    TOkCancelDialog(const QString& name, const QString& caption);

    void doShow() override;
};
