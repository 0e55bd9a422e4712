/*
 * Tests the printer definition record: how hex text decodes into printer code bytes, where each
 * field lies in the raw bytes, and how length bytes larger than their fields are found and cut
 * when read.
 */
#include "config/model/printer_definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/binary.h"

namespace quorvane::config {
namespace {

// Hex text in, the bytes expected out.
struct DecodeCase {
    std::string text;
    std::vector<std::uint8_t> bytes;
};

TEST(PrinterCodes, DecodeHexPairs) {
    // The cases show that each pair of hex digits makes one byte, a trailing single digit is
    // dropped ("1B4" gives 27), a lowercase letter counts as 0 ("1b" gives 0x10, 16), and 40
    // digits yield only 15 bytes.
    const std::vector<DecodeCase> cases = {
        {"1B4", {27}},
        {"1b45", {16, 69}},
        {"1b", {16}},
        {"", {}},
        {"1B46", {27, 70}},
        {std::string(40, 'F'), std::vector<std::uint8_t>(15, 0xFF)},
        {"0A0D0c", {10, 13, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodePrinterCode(c.text), c.bytes);
    }
}

TEST(PrinterDefinitionRecord, FieldsLieAtTheirOffsets) {
    // Starts from an empty record, and each setter writes its field; the checks read the raw bytes
    // back.
    auto p = PrinterDefinition::Empty();
    p.setName("Laser");
    p.setCode(PrinterCode::CondensedPrint, "1B0F");
    p.setCondensedCpi(17.1);
    p.setCode(PrinterCode::Termination, "0C");
    p.setUseFormFeed(false);
    EXPECT_EQ(p.bytes[0], 5);
    EXPECT_EQ(p.bytes[184], 4);
    EXPECT_EQ(p.bytes[185], '1');
    // 17.1 has no exact binary form, so the value read back is compared within 1e-10.
    EXPECT_NEAR(quorvane::binary::readReal48(p.bytes, 225), 17.1, 1e-10);
    EXPECT_EQ(p.bytes[436], 2);
    EXPECT_EQ(p.bytes[477], 'N');
    EXPECT_EQ(p.code(PrinterCode::CondensedPrint), "1B0F");
}

TEST(PrinterDefinitionRecord, OverlongLengthBytesAreFoundAndReadCut) {
    struct Case {
        std::size_t offset;
        std::uint8_t length;
        bool overlong;
    };
    // Each length byte is tested on its own: at offset 0, 60 fits and 61 is too long; at 61, 40
    // fits and 41 does not; 255 at 436 is too long.
    const std::vector<Case> cases = {
        {0, 60, false}, {0, 61, true}, {61, 40, false}, {61, 41, true}, {436, 255, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " " + std::to_string(c.length));
        auto p = PrinterDefinition::Empty();
        p.bytes[c.offset] = c.length;
        EXPECT_EQ(p.hasOverlongText(), c.overlong);
    }
    // A name length byte of 200 is read cut to kNameCapacity characters instead of running past
    // the field.
    auto p = PrinterDefinition::Empty();
    p.bytes[0] = 200;
    EXPECT_EQ(p.name().size(), PrinterDefinition::kNameCapacity);
}

}  // namespace
}  // namespace quorvane::config
