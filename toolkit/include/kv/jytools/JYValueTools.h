#pragma once

#include <string>
#include <vector>

#include "kv/jytools/JYVariant.h"

// A list of named values addressed by position or by name that can create missing entries.
namespace JYValueTools {

// One entry; records come from MemCreate and go back through MemFree.
struct TValueRecord {
    std::string Name; // at most 100 bytes
    jyTools::Variant Value;
};

class TJYValueList {
public:
    TJYValueList() = default;
    TJYValueList(const TJYValueList&) = delete;
    TJYValueList& operator=(const TJYValueList&) = delete;
    virtual ~TJYValueList();

    bool AutoCreate() const { return m_autoCreate; }
    void SetAutoCreate(bool flag) { m_autoCreate = flag; }
    int Count() const { return static_cast<int>(m_items.size()); }

    TValueRecord* Add();
    void Insert(int index, const TValueRecord* record);
    TValueRecord* GetItem(int index);
    void SetItem(int index, const TValueRecord* record);
    int IndexOf(const std::string& name) const;
    jyTools::Variant GetValue(const std::string& name);
    void SetValue(const std::string& name, const jyTools::Variant& value);
    void Delete(int index);
    void Delete(const std::string& name);
    virtual void Clear();
    void Assign(const TJYValueList& source);

private:
    void grow(int index);
    void checkIndex(int index) const;

    std::vector<TValueRecord*> m_items;
    bool m_autoCreate = true;
};

} // namespace JYValueTools
