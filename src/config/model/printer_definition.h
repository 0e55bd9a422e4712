// One printer's name and control codes, 478 bytes, the record of the printer
// file, of the selected printer in the configuration and of the active
// printer that report printing reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::config {

// The ten printer codes, in record order.
enum class PrinterCode {
    SixLpi, EightLpi, NormalPrint, CondensedPrint, BoldOn, BoldOff, UnderlineOn, UnderlineOff,
    Initialization, Termination,
};

struct PrinterDefinition {
    static constexpr std::size_t kSize = 478;
    static constexpr std::size_t kNameCapacity = 60;
    static constexpr std::size_t kCodeCapacity = 40;

    std::array<std::uint8_t, kSize> bytes{};

    // Every byte 0 except Use Form Feed, 'Y'.
    static PrinterDefinition Empty();

    std::string name() const;
    void setName(std::string_view name);
    std::string code(PrinterCode which) const;
    void setCode(PrinterCode which, std::string_view hexText);
    double condensedCpi() const;
    void setCondensedCpi(double cpi);
    bool useFormFeed() const;
    void setUseFormFeed(bool yes);
    // True when a length byte claims more characters than its text holds
    // room for (a damaged record); reading cuts such a text to its room.
    bool hasOverlongText() const;

    bool operator==(const PrinterDefinition&) const = default;
};

// The bytes a printer code text stands for: pairs of hexadecimal digits from
// its first 30 characters; characters other than 0-9 and A-F count as 0 and
// a trailing odd character is ignored.
std::vector<std::uint8_t> DecodePrinterCode(std::string_view text);

}  // namespace quorvane::config
