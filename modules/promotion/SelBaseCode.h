#pragma once

#include "BaseForm.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The promotion kind chooser "选择促销类型": the kinds of FA_BaseCode; OK hands back the current row.
class TfrmSelBaseCode : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmSelBaseCode(QWidget* parent = nullptr);

    kv::DataSet* ADS_BaseCode;
    kv::DataGrid* cxGrid1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void btnOKClick();

protected:
    void doShow() override;
};
