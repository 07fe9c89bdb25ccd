#include "kv/jytools/JYStringTable.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "kv/jytools/JYStrTools.h"
#include "kv/jytools/JYTypes.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/ProgramDir.h"

namespace JYStringTable {
namespace {

struct Field {
    size_t open;  // index of "[#"
    size_t start; // index of the text
    size_t end;   // index of "#]"
};

std::vector<Field> fieldsOf(const std::string& line)
{
    std::vector<Field> fields;
    size_t pos = 0;
    for (;;) {
        const size_t open = line.find("[#", pos);
        if (open == std::string::npos)
            break;
        const size_t end = line.find("#]", open + 2);
        if (end == std::string::npos)
            break;
        fields.push_back({open, open + 2, end});
        pos = end + 2;
    }
    return fields;
}

void checkText(const std::string& text)
{
    if (text.find("[#") != std::string::npos || text.find("#]") != std::string::npos
        || text.find_first_of("\r\n") != std::string::npos)
        jyTools::raise("Field text holds a field marker or a line break");
}

QString pathOf(const std::string& fileName)
{
    return kv::resolveFileName(kv::fromGbk(QByteArrayView(fileName.data(), fileName.size())));
}

} // namespace

std::string GenField(const std::string& text)
{
    checkText(text);
    return "[#" + JYStrTools::Trim(text, 0) + "#]";
}

int FieldIndex(const std::string& line, const std::string& name)
{
    const std::string key = JYStrTools::UpperCase(name);
    const std::vector<Field> fields = fieldsOf(line);
    for (size_t i = 0; i < fields.size(); ++i)
        if (JYStrTools::UpperCase(line.substr(fields[i].start, fields[i].end - fields[i].start)) == key)
            return static_cast<int>(i) + 1;
    return 0;
}

void AtField(const std::string& line, const std::string& name, int& start, int& lastOffset)
{
    if (line.empty()) {
        start = 0;
        lastOffset = 0;
        return;
    }
    const int index = FieldIndex(line, name);
    if (index < 1)
        return;
    const Field field = fieldsOf(line)[static_cast<size_t>(index - 1)];
    start = static_cast<int>(field.start) + 1;
    lastOffset = static_cast<int>(field.end - field.start) - 1;
}

std::string ReplaceField(const std::string& line, int position, const std::string& text)
{
    checkText(text);
    const std::vector<Field> fields = fieldsOf(line);
    if (position < 1 || position > static_cast<int>(fields.size()))
        return line;
    const Field& field = fields[static_cast<size_t>(position - 1)];
    return line.substr(0, field.start) + text + line.substr(field.end);
}

TJYStringTable::TJYStringTable(const std::string& fileName) : m_fileName(fileName)
{
    m_temporary = fileName.empty() || JYStrTools::UpperCase(fileName) == "#TEMP";
    if (m_temporary)
        return;
    const QString path = pathOf(fileName);
    if (QFileInfo::exists(path)) {
        LoadFromFile(fileName);
        if (GetReccount() > 0)
            m_recNo = 1;
    } else {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
}

TJYStringTable::~TJYStringTable() = default;

int TJYStringTable::GetFieldCount() const
{
    if (Count() == 0)
        return 0;
    const std::string& header = Strings(0);
    return std::min(JYStrTools::Occurs("[#", header), JYStrTools::Occurs("#]", header));
}

void TJYStringTable::AddField(const std::string& name)
{
    const std::string field = GenField(name);
    if (Count() == 0)
        Add(field);
    else if (FieldIndex(Strings(0), name) < 1)
        SetStrings(0, Strings(0) + field);
}

void TJYStringTable::RemoveField(const std::string& name)
{
    if (Count() == 0)
        return;
    const int index = FieldIndex(Strings(0), name);
    if (index < 1)
        return;
    BeginUpdate();
    for (int line = 0; line < Count(); ++line) {
        const std::vector<Field> fields = fieldsOf(Strings(line));
        if (index > static_cast<int>(fields.size()))
            continue;
        const Field& field = fields[static_cast<size_t>(index - 1)];
        std::string text = Strings(line);
        text.erase(field.open, field.end + 2 - field.open);
        SetStrings(line, text);
    }
    EndUpdate();
}

void TJYStringTable::AddRecord(const std::vector<std::string>& values)
{
    if (Count() == 0)
        return;
    std::string record;
    const int fields = GetFieldCount();
    for (int i = 0; i < fields; ++i)
        record += GenField(i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : std::string());
    Add(record);
}

void TJYStringTable::NewEmptyRecord()
{
    if (Count() == 0)
        return;
    Add(JYStrTools::Replicate("[##]", GetFieldCount()));
}

void TJYStringTable::RemoveRecord(int line) { Delete(line); }

void TJYStringTable::UpdateTable()
{
    if (!m_temporary)
        SaveToFile(m_fileName);
}

void TJYStringTable::RevertTable()
{
    if (!m_temporary && QFileInfo::exists(pathOf(m_fileName)))
        LoadFromFile(m_fileName);
}

void TJYStringTable::Top() { m_recNo = GetReccount() > 0 ? 1 : 0; }

void TJYStringTable::Bottom() { m_recNo = GetReccount(); }

void TJYStringTable::Next()
{
    if (m_recNo < GetReccount())
        ++m_recNo;
}

void TJYStringTable::Previous()
{
    if (m_recNo >= 2)
        --m_recNo;
}

std::string TJYStringTable::GetField(const std::string& name) const
{
    if (Count() == 0)
        return {};
    const int index = FieldIndex(Strings(0), name);
    if (index < 1)
        return {};
    const std::string& record = Strings(m_recNo);
    const std::vector<Field> fields = fieldsOf(record);
    if (index > static_cast<int>(fields.size()))
        return {};
    const Field& field = fields[static_cast<size_t>(index - 1)];
    return record.substr(field.start, field.end - field.start);
}

void TJYStringTable::SetField(const std::string& name, const std::string& text)
{
    checkText(text);
    if (Count() == 0)
        return;
    const int index = FieldIndex(Strings(0), name);
    if (index < 1)
        return;
    std::string record = Strings(m_recNo);
    const int have = static_cast<int>(fieldsOf(record).size());
    if (have < index)
        record += JYStrTools::Replicate("[##]", index - have);
    SetStrings(m_recNo, ReplaceField(record, index, text));
}

} // namespace JYStringTable
