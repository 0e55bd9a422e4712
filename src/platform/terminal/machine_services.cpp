// Lock states, the speaker, the clock, sleeping and the memory probe of
// the terminal platform.
#include <curses.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <ctime>

#include "platform/terminal/memory_probe.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/terminal_signals.h"

namespace quorvane::platform {

namespace {
// The PC timer's input clock; the speaker's divisor for f Hz is this / f.
constexpr long kClockTickRate = 1193180;
}  // namespace

// Insert reflects insert_, which readKey toggles. Caps, Num and Scroll are read only on a console
// where KDGKBLED worked at start; if the ioctl fails now, just the Insert bit is returned.
std::uint8_t TerminalPlatform::lockState() {
    std::uint8_t state = insert_ ? lock::kInsert : 0;
    char flags = 0;
    if (consoleLocks_ && ::ioctl(STDIN_FILENO, KDGKBLED, &flags) == 0) {
        if (flags & K_CAPSLOCK) state |= lock::kCaps;
        if (flags & K_NUMLOCK) state |= lock::kNum;
        if (flags & K_SCROLLLOCK) state |= lock::kScroll;
    }
    return state;
}

// Without a speaker, a plain beep stands in, and only when always is set. A tone of 0 Hz is a
// rest. The speaker is silenced after the loop whether the tones ran out or a termination signal
// cut them short, which is why pause may not throw here.
void TerminalPlatform::playTones(std::span<const Tone> tones, bool always) {
    if (!active_) return;
    if (!speaker_) {
        if (always) beep();
        return;
    }
    for (const Tone& tone : tones) {
        ::ioctl(STDIN_FILENO, KIOCSOUND, tone.hertz > 0 ? kClockTickRate / tone.hertz : 0);
        if (!pause(std::chrono::milliseconds(tone.milliseconds), false)) break;
    }
    ::ioctl(STDIN_FILENO, KIOCSOUND, 0);
}

DateTime TerminalPlatform::now() {
    using namespace std::chrono;
    const auto t = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(t);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // Milliseconds since the epoch; before the epoch the remainder below is negative, so adding
    // 1000 and reducing again keeps it in 0..999 (-1500 gives -500, then 500).
    const auto sinceEpoch = duration_cast<milliseconds>(t.time_since_epoch()).count();
    DateTime out;
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = std::min(local.tm_sec, 59);  // a leap second shows as :59
    out.millisecond = static_cast<int>(((sinceEpoch % 1000) + 1000) % 1000);
    return out;
}

void TerminalPlatform::sleepFor(std::chrono::milliseconds duration) {
    // After restore() it throws at once instead of sleeping.
    if (!active_) throw ShutdownRequested{0};
    pause(duration, true);
}

// With mayThrow set, serviceSignals throws on a termination signal, so the false return is reached
// only when mayThrow is false.
bool TerminalPlatform::pause(std::chrono::milliseconds duration, bool mayThrow) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + duration;
    for (;;) {
        serviceSignals(mayThrow);
        if (signals_->terminationSignal() != 0) return false;
        // Recomputed on each wake, since a signal ends the wait early. Rounding up makes 0.4 ms
        // left wait 1 ms instead of spinning on a zero wait.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return true;
        signals_->wait(-1, left);
    }
}

std::size_t TerminalPlatform::largestFreeBlock() { return terminal::ProbeFreeMemory(); }

}  // namespace quorvane::platform
