#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kv {
class CheckListBox;
class DataSet;
} // namespace kv

// The package detail row "自定义套餐": the values of the eight product properties a row admits,
// its package price, quantity and whether it is a required item.
class TSelRegMx : public kv::Form {
    Q_OBJECT
public:
    explicit TSelRegMx(QWidget* parent = nullptr);

    kv::DataSet* DetailDataSet = nullptr; // the caller's detail rows: the widths of SpProperty1-8
    QString PropertyCodes[8];             // ticked codes, each followed by ","
    QString PropertyNames[8];
    QGroupBox* RzGroupBox[8];
    kv::CheckListBox* CheckListBox[8];
    QLineEdit* edtDJ;
    QLineEdit* edtSL;
    QCheckBox* chkIsReq;    // 套餐必选项
    QPushButton* RzBitBtn1; // 确定
    QPushButton* RzBitBtn2; // 退出

    void CheckListBoxClickCheck(int property);
    void RzBitBtn1Click();

private:
    QString m_names[8]; // the properties' names
};
