#pragma once

#include <string>

// GB2312 (EUC) and Big5 (code page 950) texts converted byte pair by byte pair through two tables
// that change the writing system too: simplified characters become traditional ones and back. A
// position without a counterpart gives two blanks; single bytes pass unchanged.
namespace CVCode {

std::string GBtoBIG5(const std::string& text);
std::string BIG5toGB(const std::string& text);

} // namespace CVCode
