#pragma once

#include "kv/codelist/CodeListUnit.h"

namespace kv {
class DBCheckBox;
class DBNumberEdit;
} // namespace kv

// The currencies with their exchange rate and the home-currency mark: a document-style toolbar
// governed by menu item 00245. Marking one currency as the home currency clears every other mark.
class TCurrencyClass : public TCodeListForm {
    Q_OBJECT
public:
    TCurrencyClass();

    kv::DBEdit* RZ3;       // 简称
    kv::DBNumberEdit* RZ4; // 汇率
    kv::DBEdit* RZ5;       // 备注
    kv::DBCheckBox* RzDBCheckBox1;
    QToolButton* ToolButton1; // EXCEL

protected:
    void checkFields() override;
    void postRow() override;
    bool runDeleteStatement(const QString& sql) override;
};
