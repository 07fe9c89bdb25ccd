/*
 * Records file associations in an INI file that stands in for the registry's classes root.
 * ClassesRootFile decides which file is used, and RegFileType builds the key paths and writes one
 * value under each, named "@".
 */
#include "kv/jytools/JYRegFileType.h"

#include <utility>
#include <vector>

#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"

namespace JYRegFileType {
namespace {

QString fromText(const std::string& text) { return kv::fromGbk(QByteArrayView(text.data(), text.size())); }

// A key path that names no key (an empty part) cannot be opened.
bool opens(const QString& path)
{
    // An empty typeName, for example, yields "\Shell\Open\Command", whose first part is empty, so
    // RegFileType skips that key.
    const QStringList parts = path.split(QLatin1Char('\\'));
    for (const QString& part : parts)
        if (part.trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

std::string ClassesRootFile()
{
    kv::IniFile config(kv::programFile(u"Config.ini"));
    QString path = config.readString(QStringLiteral("Registry"), QStringLiteral("ClassesRoot"));
    // A path from Config.ini wins; the file found through kv::programFile is used when none is
    // set.
    if (path.isEmpty())
        path = kv::programFile(u"HKEY_CLASSES_ROOT.ini");
    const QByteArray bytes = kv::toGbk(path);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void RegFileType(const std::string& extension, const std::string& typeName, const std::string& programPath,
                 const std::string& description, int iconIndex)
{
    const QString ext = fromText(extension);
    const QString type = fromText(typeName);
    // %1 stays in the stored text as the placeholder for the opened file, and the quotes keep a
    // path with blanks together.
    const QString command = fromText(programPath) + QStringLiteral(" \"%1\"");
    // The open command is stored under both the extension and the type.
    const std::vector<std::pair<QString, QString>> keys = {
        {ext, type},
        {ext + QStringLiteral("\\Shell\\Open\\Command"), command},
        {type, fromText(description)},
        {type + QStringLiteral("\\DefaultIcon"), fromText(programPath) + QLatin1Char(',') + QString::number(iconIndex)},
        {type + QStringLiteral("\\Shell\\Open\\Command"), command},
    };
    kv::IniFile root(kv::resolveFileName(fromText(ClassesRootFile())));
    for (const auto& [path, value] : keys)
        if (opens(path))
            root.writeString(path, QStringLiteral("@"), value);
}

} // namespace JYRegFileType
