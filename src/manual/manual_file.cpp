/*
 * Opens the manual at one point and reads it later. Open returns nothing on any open failure,
 * while Read throws on any failure.
 */
#include "manual/manual_file.h"

#include <fcntl.h>

#include <algorithm>
#include <span>
#include <string>

#include "platform/platform.h"

namespace quorvane::manual {

std::optional<ManualFile> ManualFile::Open(const std::filesystem::path& folder,
                                           platform::FileFaults* faults) {
    const platform::FileCalls calls(faults);
    std::filesystem::path path = folder / kManualFileName;
    auto opened = calls.OpenRegular(path, O_RDONLY);
    if (!opened) return std::nullopt;
    return ManualFile(calls, std::move(path), std::move(opened).value());
}

ManualText ManualFile::Read() {
    const auto size = calls_.Size(fd_, path_);
    if (!size) throw platform::RuntimeError{size.error().runtimeErrorCode()};
    const auto fileSize = static_cast<std::size_t>(size.value());
    // Reads at most kMaxManualBytes starting at offset 0, then closes the file by resetting fd_.
    // ManualText receives the full file size alongside the bytes read.
    std::string bytes(std::min(fileSize, kMaxManualBytes), '\0');
    const auto read = calls_.ReadAt(
        fd_, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()), 0, path_);
    if (!read) throw platform::RuntimeError{read.error().runtimeErrorCode()};
    fd_ = platform::UniqueFd();
    return ManualText(std::move(bytes), fileSize);
}

}  // namespace quorvane::manual
