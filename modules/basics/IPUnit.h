#pragma once

#include "kv/codelist/CodeListUnit.h"

namespace kv {
class DBEdit;
class DBNumberEdit;
} // namespace kv

// The software-update servers customers and shops are assigned to: code, name, address and port.
class TUpdateServer : public TCodeListForm {
    Q_OBJECT
public:
    TUpdateServer();

    kv::DBEdit* RZ3;       // IP 地址: digits and dots only
    kv::DBNumberEdit* RZ5; // 端口: 0 to 65535

protected:
    void checkFields() override;
};
