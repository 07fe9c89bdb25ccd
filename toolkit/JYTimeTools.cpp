#include "kv/jytools/JYTimeTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kv/jytools/JYStrTools.h"
#include "kv/jytools/JYTypes.h"

namespace JYTimeTools {

std::string BaseTime = "00:00";

namespace {

using JYStrTools::IntEx;
using JYStrTools::StrEx;

int modulo(int a, int b)
{
    if (b == 0)
        jyTools::raise("Division by zero");
    return a % b;
}

// Minute sums wrap at 32 bits as the run-time's integers do.
int wrapped(long long minutes)
{
    return static_cast<int>(static_cast<uint32_t>(static_cast<unsigned long long>(minutes)));
}

std::string join(int hour, int minute) { return StrEx(hour, 2) + ":" + StrEx(minute, 2); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool CheckTimeFormat(const std::string& text, int maxHour)
{
    if (text.size() != 5 || !isDigit(text[0]) || !isDigit(text[1]) || text[2] != ':' || !isDigit(text[3])
        || !isDigit(text[4]))
        return false;
    return IntEx(text.substr(0, 2)) <= maxHour && IntEx(text.substr(3, 2)) <= 59;
}

std::string CheckTime(const std::string& text, int maxHour)
{
    if (text.empty())
        return BaseTime;
    if (text.find(':') == std::string::npos || text.size() != 5)
        jyTools::raise("'" + text + "' is invalid TSTime format.");
    int hour = IntEx(text.substr(0, 2));
    int minute = IntEx(text.substr(3, 2));
    if (minute >= 60) {
        hour += 1;
        minute %= 60;
    }
    if (minute < 0)
        minute = 0;
    if (hour > maxHour)
        hour = modulo(hour, maxHour);
    if (hour == maxHour && minute >= 1)
        hour = 0;
    if (hour < 0)
        hour = 0;
    return join(hour, minute);
}

int TimetoMin(const std::string& text, int maxHour)
{
    const std::string t = CheckTime(text, maxHour);
    return IntEx(t.substr(0, 2)) * 60 + IntEx(t.substr(3, 2));
}

std::string MintoTime(int minutes, int maxHour)
{
    int hour = minutes / 60;
    int minute = minutes % 60;
    if (minute < 0)
        minute = 0;
    if (hour > maxHour)
        hour = modulo(hour, maxHour);
    if ((hour == maxHour && minute > 0) || hour < 0)
        hour = 0;
    return join(hour, minute);
}

std::string AddTime(const std::string& text, int minutes, int maxHour)
{
    return MintoTime(wrapped(static_cast<long long>(TimetoMin(text, maxHour)) + minutes), maxHour);
}

std::string AddTime(const std::string& text, const std::string& second, int maxHour)
{
    return MintoTime(wrapped(static_cast<long long>(TimetoMin(text, maxHour)) + TimetoMin(second, maxHour)), maxHour);
}

std::string SubTime(const std::string& text, int minutes, int maxHour)
{
    long long t = TimetoMin(text, maxHour);
    if (minutes > t) {
        const long long day = static_cast<long long>(maxHour) * 60;
        if (day == 0)
            jyTools::raise("Division by zero");
        t += (minutes / day + 1) * day;
    }
    return MintoTime(wrapped(t - minutes), maxHour);
}

std::string SubTime(const std::string& text, const std::string& second, int maxHour)
{
    return SubTime(text, TimetoMin(second, maxHour), maxHour);
}

int CompTime(const std::string& text, const std::string& second, int maxHour)
{
    return TimetoMin(text, maxHour) - TimetoMin(second, maxHour);
}

bool BetWeen(const std::string& text, const std::string& a, const std::string& b, int maxHour)
{
    const int t = TimetoMin(text, maxHour);
    const int low = TimetoMin(a, maxHour);
    const int high = TimetoMin(b, maxHour);
    return t >= std::min(low, high) && t <= std::max(low, high);
}

std::string ChinaTime(const std::string& text)
{
    return JYStrTools::substr(text, 1, 2) + "\xAE\xC9" + JYStrTools::substr(text, 4, 2) + "\xA4\xC0"; // 時, 分
}

std::string TimeToTST(double dateTime)
{
    const double fraction = std::fabs(dateTime - std::trunc(dateTime));
    const long long ms = std::llround(fraction * 86400000.0);
    const int hour = static_cast<int>(ms / 3600000) % 24;
    const int minute = static_cast<int>(ms / 60000 % 60);
    return MintoTime(hour * 60 + minute, 24);
}

int Hour(const std::string& text, int maxHour) { return IntEx(CheckTime(text, maxHour).substr(0, 2)); }

int Minute(const std::string& text, int maxHour) { return IntEx(CheckTime(text, maxHour).substr(3, 2)); }

} // namespace JYTimeTools
