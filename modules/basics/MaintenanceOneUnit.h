#pragma once

#include "SpecGroupFormUnit.h"

// The groups of specification axis 1.
class TMaintenanceOne : public TSpecGroupForm {
    Q_OBJECT
public:
    TMaintenanceOne();
};
