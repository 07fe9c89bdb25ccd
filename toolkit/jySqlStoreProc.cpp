#include "kv/jytools/jySqlStoreProc.h"

#include <QString>

#include "kv/jytools/JYSqlTools.h"
#include "kv/jytools/JYStrTools.h"
#include "kv/jytools/JYTypes.h"
#include "kv/rtlcore/Exceptions.h"

#include "SqlScan_p.h"

namespace jySqlStoreProc {

using JYStrTools::Trim;
using JYStrTools::UpperCase;
using jyTools::doubledQuotes;

const char* const StoreProcParamTypeStr[15] = {
    "Unknown", "Bigint", "Bit",      "Char",        "NChar",   "Datetime",  "Decimal", "Float",
    "Int",     "Money",  "Smallint", "Sql_variant", "Tinyint", "Varbinary", "Varchar",
};

namespace {

using Items = std::vector<std::unique_ptr<TJYSqlStoreProcItem>>;

std::string keyOf(const std::string& name) { return Trim(UpperCase(name), 0); }

int findIn(const Items& items, const std::string& name)
{
    const std::string key = keyOf(name);
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
        if (items[static_cast<size_t>(i)]->Key() == key)
            return i;
    return -1;
}

TJYSqlStoreProcItem* at(const Items& items, int index)
{
    if (index < 0 || index >= static_cast<int>(items.size()))
        jyTools::raiseIndexError(index);
    return items[static_cast<size_t>(index)].get();
}

void replaceAll(std::string& text, const std::string& find, const std::string& replacement)
{
    if (find.empty())
        return;
    for (size_t p = text.find(find); p != std::string::npos; p = text.find(find, p + replacement.size()))
        text.replace(p, find.size(), replacement);
}

int lengthValue(const std::string& text)
{
    const std::string t = Trim(text, 0);
    bool ok = !t.empty();
    for (size_t i = 0; i < t.size() && ok; ++i)
        ok = jyTools::isDigit(t[i]) || (i == 0 && (t[i] == '-' || t[i] == '+') && t.size() > 1);
    if (!ok || t.size() > 10)
        throw kv::EConvertError(
            QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(t.c_str())));
    return std::stoi(t);
}

} // namespace

TStoreProcParamType VarToParamType(const Variant& value)
{
    switch (value.type()) {
    case jyTools::varEmpty:
    case jyTools::varNull:
    case jyTools::varVariant: return spSql_variant;
    case jyTools::varSmallint: return spSmallint;
    case jyTools::varInteger:
    case jyTools::varWord:
    case jyTools::varLongWord: return spInt;
    case jyTools::varSingle: return spDecimal;
    case jyTools::varDouble: return spFloat;
    case jyTools::varCurrency: return spMoney;
    case jyTools::varDate: return spDatetime;
    case jyTools::varOleStr:
    case jyTools::varString:
    case jyTools::varStrArg: return spVarchar;
    case jyTools::varBoolean: return spBit;
    case jyTools::varShortInt:
    case jyTools::varByte: return spTinyint;
    case jyTools::varInt64: return spBigint;
    case jyTools::varArray: return spVarbinary;
    default: return spUnknown;
    }
}

int VarLength(const Variant& value)
{
    if (value.isString())
        return static_cast<int>(value.toString().size());
    return value.arrayDimensions();
}

void TJYSqlStoreProcItem::SetName(const std::string& name)
{
    m_name = Trim(name, 0);
    m_key = keyOf(name);
}

void TJYSqlStoreProcItem::SetValue(const Variant& value)
{
    m_value = value;
    if (m_autoStyle) {
        m_style = VarToParamType(value);
        m_length = VarLength(value);
    }
}

std::string TJYSqlStoreProcItem::GetSqlValue() const { return JYSqlTools::VarToSql(m_value); }

TJYSqlStoreProc::TJYSqlStoreProc()
{
    m_inLines.OnChange = [this] { DoChange(&m_inLines); };
}

TJYSqlStoreProc::~TJYSqlStoreProc()
{
    m_inLines.OnChange = nullptr;
    TJYSqlStoreProc::Clear();
}

void TJYSqlStoreProc::Clear()
{
    while (!m_params.empty())
        m_params.pop_back();
    while (!m_funcs.empty())
        m_funcs.pop_back();
}

void TJYSqlStoreProc::LoadStoreProc(const std::string& text)
{
    m_inLines.Clear();
    m_inLines.BeginUpdate();
    m_inLines.SetText(ClearNote(text));
    m_inLines.EndUpdate();
}

void TJYSqlStoreProc::LoadStoreProc(const TStringList& lines) { LoadStoreProc(lines.Text()); }

void TJYSqlStoreProc::SearchAllParams()
{
    Clear();
    const std::string text = m_inLines.Text();
    jyTools::scanParamNames(text, [this](const std::string& name) {
        const std::string head = UpperCase(name.substr(0, name.find('_')));
        if ((m_searchType == spAll || head == "@MM") && FindParam(name) < 0) {
            m_params.push_back(std::make_unique<TJYSqlStoreProcItem>());
            m_params.back()->SetName(name);
        }
    });
    for (size_t p = text.find("[$"); p != std::string::npos; p = text.find("[$", p + 2)) {
        const size_t close = text.find(']', p + 2);
        if (close == std::string::npos)
            continue;
        const std::string name = text.substr(p, close - p + 1);
        if (FindFunc(name) < 0) {
            m_funcs.push_back(std::make_unique<TJYSqlStoreProcItem>());
            m_funcs.back()->SetName(name);
        }
    }
}

void TJYSqlStoreProc::DoChange(void* /*sender*/) { SearchAllParams(); }

void TJYSqlStoreProc::SetSearchParamType(TSearchParamType mode)
{
    m_searchType = mode;
    SearchAllParams();
}

int TJYSqlStoreProc::FindParam(const std::string& name) const { return findIn(m_params, name); }

int TJYSqlStoreProc::FindFunc(const std::string& name) const { return findIn(m_funcs, name); }

TJYSqlStoreProcItem* TJYSqlStoreProc::GetParams(const std::string& name) const { return at(m_params, FindParam(name)); }

TJYSqlStoreProcItem* TJYSqlStoreProc::GetFuncs(const std::string& name) const { return at(m_funcs, FindFunc(name)); }

TJYSqlStoreProcItem* TJYSqlStoreProc::GetItems(int index) const { return at(m_params, index); }

TJYSqlStoreProcItem* TJYSqlStoreProc::GetFuncItems(int index) const { return at(m_funcs, index); }

Variant TJYSqlStoreProc::GetValue(const std::string& name) const
{
    if (name.empty())
        return {};
    if (name[0] == '@')
        return GetParams(name)->Value();
    if (name[0] == '$' && name.find_first_of("[]") == std::string::npos)
        return GetFuncs("[" + name + "]")->Value();
    if (name.compare(0, 2, "[$") == 0)
        return GetFuncs(name)->Value();
    jyTools::raise("Invalid Name " + name);
}

void TJYSqlStoreProc::SetValue(const std::string& name, const Variant& value)
{
    if (name.empty())
        return;
    if (name[0] == '@')
        GetParams(name)->SetValue(value);
    else if (name[0] == '$' && name.find_first_of("[]") == std::string::npos)
        GetFuncs("[" + name + "]")->SetValue(value);
    else if (name.compare(0, 2, "[$") == 0)
        GetFuncs(name)->SetValue(value);
    else
        jyTools::raise("Invalid Name " + name);
}

TJYSqlStoreProcItem* TJYSqlStoreProc::Add()
{
    m_params.push_back(std::make_unique<TJYSqlStoreProcItem>());
    return m_params.back().get();
}

void TJYSqlStoreProc::Delete(int index)
{
    at(m_params, index);
    m_params.erase(m_params.begin() + index);
}

void TJYSqlStoreProc::Delete(const std::string& name)
{
    const int index = FindParam(name);
    if (index >= 0)
        Delete(index);
}

std::string TJYSqlStoreProc::declarations() const
{
    std::string list;
    for (const auto& item : m_params) {
        if (!list.empty())
            list += " , ";
        list += item->Name() + " " + StoreProcParamTypeStr[item->Style()];
        if (item->Length() != 0)
            list.append(1, '(').append(std::to_string(item->Length())).append(1, ')');
    }
    return list;
}

TStringList& TJYSqlStoreProc::GetStoreProc()
{
    m_outLines.Clear();
    std::string statement = m_inLines.Text();
    for (const auto& func : m_funcs)
        replaceAll(statement, func->Name(), func->Value().toString());
    statement = doubledQuotes(statement);
    std::string values;
    for (const auto& item : m_params) {
        if (!values.empty())
            values += " , ";
        values += item->GetSqlValue();
    }
    // A declared name that came from a declaration list could hold a quote.
    const std::string declared = doubledQuotes(declarations());
    m_outLines.Add("sp_executesql N'");
    if (!declared.empty() && !values.empty()) {
        m_outLines.Add(statement + "',");
        m_outLines.Add("N'" + declared + "', ");
        m_outLines.Add(values);
    } else {
        m_outLines.Add(statement + "'");
    }
    return m_outLines;
}

void TJYSqlStoreProc::LoadParams(const std::string& text)
{
    if (JYStrTools::Empty(text))
        return;
    std::string list = ClearNote(text);
    replaceAll(list, "\r\n", "");
    if (JYStrTools::Empty(list))
        return;
    m_params.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        const std::string declaration =
            Trim(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start), 0);
        const size_t blank = declaration.find(' ');
        if (blank == std::string::npos)
            jyTools::raise("Param Error");
        const std::string name = Trim(declaration.substr(0, blank), 0);
        std::string type = Trim(declaration.substr(blank + 1), 0);
        int length = 0;
        const size_t open = type.find('(');
        if (open != std::string::npos) {
            const size_t close = type.find(')');
            length = lengthValue(type.substr(open + 1, close == std::string::npos || close < open ? std::string::npos
                                                                                                  : close - open - 1));
            type = Trim(type.substr(0, open), 0);
        }
        int style = -1;
        for (int i = 0; i < 15 && style < 0; ++i)
            if (UpperCase(StoreProcParamTypeStr[i]) == UpperCase(type))
                style = i;
        if (style < 0)
            jyTools::raise("ParamStyle not Found");
        if (FindParam(name) < 0) {
            TJYSqlStoreProcItem* item = Add();
            item->SetName(name);
            item->SetStyle(static_cast<TStoreProcParamType>(style));
            item->SetLength(length);
            item->SetAutoStyle(false);
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

void TJYSqlStoreProc::LoadParams(const TStringList& lines)
{
    std::string text;
    for (int i = 0; i < lines.Count(); ++i)
        text += lines.Strings(i) + " ";
    LoadParams(text);
}

void TJYSqlStoreProc::SaveParams(std::string& text) const { text = declarations(); }

void TJYSqlStoreProc::SaveParams(TStringList& lines) const { lines.SetText(declarations()); }

std::string TJYSqlStoreProc::ClearNote(const std::string& text)
{
    if (JYStrTools::Empty(text))
        return text;
    std::string r = text;
    size_t open = r.find("/*");
    size_t close = r.find("*/");
    if (open == std::string::npos || close == std::string::npos || open >= close)
        return text;
    while (open != std::string::npos && close != std::string::npos && open < close) {
        r.erase(open, close + 2 - open);
        open = r.find("/*");
        close = r.find("*/");
    }
    // Drop what stands before the first visible ASCII character (a double-byte character is
    // one character above 127).
    for (size_t i = 0; i < r.size(); i += jyTools::charLength(r, i)) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (jyTools::charLength(r, i) == 1 && c >= 33 && c <= 127)
            return r.substr(i);
    }
    return r;
}

} // namespace jySqlStoreProc
