#include "kv/jytools/jyIntf.h"

namespace jyIntf {

int32_t TSafeInterfacedObject::QueryInterface(std::string_view /*iid*/, void** out)
{
    // ISafeInterface has no identifier of its own; callers reach it by class.
    *out = nullptr;
    return jyTools::E_NOINTERFACE;
}

int32_t TSafeInterfacedObject::_AddRef()
{
    m_locked = true;
    return -1;
}

int32_t TSafeInterfacedObject::_Release()
{
    if (!m_locked)
        delete this;
    return -1;
}

int32_t TSafeInterfacedObject::UnLock()
{
    m_locked = false;
    return -1;
}

} // namespace jyIntf
