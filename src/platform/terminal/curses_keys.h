// Key codes of the curses library and the key each stands for. Besides the
// standard codes, the common escape sequences of other terminals are taught
// to curses at start-up (define_key), and the codes curses gave the
// terminal's own extended key capabilities (kLFT5 Ctrl-Left and the like)
// are looked up, so that the same keys decode under xterm, tmux, screen,
// rxvt and the Linux console.
#pragma once

#include <utility>
#include <vector>

#include "platform/key_decoder.h"

namespace quorvane::platform::terminal {

// The named key of a standard curses key code (KEY_F(1), KEY_HOME, ...);
// Unknown for other codes.
TermKey StandardCursesKey(int code);

class CursesKeys {
public:
    // Call once the curses screen exists and keypad mode is on.
    void learn();
    // The key of any code wget_wch returned with KEY_CODE_YES.
    TermKey keyFor(int code) const;

private:
    void bind(const char* sequence, TermKey key);

    std::vector<std::pair<int, TermKey>> learned_;
    int nextCode_ = 0;
};

}  // namespace quorvane::platform::terminal
