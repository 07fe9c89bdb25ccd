/*
 * Checks which buttons of a toolbar are enabled for the state of a document's header. Each test
 * switches all buttons of a Bar off, prepares a header set in memory, applies the rules to both
 * and reads the enabled captions back as one text. Switching off comes first, so that a button
 * found enabled was enabled by the rules or by the test itself. The header is met in three
 * conditions: open for reading, being edited and closed.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/ToolBar.h"

#include "WholeSaleToolbar.h"

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A toolbar with every caption the wholesale forms show, and two the table leaves alone.
const char* const kCaptions[] = {"保存F2", "新增", "修改", "取消", "删除", "审核", "发出", "执行", "完成",
                                 "验收",   "终止", "检索", "查找", "预览", "打印", "刷新", "关闭", "装箱"};

struct Bar {
    kv::ToolBar bar;
    Bar()
    {
        int i = 0;
        for (const char* caption : kCaptions)
            bar.addButton(QStringLiteral("b%1").arg(i++), s(caption));
    }
    // The captions come in the toolbar's order, so an expected text has to list them in the order
    // of kCaptions.
    QString enabled() const
    {
        QStringList on;
        for (QToolButton* b : bar.buttons())
            if (b->isEnabled())
                on << b->text();
        return on.join(u' ');
    }
    void disableAll()
    {
        for (QToolButton* b : bar.buttons())
            b->setEnabled(false);
    }
};

// A header of one document whose flags are "Field=value" pairs ("-" NULL).
void openHeader(kv::DataSet& header, const QString& flags)
{
    // The flags are text fields, and one that a case does not mention gets no value in the new
    // record.
    for (const char* field : {"DJBH", "Checked", "Stop", "Send", "Executed", "NoticeEnd", "Acception"})
        header.addDataField(QString::fromLatin1(field), kv::FieldType::String, 20);
    header.createDataSet();
    // Leaves the set open without a record, which is a different case from a set that was never
    // opened.
    if (flags == u"empty")
        return;
    header.append();
    header.fieldByName(u"DJBH").setString(QStringLiteral("PG00001"));
    for (const QString& pair : flags.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(u'=');
        if (parts.at(1) == u"-")
            header.fieldByName(parts.at(0)).clear();
        else
            header.fieldByName(parts.at(0)).setString(parts.at(1));
    }
    // Ends the insertion; a header still being edited would get the save and cancel buttons
    // instead.
    header.post();
}

TEST(WholeSaleToolbar, EnablesEachCaptionByTheHeadersState)
{
    const struct {
        // Names a further field that takes "终止" away when it is 1, or is empty for none. With
        // "Send" and Send=1 the caption is missing, with Send=0 it is there.
        const char* stopBlockedBy;
        const char* flags;
        const char* enabled;
    } cases[] = {
        // A checked, unexecuted notice whose notice is finished: neither execute nor finish.
        {"", "Checked=1 Executed=0 NoticeEnd=1", "新增 发出 验收 终止 预览 打印 刷新"},
        {"", "Checked=1 Executed=0 NoticeEnd=0", "新增 发出 执行 完成 验收 终止 预览 打印 刷新"},
        {"", "Checked=1 Executed=- NoticeEnd=-", "新增 发出 执行 完成 验收 终止 预览 打印 刷新"},
        {"", "Checked=0", "新增 修改 删除 审核 发出 验收 终止 预览 打印 刷新"},
        // A sent sales bill: no edit, delete, send or stop.
        {"Send", "Send=1", "新增 审核 验收 预览 打印 刷新"},
        {"Send", "Send=0", "新增 修改 删除 审核 发出 验收 终止 预览 打印 刷新"},
        // An accepted return bill: no stop; the others by the table.
        {"Acception", "Acception=1", "新增 修改 删除 审核 发出 预览 打印 刷新"},
        {"", "Stop=1", "新增 预览 打印 刷新"},
        {"", "Executed=1 Checked=1", "新增 发出 验收 预览 打印 刷新"},
        // An empty list: new and refresh only.
        {"", "empty", "新增 刷新"},
    };
    // The second and third cases expect the same buttons, so NULL in Executed and NoticeEnd has to
    // count like 0.
    for (const auto& c : cases) {
        Bar bar;
        bar.disableAll();
        kv::DataSet header;
        openHeader(header, s(c.flags));
        ApplyWholeSaleToolbar(WholeSaleToolbar(s(c.stopBlockedBy)), header, bar.bar);
        EXPECT_EQ(bar.enabled(), s(c.enabled)) << c.flags;
    }
}

TEST(WholeSaleToolbar, SaveAndCancelWhileEditingAndUntableCaptionsKeepTheirState)
{
    Bar bar;
    bar.disableAll();
    bar.bar.buttonByCaption(s("检索"))->setEnabled(true);
    kv::DataSet header;
    openHeader(header, QStringLiteral("Checked=0"));
    // While reading, Checked=0 would enable "修改", "删除" and "审核" among others. Editing has to
    // override that.
    header.edit();
    ApplyWholeSaleToolbar(WholeSaleToolbar(), header, bar.bar);
    EXPECT_EQ(bar.enabled(), s("保存F2 取消 检索"));
}

TEST(WholeSaleToolbar, AClosedHeaderSaysSoAndChangesNoButton)
{
    Bar bar;
    bar.disableAll();
    // One button is on beforehand, so a call that switched everything off would be noticed too.
    bar.bar.buttonByCaption(s("新增"))->setEnabled(true);
    kv::DataSet header;
    kv::DialogScript dialogs;
    dialogs.answer(kv::mrOk, s("数据读取失败，数据集未打开！"));
    ApplyWholeSaleToolbar(WholeSaleToolbar(), header, bar.bar);
    EXPECT_EQ(dialogs.texts(), QStringList{s("数据读取失败，数据集未打开！")});
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().caption, s("错误"));
    EXPECT_EQ(dialogs.shown().first().messageKind, kv::MessageKind::Error);
    EXPECT_EQ(bar.enabled(), s("新增"));
}

} // namespace
