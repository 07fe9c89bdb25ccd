#pragma once

#include <string>
#include <vector>

#include "kv/jytools/StringList.h"

// A small table of named text fields kept in a string list, one line per record, each field
// written "[#text#]"; line 0 is the header of field names, record k is line k.
namespace JYStringTable {

using jyTools::TStringList;

// The format has no escape: a text holding "[#", "#]" or a line break is refused with
// "Field text holds a field marker or a line break".
std::string GenField(const std::string& text);
int FieldIndex(const std::string& line, const std::string& name);
void AtField(const std::string& line, const std::string& name, int& start, int& lastOffset);
std::string ReplaceField(const std::string& line, int position, const std::string& text);

class TJYStringTable : public TStringList {
public:
    // An empty name or "#TEMP" in any case: a temporary table that never touches a file.
    explicit TJYStringTable(const std::string& fileName);
    ~TJYStringTable() override;

    const std::string& FileName() const { return m_fileName; }
    bool Temporary() const { return m_temporary; }
    int RecNo() const { return m_recNo; }

    void AddField(const std::string& name);
    // Cuts the field out of the header and out of every record, so records keep following it.
    void RemoveField(const std::string& name);
    void AddRecord(const std::vector<std::string>& values);
    void NewEmptyRecord();
    void RemoveRecord(int line);
    void UpdateTable();
    void RevertTable();
    void Top();
    void Bottom();
    void Next();
    void Previous();
    bool GetEmpty() const { return Count() == 0; }
    int GetReccount() const { return Count() > 0 ? Count() - 1 : 0; }
    int GetFieldCount() const;
    std::string GetField(const std::string& name) const;
    // A name not in the header changes nothing; a record with fewer fields than the name's
    // position is first widened with empty fields.
    void SetField(const std::string& name, const std::string& text);

private:
    std::string m_fileName;
    bool m_temporary = false;
    int m_recNo = 0;
};

} // namespace JYStringTable
