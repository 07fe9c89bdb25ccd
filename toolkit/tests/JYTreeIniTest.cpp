#include <set>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "kv/jytools/JYUniKey.h"
#include "kv/jytools/jyIniTools.h"
#include "kv/jytools/jyTreeList.h"
#include "kv/testsupport/Raised.h"

using namespace jyTreeList;

namespace {

int g_adapterQueries = 0;

std::string testAdapter()
{
    ++g_adapterQueries;
    return "00163E0A1B2C";
}

bool keySymbols(const std::string& key)
{
    for (const char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'x')))
            return false;
    return true;
}

TEST(JYUniKey, KeysAndTheirHexForm)
{
    for (const char* shortText : {"", "00163E0A1B2"})
        EXPECT_EQ(JYUniKey::UniKey(shortText), "") << shortText;
    std::set<std::string> keys;
    for (const char* address : {"FFFFFFFFFFFF", "00163E0A1B2C", "00163e0a1b2cZZZZ", "zzzzzzzzzzzz"}) {
        for (int i = 0; i < 20; ++i) {
            const std::string key = JYUniKey::UniKey(address);
            EXPECT_EQ(key.size(), 16u);
            EXPECT_TRUE(keySymbols(key)) << key;
            keys.insert(key);
            EXPECT_EQ(JYUniKey::UniKey32To16(JYUniKey::UniKey16To32(key)), key);
        }
    }
    EXPECT_GT(keys.size(), 70u);
    EXPECT_EQ(JYUniKey::UniKey16To32("AB"), "4142");
    EXPECT_EQ(JYUniKey::UniKey32To16("4142"), "AB");
    EXPECT_EQ(JYUniKey::UniKey32To16("414"), "A");
    EXPECT_EQ(JYUniKey::UniKey16To32(""), "");
}

TEST(JYUniKey, TheAdapterIsAskedOnce)
{
    JYUniKey::SetAdapterReader(&testAdapter);
    JYUniKey::FUKI.clear();
    g_adapterQueries = 0;
    EXPECT_EQ(JYUniKey::UKI(), "00163E0A1B2C");
    EXPECT_EQ(JYUniKey::UKI(), "00163E0A1B2C");
    EXPECT_EQ(JYUniKey::UniKey().size(), 16u);
    EXPECT_EQ(g_adapterQueries, 1);
    JYUniKey::SetAdapterReader(nullptr);
    const std::string machine = JYUniKey::UniKeyInit();
    EXPECT_EQ(machine.size(), 12u);
    for (const char c : machine)
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << machine;
    JYUniKey::FUKI.clear();
}

pJYTreeNode addKeyed(TJYTreeNodes& tree, const std::string& parent, const std::string& key)
{
    pJYTreeNode node = tree.Add(parent);
    node->Key.Length = static_cast<uint8_t>(key.size());
    std::copy(key.begin(), key.end(), node->Key.Bytes);
    return node;
}

TEST(JYTreeList, NewTreeAndAdding)
{
    TJYTreeNodes tree;
    EXPECT_EQ(tree.GetRootNode()->Key.str(), std::string(16, '0'));
    EXPECT_EQ(tree.GetRootNode()->Level, 0);
    EXPECT_EQ(tree.GetRootNode()->ParentKey.str(), "");
    EXPECT_EQ(kvtest::raisedText([&] { tree.Add(); }), QStringLiteral("TreeNode Not Opend."));
    tree.OpenRootNode();
    const pJYTreeNode first = tree.Add();
    const pJYTreeNode second = tree.Add();
    const pJYTreeNode third = tree.Add();
    for (const pJYTreeNode node : {first, second, third}) {
        EXPECT_EQ(node->Level, 1);
        EXPECT_EQ(node->ParentKey.str(), std::string(16, '0'));
    }
    std::vector<pJYTreeNode> children;
    tree.GetTreeNodeList(children);
    EXPECT_EQ(children, (std::vector<pJYTreeNode>{first, second, third}));
    pJYTreeNode found = nullptr;
    EXPECT_TRUE(tree.FindFirstNode(third->Key.str(), found));
    EXPECT_EQ(found, first);
    EXPECT_TRUE(tree.FindLastNode(first->Key.str(), found));
    EXPECT_EQ(found, third);
    EXPECT_FALSE(tree.FindNextNode(third->Key.str(), found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(tree.FindPrevNode(second->Key.str(), found));
    EXPECT_EQ(found, first);
    found = first;
    EXPECT_FALSE(tree.FindNextNode("unknown", found));
    EXPECT_EQ(found, first);
    EXPECT_TRUE(tree.FindSubNode(tree.GetRootNode()->Key.str(), found));
    EXPECT_EQ(found, first);
    const pJYTreeNode orphan = tree.Add("unknown key");
    EXPECT_EQ(orphan->Level, 1);
    EXPECT_EQ(tree.GetRootLink()->ChildCount, 4);
    const pJYTreeNode grandchild = tree.Add(first->Key.str());
    EXPECT_EQ(grandchild->Level, 2);
    EXPECT_EQ(grandchild->ParentKey.str(), first->Key.str());
}

TEST(JYTreeList, DeletingJoinsSiblings)
{
    TJYTreeNodes tree;
    const pJYTreeNode a = addKeyed(tree, "", "a");
    addKeyed(tree, "", "b");
    const pJYTreeNode c = addKeyed(tree, "", "c");
    tree.Delete(std::string("b"));
    pJYTreeNode found = nullptr;
    EXPECT_TRUE(tree.FindNextNode("a", found));
    EXPECT_EQ(found, c);
    EXPECT_TRUE(tree.FindPrevNode("c", found));
    EXPECT_EQ(found, a);
    EXPECT_EQ(tree.GetRootLink()->ChildCount, 2);
    tree.Delete(a);
    EXPECT_EQ(tree.GetRootLink()->FirstChild->Node, c);
    EXPECT_EQ(tree.GetRootLink()->ChildCount, 1);
    tree.Delete(std::string("nothing"));
    tree.Delete(tree.GetRootNode());
    tree.Delete(nullptr);
    tree.Delete("c", 1);
    EXPECT_EQ(tree.GetRootLink()->ChildCount, 1);
    addKeyed(tree, "c", "c1");
    tree.Delete(tree.GetRootNode()->Key.str());
    EXPECT_EQ(tree.GetRootLink()->ChildCount, 0);
    EXPECT_EQ(tree.GetRootLink()->FirstChild, nullptr);
    EXPECT_EQ(tree.GetRootNode()->Key.str(), std::string(16, '0'));
}

TEST(JYTreeList, EnumerationIsPreOrder)
{
    TJYTreeNodes tree;
    addKeyed(tree, "", "A");
    addKeyed(tree, "", "B");
    addKeyed(tree, "A", "A1");
    addKeyed(tree, "A", "A2");
    addKeyed(tree, "A1", "A11");
    std::vector<std::string> seen;
    const TEnumTreeNodeProc note = [&](pJYTreeNode node) { seen.push_back(node->Key.str()); };
    tree.EnumAllTreeNode(note);
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "A1", "A11", "A2", "B"}));
    seen.clear();
    tree.EnumTreeNode("A", note, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"A1", "A2"}));
    seen.clear();
    tree.EnumTreeNode("B", note, true);
    tree.EnumTreeNode("unknown", note, true);
    tree.EnumTreeNode(note, true);
    EXPECT_TRUE(seen.empty());
    tree.OpenRootNode();
    tree.OpenTreeNode("A1");
    tree.EnumTreeNode(note, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"A11"}));
}

TEST(JYTreeList, OpenedNode)
{
    TJYTreeNodes tree;
    addKeyed(tree, "", "A");
    addKeyed(tree, "A", "A1");
    addKeyed(tree, "", "B");
    pJYTreeNode found = reinterpret_cast<pJYTreeNode>(&tree);
    EXPECT_FALSE(tree.FindNode("A", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(tree.GetItem("A"), nullptr);
    EXPECT_EQ(kvtest::raisedText([&] { tree.OpenTreeNode("x"); }), QStringLiteral("Key(x) not Found."));
    tree.OpenRootNode();
    tree.OpenTreeNode("A");
    EXPECT_EQ(kvtest::raisedText([&] { tree.OpenTreeNode("x"); }), QStringLiteral("Key(x) not Found."));
    EXPECT_EQ(tree.OpenedNode()->Key.str(), "A");
    EXPECT_TRUE(tree.FindNode("A1", found));
    EXPECT_FALSE(tree.FindNode("B", found));
    EXPECT_EQ(tree.Add()->Level, 2);
    // Deleting the opened node or one above it closes the tree.
    tree.OpenTreeNode("A1");
    tree.Delete(std::string("A"));
    EXPECT_FALSE(tree.Opened());
    EXPECT_EQ(tree.OpenedNode(), nullptr);
    EXPECT_EQ(kvtest::raisedText([&] { tree.Add(); }), QStringLiteral("TreeNode Not Opend."));
    tree.OpenRootNode();
    tree.Delete(std::string("B"));
    EXPECT_TRUE(tree.Opened());
    tree.CloseTreeNode();
    EXPECT_FALSE(tree.Opened());
}

TEST(JYTreeList, DataBlocksAndLongKeys)
{
    TJYTreeNodes tree(8);
    const std::string zeros(8, '\0');
    EXPECT_EQ(std::string(static_cast<char*>(tree.GetRootNode()->Data), 8), zeros);
    const pJYTreeNode child = tree.Add("");
    EXPECT_EQ(std::string(static_cast<char*>(child->Data), 8), zeros);
    addKeyed(tree, "", "0123456789ABCDEF");
    const std::string twenty = "0123456789ABCDEFGHIJ";
    pJYTreeNodeLink link = nullptr;
    EXPECT_TRUE(tree.FindNodeLink(twenty, link));
    EXPECT_EQ(link->Node->Key.str(), "0123456789ABCDEF");
    EXPECT_EQ(tree.Add(twenty)->ParentKey.str(), "0123456789ABCDEF");

    void* memory = nullptr;
    vGetMem(memory, 12);
    int32_t size = 0;
    std::memcpy(&size, static_cast<char*>(memory) - 4, 4);
    EXPECT_EQ(size, 12);
    EXPECT_EQ(std::string(static_cast<char*>(memory), 12), std::string(12, '\0'));
    vFreeMem(memory);
}

QString tempPath(const char* name) { return QDir::tempPath() + QLatin1Char('/') + QLatin1String(name); }

QByteArray roundTrip(const QByteArray& content, const char* name)
{
    const QString path = tempPath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    jyIniTools::TJYIniFile ini;
    ini.LoadFromFile(path.toStdString());
    ini.SaveToFile(path.toStdString());
    file.open(QIODevice::ReadOnly);
    const QByteArray saved = file.readAll();
    file.close();
    QFile::remove(path);
    return saved;
}

TEST(JYIniTools, FiveLineFileLoadsAndSavesBackByteForByte)
{
    const QByteArray content = "Shop:[%RootKey%]\r\n[%\r\n  Code:001\r\n  Name:Main\r\n%]\r\n";
    EXPECT_EQ(roundTrip(content, "jyini-five.ini"), content);
    const QByteArray two =
        "Shop:[%RootKey%]\r\n[%\r\n  a:1\r\n%]\r\n[%\r\n  b:2\r\n%]\r\n\r\nMall:[%RootKey%]\r\n[%\r\n"
        "  c:3\r\n%]\r\n";
    EXPECT_EQ(roundTrip(two, "jyini-two.ini"), two);
}

TEST(JYIniTools, LineKinds)
{
    const QString path = tempPath("jyini-kinds.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("shop:[%rootkey%]\n[%\nName : Main\nUrl:a:b\n//Note:x\nno colon\nShop: [%RootKey%]\n  Code:001  \n%]\n"
               "outside:1\n");
    file.close();
    jyIniTools::TJYIniFile ini;
    ini.LoadFromFile(path.toStdString());
    jyTreeList::pJYTreeNode node = nullptr;
    ASSERT_TRUE(ini.FindRootKey("SHOP", node));
    ini.SetRootKey("Shop");
    ini.OpenFirstKey();
    ASSERT_TRUE(ini.ItemKeyOpened());
    EXPECT_EQ(ini.GetValue("Name"), "");
    EXPECT_EQ(ini.GetValue("Name "), " Main");
    EXPECT_EQ(ini.GetValue("url"), "a:b");
    EXPECT_EQ(ini.GetValue("Shop"), " [%RootKey%]");
    EXPECT_EQ(ini.GetValue("code"), "001");
    EXPECT_EQ(ini.GetValue("//Note"), "");
    ini.SaveToFile(path.toStdString());
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(),
              QByteArray("shop:[%RootKey%]\r\n[%\r\n  Name : Main\r\n  Url:a:b\r\n  Shop: [%RootKey%]\r\n"
                         "  Code:001\r\n%]\r\n"));
    file.close();

    file.open(QIODevice::WriteOnly);
    file.write("[%\nCode:1\n%]\n");
    file.close();
    jyIniTools::TJYIniFile early;
    early.SetRootKey("Kept");
    EXPECT_EQ(kvtest::raisedText([&] { early.LoadFromFile(path.toStdString()); }), QStringLiteral("RootKey not Open."));
    QFile::remove(path);
    jyIniTools::TJYIniFile missing;
    missing.SetRootKey("R");
    missing.LoadFromFile(path.toStdString());
    EXPECT_TRUE(missing.RootKeyOpened());
}

TEST(JYIniTools, ValuesAndErrors)
{
    jyIniTools::TJYIniFile ini;
    EXPECT_EQ(kvtest::raisedText([&] { ini.AppendKey(); }), QStringLiteral("RootKey not Open."));
    EXPECT_EQ(kvtest::raisedText([&] { ini.DeleteKey(1); }), QStringLiteral("RootKey not Open."));
    EXPECT_EQ(kvtest::raisedText([&] { ini.ClearKeys(); }), QStringLiteral("RootKey not Open."));
    ini.SetRootKey("Shop");
    EXPECT_EQ(kvtest::raisedText([&] { ini.GetValue("a"); }), QStringLiteral("Item Key not open."));
    EXPECT_EQ(kvtest::raisedText([&] { ini.SetValue("a", "1"); }), QStringLiteral("Item Key not open."));
    jyTreeList::pJYTreeNode node = nullptr;
    EXPECT_EQ(kvtest::raisedText([&] { ini.FindField("a", node); }), QStringLiteral("ItemKey not opend"));
    ini.DeleteValue("a");
    EXPECT_EQ(kvtest::raisedText([&] { ini.DeleteRootKey("Mall"); }), QStringLiteral("RootKey not Find."));
    ini.AppendKey();
    ini.SetValue("Code", "001");
    ini.SetValue("code", "002");
    ini.SetValue("Empty", "");
    EXPECT_EQ(ini.GetValue("CODE"), "002");
    EXPECT_TRUE(ini.FindField("empty", node));
    ini.AppendKey();
    ini.SetValue("Other", "x");
    ini.OpenFirstKey();
    EXPECT_EQ(ini.GetValue("code"), "002");
    // The tree is opened only by a load, so walking a never loaded file closes the section.
    ini.OpenNextKey();
    EXPECT_FALSE(ini.ItemKeyOpened());
    ini.SetRootKey("SHOP");
    ini.OpenFirstKey();
    ini.DeleteValue("code");
    EXPECT_EQ(ini.GetValue("code"), "");
    ini.SetRootKey("Mall");
    ini.AppendKey();
    ini.SetValue("m", "1");
    const QString path = tempPath("jyini-values.ini");
    ini.SaveToFile(path.toStdString());
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(
        file.readAll(),
        QByteArray(
            "Shop:[%RootKey%]\r\n[%\r\n%]\r\n[%\r\n  Other:x\r\n%]\r\n\r\nMall:[%RootKey%]\r\n[%\r\n  m:1\r\n%]\r\n"));
    file.close();
    ini.DeleteRootKey("shop");
    ini.SaveToFile(path.toStdString());
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), QByteArray("Mall:[%RootKey%]\r\n[%\r\n  m:1\r\n%]\r\n"));
    file.close();
    QFile::remove(path);
}

TEST(JYIniTools, PositionsAndWalks)
{
    const QString path = tempPath("jyini-walk.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("R:[%RootKey%]\r\n[%\r\na:1\r\nb:2\r\n%]\r\n[%\r\nc:3\r\n%]\r\n[%\r\nd:4\r\n%]\r\n");
    file.close();
    jyIniTools::TJYIniFile ini;
    ini.LoadFromFile(path.toStdString());
    QFile::remove(path);
    ini.SetRootKey("r");
    const std::pair<int, const char*> positions[] = {{1, "a"}, {4, "c"}, {6, "d"}};
    for (const auto& [position, value] : positions) {
        ini.OpenKey(position);
        ASSERT_TRUE(ini.ItemKeyOpened()) << position;
        EXPECT_EQ(ini.GetValue(value), std::to_string(value[0] - 'a' + 1)) << position;
    }
    ini.OpenKey(2); // the value a, opened as a section
    EXPECT_TRUE(ini.ItemKeyOpened());
    ini.SetValue("deep", "x");
    EXPECT_EQ(ini.GetValue("deep"), "x");
    for (const int outside : {0, -1, 99}) {
        ini.OpenKey(outside);
        EXPECT_FALSE(ini.ItemKeyOpened()) << outside;
    }
    ini.OpenKey(1);
    ini.OpenNextKey();
    EXPECT_EQ(ini.GetValue("c"), "3");
    ini.OpenLastKey();
    EXPECT_EQ(ini.GetValue("d"), "4");
    ini.OpenPrevKey();
    EXPECT_EQ(ini.GetValue("c"), "3");
    ini.OpenFirstKey();
    ini.OpenPrevKey();
    EXPECT_FALSE(ini.ItemKeyOpened());
    // Positions now: S1, a, deep, b, S2, c, S3, d.
    ini.DeleteKey(5);
    ini.OpenKey(5);
    EXPECT_EQ(ini.GetValue("d"), "4");
    ini.ClearKeys();
    EXPECT_TRUE(ini.RootKeyOpened());
    EXPECT_FALSE(ini.ItemKeyOpened());
    ini.OpenFirstKey();
    EXPECT_FALSE(ini.ItemKeyOpened());
    jyTreeList::pJYTreeNode node = nullptr;
    EXPECT_TRUE(ini.FindRootKey("R", node));
    int nodes = 0;
    ini.EnumTreeNode([&](jyTreeList::pJYTreeNode) { ++nodes; });
    EXPECT_EQ(nodes, 1);
}

} // namespace
