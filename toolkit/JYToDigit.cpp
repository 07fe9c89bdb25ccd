#include "kv/jytools/JYToDigit.h"

#include "kv/jytools/JYStrTools.h"

namespace JYToDigit {

std::string ToDigit(const std::string& text)
{
    std::string result;
    bool point = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            result += c;
        } else if (c == '.') {
            if (result.empty() || result == "-") {
                result += "0.";
                point = true;
            } else if (!point) {
                result += '.';
                point = true;
            } else if (i == 0 || text[i - 1] != '.') {
                break;
            }
        } else if (c == '-') {
            if (!result.empty())
                break;
            result.assign(1, '-');
        }
    }
    return result;
}

std::string ToKiloBit(const std::string& text)
{
    if (text.empty())
        return {};
    std::string sign;
    std::string rest = text;
    if (rest[0] == '-') {
        sign.assign(1, '-');
        rest.erase(0, 1);
    }
    const size_t point = rest.find('.');
    const std::string whole = rest.substr(0, point);
    const std::string tail = point == std::string::npos ? std::string() : rest.substr(point);
    size_t first = whole.size() % 3;
    if (first == 0 && !whole.empty())
        first = 3;
    std::string grouped = whole.substr(0, first);
    for (size_t i = first; i < whole.size(); i += 3)
        grouped.append(1, ',').append(whole, i, 3);
    return sign + grouped + tail;
}

std::string Space(int count) { return JYStrTools::Space(count); }

std::string FilterLED(const std::string& text, int cells, bool pad)
{
    std::string result;
    int taken = 0;
    bool point = false;
    bool comma = false;
    for (char c : text) {
        if (c == ' ' || c == '-' || (c >= '0' && c <= '9') || c == 'E' || c == 'F') {
            if (taken >= cells)
                break;
            result += c;
            ++taken;
            point = comma = false;
        } else if (c == '.') {
            if (!point)
                result += c;
            point = true;
        } else if (c == ',') {
            if (!comma)
                result += c;
            comma = true;
        }
    }
    if (pad && taken < cells)
        result.insert(0, static_cast<size_t>(cells - taken), ' ');
    return result;
}

} // namespace JYToDigit
