#pragma once

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "选择费用科目": the cost items, each ticked with its amount (positive here, the bill takes its
// negative) and explanation.
class TfrmSelCI : public kv::Form {
    Q_OBJECT
public:
    explicit TfrmSelCI(QWidget* parent = nullptr);
    ~TfrmSelCI() override;

    kv::DataSet* cds; // SEL, CIDM, CIMC, AMT, Remarks
    kv::DataGrid* DBGridEh1;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnAll;
    QPushButton* btnNone;

    void btnOkClick();
    void tickAll(bool on);

protected:
    void doShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
