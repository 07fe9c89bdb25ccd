#pragma once

#include <QString>
#include <QStringList>

// How the template editor and the script check read the parameter names out of a rule script.

// The operators cut out of a script before it is split into words ("=" twice, as the editor keeps them).
QStringList ScriptOperators();
// The script's words once every operator is replaced by a blank (letter case ignored, so also inside
// names), split at blanks and line breaks.
QStringList ScriptWords(const QString& script);
// The FAVIP_ and FAPOS_ names of a script, each once in the order met, joined by ",".
QString ExtractParameters(const QString& script);
