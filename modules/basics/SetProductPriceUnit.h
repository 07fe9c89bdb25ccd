#pragma once

#include "AdjustBillUnit.h"

namespace kv {
class DBDateEdit;
class DBEdit;
} // namespace kv

// The product price adjustment document "JG": new purchase and sales prices of products, applied to
// the product list by the server once the document is checked.
class TSetProductPrice : public TAdjustBillForm {
    Q_OBJECT
public:
    TSetProductPrice();
    ~TSetProductPrice() override;

    kv::DBEdit* cxDBTextEdit1 = nullptr;
    kv::DBDateEdit* cxDBDateEdit1 = nullptr;
    QLineEdit* PriceEdits[8] = {}; // 进价1 .. 进价4, 售价1 .. 售价4
    kv::DataSet* Information = nullptr;

    void cxButtonEdit1KeyDown() override;
    void cxButtonEdit1PropertiesButtonClick();
    void RzBitBtn4Click() override;

protected:
    QString headerTable() const override { return QStringLiteral("PriceAdjustList"); }
    QString linesTable() const override { return QStringLiteral("PriceAdjustListMX"); }
    QString lineColumns() const override;
    QString numberKey() const override { return QStringLiteral("JG"); }
    QString listLoadLog() const override { return QStringLiteral("PriceAdjustList信息加载错误"); }
    QString deleteQuestion() const override { return QStringLiteral("当前商品价格调整单将被删除，请确认是否继续"); }
    QList<ButtonRight> buttonRights() const override;
    bool applyChecked(const QString& number) override;
    void ClearLineEntry() override;
    void SetEditorsReadOnly() override;

private:
    void fillEntry(kv::DataSet& from);
};
