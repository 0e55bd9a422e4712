// Guards that give a screen's toolkit state back when a window opened over
// the screen is done with it, however the window is left.
#pragma once

#include <map>

#include "ui/ui.h"

namespace quorvane::ui {

// Restores EditKeys, ExitKeys and InactiveFKeys.
class ScopedKeySets {
public:
    explicit ScopedKeySets(Ui& ui)
        : ui_(ui), edit_(ui.editKeys), exit_(ui.exitKeys), inactive_(ui.inactiveFKeys) {}
    ~ScopedKeySets() {
        ui_.editKeys = edit_;
        ui_.exitKeys = exit_;
        ui_.inactiveFKeys = inactive_;
    }
    ScopedKeySets(const ScopedKeySets&) = delete;
    ScopedKeySets& operator=(const ScopedKeySets&) = delete;

private:
    Ui& ui_;
    KeySet edit_;
    KeySet exit_;
    KeySet inactive_;
};

// Restores the help topic table.
class ScopedHelpTopics {
public:
    explicit ScopedHelpTopics(Ui& ui) : ui_(ui), topics_(ui.helpTopicTable) {}
    ~ScopedHelpTopics() { ui_.helpTopicTable = topics_; }
    ScopedHelpTopics(const ScopedHelpTopics&) = delete;
    ScopedHelpTopics& operator=(const ScopedHelpTopics&) = delete;

private:
    Ui& ui_;
    std::map<int, int> topics_;
};

// Restores the current field.
class ScopedCurrentField {
public:
    explicit ScopedCurrentField(Ui& ui) : ui_(ui), field_(ui.currentField) {}
    ~ScopedCurrentField() { ui_.currentField = field_; }
    ScopedCurrentField(const ScopedCurrentField&) = delete;
    ScopedCurrentField& operator=(const ScopedCurrentField&) = delete;

private:
    Ui& ui_;
    int field_;
};

}  // namespace quorvane::ui
