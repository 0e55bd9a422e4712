// The configuration screens on the scripted platform, over a configuration
// file in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "config/configuration_file.h"
#include "config/configuration_screens.h"
#include "temp_folder.h"
#include "ui/editor_test_keys.h"

namespace quorvane::config::testing {

class ConfigurationScreenTest : public ui::testing::EditorTest {
protected:
    quorvane::testing::TempFolder folder;
    Configuration configuration;
    ConfigurationContext context{ui, configuration, folder.path()};

    // The keys as a person types them, the first after a pause too, so
    // that every screen is presented before a key is read.
    void Keys(std::string_view keys) {
        machine.pause(std::chrono::milliseconds(1));
        ui::testing::Script(machine, keys);
    }

    std::filesystem::path File() const { return folder.path() / kConfigFileName; }

    std::vector<std::uint8_t> FileBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The record as the file holds it.
    ConfigRecord SavedRecord() const {
        const auto bytes = FileBytes();
        EXPECT_EQ(bytes.size(), ConfigRecord::kSize);
        ConfigRecord record;
        std::copy_n(bytes.begin(), std::min(bytes.size(), ConfigRecord::kSize), record.bytes.begin());
        return record;
    }
};

}  // namespace quorvane::config::testing
