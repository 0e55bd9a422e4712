/*
 * Covers the keyboard layer: how extended scan bytes and typed characters become KeyCode values,
 * how codes fold to upper case, and which codes the default key sets hold. It also covers how
 * ReadKeyCode takes scripted input from the fixture's machine. The ReadKeyCode tests queue keys,
 * pauses, lock changes and paste markers before the call. They then check the code returned, the
 * sounds recorded and what the wait loop drew on screen. The sound tests call the tone helpers
 * directly and compare the recorded tone lists.
 */
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include "toolkit_fixture.h"
#include "ui/windows.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

TEST(KeyCodes, ExtendedKeysMapThroughTheTable) {
    // Ctrl-Left and Ctrl-Right each have two table bytes (178 and 115, 180 and 116), so both bytes
    // give the same code. Bytes with no entry, such as 30 and 0, give 0.
    const std::vector<std::pair<int, KeyCode>> cases = {
        {59, key::kF1},  {68, key::kF10},     {15, key::kShiftTab}, {31, key::kAltS},
        {119, key::kCtrlHome}, {178, key::kCtrlLeft}, {180, key::kCtrlRight},
        {115, key::kCtrlLeft}, {116, key::kCtrlRight}, {82, key::kIns}, {83, key::kDel},
        {46, key::kAltC}, {18, key::kAltE}, {19, key::kAltR}, {71, key::kHome}, {79, key::kEnd},
        {30, 0} /* Alt-A is not in the table */, {0, 0},
    };
    for (const auto& [extended, code] : cases) {
        SCOPED_TRACE(extended);
        EXPECT_EQ(MapExtendedKey(static_cast<std::uint8_t>(extended)), code);
    }
}

TEST(KeyCodes, UpperCaseFoldingIncludesCodePageLetters) {
    // Digits and capitals stay as they are. Bytes from 0x80 up follow the table: some go to
    // another byte above 0x80, some drop to an ASCII capital (0x83 gives 0x41, 0x98 gives 0x59),
    // and some, such as 0x9B and 0x80, are unchanged.
    const std::vector<std::pair<int, int>> cases = {
        {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'1', '1'}, {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0x41},
        {0x87, 0x80}, {0x91, 0x92}, {0x98, 0x59}, {0x9B, 0x9B}, {0xA4, 0xA5}, {0xA7, 0x4F},
        {0xA8, 0xA8}, {0x80, 0x80},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(from);
        // Both sides go through CharKey, so the comparison is between key codes, not raw bytes.
        EXPECT_EQ(KeyUpCase(CharKey(static_cast<std::uint8_t>(from))), CharKey(static_cast<std::uint8_t>(to)));
    }
    // The extended keys on the same byte values are never folded.
    for (KeyCode k : {key::kF1, key::kF4, key::kPgUp, key::kAltC}) EXPECT_EQ(KeyUpCase(k), k);
}

// Every character from 128 up typed as text reads as itself, never as the
// extended key with the same byte value: à (85h) is not F4, é (82h) not F1.
TEST(KeyCodes, TypedCharactersAreNeverExtendedKeys) {
    // The loop variable is unsigned and wider than a byte, so 0xFF is tested and the loop still
    // ends.
    for (unsigned ch = 0x80; ch <= 0xFF; ++ch) {
        SCOPED_TRACE(ch);
        const KeyCode code = CharKey(static_cast<std::uint8_t>(ch));
        // CharKey puts every typed character at or above kTypedCharBase, which keeps it clear of
        // the extended codes. CharOfKey gives the original byte back.
        EXPECT_GE(code, key::kTypedCharBase);
        EXPECT_EQ(static_cast<unsigned char>(CharOfKey(code)), ch);
        EXPECT_TRUE(DefaultAlphaChars().contains(code));
        EXPECT_FALSE(DefaultExitKeys().contains(code));
        EXPECT_FALSE(DefaultEditKeys().contains(code));
    }
}

TEST(KeySets, Defaults) {
    const KeySet exits = DefaultExitKeys();
    // F2, F10 and Alt-S leave a screen by default, but F1 does not.
    for (KeyCode k : {key::kTab, key::kEnter, key::kEsc, key::kF2, key::kF10, key::kAltS})
        EXPECT_TRUE(exits.contains(k)) << int(k);
    EXPECT_FALSE(exits.contains(key::kF1));
    EXPECT_FALSE(DefaultAlphaChars().contains('~'));
    EXPECT_TRUE(DefaultAlphaChars().contains('}'));
    EXPECT_TRUE(DefaultEditKeys().contains(key::kCtrlHome));
    EXPECT_FALSE(DefaultEditKeys().contains(0));
}

using ReadKeyCodeTest = ToolkitTest;

TEST_F(ReadKeyCodeTest, RefusedKeyBuzzesAndDropsEverythingTypedAfterIt) {
    // '~' is refused while "abc" waits behind it; '5' is typed later.
    machine.type("~abc").pause(std::chrono::milliseconds(10)).type("5");
    // "~abc" arrives as one batch. Refusing '~' buzzes once and throws away the 'a', 'b' and 'c'
    // still pending. Only the '5' after the pause is read. The buzz is a single 50 Hz tone of 100
    // ms flagged always.
    EXPECT_EQ(ReadKeyCode(ui, KeySet::Range('0', '9')), '5');
    ASSERT_EQ(machine.sounds().size(), 1u);
    EXPECT_EQ(machine.sounds()[0].tones, (std::vector<platform::Tone>{{50, 100}}));
    EXPECT_TRUE(machine.sounds()[0].always);
}

TEST_F(ReadKeyCodeTest, UnknownExtendedKeyIsRefused) {
    // MapExtendedKey has no entry for Alt-A, so the key is refused even though the caller's set is
    // empty. Enter is still returned.
    machine.key(Extended(scan::kAltA)).pause(std::chrono::milliseconds(5)).key(Char('\r'));
    EXPECT_EQ(ReadKeyCode(ui, KeySet{}), key::kEnter);
    EXPECT_EQ(machine.sounds().size(), 1u);
}

// Keys that arrive together (over ssh, on a busy machine) all count, in order.
TEST_F(ReadKeyCodeTest, KeysTypedAheadAreKeptInOrder) {
    // No pause separates the three keys. Accepted keys are kept, unlike the keys behind a refused
    // one.
    machine.type("12").key(Char('\r'));
    EXPECT_EQ(ReadKeyCode(ui, KeySet::Range('0', '9')), '1');
    EXPECT_EQ(ReadKeyCode(ui, KeySet::Range('0', '9')), '2');
    EXPECT_EQ(ReadKeyCode(ui, KeySet::Range('0', '9')), key::kEnter);
    EXPECT_TRUE(machine.sounds().empty());
}

// Inside a paste a character the caller does not take is skipped without a
// buzz and without throwing away the rest; after the paste, refusal is as usual.
TEST_F(ReadKeyCodeTest, APastedCharacterNotTakenIsSkipped) {
    // Inside the paste markers, '$' and 'x' are skipped silently. ui.pasting is still true after
    // '2' because the end marker has not been read yet.
    machine.key(platform::paste::kStart).type("$1x2").key(platform::paste::kEnd).type("y3");
    const KeySet digits = KeySet::Range('0', '9');
    EXPECT_EQ(ReadKeyCode(ui, digits), '1');
    EXPECT_TRUE(ui.pasting);
    EXPECT_EQ(ReadKeyCode(ui, digits), '2');
    EXPECT_TRUE(machine.sounds().empty());
    machine.pause(std::chrono::milliseconds(5)).type("4");
    // After the paste, 'y' is refused with a buzz and drops the '3' that came with it. The '4'
    // arrives after a pause and is read.
    EXPECT_EQ(ReadKeyCode(ui, digits), '4');  // y buzzed and took the 3 with it
    EXPECT_FALSE(ui.pasting);
    EXPECT_EQ(machine.sounds().size(), 1u);
}

TEST_F(ReadKeyCodeTest, ControlCharactersReachTheCallerAsTheirCodes) {
    machine.key(Char('\x01'));
    // KeySet{1} holds the single code 1, so control characters come through as their byte values.
    EXPECT_EQ(ReadKeyCode(ui, KeySet{1}), 1);
}

TEST_F(ReadKeyCodeTest, WaitingKeepsTheClockCurrentAndEndsWhenTheScriptDoes) {
    // The clock starts half a second before a minute boundary. A 3000 ms wait moves it to 01
    // seconds of the next minute, and the status clock must show that.
    machine.setNow(platform::DateTime{1996, 2, 3, 9, 5, 58, 500});
    machine.pause(std::chrono::milliseconds(3000)).key(Char('\r'));
    EXPECT_EQ(ReadKeyCode(ui, KeySet{}), key::kEnter);
    EXPECT_EQ(Text(73, 1, 8), "09:06:01");
    // Once the script is used up, ReadKeyCode throws ShutdownRequested instead of waiting.
    EXPECT_THROW(ReadKeyCode(ui, KeySet{}), platform::ShutdownRequested);
}

TEST_F(ReadKeyCodeTest, LockChangesShowWithoutAnyKeyBeingAccepted) {
    DrawMainFrame(ui, "");
    EXPECT_EQ(Text(64, 23, 6), std::string(6, '\xC4'));
    // The Caps lock change comes in the middle of a 3 s wait with no key pending. The box must
    // still appear while the wait goes on.
    machine.pause(std::chrono::milliseconds(1500)).setLocks(platform::lock::kCaps);
    machine.pause(std::chrono::milliseconds(1500)).key(Char('\r'));
    EXPECT_EQ(ReadKeyCode(ui, KeySet{}), key::kEnter);
    EXPECT_EQ(Text(64, 23, 6), "\xB4" "CAPS\xC3");
    EXPECT_EQ(ui.screen.at(65, 23).attr, ui.settings.attributes.status);
    // The intermediate frame showed the box while the wait went on.
    EXPECT_EQ(machine.screen()[22 * 80 + 64].ch, 'C');
}

TEST_F(ReadKeyCodeTest, InsKeyFlipsInsertModeAtTheNextRefresh) {
    DrawMainFrame(ui, "");
    EXPECT_FALSE(ui.insertMode);
    machine.key(Extended(scan::kIns)).pause(std::chrono::milliseconds(1)).key(Char('\r'));
    // Ins is returned to the caller even with an empty set. The mode flip and the INSERT box
    // appear only once a later refresh runs.
    EXPECT_EQ(ReadKeyCode(ui, KeySet{}), key::kIns);
    EXPECT_EQ(ReadKeyCode(ui, KeySet{}), key::kEnter);
    EXPECT_TRUE(ui.insertMode);
    EXPECT_EQ(Text(70, 23, 8), "\xB4" "INSERT\xC3");
}

TEST_F(ReadKeyCodeTest, OptionalSoundsObeySoundOn) {
    // With soundOn false, the three optional sounds record nothing. InvalidKeyBuzz and AlertBeep
    // still sound. The alert is two 800 Hz tones of 150 ms with a 25 ms silence between them.
    ui.settings.soundOn = false;
    ErrorSweep(ui);
    HelpOnSweep(ui);
    BarDownChirp(ui);
    EXPECT_TRUE(machine.sounds().empty());
    InvalidKeyBuzz(ui);
    AlertBeep(ui);
    ASSERT_EQ(machine.sounds().size(), 2u);
    EXPECT_EQ(machine.sounds()[1].tones,
              (std::vector<platform::Tone>{{800, 150}, {0, 25}, {800, 150}}));
}

// The error sweep has 42 tones and drops from 3000 to 1000 Hz between the 21st and 22nd tone.
// Help-on ends on 750 Hz for 30 ms. Help-off starts at 500 Hz for 50 ms and ends at 50 Hz for 5
// ms.
TEST_F(ReadKeyCodeTest, SweepSequences) {
    ErrorSweep(ui);
    HelpOnSweep(ui);
    HelpOffSweep(ui);
    const auto& s = machine.sounds();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].tones.size(), 42u);
    EXPECT_EQ(s[0].tones[20].hertz, 3000);
    EXPECT_EQ(s[0].tones[21].hertz, 1000);
    EXPECT_EQ(s[1].tones.front().hertz, 50);
    EXPECT_EQ(s[1].tones.back().hertz, 750);
    EXPECT_EQ(s[1].tones.back().milliseconds, 30);
    EXPECT_EQ(s[2].tones.front().hertz, 500);
    EXPECT_EQ(s[2].tones.front().milliseconds, 50);
    EXPECT_EQ(s[2].tones.back().hertz, 50);
    EXPECT_EQ(s[2].tones.back().milliseconds, 5);
}

}  // namespace
}  // namespace quorvane::ui
