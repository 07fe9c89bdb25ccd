#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "kv/jytools/JYStringTable.h"
#include "kv/testsupport/Raised.h"

using namespace JYStringTable;

namespace {

std::string tempFile(const char* name)
{
    return (QDir::tempPath() + QLatin1Char('/') + QLatin1String(name)).toStdString();
}

TEST(JYStringTable, LineRoutines)
{
    EXPECT_EQ(GenField("  a b  "), "[#a b#]");
    EXPECT_EQ(GenField(""), "[##]");
    EXPECT_EQ(FieldIndex("[#Code#][#Name#]", "name"), 2);
    EXPECT_EQ(FieldIndex("[#Code#][#Name#]", " name"), 0);
    EXPECT_EQ(FieldIndex("", "name"), 0);
    int start = -5;
    int offset = -5;
    AtField("[#Code#][#Name#]", "name", start, offset);
    EXPECT_EQ(start, 11);
    EXPECT_EQ(offset, 3);
    start = offset = -5;
    AtField("[#Code#]", "x", start, offset);
    EXPECT_EQ(start, -5);
    AtField("", "x", start, offset);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(ReplaceField("[#1#][#Apple#]", 2, " Pear "), "[#1#][# Pear #]");
    EXPECT_EQ(ReplaceField("[#1#]", 3, "x"), "[#1#]");
    for (const char* bad : {"a[#b", "a#]b", "a\nb", "a\rb"}) {
        EXPECT_FALSE(kvtest::raisedText([bad] { GenField(bad); }).isEmpty()) << bad;
        EXPECT_FALSE(kvtest::raisedText([bad] { ReplaceField("[#x#]", 1, bad); }).isEmpty()) << bad;
    }
}

TEST(JYStringTable, FieldsAndRecords)
{
    TJYStringTable table("");
    EXPECT_TRUE(table.Temporary());
    EXPECT_TRUE(table.GetEmpty());
    table.AddRecord({"1"});
    EXPECT_EQ(table.Count(), 0);
    table.AddField("Code");
    table.AddField("Name");
    table.AddField("code");
    EXPECT_EQ(table.Strings(0), "[#Code#][#Name#]");
    EXPECT_EQ(table.GetFieldCount(), 2);
    table.AddRecord({"1"});
    table.AddRecord({"1", "A", "x"});
    EXPECT_EQ(table.Strings(1), "[#1#][##]");
    EXPECT_EQ(table.Strings(2), "[#1#][#A#]");
    table.NewEmptyRecord();
    EXPECT_EQ(table.Strings(3), "[##][##]");
    EXPECT_EQ(table.GetReccount(), 3);
    EXPECT_EQ(table.RecNo(), 0);
    // On the header line the field's name is read and written.
    EXPECT_EQ(table.GetField("name"), "Name");

    table.SetStrings(1, "[#1#][#Apple#]");
    table.Top();
    EXPECT_EQ(table.GetField("NAME"), "Apple");
    table.SetField("Name", " Pear ");
    EXPECT_EQ(table.Strings(1), "[#1#][# Pear #]");
    EXPECT_EQ(table.GetField("missing"), "");
    table.SetField("missing", "x");
    EXPECT_EQ(table.Strings(1), "[#1#][# Pear #]");
    EXPECT_FALSE(kvtest::raisedText([&] { table.SetField("Name", "a#]b"); }).isEmpty());
    EXPECT_EQ(table.Strings(1), "[#1#][# Pear #]");

    // A record written before a field was added is widened first.
    table.AddField("Qty");
    EXPECT_EQ(table.GetField("Qty"), "");
    table.SetField("Qty", "5");
    EXPECT_EQ(table.Strings(1), "[#1#][# Pear #][#5#]");

    // A middle field goes from every record too.
    table.RemoveField("name");
    EXPECT_EQ(table.Strings(0), "[#Code#][#Qty#]");
    EXPECT_EQ(table.Strings(1), "[#1#][#5#]");
    EXPECT_EQ(table.Strings(2), "[#1#]");
    EXPECT_EQ(table.GetField("Qty"), "5");
    table.AddField("A");
    table.RemoveField("A");
    EXPECT_EQ(table.Strings(0), "[#Code#][#Qty#]");
}

TEST(JYStringTable, CurrentRecord)
{
    TJYStringTable table("#temp");
    EXPECT_TRUE(table.Temporary());
    for (auto move :
         {&TJYStringTable::Top, &TJYStringTable::Bottom, &TJYStringTable::Next, &TJYStringTable::Previous}) {
        (table.*move)();
        EXPECT_EQ(table.RecNo(), 0);
    }
    table.AddField("A");
    for (int i = 0; i < 3; ++i)
        table.NewEmptyRecord();
    table.Bottom();
    EXPECT_EQ(table.RecNo(), 3);
    table.Next();
    EXPECT_EQ(table.RecNo(), 3);
    table.Top();
    table.Previous();
    EXPECT_EQ(table.RecNo(), 1);
    table.Next();
    EXPECT_EQ(table.RecNo(), 2);
    table.RemoveRecord(3);
    table.RemoveRecord(2);
    EXPECT_FALSE(kvtest::raisedText([&] { table.GetField("A"); }).isEmpty());
    table.UpdateTable(); // a temporary table writes nothing
    EXPECT_FALSE(QFile::exists(QStringLiteral("#temp")));
}

TEST(JYStringTable, FileBackedTable)
{
    const std::string name = tempFile("table.txt");
    {
        TJYStringTable table(name);
        EXPECT_FALSE(table.Temporary());
        EXPECT_TRUE(QFile::exists(QString::fromStdString(name)));
        table.AddField("Code");
        table.AddRecord({"\xB9\xFA"});
        table.UpdateTable();
        table.AddRecord({"lost"});
        table.RevertTable();
        EXPECT_EQ(table.GetReccount(), 1);
    }
    QFile file(QString::fromStdString(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[#Code#]\r\n[#\xB9\xFA#]\r\n"));
    TJYStringTable again(name);
    EXPECT_EQ(again.RecNo(), 1);
    EXPECT_EQ(again.GetField("code"), "\xB9\xFA");
}

} // namespace
