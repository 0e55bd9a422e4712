// The printer utility on the scripted platform: a toolkit, a configuration,
// the utility's run state and a temporary folder for QUORVANE.PTR.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "config/printer_file.h"
#include "config/printer_utility.h"
#include "temp_folder.h"
#include "ui/editor_test_keys.h"

namespace quorvane::config::testing {

inline PrinterDefinition NamedPrinter(std::string_view name) {
    PrinterDefinition p = PrinterDefinition::Empty();
    p.setName(name);
    return p;
}

class PrinterTest : public ::testing::Test {
protected:
    quorvane::testing::TempFolder folder;
    ui::testing::RecordingPlatform machine;
    ui::Ui ui{machine};
    Configuration config;
    PrinterUtilityState state;

    std::filesystem::path PrinterFilePath() const { return folder.path() / kPrinterFileName; }

    // Writes the definitions straight into QUORVANE.PTR, in the given order.
    void Store(const std::vector<PrinterDefinition>& printers) {
        const PrinterFile file(folder.path());
        for (const PrinterDefinition& p : printers) ASSERT_TRUE(file.Append(p));
    }
    void Store(std::initializer_list<std::string_view> names) {
        std::vector<PrinterDefinition> printers;
        for (std::string_view n : names) printers.push_back(NamedPrinter(n));
        Store(printers);
    }

    std::vector<PrinterDefinition> Stored() const {
        std::ifstream in(PrinterFilePath(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<PrinterDefinition> out(bytes.size() / PrinterDefinition::kSize);
        for (std::size_t i = 0; i < out.size(); ++i)
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * PrinterDefinition::kSize),
                        PrinterDefinition::kSize, out[i].bytes.begin());
        return out;
    }
    std::vector<std::string> StoredNames() const {
        std::vector<std::string> names;
        for (const PrinterDefinition& p : Stored()) names.push_back(p.name());
        return names;
    }

    // Runs the utility over the keys; the script ends by leaving it.
    void Run(std::string_view keys) {
        ui::testing::Script(machine, keys);
        RunPrinterUtility(ui, config, folder.path(), state);
        EXPECT_TRUE(machine.scriptFinished());
    }

    // Some frame showed the text anywhere.
    bool Shown(std::string_view text) const {
        for (int row = 1; row <= 25; ++row)
            if (machine.WasShown(text, row)) return true;
        return false;
    }
};

}  // namespace quorvane::config::testing
