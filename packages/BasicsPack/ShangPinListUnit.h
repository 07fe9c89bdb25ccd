#pragma once

#include "kv/rtl/Form.h"

// The empty product catalogue form of the early package.
class TShangPinList : public kv::Form {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TShangPinList(QWidget* owner = nullptr);
};

// The first initialisation registers the class, the last unregisters it (there is no COM to start
// or stop on this platform).
void ShangPinListUnitInitialize();
void ShangPinListUnitFinalize();
