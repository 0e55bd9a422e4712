#include "filer/client_file.h"

#include <fcntl.h>

#include <algorithm>

#include "filer/legacy_client.h"
#include "platform/binary.h"
#include "platform/file_calls.h"
#include "platform/record_file.h"

namespace quorvane::filer {

namespace {

using platform::FileCalls;
using platform::FileError;
using platform::FileResult;
using platform::FileStatus;
using platform::FileStep;

constexpr std::size_t kProducedFor = 66;
constexpr std::size_t kNameCapacity = 40;
constexpr std::size_t kNameBytes = kNameCapacity + 1;

// Writes `contents` as a new file at `temporary`, flushed to disk, with the
// permission bits of the file it is to replace.
FileStatus WriteNewFile(const FileCalls& calls, const std::filesystem::path& temporary,
                        const std::filesystem::path& target, std::span<const std::uint8_t> contents) {
    auto fd = calls.OpenRegular(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!fd) return fd.error();
    calls.CopyMode(target, fd.value());
    auto written = calls.WriteAt(fd.value(), contents, 0, temporary);
    if (!written) return written;
    return calls.Sync(fd.value(), temporary);
}

// The complete new file beside the old one, then one rename over it.
FileStatus ReplaceThrough(const FileCalls& calls, const std::filesystem::path& folder,
                          const std::filesystem::path& temporary, const std::filesystem::path& target,
                          std::span<const std::uint8_t> contents) {
    auto status = WriteNewFile(calls, temporary, target, contents);
    if (status) status = calls.SyncFolder(folder);
    if (status) status = calls.Rename(temporary, target);
    if (!status) {
        // Whatever stood at the temporary path and could not be opened as a
        // regular file was never ours to remove.
        const FileError& e = status.error();
        const bool opened = e.path != temporary || (e.step != FileStep::Open && e.step != FileStep::Inspect);
        if (opened) (void)calls.Remove(temporary);
        return status;
    }
    return calls.SyncFolder(folder);
}

ClientRecord ToClientRecord(const platform::Record& bytes) {
    ClientRecord record{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
    return record;
}

}  // namespace

std::string ClientName(const ClientRecord& record) {
    return binary::readCounted(record, kProducedFor, kNameCapacity);
}

ClientFile::ClientFile(std::filesystem::path folder, platform::FileFaults* faults)
    : folder_(std::move(folder)), faults_(faults) {}

FileResult<bool> ClientFile::IsLegacy() const {
    const platform::RecordFile legacy(folder_, kClientFileName, kLegacyRecordSize, faults_);
    auto count = legacy.Count();
    if (!count) {
        if (count.error().missing()) return false;
        return count.error();
    }
    const std::size_t size = count.value().records * kLegacyRecordSize + count.value().strayBytes;
    if (!count.value().whole() || count.value().records == 0) return false;
    auto first = legacy.Read(1);
    if (!first) return first.error();
    return LooksLikeLegacyClientFile(size, first.value());
}

FileStatus ClientFile::ConvertLegacy() const {
    const platform::RecordFile legacy(folder_, kClientFileName, kLegacyRecordSize, faults_);
    auto records = legacy.ReadAll();
    if (!records) return records.error();
    std::vector<std::uint8_t> contents;
    contents.reserve(records.value().size() * kClientRecordSize);
    for (const platform::Record& old : records.value()) {
        const ClientRecord converted =
            ConvertLegacyRecord(std::span<const std::uint8_t, kLegacyRecordSize>(old.data(), kLegacyRecordSize));
        contents.insert(contents.end(), converted.begin(), converted.end());
    }
    const FileCalls calls(faults_);
    return ReplaceThrough(calls, folder_, folder_ / kConversionFileName, path(), contents);
}

FileResult<ClientNames> ClientFile::ReadNames() const {
    const FileCalls calls(faults_);
    const std::filesystem::path file = path();
    auto fd = calls.OpenRegular(file, O_RDONLY);
    if (!fd) return fd.error();
    auto size = calls.Size(fd.value(), file);
    if (!size) return size.error();
    const auto bytes = static_cast<std::size_t>(size.value());
    ClientNames found;
    found.records = bytes / kClientRecordSize;
    found.strayBytes = bytes % kClientRecordSize;
    const std::size_t listed = std::min(found.records, kMaxClients);
    found.names.reserve(listed);
    std::array<std::uint8_t, kNameBytes> name{};
    for (std::size_t k = 0; k < listed; ++k) {
        const auto offset = static_cast<off_t>(k * kClientRecordSize + kProducedFor);
        auto read = calls.ReadAt(fd.value(), name, offset, file);
        if (!read) return read.error();
        found.names.push_back(binary::readCounted(name, 0, kNameCapacity));
    }
    return found;
}

FileResult<ClientRecord> ClientFile::Read(std::size_t n) const {
    const platform::RecordFile file(folder_, kClientFileName, kClientRecordSize, faults_);
    auto record = file.Read(n);
    if (!record) return record.error();
    return ToClientRecord(record.value());
}

FileResult<std::size_t> ClientFile::Append(const ClientRecord& record) const {
    const platform::RecordFile file(folder_, kClientFileName, kClientRecordSize, faults_);
    return file.Append(record);
}

FileStatus ClientFile::Overwrite(std::size_t n, const ClientRecord& record) const {
    const platform::RecordFile file(folder_, kClientFileName, kClientRecordSize, faults_);
    return file.Overwrite(n, record);
}

FileStatus ClientFile::Delete(std::span<const std::size_t> numbers) const {
    const platform::RecordFile file(folder_, kClientFileName, kClientRecordSize, faults_);
    return file.DeleteRecords(numbers);
}

}  // namespace quorvane::filer
