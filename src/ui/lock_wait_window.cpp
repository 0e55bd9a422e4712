/*
 * Implements the lock waiter that the platform calls while a shared file is locked. Each
 * KeepWaiting call counts one wait, opens the window on the third, then blocks up to one step for
 * a key. StopWaiting resets the count and removes the window, so the next lock starts quiet again.
 */
#include "ui/lock_wait_window.h"

#include <chrono>
#include <string>

#include "ui/key_codes.h"
#include "ui/keyboard.h"
#include "ui/scoped_window.h"

namespace quorvane::ui {

namespace {

constexpr std::chrono::milliseconds kStep{100};
// Waits before the window appears (about 0.3 seconds).
constexpr int kQuietWaits = 3;
constexpr Rect kWindow{10, 13, 9, 72};

}  // namespace

LockWaitWindow::LockWaitWindow(Ui& ui) : ui_(ui) {}

LockWaitWindow::~LockWaitWindow() = default;

const char* LockWaitWindow::WaitingText(platform::LockedFile file) {
    switch (file) {
        case platform::LockedFile::Clients: return "Another program is saving to the client file - waiting";
        case platform::LockedFile::Printers: return "Another program is saving to the printer file - waiting";
        case platform::LockedFile::Configuration:
            return "Another program is saving to the configuration file - waiting";
        case platform::LockedFile::FolderInUse: break;
    }
    return "Another program is using the program's files - waiting";
}

bool LockWaitWindow::KeepWaiting(platform::LockedFile file) {
    // Equality rather than >= opens the window once per wait; later calls keep it until
    // StopWaiting resets waits_.
    if (++waits_ == kQuietWaits) {
        window_ = std::make_unique<ScopedWindow>(ui_, kWindow, ui_.settings.attributes.help, 1);
        ui_.screen.CentreText(WaitingText(file), 11);
        ui_.screen.CentreText("Press Esc to give up; nothing will be changed.", 12);
        ui_.Present();
    }
    if (!ui_.machine.waitForKey(kStep)) return true;
    return ReadKey(ui_) != key::kEsc;
}

void LockWaitWindow::StopWaiting() {
    waits_ = 0;
    window_.reset();
    ui_.Present();
}

}  // namespace quorvane::ui
