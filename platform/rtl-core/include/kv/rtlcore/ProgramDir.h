#pragma once

#include <QString>
#include <QStringView>

namespace kv {

// The program folder: the folder of the running executable (also when asked from a module
// library, which runs inside the shell's process). Absolute, without a trailing slash.
QString programDir();

// Tests point the program folder elsewhere; an empty path goes back to the executable's folder.
void setProgramDirOverride(const QString& dir);

// A file of the program folder named as the system names it ("CacheData\\Information.dat"):
// "\\" becomes "/", and each part of the path is matched without regard to letter case against
// what exists (the cache writes "information.dat", readers open "Information.dat"). Answers the
// absolute path of the existing file; when there is none, the path to create it under: the folders
// that exist with their real spelling, the rest as given. An absolute name is resolved as it is.
QString programFile(QStringView name);

// The same resolution for any path (absolute, or relative to the current folder).
QString resolveFileName(QStringView path);

} // namespace kv
