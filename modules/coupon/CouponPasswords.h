#pragma once

#include <QStringList>

// Scratch-card passwords: count texts of digits decimal digits each (a leading 0 allowed), every digit
// drawn from the operating system's secure random source. 99999 or more passwords in one call are
// refused; the answer is then empty and ok false.
QStringList GeneratePasswords(int digits, int count, bool& ok);
