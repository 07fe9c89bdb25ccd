/*
 * Declares a list of named variants that can travel as a single variant. The interface puts its
 * operations behind status codes, while the class keeps the fields as separately stored objects
 * and works on them through private helpers that return plain results. Callers fill the list by
 * name or position, pack it with SaveToOle and rebuild it elsewhere with LoadFromOle. A caller has
 * to look at the status before using the last argument.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kv/jytools/JYVariant.h"
#include "kv/jytools/jyIntf.h"

// Named values packed into one variant array of alternating names and values, and unpacked again.
namespace jyOleVariant {

struct TOleVariantField {
    std::string Name; // upper case, at most 20 characters
    jyTools::Variant Value;
};

using AOleVariantField = std::vector<jyTools::Variant>;

// Every operation answers a status (S_OK, or E_UNEXPECTED for an error raised inside it) and passes
// its result through its last argument.
class IJYOleVariant : public virtual jyTools::IInterface {
public:
    virtual int32_t GetFields(int32_t index, TOleVariantField*& field) = 0;
    virtual int32_t GetItems(int32_t index, jyTools::Variant& value) = 0;
    virtual int32_t GetValue(const std::string& name, jyTools::Variant& value) = 0;
    virtual int32_t SetItems(int32_t index, const jyTools::Variant& value) = 0;
    virtual int32_t SetValue(const std::string& name, const jyTools::Variant& value) = 0;
    virtual int32_t GetCount(int32_t& count) = 0;
    virtual int32_t GetSqlValue(const std::string& name, std::string& text) = 0;
    virtual int32_t GetAction(int32_t& value) = 0;
    virtual int32_t GetOption(int32_t& value) = 0;
    virtual int32_t SetAction(int32_t value) = 0;
    virtual int32_t SetOption(int32_t value) = 0;
    virtual int32_t GetStoreProcIndex(int32_t& value) = 0;
    virtual int32_t GetViewIndex(int32_t& value) = 0;
    virtual int32_t SetStoreProcIndex(int32_t value) = 0;
    virtual int32_t SetViewIndex(int32_t value) = 0;
    virtual int32_t Add(TOleVariantField*& field) = 0;
    virtual int32_t AddValue(const std::string& name, const jyTools::Variant& value) = 0;
    virtual int32_t Clear() = 0;
    virtual int32_t SaveToOle(jyTools::Variant& packet) = 0;
    virtual int32_t LoadFromOle(const jyTools::Variant& packet) = 0;
    virtual int32_t FindField(const std::string& name, TOleVariantField*& field) = 0;
};

// Its creator frees it; interface references neither hold it alive nor free it.
class TJYOleVariant : public jyIntf::TSafeInterfacedObject, public virtual IJYOleVariant {
public:
    TJYOleVariant() = default;
    // m_fields holds raw pointers, and a vector does not delete what such pointers refer to, so a
    // defaulted destructor would leave the fields allocated.
    ~TJYOleVariant() override;

    int32_t GetFields(int32_t index, TOleVariantField*& field) override;
    int32_t GetItems(int32_t index, jyTools::Variant& value) override;
    int32_t GetValue(const std::string& name, jyTools::Variant& value) override;
    int32_t SetItems(int32_t index, const jyTools::Variant& value) override;
    int32_t SetValue(const std::string& name, const jyTools::Variant& value) override;
    int32_t GetCount(int32_t& count) override;
    int32_t GetSqlValue(const std::string& name, std::string& text) override;
    int32_t GetAction(int32_t& value) override;
    int32_t GetOption(int32_t& value) override;
    int32_t SetAction(int32_t value) override;
    int32_t SetOption(int32_t value) override;
    int32_t GetStoreProcIndex(int32_t& value) override;
    int32_t GetViewIndex(int32_t& value) override;
    int32_t SetStoreProcIndex(int32_t value) override;
    int32_t SetViewIndex(int32_t value) override;
    int32_t Add(TOleVariantField*& field) override;
    int32_t AddValue(const std::string& name, const jyTools::Variant& value) override;
    int32_t Clear() override;
    int32_t SaveToOle(jyTools::Variant& packet) override;
    int32_t LoadFromOle(const jyTools::Variant& packet) override;
    int32_t FindField(const std::string& name, TOleVariantField*& field) override;

private:
    // These helpers have no status to return, so an error in one has to leave it as an exception,
    // which the public method then turns into E_UNEXPECTED.
    TOleVariantField* field(int32_t index) const;
    TOleVariantField* find(const std::string& name) const;
    // Returns a reference, so the Variant must live on after the call; do not keep it past a
    // change to the fields.
    const jyTools::Variant& value(const std::string& name) const;
    void set(const std::string& name, const jyTools::Variant& value);
    TOleVariantField* append(const std::string& name, const jyTools::Variant& value);
    int32_t integer(const std::string& name) const;
    void clear();

    // Because the elements are pointers, a field keeps its address when the vector grows, and a
    // pointer handed out earlier stays usable until that field is removed. The base class forbids
    // copying, so two objects cannot end up with the same pointers.
    std::vector<TOleVariantField*> m_fields;
};

} // namespace jyOleVariant
