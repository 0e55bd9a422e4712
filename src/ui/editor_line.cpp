// The line editor behind text, whole-number and decimal fields.
//
// Invariants while a field is edited: 1 <= pos <= length, and pos never
// lies more than one place past the end of the text, so a typed character
// always lands on the text or right after it. In a decimal field the text
// holds at most one point.
#include <algorithm>

#include "ui/editor.h"
#include "ui/editor_help.h"
#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::ui {

namespace {

constexpr std::string_view kFullLine = "You cannot insert into a full input line.";
constexpr std::string_view kSignPresent = " A negative sign is already present. ";

class LineEditor {
public:
    LineEditor(Ui& ui, std::string& text, const KeySet& accepted, const LineField& field)
        : ui_(ui), text_(text), accepted_(accepted), f_(field), startText_(text) {}

    void Run() {
        Begin();
        for (;;) {
            ui_.lastKey = ReadKeyCode(ui_, accepted_);
            const KeyCode key = ui_.lastKey;
            if (key == key::kIns) continue;  // Ins does not count as the first key
            Dispatch(key);
            started_ = true;
            if (ui_.exitKeys.contains(ui_.lastKey)) break;
        }
        CloseFieldHelp(ui_);
        ui_.screen.PaintAttr(f_.column, f_.row, ui_.settings.attributes.field, f_.length);
    }

private:
    int Size() const { return static_cast<int>(text_.size()); }
    bool DecimalMode() const { return f_.decimals > 0; }
    bool HasPoint() const { return text_.find('.') != std::string::npos; }
    bool Full() const { return Size() >= f_.length; }

    void Begin() {
        ui_.screen.MoveCursor(f_.column, f_.row);
        Redraw(f_.length + f_.extra);
        ui_.screen.PaintAttr(f_.column, f_.row, ui_.settings.attributes.edit, f_.length);
        OpenFieldHelp(ui_);
    }

    // Writes the text from the field's first cell and blanks the cells after
    // it up to `cells` cells; a text longer than the field is not spilled
    // onto its neighbours.
    void Redraw(int cells) {
        const int shown = std::min(Size(), cells);
        ui_.screen.WriteText(std::string_view(text_).substr(0, static_cast<std::size_t>(shown)),
                             f_.column, f_.row);
        if (shown < cells)
            ui_.screen.WriteText(std::string(static_cast<std::size_t>(cells - shown), ' '),
                                 f_.column + shown, f_.row);
    }
    void Redraw() { Redraw(f_.length); }

    void MoveTo(int pos) {
        pos_ = pos;
        ui_.screen.MoveCursor(f_.column + pos_ - 1, f_.row);
    }

    void Dispatch(KeyCode key) {
        if (key == key::kCtrlHome)
            Restore();
        else if (DecimalMode() && key == '.')
            DecimalPoint();
        else if (accepted_ != ui_.alphaChars && key == '-')
            Minus();
        else if ((accepted_ + ui_.editKeys).contains(key))
            KeyHandler(key);
    }

    void KeyHandler(KeyCode key) {
        switch (key) {
        case key::kBackspace:
            if (pos_ == 1) {
                InvalidKeyBuzz(ui_);
            } else {
                pos_ -= 1;
                Delete();
                MoveTo(pos_);
            }
            break;
        case key::kF1: ToggleHelp(ui_); break;
        case key::kHome: MoveTo(1); break;
        case key::kEnd: MoveTo(std::min(Size() + 1, f_.length)); break;
        case key::kLeft:
            if (pos_ == 1) ui_.lastKey = key::kCtrlLeft;
            else MoveTo(pos_ - 1);
            break;
        case key::kRight:
            if (pos_ == f_.length || pos_ > Size()) ui_.lastKey = key::kCtrlRight;
            else MoveTo(pos_ + 1);
            break;
        case key::kDel: Delete(); break;
        default:
            if (accepted_.contains(key)) CharacterKey(CharOfKey(key));
            break;
        }
    }

    void Delete() {
        if (text_.empty()) return;
        if (pos_ <= Size()) text_.erase(static_cast<std::size_t>(pos_ - 1), 1);
        Redraw();
    }

    // Handles a typed character; false when it could not be placed.
    bool CharacterKey(char c) {
        // A pasted text fills the field up to its last cell and stops there.
        if (!ui_.pasting) pasteFilled_ = false;
        if (ui_.pasting && (pasteFilled_ || (ui_.insertMode && Full() && pos_ < f_.length))) return false;
        const bool atLastCell = pos_ == f_.length;
        if (!started_ && f_.eraseOnFirstKey) {
            text_.clear();
            Redraw();
        }
        const bool placed = ui_.insertMode ? Insert(c) : (Overwrite(c), true);
        if (placed && DecimalMode() && c >= '0' && c <= '9') AutoPoint();
        if (placed && atLastCell && ui_.pasting) pasteFilled_ = true;
        return placed;
    }

    void PutAt(int pos, char c) {
        if (pos > Size()) text_.resize(static_cast<std::size_t>(pos), ' ');
        text_[static_cast<std::size_t>(pos - 1)] = c;
    }

    void Overwrite(char c) {
        PutAt(pos_, c);
        Redraw();
        if (pos_ < f_.length) MoveTo(pos_ + 1);
    }

    bool Insert(char c) {
        if (pos_ == f_.length) {  // the last cell is replaced, even when inserting
            PutAt(pos_, c);
            Redraw();
            return true;
        }
        if (Full()) {
            ShowErrorLine(ui_, kFullLine, 1);
            return false;
        }
        text_.insert(std::min(static_cast<std::size_t>(pos_ - 1), text_.size()), 1, c);
        Redraw();
        MoveTo(pos_ + 1);
        return true;
    }

    void Minus() {
        if (!f_.negativeAllowed) return;
        if (text_.find('-') != std::string::npos) {
            ShowErrorLine(ui_, kSignPresent, 1);
            return;
        }
        if (Full()) {
            ShowErrorLine(ui_, kFullLine, 1);
            return;
        }
        text_.insert(text_.begin(), '-');
        Redraw();
        // The cursor follows the text it stood on but never leaves the field.
        MoveTo(std::min(pos_ + 1, f_.length));
    }

    // The point may be typed at positions 2 to length - decimals; a point
    // already in the text moves to the new place, and exactly `decimals`
    // characters follow it afterwards.
    void DecimalPoint() {
        if (pos_ == 1 || pos_ > f_.length - f_.decimals) {
            InvalidKeyBuzz(ui_);
            return;
        }
        const std::string before = text_;
        const int startPos = pos_;
        const std::size_t oldPoint = text_.find('.');
        if (oldPoint != std::string::npos) {
            text_.erase(oldPoint, 1);
            // The text moved left under the cursor; stay on or after its end.
            MoveTo(std::min(pos_, Size() + 1));
        }
        if (!CharacterKey('.')) {
            // A full line refused the point: keep every typed digit.
            text_ = before;
            Redraw();
            MoveTo(startPos);
            return;
        }
        text_.resize(static_cast<std::size_t>(pos_ - 1 + f_.decimals), '0');
        Redraw();
    }

    // Once the integer part fills the field, the point and zero decimals are
    // added so the user types on into the decimals.
    void AutoPoint() {
        if (HasPoint() || f_.length - Size() != f_.decimals + 1) return;
        if (pos_ == Size() + 1) MoveTo(pos_ + 1);
        text_ += '.';
        text_.append(static_cast<std::size_t>(f_.decimals), '0');
        Redraw();
    }

    void Restore() {
        text_ = startText_;
        Redraw();
        MoveTo(1);
    }

    Ui& ui_;
    std::string& text_;
    const KeySet& accepted_;
    const LineField f_;
    const std::string startText_;
    int pos_ = 1;
    bool started_ = false;
    bool pasteFilled_ = false;  // the current paste has reached the last cell
};

}  // namespace

void EditLine(Ui& ui, std::string& text, const KeySet& accepted, const LineField& field) {
    LineEditor(ui, text, accepted, field).Run();
}

}  // namespace quorvane::ui
