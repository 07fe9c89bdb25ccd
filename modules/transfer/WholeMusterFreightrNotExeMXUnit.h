#pragma once

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "可用数不足调出方信息": the execution judge's rows of a batch transfer, per sending warehouse and
// variant the quantity to send, the usable stock and the difference. Bound to the opener's set.
class TWholeMusterFreightrNotExeMX : public kv::Form {
    Q_OBJECT
public:
    explicit TWholeMusterFreightrNotExeMX(kv::DataSet* judged);
    ~TWholeMusterFreightrNotExeMX() override;

    kv::DataGrid* cxGrid1;
    QPushButton* btnCancel;

protected:
    void doClose(kv::CloseAction& action) override;
};
