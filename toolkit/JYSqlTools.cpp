/*
 * Writes values as SQL literals and fills named parameters into SQL text. In TJYSQL, a change of
 * the input lines runs FindParams, which rebuilds the parameter list; the caller then sets values
 * by name, and GetOutLines returns the text with the literals in place. Text therefore has to be
 * set before values, since a rescan throws the old ones away. Each item has a style that decides
 * whether its text is quoted, checked as a number or inserted as it is.
 */
#include "kv/jytools/JYSqlTools.h"

#include "kv/jytools/JYDateTools.h"
#include "kv/jytools/JYStrTools.h"
#include "kv/jytools/JYTypes.h"

#include "SqlScan_p.h"

namespace JYSqlTools {

using JYStrTools::UpperCase;
using jyTools::charLength;
using jyTools::isDigit;
using jyTools::isLetter;

// Indexed by TSqlStyle from stString to stFunction, so the order must follow that enum.
const char* const ParamStyleHeader[7] = {"@S", "@N", "@R", "@D", "@T", "@B", "@F"};

TJYSQL* FDefaultSQL = nullptr;

namespace {

// The default instance goes when the package is unloaded.
struct DefaultOwner {
    ~DefaultOwner()
    {
        delete FDefaultSQL;
        // With the pointer cleared, a later call to SQL() makes a new instance instead of using
        // the deleted one.
        FDefaultSQL = nullptr;
    }
} defaultOwner;

void refuseNumber(const std::string& text) { jyTools::raise("'" + text + "' is not a valid number"); }

// Checks but doesn't change the text: blanks around the number remain.
std::string numberText(const std::string& text)
{
    if (!IsDecimalNumber(text))
        refuseNumber(text);
    return text;
}

} // namespace

// Accepts outer blanks, a sign, digits with at most one point and an exponent. "5.", ".5" and
// "-1e3" pass; "", ".", "1e" and "1 2" fail.
bool IsDecimalNumber(const std::string& text)
{
    size_t i = 0;
    size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    while (end > i && text[end - 1] == ' ')
        --end;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < end; ++i) {
        if (isDigit(text[i]))
            ++digits;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            ++i;
        int exponent = 0;
        for (; i < end && isDigit(text[i]); ++i)
            ++exponent;
        if (exponent == 0)
            return false;
    }
    // Whatever stopped the scan early, such as the a in "12a", is still ahead of i and makes the
    // text invalid.
    return i == end;
}

std::string ToSQLStr(const std::string& text)
{
    // Empty text is written as NULL, not as an empty literal; the list and range builders inherit
    // this.
    if (text.empty())
        return "NULL";
    std::string r(1, '\'');
    r.append(jyTools::doubledQuotes(text)).append(1, '\'');
    return r;
}

std::string ToSQLint(const std::string& text)
{
    if (text.empty())
        return "NULL";
    return numberText(text);
}

// Pairs each value with the kind letter at the same place and stops at the shorter of the two. A
// value with an unknown letter is left out with its comma: "a", "b", "5" with "CXN" gives 'a',5.
std::string ToSQLEx(const std::vector<std::string>& values, const std::string& kinds)
{
    std::string r;
    bool written = false;
    for (size_t i = 0; i < values.size() && i < kinds.size(); ++i) {
        const char kind = kinds[i];
        std::string literal;
        if (std::string("CScsDTdt").find(kind) != std::string::npos)
            literal = ToSQLStr(values[i]);
        else if (std::string("FNfn").find(kind) != std::string::npos)
            literal = ToSQLint(values[i]);
        else
            continue;
        if (written)
            r += ",";
        r += literal;
        written = true;
    }
    return r;
}

std::string ToSQLinlist(const std::string& text)
{
    // A single value gets bare parentheses, while a list also gets a blank on both sides.
    if (text.find(',') == std::string::npos)
        return std::string(1, '(').append(ToSQLStr(text)).append(1, ')');
    std::string joined;
    size_t start = 0;
    for (;;) {
        const size_t p = text.find(',', start);
        // start is 0 only for the first part, so no comma leads the list. Empty parts count:
        // "a,,b" gives 'a',NULL,'b'.
        if (start > 0)
            joined += ",";
        joined += ToSQLStr(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos)
            break;
        start = p + 1;
    }
    return " (" + joined + ") ";
}

// Only the first ~ splits: "1~9" gives '1' and '9'. Without one the value serves as both bounds,
// so "5" gives '5' and '5'.
std::string ToSQLBetween(const std::string& text)
{
    const size_t p = text.find('~');
    if (p == std::string::npos)
        return ToSQLStr(text) + " and " + ToSQLStr(text);
    return ToSQLStr(text.substr(0, p)) + " and " + ToSQLStr(text.substr(p + 1));
}

std::string SQLAdd(const std::string& first, const std::string& second)
{
    return first.empty() ? second : first + " and " + second;
}

// Builds an expression for the server that puts zeros in front of a number: 42 with width 5
// becomes 00042. The expression text appears twice in the result.
std::string SQLStrNO(const std::string& expression, int width)
{
    return "REPLICATE('0', " + JYStrTools::StrEx(width, 0) + " - LEN(LTRIM(STR(" + expression + "))))" + "+ LTRIM(STR("
           + expression + "))";
}

std::string SQLNumCaption(const std::string& expression, int width, const std::string& caption)
{
    return SQLStrNO(expression, width) + "+ ' - ' + " + caption;
}

std::string FormatFieldName(const std::string& name, TFieldNameType type)
{
    switch (type) {
    case fnDefault: return name;
    case fnUpperCase: return UpperCase(name);
    case fnLowerCase: return JYStrTools::LowerCase(name);
    case fnSqlCase: break;
    }
    std::string lower = JYStrTools::LowerCase(name);
    const size_t p = name.find('_');
    // A two-character prefix stays in lower case and the letter after it is raised, so AB_NAME
    // becomes ab_Name. Other names get a capital first letter, as in Name.
    if (p == 2) {
        if (lower.size() > 3)
            lower[3] = UpperCase(lower.substr(3, 1))[0];
        return lower;
    }
    if (!lower.empty())
        lower[0] = UpperCase(lower.substr(0, 1))[0];
    return lower;
}

// Drops everything up to the first underscore: "ab_Name" with prefix "@S" gives "@S_Name". A name
// without one is used whole.
std::string FieldToParam(const std::string& fieldName, const std::string& prefix)
{
    const size_t p = fieldName.find('_');
    return prefix + "_" + (p == std::string::npos ? fieldName : fieldName.substr(p + 1));
}

// Dates and strings are quoted, so a string that is empty once trimmed becomes NULL. Types without
// a case of their own are written without quotes.
std::string VarToSql(const Variant& value)
{
    switch (value.type()) {
    case jyTools::varNull: return "NULL";
    case jyTools::varDate: return ToSQLStr(JYDateTools::DateToStr(value.toDouble()));
    case jyTools::varOleStr:
    case jyTools::varString: return ToSQLStr(JYStrTools::Trim(value.toString(), 0));
    case jyTools::varBoolean: return value.toBool() ? "1" : "0";
    default: return JYStrTools::Trim(value.toString(), 0);
    }
}

JYSqlDefine::TSqlTypeStruct FindSqlStructByName(const std::string& name)
{
    const std::string key = UpperCase(name);
    for (const auto& entry : JYSqlDefine::SqlStruct)
        if (UpperCase(entry.Name) == key)
            return entry;
    return JYSqlDefine::SqlStructEmpty;
}

// Returns the first entry with the code, so 11 gives "Datetime" and never "Smalldatetime". An
// unknown code gives SqlStructEmpty.
JYSqlDefine::TSqlTypeStruct FindSqlStructByDataType(int dataType)
{
    for (const auto& entry : JYSqlDefine::SqlStruct)
        if (entry.DataType == dataType)
            return entry;
    return JYSqlDefine::SqlStructEmpty;
}

void TJYSQLItem::Assign(const TJYSQLItem& source)
{
    Name = source.Name;
    Value = source.Value;
    Text = source.Text;
    Style = source.Style;
}

TJYSQLItems::TJYSQLItems() = default;
TJYSQLItems::~TJYSQLItems() = default;

// The list owns the item. The pointer survives later additions, because only the unique_ptr moves
// when the vector grows, but not Clear or Delete of that item.
TJYSQLItem* TJYSQLItems::Add()
{
    m_items.push_back(std::make_unique<TJYSQLItem>());
    return m_items.back().get();
}

void TJYSQLItems::Assign(const TJYSQLItems* source)
{
    // Without the test for itself, Clear would destroy the items before they were copied.
    if (!source || source == this)
        return;
    Clear();
    for (const auto& item : source->m_items)
        Add()->Assign(*item);
}

void TJYSQLItems::Clear() { m_items.clear(); }

void TJYSQLItems::Delete(int index)
{
    if (index < 0 || index >= Count())
        jyTools::raiseIndexError(index);
    m_items.erase(m_items.begin() + index);
}

// Stores the text with the style given by the caller, without the type detection of SetItemsValue.
// An unknown name returns false and adds nothing.
bool TJYSQLItems::FindAndModify(const std::string& name, const std::string& valueText, TSqlStyle style)
{
    TJYSQLItem* item = FindByName(name);
    if (!item)
        return false;
    item->Value = Variant(valueText);
    item->Text = valueText;
    item->Style = style;
    return true;
}

TJYSQLItem* TJYSQLItems::FindByName(const std::string& name) const
{
    const int index = GetItemsIndex(name);
    return index < 0 ? nullptr : m_items[static_cast<size_t>(index)].get();
}

// Ignores case and searches from the end, so the latest of several equal names wins.
int TJYSQLItems::GetItemsIndex(const std::string& name) const
{
    const std::string key = UpperCase(name);
    for (int i = Count() - 1; i >= 0; --i)
        if (UpperCase(m_items[static_cast<size_t>(i)]->Name) == key)
            return i;
    return -1;
}

TJYSQLItem* TJYSQLItems::GetItems(int index) const
{
    if (index < 0 || index >= Count())
        jyTools::raiseIndexError(index);
    return m_items[static_cast<size_t>(index)].get();
}

void TJYSQLItems::SetItems(int index, const TJYSQLItem& item) { GetItems(index)->Assign(item); }

// Shared by the accessors that take a name; a missing parameter raises here instead of giving a
// null pointer.
TJYSQLItem& TJYSQLItems::named(const std::string& name) const
{
    TJYSQLItem* item = FindByName(name);
    if (!item)
        jyTools::raise("Parameters " + name + " is not found");
    return *item;
}

TSqlStyle TJYSQLItems::GetItemsStyle(const std::string& name) const { return named(name).Style; }

void TJYSQLItems::SetItemsStyle(const std::string& name, TSqlStyle style) { named(name).Style = style; }

Variant TJYSQLItems::GetItemsValue(const std::string& name) const { return named(name).Value; }

// The variant's type chooses the style, which GetOutLines later uses to form the literal. Types
// not listed leave the item unchanged.
void TJYSQLItems::SetItemsValue(const std::string& name, const Variant& value)
{
    TJYSQLItem& item = named(name);
    switch (value.type()) {
    case jyTools::varNull:
        // As a function the word NULL is inserted without quotes.
        item.Style = stFunction;
        item.Value = value;
        item.Text = "NULL";
        return;
    case jyTools::varSmallint:
    case jyTools::varInteger:
    case jyTools::varByte:
        item.Style = stInteger;
        item.Value = value;
        item.Text = value.toString();
        return;
    case jyTools::varSingle:
    case jyTools::varDouble:
    case jyTools::varCurrency:
        item.Style = stReal;
        item.Value = value;
        item.Text = value.toString();
        return;
    case jyTools::varDate:
        item.Style = stDate;
        item.Value = value;
        item.Text = JYDateTools::DateToStr(value.toDouble());
        return;
    case jyTools::varBoolean:
        item.Style = stBoolean;
        item.Value = value;
        item.Text.assign(1, value.toBool() ? '1' : '0');
        return;
    case jyTools::varOleStr:
    case jyTools::varString:
    case jyTools::varStrArg: {
        // A string may name its own style in its first two characters. The third is skipped
        // whatever it is, so "@N:42" sets stInteger and the text 42, and "@S" alone sets an empty
        // string.
        const std::string text = value.toString();
        const std::string head = UpperCase(text.substr(0, 2));
        for (int style = stString; style <= stFunction; ++style)
            if (text.size() >= 2 && head == ParamStyleHeader[style]) {
                item.Style = static_cast<TSqlStyle>(style);
                item.Value = Variant(text.size() > 3 ? text.substr(3) : std::string());
                item.Text = item.Value.toString();
                return;
            }
        // Without such a header the style stays as it was, so one set earlier through
        // SetItemsStyle still applies.
        item.Value = value;
        item.Text = text;
        return;
    }
    default: return;
    }
}

TJYSQL::TJYSQL()
{
    m_inLines.OnChange = [this] { OnInLinesChange(&m_inLines); };
}

// The handler holds this, so it is removed before the members are destroyed.
TJYSQL::~TJYSQL() { m_inLines.OnChange = nullptr; }

void TJYSQL::AssignSql(const TSqlOperation& operation, TSqlLanguage language)
{
    m_inLines.SetText(operation[language]);
}

void TJYSQL::FillCharType(TStringList& list)
{
    for (const char* code : {"S", "N", "R", "D", "T", "B", "F"})
        list.Add(code);
}

// Starts from an empty list, so values and styles set before are lost. A name that occurs several
// times, in whatever case, gets one item.
void TJYSQL::FindParams()
{
    m_params.Clear();
    jyTools::scanParamNames(m_inLines.Text(), [this](const std::string& name) {
        if (m_params.GetItemsIndex(name) < 0)
            m_params.Add()->Name = name;
    });
}

std::string TJYSQL::ClearNote(const std::string& text)
{
    // Text without both comment marks is returned as it is, including blank lines at its ends.
    if (JYStrTools::Empty(text) || text.find("/*") == std::string::npos || text.find("*/") == std::string::npos)
        return text;
    std::string copy;
    bool comment = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (!comment && text[i] == '/' && next == '*') {
            comment = true;
            ++i;
        } else if (comment && text[i] == '*' && next == '/') {
            comment = false;
            ++i;
        } else if (!comment) {
            copy += text[i];
        }
    }
    TStringList lines;
    lines.SetText(copy);
    // Removing comments can leave blank lines at either end; those inside the text stay.
    while (lines.Count() > 0 && JYStrTools::Empty(lines.Strings(0)))
        lines.Delete(0);
    while (lines.Count() > 0 && JYStrTools::Empty(lines.Strings(lines.Count() - 1)))
        lines.Delete(lines.Count() - 1);
    return lines.Text();
}

// Returns a reference to a member that the next call fills anew, so callers must copy what they
// want to keep.
TStringList& TJYSQL::GetOutLines()
{
    m_outLines.Clear();
    const std::string text = ClearNote(m_inLines.Text());
    // forms runs parallel to m_params, so each style must add exactly one entry or the later index
    // would pick the wrong literal. A bad number raises here, before any replacement.
    std::vector<std::string> forms;
    for (int i = 0; i < m_params.Count(); ++i) {
        const TJYSQLItem& item = *m_params.GetItems(i);
        switch (item.Style) {
        case stString:
        case stDate:
        case stTime: forms.push_back(ToSQLStr(item.Text)); break;
        case stInteger:
        case stBoolean: forms.push_back(ToSQLint(item.Text)); break;
        // An empty real stays empty, while an empty integer becomes NULL through ToSQLint.
        case stReal: forms.push_back(item.Text.empty() ? item.Text : numberText(item.Text)); break;
        case stFunction: forms.push_back(item.Text); break;
        }
    }
    // One pass from left to right; quoted literals are copied as they stand.
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < text.size();) {
        // Moves by whole characters, so a later byte of a multibyte character isn't mistaken for a
        // quote or @.
        const size_t length = charLength(text, i);
        const char c = text[i];
        if (quoted || c != '@') {
            // A doubled quote inside a literal flips the state twice and leaves it unchanged.
            if (c == '\'' && length == 1)
                quoted = !quoted;
            out.append(text, i, length);
            i += length;
            continue;
        }
        // The whole name is read before the lookup, so @ID is not replaced inside @ID2. A lone @
        // or an unknown name is copied through. Inserted literals are not scanned again, so an @
        // within a value stays as it is.
        size_t j = i + 1;
        while (j < text.size() && (isLetter(text[j]) || isDigit(text[j]) || text[j] == '_'))
            ++j;
        const std::string candidate = text.substr(i, j - i);
        const int index = candidate.size() > 1 ? m_params.GetItemsIndex(candidate) : -1;
        out += index >= 0 ? forms[static_cast<size_t>(index)] : candidate;
        i = j;
    }
    m_outLines.SetText(out);
    return m_outLines;
}

void TJYSQL::LoadParamedCommand(const TStringList& lines) { m_inLines.Assign(lines); }

void TJYSQL::OnInLinesChange(void* /*sender*/) { FindParams(); }

void TJYSQL::SetInLines(const TStringList& lines)
{
    m_inLines.Assign(lines);
    FindParams();
}

// Replaces all items with copies; they last until the next FindParams.
void TJYSQL::SetParams(const TJYSQLItems& params) { m_params.Assign(&params); }

// The shared instance is created on first use and deleted by defaultOwner, so callers must not
// delete it.
TJYSQL& SQL()
{
    if (!FDefaultSQL)
        FDefaultSQL = new TJYSQL;
    return *FDefaultSQL;
}

} // namespace JYSqlTools
