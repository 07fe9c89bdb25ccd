#pragma once

#include <QPointer>

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "单据类型选择": the document kinds of the cached BillList; the chosen prefix goes into the
// opener's editor. Not registered: its opener creates it.
class TGetBillClass : public kv::Form {
    Q_OBJECT
public:
    explicit TGetBillClass(QLineEdit* editor);

    kv::DataGrid* DBGridEh1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 取消
    kv::DataSet* BillList = nullptr;

    void DBGridEh1DblClick();
    void RzBitBtn2Click();

protected:
    void doClose(kv::CloseAction& action) override;

private:
    QPointer<QLineEdit> m_editor;
};

// The one open dialog; cleared when it closes.
extern QPointer<TGetBillClass> GetBillClass;
