// A terminal emulated in memory (libvterm): bytes a program writes go in,
// the screen a person would see comes out cell by cell. Used by the writer
// tests and the terminal output benchmark.
#pragma once

#include <vterm.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace quorvane::testing {

// Only the first character of a cell is kept, along with both colours as libvterm holds them and
// the bold and reverse attributes; other attributes are dropped.
struct EmulatedCell {
    char32_t ch = ' ';
    VTermColor fg{};
    VTermColor bg{};
    bool bold = false;
    bool reverse = false;
};

inline bool SameColour(const VTermColor& a, const VTermColor& b) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&a) != VTERM_COLOR_IS_DEFAULT_FG(&b)) return false;
    if (VTERM_COLOR_IS_DEFAULT_BG(&a) != VTERM_COLOR_IS_DEFAULT_BG(&b)) return false;
    // Once both default flags agree and a is a default colour, the stored values are not compared.
    if (VTERM_COLOR_IS_DEFAULT_FG(&a) || VTERM_COLOR_IS_DEFAULT_BG(&a)) return true;
    if (VTERM_COLOR_IS_RGB(&a) != VTERM_COLOR_IS_RGB(&b)) return false;
    if (VTERM_COLOR_IS_RGB(&a))
        return a.rgb.red == b.rgb.red && a.rgb.green == b.rgb.green && a.rgb.blue == b.rgb.blue;
    // Neither colour is RGB, so both are indexed and only the palette index counts.
    return a.indexed.idx == b.indexed.idx;
}

inline bool operator==(const EmulatedCell& a, const EmulatedCell& b) {
    return a.ch == b.ch && SameColour(a.fg, b.fg) && SameColour(a.bg, b.bg) && a.bold == b.bold &&
           a.reverse == b.reverse;
}

// Bytes of the UTF-8 form of c.
inline int Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

class EmulatedTerminal {
public:
    // UTF-8 input is switched on before any bytes are fed. The callbacks carry `this`, so the
    // object must not move, which is why copying is deleted. The alternate screen is enabled, and
    // a hard reset leaves the screen blank.
    EmulatedTerminal(int rowCount, int columnCount) : rows_(rowCount), columns_(columnCount) {
        vt_ = vterm_new(rowCount, columnCount);
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        callbacks_.settermprop = &EmulatedTerminal::OnProperty;
        vterm_screen_set_callbacks(screen_, &callbacks_, this);
        vterm_screen_enable_altscreen(screen_, 1);
        vterm_screen_reset(screen_, 1);
    }
    // The screen belongs to vt_, so freeing vt_ alone releases both.
    ~EmulatedTerminal() { vterm_free(vt_); }
    EmulatedTerminal(const EmulatedTerminal&) = delete;
    EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

    void feed(std::string_view bytes) {
        if (!bytes.empty()) vterm_input_write(vt_, bytes.data(), bytes.size());
    }
    // The stored size bounds the loops of snapshot, rowText and shows, so it must follow the
    // emulator's size.
    void resize(int rowCount, int columnCount) {
        rows_ = rowCount;
        columns_ = columnCount;
        vterm_set_size(vt_, rowCount, columnCount);
    }
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // Row and column are zero-based, as libvterm counts them.
    EmulatedCell cell(int row, int column) const {
        VTermScreenCell c{};
        vterm_screen_get_cell(screen_, VTermPos{row, column}, &c);
        EmulatedCell out;
        // A cell that was never written holds character 0, which reads as a space here, so it
        // compares equal to a written blank.
        out.ch = c.chars[0] == 0 ? U' ' : static_cast<char32_t>(c.chars[0]);
        out.fg = c.fg;
        out.bg = c.bg;
        out.bold = c.attrs.bold != 0;
        out.reverse = c.attrs.reverse != 0;
        return out;
    }
    // Cells come out row by row, in the same order as a frame's cell array.
    std::vector<EmulatedCell> snapshot() const {
        std::vector<EmulatedCell> cells;
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c) cells.push_back(cell(r, c));
        return cells;
    }
    // The text of one row, UTF-8, trailing blanks kept.
    std::string rowText(int row) const {
        std::string text;
        for (int c = 0; c < columns_; ++c) platform::cp437::AppendUtf8(text, cell(row, c).ch);
        return text;
    }
    // Matches only within a single row; text split across two rows is not found.
    bool shows(std::string_view text) const {
        for (int r = 0; r < rows_; ++r)
            if (rowText(r).find(text) != std::string::npos) return true;
        return false;
    }
    VTermPos cursor() const {
        VTermPos pos{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
        return pos;
    }
    bool cursorVisible() const { return cursorVisible_; }
    int cursorShape() const { return cursorShape_; }
    bool cursorBlinks() const { return cursorBlink_; }
    bool altScreen() const { return altScreen_; }


private:
    // Only four properties are recorded and the rest are ignored. Returning 1 tells libvterm that
    // the property was handled.
    static int OnProperty(VTermProp prop, VTermValue* value, void* user) {
        auto* self = static_cast<EmulatedTerminal*>(user);
        if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = value->boolean != 0;
        if (prop == VTERM_PROP_CURSORSHAPE) self->cursorShape_ = value->number;
        if (prop == VTERM_PROP_CURSORBLINK) self->cursorBlink_ = value->boolean != 0;
        if (prop == VTERM_PROP_ALTSCREEN) self->altScreen_ = value->boolean != 0;
        return 1;
    }

    int rows_;
    int columns_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    VTermScreenCallbacks callbacks_{};
    // These starting values hold until the terminal reports a change through OnProperty.
    bool cursorVisible_ = true;
    int cursorShape_ = VTERM_PROP_CURSORSHAPE_BLOCK;
    bool cursorBlink_ = true;
    bool altScreen_ = false;
};

}  // namespace quorvane::testing
