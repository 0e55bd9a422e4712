// The settings the toolkit draws and edits with: the colour attributes, the
// sound switch and the erase-on-first-key switches. The toolkit owns them;
// the configuration file is read into them at start-up and saved from them.
#pragma once

#include <cstdint>

namespace quorvane::ui {

// The nine text attributes; the defaults are the monochrome set.
struct AttributeSet {
    std::uint8_t help = 112;
    std::uint8_t status = 15;
    std::uint8_t screen = 7;
    std::uint8_t menuNormal = 15;
    std::uint8_t menuHighlight = 112;
    std::uint8_t error = 112;
    std::uint8_t edit = 112;
    std::uint8_t fkey = 15;
    std::uint8_t field = 7;
    bool operator==(const AttributeSet&) const = default;
};

struct ToolkitSettings {
    AttributeSet attributes;
    // The program's sound effects; the invalid-key buzz and the alert sound
    // regardless.
    bool soundOn = true;
    // A field's first typed character erases its old value.
    bool eraseNumericFields = false;
    bool eraseAlphaFields = false;
    bool operator==(const ToolkitSettings&) const = default;
};

}  // namespace quorvane::ui
