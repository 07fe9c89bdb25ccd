#pragma once

#include "PeihuoAPPListUnit.h"

// The shop return application (PA): a shop applies to send goods back to a receiving warehouse; the
// request's steps on the return road, executed into return notices.
class TPeihuoRetAppList : public TPeihuoAPPList {
    Q_OBJECT
public:
    TPeihuoRetAppList();
};
