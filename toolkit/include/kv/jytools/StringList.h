#pragma once

#include <functional>
#include <string>
#include <vector>

namespace jyTools {

// The class library's string list: lines of byte text with a change notification. Text joins the
// lines, each ended by CR LF; setting it splits at CR, LF or CR LF.
class TStringList {
public:
    TStringList();
    virtual ~TStringList();
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int Count() const { return static_cast<int>(m_lines.size()); }
    // The list's index error outside 0 .. Count() - 1.
    const std::string& Strings(int index) const;
    void SetStrings(int index, const std::string& line);

    int Add(const std::string& line);
    void Insert(int index, const std::string& line);
    void Delete(int index);
    void Clear();
    // Takes a copy of the other list's lines.
    void Assign(const TStringList& other);

    std::string Text() const;
    void SetText(const std::string& text);

    // EInOutError when the file cannot be read or written.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    // Notifications wait until the outermost EndUpdate, which sends one when anything changed.
    void BeginUpdate();
    void EndUpdate();
    std::function<void()> OnChange;

protected:
    void Changed();

private:
    std::vector<std::string> m_lines;
    int m_updateCount = 0;
    bool m_pending = false;
};

} // namespace jyTools
