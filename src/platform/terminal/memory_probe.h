// The memory probe behind largestFreeBlock(): the memory the system can
// still give, from /proc/meminfo, capped; QUORVANE_FREE_MEMORY=<bytes> in
// the environment overrides it so that tests can provoke a short memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvane::platform::terminal {

inline constexpr std::size_t kFreeMemoryCap = std::size_t{1} << 30;
// Reported when the system does not say.
inline constexpr std::size_t kFreeMemoryUnknown = std::size_t{64} << 20;

// MemAvailable of a /proc/meminfo text, in bytes.
std::optional<std::size_t> ParseMemAvailable(std::string_view meminfo);
// A plain decimal byte count, as the override variable holds it.
std::optional<std::size_t> ParseByteCount(std::string_view text);

// The override when set and valid, else MemAvailable capped at
// kFreeMemoryCap, else kFreeMemoryUnknown.
std::size_t ProbeFreeMemory();

}  // namespace quorvane::platform::terminal
