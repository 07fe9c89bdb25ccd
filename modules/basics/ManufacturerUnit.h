#pragma once

#include "kv/codelist/CodeListUnit.h"

class QCheckBox;

namespace kv {
class DBButtonEdit;
class DBCheckBox;
class DBLookupCombo;
class DBNumberEdit;
} // namespace kv

// The suppliers and manufacturers (SupplierList) with their channel, area, class, price column,
// discount and contact data. Enter saves while the form itself holds the focus.
class TManufacturer : public TCodeListForm {
    Q_OBJECT
public:
    TManufacturer();

    kv::DBButtonEdit* RZB1;          // 渠道
    kv::DBButtonEdit* RZB2;          // 区域
    kv::DBLookupCombo* cxDBLookupC1; // 厂商类别
    kv::DBLookupCombo* cxDBLookupC2; // 价格选择
    kv::DBNumberEdit* RZ3;           // 折扣
    kv::DBCheckBox* RZChk1;          // 停用
    kv::DataSet* Route;
    kv::DataSet* Area;
    kv::DataSet* SupplierClass;
    kv::DataSet* PriceList;
    // The find panel of its own.
    QCheckBox* CheckBox1; // 所属渠道
    QComboBox* LookupRoute;
    QCheckBox* CheckBox2; // 区域
    QComboBox* LookupArea;
    QCheckBox* CheckBox3; // 类别
    QComboBox* LookupClass;
    QCheckBox* CheckBox4; // 厂商代码
    QLineEdit* Edit1;
    QCheckBox* CheckBox5; // 厂商名称
    QLineEdit* Edit2;
    QPushButton* RzBitBtn2; // 查找
    QPushButton* RzBitBtn3; // 取消

    void RZB1ButtonClick();
    void RZB2ButtonClick();
    void RzBitBtn2Click();
    void RZ3Exit();

protected:
    void checkFields() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const QString& caption, const QString& sql, const char* codeField, const char* nameField);
};
