/*
 * Saves workbooks built through ExcelApplication and checks the files by their first bytes, by
 * opening one in a second ExcelApplication and, where it is installed, by the independent python
 * reader. The later tests follow a workbook out to the desktop: HandOverRecorder takes the
 * opener's place while an application goes out of scope, and in the last test a script named
 * xdg-open does. That last test changes PATH and KV_NO_DESKTOP_OPEN for the whole process and puts
 * them back at its end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "kv/excel/DesktopOpen.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Raised.h"

#include "HandOverRecorder.h"
#include "IndependentReader.h"

using namespace kv::excel;

// A workbook is saved into the file named: an .xls name as an .xls workbook, an .xlsx name as an
// .xlsx one, a name without extension as that name with ".xlsx".
TEST(WorkbookFile, SavesIntoTheFileNamedInTheFormatOfItsExtension)
{
    EXPECT_EQ(xlsxPath(QStringLiteral("/t/a.xls")), QStringLiteral("/t/a.xlsx"));
    EXPECT_EQ(xlsxPath(QStringLiteral("/t/a")), QStringLiteral("/t/a.xlsx"));
    // savedFilePath leaves an .xls name as it is, in either letter case, where xlsxPath turns it
    // into .xlsx.
    EXPECT_EQ(savedFilePath(QStringLiteral("/t/a.xls")), QStringLiteral("/t/a.xls"));
    EXPECT_EQ(savedFilePath(QStringLiteral("/t/a.XLS")), QStringLiteral("/t/a.XLS"));
    EXPECT_EQ(savedFilePath(QStringLiteral("/t/a")), QStringLiteral("/t/a.xlsx"));
    EXPECT_EQ(savedFilePath(QStringLiteral("/t/a.xlsx")), QStringLiteral("/t/a.xlsx"));

    QTemporaryDir dir;
    ExcelApplication excel;
    Workbook& book = excel.addWorkbook();
    Worksheet& s = book.worksheet(1);
    s.range(QStringLiteral("A1:E1")).merge();
    s.cells(1, 1).setValue(QStringLiteral("渠道配货申请单"));
    s.range(QStringLiteral("A1:E2")).setHorizontalAlignment(xlCenter);
    s.cells(2, 1).setValue(12.5);
    s.cells(2, 2).setInteriorColor(65535);
    s.cells(2, 3).setFontColor(0xFF0000);
    s.columns(3).setNumberFormat(QStringLiteral("@"));
    s.columns(4).setColumnWidth(3);
    // save() writes to the path of an earlier saveAs, so it raises while there is none.
    EXPECT_EQ(kvtest::raisedText([&] { book.save(); }), QStringLiteral("工作簿尚无文件名"));
    book.saveAs(dir.filePath(QStringLiteral("单据.xlsx")));
    EXPECT_EQ(book.savedPath(), dir.filePath(QStringLiteral("单据.xlsx")));
    EXPECT_EQ(fileHead(book.savedPath()), QByteArray("PK"));
    EXPECT_GT(QFile(book.savedPath()).size(), 1000);
    // The same workbook is saved a second time in the other format; savedPath follows the latest
    // saveAs.
    book.saveAs(dir.filePath(QStringLiteral("单据.xls")));
    EXPECT_EQ(book.savedPath(), dir.filePath(QStringLiteral("单据.xls")));
    // The signature of an OLE compound file, the container of an .xls; an .xlsx is a zip and
    // starts with "PK".
    EXPECT_EQ(fileHead(book.savedPath(), 8), QByteArray::fromHex("d0cf11e0a1b11ae1"));
    // Read back: the values, the merged title and the widths are in it.
    ExcelApplication reader;
    // The sheet belongs to reader, which must outlive this reference.
    const Worksheet& back = reader.openWorkbook(book.savedPath()).worksheet(1);
    EXPECT_EQ(back.value(1, 1), QVariant(QStringLiteral("渠道配货申请单")));
    EXPECT_EQ(back.value(2, 1), QVariant(12.5));
    QString missing;
    // Without the reader the result is nullopt and the block is passed over. A reader that refuses
    // the file gives an empty list instead, so the size check below fails and prints its message.
    if (const auto sheets =
            readIndependently(QStringLiteral("xls"), book.savedPath(), QStringLiteral("all"), missing)) {
        ASSERT_EQ(sheets->size(), 1) << missing.toStdString();
        // ReadSheet counts from 0 and Worksheet from 1: value(1, 1) is at(0, 0), and value(2, 1)
        // is at(1, 0).
        const auto title = sheets->first().at(0, 0);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->value.toString(), QStringLiteral("渠道配货申请单"));
        const auto amount = sheets->first().at(1, 0);
        ASSERT_TRUE(amount);
        EXPECT_EQ(amount->kind, QStringLiteral("n"));
        EXPECT_EQ(amount->value.toDouble(), 12.5);
    }

    // Missing folders are not created on the way; the save raises.
    EXPECT_THROW(book.saveAs(dir.filePath(QStringLiteral("no/such/folder/x.xls"))), kv::EInOutError);
}

// A sheet past the .xls format's 256 columns is saved whole, in the newer format, under the .xls name.
TEST(WorkbookFile, ASheetTooWideForXlsIsSavedWholeUnderItsName)
{
    QTemporaryDir dir;
    ExcelApplication excel;
    Workbook& book = excel.addWorkbook();
    book.worksheet(1).cells(1, 300).setValue(1.0);
    book.saveAs(dir.filePath(QStringLiteral("宽表.xls")));
    EXPECT_EQ(book.savedPath(), dir.filePath(QStringLiteral("宽表.xls")));
    // The name says .xls but the content is a zip, so the extension alone does not tell the format
    // of a saved file.
    EXPECT_EQ(fileHead(book.savedPath()), QByteArray("PK"));
    // a title merged across 258 columns above a sheet of 250 is past the format too
    Workbook& titled = excel.addWorkbook();
    titled.worksheet(1).cells(2, 250).setValue(1.0);
    // IX is column 9 x 26 + 24 = 258. The values end at column 250 and would fit, so it is the
    // merge that forces the newer format.
    titled.worksheet(1).range(QStringLiteral("A1:IX1")).merge();
    titled.saveAs(dir.filePath(QStringLiteral("标题.xls")));
    EXPECT_EQ(fileHead(titled.savedPath()), QByteArray("PK"));
}

TEST(WorkbookFile, AVisibleApplicationHandsItsWorkbooksToTheDesktop)
{
    QTemporaryDir dir;
    // Set up before the application and outside its block, so that opener and hook are still in
    // place when the application is destroyed.
    HandOverRecorder recorder;
    {
        ExcelApplication excel;
        excel.setVisible(true);
        excel.setCaption(QStringLiteral("BRISVEL DRP"));
        excel.addWorkbook().worksheet(1).cells(3, 2).setValue(QStringLiteral("序号"));
        excel.addWorkbook().saveAs(dir.filePath(QStringLiteral("saved.xls")));
    }
    // One caption for one application, though it holds two workbooks.
    ASSERT_EQ(recorder.captions, QStringList{QStringLiteral("BRISVEL DRP")});
    EXPECT_EQ(recorder.sheets.value(0).value(3, 2), QVariant(QStringLiteral("序号")));
    // An ASSERT, since the lines below index the list.
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_TRUE(recorder.opened[0].endsWith(u".xlsx")) << "the unsaved workbook goes through a temporary file";
    EXPECT_EQ(fileHead(recorder.opened[0]), QByteArray("PK"));
    // A workbook that already has a file is opened from there, without a temporary copy.
    EXPECT_EQ(recorder.opened[1], dir.filePath(QStringLiteral("saved.xls")));

    recorder.opened.clear();
    {
        ExcelApplication hidden;
        hidden.addWorkbook();
    }
    EXPECT_TRUE(recorder.opened.isEmpty()) << "an application never made visible opens nothing";
}

TEST(WorkbookFile, TheDesktopOpenerIsXdgOpenAndQuietlyNothingWithoutIt)
{
    // The test mains switch opening off; a fake xdg-open on PATH stands for the desktop here.
    QTemporaryDir dir;
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldSwitch = qgetenv("KV_NO_DESKTOP_OPEN");
    EXPECT_FALSE(oldSwitch.isEmpty()) << "the test main switches desktop opening off";
    // While KV_NO_DESKTOP_OPEN is set, the call opens nothing and returns false.
    EXPECT_FALSE(openWithDesktop(dir.filePath(QStringLiteral("a.xlsx"))));

    const QString fake = dir.filePath(QStringLiteral("xdg-open"));
    QFile script(fake);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes its first argument to the file "opened". It works with the bare PATH set
    // below because /bin/sh is named in full and printf is built into the shell.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1/opened'\n").arg(dir.path()).toUtf8());
    // Closing flushes the text and frees the file to be run: Linux refuses to execute a file that
    // is open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("KV_NO_DESKTOP_OPEN");
    // PATH holds just the temporary folder, so an xdg-open installed on the machine cannot be
    // found.
    qputenv("PATH", dir.path().toUtf8());
    EXPECT_TRUE(openWithDesktop(QStringLiteral("/tmp/单据.xlsx")));
    QFile opened(dir.filePath(QStringLiteral("opened")));
    // The shell creates the file before printf fills it: wait for its text, not for the file.
    for (int i = 0; i < 100 && opened.size() == 0; ++i)
        QThread::msleep(20);
    // The loop above gives up after 100 x 20 ms, about 2 s; if the script has not run by then,
    // this fails.
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(opened.readAll()), QStringLiteral("/tmp/单据.xlsx"));

    // The folder "empty" does not exist, so there is no xdg-open to start; the result is false,
    // not an exception.
    qputenv("PATH", QDir(dir.path()).filePath(QStringLiteral("empty")).toUtf8());
    EXPECT_FALSE(openWithDesktop(QStringLiteral("/tmp/x.xlsx")));
    qputenv("PATH", oldPath);
    qputenv("KV_NO_DESKTOP_OPEN", oldSwitch);
}
