#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;

// The second form of the test module library: an MDI child with one edit and no server data; closing
// it minimises it (the MDI child's default), so it keeps what was typed until it is freed.
class TTestModuleNotes : public kv::Form {
    Q_OBJECT
public:
    TTestModuleNotes();

    QLineEdit* Edit1;
};
