/*
 * Checks message boxes, number formatting, file type registration and the SQL type table. Dialog
 * tests queue answers in a DialogScript, call the message function and then inspect what was
 * shown. The registration test redirects the program directory to a temporary one, because the
 * registry keys are written to ini files there. The formatting and table tests are plain
 * comparisons without shared state.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "kv/jytools/JYDialogs.h"
#include "kv/jytools/JYRegFileType.h"
#include "kv/jytools/JYSqlTools.h"
#include "kv/jytools/JYToDigit.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Raised.h"

using namespace JYToDigit;

namespace {

TEST(JYDialogs, ShowMessageBoxIsAPlainOkBox)
{
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral("Saved"));
    EXPECT_EQ(JYDialogs::ShowMessageBox("Saved", ""), kv::mrOk);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].messageKind, kv::MessageKind::Plain);
    // An empty caption falls back to the application's title here, whereas JY_MessageBox falls
    // back to the caption of the message kind.
    EXPECT_EQ(script.shown()[0].caption, kv::Application::instance()->title());
}

TEST(JYDialogs, CaptionAndButtons)
{
    kv::DialogScript script;
    // Answers are consumed in order: the first box gets No and the second Yes.
    script.answer(kv::mrNo).answer(kv::mrYes);
    const std::string text = "\xCA\xC7\xB7\xF1\xBC\xCC\xD0\xF8"; // 是否继续 in GBK
    EXPECT_EQ(JYDialogs::JY_MessageBox(text, JYDialogs::mtConfirmation, {JYDialogs::mbYes, JYDialogs::mbNo},
                                       "\xCC\xE1\xCA\xBE"), // 提示
              kv::mrNo);
    EXPECT_EQ(JYDialogs::JY_MessageBox("Go on?", JYDialogs::mtWarning, {JYDialogs::mbYes, JYDialogs::mbNo}, ""),
              kv::mrYes);
    ASSERT_EQ(script.shown().size(), 2);
    // The GBK bytes passed in must reach the dialog already decoded, for the text as well as the
    // caption.
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("是否继续"));
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(script.shown()[0].messageKind, kv::MessageKind::Confirmation);
    EXPECT_EQ(script.shown()[1].caption, kv::messageKindCaption(kv::MessageKind::Warning));
    // A button the box does not support raises an error, so the script needs no third answer.
    EXPECT_EQ(kvtest::raisedText([] { JYDialogs::JY_MessageBox("x", JYDialogs::mtError, {JYDialogs::mbHelp}, ""); }),
              QStringLiteral("Buttons not supported"));
}

TEST(JYToDigit, NumberTexts)
{
    // Extracts the first number from a text. Letters and thousands commas are skipped, a leading
    // point gets a 0 in front and adjacent points merge into one. A later point or minus sign ends
    // the number, so 1.2.3 gives 1.2, 12-3 gives 12 and --5 leaves just the first sign.
    const std::pair<const char*, const char*> digits[] = {
        {"RMB 4,321.50", "4321.50"},
        {"-.5", "-0.5"},
        {"1..2", "1.2"},
        {"1.2.3", "1.2"},
        {"12-3", "12"},
        {"abc", ""},
        {"--5", "-"},
        {"..5", "0.5"},
        {"", ""},
    };
    for (const auto& [text, expected] : digits)
        EXPECT_EQ(ToDigit(text), expected) << text;
    // Commas are set every three characters leftwards from the decimal point, without checking for
    // digits, so abcd becomes a,bcd. The sign is not counted, which keeps -456 free of a comma.
    const std::pair<const char*, const char*> kilo[] = {
        {"1234567", "1,234,567"},
        {"-4321.5", "-4,321.5"},
        {"456789", "456,789"},
        {".5", ".5"},
        {"abcd", "a,bcd"},
        {"-456", "-456"},
        {"1234567.891", "1,234,567.891"},
        {"", ""},
        {"12", "12"},
    };
    for (const auto& [text, expected] : kilo)
        EXPECT_EQ(ToKiloBit(text), expected) << text;
    EXPECT_EQ(JYToDigit::Space(2), "  ");
    EXPECT_EQ(FilterLED("45678", 3, false), "456");
    // The point takes no display cell of its own: 1 and 2 fill two of four cells, so two blanks go
    // in front and the text is five characters long.
    EXPECT_EQ(FilterLED("1.2", 4, true), "  1.2");
    // Repeated points and commas collapse into one.
    EXPECT_EQ(FilterLED("1..2,,3", 5, false), "1.2,3");
    EXPECT_EQ(FilterLED("E-12x", 8, false), "E-12");
}

TEST(JYRegFileType, FiveKeysInTheClassesRootFile)
{
    const QString dir = QDir::tempPath() + QStringLiteral("/prog");
    ASSERT_TRUE(QDir().mkpath(dir));
    // Sends the ini files to the temporary directory. The override is global, so the end of the
    // test resets it for whatever runs next.
    kv::setProgramDirOverride(dir);
    JYRegFileType::RegFileType(".abc", "ABCFile", "C:\\App\\app.exe", "ABC document", 0);
    kv::IniFile root(dir + QStringLiteral("/HKEY_CLASSES_ROOT.ini"));
    const QString at = QStringLiteral("@");
    EXPECT_EQ(root.readString(QStringLiteral(".abc"), at), QStringLiteral("ABCFile"));
    EXPECT_EQ(root.readString(QStringLiteral(".abc\\Shell\\Open\\Command"), at),
              QStringLiteral("C:\\App\\app.exe \"%1\""));
    EXPECT_EQ(root.readString(QStringLiteral("ABCFile"), at), QStringLiteral("ABC document"));
    EXPECT_EQ(root.readString(QStringLiteral("ABCFile\\DefaultIcon"), at), QStringLiteral("C:\\App\\app.exe,0"));
    // Section names are found regardless of case.
    EXPECT_EQ(root.readString(QStringLiteral("abcfile\\shell\\open\\command"), at),
              QStringLiteral("C:\\App\\app.exe \"%1\""));
    // Two sections for the extension and three for the type: its description, icon and open
    // command.
    EXPECT_EQ(root.sections().size(), 5);

    // The file's place is a setting of Config.ini.
    kv::IniFile(dir + QStringLiteral("/Config.ini"))
        .writeString(QStringLiteral("Registry"), QStringLiteral("ClassesRoot"), dir + QStringLiteral("/other.ini"));
    // With an empty type name only the two sections of the extension are written, so icon index 3
    // appears nowhere.
    JYRegFileType::RegFileType(".x", "", "p", "d", 3);
    kv::IniFile other(dir + QStringLiteral("/other.ini"));
    // The keys under an empty type name cannot be opened and are left out.
    EXPECT_EQ(other.sections(), QStringList({QStringLiteral(".x"), QStringLiteral(".x\\Shell\\Open\\Command")}));
    kv::setProgramDirOverride({});
}

TEST(JYSqlDefine, TypeTable)
{
    // The Sql_ constants are positions in SqlStruct, so the order of the table and of the
    // constants must change together.
    EXPECT_STREQ(JYSqlDefine::SqlStruct[JYSqlDefine::Sql_Bitint].Name, "Bitint");
    EXPECT_STREQ(JYSqlDefine::SqlStruct[22].Name, "Uniqueidentifie");
    EXPECT_STREQ(JYSqlDefine::SqlStruct[JYSqlDefine::Sql_Varchar].Name, "Varchar");
    // Names are compared without regard to case, but otherwise as the table spells them.
    EXPECT_STREQ(JYSqlTools::FindSqlStructByName("bitint").Name, "Bitint");
    EXPECT_EQ(JYSqlTools::FindSqlStructByName("Bigint").Kind, 'U');
    EXPECT_EQ(JYSqlTools::FindSqlStructByName("Uniqueidentifier").Kind, 'U');
    EXPECT_STREQ(JYSqlTools::FindSqlStructByDataType(11).Name, "Datetime");
    EXPECT_STREQ(JYSqlTools::FindSqlStructByDataType(3).Name, "Decimal");
    EXPECT_STREQ(JYSqlTools::FindSqlStructByDataType(-2).Name, "Binary");
    // A type code without an entry yields a record with DataType 0 and raises no error.
    EXPECT_EQ(JYSqlTools::FindSqlStructByDataType(99).DataType, 0);
}

} // namespace
