#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "kv/jytools/JYSqlTools.h"
#include "kv/jytools/JYValueTools.h"
#include "kv/jytools/jyIntf.h"
#include "kv/jytools/jyOleVariant.h"
#include "kv/jytools/jyStore.h"
#include "kv/testsupport/Raised.h"

using jyTools::Variant;

namespace {

TEST(JYValueTools, NamesMatchTrimmedWithoutCase)
{
    JYValueTools::TJYValueList list;
    EXPECT_TRUE(list.GetValue("Qty").isNull());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0)->Name, "Qty");
    list.SetValue(" qty ", Variant(5));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetValue("QTY").toDouble(), 5);

    JYValueTools::TJYValueList twins;
    twins.Add()->Name = "A";
    twins.GetItem(0)->Value = Variant(1);
    twins.Add()->Name = "A";
    twins.GetItem(1)->Value = Variant(2);
    EXPECT_EQ(twins.GetValue("a").toDouble(), 1);
    twins.SetValue("a", Variant(9));
    EXPECT_EQ(twins.GetItem(1)->Value.toDouble(), 9);
    EXPECT_EQ(twins.GetItem(0)->Value.toDouble(), 1);
    EXPECT_EQ(twins.IndexOf("A"), 1);
    EXPECT_EQ(twins.IndexOf("B"), -1);
}

TEST(JYValueTools, AutoCreateAndItsErrors)
{
    JYValueTools::TJYValueList list;
    EXPECT_EQ(list.GetItem(4)->Name, "");
    EXPECT_EQ(list.Count(), 5);
    EXPECT_TRUE(list.GetItem(4)->Value.isEmpty());
    list.SetValue(std::string(120, 'n'), Variant(1));
    EXPECT_EQ(list.GetItem(5)->Name, std::string(100, 'n'));

    JYValueTools::TJYValueList fixed;
    fixed.SetAutoCreate(false);
    fixed.Add();
    fixed.Add();
    EXPECT_EQ(kvtest::raisedText([&] { fixed.GetValue("X"); }), QStringLiteral("Index (X) is not find."));
    EXPECT_EQ(kvtest::raisedText([&] { fixed.SetValue("X", Variant(1)); }), QStringLiteral("Index (X) is not find."));
    EXPECT_EQ(kvtest::raisedText([&] { fixed.GetItem(3); }), QStringLiteral("List index out of bounds (3)"));
    EXPECT_EQ(kvtest::raisedText([&] { list.GetItem(-1); }), QStringLiteral("List index out of bounds (-1)"));
    EXPECT_EQ(kvtest::raisedText([&] { fixed.Delete("nobody"); }), QStringLiteral("List index out of bounds (-1)"));
    EXPECT_EQ(fixed.Count(), 2);
}

TEST(JYValueTools, InsertDeleteAndAssignCopyRecords)
{
    JYValueTools::TJYValueList list;
    list.SetValue("A", Variant(1));
    list.SetValue("C", Variant(3));
    JYValueTools::TValueRecord b{"B", Variant(2)};
    list.Insert(1, &b);
    b.Value = Variant(99);
    EXPECT_EQ(list.GetItem(1)->Name, "B");
    EXPECT_EQ(list.GetItem(1)->Value.toDouble(), 2);
    JYValueTools::TJYValueList copy;
    copy.SetValue("old", Variant(0));
    copy.Assign(list);
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.GetItem(2)->Name, "C");
    list.Delete("a");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0)->Name, "B");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(copy.Count(), 3);
}

QByteArray saved(const jyStore::TJYFileStore& store)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    store.SaveToStream(buffer);
    return buffer.data();
}

TEST(JYStore, FileStoreLayout)
{
    jyStore::TJYFileStore store;
    store.GetStream().write("abc");
    store.SetComment("note");
    const QByteArray bytes = saved(store);
    ASSERT_EQ(bytes.size(), 75);
    EXPECT_EQ(bytes.left(4), QByteArray("\x03JYF"));
    EXPECT_EQ(bytes.mid(4, 4), QByteArray(4, '\0'));
    EXPECT_EQ(bytes.mid(8, 8), QByteArray("\x03\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(bytes.mid(16, 5), QByteArray("\x04note"));
    EXPECT_EQ(bytes.mid(21, 51), QByteArray(51, '\0'));
    EXPECT_EQ(bytes.mid(72), QByteArray("abc"));
    EXPECT_EQ(store.GetStream().pos(), 0);

    jyStore::TJYFileStore empty;
    EXPECT_TRUE(empty.GetEmpty());
    EXPECT_EQ(saved(empty).size(), 72);

    jyStore::TJYFileStore longComment;
    longComment.SetComment(std::string(60, 'c'));
    const QByteArray cut = saved(longComment);
    EXPECT_EQ(static_cast<unsigned char>(cut[16]), 50);
    EXPECT_EQ(cut.mid(17, 50), QByteArray(50, 'c'));
}

TEST(JYStore, LoadingChecksTheFlag)
{
    jyStore::TJYFileStore source;
    source.GetStream().write("abc");
    source.SetComment("note");
    QBuffer stream;
    stream.setData(saved(source));
    stream.open(QIODevice::ReadOnly);
    jyStore::TJYFileStore loaded;
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.GetStream().data(), QByteArray("abc"));
    EXPECT_EQ(loaded.Comment(), "note");
    EXPECT_TRUE(loaded.Equals(&source));
    EXPECT_FALSE(loaded.Modified());

    QByteArray foreign = saved(source);
    foreign[1] = 'X';
    QBuffer other;
    other.setData(foreign);
    other.open(QIODevice::ReadOnly);
    jyStore::TJYFileStore kept;
    kept.GetStream().write("old");
    kept.SetComment("mine");
    kept.LoadFromStream(other);
    EXPECT_EQ(kept.GetStream().data(), QByteArray("old"));
    EXPECT_EQ(kept.Comment(), "mine");
    EXPECT_EQ(other.pos(), 72);

    QByteArray shortData = saved(source);
    shortData.chop(1);
    QBuffer truncated;
    truncated.setData(shortData);
    truncated.open(QIODevice::ReadOnly);
    EXPECT_EQ(kvtest::raisedText([&] { kept.LoadFromStream(truncated); }), QStringLiteral("Stream read error"));
    EXPECT_EQ(kept.GetStream().data(), QByteArray("old"));

    const QString path = QDir::tempPath() + QStringLiteral("/jystore-test.jyf");
    jyStore::TJYFileStore empty;
    empty.SaveToFile(path.toStdString());
    jyStore::TJYFileStore reloaded;
    reloaded.GetStream().write("x");
    reloaded.LoadFromFile(path.toStdString());
    EXPECT_TRUE(reloaded.GetEmpty());
    QFile::remove(path);
    EXPECT_FALSE(kvtest::raisedText([&] { reloaded.LoadFromFile(path.toStdString()); }).isEmpty());
}

TEST(JYStore, EqualsAndChanges)
{
    jyStore::TJYFileStore a;
    jyStore::TJYFileStore b;
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    a.GetStream().write("data");
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(b.Equals(&a));
    b.GetStream().write("data");
    EXPECT_TRUE(a.Equals(&b));
    b.SetComment("other");
    EXPECT_FALSE(a.Equals(&b));

    int changes = 0;
    jyStore::TJYCustomStore* sender = nullptr;
    a.SetOnChange([&](jyStore::TJYCustomStore* s) {
        ++changes;
        sender = s;
    });
    a.Changed(&b);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sender, &a);
    EXPECT_TRUE(a.Modified());
    a.SetModified(false);
    EXPECT_FALSE(a.Modified());
    EXPECT_EQ(changes, 1);
    a.SetModified(true);
    EXPECT_EQ(changes, 2);
}

class Counted : public jyIntf::TSafeInterfacedObject {
public:
    explicit Counted(bool& destroyed) : m_destroyed(destroyed) {}
    ~Counted() override { m_destroyed = true; }

private:
    bool& m_destroyed;
};

TEST(JYIntf, LockedObjectSurvivesItsRelease)
{
    bool destroyed = false;
    auto* object = new Counted(destroyed);
    jyIntf::ISafeInterface* reference = object;
    EXPECT_EQ(reference->_AddRef(), -1);
    EXPECT_EQ(reference->GetLocked(), -1);
    EXPECT_EQ(reference->_Release(), -1);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(reference->UnLock(), -1);
    EXPECT_EQ(reference->GetLocked(), 0);
    reference->_Release();
    EXPECT_TRUE(destroyed);

    bool second = false;
    jyIntf::ISafeInterface* never = new Counted(second);
    never->_Release();
    EXPECT_TRUE(second);
    void* out = reinterpret_cast<void*>(1);
    bool third = false;
    Counted owned(third);
    EXPECT_EQ(owned.QueryInterface("{00000000-0000-0000-0000-000000000000}", &out), jyTools::E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
}

TEST(JYOleVariant, NamedAccessorsAndThePacket)
{
    jyOleVariant::TJYOleVariant packet;
    jyOleVariant::IJYOleVariant& face = packet;
    ASSERT_EQ(face.SetAction(3), jyTools::S_OK);
    Variant ole;
    ASSERT_EQ(face.SaveToOle(ole), jyTools::S_OK);
    ASSERT_TRUE(ole.isArray());
    EXPECT_EQ(ole.arrayLowBound(), 0);
    EXPECT_EQ(ole.arrayHighBound(), 1);
    EXPECT_EQ(ole.element(0).toString(), "ACTION");
    EXPECT_EQ(ole.element(1).type(), jyTools::varInteger);
    EXPECT_EQ(ole.element(1).toDouble(), 3);
    int32_t action = 0;
    EXPECT_EQ(face.GetAction(action), jyTools::S_OK);
    EXPECT_EQ(action, 3);
    int32_t view = -1;
    EXPECT_EQ(face.GetViewIndex(view), jyTools::E_UNEXPECTED);
    EXPECT_EQ(view, -1);
    face.SetValue("Option", Variant("abc"));
    EXPECT_EQ(face.GetOption(view), jyTools::E_UNEXPECTED);
    face.SetStoreProcIndex(7);
    face.SetViewIndex(8);
    face.SetOption(9);
    int32_t value = 0;
    face.GetStoreProcIndex(value);
    EXPECT_EQ(value, 7);
    face.GetViewIndex(value);
    EXPECT_EQ(value, 8);
    face.GetOption(value);
    EXPECT_EQ(value, 9);
}

TEST(JYOleVariant, FieldsByName)
{
    jyOleVariant::TJYOleVariant packet;
    packet.SetValue("code", Variant("A1"));
    packet.SetValue("CODE", Variant("B2"));
    int32_t count = 0;
    packet.GetCount(count);
    EXPECT_EQ(count, 1);
    jyOleVariant::TOleVariantField* field = nullptr;
    packet.GetFields(0, field);
    EXPECT_EQ(field->Name, "CODE");
    EXPECT_EQ(field->Value.toString(), "B2");
    packet.AddValue("code", Variant("C3"));
    packet.GetCount(count);
    EXPECT_EQ(count, 2);
    Variant found;
    EXPECT_EQ(packet.GetValue("Code", found), jyTools::S_OK);
    EXPECT_EQ(found.toString(), "C3");
    EXPECT_EQ(packet.GetValue("nothing", found), jyTools::E_UNEXPECTED);
    EXPECT_EQ(found.toString(), "C3");

    const std::string longName = "abcdefghijklmnopqrstuvwxy"; // 25 characters
    packet.SetValue(longName, Variant(1));
    packet.SetValue(longName, Variant(2));
    packet.GetCount(count);
    EXPECT_EQ(count, 3);
    packet.GetFields(2, field);
    EXPECT_EQ(field->Name, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(packet.GetValue(longName, found), jyTools::S_OK);
    EXPECT_EQ(found.toDouble(), 2);

    EXPECT_EQ(packet.GetItems(5, found), jyTools::E_UNEXPECTED);
    EXPECT_EQ(packet.SetItems(0, Variant("Z")), jyTools::S_OK);
    packet.GetItems(0, found);
    EXPECT_EQ(found.toString(), "Z");
    jyOleVariant::TOleVariantField* none = field;
    packet.FindField("missing", none);
    EXPECT_EQ(none, nullptr);
    packet.Add(field);
    EXPECT_EQ(field->Name, "");
    EXPECT_TRUE(field->Value.isEmpty());
}

TEST(JYOleVariant, SqlValues)
{
    jyOleVariant::TJYOleVariant packet;
    packet.SetValue("Name", Variant("O'Brien"));
    packet.SetValue("Gone", Variant::Null());
    std::string text;
    EXPECT_EQ(packet.GetSqlValue("name", text), jyTools::S_OK);
    EXPECT_EQ(text, "'O''Brien'");
    packet.GetSqlValue("gone", text);
    EXPECT_EQ(text, "NULL");
    EXPECT_EQ(packet.GetSqlValue("missing", text), jyTools::E_UNEXPECTED);
}

TEST(JYOleVariant, LoadingPackets)
{
    jyOleVariant::TJYOleVariant packet;
    packet.SetValue("keep", Variant(1));
    const Variant unchanged[] = {Variant(5), Variant("text"), Variant::VarArray({})};
    for (const Variant& v : unchanged) {
        EXPECT_EQ(packet.LoadFromOle(v), jyTools::S_OK);
        int32_t count = 0;
        packet.GetCount(count);
        EXPECT_EQ(count, 1);
    }
    EXPECT_EQ(packet.LoadFromOle(Variant::VarArray({Variant("A"), Variant(1), Variant("B")})), jyTools::S_OK);
    int32_t count = 0;
    packet.GetCount(count);
    ASSERT_EQ(count, 1);
    jyOleVariant::TOleVariantField* field = nullptr;
    packet.GetFields(0, field);
    EXPECT_EQ(field->Name, "A");
    EXPECT_EQ(field->Value.toDouble(), 1);

    Variant before = Variant(42);
    jyOleVariant::TJYOleVariant empty;
    empty.SaveToOle(before);
    EXPECT_EQ(before, Variant(42));

    // Elements are read from index 0: a lower bound of 1 runs past the end.
    EXPECT_EQ(packet.LoadFromOle(Variant::VarArray({Variant("A"), Variant(1)}, 1)), jyTools::E_UNEXPECTED);

    jyOleVariant::TJYOleVariant round;
    round.SetValue("x", Variant(1.5));
    round.SetValue("y", Variant("two"));
    Variant ole;
    round.SaveToOle(ole);
    jyOleVariant::TJYOleVariant back;
    back.LoadFromOle(ole);
    Variant y;
    back.GetValue("Y", y);
    EXPECT_EQ(y.toString(), "two");
}

TEST(JYOleVariant, InterfaceReferencesDoNotFreeIt)
{
    auto* packet = new jyOleVariant::TJYOleVariant;
    jyOleVariant::IJYOleVariant* face = packet;
    face->_AddRef();
    face->_Release();
    face->SetAction(1);
    int32_t action = 0;
    EXPECT_EQ(packet->GetAction(action), jyTools::S_OK);
    delete packet;
}

} // namespace
