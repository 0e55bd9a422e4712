// Waiting on the screen while another program holds the lock of a shared
// file: nothing for the first moment (most changes take milliseconds), then
// a small window that names the file, until the lock comes free or the user
// gives up with Esc. Keys other than Esc are read and dropped, so that a
// key typed in the meantime cannot act on a screen the user is not seeing.
#pragma once

#include <memory>

#include "platform/file_lock.h"
#include "ui/ui.h"

namespace quorvane::ui {

class ScopedWindow;

class LockWaitWindow : public platform::LockWaiter {
public:
    explicit LockWaitWindow(Ui& ui);
    ~LockWaitWindow() override;
    LockWaitWindow(const LockWaitWindow&) = delete;
    LockWaitWindow& operator=(const LockWaitWindow&) = delete;

    bool KeepWaiting(platform::LockedFile file) override;
    void StopWaiting() override;

    // The window's first line for each file.
    static const char* WaitingText(platform::LockedFile file);

private:
    Ui& ui_;
    int waits_ = 0;
    std::unique_ptr<ScopedWindow> window_;
};

}  // namespace quorvane::ui
