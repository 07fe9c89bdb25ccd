#pragma once

#include <string>

// Times of day as 'HH:MM' texts with an hour that ends the day (24 for an ordinary day); a time
// equal to that hour with minute 0 stands for the end of the day. Chinese texts are Big5 bytes.
namespace JYTimeTools {

// What CheckTime gives for an empty text; process-wide.
extern std::string BaseTime;

bool CheckTimeFormat(const std::string& text, int maxHour);
// Raises "'<text>' is invalid TSTime format." for a text without ":" or not of 5 bytes.
std::string CheckTime(const std::string& text, int maxHour);
int TimetoMin(const std::string& text, int maxHour);
std::string MintoTime(int minutes, int maxHour);
std::string AddTime(const std::string& text, int minutes, int maxHour);
std::string AddTime(const std::string& text, const std::string& second, int maxHour);
std::string SubTime(const std::string& text, int minutes, int maxHour);
std::string SubTime(const std::string& text, const std::string& second, int maxHour);
int CompTime(const std::string& text, const std::string& second, int maxHour);
bool BetWeen(const std::string& text, const std::string& a, const std::string& b, int maxHour);
std::string ChinaTime(const std::string& text);
std::string TimeToTST(double dateTime);
int Hour(const std::string& text, int maxHour);
int Minute(const std::string& text, int maxHour);

} // namespace JYTimeTools
