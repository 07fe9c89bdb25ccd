#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kv/jytools/JYVariant.h"
#include "kv/jytools/StringList.h"

// An SQL text with parameters ("@name") and function placeholders ("[$name]") written as a call of
// sp_executesql: the statement as one Unicode literal, the parameters declared with SQL types and
// their values passed as arguments.
namespace jySqlStoreProc {

using jyTools::TStringList;
using jyTools::Variant;

enum TStoreProcParamType : uint8_t {
    spUnknown,
    spBigint,
    spBit,
    spChar,
    spNChar,
    spDatetime,
    spDecimal,
    spFloat,
    spInt,
    spMoney,
    spSmallint,
    spSql_variant,
    spTinyint,
    spVarbinary,
    spVarchar,
};
extern const char* const StoreProcParamTypeStr[15];

// spAuto collects only the names whose part before the first "_" is "@MM".
enum TSearchParamType : uint8_t { spAuto, spAll };

TStoreProcParamType VarToParamType(const Variant& value);
int VarLength(const Variant& value);

class TJYSqlStoreProcItem {
public:
    const std::string& Name() const { return m_name; }
    const std::string& Key() const { return m_key; }
    const Variant& Value() const { return m_value; }
    TStoreProcParamType Style() const { return m_style; }
    int32_t Length() const { return m_length; }
    bool AutoStyle() const { return m_autoStyle; }

    void SetName(const std::string& name);
    // With automatic style on, the style and length follow the value.
    void SetValue(const Variant& value);
    void SetStyle(TStoreProcParamType style) { m_style = style; }
    void SetLength(int32_t length) { m_length = length; }
    void SetAutoStyle(bool on) { m_autoStyle = on; }
    std::string GetSqlValue() const;

private:
    std::string m_name;
    std::string m_key;
    Variant m_value = Variant::Null();
    TStoreProcParamType m_style = spUnknown;
    bool m_autoStyle = true;
    int32_t m_length = 0;
};

class TJYSqlStoreProc {
public:
    TJYSqlStoreProc();
    virtual ~TJYSqlStoreProc();
    TJYSqlStoreProc(const TJYSqlStoreProc&) = delete;
    TJYSqlStoreProc& operator=(const TJYSqlStoreProc&) = delete;

    virtual void Clear();
    TStringList& InLines() { return m_inLines; }

    void LoadStoreProc(const std::string& text);
    void LoadStoreProc(const TStringList& lines);
    void SearchAllParams();
    void DoChange(void* sender);
    TSearchParamType SearchParamType() const { return m_searchType; }
    void SetSearchParamType(TSearchParamType mode);

    int FindParam(const std::string& name) const;
    int FindFunc(const std::string& name) const;
    // These raise the list's index error for a name without a descriptor or an index outside.
    TJYSqlStoreProcItem* GetParams(const std::string& name) const;
    TJYSqlStoreProcItem* GetFuncs(const std::string& name) const;
    TJYSqlStoreProcItem* GetItems(int index) const;
    TJYSqlStoreProcItem* GetFuncItems(int index) const;
    int GetParamCount() const { return static_cast<int>(m_params.size()); }
    int GetFuncCount() const { return static_cast<int>(m_funcs.size()); }

    // "@name" a parameter, "$name" or "[$name]" a function, "" nothing; another name raises
    // "Invalid Name <name>".
    Variant GetValue(const std::string& name) const;
    void SetValue(const std::string& name, const Variant& value);

    TJYSqlStoreProcItem* Add();
    void Delete(int index);
    void Delete(const std::string& name);

    TStringList& GetStoreProc();

    // Declarations "name type[(length)]" joined by ","; "Param Error" for one without a blank,
    // "ParamStyle not Found" for an unknown type word.
    void LoadParams(const std::string& text);
    void LoadParams(const TStringList& lines);
    void SaveParams(std::string& text) const;
    void SaveParams(TStringList& lines) const;

    static std::string ClearNote(const std::string& text);

private:
    std::string declarations() const;
    std::vector<std::unique_ptr<TJYSqlStoreProcItem>> m_params;
    std::vector<std::unique_ptr<TJYSqlStoreProcItem>> m_funcs;
    TStringList m_inLines;
    TStringList m_outLines;
    TSearchParamType m_searchType = spAuto;
};

} // namespace jySqlStoreProc
