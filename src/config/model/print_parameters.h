// How reports reach paper: the printer port and its check, the page layout
// and the header lines every report starts with. Part of the configuration;
// passed to whatever formats or prints a report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorvane::config {

struct PrintParameters {
    bool use8LinesPerInch = false;
    std::int16_t topMargin = 0;
    std::int16_t leftMargin = 0;
    bool pauseAfterEachPage = false;
    bool useIbmGraphics = false;
    // The three Permanent Illustration Header Lines.
    std::array<std::string, 3> headerLines;
    std::int16_t printerPort = 1;  // LPT1..LPT3
    bool bypassPrinterCheck = false;
    bool operator==(const PrintParameters&) const = default;
};

}  // namespace quorvane::config
