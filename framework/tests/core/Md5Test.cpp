/*
 * Checks the digest functions against fixed values: published vectors, lengths around the block
 * edges, Chinese text, and the hex spelling. Most cases pass through DigestText and so cover the
 * GBK conversion too, while the single-block and stepwise tests drive a context directly.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "kv/framework/md5.h"
#include "kv/rtlcore/Encoding.h"

namespace {

// Unlike PasswordDigest, this neither trims nor changes case, so the text is digested as given.
QString hexOf(const QString& text) { return DigestToHex(DigestText(text)); }

TEST(Md5, Rfc1321TestSuite)
{
    // RFC 1321, appendix A.5.
    EXPECT_EQ(hexOf(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(hexOf(QStringLiteral("a")), QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
    EXPECT_EQ(hexOf(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(hexOf(QStringLiteral("message digest")), QStringLiteral("f96b697d7cb7938d525a2f31aaf161d0"));
    EXPECT_EQ(hexOf(QStringLiteral("abcdefghijklmnopqrstuvwxyz")), QStringLiteral("c3fcd3d76192e4007dfb496cca67e13b"));
    EXPECT_EQ(hexOf(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")),
              QStringLiteral("d174ab98d277d9f5a5611c2c9f419d9f"));
    // At 80 characters this fills one block and leaves 16 bytes for the next.
    EXPECT_EQ(hexOf(QStringLiteral("1234567890123456789012345678901234567890"
                                   "1234567890123456789012345678901234567890")),
              QStringLiteral("57edf4a22be3c955ac49da2e2107b67a"));
}

TEST(Md5, LengthsAtTheBoundariesOfTheExtension)
{
    // 55 is the longest message whose marker byte and 8 length bytes still fit its block (55 + 1 +
    // 8 = 64); 56 already needs a second one. 63, 64 and 65 surround the first block edge, and 127
    // and 128 reach the next.
    const struct {
        int length;
        const char* hex;
    } cases[] = {{55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
                 {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
                 {65, "c743a45e0d2e6a95cb859adae0248435"}, {127, "020406e1d05cdc2aa287641f7ae2cc39"},
                 {128, "e510683b3f5ffe4093d021808bc6ff70"}};
    for (const auto& c : cases)
        EXPECT_EQ(hexOf(QString(c.length, QLatin1Char('a'))), QLatin1String(c.hex)) << c.length;
}

TEST(Md5, ChineseTextsAtTheBoundariesCountTheirGbkBytes)
{
    // Two bytes a character: the extension is placed by the byte count, not the character count.
    const QString c = QStringLiteral(u"价");
    // One letter and 27 characters make 1 + 27 * 2 = 55 bytes but only 28 characters, so padding
    // placed by the character count would give another digest.
    const struct {
        QString text;
        const char* hex;
    } cases[] = {{QStringLiteral("a") + c.repeated(27), "8fbff92ff7ed152fd57a1836d60fd642"}, // 55 bytes
                 {c.repeated(28), "fc336db295a42a409afc05aaabbd1a12"},                       // 56
                 {QStringLiteral("a") + c.repeated(31), "25ab7d5bbb0d167bf46f00384e3931ed"}, // 63
                 {c.repeated(32), "a143a1ec577011a01d1f9d9588124ff3"}};                      // 64
    for (const auto& t : cases)
        EXPECT_EQ(hexOf(t.text), QLatin1String(t.hex)) << kv::toGbk(t.text).size();
}

TEST(Md5, TransformCompressesOneBlock)
{
    // "abc" extended by hand to one block: the compression of that block from the initial state
    // is the digest.
    std::uint8_t block[64] = {'a', 'b', 'c', 0x80};
    // Three bytes are 24 bits; the value fits in the first length byte and the other seven stay
    // zero.
    block[56] = 24; // the length in bits, least significant byte first
    MD5Context context;
    DigestInit(context);
    DigestTransform(context.state, block);
    MD5Digest digest;
    // The bytes are unpacked by hand because DigestFinal would pad a second time. Byte i comes
    // from word i / 4, lowest byte first: byte 5 is bits 8 to 15 of state[1].
    for (int i = 0; i < 16; ++i)
        digest[std::size_t(i)] = std::uint8_t(context.state[i / 4] >> (8 * (i % 4)));
    EXPECT_EQ(DigestToHex(digest), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(Md5, ChineseTextIsDigestedOverItsGbkBytes)
{
    // python3: hashlib.md5('商品价格调整单'.encode('gbk')).hexdigest()
    EXPECT_EQ(hexOf(QStringLiteral(u"商品价格调整单")), QStringLiteral("743f611abf6d6be5c8a2a3ab0eaee051"));
    // Mixes widths: two characters of two bytes and three digits of one make 7 bytes.
    EXPECT_EQ(hexOf(QStringLiteral(u"密码123")), QStringLiteral("023b1f07f0a78fc82f15fc1cebe93524"));
    // Not the UTF-8 digest.
    EXPECT_NE(hexOf(QStringLiteral(u"商品价格调整单")), QStringLiteral("49b8fb2f2bff9e7b426cbc891237e089"));
}

TEST(Md5, StepwiseUpdatesGiveTheSameDigest)
{
    QByteArray bytes(1000, 'x');
    // Varied bytes, so that a piece copied to the wrong place in the buffer changes the digest.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    MD5Context whole;
    DigestInit(whole);
    DigestUpdate(whole, bytes.constData(), std::size_t(bytes.size()));
    MD5Digest expected = DigestFinal(whole);

    MD5Context pieces;
    DigestInit(pieces);
    // The pieces are 1, 4, 7 and so on up to 70 bytes, then 3, 6, 9 and on, so they meet the
    // buffer at many fill levels and some are longer than a block. The position advances by the
    // step just used before the step changes, and the minimum cuts the last piece to the bytes
    // that remain.
    for (int from = 0, step = 1; from < bytes.size(); from += step, step = step % 70 + 3)
        DigestUpdate(pieces, bytes.constData() + from, std::size_t(std::min<int>(step, int(bytes.size()) - from)));
    EXPECT_EQ(DigestFinal(pieces), expected);

    // Finishing wipes the context.
    MD5Context zero{};
    EXPECT_EQ(std::memcmp(&pieces, &zero, sizeof zero), 0);
}

TEST(Md5, HexIsLowerCase)
{
    QString hex = hexOf(QStringLiteral("ABC"));
    EXPECT_EQ(hex.size(), 32);
    EXPECT_EQ(hex, hex.toLower());
    EXPECT_EQ(hex, QStringLiteral("902fbdd2b1df0c4f70b4a5d23525e932"));
}

} // namespace
