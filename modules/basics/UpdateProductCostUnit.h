#pragma once

#include "BillFormUnit.h"

class QLineEdit;
class QPushButton;

namespace kv {
class ButtonEdit;
class DBEdit;
} // namespace kv

// The product cost adjustment document "CB": new cost prices, applied to the product list by the
// server once the document is checked. A line takes the typed code as it is.
class TUpdateProductCost : public TBillForm {
    Q_OBJECT
public:
    TUpdateProductCost();
    ~TUpdateProductCost() override;

    QToolButton* confirm = nullptr;
    QToolButton* btnLocate = nullptr;
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // product code
    QLineEdit* cxTextEdit1 = nullptr;        // product name
    QLineEdit* cxTextEdit7 = nullptr;        // 成本单价
    QPushButton* RzBitBtn4 = nullptr;        // the line's "保存"
    kv::DataSet* SpList = nullptr;

    void confirmClick();
    void cxButtonEdit1KeyDown();
    void RzBitBtn4Click();

protected:
    QString headerTable() const override { return QStringLiteral("CostAdjustList"); }
    QString linesTable() const override { return QStringLiteral("CostAdjustListMX"); }
    QString lineColumns() const override { return QStringLiteral("DJBH,ProductID,CostPrice"); }
    QString numberKey() const override { return QStringLiteral("CB"); }
    QString listLoadLog() const override { return QStringLiteral("CostAdjustList信息加载错误"); }
    QString deleteQuestion() const override { return QStringLiteral("当前商品成本调整单将被删除，请确认是否继续"); }
    QList<ButtonRight> buttonRights() const override;
    void enableDocumentButtons(bool browse, bool rows) override;
    void newHeader() override;
    void ClearLineEntry() override;
    QWidget* lineEntryFocus() const override;
    bool entryFieldsFollowState() const override { return false; }
    void SetEditorsReadOnly() override;
};
