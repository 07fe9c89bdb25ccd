#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kv/jytools/JYSqlDefine.h"
#include "kv/jytools/JYVariant.h"
#include "kv/jytools/StringList.h"

// SQL literals for the T-SQL dialect and an SQL text whose named parameters ("@name") are filled
// with values. Every text literal has its single quotes doubled.
namespace JYSqlTools {

using jyTools::TStringList;
using jyTools::Variant;

enum TSqlStyle : uint8_t { stString, stInteger, stReal, stDate, stTime, stBoolean, stFunction };
extern const char* const ParamStyleHeader[7]; // "@S", "@N", "@R", "@D", "@T", "@B", "@F"
enum TSqlLanguage : uint8_t { slSelect, slInsert, slDelete, slUpdate };
// One SQL text per TSqlLanguage member, in the member order.
using TSqlOperation = std::array<std::string, 4>;
enum TFieldNameType : uint8_t { fnDefault, fnUpperCase, fnLowerCase, fnSqlCase };
using TOnSqlDelete = std::function<void(void* Sender, int32_t ID)>;
using TOnSqlInsert = std::function<void(void* Sender, int32_t ID)>;
using TOnSqlUpdate = std::function<void(void* Sender, int32_t ID)>;

std::string ToSQLStr(const std::string& text);
// The text unchanged when it is a decimal number; an empty text gives "NULL"; other text raises.
std::string ToSQLint(const std::string& text);
std::string ToSQLEx(const std::vector<std::string>& values, const std::string& kinds);
std::string ToSQLinlist(const std::string& text);
std::string ToSQLBetween(const std::string& text);
std::string SQLAdd(const std::string& first, const std::string& second);
std::string SQLStrNO(const std::string& expression, int width);
std::string SQLNumCaption(const std::string& expression, int width, const std::string& caption);
std::string FormatFieldName(const std::string& name, TFieldNameType type);
std::string FieldToParam(const std::string& fieldName, const std::string& prefix);
std::string VarToSql(const Variant& value);
JYSqlDefine::TSqlTypeStruct FindSqlStructByName(const std::string& name);
JYSqlDefine::TSqlTypeStruct FindSqlStructByDataType(int dataType);
// Optional sign, digits with at most one point, optional exponent; blanks around allowed.
bool IsDecimalNumber(const std::string& text);

class TJYSQLItem {
public:
    std::string Name; // with its "@"
    Variant Value = Variant(std::string());
    TSqlStyle Style = stString;
    std::string Text; // the text written into the output

    void Assign(const TJYSQLItem& source);
};

// Owns its items. Names are compared ignoring case; of several items of one name the last counts.
class TJYSQLItems {
public:
    TJYSQLItems();
    virtual ~TJYSQLItems();
    TJYSQLItems(const TJYSQLItems&) = delete;
    TJYSQLItems& operator=(const TJYSQLItems&) = delete;

    int Count() const { return static_cast<int>(m_items.size()); }
    TJYSQLItem* Add();
    void Assign(const TJYSQLItems* source);
    virtual void Clear();
    void Delete(int index);
    bool FindAndModify(const std::string& name, const std::string& valueText, TSqlStyle style);
    TJYSQLItem* FindByName(const std::string& name) const;
    int GetItemsIndex(const std::string& name) const;
    TJYSQLItem* GetItems(int index) const;
    void SetItems(int index, const TJYSQLItem& item);
    // These raise "Parameters <name> is not found" for a name no item has.
    TSqlStyle GetItemsStyle(const std::string& name) const;
    void SetItemsStyle(const std::string& name, TSqlStyle style);
    Variant GetItemsValue(const std::string& name) const;
    void SetItemsValue(const std::string& name, const Variant& value);

private:
    TJYSQLItem& named(const std::string& name) const;
    std::vector<std::unique_ptr<TJYSQLItem>> m_items;
};

class TJYSQL {
public:
    TJYSQL();
    virtual ~TJYSQL();
    TJYSQL(const TJYSQL&) = delete;
    TJYSQL& operator=(const TJYSQL&) = delete;

    TStringList& InLines() { return m_inLines; }
    TJYSQLItems& Params() { return m_params; }

    void AssignSql(const TSqlOperation& operation, TSqlLanguage language);
    static void FillCharType(TStringList& list);
    void FindParams();
    static std::string ClearNote(const std::string& text);
    TStringList& GetOutLines();
    // The output lines as the last GetOutLines left them.
    const TStringList& OutLines() const { return m_outLines; }
    void LoadParamedCommand(const TStringList& lines);
    void OnInLinesChange(void* sender);
    void SetInLines(const TStringList& lines);
    void SetParams(const TJYSQLItems& params);

private:
    TStringList m_inLines;
    TStringList m_outLines;
    TJYSQLItems m_params;
};

// The process-wide default, created on first use.
extern TJYSQL* FDefaultSQL;
TJYSQL& SQL();

} // namespace JYSqlTools
