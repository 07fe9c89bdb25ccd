#pragma once

#include "kv/framework/PickerUnit.h"

class PickerTwoLists;
class QCheckBox;
class QLabel;

// The product picker "商品选择": products of the product master (SpList) or of one customer's list
// (cutmerSpList), filtered by the nine product properties and a code or name prefix. "商品多选"
// asks for ResultCondition on ProductID; otherwise the caller reads ProductID, ProductName and
// CostPrice from Temp's current row.
class TProductSel : public TPickerForm {
    Q_OBJECT
public:
    TProductSel();
    ~TProductSel() override;

    bool UseCustomerProducts = false;
    QString ProductsCustomerID;
    QString CodeList(int property) const; // 1..9: that property's condition, or empty
    QString NameList(int property) const; // 1..9: the checked values' names

    kv::DataSet* SpProperty[9] = {}; // SpProperty1 .. SpProperty9
    kv::DataSet* Information = nullptr;

    // Several categories: the candidate list (Temp) and the chosen list (Temp1) side by side.
    QCheckBox* CheckBox1 = nullptr; // 支持多类别
    QWidget* Panel5 = nullptr;
    QLabel* RzLabel1 = nullptr;        // 待选列表：
    QLabel* RzLabel3 = nullptr;        // 已选列表：
    kv::DataGrid* DBGridEh4 = nullptr; // on Temp
    kv::DataGrid* DBGridEh3 = nullptr; // on Temp1
    QPushButton* RzBitBtn12 = nullptr; // all to the right
    QPushButton* RzBitBtn10 = nullptr; // current to the right
    QPushButton* RzBitBtn11 = nullptr; // current to the left
    QPushButton* RzBitBtn13 = nullptr; // all to the left
    kv::DataSet* Temp1 = nullptr;

    void CheckBox1Click();
    void RzBitBtn12Click();
    void RzBitBtn10Click();
    void RzBitBtn11Click();
    void RzBitBtn13Click();

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    QString searchCondition(bool byName) const override;
    QString searchField(bool byName) const override;
    QString sortField() const override;
    QString multiSelectMode() const override;
    QString resultCodeField() const override;
    QString resultNameField() const override;
    void allRowsResult(const QString& caption) override;
    void propertyResult(const QString& caption) override;
    QString noRowMessage() const override;
    void beforeConfirm() override;
    bool allChosen(int ticked, int rows) const override;
    void applyMode(bool property) override;

private:
    void FormCreate();
    QString propertyName(int index) const; // Information's display name of property index + 1
    void requeryCandidates();              // from the property code lists alone
    PickerTwoLists* TwoLists = nullptr;
};
