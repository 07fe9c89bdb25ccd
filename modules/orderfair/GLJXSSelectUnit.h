#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "关联经销商选择": one ordering party among the current fair's participants in use. On OK exactly
// one row is ticked and Temp stands on it. The caller creates, shows and frees it.
class TfrmSelectGLJXS : public kv::Form {
    Q_OBJECT
public:
    explicit TfrmSelectGLJXS(QWidget* parent = nullptr);
    ~TfrmSelectGLJXS() override;

    kv::DataSet* Temp;
    kv::DataSet* Route;
    kv::DataSet* Area;
    kv::DataSet* StorageClass;
    QLineEdit* edtCode;
    QLineEdit* edtName;
    QPushButton* btnQuery;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    kv::DataGrid* DBGridEh1;

    void btnQueryClick();
    void btnOKClick();
    void toggle();

protected:
    void doShow() override;
};
