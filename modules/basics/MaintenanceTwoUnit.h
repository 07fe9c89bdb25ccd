#pragma once

#include "SpecGroupFormUnit.h"

// The groups of specification axis 2.
class TMaintenanceTwo : public TSpecGroupForm {
    Q_OBJECT
public:
    TMaintenanceTwo();
};
