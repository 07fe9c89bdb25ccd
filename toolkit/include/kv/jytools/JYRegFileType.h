#pragma once

#include <string>

// File types registered with the desktop shell. Linux has no registry: the keys below
// HKEY_CLASSES_ROOT live in an ini file, one section per key path ("\.abc\Shell\Open\Command"
// is the section ".abc\Shell\Open\Command") and the key's default value under the name "@".
namespace JYRegFileType {

// The ini file that stands for HKEY_CLASSES_ROOT: Config.ini [Registry] ClassesRoot of the program
// folder, by default "HKEY_CLASSES_ROOT.ini" in the program folder.
std::string ClassesRootFile();

void RegFileType(const std::string& extension, const std::string& typeName, const std::string& programPath,
                 const std::string& description, int iconIndex);

} // namespace JYRegFileType
