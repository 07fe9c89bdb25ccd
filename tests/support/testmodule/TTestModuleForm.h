#pragma once

#include "kv/rtl/Form.h"

class QLabel;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The form of the test module library: an MDI child that, when shown, lists the customers of the
// application server through the module's own copy of the framework, and frees itself when closed.
class TTestModuleForm : public kv::Form {
    Q_OBJECT
public:
    TTestModuleForm();

    QLabel* Label1;
    kv::DataSet* QryCustomer;
    kv::DataGrid* DBGrid1;

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
};
