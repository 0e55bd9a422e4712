// The 841-byte settings record, the only record of the configuration file.
// The report printing defaults and the selected printer are edited in the
// record itself; everything else is copied to and from the live settings.
#pragma once

#include <array>
#include <cstdint>

#include "shell/config/printer_definition.h"
#include "ui/settings.h"

namespace quorvane::config {

// Report printing defaults, copied into a new Illustration's print settings.
struct ReportDefaults {
    bool cumulativeValues = false;
    bool dollarValues = false;
    std::int16_t yearlyBasis = 1;
    std::int16_t printDestination = 1;
    std::int16_t dateFormat = 1;
    std::int16_t pagesToPrint = 1;
    bool datesOnAllPages = false;
    bool operator==(const ReportDefaults&) const = default;
};

struct ConfigRecord {
    static constexpr std::size_t kSize = 841;
    std::array<std::uint8_t, kSize> bytes{};

    PrinterDefinition selectedPrinter() const;
    void setSelectedPrinter(const PrinterDefinition& printer);
    ReportDefaults reportDefaults() const;
    // The report defaults as they lie (offsets 728..738): the same 11-byte
    // layout as an Illustration's print settings.
    std::array<std::uint8_t, 11> reportDefaultBytes() const;
    void setReportDefaults(const ReportDefaults& defaults);
    std::string versionTag() const;

    // Live settings <-> record. Writing keeps the tails of the header lines
    // and every byte the live settings do not cover.
    void readLiveSettings(ui::LiveSettings& live) const;
    void writeLiveSettings(const ui::LiveSettings& live);

    // The defaults of a new file: monochrome attributes, the empty printer,
    // "N" switches, port 1, reserved word 1, version "1.21".
    static ConfigRecord Defaults();

    bool operator==(const ConfigRecord&) const = default;
};

}  // namespace quorvane::config
