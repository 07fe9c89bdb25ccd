#pragma once

#include <QString>

// The version a program file carries, in place of a version resource: one source file of the
// program says KV_FILE_VERSION(major, minor, release, build); the four numbers (0 to 65535) are
// stored in the file as a marked text that fileVersionText finds.
#define KV_FILE_VERSION_TEXT2(a, b, c, d) #a "." #b "." #c "." #d
#define KV_FILE_VERSION_TEXT(a, b, c, d) KV_FILE_VERSION_TEXT2(a, b, c, d)
#define KV_FILE_VERSION(a, b, c, d)                                                                                    \
    extern "C" __attribute__((used, visibility("default"))) const char kvFileVersionMark[] =                           \
        "\001KVFILE-VERSION\002" KV_FILE_VERSION_TEXT(a, b, c, d)

namespace kv {

// "major.minor.release.build" of the program file, each part in decimal; empty when the file
// cannot be read or carries no version.
QString fileVersionText(const QString& path);

} // namespace kv
