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

using namespace kv::excel;

TEST(WorkbookFile, SavesAnXlsxUnderTheChosenNameWithThatExtension)
{
    EXPECT_EQ(xlsxPath(QStringLiteral("/t/a.xls")), QStringLiteral("/t/a.xlsx"));
    EXPECT_EQ(xlsxPath(QStringLiteral("/t/a.XLS")), QStringLiteral("/t/a.xlsx"));
    EXPECT_EQ(xlsxPath(QStringLiteral("/t/a")), QStringLiteral("/t/a.xlsx"));
    EXPECT_EQ(xlsxPath(QStringLiteral("/t/a.xlsx")), QStringLiteral("/t/a.xlsx"));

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
    EXPECT_EQ(kvtest::raisedText([&] { book.save(); }), QStringLiteral("工作簿尚无文件名"));
    book.saveAs(dir.filePath(QStringLiteral("单据.xls")));
    EXPECT_EQ(book.savedPath(), dir.filePath(QStringLiteral("单据.xlsx")));
    EXPECT_EQ(fileHead(book.savedPath()), QByteArray("PK"));
    EXPECT_GT(QFile(book.savedPath()).size(), 1000);

    EXPECT_THROW(book.saveAs(dir.filePath(QStringLiteral("no/such/folder/x.xls"))), kv::EInOutError);
}

TEST(WorkbookFile, AVisibleApplicationHandsItsWorkbooksToTheDesktop)
{
    QTemporaryDir dir;
    HandOverRecorder recorder;
    {
        ExcelApplication excel;
        excel.setVisible(true);
        excel.setCaption(QStringLiteral("BRISVEL DRP"));
        excel.addWorkbook().worksheet(1).cells(3, 2).setValue(QStringLiteral("序号"));
        excel.addWorkbook().saveAs(dir.filePath(QStringLiteral("saved.xls")));
    }
    ASSERT_EQ(recorder.captions, QStringList{QStringLiteral("BRISVEL DRP")});
    EXPECT_EQ(recorder.sheets.value(0).value(3, 2), QVariant(QStringLiteral("序号")));
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_TRUE(recorder.opened[0].endsWith(u".xlsx")) << "the unsaved workbook goes through a temporary file";
    EXPECT_EQ(fileHead(recorder.opened[0]), QByteArray("PK"));
    EXPECT_EQ(recorder.opened[1], dir.filePath(QStringLiteral("saved.xlsx")));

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
    EXPECT_FALSE(openWithDesktop(dir.filePath(QStringLiteral("a.xlsx"))));

    const QString fake = dir.filePath(QStringLiteral("xdg-open"));
    QFile script(fake);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1/opened'\n").arg(dir.path()).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("KV_NO_DESKTOP_OPEN");
    qputenv("PATH", dir.path().toUtf8());
    EXPECT_TRUE(openWithDesktop(QStringLiteral("/tmp/单据.xlsx")));
    QFile opened(dir.filePath(QStringLiteral("opened")));
    // The shell creates the file before printf fills it: wait for its text, not for the file.
    for (int i = 0; i < 100 && opened.size() == 0; ++i)
        QThread::msleep(20);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(opened.readAll()), QStringLiteral("/tmp/单据.xlsx"));

    qputenv("PATH", QDir(dir.path()).filePath(QStringLiteral("empty")).toUtf8());
    EXPECT_FALSE(openWithDesktop(QStringLiteral("/tmp/x.xlsx")));
    qputenv("PATH", oldPath);
    qputenv("KV_NO_DESKTOP_OPEN", oldSwitch);
}
