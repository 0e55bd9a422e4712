// KeyCodes: one byte per key. Ordinary keys keep their character code;
// the extended keys of the PC keyboard are mapped to 130..157.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace quorvane::ui {

using KeyCode = std::uint8_t;

namespace key {
inline constexpr KeyCode kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27;
inline constexpr KeyCode kF1 = 130, kF2 = 131, kF3 = 132, kF4 = 133, kF5 = 134, kF6 = 135,
                         kF7 = 136, kF8 = 137, kF9 = 138, kF10 = 139;
inline constexpr KeyCode kHome = 140, kEnd = 141, kCtrlHome = 142, kPgDn = 143, kPgUp = 144;
inline constexpr KeyCode kLeft = 145, kRight = 146, kCtrlLeft = 147, kCtrlRight = 148;
inline constexpr KeyCode kUp = 149, kDown = 150, kIns = 151, kDel = 152, kShiftTab = 153;
inline constexpr KeyCode kAltC = 154, kAltE = 155, kAltR = 156, kAltS = 157;
}  // namespace key

// A set of KeyCodes.
class KeySet {
public:
    KeySet() = default;
    KeySet(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) bits_.set(k);
    }
    static KeySet Range(KeyCode first, KeyCode last) {
        KeySet s;
        for (unsigned k = first; k <= last; ++k) s.bits_.set(k);
        return s;
    }
    bool contains(KeyCode k) const { return bits_.test(k); }
    bool empty() const { return bits_.none(); }
    KeySet& add(KeyCode k) { bits_.set(k); return *this; }
    KeySet& remove(KeyCode k) { bits_.reset(k); return *this; }
    KeySet operator+(const KeySet& o) const { KeySet s; s.bits_ = bits_ | o.bits_; return s; }
    KeySet operator-(const KeySet& o) const { KeySet s; s.bits_ = bits_ & ~o.bits_; return s; }
    bool operator==(const KeySet&) const = default;

private:
    std::bitset<256> bits_;
};

// The default key sets that screens copy back at the top of every field pass.
KeySet DefaultEditKeys();
KeySet DefaultExitKeys();
KeySet DefaultInactiveFKeys();
KeySet DefaultAlphaChars();

// The KeyCode of an extended key's second byte; 0 for codes not in the table.
KeyCode MapExtendedKey(std::uint8_t extended);

// Upper-case folding of a key: a-z and the code page 437 lower-case letters.
KeyCode KeyUpCase(KeyCode code);

}  // namespace quorvane::ui
