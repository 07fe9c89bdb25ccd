#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <QString>

// The framework unit md5: the MD5 digest of RFC 1321, over the GBK bytes of a text.

// The digest context: a plain value owned by the caller; DigestFinal wipes it.
struct MD5Context {
    std::uint32_t state[4]; // A, B, C, D
    std::uint32_t count[2]; // bit count, low word first
    std::uint8_t buffer[64];
};

// 16 bytes: state word A first, each word least significant byte first.
using MD5Digest = std::array<std::uint8_t, 16>;

void DigestInit(MD5Context& context);
void DigestUpdate(MD5Context& context, const void* bytes, std::size_t count);
MD5Digest DigestFinal(MD5Context& context);
// The compression of one 64-byte block into the four state words.
void DigestTransform(std::uint32_t state[4], const std::uint8_t block[64]);

// The digest of the text's GBK bytes (a character GBK lacks counts as '?', as the ANSI
// conversion gives it), exactly its length, no terminating zero.
MD5Digest DigestText(const QString& text);
// 32 lower-case hexadecimal characters, byte 0 first, high nibble first.
QString DigestToHex(const MD5Digest& digest);

// The stored form of a password: the hex digest of the text trimmed and upper-cased, as the login
// sends it for what is typed (its edit upper-cases every letter).
QString PasswordDigest(const QString& typed);
