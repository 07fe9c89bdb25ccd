#include "kv/jytools/JYValueTools.h"

#include <new>

#include "kv/jytools/JYMemTools.h"
#include "kv/jytools/JYStrTools.h"
#include "kv/jytools/JYTypes.h"

namespace JYValueTools {

namespace {

constexpr size_t kNameLength = 100;

TValueRecord* newRecord()
{
    void* block = JYMemTools::MemCreate(sizeof(TValueRecord));
    return new (block) TValueRecord;
}

void freeRecord(TValueRecord* record)
{
    record->~TValueRecord();
    JYMemTools::MemFree(record);
}

std::string key(const std::string& name) { return JYStrTools::UpperCase(JYStrTools::Trim(name, 0)); }

} // namespace

TJYValueList::~TJYValueList() { TJYValueList::Clear(); }

TValueRecord* TJYValueList::Add()
{
    m_items.reserve(m_items.size() + 1);
    TValueRecord* record = newRecord();
    m_items.push_back(record);
    return record;
}

void TJYValueList::checkIndex(int index) const
{
    if (index < 0 || index >= Count())
        jyTools::raiseIndexError(index);
}

void TJYValueList::Insert(int index, const TValueRecord* record)
{
    if (index < 0 || index > Count())
        jyTools::raiseIndexError(index);
    m_items.reserve(m_items.size() + 1);
    TValueRecord* copy = newRecord();
    if (record) {
        copy->Name = record->Name.substr(0, kNameLength);
        copy->Value = record->Value;
    }
    m_items.insert(m_items.begin() + index, copy);
}

void TJYValueList::grow(int index)
{
    if (m_autoCreate && index >= Count())
        while (Count() <= index)
            Add();
    checkIndex(index);
}

TValueRecord* TJYValueList::GetItem(int index)
{
    grow(index);
    return m_items[static_cast<size_t>(index)];
}

void TJYValueList::SetItem(int index, const TValueRecord* record)
{
    grow(index);
    if (record && record != m_items[static_cast<size_t>(index)]) {
        m_items[static_cast<size_t>(index)]->Name = record->Name.substr(0, kNameLength);
        m_items[static_cast<size_t>(index)]->Value = record->Value;
    }
}

int TJYValueList::IndexOf(const std::string& name) const
{
    const std::string wanted = key(name);
    for (int i = Count() - 1; i >= 0; --i)
        if (key(m_items[static_cast<size_t>(i)]->Name) == wanted)
            return i;
    return -1;
}

jyTools::Variant TJYValueList::GetValue(const std::string& name)
{
    const std::string wanted = key(name);
    for (const TValueRecord* record : m_items)
        if (key(record->Name) == wanted)
            return record->Value;
    if (!m_autoCreate)
        jyTools::raise("Index (" + name + ") is not find.");
    TValueRecord* record = Add();
    record->Name = name.substr(0, kNameLength);
    record->Value = jyTools::Variant::Null();
    return record->Value;
}

void TJYValueList::SetValue(const std::string& name, const jyTools::Variant& value)
{
    const int index = IndexOf(name);
    TValueRecord* record = nullptr;
    if (index >= 0) {
        record = m_items[static_cast<size_t>(index)];
    } else {
        if (!m_autoCreate)
            jyTools::raise("Index (" + name + ") is not find.");
        record = Add();
        record->Name = name.substr(0, kNameLength);
    }
    record->Value = value;
}

void TJYValueList::Delete(int index)
{
    checkIndex(index);
    freeRecord(m_items[static_cast<size_t>(index)]);
    m_items.erase(m_items.begin() + index);
}

void TJYValueList::Delete(const std::string& name) { Delete(IndexOf(name)); }

void TJYValueList::Clear()
{
    for (TValueRecord* record : m_items)
        freeRecord(record);
    m_items.clear();
}

void TJYValueList::Assign(const TJYValueList& source)
{
    if (&source == this)
        return;
    Clear();
    for (const TValueRecord* record : source.m_items) {
        TValueRecord* copy = Add();
        copy->Name = record->Name;
        copy->Value = record->Value;
    }
}

} // namespace JYValueTools
