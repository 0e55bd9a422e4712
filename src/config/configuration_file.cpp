/*
 * Loads and saves QUORVANE.CFG, a one-record file read through platform::RecordFile while holding
 * the configuration FileLock, which a LockWaitWindow lets the user wait on. Loading reads under
 * the shared lock and then sorts failures into three cases: replacing a missing or short file with
 * defaults (a short file is copied to QUORVANE.CFX first), using defaults for this run only, or
 * leaving a non-file in place. Saving and replacing take the exclusive lock and read the file
 * again under it, so a good record that another program wrote meanwhile is kept or merged rather
 * than overwritten. UseRecord copies the chosen record into the Configuration and the toolkit
 * settings.
 */
#include "config/configuration_file.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/binary.h"
#include "platform/file_calls.h"
#include "platform/file_lock.h"
#include "platform/record_file.h"
#include "ui/lock_wait_window.h"
#include "ui/scoped_window.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {

using platform::FileError;
using platform::FileLock;
using platform::FileProblem;
using platform::FileResult;
using platform::FileStatus;
using platform::LockMode;

platform::RecordFile ConfigurationFile(const std::filesystem::path& folder, platform::FileFaults* faults) {
    return platform::RecordFile(folder, kConfigFileName, ConfigRecord::kSize, faults);
}

FileResult<ConfigRecord> ReadRecord(const std::filesystem::path& folder, platform::FileFaults* faults) {
    // Only record 1 is read, so bytes past it are never looked at; a file shorter than
    // ConfigRecord::kSize gives an error that Damaged classes as damage.
    const auto read = ConfigurationFile(folder, faults).Read(1);
    if (!read) return read.error();
    ConfigRecord record;
    std::copy(read.value().begin(), read.value().end(), record.bytes.begin());
    return record;
}

// Shorter than one record, down to empty: a damaged file, to be kept aside
// and replaced.
bool Damaged(const FileError& error) {
    return error.problem == FileProblem::ShortFile || error.problem == FileProblem::NoSuchRecord;
}

FileResult<FileLock> LockConfiguration(ui::Ui& ui, const std::filesystem::path& folder, LockMode mode) {
    // Callers keep the result inside a block, so the lock spans just their reads and writes.
    ui::LockWaitWindow waiter(ui);
    return FileLock::Acquire(folder, platform::LockedFile::Configuration, mode, &waiter);
}

// Copies the damaged file, whatever its length, to QUORVANE.CFX.
FileStatus KeepDamagedCopy(const std::filesystem::path& folder, platform::FileFaults* faults) {
    const platform::FileCalls calls(faults);
    const std::filesystem::path path = folder / kConfigFileName;
    // The whole file is read by its size, so even an empty or partial record is copied; the copy
    // goes through ReplaceWholeFile under a temporary name.
    auto fd = calls.OpenRegular(path, O_RDONLY);
    if (!fd) return fd.error();
    auto size = calls.Size(fd.value(), path);
    if (!size) return size.error();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.value()));
    auto read = calls.ReadAt(fd.value(), bytes, 0, path);
    if (!read) return read;
    return platform::ReplaceWholeFile(folder / kDamagedConfigFileName, platform::TemporaryNameFor(kConfigFileName),
                                      bytes, faults);
}

std::string DescribeFailure(FileError error) {
    // The error is taken by value, so only this copy's path is cut to its file name and messages
    // name the file without its folder.
    error.path = error.path.filename();
    return error.describe();
}

void ShowError(ui::Ui& ui, std::vector<std::string> lines) {
    ui::ShowMessage(ui, ui::Message{std::move(lines)}, ui.settings.attributes.error, 1);
}

// The toolkit's attributes in record order.
constexpr std::array<std::uint8_t ui::AttributeSet::*, kAttributeCount> kAttributeOrder{
    &ui::AttributeSet::help,          &ui::AttributeSet::status, &ui::AttributeSet::screen,
    &ui::AttributeSet::menuNormal,    &ui::AttributeSet::menuHighlight,
    &ui::AttributeSet::error,         &ui::AttributeSet::edit,   &ui::AttributeSet::fkey,
    &ui::AttributeSet::field,
};

ui::ToolkitSettings ToolkitSettingsOf(const ConfigRecord& record) {
    // Bytes are matched to attributes by position in kAttributeOrder; the TurnSoundOff switch is
    // stored inverted, so an unset switch means sound on.
    ui::ToolkitSettings settings;
    const AttributeBytes attributes = record.attributes();
    for (std::size_t i = 0; i < kAttributeCount; ++i)
        settings.attributes.*kAttributeOrder[i] = attributes[i];
    settings.soundOn = !record.switchOn(ProgramSwitch::TurnSoundOff);
    settings.eraseNumericFields = record.switchOn(ProgramSwitch::EraseNumericFields);
    settings.eraseAlphaFields = record.switchOn(ProgramSwitch::EraseAlphaFields);
    return settings;
}

void StoreToolkitSettings(ConfigRecord& record, const ui::ToolkitSettings& settings) {
    // Mirrors ToolkitSettingsOf, so storing settings and reading them back gives the same
    // settings.
    AttributeBytes attributes{};
    for (std::size_t i = 0; i < kAttributeCount; ++i)
        attributes[i] = settings.attributes.*kAttributeOrder[i];
    record.setAttributes(attributes);
    record.setSwitch(ProgramSwitch::TurnSoundOff, !settings.soundOn);
    record.setSwitch(ProgramSwitch::EraseNumericFields, settings.eraseNumericFields);
    record.setSwitch(ProgramSwitch::EraseAlphaFields, settings.eraseAlphaFields);
}

void UseRecord(ui::Ui& ui, Configuration& config, const ConfigRecord& record) {
    // The record is set first and the other fields are read from it, so they always agree with the
    // record held.
    config.record = record;
    ui.settings = ToolkitSettingsOf(config.record);
    config.printing = config.record.printParameters();
    config.activePrinter = config.record.selectedPrinter();
}

// The file is left as it is; the defaults hold for this run.
void UseDefaultsForThisRun(ui::Ui& ui, Configuration& config, std::string_view what, const FileError& error) {
    UseRecord(ui, config, ConfigRecord::Defaults());
    ShowError(ui, {std::string(what), DescribeFailure(error),
                   "Default values are used for this run; the file is left as it is."});
}

void ShowDefaultsMessage(ui::Ui& ui, bool keptCopy) {
    std::vector<std::string> lines{"The configuration file could not be found or had",
                                   "become corrupted.  A new configuration file will",
                                   "be created with default values.  You will need to",
                                   "re-enter your configuration options."};
    // A kept copy adds a fifth line naming QUORVANE.CFX.
    if (keptCopy) lines.push_back(std::string("The damaged file has been kept as ") + kDamagedConfigFileName + ".");
    ShowError(ui, std::move(lines));
}

void ShowSaveFailure(ui::Ui& ui, const FileError& error) {
    ShowError(ui, {"The configuration could not be saved.", DescribeFailure(error),
                   error.changed ? std::string(kConfigFileName) + " holds the new settings, but they may not be on disk."
                                 : std::string(kConfigFileName) + " is as it was; the settings hold for this run."});
}

// What became of a missing or damaged file, under the exclusive lock.
struct NewFile {
    std::optional<ConfigRecord> found;   // another program wrote a good file meanwhile
    bool keptCopy = false;               // the damaged file is in QUORVANE.CFX
    std::optional<FileError> notTouched; // nothing was written: why
    std::optional<FileError> failedWrite;
};

NewFile WriteNewFile(ui::Ui& ui, const std::filesystem::path& folder, platform::FileFaults* faults) {
    NewFile result;
    // The exclusive lock covers the whole read, check and write; a good record found under it wins
    // over the defaults.
    const auto lock = LockConfiguration(ui, folder, LockMode::Exclusive);
    if (!lock) {
        result.notTouched = lock.error();
        return result;
    }
    const auto current = ReadRecord(folder, faults);
    if (current) {
        result.found = current.value();
        return result;
    }
    // A short file is copied aside before it is replaced; if the copy fails, nothing is written,
    // so the damaged bytes stay in place.
    if (Damaged(current.error())) {
        const auto kept = KeepDamagedCopy(folder, faults);
        if (!kept) {
            result.notTouched = kept.error();
            return result;
        }
        result.keptCopy = true;
    } else if (!current.error().missing()) {
        result.notTouched = current.error();
        return result;
    }
    const auto written = ConfigurationFile(folder, faults).Replace(ConfigRecord::Defaults().bytes);
    if (!written) result.failedWrite = written.error();
    return result;
}

void ReplaceWithDefaults(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder,
                         platform::FileFaults* faults) {
    // Defaults are in place before the lock wait, so config and the toolkit hold them on every
    // outcome except a good record found meanwhile.
    UseRecord(ui, config, ConfigRecord::Defaults());
    const NewFile result = WriteNewFile(ui, folder, faults);
    if (result.found) {
        UseRecord(ui, config, *result.found);
    } else if (result.notTouched) {
        UseDefaultsForThisRun(ui, config, "The configuration file is damaged and could not be copied aside.",
                              *result.notTouched);
    } else {
        ShowDefaultsMessage(ui, result.keptCopy);
        if (result.failedWrite) ShowSaveFailure(ui, *result.failedWrite);
    }
}

// Under the exclusive lock: the file as it now is, with the form's part
// from `ours`. A missing or damaged file (kept aside first) gets all of it.
FileResult<ConfigRecord> WriteForm(const ConfigRecord& ours, ConfigForm form, const std::filesystem::path& folder,
                                   platform::FileFaults* faults) {
    // merged starts as ours, so a missing or damaged file gets our whole record, while a good file
    // keeps its own bytes outside the form's part.
    ConfigRecord merged = ours;
    const auto current = ReadRecord(folder, faults);
    if (current) {
        merged = current.value();
        // For example, if another program changed a part that another form edits, saving this form
        // keeps that change.
        merged.copyForm(form, ours);
    } else if (Damaged(current.error())) {
        const auto kept = KeepDamagedCopy(folder, faults);
        if (!kept) return kept.error();
    } else if (!current.error().missing()) {
        return current.error();
    }
    const auto written = ConfigurationFile(folder, faults).Replace(merged.bytes);
    if (!written) return written.error();
    return merged;
}

}  // namespace

void LoadConfiguration(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder,
                       platform::FileFaults* faults) {
    // The FileError only gives read a value; it is overwritten unless the lock wait was abandoned.
    FileResult<ConfigRecord> read = FileError{};
    {
        const auto lock = LockConfiguration(ui, folder, LockMode::Shared);
        // A lock failure other than LockBusy does not stop the read; it goes ahead without the
        // lock.
        if (!lock && lock.error().problem == FileProblem::LockBusy) {
            UseDefaultsForThisRun(ui, config, "The configuration file could not be read.", lock.error());
            return;
        }
        read = ReadRecord(folder, faults);
    }
    // The shared lock is released at the brace above, before ReplaceWithDefaults takes the
    // exclusive one.
    if (read) {
        UseRecord(ui, config, read.value());
        return;
    }
    const FileError& error = read.error();
    // Both a missing file and one shorter than a record lead to the rewrite; a read that fails for
    // any other reason keeps the file.
    if (error.missing() || Damaged(error)) {
        ReplaceWithDefaults(ui, config, folder, faults);
    } else if (error.problem == FileProblem::NotRegularFile) {
        // What is not a file (a FIFO, a device, a folder) is left in place.
        UseRecord(ui, config, ConfigRecord::Defaults());
        ShowDefaultsMessage(ui, false);
    } else {
        UseDefaultsForThisRun(ui, config, "The configuration file could not be read.", error);
    }
}

void SaveConfiguration(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder, ConfigForm form,
                       platform::FileFaults* faults) {
    // ours is stored in config.record before the write, so the settings hold for this run even
    // when the save fails.
    ConfigRecord ours = config.record;
    binary::writeCounted(ours.bytes, 0, 4, "1.21");
    StoreToolkitSettings(ours, ui.settings);
    ours.setPrintParameters(config.printing);
    config.record = ours;

    FileResult<ConfigRecord> saved = FileError{};
    {
        const auto lock = LockConfiguration(ui, folder, LockMode::Exclusive);
        if (!lock) {
            saved = lock.error();
        } else {
            // The window is shown only while the lock is held and the write runs; it closes at the
            // brace, before any failure message.
            const ui::StatusWindow window(ui, ui::Rect{10, 15, 24, 56}, ui.settings.attributes.help,
                                          "Updating Configuration File", 26, 12);
            saved = WriteForm(ours, form, folder, faults);
        }
    }
    if (!saved) {
        ShowSaveFailure(ui, saved.error());
        return;
    }
    // What another program saved from the other forms holds here too.
    config.record = saved.value();
    // The print parameters are refreshed from the merged record, which may carry another program's
    // values.
    config.printing = config.record.printParameters();
}

}  // namespace quorvane::config
