#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// Starts a program file with its own folder as working folder and does not wait for it (a normal
// window). False when it could not be started (missing, not executable).
bool startProgram(const QString& path, const QStringList& arguments = {});

} // namespace kv
