// The 841-byte settings record, the only record of the configuration file.
// The report printing defaults and the selected printer are edited in the
// record itself; the print parameters, the colour attributes and the program
// switches are read from it and written back into it.
#pragma once

#include <array>
#include <cstdint>

#include "config/model/print_parameters.h"
#include "config/model/printer_definition.h"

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

// The colour attribute words in record order: Help, Status, Screen, Menu
// Normal, Menu Highlight, Error, Edit, Function Keys, Field.
inline constexpr std::size_t kAttributeCount = 9;
using AttributeBytes = std::array<std::uint8_t, kAttributeCount>;
// The monochrome attributes of a new file.
inline constexpr AttributeBytes kMonochromeAttributes{112, 15, 7, 15, 112, 112, 112, 15, 7};

// The Y/N switches of the Miscellaneous Options.
enum class ProgramSwitch { TurnSoundOff, BypassLogo, EraseNumericFields, EraseAlphaFields };

// The forms that each save their own part of the record, so that a save
// leaves what another program saved from another form as it is. All is the
// whole record, for a new file.
enum class ConfigForm {
    All,
    ScreenAttributes,   // the nine colour attributes
    SelectedPrinter,    // the printer chosen in the printer utility
    PrinterParameters,  // line spacing, margins, pause, graphics, port, printer check
    Miscellaneous,      // the header lines and the four switches
    ReportDefaults,     // the report printing defaults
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

    // Writing keeps the tails of the header lines.
    PrintParameters printParameters() const;
    void setPrintParameters(const PrintParameters& parameters);
    // The low byte of each attribute word; writing clears the high bytes.
    AttributeBytes attributes() const;
    void setAttributes(const AttributeBytes& attributes);
    bool switchOn(ProgramSwitch which) const;
    void setSwitch(ProgramSwitch which, bool on);

    // Copies the bytes `form` edits, and the version tag, from `from`.
    void copyForm(ConfigForm form, const ConfigRecord& from);

    // The defaults of a new file: monochrome attributes, the empty printer,
    // "N" switches, port 1, reserved word 1, version "1.21".
    static ConfigRecord Defaults();

    bool operator==(const ConfigRecord&) const = default;
};

}  // namespace quorvane::config
