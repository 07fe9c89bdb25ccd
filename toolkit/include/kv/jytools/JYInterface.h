#pragma once

#include <cstdint>
#include <string_view>

// The interface's own operation names begin with an underscore and a capital.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreserved-identifier"
#endif
namespace jyTools {

// Status codes of interface operations.
constexpr int32_t S_OK = 0;
constexpr int32_t E_NOINTERFACE = static_cast<int32_t>(0x80004002u);
constexpr int32_t E_UNEXPECTED = static_cast<int32_t>(0x8000FFFFu);

// The base interface: query, add reference, release. An identifier is the braced GUID text; an
// interface declared without one answers only to a query by its class (dynamic_cast).
class IInterface {
public:
    virtual int32_t QueryInterface(std::string_view iid, void** out) = 0;
    virtual int32_t _AddRef() = 0;
    virtual int32_t _Release() = 0;

protected:
    virtual ~IInterface() = default;
};

// The reference count of an interfaced object: while only object references are used the creator
// frees it; once interface references are taken, the release of the last one frees it.
class TInterfacedObject : public virtual IInterface {
public:
    TInterfacedObject() = default;
    TInterfacedObject(const TInterfacedObject&) = delete;
    TInterfacedObject& operator=(const TInterfacedObject&) = delete;
    ~TInterfacedObject() override = default;

    int32_t _AddRef() override { return ++m_refCount; }
    int32_t _Release() override
    {
        const int32_t count = --m_refCount;
        if (count == 0)
            delete this;
        return count;
    }
    int32_t RefCount() const { return m_refCount; }

private:
    int32_t m_refCount = 0;
};

} // namespace jyTools
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
