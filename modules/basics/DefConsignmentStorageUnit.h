#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The condition (" where ...") every caller sets before creating the chooser; it keeps its value.
extern QString StorageChooserCondition;

// The warehouse chooser: one warehouse of StorageList under the caller's condition; after OK the
// current row of ADO_Main holds storageID and storageName.
class TDefConsignmentStorage : public kv::Form {
    Q_OBJECT
public:
    TDefConsignmentStorage();

    void SetChooserCaption(const QString& caption);

    QLineEdit* Edit1;
    QPushButton* RzBitBtn1;
    QPushButton* RzBitBtn2;
    QPushButton* RzBitBtn3;
    kv::DataGrid* DBGridEh1;
    kv::DataSet* ADO_Main;
    kv::DataSet* StorageList;

    void RzBitBtn1Click(); // 定位
    void RzBitBtn2Click(); // 确定
    void DBGridEh1DblClick();
    void RzBitBtn3Click(); // 退出

protected:
    void doShow() override;

private:
    QString m_caption;
};
