/*
 * Declares a tree whose links and payload nodes are separate records: a link carries the tree's
 * shape, and the node it points to carries the keys, level and user data. TJYTreeNodes keeps one
 * root link and looks nodes up by key. OpenRootNode or OpenTreeNode chooses the current place and
 * CloseTreeNode gives it up. Enumeration hands nodes, not links, to a callback.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A tree of nodes with short unique keys, one "opened" node as the current place, and two routines
// that hand out memory with a size prefix.
namespace jyTreeList {

// A key of at most 16 bytes.
struct TNodeKey {
    // Number of bytes in use, 0 to 16. Bytes has no room for a terminator when all 16 are used, so
    // read a key through str() and not as a C string.
    uint8_t Length;
    char Bytes[16];
    std::string str() const { return std::string(Bytes, Length); }
};

struct TJYTreeNode {
    TNodeKey ParentKey;
    TNodeKey Key;
    void* Data;
    int32_t Level;
};
using pJYTreeNode = TJYTreeNode*;

// Siblings form a doubly linked list through Prev and Next, and a parent points only at the first
// of them, so the last child is reached by walking Next. Adding or removing a child must also keep
// ChildCount and FirstChild right.
struct TJYTreeNodeLink {
    TJYTreeNodeLink* Prev;
    pJYTreeNode Node;
    TJYTreeNodeLink* Parent;
    TJYTreeNodeLink* FirstChild;
    int32_t ChildCount;
    TJYTreeNodeLink* Next;
};
using pJYTreeNodeLink = TJYTreeNodeLink*;

using TEnumTreeNodeProc = std::function<void(pJYTreeNode node)>;

void NewTreeNode(pJYTreeNodeLink& link);
void NewTreeNode(int32_t dataSize, pJYTreeNodeLink& link);
void FreeTreeNode(pJYTreeNodeLink link);
void FreeTreeNode(int32_t dataSize, pJYTreeNodeLink link);
// size + 4 bytes with the size in the first 4; the pointer is set to the byte after them.
void vGetMem(void*& pointer, int32_t size);
// Takes the pointer that vGetMem gave out. It lies 4 bytes into the block, so it must not go to
// free or delete instead.
void vFreeMem(void* pointer, int32_t size);
void vFreeMem(void* pointer);

class TJYTreeNodes {
public:
    explicit TJYTreeNodes(int32_t dataSize = 0);
    // A copy would share the raw link pointers, and two objects would then manage the same tree.
    TJYTreeNodes(const TJYTreeNodes&) = delete;
    TJYTreeNodes& operator=(const TJYTreeNodes&) = delete;
    ~TJYTreeNodes();

    pJYTreeNode Add();
    pJYTreeNode Add(const std::string& key);
    // Deleting the opened node or one above it closes the tree.
    void Delete(const std::string& key);
    void Delete(pJYTreeNode node);
    void Delete(const std::string& key, int unused);
    void Clear();

    void OpenRootNode();
    void OpenTreeNode(const std::string& key);
    void CloseTreeNode();
    bool Opened() const { return m_opened; }
    pJYTreeNode OpenedNode() const { return m_openedLink ? m_openedLink->Node : nullptr; }
    int32_t DataSize() const { return m_dataSize; }

    pJYTreeNode GetRootNode() const { return m_root->Node; }
    pJYTreeNodeLink GetRootLink() const { return m_root; }
    pJYTreeNode GetItem(const std::string& key) const;
    bool FindNodeLink(const std::string& key, pJYTreeNodeLink& link) const;
    bool FindNodeLink(const std::string& key, pJYTreeNodeLink start, pJYTreeNodeLink& link) const;
    bool FindNode(const std::string& key, pJYTreeNode& node) const;
    static pJYTreeNodeLink FindFirstSubNodeLink(pJYTreeNodeLink link);
    static pJYTreeNodeLink FindLastSubNodeLink(pJYTreeNodeLink link);
    bool FindSubNode(const std::string& key, pJYTreeNode& node) const;
    bool FindFirstNode(const std::string& key, pJYTreeNode& node) const;
    bool FindLastNode(const std::string& key, pJYTreeNode& node) const;
    bool FindNextNode(const std::string& key, pJYTreeNode& node) const;
    bool FindPrevNode(const std::string& key, pJYTreeNode& node) const;

    void EnumTreeNodeLink(pJYTreeNodeLink link, const TEnumTreeNodeProc& callback, bool recursive) const;
    void EnumTreeNode(const TEnumTreeNodeProc& callback, bool recursive) const;
    void EnumTreeNode(const std::string& key, const TEnumTreeNodeProc& callback, bool recursive) const;
    void EnumAllTreeNode(const TEnumTreeNodeProc& callback) const;
    void GetTreeNodeList(std::vector<pJYTreeNode>& list) const;

private:
    pJYTreeNodeLink addUnder(pJYTreeNodeLink parent);
    void deleteLink(pJYTreeNodeLink link);

    pJYTreeNodeLink m_root = nullptr;
    pJYTreeNodeLink m_openedLink = nullptr;
    bool m_opened = false;
    int32_t m_dataSize = 0;
};

} // namespace jyTreeList
