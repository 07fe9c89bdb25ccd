/*
 * Keeps an ordered tree of keyed nodes in which each link record holds the Parent, Prev, Next and
 * FirstChild pointers and owns a separate node record plus an optional data block. Additions go
 * through addUnder and removals through deleteLink, and these two keep the pointers and ChildCount
 * in step. Most key lookups start at the root, while FindNode, GetItem and the keyless Add,
 * EnumTreeNode and GetTreeNodeList work from the opened node, so they depend on m_opened and
 * m_openedLink. Node pointers handed to callers still belong to the tree and die with Delete,
 * Clear or the destructor.
 */
#include "kv/jytools/jyTreeList.h"

#include <cstdlib>
#include <cstring>

#include "kv/jytools/JYMemTools.h"
#include "kv/jytools/JYStrTools.h"
#include "kv/jytools/JYTypes.h"
#include "kv/jytools/JYUniKey.h"

namespace jyTreeList {

namespace {

void setKey(TNodeKey& target, const std::string& text)
{
    // Keys hold at most 16 bytes, so longer text is cut. Bytes past Length are not written, which
    // is why comparisons must stop at Length.
    target.Length = static_cast<uint8_t>(text.size() < 16 ? text.size() : 16);
    std::memcpy(target.Bytes, text.data(), target.Length);
}

bool sameKey(const TNodeKey& key, const std::string& text)
{
    // The search text is cut exactly as setKey cuts it, so a 20-character text finds the key that
    // was stored from it. Two texts that differ only after byte 16 count as the same key.
    const size_t length = text.size() < 16 ? text.size() : 16;
    return key.Length == length && std::memcmp(key.Bytes, text.data(), length) == 0;
}

bool within(pJYTreeNodeLink link, pJYTreeNodeLink top)
{
    // The walk starts at link itself, so a node counts as lying within itself, and a null link
    // gives false.
    for (; link; link = link->Parent)
        if (link == top)
            return true;
    return false;
}

} // namespace

void NewTreeNode(pJYTreeNodeLink& link) { NewTreeNode(0, link); }

void NewTreeNode(int32_t dataSize, pJYTreeNodeLink& link)
{
    auto* newLink = static_cast<pJYTreeNodeLink>(JYMemTools::MemCreate(sizeof(TJYTreeNodeLink)));
    // The handler tests Node even when the node's own allocation threw, so this relies on
    // MemCreate returning zeroed memory. The data block is allocated last and therefore never
    // needs freeing here.
    try {
        newLink->Node = static_cast<pJYTreeNode>(JYMemTools::MemCreate(sizeof(TJYTreeNode)));
        setKey(newLink->Node->Key, JYUniKey::UniKey());
        if (dataSize > 0)
            newLink->Node->Data = JYMemTools::MemCreate(static_cast<JYMemTools::TMemorySize>(dataSize));
    } catch (...) {
        if (newLink->Node)
            JYMemTools::MemFree(newLink->Node);
        JYMemTools::MemFree(newLink);
        throw;
    }
    // Assigned only after every allocation succeeded, so a throw leaves the caller's pointer as it
    // was.
    link = newLink;
}

void FreeTreeNode(pJYTreeNodeLink link) { FreeTreeNode(0, link); }

void FreeTreeNode(int32_t dataSize, pJYTreeNodeLink link)
{
    if (!link)
        return;
    if (link->Node) {
        // Data is released only for a positive dataSize, so callers must pass the size used at
        // creation; with 0 the block stays allocated.
        if (dataSize > 0)
            JYMemTools::MemFree(link->Node->Data);
        JYMemTools::MemFree(link->Node);
    }
    JYMemTools::MemFree(link);
}

void vGetMem(void*& pointer, int32_t size)
{
    // The address asked for on entry is a hint this allocator does not take.
    const size_t bytes = static_cast<size_t>(size > 0 ? size : 0) + 4;
    auto* block = static_cast<char*>(std::calloc(1, bytes));
    if (!block)
        jyTools::raise("Out of memory");
    // The requested size sits in a 4-byte header before the address handed out: a request for 10
    // allocates 14 bytes and returns block + 4. Such a pointer must go back through vFreeMem,
    // which steps back over the header; plain free would get the wrong address.
    std::memcpy(block, &size, 4);
    pointer = block + 4;
}

void vFreeMem(void* pointer, int32_t /*size*/) { vFreeMem(pointer); }

void vFreeMem(void* pointer)
{
    if (pointer)
        std::free(static_cast<char*>(pointer) - 4);
}

TJYTreeNodes::TJYTreeNodes(int32_t dataSize) : m_dataSize(dataSize)
{
    NewTreeNode(dataSize, m_root);
    // Replaces the generated key with sixteen zeros, giving the root a fixed key.
    setKey(m_root->Node->Key, JYStrTools::Replicate("0", 16));
}

TJYTreeNodes::~TJYTreeNodes()
{
    // Clear empties the tree but keeps the root, so the root is freed separately afterwards.
    Clear();
    FreeTreeNode(m_dataSize, m_root);
}

pJYTreeNodeLink TJYTreeNodes::addUnder(pJYTreeNodeLink parent)
{
    pJYTreeNodeLink link = nullptr;
    NewTreeNode(m_dataSize, link);
    // The last child is looked up before the new link is attached. It is null exactly when the
    // parent has no children, the case in which FirstChild is set instead of last->Next. The
    // allocation comes earlier still, so a throw leaves the tree unchanged.
    pJYTreeNodeLink last = FindLastSubNodeLink(parent);
    link->Prev = last;
    link->Parent = parent;
    link->Node->ParentKey = parent->Node->Key;
    link->Node->Level = parent->Node->Level + 1;
    ++parent->ChildCount;
    if (!parent->FirstChild)
        parent->FirstChild = link;
    else
        last->Next = link;
    return link;
}

pJYTreeNode TJYTreeNodes::Add()
{
    if (!m_opened || !m_openedLink)
        jyTools::raise("TreeNode Not Opend.");
    return addUnder(m_openedLink)->Node;
}

pJYTreeNode TJYTreeNodes::Add(const std::string& key)
{
    pJYTreeNodeLink parent = nullptr;
    // An unknown key is no error: the new node then goes directly under the root.
    if (!FindNodeLink(key, parent))
        parent = m_root;
    return addUnder(parent)->Node;
}

void TJYTreeNodes::deleteLink(pJYTreeNodeLink link)
{
    for (pJYTreeNodeLink child = link->FirstChild; child;) {
        // The sibling is read first because the recursive call frees child.
        pJYTreeNodeLink next = child->Next;
        deleteLink(child);
        child = next;
    }
    pJYTreeNodeLink parent = link->Parent;
    // A link without a parent is the root: its children are gone by now, but it is kept itself.
    if (!parent)
        return;
    if (parent->FirstChild == link)
        parent->FirstChild = link->Next;
    --parent->ChildCount;
    if (link->Prev)
        link->Prev->Next = link->Next;
    if (link->Next)
        link->Next->Prev = link->Prev;
    FreeTreeNode(m_dataSize, link);
}

void TJYTreeNodes::Delete(const std::string& key)
{
    pJYTreeNodeLink link = nullptr;
    if (!FindNodeLink(key, link))
        return;
    // Closes the opened node if it lies in the subtree about to be freed, since m_openedLink would
    // otherwise dangle. An opened root stays open because deleteLink never frees it.
    if (m_openedLink && m_openedLink != m_root && within(m_openedLink, link))
        CloseTreeNode();
    deleteLink(link);
}

void TJYTreeNodes::Delete(pJYTreeNode node)
{
    // The root is ignored here, whereas deleting by the root's key empties the whole tree, which
    // is how Clear works.
    if (!node || node == m_root->Node)
        return;
    Delete(node->Key.str());
}

void TJYTreeNodes::Delete(const std::string& /*key*/, int /*unused*/) {}

void TJYTreeNodes::Clear() { Delete(m_root->Node->Key.str()); }

void TJYTreeNodes::OpenRootNode()
{
    m_openedLink = m_root;
    m_opened = true;
}

void TJYTreeNodes::OpenTreeNode(const std::string& key)
{
    pJYTreeNodeLink link = nullptr;
    if (!FindNodeLink(key, link))
        jyTools::raise("Key(" + key + ") not Found.");
    // Only the position moves; m_opened is not touched. After CloseTreeNode this call alone does
    // not enable the methods that test the flag, but OpenRootNode does.
    m_openedLink = link;
}

void TJYTreeNodes::CloseTreeNode()
{
    m_openedLink = nullptr;
    m_opened = false;
}

pJYTreeNode TJYTreeNodes::GetItem(const std::string& key) const
{
    pJYTreeNode node = nullptr;
    FindNode(key, node);
    return node;
}

bool TJYTreeNodes::FindNodeLink(const std::string& key, pJYTreeNodeLink& link) const
{
    return FindNodeLink(key, m_root, link);
}

bool TJYTreeNodes::FindNodeLink(const std::string& key, pJYTreeNodeLink start, pJYTreeNodeLink& link) const
{
    if (!start)
        return false;
    if (sameKey(start->Node->Key, key)) {
        link = start;
        return true;
    }
    // Depth-first search, parent before children and siblings in order, so the first match in that
    // order wins. On a miss link keeps its old value.
    for (pJYTreeNodeLink child = start->FirstChild; child; child = child->Next) {
        if (sameKey(child->Node->Key, key)) {
            link = child;
            return true;
        }
        if (child->FirstChild && FindNodeLink(key, child, link))
            return true;
    }
    return false;
}

bool TJYTreeNodes::FindNode(const std::string& key, pJYTreeNode& node) const
{
    node = nullptr;
    if (!m_opened)
        return false;
    pJYTreeNodeLink link = nullptr;
    // Searches the opened node and its descendants only, so a key elsewhere in the tree is not
    // found.
    if (!FindNodeLink(key, m_openedLink, link))
        return false;
    node = link->Node;
    return true;
}

pJYTreeNodeLink TJYTreeNodes::FindFirstSubNodeLink(pJYTreeNodeLink link) { return link ? link->FirstChild : nullptr; }

pJYTreeNodeLink TJYTreeNodes::FindLastSubNodeLink(pJYTreeNodeLink link)
{
    pJYTreeNodeLink last = FindFirstSubNodeLink(link);
    while (last && last->Next)
        last = last->Next;
    return last;
}

bool TJYTreeNodes::FindSubNode(const std::string& key, pJYTreeNode& node) const
{
    pJYTreeNodeLink link = nullptr;
    if (!FindNodeLink(key, link) || !link->FirstChild)
        return false;
    node = link->FirstChild->Node;
    return true;
}

bool TJYTreeNodes::FindFirstNode(const std::string& key, pJYTreeNode& node) const
{
    pJYTreeNodeLink link = nullptr;
    if (!FindNodeLink(key, link))
        return false;
    while (link->Prev)
        link = link->Prev;
    node = link->Node;
    return true;
}

bool TJYTreeNodes::FindLastNode(const std::string& key, pJYTreeNode& node) const
{
    pJYTreeNodeLink link = nullptr;
    if (!FindNodeLink(key, link))
        return false;
    while (link->Next)
        link = link->Next;
    node = link->Node;
    return true;
}

bool TJYTreeNodes::FindNextNode(const std::string& key, pJYTreeNode& node) const
{
    pJYTreeNodeLink link = nullptr;
    if (!FindNodeLink(key, link))
        return false;
    // On the last sibling node becomes null, while an unknown key leaves it unchanged.
    // FindPrevNode leaves it unchanged in both cases.
    node = link->Next ? link->Next->Node : nullptr;
    return link->Next != nullptr;
}

bool TJYTreeNodes::FindPrevNode(const std::string& key, pJYTreeNode& node) const
{
    pJYTreeNodeLink link = nullptr;
    if (!FindNodeLink(key, link) || !link->Prev)
        return false;
    node = link->Prev->Node;
    return true;
}

void TJYTreeNodes::EnumTreeNodeLink(pJYTreeNodeLink link, const TEnumTreeNodeProc& callback, bool recursive) const
{
    if (!link || !link->FirstChild || link->ChildCount <= 0)
        return;
    // Visits each child before its own children and never the starting node. With A holding B and
    // C, followed by D, a recursive run gives A, B, C, D and a flat one A, D. Next is read after
    // the callback, so the callback must not delete the node it receives.
    for (pJYTreeNodeLink child = link->FirstChild; child; child = child->Next) {
        callback(child->Node);
        if (recursive && child->FirstChild && child->ChildCount >= 1)
            EnumTreeNodeLink(child, callback, recursive);
    }
}

void TJYTreeNodes::EnumTreeNode(const TEnumTreeNodeProc& callback, bool recursive) const
{
    if (m_opened && m_openedLink)
        EnumTreeNodeLink(m_openedLink, callback, recursive);
}

void TJYTreeNodes::EnumTreeNode(const std::string& key, const TEnumTreeNodeProc& callback, bool recursive) const
{
    pJYTreeNodeLink link = nullptr;
    if (FindNodeLink(key, link) && link->FirstChild)
        EnumTreeNodeLink(link, callback, recursive);
}

void TJYTreeNodes::EnumAllTreeNode(const TEnumTreeNodeProc& callback) const
{
    EnumTreeNodeLink(m_root, callback, true);
}

void TJYTreeNodes::GetTreeNodeList(std::vector<pJYTreeNode>& list) const
{
    // Returns before the clear, so without an opened node or children the caller's list keeps its
    // old contents.
    if (!m_opened || !m_openedLink || !m_openedLink->FirstChild)
        return;
    list.clear();
    for (pJYTreeNodeLink child = m_openedLink->FirstChild; child; child = child->Next)
        list.push_back(child->Node);
}

} // namespace jyTreeList
