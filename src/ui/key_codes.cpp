/*
 * Builds the default key sets that screens start from, and turns keyboard input into KeyCodes.
 * MapExtendedKey converts the second byte of an extended key into one of the codes 130 to 157 by
 * searching a table. KeyUpCase folds lower-case letters typed as text to upper case and leaves
 * every other code alone.
 */
#include "ui/key_codes.h"

#include <array>

namespace quorvane::ui {

KeySet DefaultEditKeys() {
    return {key::kBackspace, key::kF1, key::kHome, key::kEnd, key::kCtrlHome,
            key::kLeft, key::kRight, key::kIns, key::kDel};
}

KeySet DefaultExitKeys() {
    return KeySet{key::kTab, key::kEnter, key::kEsc, key::kPgDn, key::kPgUp, key::kCtrlLeft,
                  key::kCtrlRight, key::kUp, key::kDown, key::kShiftTab, key::kAltC,
                  key::kAltE, key::kAltR, key::kAltS} +
           KeySet::Range(key::kF2, key::kF10);
}

KeySet DefaultInactiveFKeys() { return KeySet::Range(key::kF2, key::kF10); }

KeySet DefaultAlphaChars() {
    // Spans 32 to 125, plus CharKey(0x80) = 384 through CharKey(0xFF) = 511, the last code a
    // KeySet can hold. The extended-key codes 130 to 157 fall in neither range, so no function key
    // counts as text.
    return KeySet::Range(32, 125) + KeySet::Range(CharKey(std::uint8_t{0x80}), CharKey(std::uint8_t{0xFF}));
}

namespace {
struct ExtendedKey {
    std::uint8_t extended;
    KeyCode code;
};

// Searched linearly, and the first match wins. Two different second bytes each lead to kCtrlLeft
// (115 and 178) and to kCtrlRight (116 and 180).
constexpr std::array<ExtendedKey, 30> kExtendedKeys{{
    {59, key::kF1}, {60, key::kF2}, {61, key::kF3}, {62, key::kF4}, {63, key::kF5},
    {64, key::kF6}, {65, key::kF7}, {66, key::kF8}, {67, key::kF9}, {68, key::kF10},
    {71, key::kHome}, {79, key::kEnd}, {119, key::kCtrlHome}, {81, key::kPgDn},
    {73, key::kPgUp}, {75, key::kLeft}, {77, key::kRight}, {115, key::kCtrlLeft},
    {178, key::kCtrlLeft}, {116, key::kCtrlRight}, {180, key::kCtrlRight}, {72, key::kUp},
    {80, key::kDown}, {82, key::kIns}, {83, key::kDel}, {15, key::kShiftTab},
    {46, key::kAltC}, {18, key::kAltE}, {19, key::kAltR}, {31, key::kAltS},
}};

// Upper-case letters of code page 437 0x81..0xA7, indexed from 0x81.
constexpr std::array<std::uint8_t, 0xA7 - 0x81 + 1> kUpperCp437{
    0x9A, 0x90, 0x41, 0x8E, 0x41, 0x8F, 0x80, 0x45, 0x45, 0x45, 0x49, 0x49, 0x49,  // 81..8D
    0x8E, 0x8F, 0x90, 0x92, 0x92, 0x4F, 0x99, 0x4F, 0x55, 0x55, 0x59, 0x99, 0x9A,  // 8E..9A
    0x9B, 0x9C, 0x9D, 0x9E, 0x9F,                                                  // 9B..9F
    0x41, 0x49, 0x4F, 0x55, 0xA5, 0xA5, 0x41, 0x4F,                                // A0..A7
};
}  // namespace

KeyCode MapExtendedKey(std::uint8_t extended) {
    for (const auto& k : kExtendedKeys)
        if (k.extended == extended) return k.code;
    // 0 is in none of the default key sets, so an unlisted extended key is rejected unless a
    // caller accepts 0 itself.
    return 0;
}

KeyCode KeyUpCase(KeyCode code) {
    if (code >= 'a' && code <= 'z') return static_cast<KeyCode>(code - 'a' + 'A');
    // Covers codes 385 to 423, so the index runs from 0 to 38, matching the table's 39 entries.
    // The table byte goes back through CharKey, so a result below 0x80 comes out as a plain code;
    // for example, 'b' (98) becomes 98 - 97 + 65 = 66.
    if (code >= CharKey(std::uint8_t{0x81}) && code <= CharKey(std::uint8_t{0xA7}))
        return CharKey(kUpperCp437[code - CharKey(std::uint8_t{0x81})]);
    return code;
}

}  // namespace quorvane::ui
