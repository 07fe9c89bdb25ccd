/*
 * Turns byte sequences into MD5 digests. A context goes through DigestInit, then DigestUpdate as
 * often as there is data, then DigestFinal, which pads through DigestUpdate itself and leaves the
 * context zeroed. DigestUpdate keeps an incomplete block in the context's buffer and hands full
 * 64-byte blocks to DigestTransform, which folds them into the four state words. DigestText runs
 * that sequence over a text's GBK bytes, and PasswordDigest normalises typed text before it, so
 * changing the encoding or the normalisation changes the resulting digests.
 */
#include "kv/framework/md5.h"

#include <cstring>

#include "kv/rtlcore/Encoding.h"

namespace {

// Shift amounts and the sine-derived constants of RFC 1321, section 3.4.
constexpr std::uint32_t S[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                                 14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                                 4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

constexpr std::uint32_t T[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// n must lie between 1 and 31, since a shift by 32 is undefined; the amounts in S run from 4 to
// 23.
constexpr std::uint32_t rotl(std::uint32_t x, std::uint32_t n) { return (x << n) | (x >> (32 - n)); }

// The four auxiliary functions.
constexpr std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (~x & z); }
constexpr std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & z) | (y & ~z); }
constexpr std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; }
constexpr std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return y ^ (x | ~z); }

// Writes the low byte first whatever the host's byte order: 0x67452301 becomes 01 23 45 67. The
// output needs room for four bytes per word.
void encode(std::uint8_t* out, const std::uint32_t* in, std::size_t words)
{
    for (std::size_t i = 0; i < words; ++i) {
        out[i * 4] = std::uint8_t(in[i]);
        out[i * 4 + 1] = std::uint8_t(in[i] >> 8);
        out[i * 4 + 2] = std::uint8_t(in[i] >> 16);
        out[i * 4 + 3] = std::uint8_t(in[i] >> 24);
    }
}

} // namespace

void DigestTransform(std::uint32_t state[4], const std::uint8_t block[64])
{
    std::uint32_t x[16];
    // Assembling the words by shifts needs no alignment of the block and gives the same result on
    // hosts of either byte order.
    for (int i = 0; i < 16; ++i)
        x[i] = std::uint32_t(block[i * 4]) | (std::uint32_t(block[i * 4 + 1]) << 8)
               | (std::uint32_t(block[i * 4 + 2]) << 16) | (std::uint32_t(block[i * 4 + 3]) << 24);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int k;
        // Steps run in four rounds of 16, each with its own function and word order. The factors
        // 5, 3 and 7 are odd, so a round reads every word of the block exactly once; step 17, for
        // example, takes word (5 * 17 + 1) % 16 = 6.
        switch (i / 16) {
        case 0:
            f = F(b, c, d);
            k = i;
            break;
        case 1:
            f = G(b, c, d);
            k = (5 * i + 1) % 16;
            break;
        case 2:
            f = H(b, c, d);
            k = (3 * i + 5) % 16;
            break;
        default:
            f = I(b, c, d);
            k = (7 * i) % 16;
            break;
        }
        // Computed from the old four values before they shift along. The sums rely on unsigned
        // wrap-around modulo 2^32.
        std::uint32_t next = b + rotl(a + f + x[k] + T[i], S[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // Adding to the incoming state, rather than replacing it, chains this block to the ones before
    // it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    std::memset(x, 0, sizeof x);
}

void DigestInit(MD5Context& context)
{
    context.state[0] = 0x67452301;
    context.state[1] = 0xefcdab89;
    context.state[2] = 0x98badcfe;
    context.state[3] = 0x10325476;
    context.count[0] = context.count[1] = 0;
    std::memset(context.buffer, 0, sizeof context.buffer);
}

void DigestUpdate(MD5Context& context, const void* bytes, std::size_t count)
{
    const auto* input = static_cast<const std::uint8_t*>(bytes);
    // The count is in bits, so this is the number of bytes waiting in the buffer: after 70 bytes
    // the count is 560, and 70 & 63 gives 6.
    std::size_t index = (context.count[0] >> 3) & 0x3f;
    // Added in 64 bits so that a carry out of the low word reaches count[1].
    std::uint64_t bits = (std::uint64_t(context.count[1]) << 32 | context.count[0]) + (std::uint64_t(count) << 3);
    context.count[0] = std::uint32_t(bits);
    context.count[1] = std::uint32_t(bits >> 32);

    std::size_t partLen = 64 - index;
    std::size_t i = 0;
    // With 10 bytes waiting and 150 arriving, 54 fill the buffer, one block is taken straight from
    // the input, and the last 32 bytes go to the start of the buffer.
    if (count >= partLen) {
        std::memcpy(&context.buffer[index], input, partLen);
        DigestTransform(context.state, context.buffer);
        for (i = partLen; i + 63 < count; i += 64)
            DigestTransform(context.state, &input[i]);
        index = 0;
    }
    // With nothing left the copy is skipped, so an empty input may come with a null pointer.
    if (count > i)
        std::memcpy(&context.buffer[index], &input[i], count - i);
}

MD5Digest DigestFinal(MD5Context& context)
{
    static const std::uint8_t padding[64] = {0x80};
    std::uint8_t bits[8];
    // Taken before the padding, because the DigestUpdate calls below advance the count and the
    // message's own length would be lost.
    encode(bits, context.count, 2);
    // Extend to 56 bytes modulo 64, then the 64-bit length, least significant byte first.
    std::size_t index = (context.count[0] >> 3) & 0x3f;
    // At least one byte is added, so the 0x80 marker is always present. 55 bytes get 1 and end in
    // the same block (55 + 1 + 8 = 64); 56 get 64, the whole padding array, and end at 128.
    std::size_t padLen = index < 56 ? 56 - index : 120 - index;
    DigestUpdate(context, padding, padLen);
    DigestUpdate(context, bits, 8);
    MD5Digest digest;
    encode(digest.data(), context.state, 4);
    // The context must go through DigestInit again before it can take another message.
    std::memset(&context, 0, sizeof context);
    return digest;
}

MD5Digest DigestText(const QString& text)
{
    QByteArray bytes = kv::toGbk(text);
    MD5Context context;
    DigestInit(context);
    DigestUpdate(context, bytes.constData(), std::size_t(bytes.size()));
    return DigestFinal(context);
}

QString DigestToHex(const MD5Digest& digest)
{
    static const char digits[] = "0123456789abcdef";
    QString hex;
    hex.reserve(32);
    for (std::uint8_t byte : digest) {
        hex.append(QLatin1Char(digits[byte >> 4]));
        hex.append(QLatin1Char(digits[byte & 0x0f]));
    }
    return hex;
}

// Blanks at the ends and letter case do not count: " abc " and "ABC" give the same digest. The hex
// text itself is lower case.
QString PasswordDigest(const QString& typed) { return DigestToHex(DigestText(typed.trimmed().toUpper())); }
