/*
 * Converts byte strings between GB2312 and Big5 by table lookup. A static object fills both tables
 * at load time: each code is decoded to Unicode through ICU, changed between simplified and
 * traditional form and encoded in the other code page, and fixed rows then overwrite single cells.
 * The two public functions just read the tables, so they need that initialisation to have run
 * before them. They replace each double-byte pair they recognise and copy other bytes, so the
 * output is as long as the input.
 */
#include "kv/jytools/CVCode.h"

#include <array>
#include <cstdint>
#include <memory>

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace CVCode {
namespace {

// Lead bytes A1 to F7 (87) times trail bytes A1 to FE (94).
constexpr int kGBSize = 87 * 94;
// Lead bytes A1 to FE (94) times 157 trail bytes: 63 from 40 to 7E and 94 from A1 to FE.
constexpr int kBig5Size = 94 * 157;
// Two ASCII spaces, so a character without counterpart becomes blank and keeps its width of two
// bytes.
constexpr uint16_t kNone = 0x2020;

std::array<uint16_t, kGBSize> GBToBig5Table;
std::array<uint16_t, kBig5Size> Big5ToGBTable;

// 0xB9FA gives 24 * 94 + 89 = 2345. The bytes are not checked here; callers pass pairs within the
// ranges of IsGBChar.
int GBIndex(unsigned char lead, unsigned char trail) { return (lead - 0xA1) * 94 + (trail - 0xA1); }

// The two trail ranges are joined into one run of columns: 0xB0EA gives 15 * 157 + 136 = 2491. A
// trail byte in neither range gives -1.
int Big5Index(unsigned char lead, unsigned char trail)
{
    int column;
    if (trail >= 0x40 && trail <= 0x7E)
        column = trail - 0x40;
    else if (trail >= 0xA1 && trail <= 0xFE)
        column = 63 + trail - 0xA1;
    else
        return -1;
    return (lead - 0xA1) * 157 + column;
}

bool IsGBChar(unsigned char lead, unsigned char trail)
{
    return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

bool IsBig5Char(unsigned char lead, unsigned char trail)
{
    return lead >= 0xA1 && ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
}

void appendCode(std::string& out, uint16_t code)
{
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
}

// The converters stop at what their code page does not hold, so "no counterpart" is seen.
struct Converter {
    UConverter* cnv = nullptr;
    explicit Converter(const char* name)
    {
        UErrorCode status = U_ZERO_ERROR;
        cnv = ucnv_open(name, &status);
        // A failed open leaves cnv null, which fillTables tests before it decodes or encodes.
        if (U_FAILURE(status)) {
            cnv = nullptr;
            return;
        }
        ucnv_setToUCallBack(cnv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        ucnv_setFromUCallBack(cnv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    }
    ~Converter()
    {
        if (cnv)
            ucnv_close(cnv);
    }
    // A copy would close the same ICU converter twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The one character of a double-byte code; empty when the code page leaves it unassigned.
    icu::UnicodeString decode(uint16_t code) const
    {
        const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        UChar out[4];
        UErrorCode status = U_ZERO_ERROR;
        // An earlier code may have stopped the converter with an error; the reset keeps its
        // leftover state out of this one.
        ucnv_resetToUnicode(cnv);
        int32_t n = ucnv_toUChars(cnv, out, 4, bytes, 2, &status);
        if (U_FAILURE(status) || n <= 0 || out[0] == 0xFFFD)
            return {};
        return icu::UnicodeString(out, n);
    }
    // The double-byte code of a text of one character; kNone when there is none.
    uint16_t encode(const icu::UnicodeString& text) const
    {
        // A transform may turn one character into several, which fit no single table cell. Code
        // points are counted, so a surrogate pair passes as one character.
        if (text.isEmpty() || text.countChar32() != 1)
            return kNone;
        char out[8];
        UErrorCode status = U_ZERO_ERROR;
        ucnv_resetFromUnicode(cnv);
        int32_t n = ucnv_fromUChars(cnv, out, sizeof out, text.getBuffer(), text.length(), &status);
        // Anything but two bytes is refused, such as a character the code page holds as a single
        // byte.
        if (U_FAILURE(status) || n != 2)
            return kNone;
        return static_cast<uint16_t>((static_cast<unsigned char>(out[0]) << 8) | static_cast<unsigned char>(out[1]));
    }
};

std::unique_ptr<icu::Transliterator> transliterator(const char* id)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(t) : nullptr;
}

// from is a code of the source code page and picks the cell, to is the code of the target written
// into it.
struct Row {
    uint16_t from;
    uint16_t to;
};

// Rows where the conversion's own choice differs from the transforms' (or the code pages hold no
// counterpart of a symbol of similar look).
constexpr Row kGBRows[] = {
    {0xB9FA, 0xB0EA},
    {0xB7A2, 0xB56F},
    {0xBAF3, 0xABE1},
    {0xC0EF, 0xB8CC},
    {0xCCA8, 0xBB4F},
    {0xD6BB, 0xB0A6},
    {0xB8B4, 0xB45F},
    {0xB8C9, 0xA47A},
    {0xC3E6, 0xADB1},
    {0xA3AC, 0xA141},
    {0xA1B8, 0xA175},
    {0xA3C1, 0xA2CF},
    {0xA1A1, kNone},
    // The heavy lines to the code page's double-line box drawings, by look: heavy both ways ━┃┏┳┓┣╋┫┗┻┛
    // to ═║╔╦╗╠╬╣╚╩╝; light down and heavy across ┍┯┑┝┿┥┕┷┙ to ╒╤╕╞╪╡╘╧╛; heavy down and light
    // across ┎┰┒┠╂┨┖┸┚ to ╓╥╖╟╫╢╙╨╜.
    {0xA9A5, 0xF9F9},
    {0xA9A7, 0xF9F8},
    {0xA9B3, 0xF9DD},
    {0xA9D7, 0xF9DE},
    {0xA9B7, 0xF9DF},
    {0xA9C7, 0xF9E0},
    {0xA9EF, 0xF9E1},
    {0xA9CF, 0xF9E2},
    {0xA9BB, 0xF9E3},
    {0xA9DF, 0xF9E4},
    {0xA9BF, 0xF9E5},
    {0xA9B1, 0xF9E6},
    {0xA9D3, 0xF9E7},
    {0xA9B5, 0xF9E8},
    {0xA9C1, 0xF9E9},
    {0xA9E3, 0xF9EA},
    {0xA9C9, 0xF9EB},
    {0xA9B9, 0xF9EC},
    {0xA9DB, 0xF9ED},
    {0xA9BD, 0xF9EE},
    {0xA9B2, 0xF9EF},
    {0xA9D4, 0xF9F0},
    {0xA9B6, 0xF9F1},
    {0xA9C4, 0xF9F2},
    {0xA9E6, 0xF9F3},
    {0xA9CC, 0xF9F4},
    {0xA9BA, 0xF9F5},
    {0xA9DC, 0xF9F6},
    {0xA9BE, 0xF9F7},
};
// Several codes may share one target: 0xBBE4 and 0xBB4F both become 0xCCA8. The way back leads to
// 0xBB4F alone, so a round trip can change the character.
constexpr Row kBig5Rows[] = {
    {0xB0EA, 0xB9FA}, {0xBE76, 0xB7A2}, {0xB746, 0xB8C9}, {0xB0AE, 0xC7AC}, {0xABE1, 0xE1E1},
    {0xF9D8, kNone},  {0xC4D1, 0xC3E6}, {0xBBE4, 0xCCA8}, {0xBB4F, 0xCCA8}, {0xAB59, 0xCFB5},
    {0xC3B4, 0xCFB5}, {0xA141, 0xA3AC}, {0xA14D, 0xA3AC}, {0xA140, kNone},
};

void fillTables()
{
    // Cells skipped below, or left out because ICU lacks a converter or transform, keep this value
    // and convert to spaces.
    GBToBig5Table.fill(kNone);
    Big5ToGBTable.fill(kNone);
    Converter gb("GB2312");
    Converter big5("windows-950");
    auto toTraditional = transliterator("Simplified-Traditional");
    auto toSimplified = transliterator("Traditional-Simplified");
    if (gb.cnv && big5.cnv && toTraditional && toSimplified) {
        for (unsigned lead = 0xA1; lead <= 0xF7; ++lead)
            for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
                icu::UnicodeString ch = gb.decode(static_cast<uint16_t>(lead << 8 | trail));
                if (ch.isEmpty())
                    continue;
                // transliterate() changes its argument in place, and ch is still needed for the
                // second attempt.
                icu::UnicodeString traditional = ch;
                toTraditional->transliterate(traditional);
                uint16_t code = big5.encode(traditional);
                // If Big5 lacks the traditional form, the character as it was is tried before
                // giving up.
                if (code == kNone)
                    code = big5.encode(ch);
                GBToBig5Table[static_cast<size_t>(GBIndex(lead, trail))] = code;
            }
        for (unsigned lead = 0xA1; lead <= 0xFE; ++lead)
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                int index = Big5Index(lead, trail);
                // Skips trail bytes 7F to A0, which lie between the two valid ranges.
                if (index < 0)
                    continue;
                icu::UnicodeString ch = big5.decode(static_cast<uint16_t>(lead << 8 | trail));
                if (ch.isEmpty())
                    continue;
                // A character GB2312 holds stays itself; otherwise its simplified form.
                uint16_t code = gb.encode(ch);
                if (code == kNone) {
                    icu::UnicodeString simplified = ch;
                    toSimplified->transliterate(simplified);
                    code = gb.encode(simplified);
                }
                Big5ToGBTable[static_cast<size_t>(index)] = code;
            }
    }
    // The box-drawing extension's own positions have no counterpart.
    for (unsigned trail = 0xD6; trail <= 0xFE; ++trail)
        Big5ToGBTable[static_cast<size_t>(Big5Index(0xF9, static_cast<unsigned char>(trail)))] = kNone;
    // The fixed rows come last so that they win over both the computed cells and the cleared ones.
    for (const Row& row : kGBRows)
        GBToBig5Table[static_cast<size_t>(GBIndex(row.from >> 8, row.from & 0xFF))] = row.to;
    for (const Row& row : kBig5Rows)
        Big5ToGBTable[static_cast<size_t>(Big5Index(row.from >> 8, row.from & 0xFF))] = row.to;
}

// Both tables are filled once when the package loads.
int initCount = 0;
// Defined after the tables and the count, since statics of one source file are initialised in the
// order they stand.
struct Init {
    Init()
    {
        if (initCount++ == 0)
            fillTables();
    }
    ~Init() { --initCount; }
} init;

// Past the end it answers 0, which is no valid trail byte in either code, so a lone lead byte at
// the end is copied unchanged.
unsigned char byteAt(const std::string& s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

} // namespace

std::string GBtoBIG5(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // The step is taken in the body: two bytes for a converted pair, one for a copied byte. The
    // bytes 41 B9 FA become 41 B0 EA.
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = byteAt(text, i);
        unsigned char trail = byteAt(text, i + 1);
        if (IsGBChar(lead, trail)) {
            appendCode(out, GBToBig5Table[static_cast<size_t>(GBIndex(lead, trail))]);
            i += 2;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

std::string BIG5toGB(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = byteAt(text, i);
        unsigned char trail = byteAt(text, i + 1);
        int index = IsBig5Char(lead, trail) ? Big5Index(lead, trail) : -1;
        // Lead byte 0xFF passes IsBig5Char but its index starts at 94 * 157 = 14758, the table's
        // size, so this bound keeps the lookup inside the table.
        if (index >= 0 && index < kBig5Size) {
            appendCode(out, Big5ToGBTable[static_cast<size_t>(index)]);
            i += 2;
        } else {
            // Also lead byte 0xFF: copied, and its trail examined again as a lead byte.
            out += text[i];
            ++i;
        }
    }
    return out;
}

} // namespace CVCode
