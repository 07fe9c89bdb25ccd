#pragma once

#include "AdjustBillUnit.h"

// The product cost adjustment document "CB": new cost prices, applied to the product list by the
// server once the document is checked. A line takes the typed code as it is.
class TUpdateProductCost : public TAdjustBillForm {
    Q_OBJECT
public:
    TUpdateProductCost();
    ~TUpdateProductCost() override;

    QLineEdit* cxTextEdit7 = nullptr; // 成本单价

    void cxButtonEdit1KeyDown() override;
    void RzBitBtn4Click() override;

protected:
    QString headerTable() const override { return QStringLiteral("CostAdjustList"); }
    QString linesTable() const override { return QStringLiteral("CostAdjustListMX"); }
    QString lineColumns() const override { return QStringLiteral("DJBH,ProductID,CostPrice"); }
    QString numberKey() const override { return QStringLiteral("CB"); }
    QString listLoadLog() const override { return QStringLiteral("CostAdjustList信息加载错误"); }
    QString deleteQuestion() const override { return QStringLiteral("当前商品成本调整单将被删除，请确认是否继续"); }
    QList<ButtonRight> buttonRights() const override;
    bool applyChecked(const QString& number) override;
    void ClearLineEntry() override;
    bool entryFieldsFollowState() const override { return false; }
    void SetEditorsReadOnly() override;
};
