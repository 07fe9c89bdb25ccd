#pragma once

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The special-sale scheme picker "方案选择": every scheme with its period and type; OK needs a
// row, whose SchemeID and TJLX the caller reads from ADO_Scheme.
class TfrmSelFA : public kv::Form {
    Q_OBJECT
public:
    explicit TfrmSelFA(QWidget* parent = nullptr);

    kv::DataSet* ADO_Scheme;
    kv::DataGrid* DBGridEh1;
    QPushButton* BitBtn1; // 确定
    QPushButton* BitBtn2; // 取消

    void BitBtn1Click();

protected:
    void doShow() override;
};
