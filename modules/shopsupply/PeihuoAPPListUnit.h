#pragma once

#include "TerminalBaseUnit.h"

// The shop supply request (PD): a shop asks for goods from its supplying warehouse.
class TPeihuoAPPList : public TTerminalBase {
    Q_OBJECT
public:
    TPeihuoAPPList();

    void btnSaveClick() override;
    void btnDeleteClick() override;
    void ToolButton1Click(); // check
    void ToolButton2Click(); // stop
    void ToolButton3Click(); // execute

protected:
    void showStep() override;
};
