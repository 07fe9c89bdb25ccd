// The template text: written and read back, and the texts that are no template.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kv/report/ReportTemplate.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Print.h"

using namespace kv::report;

namespace {

// Builds the template that the tests below share. Each call gives a new, equal value, so a test
// can compare its own copy with sample() to show that the copy was left alone.
ReportTemplate sample()
{
    ReportTemplate t;
    t.title = QStringLiteral("渠道配货单");
    t.pageWidth = 297;
    t.pageHeight = 210;
    t.margin = 12.5;
    t.fontSize = 8;
    ReportBand& title = t.ensureBand(BandKind::Title);
    title.height = 15;
    title.elements = {{ElementKind::Label, QRectF(0, 0, 270, 10), ElementAlign::Center, QStringLiteral("渠道配货单")},
                      {ElementKind::Field, QRectF(0, 10, 60, 5), ElementAlign::Left, QStringLiteral("Head.DJBH")}};
    // Blanks inside and at the end of a text, a backslash and a line break survive.
    t.ensureBand(BandKind::PageHeader).elements = {
        {ElementKind::Label, QRectF(0, 0, 30, 6), ElementAlign::Left, QStringLiteral("商品 代码\\一\n二 ")}};
    // 12.5 and 30.25 have exact binary forms, so the tests can compare margins and rectangles with
    // plain equality.
    t.ensureBand(BandKind::Detail).elements = {
        {ElementKind::Field, QRectF(0, 0, 30, 6), ElementAlign::Left, QStringLiteral("ProductID")},
        {ElementKind::Field, QRectF(30.25, 0, 20, 6), ElementAlign::Right, QStringLiteral("SL")}};
    // PageFooter is added before Summary on purpose: the print order test would prove nothing if
    // the bands were added in the order they are printed.
    t.ensureBand(BandKind::PageFooter).height = 8;
    t.ensureBand(BandKind::Summary).elements = {
        {ElementKind::Sum, QRectF(30.25, 0, 20, 6), ElementAlign::Right, QStringLiteral("SL")}};
    return t;
}

} // namespace

// Goes through text first, then through a file. Equal text after reading and writing again shows
// that the reader keeps what the writer puts out; the value checks then show that the content is
// right too.
TEST(ReportTemplate, TextAndFileRoundTrip)
{
    const ReportTemplate t = sample();
    const QString text = t.toText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("KVReport 1\n"))) << text.toStdString();
    // Bands are written in print order whatever order they were added in.
    EXPECT_LT(text.indexOf(QStringLiteral("Band Summary")), text.indexOf(QStringLiteral("Band PageFooter")));
    ReportTemplate back = ReportTemplate::fromText(text);
    EXPECT_EQ(back.toText(), text);
    EXPECT_EQ(back.band(BandKind::PageHeader)->elements[0].text, QStringLiteral("商品 代码\\一\n二 "));
    EXPECT_EQ(back.band(BandKind::Detail)->elements[1].rect, QRectF(30.25, 0, 20, 6));
    EXPECT_EQ(back.band(BandKind::Title)->height, 15);
    EXPECT_EQ(back.margin, 12.5);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report/渠道配货单.rtm"));
    t.save(path); // makes the folder
    ReportTemplate loaded;
    QString error;
    // ASSERT stops the test here on failure, so the comparison below does not run on a template
    // that was not loaded.
    ASSERT_TRUE(ReportTemplate::load(path, &loaded, &error)) << error.toStdString();
    EXPECT_EQ(loaded.toText(), text);
}

// Covers what a person may type: a comment and a blank line before the header, CRLF line ends,
// indents, tabs, doubled blanks and keywords in mixed letter case.
TEST(ReportTemplate, HandWrittenTextWithCommentsAndLetterCase)
{
    const ReportTemplate t =
        ReportTemplate::fromText(QStringLiteral("# 装箱单\r\n\r\nKVReport 1\r\n  page 210 148 5\r\nBAND detail 5\r\n"
                                                "\tfield 0 0 20 5 right  SL \r\n  label 20 0 20 5 center 合计\r\n"));
    // The page line gives width, height and margin in that order, so 148 is the height.
    EXPECT_EQ(t.pageHeight, 148);
    EXPECT_EQ(t.title, QString());
    // The band pointer is dereferenced next, so a null must end the test here; the size check
    // below guards the two indexes in the same way.
    ASSERT_NE(t.band(BandKind::Detail), nullptr);
    const auto& e = t.band(BandKind::Detail)->elements;
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].kind, ElementKind::Field);
    EXPECT_EQ(e[0].align, ElementAlign::Right);
    // The blanks before and after SL in the source line do not become part of the text.
    EXPECT_EQ(e[0].text, QStringLiteral("SL"));
    EXPECT_EQ(e[1].text, QStringLiteral("合计"));
    // A band that the text does not mention is answered with null, not with an empty band.
    EXPECT_EQ(t.band(BandKind::Title), nullptr);
}

TEST(ReportTemplate, TextsThatAreNoTemplateNameTheLine)
{
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "第 1 行"},
        {"<?xml version=\"1.0\"?>\n", "第 1 行"},
        {"KVReport 2\n", "第 1 行"},
        {"KVReport 1\nBand Detail 6\nField 0 0 10 5 Left\n", "第 3 行"},
        {"KVReport 1\nLabel 0 0 10 5 Left x\n", "第 2 行"},
        {"KVReport 1\nBand Middle 6\n", "第 2 行"},
        {"KVReport 1\nBand Detail 6\nBand detail 5\n", "第 3 行"},
        {"KVReport 1\nBand Detail x\n", "第 2 行"},
        {"KVReport 1\nBand Detail 0\n", "第 2 行"},
        {"KVReport 1\nBand Detail 6\nField 0 0 10 5 Middle SL\n", "第 3 行"},
        {"KVReport 1\nBand Detail 6\nField -1 0 10 5 Left SL\n", "第 3 行"},
        {"KVReport 1\nBand Detail 6\nField 0 0 10\n", "第 3 行"},
        {"KVReport 1\nPage 210 297\n", "第 2 行"},
        {"KVReport 1\nPage 210 297 200\n", "第 2 行"},
        {"KVReport 1\nColour red\n", "第 2 行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // fromText reports a bad text by throwing, so reaching ADD_FAILURE means that it was
        // accepted. ADD_FAILURE does not leave the loop, so the remaining cases still run.
        try {
            ReportTemplate::fromText(QString::fromUtf8(c.text));
            ADD_FAILURE() << "accepted";
        } catch (const kv::Exception& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.message().toStdString();
        }
    }
}

TEST(ReportTemplate, LoadAnswersFalseForAMissingOrUnreadableFile)
{
    QTemporaryDir dir;
    // Starts out filled, so that the comparisons below can tell an untouched template from one
    // that was reset.
    ReportTemplate t = sample();
    QString error;
    EXPECT_FALSE(ReportTemplate::load(dir.filePath(QStringLiteral("none.rtm")), &t, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("none.rtm")));
    EXPECT_EQ(t, sample()); // untouched

    const QString garbage = dir.filePath(QStringLiteral("garbage.rtm"));
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length must be given: the data starts with a zero byte, and a write that takes a C
    // string would stop there and leave the file empty.
    f.write("\x00\x01TPF0\xff\xfe", 8);
    f.close();
    EXPECT_FALSE(ReportTemplate::load(garbage, &t, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("第 1 行"))) << error.toStdString();
    EXPECT_EQ(t, sample());

    EXPECT_FALSE(ReportTemplate::load(dir.path(), &t, &error)); // a folder
}

// The parent of the wanted folder is a plain file, so the folder cannot be made whatever rights
// the user running the test has. A write-protected folder would not stop root.
TEST(ReportTemplate, SaveIntoAnUnwritablePlaceThrows)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(sample().save(blocker + QStringLiteral("/report/a.rtm")), kv::Exception);
}
