#include "kv/jytools/JYStrTools.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <random>

#include <QString>

#include "kv/jytools/JYTypes.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"

namespace jyTools {

void raise(std::string_view text) { throw kv::Exception(kv::fromGbk(QByteArrayView(text.data(), text.size()))); }

void raiseIndexError(long long index) { raise("List index out of bounds (" + std::to_string(index) + ")"); }

} // namespace jyTools

namespace JYStrTools {

const int TrimOrign[4] = {-1, 0, 1, 2};

namespace {

int len(const std::string& s) { return static_cast<int>(s.size()); }

// The package's mixing table of EDS and DDS.
constexpr int kMix[5] = {83, 17, 201, 46, 129};

// The process-wide generator EDS draws from; never seeded by the package.
int drawRandom(int low, int high)
{
    static std::mutex mutex;
    static std::minstd_rand generator;
    std::lock_guard<std::mutex> lock(mutex);
    return std::uniform_int_distribution<int>(low, high)(generator);
}

std::string group(int value)
{
    std::string s = std::to_string(value);
    return std::string(3 - std::min<size_t>(3, s.size()), '0') + s;
}

} // namespace

std::string UpperCase(const std::string& text)
{
    std::string r = text;
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string LowerCase(const std::string& text)
{
    std::string r = text;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string Trim(const std::string& text, int mode)
{
    if (mode == -1 || text.empty())
        return text;
    size_t first = 0;
    size_t last = text.size();
    if (mode != 2)
        while (first < last && text[first] == ' ')
            ++first;
    if (mode != 1)
        while (last > first && text[last - 1] == ' ')
            --last;
    return text.substr(first, last - first);
}

bool Empty(const std::string& text) { return Trim(text, 0).empty(); }

std::string GetRightStr(const std::string& text)
{
    size_t p = text.find('=');
    if (p == std::string::npos)
        return {};
    return Trim(text.substr(p + 1), 0);
}

std::string substr(const std::string& text, int start, int count)
{
    std::string r;
    if (count <= 0)
        return r;
    for (long long i = start; i < static_cast<long long>(start) + count; ++i)
        if (i >= 1 && i <= len(text))
            r += text[static_cast<size_t>(i - 1)];
    return r;
}

int PCopyEx(char*& buffer, const char* source)
{
    size_t n = source ? std::strlen(source) : 0;
    buffer = new char[n + 1]();
    if (n)
        std::memcpy(buffer, source, n);
    return static_cast<int>(n);
}

int PCopyEx(char*& buffer, const std::string& source)
{
    buffer = new char[source.size() + 1]();
    for (size_t i = 0; i < source.size(); ++i)
        if (source[i] != 0)
            buffer[i] = source[i];
    return len(source);
}

void StrDispose(char* buffer) { delete[] buffer; }

std::string SCopy(const char* source) { return source ? std::string(source) : std::string(); }

void SCopyEx(std::string& target, const char* source) { target = SCopy(source); }

void SCopyEx(std::string& target, const std::string& source)
{
    target.assign(source.size(), '\0');
    for (size_t i = 0; i < source.size(); ++i)
        if (source[i] != 0)
            target[i] = source[i];
}

bool Atc(const std::string& sub, const std::string& text)
{
    return text.size() >= sub.size() && text.compare(0, sub.size(), sub) == 0;
}

bool InList(const std::string& text, const TArrayString& list, bool caseSensitive)
{
    const std::string key = caseSensitive ? text : UpperCase(text);
    for (const std::string& item : list)
        if ((caseSensitive ? item : UpperCase(item)) == key)
            return true;
    return false;
}

int At(const std::string& sub, const std::string& text, int n)
{
    if (n == 0 || sub.empty())
        return 0;
    int result = 0;
    int count = 0;
    for (int i = 1; i <= len(text); ++i) {
        if (text[static_cast<size_t>(i - 1)] != sub[0])
            continue;
        if (i + len(sub) - 1 > len(text)) {
            result = -1;
            continue;
        }
        if (text.compare(static_cast<size_t>(i - 1), sub.size(), sub) == 0 && ++count == n)
            return i;
    }
    return result;
}

int Occurs(const std::string& sub, const std::string& text)
{
    if (sub.empty() || sub.size() > text.size())
        return 0;
    int count = 0;
    for (size_t i = 0; i + sub.size() <= text.size(); ++i)
        if (text.compare(i, sub.size(), sub) == 0)
            ++count;
    return count;
}

std::string GetAt(const std::string& separator, const std::string& text, int n)
{
    if (separator.empty() || text.find(separator) == std::string::npos)
        return text;
    if (n <= 0)
        return {};
    size_t start = 0;
    for (int field = 1;; ++field) {
        size_t p = text.find(separator, start);
        if (p == std::string::npos || field == n)
            return text.substr(start, p == std::string::npos ? std::string::npos : p - start);
        start = p + separator.size();
    }
}

std::string GetAtLeft(const std::string& separator, const std::string& text, int n)
{
    int p = At(separator, text, n);
    return p >= 1 ? text.substr(0, static_cast<size_t>(p - 1)) : text;
}

std::string GetAtRight(const std::string& separator, const std::string& text, int n)
{
    int p = At(separator, text, n);
    return p >= 1 ? text.substr(static_cast<size_t>(p - 1) + separator.size()) : text;
}

std::string ReplaceStr(const std::string& text, const std::string& find, const std::string& replacement,
                       bool ignoreCase)
{
    int p = ignoreCase ? At(UpperCase(find), UpperCase(text), 1) : At(find, text, 1);
    if (p < 1)
        return text;
    return text.substr(0, static_cast<size_t>(p - 1)) + replacement
           + text.substr(static_cast<size_t>(p - 1) + find.size());
}

std::string ReplaceAllStr(const std::string& text, const std::string& find, const std::string& replacement,
                          bool ignoreCase)
{
    const std::string cmpFind = ignoreCase ? UpperCase(find) : find;
    std::string working = ignoreCase ? UpperCase(text) : text;
    std::string result = text;
    const int count = Occurs(cmpFind, working);
    for (int pass = 0; pass < count; ++pass) {
        int p = At(cmpFind, working, 1);
        if (p < 1)
            continue;
        working.replace(static_cast<size_t>(p - 1), find.size(), replacement);
        result.replace(static_cast<size_t>(p - 1), find.size(), replacement);
    }
    return result;
}

std::string StrEx(int value, int width)
{
    std::string digits = value >= 0 ? std::to_string(value) : std::string();
    if (len(digits) < width)
        digits.insert(0, static_cast<size_t>(width - len(digits)), '0');
    return digits;
}

int IntEx(const std::string& text)
{
    uint32_t value = 0;
    int sign = 1;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            value = value * 10u + static_cast<uint32_t>(c - '0');
        else if (c == '-') {
            if (value == 0)
                sign = -1;
        } else if (c != '+')
            break;
    }
    return static_cast<int>(sign < 0 ? 0u - value : value);
}

int HexToInt(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

int HexsToInt(const std::string& text)
{
    uint32_t value = 0;
    for (char c : text)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))
            value = value * 16u + static_cast<uint32_t>(HexToInt(c));
    return static_cast<int>(value);
}

int ModEx(int a, int b)
{
    if (b == 0)
        jyTools::raise("Division by zero");
    if (b == -1)
        return b; // every remainder is 0
    int r = a % b;
    return r == 0 ? b : r;
}

std::string SerialNO(const std::string& text, int step)
{
    size_t p = text.size();
    while (p > 0 && text[p - 1] >= '0' && text[p - 1] <= '9')
        --p;
    const std::string prefix = text.substr(0, p);
    std::string digits =
        StrEx(static_cast<int>(static_cast<uint32_t>(IntEx(text.substr(p))) + static_cast<uint32_t>(step)), 0);
    if (prefix.size() + digits.size() < text.size())
        digits.insert(0, text.size() - prefix.size() - digits.size(), '0');
    return prefix + digits;
}

std::string Space(int count) { return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string(); }

std::string Replicate(const std::string& text, int count)
{
    std::string r;
    for (int i = 0; i < count; ++i)
        r += text;
    return r;
}

std::string IIF(bool condition, const std::string& a, const std::string& b) { return condition ? a : b; }
int IIF(bool condition, int a, int b) { return condition ? a : b; }
double IIF(bool condition, double a, double b) { return condition ? a : b; }

std::string CommaAdd(const std::string& list, const std::string& item, const std::string& separator)
{
    return list.empty() ? item : list + separator + item;
}

std::string FormatEx(const std::string& templ, const std::string& value)
{
    std::string r;
    for (size_t i = 0; i < templ.size(); ++i) {
        const bool placeholder = templ[i] == '#' && (i == 0 || templ[i - 1] != '#') && i + 1 < templ.size()
                                 && (templ[i + 1] == 'S' || templ[i + 1] == 's');
        if (placeholder) {
            r += value;
            ++i;
        } else {
            r += templ[i];
        }
    }
    return r;
}

std::string KeyToStr(uint16_t key)
{
    if (key >= 112 && key <= 123)
        return std::string(1, 'F').append(std::to_string(key - 111));
    if ((key >= 48 && key <= 57) || (key >= 65 && key <= 90))
        return std::string(1, static_cast<char>(key));
    if (key >= 96 && key <= 105)
        return "Num Pad " + std::to_string(key - 96);
    switch (key) {
    case 8: return "BackSpace";
    case 13: return "Enter";
    case 20: return "CapsLock";
    case 27: return "Esc";
    case 32: return "Space";
    case 33: return "Page Up";
    case 34: return "Page Down";
    case 35: return "End";
    case 36: return "Home";
    case 37: return "Left Arrow";
    case 38: return "Up Arrow";
    case 39: return "Right Arrow";
    case 40: return "Down Arrow";
    case 45: return "Insert";
    case 46: return "Delete";
    case 106: return "Num Pad *";
    case 107: return "Num Pad +";
    case 109: return "Num Pad -";
    case 110: return "Num Pad .";
    case 111: return "Num Pad /";
    case 144: return "NumLock";
    case 145: return "ScrollLock";
    case 186: return ";";
    case 187: return "+";
    case 188: return ",";
    case 189: return "-";
    case 190: return ".";
    case 191: return "/";
    case 192: return "`";
    case 219: return "[";
    case 220: return "\\";
    case 221: return "]";
    case 222: return "'";
    default: return {};
    }
}

std::string EDS(const std::string& text)
{
    int R[21];
    int K[6];
    for (int i = 1; i <= 20; ++i)
        R[i] = drawRandom(32, 126);
    for (int j = 1; j <= 5; ++j)
        K[j] = drawRandom(1, 5);
    const int n = std::min(len(text), 20);
    std::string head;
    std::string mix;
    for (int i = 1; i <= 20; ++i) {
        const int k = ModEx(i, 5);
        const int p = i <= n ? static_cast<unsigned char>(text[static_cast<size_t>(i - 1)]) : 32;
        head += group(K[k] * R[i] + p);
        mix += group(K[k] * R[i] + kMix[k - 1]);
    }
    std::string result = head + mix + group(R[1] + n);
    for (int j = 1; j <= 5; ++j)
        result += static_cast<char>('0' + K[j]);
    return result;
}

std::string DDS(const std::string& text)
{
    if (text.size() != 128)
        jyTools::raise("EnCode Length <> 128");
    // The group of three digits from the 0-based index on.
    auto groupAt = [&text](size_t index) { return IntEx(text.substr(index, 3)); };
    int K[6];
    for (size_t j = 1; j <= 5; ++j)
        K[j] = static_cast<unsigned char>(text[122 + j]) - '0';
    int R[21];
    for (int i = 1; i <= 20; ++i) {
        const int k = ModEx(i, 5);
        if (K[k] == 0)
            jyTools::raise("Division by zero");
        R[i] = (groupAt(60 + 3 * static_cast<size_t>(i - 1)) - kMix[k - 1]) / K[k];
    }
    std::string result;
    int n = std::min(groupAt(120) - R[1], 20);
    for (int i = 1; i <= n; ++i) {
        const int k = ModEx(i, 5);
        result += static_cast<char>((groupAt(3 * static_cast<size_t>(i - 1)) - K[k] * R[i]) & 0xFF);
    }
    return result;
}

} // namespace JYStrTools
