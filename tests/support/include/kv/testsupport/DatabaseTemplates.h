#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace kvtest {

// The database templates of a build folder, in its test-templates/ beside bin/: one file per content,
// shared by every test program of the folder, so a content is built from its SQL once per build and
// each test starts on a copy. A content is named by templateDigest of what makes it.

// The digest of a program and the libraries beside it (size and time), every file of the folders
// (names and bytes) and the texts.
QString templateDigest(const QString& program, const QStringList& folders, const QStringList& texts);
// Where the template of a digest lives in the build folder of binFolder (it may not exist yet).
QString templateFile(const QString& binFolder, const QString& digest);
// Copies the database db into the template file: written beside it and renamed into place, so no
// program reads one half written. Raises std::runtime_error when it cannot.
void saveTemplate(sqlite3* db, const QString& file);

} // namespace kvtest
