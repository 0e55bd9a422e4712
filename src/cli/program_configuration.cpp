#include "cli/program_configuration.h"

#include <algorithm>

#include "config/configuration_file.h"
#include "platform/record_file.h"

namespace quorvane::cli {

ProgramConfiguration ReadProgramConfiguration(const std::filesystem::path& folder) {
    ProgramConfiguration result;
    const platform::RecordFile file(folder, config::kConfigFileName, config::ConfigRecord::kSize);
    const auto record = file.Read(1);
    if (record) {
        std::copy_n(record.value().begin(), config::ConfigRecord::kSize, result.configuration.record.bytes.begin());
    } else if (!record.error().missing()) {
        // The program would replace such a file with the defaults after a
        // message; a command does not, so that nothing is changed behind the
        // user's back.
        result.error = CommandError(kFileProblem, "the configuration file is damaged or unreadable: " +
                                                      record.error().describe());
        return result;
    }
    result.configuration.printing = result.configuration.record.printParameters();
    result.configuration.activePrinter = result.configuration.record.selectedPrinter();
    return result;
}

}  // namespace quorvane::cli
