/*
 * Maps the 841-byte settings record onto typed getters and setters, each reading or writing fixed
 * offsets through the binary helpers: counted texts, 16-bit words and Y/N bytes. FormRanges lists
 * the bytes each configuration form owns, and copyForm uses it to take one form's bytes, plus the
 * version tag, from another record and leave the rest alone. Defaults builds the record of a new
 * file by calling the setters on an all-zero record.
 */
#include "config/model/config_record.h"

#include <algorithm>
#include <vector>

#include "platform/binary.h"

namespace quorvane::config {

namespace {
using namespace quorvane::binary;

constexpr std::size_t kVersionOffset = 0;
// The version tag occupies bytes 0 to 4: a length byte and 4 characters. The nine attribute words
// take 2 bytes each, bytes 5 to 22, which ends just where the printer starts.
constexpr std::size_t kAttributesOffset = 5;
// The selected printer is 478 bytes, 23 to 500, so the print parameters begin at 23 + 478 = 501.
constexpr std::size_t kPrinterOffset = 23;
constexpr std::size_t kUse8LpiOffset = 501;
constexpr std::size_t kTopMarginOffset = 502;
constexpr std::size_t kLeftMarginOffset = 504;
constexpr std::size_t kPauseOffset = 506;
constexpr std::size_t kIbmGraphicsOffset = 507;
// Each header line is a length byte plus 70 characters, 71 bytes, so the three lines fill 508 to
// 720 and the sound switch lands on 721.
constexpr std::size_t kHeaderLinesOffset = 508;
constexpr std::size_t kHeaderCapacity = 70;
constexpr std::size_t kSoundOffOffset = 721;
constexpr std::size_t kBypassLogoOffset = 722;
constexpr std::size_t kEraseNumericOffset = 723;
constexpr std::size_t kEraseAlphaOffset = 724;
constexpr std::size_t kPrinterPortOffset = 725;
constexpr std::size_t kBypassCheckOffset = 727;
// The report defaults are two Y/N bytes, four words and one Y/N byte: 11 bytes, 728 to 738. The
// reserved word follows at 739.
constexpr std::size_t kCumulativeOffset = 728;
constexpr std::size_t kDollarOffset = 729;
constexpr std::size_t kYearlyBasisOffset = 730;
constexpr std::size_t kDestinationOffset = 732;
constexpr std::size_t kDateFormatOffset = 734;
constexpr std::size_t kPagesOffset = 736;
constexpr std::size_t kDatesOnAllPagesOffset = 738;
constexpr std::size_t kReservedWordOffset = 739;

// An enum value outside the four cases falls through to the sound switch's offset.
std::size_t SwitchOffset(ProgramSwitch which) {
    switch (which) {
        case ProgramSwitch::TurnSoundOff: return kSoundOffOffset;
        case ProgramSwitch::BypassLogo: return kBypassLogoOffset;
        case ProgramSwitch::EraseNumericFields: return kEraseNumericOffset;
        case ProgramSwitch::EraseAlphaFields: return kEraseAlphaOffset;
    }
    return kSoundOffOffset;
}

// For example, line index 2 starts at 508 + 2 * 71 = 650.
std::size_t HeaderLineOffset(std::size_t i) { return kHeaderLinesOffset + i * (kHeaderCapacity + 1); }

// Half-open byte ranges [begin, end) of the record.
struct ByteRange {
    std::size_t begin;
    std::size_t end;
};

// PrinterParameters needs two ranges because the port and printer check (725 to 727) sit after the
// Miscellaneous block, apart from spacing, margins, pause and graphics (501 to 507).
// ReportDefaults stops before the reserved word at 739. A form outside these cases yields no
// range, so copyForm then copies only the version tag.
std::vector<ByteRange> FormRanges(ConfigForm form) {
    switch (form) {
        case ConfigForm::All: return {{0, ConfigRecord::kSize}};
        case ConfigForm::ScreenAttributes: return {{kAttributesOffset, kPrinterOffset}};
        case ConfigForm::SelectedPrinter: return {{kPrinterOffset, kUse8LpiOffset}};
        case ConfigForm::PrinterParameters:
            return {{kUse8LpiOffset, kHeaderLinesOffset}, {kPrinterPortOffset, kCumulativeOffset}};
        case ConfigForm::Miscellaneous: return {{kHeaderLinesOffset, kPrinterPortOffset}};
        case ConfigForm::ReportDefaults: return {{kCumulativeOffset, kReservedWordOffset}};
    }
    return {};
}
}  // namespace

void ConfigRecord::copyForm(ConfigForm form, const ConfigRecord& from) {
    // The five bytes before the attributes are the version tag, and they are copied whatever form
    // is named.
    std::copy_n(from.bytes.begin() + kVersionOffset, kAttributesOffset, bytes.begin() + kVersionOffset);
    for (const ByteRange& range : FormRanges(form))
        std::copy(from.bytes.begin() + static_cast<std::ptrdiff_t>(range.begin),
                  from.bytes.begin() + static_cast<std::ptrdiff_t>(range.end),
                  bytes.begin() + static_cast<std::ptrdiff_t>(range.begin));
}

PrinterDefinition ConfigRecord::selectedPrinter() const {
    PrinterDefinition p;
    // All 478 bytes are copied out, so the returned definition is independent of later changes to
    // the record.
    std::copy_n(bytes.begin() + kPrinterOffset, PrinterDefinition::kSize, p.bytes.begin());
    return p;
}

void ConfigRecord::setSelectedPrinter(const PrinterDefinition& printer) {
    std::copy(printer.bytes.begin(), printer.bytes.end(), bytes.begin() + kPrinterOffset);
}

ReportDefaults ConfigRecord::reportDefaults() const {
    // The braced values follow the field order of ReportDefaults, which is also the byte order at
    // 728 to 738.
    return ReportDefaults{readYes(bytes, kCumulativeOffset),    readYes(bytes, kDollarOffset),
                          readInt16(bytes, kYearlyBasisOffset), readInt16(bytes, kDestinationOffset),
                          readInt16(bytes, kDateFormatOffset),  readInt16(bytes, kPagesOffset),
                          readYes(bytes, kDatesOnAllPagesOffset)};
}

std::array<std::uint8_t, 11> ConfigRecord::reportDefaultBytes() const {
    std::array<std::uint8_t, 11> out{};
    // These are the raw bytes 728 to 738, with no decoding.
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

std::string ConfigRecord::versionTag() const { return readCounted(bytes, kVersionOffset, 4); }

PrintParameters ConfigRecord::printParameters() const {
    PrintParameters p;
    p.use8LinesPerInch = readYes(bytes, kUse8LpiOffset);
    p.topMargin = readInt16(bytes, kTopMarginOffset);
    p.leftMargin = readInt16(bytes, kLeftMarginOffset);
    p.pauseAfterEachPage = readYes(bytes, kPauseOffset);
    p.useIbmGraphics = readYes(bytes, kIbmGraphicsOffset);
    for (std::size_t i = 0; i < p.headerLines.size(); ++i)
        p.headerLines[i] = readCounted(bytes, HeaderLineOffset(i), kHeaderCapacity);
    p.printerPort = readInt16(bytes, kPrinterPortOffset);
    p.bypassPrinterCheck = readYes(bytes, kBypassCheckOffset);
    return p;
}

void ConfigRecord::setPrintParameters(const PrintParameters& p) {
    writeYes(bytes, kUse8LpiOffset, p.use8LinesPerInch);
    writeInt16(bytes, kTopMarginOffset, p.topMargin);
    writeInt16(bytes, kLeftMarginOffset, p.leftMargin);
    writeYes(bytes, kPauseOffset, p.pauseAfterEachPage);
    writeYes(bytes, kIbmGraphicsOffset, p.useIbmGraphics);
    for (std::size_t i = 0; i < p.headerLines.size(); ++i)
        writeCounted(bytes, HeaderLineOffset(i), kHeaderCapacity, p.headerLines[i]);
    writeInt16(bytes, kPrinterPortOffset, p.printerPort);
    writeYes(bytes, kBypassCheckOffset, p.bypassPrinterCheck);
}

// Word i lies at 5 + 2 * i; for example, the ninth attribute (i = 8) is bytes 21 and 22. Only its
// low byte is kept.
AttributeBytes ConfigRecord::attributes() const {
    AttributeBytes out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(readInt16(bytes, kAttributesOffset + 2 * i) & 0xFF);
    return out;
}

void ConfigRecord::setAttributes(const AttributeBytes& attributes) {
    for (std::size_t i = 0; i < attributes.size(); ++i)
        writeInt16(bytes, kAttributesOffset + 2 * i, attributes[i]);
}

bool ConfigRecord::switchOn(ProgramSwitch which) const { return readYes(bytes, SwitchOffset(which)); }

void ConfigRecord::setSwitch(ProgramSwitch which, bool on) { writeYes(bytes, SwitchOffset(which), on); }

// The setters run on a fresh record whose bytes are all 0. A default PrintParameters gives port 1
// and empty header lines, and a default ReportDefaults gives 1 for each of its four words.
ConfigRecord ConfigRecord::Defaults() {
    ConfigRecord r;
    writeCounted(r.bytes, kVersionOffset, 4, "1.21");
    r.setAttributes(kMonochromeAttributes);
    r.setPrintParameters(PrintParameters{});
    for (ProgramSwitch s : {ProgramSwitch::TurnSoundOff, ProgramSwitch::BypassLogo,
                            ProgramSwitch::EraseNumericFields, ProgramSwitch::EraseAlphaFields})
        r.setSwitch(s, false);
    r.setSelectedPrinter(PrinterDefinition::Empty());
    r.setReportDefaults(ReportDefaults{});
    writeInt16(r.bytes, kReservedWordOffset, 1);
    return r;
}

}  // namespace quorvane::config
