#pragma once

#include <QString>

// The settlement reports' common condition editors and their object names.
namespace {

const char* const kParty = "cxButtonEdit1";
const char* const kFromDate = "cxDateEdit1";
const char* const kToDate = "cxDateEdit2";

inline QString name(const char* n) { return QString::fromLatin1(n); }

} // namespace
