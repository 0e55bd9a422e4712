// The toolkit's shared state: the screen, the key sets and LastKey, the
// help window state, the function-key labels and the toolkit's settings.
// One Ui lives in the application object; every toolkit operation takes it
// by reference. What one window shows (message lines, menu entries, titles)
// is passed to the call that opens it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/platform.h"
#include "ui/key_codes.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace quorvane::ui {

struct Ui {
    explicit Ui(platform::Platform& machine);

    platform::Platform& machine;
    Screen screen;
    ToolkitSettings settings;

    // Keyboard
    KeyCode lastKey = 0;
    KeySet editKeys = DefaultEditKeys();
    KeySet exitKeys = DefaultExitKeys();
    KeySet inactiveFKeys = DefaultInactiveFKeys();
    KeySet alphaChars = DefaultAlphaChars();
    bool insertMode = false;
    bool pasting = false;  // the keys being read come from a pasted text
    // Asks the exit question over whatever is open when the user asks to
    // leave (Ctrl-C); set by the program. Not asked again while it is open.
    std::function<void()> onLeaveRequest;
    bool answeringLeaveRequest = false;
    std::uint8_t shownLockState = 0;  // status byte at the last status box refresh
    bool shownHelpMode = false;

    // Field editors
    bool fieldChanged = false;
    int currentField = 1;

    // Status and help windows
    std::array<std::string, 10> fkeyLabels;  // [0] is F1
    bool helpMode = false;
    std::map<int, int> helpTopicTable;  // field number -> help topic
    Rect helpWindowRect{};
    RegionBuffer helpSaveBuffer{};
    bool helpWindowOpen = false;

    // Sends the screen to the backend.
    void Present();
};

// Toolkit initialisation: key sets, help mode, function-key labels.
void InitToolkit(Ui& ui);

}  // namespace quorvane::ui
