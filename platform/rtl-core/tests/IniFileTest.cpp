/*
 * Checks ini reading and writing mostly by comparing whole files byte for byte, so that a changed
 * line ending, comment or foreign byte shows up. Tests put raw bytes on disk or let IniFile create
 * the file, then work through an IniFile object and look at the disk again. Writes reach the file
 * at once unless write-through is turned off. The fixture gives each test a temporary folder of
 * its own, so no file carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/IniFile.h"

namespace {

class RtlCoreIniFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return tmp.filePath(QString::fromLatin1(name)); }
    // A file that is missing or cannot be opened gives an empty array, the same as an empty file;
    // a test that must tell them apart asks QFile::exists.
    QByteArray bytesOf(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces the whole file. The QFile is closed when the function returns, so the bytes are on
    // disk before an IniFile reads them. A failed ASSERT leaves only this helper, not the calling
    // test.
    void writeBytes(const QString& file, const QByteArray& bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir tmp;
};

TEST_F(RtlCoreIniFile, RoundTripsGbkTextWithKeysInAnotherLetterCase)
{
    QString file = path("Config.ini");
    {
        // The scope ends this object before the file is read again, so the second IniFile can only
        // know what reached the disk.
        kv::IniFile ini(file);
        ini.writeString(QStringLiteral("Storage"), QStringLiteral("DefaultName"), QStringLiteral(u"总仓库"));
        ini.writeInteger(QStringLiteral("Storage"), QStringLiteral("Count"), 42);
        ini.writeBool(QStringLiteral("Storage"), QStringLiteral("Enabled"), true);
    }
    // On disk: GBK bytes, CR LF lines.
    EXPECT_EQ(bytesOf(file),
              QByteArray("[Storage]\r\nDefaultName=") + kv::toGbk(u"总仓库") + "\r\nCount=42\r\nEnabled=1\r\n");

    kv::IniFile again(file);
    EXPECT_EQ(again.readString(QStringLiteral("STORAGE"), QStringLiteral("defaultname")), QStringLiteral(u"总仓库"));
    EXPECT_EQ(again.readInteger(QStringLiteral("storage"), QStringLiteral("COUNT"), 0), 42);
    EXPECT_TRUE(again.readBool(QStringLiteral("sToRaGe"), QStringLiteral("enabled"), false));

    // Writing under another spelling replaces the value and keeps the file's spelling of the key.
    again.writeString(QStringLiteral("storage"), QStringLiteral("DEFAULTNAME"), QStringLiteral(u"分仓"));
    // The section and key are found without regard to case, so no second entry appears, and Count
    // and Enabled keep their places.
    EXPECT_EQ(bytesOf(file),
              QByteArray("[Storage]\r\nDefaultName=") + kv::toGbk(u"分仓") + "\r\nCount=42\r\nEnabled=1\r\n");
}

TEST_F(RtlCoreIniFile, DefaultsForWhatIsMissing)
{
    kv::IniFile ini(path("missing.ini"));
    EXPECT_FALSE(ini.fileExists());
    EXPECT_EQ(ini.readString(QStringLiteral("connect"), QStringLiteral("port"), QStringLiteral("211")),
              QStringLiteral("211"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("connect"), QStringLiteral("port"), 211), 211);
    // Asks for true, since false would also be the answer of a reader that ignores the default.
    EXPECT_TRUE(ini.readBool(QStringLiteral("connect"), QStringLiteral("x"), true));
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("connect")));
}

TEST_F(RtlCoreIniFile, ReadsLikeTheProfileFunctions)
{
    QString file = path("data.ini");
    // Each line stands for one reading rule: blanks around key and value, double and single
    // quotes, an empty value, a line without "=", number formats, a repeated key, and a section
    // repeated in capitals.
    writeBytes(file, QByteArray("; leading comment\r\n"
                                "[connect]\r\n"
                                "  server = 127.0.0.1  \r\n"
                                "port=\"211\"\r\n"
                                "Name='x y'\r\n"
                                "empty=\r\n"
                                "noequals\r\n"
                                "hex=0x1F\r\n"
                                "dollar=$10\r\n"
                                "bad=12abc\r\n"
                                "neg=-7\r\n"
                                "server=second\r\n"
                                "[ SoftType ]\r\n"
                                "CustomerID=0\r\n"
                                "[CONNECT]\r\n"
                                "late=1\r\n"));
    kv::IniFile ini(file);
    // The blanks around the address are dropped, and the later "server=second" does not replace
    // it.
    EXPECT_EQ(ini.readString(QStringLiteral("Connect"), QStringLiteral("SERVER")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(ini.readString(QStringLiteral("connect"), QStringLiteral("port")), QStringLiteral("211"));
    EXPECT_EQ(ini.readString(QStringLiteral("connect"), QStringLiteral("name")), QStringLiteral("x y"));
    // The key exists with an empty value, so the default "d" is not used. The line "noequals" is
    // no key at all, so the next check does get "d".
    EXPECT_EQ(ini.readString(QStringLiteral("connect"), QStringLiteral("empty"), QStringLiteral("d")), QString());
    EXPECT_EQ(ini.readString(QStringLiteral("connect"), QStringLiteral("noequals"), QStringLiteral("d")),
              QStringLiteral("d"));
    // Hexadecimal 1F is 1 * 16 + 15 = 31, and $10 is 16.
    EXPECT_EQ(ini.readInteger(QStringLiteral("connect"), QStringLiteral("hex"), 0), 31);
    EXPECT_EQ(ini.readInteger(QStringLiteral("connect"), QStringLiteral("dollar"), 0), 16);
    // Digits followed by letters are not read as 12; the whole value is refused and the default 5
    // comes back.
    EXPECT_EQ(ini.readInteger(QStringLiteral("connect"), QStringLiteral("bad"), 5), 5);
    EXPECT_EQ(ini.readInteger(QStringLiteral("connect"), QStringLiteral("neg"), 0), -7);
    // Unlike readString, an empty value counts as missing here, because it is not a number.
    EXPECT_EQ(ini.readInteger(QStringLiteral("connect"), QStringLiteral("empty"), 9), 9);
    EXPECT_EQ(ini.readString(QStringLiteral("softtype"), QStringLiteral("customerid")), QStringLiteral("0"));
    // The first of duplicate sections counts.
    EXPECT_FALSE(ini.valueExists(QStringLiteral("connect"), QStringLiteral("late")));
    // The blanks inside "[ SoftType ]" are dropped, and the second "[CONNECT]" is not listed
    // again.
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("connect"), QStringLiteral("SoftType")}));
    EXPECT_EQ(ini.keys(QStringLiteral("connect")).first(), QStringLiteral("server"));
}

TEST_F(RtlCoreIniFile, WriteBackKeepsOtherSectionsAndComments)
{
    QString file = path("Config.ini");
    // Uses bare LF endings, so that added lines show whether the file's own line ending is taken
    // over instead of the CR LF of a new file.
    QByteArray original("; settings of this workstation\n"
                        "[Storage]\n"
                        "Code=001 ; not a comment\n"
                        "\n"
                        "; the next section\n"
                        "[Other]\n"
                        "Keep = as it was\n");
    writeBytes(file, original);
    kv::IniFile ini(file);
    // The new key goes directly after the section's last entry, before the blank line and the
    // comment that lead to the next section.
    ini.writeString(QStringLiteral("storage"), QStringLiteral("Name"), QStringLiteral(u"仓"));
    // A section the file lacks is added at the end, with no blank line before it.
    ini.writeString(QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("v"));
    EXPECT_EQ(bytesOf(file), QByteArray("; settings of this workstation\n"
                                        "[Storage]\n"
                                        "Code=001 ; not a comment\n"
                                        "Name=")
                                 + kv::toGbk(u"仓")
                                 + "\n"
                                   "\n"
                                   "; the next section\n"
                                   "[Other]\n"
                                   "Keep = as it was\n"
                                   "[New]\n"
                                   "Key=v\n");
    // Removing what was added must give back the first bytes exactly, so neither call may leave or
    // take a blank line.
    ini.deleteKey(QStringLiteral("STORAGE"), QStringLiteral("name"));
    ini.eraseSection(QStringLiteral("new"));
    EXPECT_EQ(bytesOf(file), original);
}

TEST_F(RtlCoreIniFile, WriteBackKeepsBytesTheCodePageCannotRead)
{
    // A file edited in a UTF-8 editor (no byte-order mark): its lines are not valid GBK, and a write
    // elsewhere in the file must not turn their bytes into '?'.
    QString file = path("data.ini");
    // The FF byte makes the line invalid as UTF-8 too, so the expected result can only come from
    // keeping the raw bytes, not from guessing another encoding.
    QByteArray foreign = QStringLiteral(u"; 选定的账套").toUtf8() + "\xFF\r\n";
    QByteArray other = QByteArray("[Other]\r\nName=") + QStringLiteral(u"中文测试").toUtf8() + "\r\n";
    writeBytes(file, foreign + "[connect]\r\nport=211\r\n" + other);
    kv::IniFile ini(file);
    ini.writeString(QStringLiteral("connect"), QStringLiteral("port"), QStringLiteral("212"));
    // One write replaces a value and this one adds a line, so both kinds of change are made
    // between lines that must stay untouched.
    ini.writeString(QStringLiteral("connect"), QStringLiteral("server"), QStringLiteral(u"总部"));
    EXPECT_EQ(bytesOf(file), foreign + "[connect]\r\nport=212\r\nserver=" + kv::toGbk(u"总部") + "\r\n" + other);
}

TEST_F(RtlCoreIniFile, ReadsChangesOthersMade)
{
    QString file = path("KVUpdate.ini");
    kv::IniFile ini(file);
    // Reading first, while the file is missing, makes the object meet an empty state; the same
    // object must then notice the file that appears.
    EXPECT_EQ(ini.readString(QStringLiteral("connect"), QStringLiteral("exeName")), QString());
    writeBytes(file, QByteArray("[connect]\r\nexeName=") + kv::toGbk(u"BRISVEL DRP 客户端") + "\r\n");
    EXPECT_EQ(ini.readString(QStringLiteral("connect"), QStringLiteral("exename")),
              QStringLiteral(u"BRISVEL DRP 客户端"));
}

TEST_F(RtlCoreIniFile, ValueGbkCannotHoldIsRefusedAndNothingIsWritten)
{
    QString file = path("Config.ini");
    kv::IniFile ini(file);
    // Gives the key a value in the file, so that the refused write has something it could damage.
    ini.writeString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    QByteArray before = bytesOf(file);
    try {
        ini.writeString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(u"한국"));
        FAIL() << "no error";
    } catch (const kv::EConvertError& e) {
        // The message names the character by code point and by sight, in the form
        // describeCharacters gives.
        EXPECT_TRUE(e.message().contains(QStringLiteral(u"U+D55C '한'"))) << e.what();
    }
    EXPECT_EQ(bytesOf(file), before);
    // The old value must also be what the object itself answers, so the refused text may not
    // linger in memory.
    EXPECT_EQ(ini.readString(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("c"));
}

TEST_F(RtlCoreIniFile, Utf8FileWithByteOrderMarkStaysUtf8)
{
    QString file = path("utf8.ini");
    // The object is made with the default GBK, but the byte-order mark decides. The Hangul written
    // below would raise EConvertError if GBK were still in force.
    writeBytes(file, QByteArray("\xEF\xBB\xBF[s]\nk=") + QStringLiteral(u"한").toUtf8() + "\n");
    kv::IniFile ini(file);
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral(u"한"));
    ini.writeString(QStringLiteral("s"), QStringLiteral("j"), QStringLiteral(u"국"));
    // The mark appears once, at the start, and the added line ends in LF like the rest.
    EXPECT_EQ(bytesOf(file), QByteArray("\xEF\xBB\xBF[s]\nk=") + QStringLiteral(u"한").toUtf8()
                                 + "\nj=" + QStringLiteral(u"국").toUtf8() + "\n");
}

TEST_F(RtlCoreIniFile, BufferedWritesWaitForUpdateFile)
{
    QString file = path("buffered.ini");
    kv::IniFile ini(file);
    ini.setWriteThrough(false);
    ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"));
    // Nothing is created on disk yet, while the read that follows already answers the waiting
    // value.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(ini.readString(QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("v"));
    ini.updateFile();
    EXPECT_EQ(bytesOf(file), QByteArray("[s]\r\nk=v\r\n"));
}

TEST_F(RtlCoreIniFile, UnwritableFileRaisesInOutError)
{
    // Construction is outside the EXPECT_THROW: naming a file in a missing folder is no error,
    // only the write is. The missing folder is not created for it.
    kv::IniFile ini(path("no-such-folder/x.ini"));
    EXPECT_THROW(ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")), kv::EInOutError);
}

TEST_F(RtlCoreIniFile, NameIsResolvedWithoutRegardToCase)
{
    writeBytes(path("DATA.INI"), QByteArray("[connect]\r\nport=212\r\n"));
    // Differs from the file on disk in letter case and uses a backslash. The file holds 212 and
    // the default is 211, so an unresolved name would show as 211.
    kv::IniFile ini(tmp.path() + QStringLiteral("\\data.ini"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("connect"), QStringLiteral("port"), 211), 212);
}

} // namespace
