/*
 * Manages a buffer that starts on the heap and moves to an anonymous mapping once a request
 * reaches MapBytes; from then on it stays mapped until release. Growing methods go through grow to
 * reallocate, which alone obtains memory, so pointers and iterators may go stale after any of
 * them. Sizes and capacities count values, not bytes.
 */
#pragma once

// A vector of plain values for the record set's column storage. A large buffer lives in its own
// mapping: it grows by remapping its pages instead of copying them, the room it grows into takes no
// memory until it is written, and shrinking to fit moves nothing.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>

#include <sys/mman.h>
#include <unistd.h>

namespace kv::detail {

template <typename T>
class PodVector {
    // Values are moved by memcpy, realloc and page remapping, and no constructor or destructor of
    // T ever runs.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PodVector() = default;
    PodVector(const PodVector& o) { append(o.data(), o.size()); }
    PodVector& operator=(const PodVector& o)
    {
        if (this != &o) {
            m_size = 0;
            append(o.data(), o.size());
        }
        return *this;
    }
    PodVector(PodVector&& o) noexcept : m_p(o.m_p), m_size(o.m_size), m_cap(o.m_cap), m_mapped(o.m_mapped)
    {
        o.m_p = nullptr;
        o.m_size = o.m_cap = 0;
        o.m_mapped = false;
    }
    PodVector& operator=(PodVector&& o) noexcept
    {
        if (this != &o) {
            // release leaves m_size alone; it is overwritten just below.
            release();
            m_p = o.m_p;
            m_size = o.m_size;
            m_cap = o.m_cap;
            m_mapped = o.m_mapped;
            o.m_p = nullptr;
            o.m_size = o.m_cap = 0;
            o.m_mapped = false;
        }
        return *this;
    }
    ~PodVector() { release(); }

    T* data() { return m_p; }
    const T* data() const { return m_p; }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_cap; }
    bool empty() const { return m_size == 0; }
    T* begin() { return m_p; }
    T* end() { return m_p + m_size; }
    const T* begin() const { return m_p; }
    const T* end() const { return m_p + m_size; }
    T& operator[](std::size_t i) { return m_p[i]; }
    const T& operator[](std::size_t i) const { return m_p[i]; }
    T& at(std::size_t i)
    {
        if (i >= m_size)
            throw std::out_of_range("record set row out of range");
        return m_p[i];
    }
    const T& at(std::size_t i) const
    {
        if (i >= m_size)
            throw std::out_of_range("record set row out of range");
        return m_p[i];
    }
    T& back() { return m_p[m_size - 1]; }

    void reserve(std::size_t n)
    {
        if (n > m_cap)
            reallocate(n);
    }
    // New values are zero bytes, or v.
    void resize(std::size_t n)
    {
        // The zeroing is explicit because a buffer that was longer before still holds its old
        // values past m_size.
        grow(n);
        if (n > m_size)
            std::memset(static_cast<void*>(m_p + m_size), 0, (n - m_size) * sizeof(T));
        m_size = n;
    }
    // New values are left as they are: for a caller that writes every one of them next.
    void resizeForOverwrite(std::size_t n)
    {
        grow(n);
        m_size = n;
    }
    void resize(std::size_t n, T v)
    {
        grow(n);
        if (n > m_size)
            std::fill(m_p + m_size, m_p + n, v);
        m_size = n;
    }
    void assign(std::size_t n, T v)
    {
        m_size = 0;
        resize(n, v);
    }
    void assign(const T* first, const T* last)
    {
        m_size = 0;
        append(first, std::size_t(last - first));
    }
    // src must not point into this vector: grow may move the buffer before the copy reads it. The
    // early return also covers copying an empty vector, whose data may be null.
    void append(const T* src, std::size_t n)
    {
        if (!n)
            return;
        grow(m_size + n);
        std::memcpy(static_cast<void*>(m_p + m_size), src, n * sizeof(T));
        m_size += n;
    }
    // v is taken by value, so pushing an element of this same vector survives a move of the
    // buffer.
    void push_back(T v)
    {
        grow(m_size + 1);
        m_p[m_size++] = v;
    }
    void pop_back() { --m_size; }
    // Removes n values from index at.
    void erase(std::size_t at, std::size_t n)
    {
        // at + n must not exceed m_size, or the unsigned count wraps. With five values, erase(1,
        // 2) moves the two values from index 3 down to index 1.
        std::memmove(static_cast<void*>(m_p + at), m_p + at + n, (m_size - at - n) * sizeof(T));
        m_size -= n;
    }
    void clear() { m_size = 0; }
    void shrink_to_fit()
    {
        if (m_cap > m_size)
            reallocate(m_size);
    }

private:
    // Half as much again when it must grow, so appending a value at a time stays linear.
    void grow(std::size_t n)
    {
        // A full buffer of 100 values grows to 150 for the next push_back, while a request for 400
        // gets exactly 400, before any page rounding.
        if (n > m_cap)
            reallocate(std::max(n, m_cap + m_cap / 2));
    }
    static constexpr std::size_t MapBytes = std::size_t(1) << 20;

    void release()
    {
        if (m_mapped)
            ::munmap(m_p, m_cap * sizeof(T));
        else
            std::free(m_p);
        m_p = nullptr;
        m_cap = 0;
        m_mapped = false;
    }
    void reallocate(std::size_t n)
    {
        // Reached from shrink_to_fit on an empty vector. realloc with size 0 may return null,
        // which would look like a failure.
        if (n == 0) {
            release();
            return;
        }
        // Halving the limit leaves room for the page rounding below to add to the byte count
        // without overflow.
        if (n > std::size_t(-1) / sizeof(T) / 2)
            throw std::bad_alloc();
        if (n * sizeof(T) < MapBytes && !m_mapped) {
            void* p = std::realloc(m_p, n * sizeof(T));
            if (!p)
                throw std::bad_alloc();
            m_p = static_cast<T*>(p);
            m_cap = n;
            return;
        }
        static const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
        // With 4096-byte pages, 1050000 bytes round up to 257 pages, 1052672 bytes; the extra room
        // is counted in m_cap.
        const std::size_t bytes = (n * sizeof(T) + page - 1) / page * page;
        void* p = nullptr;
        if (m_mapped) {
            p = ::mremap(m_p, m_cap * sizeof(T), bytes, MREMAP_MAYMOVE);
        } else {
            p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p != MAP_FAILED) {
                if (m_size)
                    std::memcpy(p, m_p, m_size * sizeof(T));
                std::free(m_p);
            }
        }
        // A failed request throws before any member changes, so the old buffer and its values
        // remain owned and usable.
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        m_p = static_cast<T*>(p);
        m_cap = bytes / sizeof(T);
        m_mapped = true;
    }

    T* m_p = nullptr;
    std::size_t m_size = 0;
    std::size_t m_cap = 0;
    bool m_mapped = false;
};

} // namespace kv::detail
