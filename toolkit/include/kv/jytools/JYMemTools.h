#pragma once

#include <cstdint>
#include <string_view>

#include "kv/jytools/JYInterface.h"

// Zero-filled memory blocks read and written through a position, arrays of fixed-size elements in
// such a block, and the raw-block allocator of the package's own records.
// The interface's own operation names begin with an underscore and a capital.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreserved-identifier"
#endif
namespace JYMemTools {

using TMemorySize = uint32_t;

// A zero-filled block of that many bytes; a refused allocation raises the package's exception.
void* MemCreate(TMemorySize size);
// Gives back a block from MemCreate; nothing for a null address.
void MemFree(void* address);
// The size the block was made with.
TMemorySize MemSize(const void* address);

constexpr std::string_view IID_IMemoryOperation = "{185AAE8D-8541-4801-B0D1-D5D3B47B30BE}";
constexpr std::string_view IID_IMemoryBank = "{260EDC51-6BA2-4814-BAC7-67645FD92869}";

class IMemoryOperation : public virtual jyTools::IInterface {
public:
    virtual void GetMemory(void* buffer, uint32_t offset, uint32_t count) = 0;
    virtual void SetMemory(const void* buffer, uint32_t offset, uint32_t count) = 0;
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    virtual uintptr_t GetHandle() const = 0;
    virtual void* GetAddress() const = 0;
    virtual int32_t GetSize() const = 0;
    virtual void SetSize(int32_t size) = 0;
};

class IMemoryBank : public virtual IMemoryOperation {
public:
    virtual int32_t GetCount() const = 0;
    virtual void SetCount(int32_t count) = 0;
};

class TMemoryOperation : public jyTools::TInterfacedObject, public virtual IMemoryOperation {
public:
    // 32 bytes when the size is 0 or negative.
    explicit TMemoryOperation(int32_t size);
    ~TMemoryOperation() override;

    int32_t QueryInterface(std::string_view iid, void** out) override;

    void GetMemory(void* buffer, uint32_t offset, uint32_t count) override;
    void SetMemory(const void* buffer, uint32_t offset, uint32_t count) override;
    // Both answer the number of bytes moved.
    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    uintptr_t GetHandle() const override;
    void* GetAddress() const override { return m_address; }
    int32_t GetSize() const override { return m_size; }
    void SetSize(int32_t size) override;

    int32_t GetPosition() const { return m_position; }
    void SetPosition(int32_t position);
    bool Bof() const { return m_position <= 0; }
    bool Eof() const { return m_position >= m_size; }
    virtual void Assign(const TMemoryOperation& source);

private:
    void* m_address = nullptr;
    int32_t m_size = 0;
    int32_t m_position = 0;
};

class TMemoryBank : public TMemoryOperation, public virtual IMemoryBank {
public:
    explicit TMemoryBank(int32_t elementSize);

    int32_t QueryInterface(std::string_view iid, void** out) override;

    int32_t GetCount() const override { return m_count; }
    void SetCount(int32_t count) override;
    int32_t GetElementSize() const { return m_elementSize; }

    void _GetValue(void* buffer, int32_t index) const;
    void _SetValue(const void* buffer, int32_t index);
    void* _GetValueAddress(int32_t index) const;
    void* GetValue(int32_t index) const { return _GetValueAddress(index); }
    // Also takes over a bank's element size and count.
    void Assign(const TMemoryOperation& source) override;

private:
    void checkIndex(int32_t index) const;

    int32_t m_count = 1;
    int32_t m_elementSize = 0;
};

// A bank of one value type; GetValue and SetValue go through _GetValue and _SetValue.
template <typename T, int32_t Size = static_cast<int32_t>(sizeof(T))>
class TTypedBank : public TMemoryBank {
public:
    TTypedBank() : TMemoryBank(Size) {}
    T GetValue(int32_t index) const
    {
        T value{};
        _GetValue(&value, index);
        return value;
    }
    void SetValue(int32_t index, T value) { _SetValue(&value, index); }
};

using TByteBank = TTypedBank<uint8_t>;
using TShortintBank = TTypedBank<int8_t>;
using TWordBank = TTypedBank<uint16_t>;
using TSmallintBank = TTypedBank<int16_t>;
class TLongwordBank : public TTypedBank<uint32_t> {};
class TCardinalBank : public TLongwordBank {};
class TLongintBank : public TTypedBank<int32_t> {};
class TIntegerBank : public TLongintBank {};
using TInt64Bank = TTypedBank<int64_t>;
// Full pointers, not 4 bytes.
using TPointerBank = TTypedBank<void*>;

} // namespace JYMemTools
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

// The earlier cut of the same classes, interfaces and routines.
namespace JYArrayTools {
using JYMemTools::IID_IMemoryBank;
using JYMemTools::IID_IMemoryOperation;
using JYMemTools::IMemoryBank;
using JYMemTools::IMemoryOperation;
using JYMemTools::MemCreate;
using JYMemTools::MemFree;
using JYMemTools::MemSize;
using JYMemTools::TMemoryBank;
using JYMemTools::TMemoryOperation;
using JYMemTools::TMemorySize;
} // namespace JYArrayTools
