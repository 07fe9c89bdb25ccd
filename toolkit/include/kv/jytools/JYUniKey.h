#pragma once

#include <string>

// 16-character keys, unique in practice, from the machine's adapter address, the time and random
// numbers; and their 32-digit hexadecimal form.
namespace JYUniKey {

// The cached adapter address text.
extern std::string FUKI;

// 12 upper-case hexadecimal digits of the first network adapter's physical address;
// "FFFFFFFFFFFF" when there is none, "EEEEEEEEEEEE" when its address cannot be read.
std::string UniKeyInit();
std::string UKI();
std::string UniKey(const std::string& address);
std::string UniKey();
std::string UniKey16To32(const std::string& text);
std::string UniKey32To16(const std::string& text);

// The source of the adapter address that UniKeyInit reads; null restores the machine's own.
using TAdapterReader = std::string (*)();
void SetAdapterReader(TAdapterReader reader);

} // namespace JYUniKey
