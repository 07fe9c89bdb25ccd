#include "kv/jytools/StringList.h"

#include <QFile>
#include <QString>

#include "kv/jytools/JYTypes.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

namespace jyTools {

TStringList::TStringList() = default;
TStringList::~TStringList() = default;

const std::string& TStringList::Strings(int index) const
{
    if (index < 0 || index >= Count())
        raiseIndexError(index);
    return m_lines[static_cast<size_t>(index)];
}

void TStringList::SetStrings(int index, const std::string& line)
{
    if (index < 0 || index >= Count())
        raiseIndexError(index);
    m_lines[static_cast<size_t>(index)] = line;
    Changed();
}

int TStringList::Add(const std::string& line)
{
    m_lines.push_back(line);
    Changed();
    return Count() - 1;
}

void TStringList::Insert(int index, const std::string& line)
{
    if (index < 0 || index > Count())
        raiseIndexError(index);
    m_lines.insert(m_lines.begin() + index, line);
    Changed();
}

void TStringList::Delete(int index)
{
    if (index < 0 || index >= Count())
        raiseIndexError(index);
    m_lines.erase(m_lines.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    if (m_lines.empty())
        return;
    m_lines.clear();
    Changed();
}

void TStringList::Assign(const TStringList& other)
{
    if (&other == this)
        return;
    m_lines = other.m_lines;
    Changed();
}

std::string TStringList::Text() const
{
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void TStringList::SetText(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    m_lines = std::move(lines);
    Changed();
}

void TStringList::LoadFromFile(const std::string& fileName)
{
    QFile file(kv::resolveFileName(kv::fromGbk(fileName)));
    if (!file.open(QIODevice::ReadOnly))
        throw kv::EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(file.fileName(), file.errorString()));
    QByteArray bytes = file.readAll();
    SetText(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void TStringList::SaveToFile(const std::string& fileName) const
{
    QFile file(kv::resolveFileName(kv::fromGbk(fileName)));
    std::string text = Text();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        throw kv::EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(file.fileName(), file.errorString()));
}

void TStringList::BeginUpdate() { ++m_updateCount; }

void TStringList::EndUpdate()
{
    if (m_updateCount > 0 && --m_updateCount == 0 && m_pending) {
        m_pending = false;
        if (OnChange)
            OnChange();
    }
}

void TStringList::Changed()
{
    if (m_updateCount > 0) {
        m_pending = true;
        return;
    }
    if (OnChange)
        OnChange();
}

} // namespace jyTools
