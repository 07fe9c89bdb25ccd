/*
 * Hands out zero-filled memory blocks that carry their own size, and builds two classes on them.
 * TMemoryOperation owns one block and moves a read and write position through it; TMemoryBank
 * treats the same block as an array of equal elements. Addresses point past a header, so they must
 * be released with MemFree and not with std::free. Resizing can move the block, which makes
 * addresses fetched earlier stale.
 */
#include "kv/jytools/JYMemTools.h"

#include <cstdlib>
#include <cstring>

#include "kv/jytools/JYTypes.h"

namespace JYMemTools {

namespace {

// The size is kept in a header before the address handed out; 16 bytes keep the alignment.
constexpr size_t kHeader = 16;

void* allocate(size_t size)
{
    void* block = std::calloc(1, size + kHeader);
    if (!block)
        jyTools::raise("Out of memory");
    *static_cast<size_t*>(block) = size;
    return static_cast<char*>(block) + kHeader;
}

void* reallocate(void* address, size_t size)
{
    // The address must come from allocate or reallocate, since the old size is read from the
    // header in front of it; unlike release, null is not accepted.
    char* block = static_cast<char*>(address) - kHeader;
    const size_t old = *reinterpret_cast<size_t*>(block);
    auto* grown = static_cast<char*>(std::realloc(block, size + kHeader));
    if (!grown)
        jyTools::raise("Out of memory");
    // std::realloc leaves added bytes undefined, so they are cleared to keep blocks zero-filled:
    // growing from 16 to 48 clears 32 bytes after the first 16.
    if (size > old)
        std::memset(grown + kHeader + old, 0, size - old);
    *reinterpret_cast<size_t*>(grown) = size;
    return grown + kHeader;
}

void release(void* address)
{
    if (address)
        std::free(static_cast<char*>(address) - kHeader);
}

// A null as means that the interface is not supported: out is cleared and no reference is taken.
// On success the reference count goes up, and the caller has to give that reference back. Callers
// cast to the interface before passing the pointer, because void* loses the type needed to adjust
// it.
int32_t queryAs(jyTools::IInterface* object, void* as, void** out)
{
    if (!as) {
        *out = nullptr;
        return jyTools::E_NOINTERFACE;
    }
    *out = as;
    object->_AddRef();
    return jyTools::S_OK;
}

} // namespace

// Size 0 still gives a usable address, because the header is always allocated.
void* MemCreate(TMemorySize size) { return allocate(size); }

void MemFree(void* address) { release(address); }

TMemorySize MemSize(const void* address)
{
    if (!address)
        return 0;
    return static_cast<TMemorySize>(*reinterpret_cast<const size_t*>(static_cast<const char*>(address) - kHeader));
}

// A size of 0 or less is replaced by 32, so the object starts with a real block.
TMemoryOperation::TMemoryOperation(int32_t size) : m_size(size > 0 ? size : 32)
{
    m_address = allocate(static_cast<size_t>(m_size));
}

TMemoryOperation::~TMemoryOperation() { release(m_address); }

int32_t TMemoryOperation::QueryInterface(std::string_view iid, void** out)
{
    if (iid == IID_IMemoryOperation)
        return queryAs(this, static_cast<IMemoryOperation*>(this), out);
    return queryAs(this, nullptr, out);
}

void TMemoryOperation::GetMemory(void* buffer, uint32_t offset, uint32_t count)
{
    if (count)
        std::memcpy(buffer, static_cast<const char*>(m_address) + offset, count);
}

void TMemoryOperation::SetMemory(const void* buffer, uint32_t offset, uint32_t count)
{
    if (count)
        std::memcpy(static_cast<char*>(m_address) + offset, buffer, count);
}

// Copies from the position and advances it. A count of 0, a negative one or one beyond the end
// means everything that is left, so the buffer must have room for that. With size 32 and position
// 20, count 5 moves 5 bytes, while 0 and 50 both move 12.
int32_t TMemoryOperation::Read(void* buffer, int32_t count)
{
    const int32_t rest = m_size - m_position;
    // The position can lie past the end after SetSize has shrunk the block; it is pulled back to
    // the end.
    if (rest < 0) {
        m_position = m_size;
        return 0;
    }
    const int32_t moved = count > 0 && count <= rest ? count : rest;
    if (moved > 0)
        std::memcpy(buffer, static_cast<const char*>(m_address) + m_position, static_cast<size_t>(moved));
    m_position += moved;
    return moved;
}

// Unlike Read, a count of 0 or less moves nothing. The block doesn't grow: with size 32 and
// position 30, writing 5 bytes stores 2 and returns 2.
int32_t TMemoryOperation::Write(const void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    const int32_t rest = m_size - m_position;
    if (rest < 0) {
        m_position = m_size;
        return 0;
    }
    const int32_t moved = count < rest ? count : rest;
    if (moved > 0)
        std::memcpy(static_cast<char*>(m_address) + m_position, buffer, static_cast<size_t>(moved));
    m_position += moved;
    return moved;
}

uintptr_t TMemoryOperation::GetHandle() const { return reinterpret_cast<uintptr_t>(m_address); }

void TMemoryOperation::SetSize(int32_t size)
{
    if (size <= 0)
        jyTools::raise("Size cann`t small then 0");
    // The members change only after the resize has succeeded, so m_address and m_size stay in
    // step.
    m_address = reallocate(m_address, static_cast<size_t>(size));
    m_size = size;
}

void TMemoryOperation::SetPosition(int32_t position)
{
    // An invalid position goes back to the start instead of the nearest end; a position equal to
    // the size is valid.
    m_position = position >= 0 && position <= m_size ? position : 0;
}

void TMemoryOperation::Assign(const TMemoryOperation& source)
{
    if (&source == this)
        return;
    SetSize(source.GetSize());
    std::memcpy(m_address, source.GetAddress(), static_cast<size_t>(m_size));
}

TMemoryBank::TMemoryBank(int32_t elementSize) : TMemoryOperation(elementSize), m_elementSize(elementSize) {}

int32_t TMemoryBank::QueryInterface(std::string_view iid, void** out)
{
    if (iid == IID_IMemoryBank)
        return queryAs(this, static_cast<IMemoryBank*>(this), out);
    return TMemoryOperation::QueryInterface(iid, out);
}

void TMemoryBank::SetCount(int32_t count)
{
    if (count < 1)
        jyTools::raise("Count cann`t small then 1");
    m_count = count;
    // Five elements of 8 bytes need 40 bytes. Existing elements are kept and new ones start as
    // zeros.
    SetSize(count * m_elementSize);
}

void TMemoryBank::checkIndex(int32_t index) const
{
    if (index < 0 || index >= m_count)
        jyTools::raise("Index outbound");
}

void TMemoryBank::_GetValue(void* buffer, int32_t index) const
{
    checkIndex(index);
    std::memcpy(buffer, static_cast<const char*>(GetAddress()) + static_cast<size_t>(index) * m_elementSize,
                m_elementSize > 0 ? static_cast<size_t>(m_elementSize) : 0);
}

void TMemoryBank::_SetValue(const void* buffer, int32_t index)
{
    checkIndex(index);
    std::memcpy(static_cast<char*>(GetAddress()) + static_cast<size_t>(index) * m_elementSize, buffer,
                m_elementSize > 0 ? static_cast<size_t>(m_elementSize) : 0);
}

// The pointer leads into the block and is good only until the next resize.
void* TMemoryBank::_GetValueAddress(int32_t index) const
{
    checkIndex(index);
    return static_cast<char*>(GetAddress()) + static_cast<size_t>(index) * m_elementSize;
}

void TMemoryBank::Assign(const TMemoryOperation& source)
{
    TMemoryOperation::Assign(source);
    // Another bank also passes on its element size and count; a plain memory object supplies only
    // bytes and size.
    if (const auto* bank = dynamic_cast<const TMemoryBank*>(&source)) {
        m_elementSize = bank->m_elementSize;
        m_count = bank->m_count;
    }
}

} // namespace JYMemTools
