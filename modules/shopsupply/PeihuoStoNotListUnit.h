#pragma once

#include "TerminalBaseUnit.h"

// The shop supply notice (PT): which goods a supplying warehouse is to send to a shop, entered by hand
// or made from a checked request by the request execution dialog, executed into deliveries.
class TPeihuoStoNotList : public TTerminalBase {
    Q_OBJECT
public:
    TPeihuoStoNotList();

    void btnSaveClick() override;
    void btnDeleteClick() override;
    void ToolButton1Click(); // check
    void ToolButton2Click(); // stop
    void ToolButton3Click(); // execute
    void ToolButton4Click(); // finish

protected:
    void showStep() override;

private:
    // The request's recomputation (mode "1") and the mirroring of its executed flag.
    void recomputeRequest(const QString& orderId, const QString& expected);
    // A batch distribution order of the deleted or stopped notice with no other live notice is open again.
    void reopenBatchOrder(const QString& djgl, const QString& number);
};
