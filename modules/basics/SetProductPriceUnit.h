#pragma once

#include "BillFormUnit.h"

class QLineEdit;
class QPushButton;

namespace kv {
class ButtonEdit;
class DBDateEdit;
class DBEdit;
} // namespace kv

// The product price adjustment document "JG": new purchase and sales prices of products, applied to
// the product list by the server once the document is checked.
class TSetProductPrice : public TBillForm {
    Q_OBJECT
public:
    TSetProductPrice();
    ~TSetProductPrice() override;

    QToolButton* confirm = nullptr;
    QToolButton* btnLocate = nullptr;
    kv::DBEdit* cxDBTextEdit1 = nullptr;
    kv::DBDateEdit* cxDBDateEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // product code
    QLineEdit* cxTextEdit1 = nullptr;        // product name
    QLineEdit* PriceEdits[8] = {};           // 进价1 .. 进价4, 售价1 .. 售价4
    QPushButton* RzBitBtn4 = nullptr;        // the line's "保存"
    kv::DataSet* SpList = nullptr;
    kv::DataSet* Information = nullptr;

    void confirmClick();
    void cxButtonEdit1KeyDown();
    void cxButtonEdit1PropertiesButtonClick();
    void RzBitBtn4Click();

protected:
    QString headerTable() const override { return QStringLiteral("PriceAdjustList"); }
    QString linesTable() const override { return QStringLiteral("PriceAdjustListMX"); }
    QString lineColumns() const override;
    QString numberKey() const override { return QStringLiteral("JG"); }
    QString listLoadLog() const override { return QStringLiteral("PriceAdjustList信息加载错误"); }
    QString deleteQuestion() const override { return QStringLiteral("当前商品价格调整单将被删除，请确认是否继续"); }
    QList<ButtonRight> buttonRights() const override;
    void enableDocumentButtons(bool browse, bool rows) override;
    void newHeader() override;
    void ClearLineEntry() override;
    QWidget* lineEntryFocus() const override;
    void SetEditorsReadOnly() override;

private:
    void fillEntry(kv::DataSet& from);
};
