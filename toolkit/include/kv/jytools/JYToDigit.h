#pragma once

#include <string>

// Number texts: the number inside a text with stray characters, thousands separators, and what a
// display of a given number of seven-segment cells shows.
namespace JYToDigit {

std::string ToDigit(const std::string& text);
std::string ToKiloBit(const std::string& text);
std::string Space(int count);
std::string FilterLED(const std::string& text, int cells, bool pad);

} // namespace JYToDigit
