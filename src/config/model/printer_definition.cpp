/*
 * Gives typed access to the 478-byte printer record at fixed offsets. The name and the ten control
 * codes are counted texts, the condensed pitch is a 48-bit real, and Use Form Feed is a Y/N byte.
 * hasOverlongText inspects the length bytes for damage, and DecodePrinterCode turns a code's
 * hexadecimal text into the bytes sent to the printer.
 */
#include "config/model/printer_definition.h"

#include "platform/binary.h"

namespace quorvane::config {

namespace {
constexpr std::size_t kNameOffset = 0;
// Each code takes 41 bytes (a length byte plus 40 characters). The fourth code ends at 184 + 41 =
// 225, the six-byte real fills 225 to 230, and the fifth code starts at 231.
constexpr std::size_t kCpiOffset = 225;
// The last code starts at 436 and ends at 476, leaving the final byte, 477, for Use Form Feed.
constexpr std::size_t kFormFeedOffset = 477;

// Offsets of the ten codes; the condensed CPI real sits between the fourth
// and the fifth.
constexpr std::array<std::size_t, 10> kCodeOffsets{61, 102, 143, 184, 231, 272, 313, 354, 395, 436};

std::size_t CodeOffset(PrinterCode which) { return kCodeOffsets[static_cast<std::size_t>(which)]; }

// Lowercase a to f also give 0, as does any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}
}  // namespace

PrinterDefinition PrinterDefinition::Empty() {
    PrinterDefinition p;
    p.bytes[kFormFeedOffset] = 'Y';
    return p;
}

std::string PrinterDefinition::name() const { return binary::readCounted(bytes, kNameOffset, kNameCapacity); }

void PrinterDefinition::setName(std::string_view name) {
    binary::writeCounted(bytes, kNameOffset, kNameCapacity, name);
}

std::string PrinterDefinition::code(PrinterCode which) const {
    return binary::readCounted(bytes, CodeOffset(which), kCodeCapacity);
}

void PrinterDefinition::setCode(PrinterCode which, std::string_view hexText) {
    binary::writeCounted(bytes, CodeOffset(which), kCodeCapacity, hexText);
}

double PrinterDefinition::condensedCpi() const { return binary::readReal48(bytes, kCpiOffset); }

void PrinterDefinition::setCondensedCpi(double cpi) { binary::writeReal48(bytes, kCpiOffset, cpi); }

bool PrinterDefinition::useFormFeed() const { return binary::readYes(bytes, kFormFeedOffset); }

void PrinterDefinition::setUseFormFeed(bool yes) { binary::writeYes(bytes, kFormFeedOffset, yes); }

bool PrinterDefinition::hasOverlongText() const {
    // The first byte at each text offset is its length, so comparing it with the capacity detects
    // a claim the field cannot hold.
    if (bytes[kNameOffset] > kNameCapacity) return true;
    for (const std::size_t offset : kCodeOffsets)
        if (bytes[offset] > kCodeCapacity) return true;
    return false;
}

std::vector<std::uint8_t> DecodePrinterCode(std::string_view text) {
    const std::string_view used = text.substr(0, 30);
    std::vector<std::uint8_t> out;
    // For example, "1B40" gives 1 * 16 + 11 = 27 and 4 * 16 + 0 = 64. A 31st character and beyond
    // are never read, so at most 15 bytes come out.
    for (std::size_t i = 0; i + 1 < used.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(HexValue(used[i]) * 16 + HexValue(used[i + 1])));
    return out;
}

}  // namespace quorvane::config
