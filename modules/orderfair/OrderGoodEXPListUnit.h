#pragma once

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QCheckBox;
class QComboBox;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

// "订货会订单扩展报表": the fairs' order lines per party and product (and colour), a quantity column
// per size position titled from the size axis, the totals and the amounts of the chosen price.
class TOrderGoodEXPList : public TStatWindow {
    Q_OBJECT
public:
    TOrderGoodEXPList();
    ~TOrderGoodEXPList() override;

    QComboBox* cbFair = nullptr;
    kv::ButtonEdit* edtParty = nullptr;   // 订货商选择
    kv::ButtonEdit* edtProduct = nullptr; // 商品选择
    QCheckBox* chkColour = nullptr;       // 选择颜色
    QComboBox* cbPrice = nullptr;         // 吊牌价 | 优惠价
    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* ADOQ = nullptr; // layouts in the local database
    kv::DataGrid* DBGridEh1 = nullptr;
    QAction* N1 = nullptr; // 显示格式
    QAction* N2 = nullptr; // 保存格式
    QAction* N3 = nullptr; // 清除格式

    void RzBitBtn1Click() override;
    // The statement of a run with the boxes as they are.
    QString runStatement() const;

protected:
    void doShow() override;

private:
    void buildColumns();
    void titleClicked(int index, const QString& field);
    QString m_partyCondition;
    QString m_productCondition;
    QString m_sorted;
    bool m_descending = false;
};
