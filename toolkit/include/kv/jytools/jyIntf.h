#pragma once

#include <cstdint>

#include "kv/jytools/JYInterface.h"

// An object handed out as an interface that its references do not free while it is locked.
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
