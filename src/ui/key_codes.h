// KeyCodes: ordinary keys keep their character code; the extended keys of
// the PC keyboard are mapped to 130..157. A character from 128 up typed as
// text (an accented letter) is kept apart from those: its KeyCode is 256
// plus its code page 437 byte, so that an à (85h) never acts as F4 (133).
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace quorvane::ui {

using KeyCode = std::uint16_t;

namespace key {
inline constexpr KeyCode kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27;
inline constexpr KeyCode kF1 = 130, kF2 = 131, kF3 = 132, kF4 = 133, kF5 = 134, kF6 = 135,
                         kF7 = 136, kF8 = 137, kF9 = 138, kF10 = 139;
inline constexpr KeyCode kHome = 140, kEnd = 141, kCtrlHome = 142, kPgDn = 143, kPgUp = 144;
inline constexpr KeyCode kLeft = 145, kRight = 146, kCtrlLeft = 147, kCtrlRight = 148;
inline constexpr KeyCode kUp = 149, kDown = 150, kIns = 151, kDel = 152, kShiftTab = 153;
inline constexpr KeyCode kAltC = 154, kAltE = 155, kAltR = 156, kAltS = 157;
// The first KeyCode of the characters from 128 up typed as text.
inline constexpr KeyCode kTypedCharBase = 256;
// The start and end of a pasted text; in no key set.
inline constexpr KeyCode kPasteStart = 512, kPasteEnd = 513;
}  // namespace key

// The KeyCode of a character typed as text (a code page 437 byte).
constexpr KeyCode CharKey(std::uint8_t ch) {
    return ch < 0x80 ? ch : static_cast<KeyCode>(key::kTypedCharBase + ch);
}
constexpr KeyCode CharKey(char ch) { return CharKey(static_cast<std::uint8_t>(ch)); }
// The code page 437 byte of a character's KeyCode.
constexpr char CharOfKey(KeyCode code) { return static_cast<char>(code & 0xFF); }
// A character that a pasted text may type: space to tilde and 128 up.
constexpr bool IsPrintableKey(KeyCode code) {
    return (code >= 32 && code <= 126) || (code >= CharKey(std::uint8_t{0x80}) && code < key::kPasteStart);
}

// A set of KeyCodes.
class KeySet {
public:
    KeySet() = default;
    KeySet(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) add(k);
    }
    static KeySet Range(KeyCode first, KeyCode last) {
        KeySet s;
        for (unsigned k = first; k <= last; ++k) s.add(static_cast<KeyCode>(k));
        return s;
    }
    bool contains(KeyCode k) const { return k < kSize && bits_.test(k); }
    bool empty() const { return bits_.none(); }
    KeySet& add(KeyCode k) {
        if (k < kSize) bits_.set(k);
        return *this;
    }
    KeySet& remove(KeyCode k) {
        if (k < kSize) bits_.reset(k);
        return *this;
    }
    KeySet operator+(const KeySet& o) const { KeySet s; s.bits_ = bits_ | o.bits_; return s; }
    KeySet operator-(const KeySet& o) const { KeySet s; s.bits_ = bits_ & ~o.bits_; return s; }
    bool operator==(const KeySet&) const = default;

private:
    static constexpr std::size_t kSize = 512;  // bytes and the typed characters above them
    std::bitset<kSize> bits_;
};

// The default key sets that screens copy back at the top of every field pass.
KeySet DefaultEditKeys();
KeySet DefaultExitKeys();
KeySet DefaultInactiveFKeys();
// 32 to 125, and every character from 128 up typed as text.
KeySet DefaultAlphaChars();

// The KeyCode of an extended key's second byte; 0 for codes not in the table.
KeyCode MapExtendedKey(std::uint8_t extended);

// Upper-case folding of a key: a-z and the code page 437 lower-case letters,
// typed as text (an extended key is never folded).
KeyCode KeyUpCase(KeyCode code);

}  // namespace quorvane::ui
