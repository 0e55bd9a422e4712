/*
 * Implements the Platform for tests from a queue of script steps: keys, pauses, lock changes and
 * leave requests. waitForKey, keyWaiting and readKey consume the queue from the front, and lock
 * steps at the front are applied before each look. The clock is a millisecond count added to a
 * start date, moved only by pauses that waitForKey passes through and by sleepFor. present,
 * playTones and the printer calls record what the program produced in member fields the test then
 * reads. Printers are simulated per port through maps, so a port never configured counts as on
 * line.
 */
#include "platform/scripted_platform.h"

#include <algorithm>

namespace quorvane::platform {

namespace {
using std::chrono::milliseconds;

// Turns the start date into a millisecond time point, adds the elapsed time and splits the result
// back into a date and time of day. For example, 1996-02-03 09:05:30.000 plus 15 hours gives
// 1996-02-04 00:05:30.000.
DateTime AddTime(const DateTime& start, milliseconds elapsed) {
    using namespace std::chrono;
    const sys_days startDay{year{start.year} / month{static_cast<unsigned>(start.month)} /
                            day{static_cast<unsigned>(start.day)}};
    const auto startTime = startDay + hours{start.hour} + minutes{start.minute} +
                           seconds{start.second} + milliseconds{start.millisecond};
    const auto t = startTime + elapsed;
    const auto dayPart = floor<days>(t);
    const year_month_day ymd{dayPart};
    const hh_mm_ss<milliseconds> hms{floor<milliseconds>(t - dayPart)};
    DateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(hms.hours().count());
    out.minute = static_cast<int>(hms.minutes().count());
    out.second = static_cast<int>(hms.seconds().count());
    out.millisecond = static_cast<int>(hms.subseconds().count());
    return out;
}
}  // namespace

ScriptedPlatform::ScriptedPlatform() {
    // A fixed start date makes now() the same in every test run until setNow or a pause moves it.
    start_ = DateTime{1996, 2, 3, 9, 5, 30, 0};
}

ScriptedPlatform& ScriptedPlatform::key(KeyEvent k) {
    script_.emplace_back(k);
    return *this;
}

ScriptedPlatform& ScriptedPlatform::type(std::string_view text) {
    for (char c : text) key(Char(c));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::pause(milliseconds d) {
    script_.emplace_back(Pause{d});
    return *this;
}

ScriptedPlatform& ScriptedPlatform::setLocks(std::uint8_t bits) {
    script_.emplace_back(Locks{bits});
    return *this;
}

ScriptedPlatform& ScriptedPlatform::leaveRequest() {
    script_.emplace_back(LeaveRequest{});
    return *this;
}

bool ScriptedPlatform::takeLeaveRequest() {
    // A request is reported once; the next call returns false until the script holds another.
    const bool requested = leaveRequested_;
    leaveRequested_ = false;
    return requested;
}

void ScriptedPlatform::setNow(const DateTime& t) {
    start_ = t;
    // Resetting the clock makes now() return exactly `t` until time next passes.
    clock_ = milliseconds{0};
}

std::string ScriptedPlatform::rowText(int row) const {
    std::string text;
    for (int c = 0; c < kScreenColumns; ++c)
        text.push_back(static_cast<char>(shown_[static_cast<std::size_t>((row - 1) * kScreenColumns + c)].ch));
    return text;
}

bool ScriptedPlatform::everShown(std::string_view text) const {
    return std::any_of(shownRows_.begin(), shownRows_.end(),
                       [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

std::uint8_t ScriptedPlatform::attrAt(int column, int row) const {
    // Both the column and the row are counted from 1.
    return shown_[static_cast<std::size_t>((row - 1) * kScreenColumns + column - 1)].attr;
}

std::vector<std::uint8_t> ScriptedPlatform::printed(int port) const {
    const auto it = printed_.find(port);
    return it == printed_.end() ? std::vector<std::uint8_t>{} : it->second;
}

void ScriptedPlatform::present(const Frame& frame) {
    shown_ = frame.cells;
    cursorColumn_ = frame.cursorColumn;
    cursorRow_ = frame.cursorRow;
    cursorShape_ = frame.cursorShape;
    ++presents_;
    // Each row of each frame is added unless an identical row is already held, so everShown can
    // find text that has since been overwritten.
    for (int row = 1; row <= kScreenRows; ++row) {
        std::string text = rowText(row);
        if (std::find(shownRows_.begin(), shownRows_.end(), text) == shownRows_.end())
            shownRows_.push_back(std::move(text));
    }
}

void ScriptedPlatform::applyLockSteps() {
    while (!script_.empty() && std::holds_alternative<Locks>(script_.front())) {
        // The Insert bit is taken from the current state and all other bits from the step, so a
        // script cannot set Insert; only the Ins key in readKey toggles it.
        locks_ = static_cast<std::uint8_t>((locks_ & lock::kInsert) |
                                           (std::get<Locks>(script_.front()).bits & ~lock::kInsert));
        script_.pop_front();
    }
}

bool ScriptedPlatform::waitForKey(milliseconds timeout) {
    applyLockSteps();
    // An empty script ends the program, so a test whose keys run out cannot hang.
    if (script_.empty()) throw ShutdownRequested{0};
    if (std::holds_alternative<KeyEvent>(script_.front())) return true;
    if (std::holds_alternative<Locks>(script_.front())) return false;
    if (std::holds_alternative<LeaveRequest>(script_.front())) {
        // A leave request passes no time and is consumed here, where takeLeaveRequest can then see
        // it.
        leaveRequested_ = true;
        script_.pop_front();
        return false;
    }
    auto& pause = std::get<Pause>(script_.front());
    // A wait of zero still passes 1 ms, so polling loops make progress through a pause. For
    // example, a 500 ms pause with 200 ms waits passes 200, 200 and then 100.
    const milliseconds step = std::min(pause.left, std::max(timeout, milliseconds{1}));
    advance(step);
    pause.left -= step;
    if (pause.left <= milliseconds{0}) script_.pop_front();
    applyLockSteps();
    // True only when the pause ran out and a key comes next.
    return !script_.empty() && std::holds_alternative<KeyEvent>(script_.front());
}

bool ScriptedPlatform::keyWaiting() {
    applyLockSteps();
    return !script_.empty() && std::holds_alternative<KeyEvent>(script_.front());
}

KeyEvent ScriptedPlatform::readKey() {
    // Without a key waiting, a default KeyEvent is returned and the script is left as it is.
    if (!keyWaiting()) return KeyEvent{};
    const KeyEvent k = std::get<KeyEvent>(script_.front());
    script_.pop_front();
    // The Ins key flips the Insert lock, as a real keyboard does.
    if (k.ch == 0 && k.ext == scan::kIns) locks_ ^= lock::kInsert;
    return k;
}

std::uint8_t ScriptedPlatform::lockState() {
    applyLockSteps();
    return locks_;
}

void ScriptedPlatform::playTones(std::span<const Tone> tones, bool always) {
    sounds_.push_back(RecordedSound{std::vector<Tone>(tones.begin(), tones.end()), always});
}

DateTime ScriptedPlatform::now() { return AddTime(start_, clock_); }

// Only the clock moves; no real time passes.
void ScriptedPlatform::sleepFor(milliseconds duration) { advance(duration); }

void ScriptedPlatform::advance(milliseconds d) { clock_ += d; }

bool ScriptedPlatform::openPrinter(int port) {
    const auto it = printerOnLine_.find(port);
    // A port the test never configured counts as on line.
    const bool onLine = it == printerOnLine_.end() || it->second;
    printerOpen_[port] = onLine;
    return onLine;
}

PrinterStatus ScriptedPlatform::printerStatus(int port) {
    const auto it = printerOnLine_.find(port);
    return PrinterStatus{it == printerOnLine_.end() || it->second, false};
}

bool ScriptedPlatform::writePrinter(int port, std::span<const std::uint8_t> bytes) {
    // Writes succeed only between a successful openPrinter and the close. An unknown port gets a
    // closed entry here.
    if (!printerOpen_[port]) return false;
    auto& out = printed_[port];
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}

PrinterEnd ScriptedPlatform::endPrinter(int port, milliseconds timeout) {
    if (commandHangs_[port]) {
        printerOpen_[port] = false;
        // This may throw ShutdownRequested when the script is empty, which ends the program
        // instead of looping forever.
        waitForKey(timeout);  // the script's time passes; its end ends the program
        return PrinterEnd::Running;
    }
    return closePrinter(port) ? PrinterEnd::Done : PrinterEnd::Failed;
}

void ScriptedPlatform::stopPrinter(int port) {
    commandHangs_[port] = false;
    commandStopped_[port] = true;
}

bool ScriptedPlatform::closePrinter(int port) {
    const bool wasOpen = printerOpen_[port];
    // Closing twice returns true only the first time.
    printerOpen_[port] = false;
    return wasOpen;
}

}  // namespace quorvane::platform
