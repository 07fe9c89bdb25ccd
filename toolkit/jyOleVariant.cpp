#include "kv/jytools/jyOleVariant.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <new>

#include "kv/jytools/JYMemTools.h"
#include "kv/jytools/JYSqlTools.h"
#include "kv/jytools/JYStrTools.h"
#include "kv/jytools/JYTypes.h"

namespace jyOleVariant {

namespace {

// Upper case, cut to its first 20 characters (a double-byte character counts once).
std::string fieldName(const std::string& name)
{
    const std::string upper = JYStrTools::UpperCase(name);
    size_t at = 0;
    for (int characters = 0; characters < 20 && at < upper.size(); ++characters)
        at += jyTools::isLeadByte(static_cast<unsigned char>(upper[at])) && at + 1 < upper.size() ? 2 : 1;
    return upper.substr(0, at);
}

template <typename Action>
int32_t guarded(Action&& action)
{
    try {
        action();
        return jyTools::S_OK;
    } catch (...) {
        return jyTools::E_UNEXPECTED;
    }
}

const char* typeName(uint16_t type)
{
    switch (type) {
    case jyTools::varEmpty: return "Empty";
    case jyTools::varNull: return "Null";
    case jyTools::varOleStr: return "OleStr";
    case jyTools::varString: return "String";
    case jyTools::varDouble: return "Double";
    default: return "Unknown";
    }
}

int32_t toInteger(const jyTools::Variant& value)
{
    const auto refuse = [&]() -> int32_t {
        jyTools::raise(std::string("Could not convert variant of type (") + typeName(value.type())
                       + ") into type (Integer)");
    };
    if (value.isEmpty())
        return 0;
    if (value.isNull() || value.isArray())
        return refuse();
    if (value.isString()) {
        const std::string text = JYStrTools::Trim(value.toString(), 0);
        errno = 0;
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || errno == ERANGE || std::fabs(number) > 2147483647.0)
            return refuse();
        return static_cast<int32_t>(std::nearbyint(number));
    }
    const double number = value.toDouble();
    if (std::fabs(number) > 2147483647.0)
        return refuse();
    return static_cast<int32_t>(std::nearbyint(number));
}

} // namespace

TJYOleVariant::~TJYOleVariant() { clear(); }

TOleVariantField* TJYOleVariant::field(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(m_fields.size()))
        jyTools::raiseIndexError(index);
    return m_fields[static_cast<size_t>(index)];
}

TOleVariantField* TJYOleVariant::find(const std::string& name) const
{
    const std::string wanted = fieldName(name);
    for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it)
        if ((*it)->Name == wanted)
            return *it;
    return nullptr;
}

const jyTools::Variant& TJYOleVariant::value(const std::string& name) const
{
    const TOleVariantField* found = find(name);
    if (!found)
        jyTools::raise("Param " + name + " is not found.");
    return found->Value;
}

TOleVariantField* TJYOleVariant::append(const std::string& name, const jyTools::Variant& value)
{
    m_fields.reserve(m_fields.size() + 1);
    auto* record = new (JYMemTools::MemCreate(sizeof(TOleVariantField))) TOleVariantField;
    record->Name = fieldName(name);
    record->Value = value;
    m_fields.push_back(record);
    return record;
}

void TJYOleVariant::set(const std::string& name, const jyTools::Variant& value)
{
    if (TOleVariantField* found = find(name))
        found->Value = value;
    else
        append(name, value);
}

int32_t TJYOleVariant::integer(const std::string& name) const { return toInteger(value(name)); }

void TJYOleVariant::clear()
{
    for (TOleVariantField* record : m_fields) {
        record->~TOleVariantField();
        JYMemTools::MemFree(record);
    }
    m_fields.clear();
}

int32_t TJYOleVariant::GetFields(int32_t index, TOleVariantField*& result)
{
    return guarded([&] { result = field(index); });
}

int32_t TJYOleVariant::GetItems(int32_t index, jyTools::Variant& result)
{
    return guarded([&] { result = field(index)->Value; });
}

int32_t TJYOleVariant::GetValue(const std::string& name, jyTools::Variant& result)
{
    return guarded([&] { result = value(name); });
}

int32_t TJYOleVariant::SetItems(int32_t index, const jyTools::Variant& newValue)
{
    return guarded([&] { field(index)->Value = newValue; });
}

int32_t TJYOleVariant::SetValue(const std::string& name, const jyTools::Variant& newValue)
{
    return guarded([&] { set(name, newValue); });
}

int32_t TJYOleVariant::GetCount(int32_t& count)
{
    count = static_cast<int32_t>(m_fields.size());
    return jyTools::S_OK;
}

int32_t TJYOleVariant::GetSqlValue(const std::string& name, std::string& text)
{
    return guarded([&] { text = JYSqlTools::VarToSql(value(name)); });
}

int32_t TJYOleVariant::GetAction(int32_t& result)
{
    return guarded([&] { result = integer("Action"); });
}

int32_t TJYOleVariant::GetOption(int32_t& result)
{
    return guarded([&] { result = integer("Option"); });
}

int32_t TJYOleVariant::SetAction(int32_t newValue)
{
    return guarded([&] { set("Action", jyTools::Variant(newValue)); });
}

int32_t TJYOleVariant::SetOption(int32_t newValue)
{
    return guarded([&] { set("Option", jyTools::Variant(newValue)); });
}

int32_t TJYOleVariant::GetStoreProcIndex(int32_t& result)
{
    return guarded([&] { result = integer("StoreProcIndex"); });
}

int32_t TJYOleVariant::GetViewIndex(int32_t& result)
{
    return guarded([&] { result = integer("ViewIndex"); });
}

int32_t TJYOleVariant::SetStoreProcIndex(int32_t newValue)
{
    return guarded([&] { set("StoreProcIndex", jyTools::Variant(newValue)); });
}

int32_t TJYOleVariant::SetViewIndex(int32_t newValue)
{
    return guarded([&] { set("ViewIndex", jyTools::Variant(newValue)); });
}

int32_t TJYOleVariant::Add(TOleVariantField*& result)
{
    return guarded([&] { result = append({}, jyTools::Variant()); });
}

int32_t TJYOleVariant::AddValue(const std::string& name, const jyTools::Variant& newValue)
{
    return guarded([&] { append(name, newValue); });
}

int32_t TJYOleVariant::Clear()
{
    clear();
    return jyTools::S_OK;
}

int32_t TJYOleVariant::SaveToOle(jyTools::Variant& packet)
{
    return guarded([&] {
        if (m_fields.empty())
            return;
        std::vector<jyTools::Variant> elements;
        elements.reserve(m_fields.size() * 2);
        for (const TOleVariantField* record : m_fields) {
            elements.emplace_back(jyTools::Variant::OleStr(record->Name));
            elements.push_back(record->Value);
        }
        packet = jyTools::Variant::VarArray(std::move(elements));
    });
}

int32_t TJYOleVariant::LoadFromOle(const jyTools::Variant& packet)
{
    return guarded([&] {
        if (!packet.isArray())
            return;
        const int n = packet.arrayHighBound() - packet.arrayLowBound() + 1;
        if (n <= 0)
            return;
        clear();
        for (int k = 0; k < n / 2; ++k)
            append(packet.element(2 * k).toString(), packet.element(2 * k + 1));
    });
}

int32_t TJYOleVariant::FindField(const std::string& name, TOleVariantField*& result)
{
    return guarded([&] { result = find(name); });
}

} // namespace jyOleVariant
