#pragma once

#include "BillFormUnit.h"

class QLineEdit;
class QPushButton;

namespace kv {
class ButtonEdit;
}

// The customer product price adjustment document "CUA" + customer: new sales prices of one customer's
// products, checked, re-checked and then executed line by line into the customer's product list.
class TspChangePriceFrm : public TBillForm {
    Q_OBJECT
public:
    TspChangePriceFrm();
    ~TspChangePriceFrm() override;

    QToolButton* btnCheck = nullptr;
    QToolButton* btnReCheck = nullptr;
    QToolButton* btnExecute = nullptr;
    QToolButton* btnStop = nullptr;
    QToolButton* btnJianSuo = nullptr;
    kv::ButtonEdit* RZB2 = nullptr; // the customer
    kv::ButtonEdit* bePID = nullptr;
    QLineEdit* tePName = nullptr;
    QLineEdit* ceOutPrice[4] = {};
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDeldelta = nullptr;
    kv::DataSet* SpList = nullptr; // every customer's products
    kv::DataSet* Information = nullptr;

    void RZB2PropertiesButtonClick();
    void bePIDKeyDown();
    void btnAddClick();
    void btnDeldeltaClick();
    void btnCheckClick();
    void btnReCheckClick();
    void btnExecuteClick();
    void btnStopClick();
    void CDS_MainAfterScroll() override;

protected:
    QString headerTable() const override { return QStringLiteral("CutmerSpListPriceAdj"); }
    QString linesTable() const override { return QStringLiteral("CutmerSpListPriceAdjMx"); }
    QString lineColumns() const override;
    QString numberKey() const override;
    QString listLoadLog() const override { return QStringLiteral("CutmerSpListPriceAdj信息加载错误"); }
    QString deleteQuestion() const override { return QStringLiteral("当前商品价格调整单将被删除，请确认是否继续"); }
    QList<ButtonRight> buttonRights() const override;
    QList<StateRefusal> editRefusals() const override;
    QList<StateRefusal> deleteRefusals() const override;
    void enableDocumentButtons(bool browse, bool rows) override;
    void newHeader() override;
    void ClearLineEntry() override;
    QWidget* lineEntryFocus() const override;
    bool givesNumberBackOnClose() const override { return true; }

private:
    QString customer() const;
    bool needsCustomer(); // a new document without customer: "请先选择经销商"
    // The entry's code, trimmed and upper-cased, in edit or insert with a customer; an empty code
    // shows "请输入商品代码！".
    bool entryCode(QString& code);
    void undoExecuted(const QString& number);
};
