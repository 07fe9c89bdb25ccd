#pragma once

#include "kv/codelist/CodeListUnit.h"

// The units of measure. Enter in the code edit does nothing.
class TDanWei : public TCodeListForm {
    Q_OBJECT
public:
    TDanWei();

protected:
    void codeKeyDown(QKeyEvent* event) override;
};
