#pragma once

#include "kv/codelist/CodeListUnit.h"

namespace kv {
class DBEdit;
}

// What the fair's two code lists (style directions, waves) share: a code of six characters, a name, a
// remark, no rights items, a window that stays on top and frees itself; a search with no item chosen
// reads the whole list.
class TFairCodeList : public TCodeListForm {
    Q_OBJECT
public:
    explicit TFairCodeList(const TCodeListParams& params);
    ~TFairCodeList() override;

    kv::DBEdit* RZ3 = nullptr; // 备注

    // The list's parameters from its word, table and fields.
    static TCodeListParams fairList(const QString& formName, const QString& caption, const QString& word,
                                    const QString& table, const QString& codeField, const QString& nameField);

protected:
    bool findCondition(QString& where) override;
};
