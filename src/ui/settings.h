// The live settings every screen reads: the colour attributes, the printer
// parameters, the report header lines and the miscellaneous switches. The
// configuration file is loaded into them at start-up and saved from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

struct LiveSettings {
    AttributeSet attributes;
    bool use8LinesPerInch = false;
    std::int16_t topMargin = 0;
    std::int16_t leftMargin = 0;
    bool pauseAfterEachPage = false;
    bool useIbmGraphics = false;
    std::array<std::string, 3> headerLines;
    bool turnSoundOff = false;
    bool bypassLogo = false;
    bool eraseNumericFields = false;
    bool eraseAlphaFields = false;
    std::int16_t printerPort = 1;
    bool bypassPrinterCheck = false;
    bool operator==(const LiveSettings&) const = default;
};

}  // namespace quorvane::ui
