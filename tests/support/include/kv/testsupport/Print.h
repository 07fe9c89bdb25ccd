#pragma once

#include <ostream>

#include <QString>

// Texts in failure messages as text, not as code units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
