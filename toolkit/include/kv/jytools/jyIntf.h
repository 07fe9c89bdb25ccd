#pragma once

#include <cstdint>

#include "kv/jytools/JYInterface.h"

// An object handed out as an interface that its references do not free while it is locked.
// The interface's own operation names begin with an underscore and a capital.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreserved-identifier"
#endif
namespace jyIntf {

class ISafeInterface : public virtual jyTools::IInterface {
public:
    virtual int32_t GetLocked() = 0; // -1 when locked, 0 when not
    virtual int32_t UnLock() = 0;
};

class TSafeInterfacedObject : public virtual ISafeInterface {
public:
    TSafeInterfacedObject() = default;
    TSafeInterfacedObject(const TSafeInterfacedObject&) = delete;
    TSafeInterfacedObject& operator=(const TSafeInterfacedObject&) = delete;
    ~TSafeInterfacedObject() override = default;

    int32_t QueryInterface(std::string_view iid, void** out) override;
    int32_t _AddRef() override;
    int32_t _Release() override;
    int32_t GetLocked() override { return m_locked ? -1 : 0; }
    int32_t UnLock() override;

private:
    bool m_locked = false;
};

} // namespace jyIntf
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
