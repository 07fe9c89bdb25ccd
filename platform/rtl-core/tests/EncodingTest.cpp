/*
 * Checks conversion between Unicode text and code-page bytes against known byte values, by round
 * trips, and with characters the code page lacks. Encoding reports such characters and goes on
 * with '?', whereas an unknown code page raises EConvertError.
 */
#include <gtest/gtest.h>

#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"

namespace {

const QString kChinese = QStringLiteral(u"商品价格调整单");

TEST(RtlCoreEncoding, GbkByNameEncodesChineseAsTwoByteCodes)
{
    ASSERT_TRUE(kv::isCodePageSupported("GBK"));
    kv::EncodedText enc = kv::encodeText(QStringLiteral(u"中文"));
    EXPECT_TRUE(enc.ok());
    // Two bytes for each character: D6 D0 for the first, CE C4 for the second.
    EXPECT_EQ(enc.bytes, QByteArray("\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(kv::toGbk(u"中文"), QByteArray("\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(kv::fromGbk("\xD6\xD0\xCE\xC4"), QStringLiteral(u"中文"));
}

TEST(RtlCoreEncoding, RoundTripsInEveryOfferedCodePage)
{
    for (const char* cp : {"GBK", "GB2312", "Big5"}) {
        SCOPED_TRACE(cp);
        ASSERT_TRUE(kv::isCodePageSupported(cp));
        // Both Chinese characters exist in all three code pages, so one text serves every pass.
        QString text = QStringLiteral(u"中文 abc 123");
        kv::EncodedText enc = kv::encodeText(text, cp);
        EXPECT_TRUE(enc.ok());
        EXPECT_EQ(kv::decodeText(enc.bytes, cp), text);
    }
    // The same character is D6 D0 in GBK, so this fails if the code page argument is ignored.
    EXPECT_EQ(kv::encodeText(u"中", "Big5").bytes, QByteArray("\xA4\xA4"));
}

TEST(RtlCoreEncoding, ReportsCharactersTheCodePageLacks)
{
    // Hangul and an emoji are not in GBK; each is reported once and written as '?'.
    QString text = QStringLiteral(u"价格한😀b한");
    kv::EncodedText enc = kv::encodeText(text);
    EXPECT_FALSE(enc.ok());
    EXPECT_EQ(enc.unmappable, QStringLiteral(u"한😀"));
    // The emoji is two UTF-16 units but gives one '?'. The repeated Hangul gives a second '?' in
    // the bytes, though it is listed once in unmappable.
    EXPECT_EQ(enc.bytes, kv::toGbk(u"价格") + "??b?");
    EXPECT_EQ(kv::describeCharacters(enc.unmappable), QStringLiteral(u"U+D55C '한', U+1F600 '😀'"));

    // GB2312 lacks the traditional form that GBK holds.
    kv::EncodedText gb2312 = kv::encodeText(u"體", "GB2312");
    EXPECT_EQ(gb2312.unmappable, QStringLiteral(u"體"));
    EXPECT_TRUE(kv::encodeText(u"體", "GBK").ok());

    // The converter that met the failure does not spoil the next conversion.
    EXPECT_TRUE(kv::encodeText(kChinese).ok());
}

TEST(RtlCoreEncoding, LoneSurrogateIsReported)
{
    // Half a surrogate pair, put in as a QChar because it is no character by itself. It costs one
    // '?' and the "b" after it must still come through.
    QString text = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    kv::EncodedText enc = kv::encodeText(text);
    EXPECT_FALSE(enc.ok());
    EXPECT_EQ(enc.bytes, QByteArray("a?b"));
}

TEST(RtlCoreEncoding, AsciiPassesUnchanged)
{
    kv::EncodedText enc = kv::encodeText(u"plain ASCII ~", "Big5");
    EXPECT_TRUE(enc.ok());
    EXPECT_EQ(enc.bytes, QByteArray("plain ASCII ~"));
    EXPECT_EQ(kv::decodeText("plain", "GB2312"), QStringLiteral("plain"));
}

TEST(RtlCoreEncoding, UnknownCodePageRaises)
{
    // The query answers false without raising; only the conversions raise.
    EXPECT_FALSE(kv::isCodePageSupported("no-such-code-page"));
    EXPECT_THROW(kv::encodeText(u"x", "no-such-code-page"), kv::EConvertError);
    EXPECT_THROW(kv::decodeText("x", "no-such-code-page"), kv::EConvertError);
}

} // namespace
