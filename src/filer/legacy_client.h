// The client record of the earlier release: 1,069 bytes, no record tag,
// 17 debt rows and no Priority Method, Pages To Print or Dates On All Pages.
// A file of them is recognised by its size and first bytes and converted
// record by record into the current layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "illustration/model/illustration.h"

namespace quorvane::filer {

inline constexpr std::size_t kLegacyRecordSize = 1069;
inline constexpr int kLegacyDebtRows = 17;
// The record tag the conversion writes into every record it builds.
inline constexpr const char* kConvertedRecordTag = "1.21";

// A file of `size` bytes that begins with `firstBytes` (at least three) is
// in the older layout when its size is a whole, non-zero number of legacy
// records and it does not begin with a record tag such as "1.21" (a length
// byte below 5 followed by a '.' in the third byte). A size that is also a
// whole number of current records is never taken for the older layout.
bool LooksLikeLegacyClientFile(std::size_t size, std::span<const std::uint8_t> firstBytes);

// What keeps `legacy` from reading as a record of the older layout, in
// words, or nothing when it does: the Title, Produced For and Produced By
// lengths within their fields, a Start Date of the form MM/DD/YY with a
// month of 1 to 12 and a day of 1 to 31, and a Debt Reduction Type of 1 or
// 2. A current file taken for an older one fails these at once.
std::optional<std::string> LegacyRecordProblem(std::span<const std::uint8_t, kLegacyRecordSize> legacy);

// One record in the current layout: the fields copied to their new places,
// record tag "1.21", Priority Method 10 (User Specified), rows 18 to 20
// empty, Pages To Print 1, Dates On All Pages 'N', the reserved bytes zero.
illustration::IllustrationBlock ConvertLegacyRecord(std::span<const std::uint8_t, kLegacyRecordSize> legacy);

}  // namespace quorvane::filer
