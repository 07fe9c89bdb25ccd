#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The scheme chooser "选择": the caller's candidate schemes on the left, the chosen ones on the
// right, rows moved one by one or all; OK needs one chosen row.
class TSearchDJBHFrm : public kv::Form {
    Q_OBJECT
public:
    explicit TSearchDJBHFrm(QWidget* parent = nullptr);

    kv::DataSet* Candidates; // filled by the caller: DJBH, ProDescr, Remark
    kv::DataSet* Chosen;
    QLineEdit* edtDJBH;
    QPushButton* btnQuery;
    kv::DataGrid* DBGridEh1; // 待选列表
    kv::DataGrid* DBGridEh2; // 已选列表
    QPushButton* btnAllRight;
    QPushButton* btnRight;
    QPushButton* btnLeft;
    QPushButton* btnAllLeft;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void btnQueryClick();
    void moveRow(kv::DataSet& from, kv::DataSet& to);
    void moveAll(kv::DataSet& from, kv::DataSet& to);
    void btnOKClick();

protected:
    void doShow() override;
};
