#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {
class DataSet;
} // namespace kv

// One target row as typed: the year and the twelve months, sent back as a change packet.
class TCustSaleIndexEdit : public kv::Form {
    Q_OBJECT
public:
    TCustSaleIndexEdit();
    ~TCustSaleIndexEdit() override;

    QLineEdit* Edit2; // customer code
    QLineEdit* Edit3; // customer name
    QLineEdit* Edit4; // year
    QWidget* wwData;
    QPushButton* BitBtn1; // 保存
    QPushButton* BitBtn2; // 取消
    kv::DataSet* cds_main;

    void BitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void doClose(kv::CloseAction& action) override;
};
