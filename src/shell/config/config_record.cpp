/*
 * Reads and writes the fields of the 841-byte configuration record at fixed byte offsets, using
 * the binary helpers for 16-bit words, Y/N bytes and counted strings. A counted string takes its
 * capacity plus one byte: the 4-character version at offset 0 ends just before offset 5. The live
 * settings and the report defaults are separate field groups, each copied by its own pair of
 * methods. Defaults starts from all-zero bytes and writes each group in turn.
 */
#include "shell/config/config_record.h"

#include <algorithm>

#include "platform/binary.h"

namespace quorvane::config {

namespace {
using namespace quorvane::binary;

constexpr std::size_t kVersionOffset = 0;
// Nine attribute words of 2 bytes each fill offsets 5 to 22, ending exactly where the printer
// definition starts at 23.
constexpr std::size_t kAttributesOffset = 5;
constexpr std::size_t kPrinterOffset = 23;
constexpr std::size_t kUse8LpiOffset = 501;
constexpr std::size_t kTopMarginOffset = 502;
constexpr std::size_t kLeftMarginOffset = 504;
constexpr std::size_t kPauseOffset = 506;
constexpr std::size_t kIbmGraphicsOffset = 507;
// Each header line takes 71 bytes, so line i starts at 508 + 71 * i. The 213 bytes before
// kSoundOffOffset hold three such lines.
constexpr std::size_t kHeaderLinesOffset = 508;
constexpr std::size_t kHeaderCapacity = 70;
constexpr std::size_t kSoundOffOffset = 721;
constexpr std::size_t kBypassLogoOffset = 722;
constexpr std::size_t kEraseNumericOffset = 723;
constexpr std::size_t kEraseAlphaOffset = 724;
constexpr std::size_t kPrinterPortOffset = 725;
constexpr std::size_t kBypassCheckOffset = 727;
// Offsets 728 to 738 hold the 11 report-default bytes: one byte each for cumulative and dollar,
// four 2-byte words from 730, and one byte at 738.
constexpr std::size_t kCumulativeOffset = 728;
constexpr std::size_t kDollarOffset = 729;
constexpr std::size_t kYearlyBasisOffset = 730;
constexpr std::size_t kDestinationOffset = 732;
constexpr std::size_t kDateFormatOffset = 734;
constexpr std::size_t kPagesOffset = 736;
constexpr std::size_t kDatesOnAllPagesOffset = 738;
// The reserved word fills 739 and 740; no code here touches bytes 741 to 840.
constexpr std::size_t kReservedWordOffset = 739;

// The attribute words in record order.
constexpr std::array<std::uint8_t ui::AttributeSet::*, 9> kAttributeOrder{
    &ui::AttributeSet::help,          &ui::AttributeSet::status, &ui::AttributeSet::screen,
    &ui::AttributeSet::menuNormal,    &ui::AttributeSet::menuHighlight,
    &ui::AttributeSet::error,         &ui::AttributeSet::edit,   &ui::AttributeSet::fkey,
    &ui::AttributeSet::field,
};
}  // namespace

PrinterDefinition ConfigRecord::selectedPrinter() const {
    PrinterDefinition p;
    // Copies PrinterDefinition::kSize bytes starting at offset 23; setSelectedPrinter writes the
    // same span back.
    std::copy_n(bytes.begin() + kPrinterOffset, PrinterDefinition::kSize, p.bytes.begin());
    return p;
}

void ConfigRecord::setSelectedPrinter(const PrinterDefinition& printer) {
    std::copy(printer.bytes.begin(), printer.bytes.end(), bytes.begin() + kPrinterOffset);
}

ReportDefaults ConfigRecord::reportDefaults() const {
    return ReportDefaults{readYes(bytes, kCumulativeOffset),    readYes(bytes, kDollarOffset),
                          readInt16(bytes, kYearlyBasisOffset), readInt16(bytes, kDestinationOffset),
                          readInt16(bytes, kDateFormatOffset),  readInt16(bytes, kPagesOffset),
                          readYes(bytes, kDatesOnAllPagesOffset)};
}

std::array<std::uint8_t, 11> ConfigRecord::reportDefaultBytes() const {
    std::array<std::uint8_t, 11> out{};
    // A raw copy with no decoding, so a caller reading these bytes must use the same layout as the
    // offsets above.
    std::copy_n(bytes.begin() + kCumulativeOffset, out.size(), out.begin());
    return out;
}

void ConfigRecord::setReportDefaults(const ReportDefaults& d) {
    writeYes(bytes, kCumulativeOffset, d.cumulativeValues);
    writeYes(bytes, kDollarOffset, d.dollarValues);
    writeInt16(bytes, kYearlyBasisOffset, d.yearlyBasis);
    writeInt16(bytes, kDestinationOffset, d.printDestination);
    writeInt16(bytes, kDateFormatOffset, d.dateFormat);
    writeInt16(bytes, kPagesOffset, d.pagesToPrint);
    writeYes(bytes, kDatesOnAllPagesOffset, d.datesOnAllPages);
}

// Reads the counted string at offset 0 with a capacity of 4 characters.
std::string ConfigRecord::versionTag() const { return readCounted(bytes, kVersionOffset, 4); }

void ConfigRecord::readLiveSettings(ui::LiveSettings& live) const {
    // Each attribute is stored as a 16-bit word, but only its low byte is kept: a stored word of
    // 0x0170 gives 0x70.
    for (std::size_t i = 0; i < kAttributeOrder.size(); ++i)
        live.attributes.*kAttributeOrder[i] =
            static_cast<std::uint8_t>(readInt16(bytes, kAttributesOffset + 2 * i) & 0xFF);
    live.use8LinesPerInch = readYes(bytes, kUse8LpiOffset);
    live.topMargin = readInt16(bytes, kTopMarginOffset);
    live.leftMargin = readInt16(bytes, kLeftMarginOffset);
    live.pauseAfterEachPage = readYes(bytes, kPauseOffset);
    live.useIbmGraphics = readYes(bytes, kIbmGraphicsOffset);
    for (std::size_t i = 0; i < live.headerLines.size(); ++i)
        live.headerLines[i] = readCounted(bytes, kHeaderLinesOffset + i * (kHeaderCapacity + 1), kHeaderCapacity);
    live.turnSoundOff = readYes(bytes, kSoundOffOffset);
    live.bypassLogo = readYes(bytes, kBypassLogoOffset);
    live.eraseNumericFields = readYes(bytes, kEraseNumericOffset);
    live.eraseAlphaFields = readYes(bytes, kEraseAlphaOffset);
    live.printerPort = readInt16(bytes, kPrinterPortOffset);
    live.bypassPrinterCheck = readYes(bytes, kBypassCheckOffset);
}

void ConfigRecord::writeLiveSettings(const ui::LiveSettings& live) {
    for (std::size_t i = 0; i < kAttributeOrder.size(); ++i)
        writeInt16(bytes, kAttributesOffset + 2 * i, live.attributes.*kAttributeOrder[i]);
    writeYes(bytes, kUse8LpiOffset, live.use8LinesPerInch);
    writeInt16(bytes, kTopMarginOffset, live.topMargin);
    writeInt16(bytes, kLeftMarginOffset, live.leftMargin);
    writeYes(bytes, kPauseOffset, live.pauseAfterEachPage);
    writeYes(bytes, kIbmGraphicsOffset, live.useIbmGraphics);
    for (std::size_t i = 0; i < live.headerLines.size(); ++i)
        writeCounted(bytes, kHeaderLinesOffset + i * (kHeaderCapacity + 1), kHeaderCapacity, live.headerLines[i]);
    writeYes(bytes, kSoundOffOffset, live.turnSoundOff);
    writeYes(bytes, kBypassLogoOffset, live.bypassLogo);
    writeYes(bytes, kEraseNumericOffset, live.eraseNumericFields);
    writeYes(bytes, kEraseAlphaOffset, live.eraseAlphaFields);
    writeInt16(bytes, kPrinterPortOffset, live.printerPort);
    writeYes(bytes, kBypassCheckOffset, live.bypassPrinterCheck);
}

ConfigRecord ConfigRecord::Defaults() {
    // Starts from zeroed bytes, so any byte that none of the writes below covers stays zero.
    ConfigRecord r;
    writeCounted(r.bytes, kVersionOffset, 4, "1.21");
    // Writing a default-constructed LiveSettings fills the attribute, margin, header, switch and
    // port fields in one step.
    r.writeLiveSettings(ui::LiveSettings{});
    r.setSelectedPrinter(PrinterDefinition::Empty());
    r.setReportDefaults(ReportDefaults{});
    // The reserved word is set to 1 here and is never written anywhere else in this file.
    writeInt16(r.bytes, kReservedWordOffset, 1);
    return r;
}

}  // namespace quorvane::config
