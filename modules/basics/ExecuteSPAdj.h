#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "经销商调价单执行": the operator chooses the lines of a customer price document that pass (double click
// toggles), with a remark each; 确定 writes the choices into the document form's lines.
class TCustomerSPAdjExecute : public kv::Form {
    Q_OBJECT
public:
    TCustomerSPAdjExecute();
    ~TCustomerSPAdjExecute() override;

    kv::DataSet* dx_main = nullptr;
    kv::DataSet* LinesDataSet = nullptr; // the calling form's lines
    kv::DataGrid* cxGrid1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QPushButton* cxButton1 = nullptr; // 全部选中
    QPushButton* cxButton2 = nullptr; // 全部不选
    QPushButton* RzBitBtn3 = nullptr; // 定位
    QLineEdit* cxTextEdit1 = nullptr;

    void RzBitBtn1Click();
    void cxGrid1DblClick();
    void setAll(const QString& pass);
    void RzBitBtn3Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
};
