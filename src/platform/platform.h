// The machine services the program rests on: the text screen, the keyboard,
// the speaker, the clock, sleeping, the memory probe and the printer ports.
// Application code reaches the machine only through this interface; the
// terminal backend drives a real terminal, the scripted backend serves tests.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace quorvane::platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// One screen cell: a code page 437 character and a PC text attribute
// (low nibble foreground, high nibble background, bright backgrounds).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

using Cells = std::array<Cell, kScreenColumns * kScreenRows>;

enum class CursorShape : std::uint8_t { Hidden = 1, Underline = 2, Block = 3 };

// What the backend shows: the cells plus the hardware cursor (1-based).
struct Frame {
    const Cells& cells;
    int cursorColumn;
    int cursorRow;
    CursorShape cursorShape;
};

// A key as the PC keyboard reports it: a non-zero character, or character 0
// followed by an extended (scan) code.
struct KeyEvent {
    std::uint8_t ch = 0;
    std::uint8_t ext = 0;
    bool operator==(const KeyEvent&) const = default;
};

// A pasted text arrives between these two markers (the terminal's
// bracketed paste); between them come printable characters only.
namespace paste {
inline constexpr KeyEvent kStart{0, 0xF0};
inline constexpr KeyEvent kEnd{0, 0xF1};
}  // namespace paste

// Lock states in the layout of the PC keyboard status byte:
// bit 7 Insert, bit 6 Caps Lock, bit 5 Num Lock, bit 4 Scroll Lock.
namespace lock {
inline constexpr std::uint8_t kInsert = 0x80;
inline constexpr std::uint8_t kCaps = 0x40;
inline constexpr std::uint8_t kNum = 0x20;
inline constexpr std::uint8_t kScroll = 0x10;
}  // namespace lock

struct DateTime {
    int year = 2000;  // four digits
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// One tone of a sound effect; frequency 0 is a pause.
struct Tone {
    int hertz;
    int milliseconds;
    bool operator==(const Tone&) const = default;
};

// How the output of a printer port ended (see Platform::endPrinter).
enum class PrinterEnd { Done, Failed, Running };

// Printer port status as the printer status query reports it.
struct PrinterStatus {
    bool selected = false;    // the destination could be opened and is on line
    bool outOfPaper = false;
};

// Thrown out of a key wait when the program must end now: the user closed
// the terminal or sent a termination signal, input ended, or a test's key
// script ran out. The shell catches it and leaves through the normal exit.
struct ShutdownRequested {
    int exitCode = 0;
};

// Thrown where a file operation fails in a way the program cannot go on
// from; the shell restores the terminal, reports "Runtime error N" and ends
// with exit code N.
struct RuntimeError {
    int code;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Shows the frame. Backends send only what changed since the last call.
    virtual void present(const Frame& frame) = 0;

    // Blocks until a key is waiting or the timeout passes; true when a key
    // is waiting. Throws ShutdownRequested when the program has to end.
    virtual bool waitForKey(std::chrono::milliseconds timeout) = 0;
    // True when a key is waiting; never blocks.
    virtual bool keyWaiting() = 0;
    // Takes the next waiting key; a key with ch == 0 and ext == 0 when none
    // waits. Taking the Ins key flips the Insert lock bit, as the PC keyboard
    // does by itself.
    virtual KeyEvent readKey() = 0;

    // True once for each request to leave the program made outside the
    // keys read (Ctrl-C at the terminal). The program asks its exit question.
    virtual bool takeLeaveRequest() { return false; }

    // Lock bits (see namespace lock).
    virtual std::uint8_t lockState() = 0;

    // Plays the tones in turn. `always` marks the effects that sound even on
    // a terminal without a tone generator (the refusal buzz and the alert).
    virtual void playTones(std::span<const Tone> tones, bool always) = 0;

    virtual DateTime now() = 0;
    virtual void sleepFor(std::chrono::milliseconds duration) = 0;

    // Size in bytes of the largest block of memory the program can still take.
    virtual std::size_t largestFreeBlock() = 0;

    // Printer ports 1 to 3 (LPT1..LPT3). A port is opened for one output and
    // closed at its end; bytes are written unchanged.
    virtual bool openPrinter(int port) = 0;
    virtual PrinterStatus printerStatus(int port) = 0;
    virtual bool writePrinter(int port, std::span<const std::uint8_t> bytes) = 0;
    virtual bool closePrinter(int port) = 0;
    // Closes the port as closePrinter() does, but waits for a print command
    // to end only up to `timeout`: Running while it has not. Called again,
    // it waits on; stopPrinter() ends the command instead.
    virtual PrinterEnd endPrinter(int port, std::chrono::milliseconds timeout) {
        (void)timeout;
        return closePrinter(port) ? PrinterEnd::Done : PrinterEnd::Failed;
    }
    virtual void stopPrinter(int port) { (void)port; }
};

}  // namespace quorvane::platform
