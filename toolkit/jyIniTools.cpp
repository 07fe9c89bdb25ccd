#include "kv/jytools/jyIniTools.h"

#include <cstring>

#include <QFile>

#include "kv/jytools/JYMemTools.h"
#include "kv/jytools/JYStrTools.h"
#include "kv/jytools/JYTypes.h"

using jyTreeList::pJYTreeNode;
using jyTreeList::pJYTreeNodeLink;

namespace jyIniTools {

namespace {

// A pair of zero-terminated texts; an empty text is no block at all.
struct TPair {
    char* Name;
    char* Value;
};

char* newText(const std::string& text)
{
    if (text.empty())
        return nullptr;
    auto* block = static_cast<char*>(JYMemTools::MemCreate(static_cast<JYMemTools::TMemorySize>(text.size() + 1)));
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

void* newPair(const std::string& name, const std::string& value)
{
    auto* pair = static_cast<TPair*>(JYMemTools::MemCreate(sizeof(TPair)));
    pair->Name = newText(name);
    pair->Value = newText(value);
    return pair;
}

std::string text(const char* block) { return block ? std::string(block) : std::string(); }

TPair* pairOf(pJYTreeNode node) { return node ? static_cast<TPair*>(node->Data) : nullptr; }

std::string upper(const std::string& value) { return JYStrTools::UpperCase(value); }

void setKey(jyTreeList::TNodeKey& target, const jyTreeList::TNodeKey& source) { target = source; }

} // namespace

TJYIniFile::TJYIniFile() : m_tree(std::make_unique<jyTreeList::TJYTreeNodes>(0)) {}

TJYIniFile::~TJYIniFile() { Clear(); }

pJYTreeNodeLink TJYIniFile::rootKeyLink() const
{
    pJYTreeNodeLink link = nullptr;
    if (!m_rootKeyOpen || !m_tree->FindNodeLink(m_rootKey.str(), link) || link->Node->Level != 1)
        return nullptr;
    return link;
}

pJYTreeNodeLink TJYIniFile::itemKeyLink() const
{
    pJYTreeNodeLink root = rootKeyLink();
    pJYTreeNodeLink link = nullptr;
    if (!root || !m_itemKeyOpen || !m_tree->FindNodeLink(m_itemKey.str(), root, link) || link == root)
        return nullptr;
    return link;
}

void TJYIniFile::openItem(pJYTreeNode node)
{
    if (!node) {
        CloseKey();
        return;
    }
    setKey(m_itemKey, node->Key);
    m_itemKeyOpen = true;
}

void TJYIniFile::EnumNodeForDelete(pJYTreeNode node)
{
    // Root keys and values hold pairs; so do entries under a value opened as a section.
    if (!node)
        return;
    TPair* pair = pairOf(node);
    if (!pair)
        return;
    JYMemTools::MemFree(pair->Name);
    JYMemTools::MemFree(pair->Value);
    JYMemTools::MemFree(pair);
    node->Data = nullptr;
}

void TJYIniFile::releaseBelow(pJYTreeNode node)
{
    m_tree->EnumTreeNode(node->Key.str(), &TJYIniFile::EnumNodeForDelete, true);
    EnumNodeForDelete(node);
}

void TJYIniFile::Clear()
{
    m_tree->EnumAllTreeNode(&TJYIniFile::EnumNodeForDelete);
    m_tree->Clear();
}

void TJYIniFile::LoadFromFile(const std::string& fileName)
{
    QFile file(QString::fromLocal8Bit(fileName.c_str()));
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        jyTools::raise("Cannot open file \"" + fileName + "\"");
    const QByteArray content = file.readAll();
    Clear();
    m_rootKeyOpen = false;
    m_itemKeyOpen = false;
    bool inSection = false;
    m_tree->OpenRootNode();
    for (QByteArray rawLine : content.split('\n')) {
        if (rawLine.endsWith('\r'))
            rawLine.chop(1);
        const std::string line = JYStrTools::Trim(rawLine.toStdString(), 0);
        if (line.empty())
            continue;
        if (JYStrTools::At(":", line, 1) > 0 && JYStrTools::At("[%", line, 1) > 0 && JYStrTools::At("%]", line, 1) > 0
            && JYStrTools::GetAtRight(":", upper(line), 1) == "[%ROOTKEY%]") {
            SetRootKey(JYStrTools::Trim(JYStrTools::GetAtLeft(":", line, 1), 0));
        } else if (line == "[%") {
            AppendKey();
            inSection = true;
        } else if (line == "%]") {
            CloseKey();
            inSection = false;
        } else if (inSection && JYStrTools::At(":", line, 1) > 0 && JYStrTools::substr(line, 1, 2) != "//") {
            pJYTreeNodeLink section = itemKeyLink();
            if (!section)
                continue;
            pJYTreeNode node = m_tree->Add(section->Node->Key.str());
            node->Data = newPair(JYStrTools::GetAtLeft(":", line, 1), JYStrTools::GetAtRight(":", line, 1));
        }
    }
}

void TJYIniFile::EnumNodeForSave(pJYTreeNode node)
{
    TPair* pair = pairOf(node);
    if (node->Level == 1 && pair) {
        if (m_saveSectionOpen) {
            m_lines.emplace_back("%]");
            m_lines.emplace_back();
        }
        m_lines.push_back(text(pair->Value) + ":[%RootKey%]");
        m_saveSectionOpen = false;
    } else if (node->Level == 2) {
        if (m_saveSectionOpen)
            m_lines.emplace_back("%]");
        m_saveSectionOpen = true;
        m_lines.emplace_back("[%");
    } else if (node->Level == 3 && pair && pair->Name && pair->Value) {
        m_lines.push_back("  " + text(pair->Name) + ":" + text(pair->Value));
    }
}

void TJYIniFile::SaveToFile(const std::string& fileName)
{
    m_lines.clear();
    m_saveSectionOpen = false;
    m_tree->EnumAllTreeNode([this](pJYTreeNode node) { EnumNodeForSave(node); });
    if (m_saveSectionOpen)
        m_lines.emplace_back("%]");
    QByteArray content;
    for (const std::string& line : m_lines)
        content += QByteArray::fromStdString(line) + "\r\n";
    m_lines.clear();
    QFile file(QString::fromLocal8Bit(fileName.c_str()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        jyTools::raise("Cannot create file \"" + fileName + "\"");
}

bool TJYIniFile::FindRootKey(const std::string& name, pJYTreeNode& node) const
{
    const std::string wanted = upper(name);
    for (pJYTreeNodeLink link = m_tree->GetRootLink()->FirstChild; link; link = link->Next) {
        const TPair* pair = pairOf(link->Node);
        if (pair && upper(text(pair->Value)) == wanted) {
            node = link->Node;
            return true;
        }
    }
    return false;
}

void TJYIniFile::SetRootKey(const std::string& name)
{
    m_rootKeyName = name;
    pJYTreeNode node = nullptr;
    if (!FindRootKey(name, node)) {
        node = m_tree->Add(m_tree->GetRootNode()->Key.str());
        node->Data = newPair("RootKey", name);
    }
    setKey(m_rootKey, node->Key);
    m_rootKeyOpen = true;
    CloseKey();
}

void TJYIniFile::DeleteRootKey(const std::string& name)
{
    pJYTreeNode node = nullptr;
    if (!FindRootKey(name, node))
        jyTools::raise("RootKey not Find.");
    releaseBelow(node);
    m_tree->Delete(node);
}

void TJYIniFile::ClearKeys()
{
    if (!m_rootKeyOpen)
        jyTools::raise("RootKey not Open.");
    pJYTreeNode node = nullptr;
    if (!m_tree->FindNode(m_rootKey.str(), node) || !node)
        return;
    releaseBelow(node);
    m_tree->Delete(node);
    SetRootKey(m_rootKeyName);
}

void TJYIniFile::AppendKey()
{
    pJYTreeNodeLink root = rootKeyLink();
    if (!root)
        jyTools::raise("RootKey not Open.");
    openItem(m_tree->Add(root->Node->Key.str()));
}

void TJYIniFile::CloseKey()
{
    m_itemKey = {};
    m_itemKeyOpen = false;
}

void TJYIniFile::EnumNodeForFind(pJYTreeNode node) const
{
    if (m_find.done)
        return;
    ++m_find.count;
    if (m_find.count == m_find.target) {
        m_find.found = node;
        m_find.done = true;
    }
}

bool TJYIniFile::FindKeyIndex(int position, pJYTreeNode& node) const
{
    pJYTreeNodeLink root = rootKeyLink();
    if (!root || position <= 0)
        return false;
    m_find = FindState{position, 0, nullptr, false};
    m_tree->EnumTreeNodeLink(
        root, [this](pJYTreeNode each) { EnumNodeForFind(each); }, true);
    if (!m_find.found)
        return false;
    node = m_find.found;
    return true;
}

void TJYIniFile::OpenKey(int position)
{
    CloseKey();
    pJYTreeNode node = nullptr;
    if (FindKeyIndex(position, node))
        openItem(node);
}

void TJYIniFile::OpenFirstKey()
{
    pJYTreeNodeLink root = rootKeyLink();
    openItem(root && root->FirstChild ? root->FirstChild->Node : nullptr);
}

void TJYIniFile::OpenPrevKey()
{
    pJYTreeNode node = nullptr;
    if (!rootKeyLink() || !m_itemKeyOpen || !m_tree->FindNode(m_itemKey.str(), node)
        || !m_tree->FindPrevNode(m_itemKey.str(), node))
        node = nullptr;
    openItem(node);
}

void TJYIniFile::OpenNextKey()
{
    pJYTreeNode node = nullptr;
    if (!rootKeyLink() || !m_itemKeyOpen || !m_tree->FindNode(m_itemKey.str(), node)
        || !m_tree->FindNextNode(m_itemKey.str(), node))
        node = nullptr;
    openItem(node);
}

void TJYIniFile::OpenLastKey()
{
    pJYTreeNode node = nullptr;
    if (!rootKeyLink() || !m_itemKeyOpen || !m_tree->FindNode(m_itemKey.str(), node)
        || !m_tree->FindLastNode(m_itemKey.str(), node))
        node = nullptr;
    openItem(node);
}

void TJYIniFile::DeleteKey(int position)
{
    if (!rootKeyLink())
        jyTools::raise("RootKey not Open.");
    pJYTreeNode node = nullptr;
    if (!FindKeyIndex(position, node))
        return;
    releaseBelow(node);
    m_tree->Delete(node);
    if (m_itemKeyOpen && !itemKeyLink())
        CloseKey();
}

pJYTreeNode TJYIniFile::findValue(const std::string& name) const
{
    pJYTreeNodeLink section = itemKeyLink();
    const std::string wanted = upper(name);
    for (pJYTreeNodeLink link = section ? section->FirstChild : nullptr; link; link = link->Next) {
        const TPair* pair = pairOf(link->Node);
        if (pair && upper(text(pair->Name)) == wanted)
            return link->Node;
    }
    return nullptr;
}

std::string TJYIniFile::GetValue(const std::string& name) const
{
    if (!itemKeyLink())
        jyTools::raise("Item Key not open.");
    const pJYTreeNode node = findValue(name);
    return node ? text(pairOf(node)->Value) : std::string();
}

void TJYIniFile::SetValue(const std::string& name, const std::string& value)
{
    pJYTreeNodeLink section = itemKeyLink();
    if (!section)
        jyTools::raise("Item Key not open.");
    if (pJYTreeNode node = findValue(name)) {
        TPair* pair = pairOf(node);
        JYMemTools::MemFree(pair->Value);
        pair->Value = newText(value);
        return;
    }
    m_tree->Add(section->Node->Key.str())->Data = newPair(name, value);
}

bool TJYIniFile::FindField(const std::string& name, pJYTreeNode& node) const
{
    if (!itemKeyLink())
        jyTools::raise("ItemKey not opend");
    pJYTreeNode found = findValue(name);
    if (!found)
        return false;
    node = found;
    return true;
}

void TJYIniFile::DeleteValue(const std::string& name)
{
    if (!itemKeyLink())
        return;
    if (pJYTreeNode node = findValue(name)) {
        EnumNodeForDelete(node);
        m_tree->Delete(node);
    }
}

void TJYIniFile::EnumTreeNode(const jyTreeList::TEnumTreeNodeProc& callback) const
{
    m_tree->EnumAllTreeNode(callback);
}

} // namespace jyIniTools
