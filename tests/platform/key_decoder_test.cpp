/*
 * Tests KeyDecoder, which turns terminal input into PC-style KeyEvents, each carrying either a
 * character code (ch) or an extended scan code (ext). Input arrives through feedChar, as
 * characters stamped with a millisecond time, and through feedKey, as keys the terminal has
 * already named. An Esc is held for kEscapeWindow (50 ms). A letter inside that window makes an
 * Alt key, and an escape sequence makes one named key. advance and finish release whatever is
 * still waiting, and deadline() says when the next timeout falls. Callers drain events with hasKey
 * and takeKey. Typed characters are translated to code page bytes, and bracketed paste is
 * filtered.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::platform {
namespace {

using Millis = KeyDecoder::Millis;

KeyEvent Ch(std::uint8_t c) { return KeyEvent{c, 0}; }
KeyEvent Ext(std::uint8_t e) { return KeyEvent{0, e}; }

// Renders input for failure messages, showing Esc as ESC and non-printables as <code>.
std::string Printable(std::u32string_view input) {
    std::string out;
    for (char32_t c : input) {
        if (c == 0x1B)
            out += "ESC";
        else if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else
            out += "<" + std::to_string(static_cast<unsigned>(c)) + ">";
    }
    return out;
}

std::string Printable(const std::vector<KeyEvent>& keys) {
    std::string out;
    for (const KeyEvent& k : keys)
        out += "{" + std::to_string(k.ch) + "," + std::to_string(k.ext) + "}";
    return out;
}

// Drains every ready key in order.
std::vector<KeyEvent> TakeAll(KeyDecoder& d) {
    std::vector<KeyEvent> keys;
    while (d.hasKey()) keys.push_back(d.takeKey());
    return keys;
}

// Feeds every character at the same moment, then lets the Esc window pass.
std::vector<KeyEvent> DecodeAtOnce(std::u32string_view input) {
    KeyDecoder d;
    for (char32_t c : input) d.feedChar(c, 1000);
    // Advancing past the window releases a lone Esc or an unfinished sequence.
    d.advance(1000 + KeyDecoder::kEscapeWindow);
    return TakeAll(d);
}

std::vector<KeyEvent> DecodeKey(TermKey key) {
    KeyDecoder d;
    // Named keys need no timing, so their keys are ready at once.
    d.feedKey(key, 1000);
    return TakeAll(d);
}

struct NamedKeyCase {
    TermKey key;
    KeyEvent expected;
};

TEST(KeyDecoderTest, NamedKeysBecomePcKeys) {
    // Backspace and Enter become characters, while Unknown becomes Ext(0).
    const NamedKeyCase cases[] = {
        {TermKey::F1, Ext(59)},         {TermKey::F2, Ext(60)},        {TermKey::F3, Ext(61)},
        {TermKey::F4, Ext(62)},         {TermKey::F5, Ext(63)},        {TermKey::F6, Ext(64)},
        {TermKey::F7, Ext(65)},         {TermKey::F8, Ext(66)},        {TermKey::F9, Ext(67)},
        {TermKey::F10, Ext(68)},        {TermKey::Home, Ext(71)},      {TermKey::End, Ext(79)},
        {TermKey::PageUp, Ext(73)},     {TermKey::PageDown, Ext(81)},  {TermKey::Up, Ext(72)},
        {TermKey::Down, Ext(80)},       {TermKey::Left, Ext(75)},      {TermKey::Right, Ext(77)},
        {TermKey::Insert, Ext(82)},     {TermKey::Delete, Ext(83)},    {TermKey::BackTab, Ext(15)},
        {TermKey::CtrlLeft, Ext(115)},  {TermKey::CtrlRight, Ext(116)}, {TermKey::CtrlHome, Ext(119)},
        {TermKey::Backspace, Ch(8)},    {TermKey::Enter, Ch(13)},      {TermKey::Unknown, Ext(0)},
        {TermKey::F11, Ext(133)},       {TermKey::F12, Ext(134)},      {TermKey::ShiftF1, Ext(84)},
        {TermKey::CtrlF10, Ext(103)},   {TermKey::CtrlEnd, Ext(117)},
    };
    for (const auto& c : cases) {
        const auto keys = DecodeKey(c.key);
        ASSERT_EQ(keys.size(), 1u) << "TermKey " << static_cast<int>(c.key);
        EXPECT_EQ(keys[0], c.expected) << "TermKey " << static_cast<int>(c.key) << " gave "
                                       << Printable(keys);
    }
}

TEST(KeyDecoderTest, EveryNamedKeyIsDistinctFromTheProgramsAltKeys) {
    // Only the Alt keys themselves may produce 18, 19, 31 and 46.
    for (int k = 0; k < kTermKeyCount; ++k) {
        const KeyEvent e = PcKeyFor(static_cast<TermKey>(k));
        // Character events are exempt; only extended codes are checked.
        EXPECT_TRUE(e.ch != 0 || (e.ext != 18 && e.ext != 19 && e.ext != 31 && e.ext != 46))
            << "TermKey " << k;
    }
}

struct CharCase {
    std::u32string input;
    std::vector<KeyEvent> expected;
};

TEST(KeyDecoderTest, CharactersAndControlKeys) {
    // Cases show that CR and LF both give 13 and that DEL and BS both give 8. NUL gives Ext(3),
    // and non-ASCII characters become code page bytes, with beta using its look-alike 0xE1.
    const CharCase cases[] = {
        {U"a", {Ch('a')}},
        {U"Z~ ", {Ch('Z'), Ch('~'), Ch(' ')}},
        {U"\t", {Ch(9)}},
        {U"\r", {Ch(13)}},
        {U"\n", {Ch(13)}},
        {U"\x7f", {Ch(8)}},
        {U"\b", {Ch(8)}},
        {U"\x01\x1a", {Ch(1), Ch(26)}},  // Ctrl-A, Ctrl-Z
        {std::u32string(1, U'\0'), {Ext(3)}},
        {U"\u00e9\u00c7\u00f1", {Ch(0x82), Ch(0x80), Ch(0xA4)}},  // é Ç ñ
        {U"\u00bd\u00a3\u00df\u03b2", {Ch(0xAB), Ch(0x9C), Ch(0xE1), Ch(0xE1)}},  // ½ £ ß β
        {U"\u2500\u2554", {Ch(0xC4), Ch(0xC9)}},  // box drawing typed or pasted
        {U"\u20ac\u4e2d", {}},                    // € and a CJK character: not in the code page
        {U"\u263a\u2302", {}},                    // glyphs of the control codes are not keys
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeAtOnce(c.input), c.expected) << Printable(c.input) << " gave "
                                                     << Printable(DecodeAtOnce(c.input));
}

TEST(KeyDecoderTest, EscAloneIsDeliveredAfterTheWindow) {
    KeyDecoder d;
    d.feedChar(0x1B, 1000);
    EXPECT_FALSE(d.hasKey());
    ASSERT_TRUE(d.deadline().has_value());
    // An Esc at 1000 sets the deadline to 1050. At 1049 it is still waiting, and at 1050 it is
    // delivered and the deadline is cleared.
    EXPECT_EQ(*d.deadline(), 1000 + KeyDecoder::kEscapeWindow);
    d.advance(1049);
    EXPECT_FALSE(d.hasKey());
    d.advance(1050);
    ASSERT_TRUE(d.hasKey());
    EXPECT_EQ(d.takeKey(), Ch(27));
    EXPECT_FALSE(d.hasKey());
    EXPECT_FALSE(d.deadline().has_value());
}

TEST(KeyDecoderTest, EscThenLetterWithinTheWindowIsAlt) {
    struct Case {
        char32_t letter;
        KeyEvent expected;
    };
    const Case cases[] = {
        {U'c', Ext(46)}, {U'C', Ext(46)}, {U'e', Ext(18)}, {U'E', Ext(18)}, {U'r', Ext(19)},
        {U'R', Ext(19)}, {U's', Ext(31)}, {U'S', Ext(31)}, {U'a', Ext(30)}, {U'x', Ext(45)},
        {U'z', Ext(44)}, {U'1', Ext(120)}, {U'0', Ext(129)}, {U'!', Ext(0)}, {U'\u00e9', Ext(0)},
        {U'\r', Ext(28)},
    };
    for (const auto& c : cases) {
        KeyDecoder d;
        d.feedChar(0x1B, 1000);
        // The letter arrives 1 ms before the deadline. Both cases give the same Alt code, and
        // digits, Enter, punctuation and non-ASCII characters get their own codes or 0.
        d.feedChar(c.letter, 1049);
        d.advance(2000);
        EXPECT_EQ(TakeAll(d), std::vector<KeyEvent>{c.expected}) << Printable(std::u32string(1, c.letter));
    }
}

TEST(KeyDecoderTest, EscThenLetterAfterTheWindowIsTwoKeys) {
    KeyDecoder d;
    d.feedChar(0x1B, 1000);
    // At 1050 the window has closed, so the Esc comes out first without any advance call.
    d.feedChar(U'c', 1050);
    EXPECT_EQ(TakeAll(d), (std::vector<KeyEvent>{Ch(27), Ch('c')}));
}

TEST(KeyDecoderTest, EscTwiceIsOneEscAndOneWaiting) {
    KeyDecoder d;
    d.feedChar(0x1B, 1000);
    // The second Esc releases the first as a plain Esc and starts its own window, which ends at
    // 1051.
    d.feedChar(0x1B, 1001);
    EXPECT_EQ(TakeAll(d), std::vector<KeyEvent>{Ch(27)});
    d.advance(1051);
    EXPECT_EQ(TakeAll(d), std::vector<KeyEvent>{Ch(27)});
}

TEST(KeyDecoderTest, EscBeforeANamedKeyIsOneUnknownKey) {
    KeyDecoder d;
    d.feedChar(0x1B, 1000);
    d.feedKey(TermKey::Up, 1001);
    // The named key is absorbed, and the pair yields one unknown key.
    EXPECT_EQ(TakeAll(d), std::vector<KeyEvent>{Ext(0)});
}

TEST(KeyDecoderTest, FinishDeliversWhatWaits) {
    KeyDecoder d;
    d.feedChar(0x1B, 1000);
    // finish releases the waiting Esc without waiting for the deadline.
    d.finish();
    EXPECT_EQ(TakeAll(d), std::vector<KeyEvent>{Ch(27)});
}

TEST(KeyDecoderTest, TakeKeyWithNothingReadyGivesZero) {
    KeyDecoder d;
    // With nothing ready, takeKey returns an event with both fields zero.
    EXPECT_EQ(d.takeKey(), KeyEvent{});
}

struct SequenceCase {
    std::string_view bytes;
    KeyEvent expected;
};

TEST(KeyDecoderTest, RawEscapeSequences) {
    // Many terminal variants map to one key. Shift-Up gives plain Up, Shift-F1 gives 84, Ctrl-F5
    // gives 98 and Ctrl-End gives 117. Alt combinations and other unmapped forms give Ext(0).
    const SequenceCase cases[] = {
        // Home and End in their many forms
        {"\x1b[1~", Ext(71)}, {"\x1b[H", Ext(71)}, {"\x1bOH", Ext(71)}, {"\x1b[7~", Ext(71)},
        {"\x1b[4~", Ext(79)}, {"\x1b[F", Ext(79)}, {"\x1bOF", Ext(79)}, {"\x1b[8~", Ext(79)},
        // F1..F10
        {"\x1bOP", Ext(59)}, {"\x1bOQ", Ext(60)}, {"\x1bOR", Ext(61)}, {"\x1bOS", Ext(62)},
        {"\x1b[11~", Ext(59)}, {"\x1b[12~", Ext(60)}, {"\x1b[13~", Ext(61)}, {"\x1b[14~", Ext(62)},
        {"\x1b[15~", Ext(63)}, {"\x1b[17~", Ext(64)}, {"\x1b[18~", Ext(65)}, {"\x1b[19~", Ext(66)},
        {"\x1b[20~", Ext(67)}, {"\x1b[21~", Ext(68)},
        {"\x1b[[A", Ext(59)}, {"\x1b[[B", Ext(60)}, {"\x1b[[C", Ext(61)}, {"\x1b[[D", Ext(62)},
        {"\x1b[[E", Ext(63)},
        // Editing and cursor keys
        {"\x1b[2~", Ext(82)}, {"\x1b[3~", Ext(83)}, {"\x1b[5~", Ext(73)}, {"\x1b[6~", Ext(81)},
        {"\x1b[A", Ext(72)}, {"\x1b[B", Ext(80)}, {"\x1b[C", Ext(77)}, {"\x1b[D", Ext(75)},
        {"\x1bOA", Ext(72)}, {"\x1bOB", Ext(80)}, {"\x1bOC", Ext(77)}, {"\x1bOD", Ext(75)},
        // Shift-Tab
        {"\x1b[Z", Ext(15)}, {"\x1b\t", Ext(15)},
        // Ctrl-Left, Ctrl-Right, Ctrl-Home: xterm, older xterm, rxvt
        {"\x1b[1;5D", Ext(115)}, {"\x1b[1;5C", Ext(116)}, {"\x1b[1;5H", Ext(119)},
        {"\x1b[5D", Ext(115)}, {"\x1b[5C", Ext(116)}, {"\x1bO5D", Ext(115)},
        {"\x1bOd", Ext(115)}, {"\x1bOc", Ext(116)}, {"\x1b[7^", Ext(119)}, {"\x1b[1^", Ext(119)},
        // Other modifier forms by rule
        {"\x1b[1;2P", Ext(84)}, {"\x1b[15;5~", Ext(98)}, {"\x1b[1;2A", Ext(72)}, {"\x1b[2$", Ext(82)},
        {"\x1b[1;5F", Ext(117)}, {"\x1b[a", Ext(72)}, {"\x1bOM", Ch(13)},
        // Keypad in application mode
        {"\x1bOp", Ch('0')}, {"\x1bOy", Ch('9')}, {"\x1bOk", Ch('+')}, {"\x1bOn", Ch('.')},
        // Unknown sequences: one unknown key, never a flood of characters
        {"\x1b[1;3D", Ext(0)}, {"\x1b[99~", Ext(0)}, {"\x1b[3;5~", Ext(0)}, {"\x1b[E", Ext(0)},
        {"\x1b[1;2;3;4;5;6;7;8;9;10~", Ext(0)}, {"\x1b[<0;12;5M", Ext(0)}, {"\x1b[@", Ext(0)},
    };
    for (const auto& c : cases) {
        std::u32string input;
        // Each byte is widened through unsigned char, so bytes at 0x80 and above stay positive.
        for (char ch : c.bytes) input.push_back(static_cast<unsigned char>(ch));
        EXPECT_EQ(DecodeAtOnce(input), std::vector<KeyEvent>{c.expected})
            << Printable(input) << " gave " << Printable(DecodeAtOnce(input));
    }
}

TEST(KeyDecoderTest, EveryKnownSequenceDecodesToItsKey) {
    for (const KeySequence& s : KnownKeySequences()) {
        std::u32string input;
        for (char ch : s.bytes) input.push_back(static_cast<unsigned char>(ch));
        // Cross-checks that the sequence table and PcKeyFor agree for every entry.
        EXPECT_EQ(DecodeAtOnce(input), std::vector<KeyEvent>{PcKeyFor(s.key)}) << Printable(input);
    }
}

TEST(KeyDecoderTest, SequencesBetweenCharacters) {
    EXPECT_EQ(DecodeAtOnce(U"a\x1b[Db"), (std::vector<KeyEvent>{Ch('a'), Ext(75), Ch('b')}));
    EXPECT_EQ(DecodeAtOnce(U"\x1b[A\x1b[B"), (std::vector<KeyEvent>{Ext(72), Ext(80)}));
}

TEST(KeyDecoderTest, SequenceCutShortByAControlCharacter) {
    // The partial sequence is one unknown key; the Enter that cut it counts.
    EXPECT_EQ(DecodeAtOnce(U"\x1b[1\r"), (std::vector<KeyEvent>{Ext(0), Ch(13)}));
    // A new Esc also cuts short a sequence in progress.
    EXPECT_EQ(DecodeAtOnce(U"\x1b[1\x1b[A"), (std::vector<KeyEvent>{Ext(0), Ext(72)}));
}

TEST(KeyDecoderTest, IncompleteSequenceExpires) {
    KeyDecoder d;
    d.feedChar(0x1B, 1000);
    d.feedChar(U'[', 1000);
    d.feedChar(U'1', 1000);
    EXPECT_FALSE(d.hasKey());
    // All three bytes came at 1000, so at 1100 the window is long over.
    d.advance(1100);
    EXPECT_EQ(TakeAll(d), std::vector<KeyEvent>{Ext(0)});
}

TEST(KeyDecoderTest, EscBracketAloneIsAltBracket) {
    // With nothing after them, Esc [ and Esc O are taken as Alt-[ (26) and Alt-O (24).
    EXPECT_EQ(DecodeAtOnce(U"\x1b["), std::vector<KeyEvent>{Ext(26)});
    EXPECT_EQ(DecodeAtOnce(U"\x1bO"), std::vector<KeyEvent>{Ext(24)});
}

TEST(KeyDecoderTest, SequenceBytesSpreadWithinTheWindowStillDecode) {
    KeyDecoder d;
    d.feedChar(0x1B, 1000);
    // Each byte comes 30 ms after the one before. The whole sequence spans 90 ms, so the window is
    // counted from the latest byte rather than from the Esc.
    d.feedChar(U'[', 1030);
    d.feedChar(U'1', 1060);
    d.feedChar(U'~', 1090);
    EXPECT_EQ(TakeAll(d), std::vector<KeyEvent>{Ext(71)});
}

TEST(KeyDecoderTest, UnknownSequenceThenAKeyNamedByTheTerminal) {
    KeyDecoder d;
    for (char32_t c : std::u32string_view(U"\x1b[1")) d.feedChar(c, 1000);
    // Unlike a lone Esc followed by a named key, a partial sequence is released as Ext(0) and the
    // named key survives as F1.
    d.feedKey(TermKey::F1, 1001);
    EXPECT_EQ(TakeAll(d), (std::vector<KeyEvent>{Ext(0), Ext(59)}));
}

TEST(KeyDecoderTest, AltScanCodes) {
    // Letters give the same code in either case, while non-letters and non-ASCII characters give
    // 0.
    EXPECT_EQ(AltScanCode(U'a'), 30);
    EXPECT_EQ(AltScanCode(U'A'), 30);
    EXPECT_EQ(AltScanCode(U'c'), 46);
    EXPECT_EQ(AltScanCode(U'm'), 50);
    EXPECT_EQ(AltScanCode(U'q'), 16);
    EXPECT_EQ(AltScanCode(U'\u00e9'), 0);
    EXPECT_EQ(AltScanCode(U'{'), 0);
}

TEST(KeyDecoderTest, RandomInputKeepsTheInvariants) {
    // Streams heavy in escape-sequence bytes, fed with random gaps: never
    // more keys than inputs, a key is a character or an extended code, and
    // nothing is left waiting once the input has finished.
    const std::u32string alphabet = U"\x1b\x1b\x1b[[[OOO;;0123456789~^$@ABCDHFPZacdxq\t\r\x7f\x01\u00e9\u20ac";
    // A fixed seed keeps every failing stream reproducible.
    std::mt19937 random(12345);
    for (int run = 0; run < 3000; ++run) {
        KeyDecoder d;
        Millis now = 0;
        std::size_t inputs = 0, keys = 0;
        std::u32string fed;
        const int length = std::uniform_int_distribution<int>(1, 40)(random);
        for (int i = 0; i < length; ++i) {
            // One gap in four is 60 ms, longer than the window, so timeouts also fire in the
            // middle of a stream.
            now += std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 60 : 1;
            // About one input in 21 is a named key.
            if (std::uniform_int_distribution<int>(0, 20)(random) == 0) {
                d.feedKey(static_cast<TermKey>(std::uniform_int_distribution<int>(0, kTermKeyCount - 1)(random)), now);
                fed += U"<key>";
            } else {
                const char32_t c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
                d.feedChar(c, now);
                fed += c;
            }
            ++inputs;
            if (const auto deadline = d.deadline()) {
                // The deadline never falls before the current time.
                ASSERT_GE(*deadline, now) << Printable(fed);
            }
            while (d.hasKey()) {
                const KeyEvent k = d.takeKey();
                // A key never sets both the character and the extended code.
                ASSERT_TRUE(k.ch == 0 || k.ext == 0) << Printable(fed);
                ++keys;
            }
        }
        d.finish();
        keys += TakeAll(d).size();
        EXPECT_FALSE(d.deadline().has_value()) << Printable(fed);
        EXPECT_LE(keys, inputs) << Printable(fed);
    }
}

// A bracketed paste comes between the markers with its printable
// characters only: its line ends, tabs and escape sequences never act.
TEST(KeyDecoderTest, BracketedPasteDeliversPrintableCharactersOnly) {
    KeyDecoder d;
    // Everything arrives at time 0, so the result does not depend on timing.
    for (char32_t c : std::u32string_view(U"\x1b[200~Gas\r\n\t\x1b[A\u00e9\x1b[201~\t"))
        d.feedChar(c, 0);
    // Inside the markers, CR, LF, tab and Esc [ A are dropped, and é becomes 0x82. The tab after
    // the end marker is an ordinary key again.
    const std::vector<KeyEvent> expected = {paste::kStart, Ch('G'), Ch('a'), Ch('s'), Ch(0x82),
                                            paste::kEnd,   Ch('\t')};
    EXPECT_EQ(Printable(TakeAll(d)), Printable(expected));
}

}  // namespace
}  // namespace quorvane::platform
