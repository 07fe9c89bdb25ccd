#pragma once

#include "kv/codelist/CodeListUnit.h"

// The values of specification axis one (colours). A delete searches the values' ties on the
// server, so it asks more plainly and shows the wait window meanwhile.
class TColorSet : public TCodeListForm {
    Q_OBJECT
public:
    TColorSet();

protected:
    bool confirmDelete() override;
    bool runDeleteStatement(const QString& sql) override;
};
