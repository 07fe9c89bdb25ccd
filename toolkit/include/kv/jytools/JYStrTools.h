#pragma once

#include <cstdint>
#include <string>
#include <vector>

// General text routines of the package. Texts are GBK byte strings; positions are 1-based and count
// bytes; a space is the byte 32 only; case-insensitive comparisons upper-case 'a' to 'z' alone.
namespace JYStrTools {

enum TTrimStyle { tsNotTrim, tsTrimAll, tsTrimLeft, tsTrimRight };
// The mode numbers of Trim for each style.
extern const int TrimOrign[4];

using TArrayString = std::vector<std::string>;

// Mode -1 unchanged, 1 leading spaces, 2 trailing spaces, any other both.
std::string Trim(const std::string& text, int mode);
bool Empty(const std::string& text);
// The part after the first "=", trimmed; empty without "=".
std::string GetRightStr(const std::string& text);
std::string substr(const std::string& text, int start, int count);

// A zero-terminated copy that belongs to the caller (release it with StrDispose); answers its length.
int PCopyEx(char*& buffer, const char* source);
int PCopyEx(char*& buffer, const std::string& source);
void StrDispose(char* buffer);
std::string SCopy(const char* source);
void SCopyEx(std::string& target, const char* source);
void SCopyEx(std::string& target, const std::string& source);

bool Atc(const std::string& sub, const std::string& text);
bool InList(const std::string& text, const TArrayString& list, bool caseSensitive);

// Position of the n-th occurrence; 0 or -1 when there are fewer (-1 when the first byte of sub
// occurs among the text's last length(sub) - 1 bytes).
int At(const std::string& sub, const std::string& text, int n);
int Occurs(const std::string& sub, const std::string& text);
std::string GetAt(const std::string& separator, const std::string& text, int n);
std::string GetAtLeft(const std::string& separator, const std::string& text, int n);
std::string GetAtRight(const std::string& separator, const std::string& text, int n);
std::string ReplaceStr(const std::string& text, const std::string& find, const std::string& replacement,
                       bool ignoreCase);
std::string ReplaceAllStr(const std::string& text, const std::string& find, const std::string& replacement,
                          bool ignoreCase);

std::string StrEx(int value, int width);
int IntEx(const std::string& text);
int HexToInt(char c);
int HexsToInt(const std::string& text);
// a mod b, with b in place of a remainder of 0; b = 0 raises "Division by zero".
int ModEx(int a, int b);
std::string SerialNO(const std::string& text, int step);

std::string Space(int count);
std::string Replicate(const std::string& text, int count);
std::string IIF(bool condition, const std::string& a, const std::string& b);
int IIF(bool condition, int a, int b);
double IIF(bool condition, double a, double b);
std::string CommaAdd(const std::string& list, const std::string& item, const std::string& separator);
// "#S" and "#s" (not after "#") become the value.
std::string FormatEx(const std::string& templ, const std::string& value);
std::string KeyToStr(uint16_t key);

// The reversible scrambling of the first 20 bytes into 128 digits; no secret ever goes through it.
std::string EDS(const std::string& text);
std::string DDS(const std::string& text);

// ASCII upper and lower case ('a' to 'z' and 'A' to 'Z' only).
std::string UpperCase(const std::string& text);
std::string LowerCase(const std::string& text);

} // namespace JYStrTools
