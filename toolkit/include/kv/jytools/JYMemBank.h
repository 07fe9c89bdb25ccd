#pragma once

#include <string_view>

#include "kv/jytools/JYMemTools.h"

// Typed banks that answer an interface of their own.
namespace JYMemBank {

constexpr std::string_view IID_ICharBank = "{C3CF33E7-30DB-4361-8E6E-A59C4C3B4F83}";
constexpr std::string_view IID_IIntegerBank = "{4C588B5F-4DFC-4F4C-96C5-BFE6727EB30A}";
constexpr std::string_view IID_IDoubleBank = "{63ECE5EB-CB5F-4E08-A2A7-E98127B2A0C9}";
constexpr std::string_view IID_IPointerBank = "{5AE88DA0-2C30-42C9-8EF7-EEA9D13FA6C0}";

template <typename T>
class IValueBank : public virtual JYMemTools::IMemoryBank {
public:
    virtual T GetValue(int32_t index) const = 0;
    virtual void SetValue(int32_t index, T value) = 0;
};

using ICharBank = IValueBank<char>;
using IIntegerBank = IValueBank<int32_t>;
using IDoubleBank = IValueBank<double>;
using IPointerBank = IValueBank<void*>;

template <typename T, const std::string_view& Iid>
class TValueBank : public JYMemTools::TMemoryBank, public virtual IValueBank<T> {
public:
    TValueBank() : TMemoryBank(static_cast<int32_t>(sizeof(T))) {}

    int32_t QueryInterface(std::string_view iid, void** out) override
    {
        if (iid == Iid) {
            *out = static_cast<IValueBank<T>*>(this);
            _AddRef();
            return jyTools::S_OK;
        }
        return TMemoryBank::QueryInterface(iid, out);
    }
    T GetValue(int32_t index) const override
    {
        T value{};
        _GetValue(&value, index);
        return value;
    }
    void SetValue(int32_t index, T value) override { _SetValue(&value, index); }
};

using TCharBank = TValueBank<char, IID_ICharBank>;
using TIntegerBank = TValueBank<int32_t, IID_IIntegerBank>;
using TDoubleBank = TValueBank<double, IID_IDoubleBank>;
// Full pointers, not 4 bytes.
using TPointerBank = TValueBank<void*, IID_IPointerBank>;

} // namespace JYMemBank
