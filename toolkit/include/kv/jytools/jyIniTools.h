#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kv/jytools/jyTreeList.h"

// A settings file of three levels: named root keys, each an ordered list of unnamed sections (item
// keys), each holding named values; root-key lines end in ":[%RootKey%]", sections are bracketed by
// "[%" and "%]".
namespace jyIniTools {

class TJYIniFile {
public:
    TJYIniFile();
    TJYIniFile(const TJYIniFile&) = delete;
    TJYIniFile& operator=(const TJYIniFile&) = delete;
    ~TJYIniFile();

    // A load first forgets the open root key and section.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);
    void Clear();

    void SetRootKey(const std::string& name);
    bool FindRootKey(const std::string& name, jyTreeList::pJYTreeNode& node) const;
    void DeleteRootKey(const std::string& name);
    void ClearKeys();

    void AppendKey();
    void CloseKey();
    void OpenKey(int position);
    void OpenFirstKey();
    void OpenPrevKey();
    void OpenNextKey();
    void OpenLastKey();
    bool FindKeyIndex(int position, jyTreeList::pJYTreeNode& node) const;
    void DeleteKey(int position);
    bool RootKeyOpened() const { return m_rootKeyOpen; }
    bool ItemKeyOpened() const { return m_itemKeyOpen; }

    std::string GetValue(const std::string& name) const;
    void SetValue(const std::string& name, const std::string& value);
    bool FindField(const std::string& name, jyTreeList::pJYTreeNode& node) const;
    void DeleteValue(const std::string& name);

    void EnumTreeNode(const jyTreeList::TEnumTreeNodeProc& callback) const;
    static void EnumNodeForDelete(jyTreeList::pJYTreeNode node);
    void EnumNodeForSave(jyTreeList::pJYTreeNode node);
    void EnumNodeForFind(jyTreeList::pJYTreeNode node) const;

    const jyTreeList::TJYTreeNodes& Tree() const { return *m_tree; }

private:
    struct FindState {
        int target = 0;
        int count = 0;
        jyTreeList::pJYTreeNode found = nullptr;
        bool done = false;
    };

    jyTreeList::pJYTreeNodeLink rootKeyLink() const;
    jyTreeList::pJYTreeNodeLink itemKeyLink() const;
    void openItem(jyTreeList::pJYTreeNode node);
    void releaseBelow(jyTreeList::pJYTreeNode node);
    jyTreeList::pJYTreeNode findValue(const std::string& name) const;

    std::unique_ptr<jyTreeList::TJYTreeNodes> m_tree;
    std::string m_rootKeyName;
    jyTreeList::TNodeKey m_rootKey{};
    jyTreeList::TNodeKey m_itemKey{};
    bool m_rootKeyOpen = false;
    bool m_itemKeyOpen = false;
    bool m_saveSectionOpen = false;
    mutable FindState m_find;
    std::vector<std::string> m_lines;
};

} // namespace jyIniTools
