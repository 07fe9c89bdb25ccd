#pragma once

#include "BillFormUnit.h"

class QGridLayout;

namespace kv {
class ButtonEdit;
}

// A document that changes product values and is applied by the server when checked (the price and the
// cost adjustments): its lines are keyed by product, their names looked up in the product list, and its
// number is drawn when it is made. Not registered.
class TAdjustBillForm : public TBillForm {
    Q_OBJECT
public:
    explicit TAdjustBillForm(bool searchByProduct);
    ~TAdjustBillForm() override;

    QToolButton* confirm = nullptr;
    QToolButton* btnLocate = nullptr;
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // product code
    QLineEdit* cxTextEdit1 = nullptr;        // product name
    QPushButton* RzBitBtn4 = nullptr;        // the line's "保存"
    kv::DataSet* SpList = nullptr;

    void confirmClick();
    virtual void cxButtonEdit1KeyDown() = 0;
    virtual void RzBitBtn4Click() = 0;

protected:
    // Asks the server to apply the checked document.
    virtual bool applyChecked(const QString& number) = 0;
    void enableDocumentButtons(bool browse, bool rows) override;
    void newHeader() override;
    void ClearLineEntry() override;
    QWidget* lineEntryFocus() const override;
    // The value fields between the product and the line button.
    QGridLayout* valueLayout() const { return m_values; }
    // The trimmed, upper-cased code of the code field when the product list holds it (its row current);
    // an empty code shows "请输入商品代码！".
    bool enteredProduct(QString& code);
    // In edit or insert, the line of that product, made current and put into edit.
    bool editLineOf(const QString& code);
    // The line button's start: the name field must show a product; the code, trimmed and upper-cased.
    bool lineCode(QString& code);

private:
    QGridLayout* m_values = nullptr;
};
