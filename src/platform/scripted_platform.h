// The platform for tests: keys come from a script, the clock moves only when
// the program waits, and everything the program shows, sounds or prints is
// kept for the test to read. When the script runs out the next key wait ends
// the program (ShutdownRequested), so a test can never hang.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace quorvane::platform {

// Extended (scan) codes of the PC keyboard, for writing scripts.
namespace scan {
inline constexpr std::uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64,
                              kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68;
inline constexpr std::uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77,
                              kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr std::uint8_t kShiftTab = 15, kAltC = 46, kAltE = 18, kAltR = 19, kAltS = 31;
inline constexpr std::uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlHome = 119;
inline constexpr std::uint8_t kAltA = 30;
}  // namespace scan

inline KeyEvent Char(char c) { return KeyEvent{static_cast<std::uint8_t>(c), 0}; }
inline KeyEvent Extended(std::uint8_t code) { return KeyEvent{0, code}; }

struct RecordedSound {
    std::vector<Tone> tones;
    bool always;
};

class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform();

    // Script building: keys, typed text, pauses and lock changes, in order.
    ScriptedPlatform& key(KeyEvent k);
    ScriptedPlatform& type(std::string_view text);
    ScriptedPlatform& pause(std::chrono::milliseconds d);
    ScriptedPlatform& setLocks(std::uint8_t bits);
    // A request to leave (Ctrl-C at a terminal) at this point of the script.
    ScriptedPlatform& leaveRequest();

    void setNow(const DateTime& t);
    void setLargestFreeBlock(std::size_t bytes) { freeBlock_ = bytes; }
    bool scriptFinished() const { return script_.empty(); }

    // What the program produced.
    const Cells& screen() const { return shown_; }
    std::string rowText(int row) const;  // characters of a row, code page 437 bytes
    std::uint8_t attrAt(int column, int row) const;
    int cursorColumn() const { return cursorColumn_; }
    int cursorRow() const { return cursorRow_; }
    CursorShape cursorShape() const { return cursorShape_; }
    int presentCount() const { return presents_; }
    // True when any frame presented so far held the text on one row.
    bool everShown(std::string_view text) const;
    const std::vector<RecordedSound>& sounds() const { return sounds_; }
    void clearSounds() { sounds_.clear(); }
    std::vector<std::uint8_t> printed(int port) const;
    void setPrinterOnLine(int port, bool onLine) { printerOnLine_[port] = onLine; }
    // The port's print command never ends by itself: endPrinter() lets the
    // time pass and reports it running until stopPrinter().
    void setPrintCommandHangs(int port) { commandHangs_[port] = true; }
    bool printCommandStopped(int port) const { return commandStopped_.count(port) != 0; }

    // Platform
    void present(const Frame& frame) override;
    bool waitForKey(std::chrono::milliseconds timeout) override;
    bool keyWaiting() override;
    KeyEvent readKey() override;
    bool takeLeaveRequest() override;
    std::uint8_t lockState() override;
    void playTones(std::span<const Tone> tones, bool always) override;
    DateTime now() override;
    void sleepFor(std::chrono::milliseconds duration) override;
    std::size_t largestFreeBlock() override { return freeBlock_; }
    bool openPrinter(int port) override;
    PrinterStatus printerStatus(int port) override;
    bool writePrinter(int port, std::span<const std::uint8_t> bytes) override;
    bool closePrinter(int port) override;
    PrinterEnd endPrinter(int port, std::chrono::milliseconds timeout) override;
    void stopPrinter(int port) override;

private:
    struct Pause {
        std::chrono::milliseconds left;
    };
    struct Locks {
        std::uint8_t bits;
    };
    struct LeaveRequest {};
    using Step = std::variant<KeyEvent, Pause, Locks, LeaveRequest>;

    void advance(std::chrono::milliseconds d);
    void applyLockSteps();

    std::deque<Step> script_;
    std::chrono::milliseconds clock_{0};  // since the start date below
    DateTime start_;
    std::uint8_t locks_ = 0;
    bool leaveRequested_ = false;
    std::size_t freeBlock_ = 400000;
    Cells shown_{};
    int cursorColumn_ = 1, cursorRow_ = 1;
    CursorShape cursorShape_ = CursorShape::Underline;
    int presents_ = 0;
    std::vector<std::string> shownRows_;  // every distinct row ever presented
    std::vector<RecordedSound> sounds_;
    std::map<int, std::vector<std::uint8_t>> printed_;
    std::map<int, bool> printerOnLine_;
    std::map<int, bool> printerOpen_;
    std::map<int, bool> commandHangs_;
    std::map<int, bool> commandStopped_;
};

}  // namespace quorvane::platform
