#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TWholeSaleBoxUpList;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "装箱明细导入": the source lines that still have an unboxed quantity, ticked into the open box-up
// list's current box; the confirmation raises the source lines' boxed quantity.
class TBoxUpSelectTerm : public kv::Form {
    Q_OBJECT
public:
    explicit TBoxUpSelectTerm(TWholeSaleBoxUpList& boxUpList);
    ~TBoxUpSelectTerm() override;

    QString BoxUpBillNo;
    bool Busy = false;
    double PreviousQuantity = 0;

    kv::DataSet* dx_main = nullptr;
    kv::DataSet* TempCDS1 = nullptr; // the box's lines, shared with the box-up list
    kv::DataGrid* DBGridEh1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;
    QCheckBox* cxCheckBox1 = nullptr; // 全部
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QPushButton* RzBitBtn3 = nullptr; // 定位

    // Fills the offered lines from the source lines with an unboxed quantity.
    void Prepare();
    void DBGridEh1DblClick();
    void cxCheckBox1Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void quantityChanged();
    void addToBox();
    int boxLineOfRow();
    TWholeSaleBoxUpList& m_list;
    bool m_reverting = false;
};

// Opens the dialog modally over the box-up list's current box.
void OpenBoxUpSelectTerm(TWholeSaleBoxUpList& boxUpList);
// The open dialog, or none.
TBoxUpSelectTerm* BoxUpSelectTerm();
