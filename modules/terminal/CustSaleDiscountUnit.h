#pragma once

#include <QString>
#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QCheckBox;
class QComboBox;
class TStatCube;

namespace kv {
class DataSet;
}

// "商场销售折扣情况": the malls' sales of two months in the pivot, by shop nature, ABC class, mall,
// salesman, season, month, week and day, with the pieces, the standard amount, the amount and the
// discount the pivot computes from them; optionally each month with the products of its own year.
class TFrmCustSaleDiscount : public TStatWindow {
    Q_OBJECT
public:
    TFrmCustSaleDiscount();
    ~TFrmCustSaleDiscount() override;

    TStatCube* Cube = nullptr;
    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* Operator = nullptr; // the operator lookup
    QComboBox* ComboBox1 = nullptr;  // first year
    QComboBox* ComboBox2 = nullptr;  // first month
    QComboBox* ComboBox3 = nullptr;  // second year
    QComboBox* ComboBox4 = nullptr;  // second month
    QCheckBox* chk1 = nullptr;       // 年度商品对比
    QAction* N1 = nullptr;           // 显示格式
    QAction* N2 = nullptr;           // 保存格式
    QAction* N3 = nullptr;           // 清除格式
    QString SecondYearFilter;
    QStringList ExportTitleLines;
    const QString LayoutName = QStringLiteral("商场销售折扣情况");

    void RzBitBtn1Click() override;
    void chk1Click();
    void N3Click();

protected:
    void doShow() override;

private:
    void buildLayout(bool second);
    void run();
    bool m_busy = false;
};
