#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "按箱验收": the box-up lists of one delivery or return accepted one box at a time with the
// quantity found in it; prints the boxes whose received quantity differs.
class TAcceptByBox : public kv::Form {
    Q_OBJECT
public:
    explicit TAcceptByBox(QWidget* owner = nullptr);
    ~TAcceptByBox() override;

    QString RelatedBillNo;

    kv::DataSet* ADO_BoxUpList = nullptr;
    kv::DataSet* ADO_Print = nullptr;
    kv::DataSet* ADO_Delta = nullptr;
    kv::DataGrid* cxGrid1DBTableView1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;     // 装箱单号
    QSpinBox* cxSpinEdit1 = nullptr;      // 收获数量
    QPushButton* RzBitBtn1 = nullptr;     // 验收
    QPushButton* RzBitBtn2 = nullptr;     // 退出
    QToolButton* RzMenuButton1 = nullptr; // 单据操作

    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void N1Click(); // 打印
    void N2Click(); // 浏览
    void N3Click(); // 打印设置

protected:
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool openPrint();
};
