#pragma once

#include <QString>

// Small routines that the forms of every module share: text replacements and the workstation's
// name.

// Removes Pattern from a number formatted for display (callers pass "," and an empty Replacement):
// every occurrence is replaced, without regard to case; a text left empty becomes "0".
void ReplaceAllText(const QString& Text, const QString& Pattern, const QString& Replacement, QString& Result);

// Replaces every occurrence of Pattern in Text, left to right without overlaps (the quote doubling
// of SQL text: ReplaceSubstring(s, "'", "''")). Text without Pattern stays unchanged.
void ReplaceSubstring(QString& Text, const QString& Pattern, const QString& Replacement);

// The workstation's computer name, or "Unkown" when the system does not give it.
QString GetLocalComputerName();
