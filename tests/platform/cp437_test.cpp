/*
 * Checks the code page tables and their inverse. kToUnicode gives each of the 256 bytes a
 * character, kToAscii gives each byte a printable ASCII approximation, and FromUnicode maps a
 * character back to a byte or to empty. Byte 0 maps to the same space as byte 0x20. That is why
 * distinctness and round trips are required only from byte 1 upward, which lets FromUnicode invert
 * kToUnicode without ambiguity.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane::platform::cp437 {
namespace {

TEST(Cp437Test, EveryUnicodeEntryIsNonZero) {
    // No byte may be left without a character.
    for (int b = 0; b < 256; ++b) EXPECT_NE(kToUnicode[static_cast<std::size_t>(b)], 0u) << "byte " << b;
}

TEST(Cp437Test, UnicodeEntriesAreDistinctApartFromByteZero) {
    std::set<char32_t> seen;
    // insert reports false on a repeat, which flags the later byte that collides.
    for (int b = 1; b < 256; ++b)
        EXPECT_TRUE(seen.insert(kToUnicode[static_cast<std::size_t>(b)]).second) << "byte " << b;
}

TEST(Cp437Test, AsciiIsItself) {
    for (int b = 0x20; b < 0x7F; ++b) {
        EXPECT_EQ(kToUnicode[static_cast<std::size_t>(b)], static_cast<char32_t>(b));
        // Printable ASCII maps to itself in both tables.
        EXPECT_EQ(kToAscii[static_cast<std::size_t>(b)], static_cast<char>(b));
    }
}

TEST(Cp437Test, EveryAsciiStandInIsPrintable) {
    for (int b = 0; b < 256; ++b) {
        const char c = kToAscii[static_cast<std::size_t>(b)];
        EXPECT_GE(c, 0x20) << "byte " << b;
        // Every approximation falls within 0x20 to 0x7E, including the one for byte 0.
        EXPECT_LE(c, 0x7E) << "byte " << b;
    }
}

TEST(Cp437Test, OnlyBlankBytesHaveBlankStandIns) {
    for (int b = 0; b < 256; ++b) {
        // These three bytes are blank glyphs, as the known cases show for 0x00 and 0xFF.
        if (b == 0x00 || b == 0x20 || b == 0xFF) continue;
        EXPECT_NE(kToAscii[static_cast<std::size_t>(b)], ' ') << "byte " << b;
    }
}

struct GlyphCase {
    std::uint8_t byte;
    char32_t unicode;
    char ascii;
};

TEST(Cp437Test, KnownGlyphs) {
    const GlyphCase cases[] = {
        {0x00, U' ', ' '},       {0x01, U'\u263A', 'o'}, {0x03, U'\u2665', 'v'},
        {0x1E, U'\u25B2', '^'},  {0x7F, U'\u2302', '^'}, {0x80, U'\u00C7', 'C'},
        {0x82, U'\u00E9', 'e'},  {0xA4, U'\u00F1', 'n'}, {0xB0, U'\u2591', '.'},
        {0xB2, U'\u2593', '#'},  {0xB3, U'\u2502', '|'}, {0xBA, U'\u2551', '|'},
        {0xC4, U'\u2500', '-'},  {0xCD, U'\u2550', '='}, {0xC9, U'\u2554', '+'},
        {0xDA, U'\u250C', '+'},  {0xDB, U'\u2588', '#'}, {0xE1, U'\u00DF', 'B'},
        {0xE3, U'\u03C0', 'n'},  {0xFE, U'\u25A0', '#'}, {0xFF, U'\u00A0', ' '},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kToUnicode[c.byte], c.unicode) << "byte " << int(c.byte);
        EXPECT_EQ(kToAscii[c.byte], c.ascii) << "byte " << int(c.byte);
    }
}

TEST(Cp437Test, BoxAndBlockCharactersRoundTrip) {
    // Box-drawing and block bytes form a narrower range that is checked first, so a failure there
    // is reported on its own.
    for (int b = 0xB0; b <= 0xDF; ++b) {
        const auto back = FromUnicode(kToUnicode[static_cast<std::size_t>(b)]);
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp437Test, EveryByteFromOneRoundTrips) {
    for (int b = 1; b < 256; ++b) {
        const auto back = FromUnicode(kToUnicode[static_cast<std::size_t>(b)]);
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp437Test, FromUnicodeRefusesWhatTheCodePageLacks) {
    // Characters with no byte in the page give empty, including raw control codes whose bytes
    // display other glyphs.
    EXPECT_FALSE(FromUnicode(U'\u20AC').has_value());  // euro sign
    EXPECT_FALSE(FromUnicode(U'\u00E3').has_value());  // a with tilde
    EXPECT_FALSE(FromUnicode(U'\x1b').has_value());
    EXPECT_FALSE(FromUnicode(U'\x7f').has_value());
    EXPECT_FALSE(FromUnicode(U'\x85').has_value());
}

TEST(Cp437Test, LookAlikes) {
    // FromUnicode also accepts some characters outside kToUnicode, mapping each to a byte with a
    // similar glyph. For example, Greek beta maps to 0xE1, whose table entry is U+00DF.
    EXPECT_EQ(FromUnicode(U'\u03B2'), std::optional<std::uint8_t>(0xE1));
    EXPECT_EQ(FromUnicode(U'\u2126'), std::optional<std::uint8_t>(0xEA));
    EXPECT_EQ(FromUnicode(U'\u03BC'), std::optional<std::uint8_t>(0xE6));
}

}  // namespace
}  // namespace quorvane::platform::cp437
