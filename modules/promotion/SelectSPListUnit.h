#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The gift picker "请选择礼品": the gifts of vipGifts, found by code or name, marked in the list;
// OK hands back the marked rows (Temp, sel "1").
class TSelectGiftFrm : public kv::Form {
    Q_OBJECT
public:
    explicit TSelectGiftFrm(QWidget* parent = nullptr);

    kv::DataSet* Temp; // sel, Code, Name
    QLineEdit* edtSearch;
    QRadioButton* rbCode;
    QRadioButton* rbName;
    QPushButton* btnQuery;
    kv::DataGrid* DBGridEh1;
    QPushButton* btnAll;
    QPushButton* btnNone;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void load(const QString& condition);
    void btnQueryClick();
    void markAll(const QString& mark);
    void toggleCurrent();
    void btnOKClick();

protected:
    void doShow() override;
};
