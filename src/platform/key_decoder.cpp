#include "platform/key_decoder.h"

#include "platform/cp437.h"

namespace quorvane::platform {

namespace {
constexpr char32_t kEsc = 0x1B;
constexpr KeyEvent kEscKey{27, 0};
constexpr KeyEvent kUnknownKey{0, 0};
// Longer sequences are still read to their end but decode as unknown.
constexpr std::size_t kMaxSequence = 16;

bool IsParameterByte(char32_t c) { return c >= 0x30 && c <= 0x3F; }
}  // namespace

void KeyDecoder::feedChar(char32_t c, Millis now) {
    advance(now);
    if (!pending_.empty()) {
        feedPending(c, now);
    } else if (c == kEsc) {
        pending_ = "\x1b";
        lastInput_ = now;
    } else {
        emitChar(c);
    }
}

void KeyDecoder::feedKey(TermKey key, Millis now) {
    advance(now);
    if (!pending_.empty()) {
        // Esc just before a named key is Alt with that key, which the PC
        // keyboard does not offer; a sequence cut short by one is unknown.
        const bool altWithKey = pending_.size() == 1;
        pending_.clear();
        overlong_ = false;
        emit(kUnknownKey);
        if (altWithKey) return;
    }
    emit(PcKeyFor(key));
}

void KeyDecoder::feedPending(char32_t c, Millis now) {
    lastInput_ = now;
    if (pending_.size() == 1) {  // Esc alone so far
        if (c == '[' || c == 'O') {
            pending_.push_back(static_cast<char>(c));
            return;
        }
        pending_.clear();
        if (c == kEsc) {  // Esc typed twice: the first is a key, the second waits
            emit(kEscKey);
            pending_ = "\x1b";
            return;
        }
        if (c < 0x80) {
            const TermKey named = DecodeKeySequence(std::string{'\x1b', static_cast<char>(c)});
            if (named != TermKey::Unknown) {
                emit(PcKeyFor(named));
                return;
            }
        }
        emit(KeyEvent{0, AltScanCode(c)});
        return;
    }

    const bool linuxFunctionKey = pending_ == "\x1b[[";
    if (pending_ == "\x1b[" && c == '[') {
        pending_.push_back('[');
        return;
    }
    if (c < 0x20 || c > 0x7E) {
        // Not part of any sequence: the sequence was cut short. It counts as
        // one unknown key and the character is read afresh.
        pending_.clear();
        overlong_ = false;
        emit(kUnknownKey);
        feedChar(c, now);
        return;
    }
    if (!linuxFunctionKey && IsParameterByte(c)) {
        if (pending_.size() < kMaxSequence)
            pending_.push_back(static_cast<char>(c));
        else
            overlong_ = true;
        return;
    }
    pending_.push_back(static_cast<char>(c));
    completeSequence();
}

void KeyDecoder::completeSequence() {
    if (pending_ == "\x1b[200~") {
        emit(paste::kStart);
        pasting_ = true;
    } else if (pending_ == "\x1b[201~") {
        pasting_ = false;
        emit(paste::kEnd);
    } else if (overlong_) {
        emit(kUnknownKey);
    } else if (const auto keypad = KeypadCharacter(pending_)) {
        emitChar(static_cast<unsigned char>(*keypad));
    } else {
        emit(PcKeyFor(DecodeKeySequence(pending_)));
    }
    pending_.clear();
    overlong_ = false;
}

void KeyDecoder::expirePending() {
    if (pending_.size() == 1)
        emit(kEscKey);
    else if (pending_.size() == 2)  // ESC [ or ESC O and nothing more: Alt-[ or Alt-O
        emit(KeyEvent{0, AltScanCode(static_cast<unsigned char>(pending_[1]))});
    else
        emit(kUnknownKey);
    pending_.clear();
    overlong_ = false;
}

void KeyDecoder::advance(Millis now) {
    if (!pending_.empty() && now - lastInput_ >= kEscapeWindow) expirePending();
}

void KeyDecoder::finish() {
    if (!pending_.empty()) expirePending();
}

KeyEvent KeyDecoder::takeKey() {
    if (ready_.empty()) return KeyEvent{};
    const KeyEvent k = ready_.front();
    ready_.pop_front();
    return k;
}

std::optional<KeyDecoder::Millis> KeyDecoder::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return lastInput_ + kEscapeWindow;
}

void KeyDecoder::emit(KeyEvent k) {
    // A pasted text types its printable characters and nothing else: no
    // Enter, Tab, Esc or cursor key from it ever moves the program on.
    const bool printable = k.ch >= 0x20 && k.ch != 0x7F;
    if (pasting_ && !printable) return;
    ready_.push_back(k);
}

void KeyDecoder::emitChar(char32_t c) {
    if (c == 0) {
        emit(KeyEvent{0, 3});  // Ctrl-@, as the PC's Ctrl-2
    } else if (c == '\r' || c == '\n') {
        emit(KeyEvent{13, 0});
    } else if (c == '\b' || c == 0x7F) {
        emit(KeyEvent{8, 0});
    } else if (c < 0x20) {
        emit(KeyEvent{static_cast<std::uint8_t>(c), 0});  // Tab and the Ctrl letters
    } else if (const auto byte = cp437::FromUnicode(c); byte && *byte >= 0x20 && *byte != 0x7F) {
        emit(KeyEvent{*byte, 0});
    }
    // Characters the code page lacks (and its control-code glyphs) are dropped.
}

}  // namespace quorvane::platform
