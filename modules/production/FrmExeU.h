#pragma once

#include "FrmExeBaseU.h"

// The plan execution window of the production receipt notice: approved plans with quantity not yet
// noticed, their open lines taken into the new notice.
class TFrmExe : public TFrmExeBase {
    Q_OBJECT
public:
    TFrmExe();
    ~TFrmExe() override;

    // The approved, open plans with quantity left into cds_Bill; false when there is none.
    bool openPlans();

protected:
    void writeHeader(kv::DataSet& header) override;
};
