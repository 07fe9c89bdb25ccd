#pragma once

#include "PeihuoStoNotListUnit.h"

// The shop return notice (PN): which goods a shop is to send back to the receiving warehouse, made
// from a checked return application or entered by hand; the supply notice's steps on the return road,
// executed into return bills.
class TPeihuoRetNotList : public TPeihuoStoNotList {
    Q_OBJECT
public:
    TPeihuoRetNotList();
};
