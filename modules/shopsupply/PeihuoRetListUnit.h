#pragma once

#include "TerminalConsignmentUnit.h"

// The shop return bill (PR): goods a shop sends back to a warehouse, made from a return notice by the
// notice execution dialog or entered by hand; the delivery's steps on the return road.
class TPeihuoRetList : public TTerminalConsignment {
    Q_OBJECT
public:
    TPeihuoRetList();
};
