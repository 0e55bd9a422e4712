/*
 * Tests the free-memory probe. The probe parses the MemAvailable line of a meminfo text into
 * bytes, parses plain decimal byte counts, and reads a QUORVANE_FREE_MEMORY override that wins
 * whenever it parses. Without a usable override the probed value must stay within kFreeMemoryCap.
 * A fixture saves that variable and restores it after each override test.
 */
#include "platform/terminal/memory_probe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quorvane::platform::terminal {
namespace {

TEST(MemoryProbeTest, ParsesMemAvailable) {
    const std::string meminfo =
        "MemTotal:        8000000 kB\n"
        "MemFree:          123456 kB\n"
        "MemAvailable:    4000000 kB\n"
        "Buffers:           10000 kB\n";
    // The value is in kB, so 4000000 kB times 1024 gives 4096000000 bytes.
    EXPECT_EQ(ParseMemAvailable(meminfo), std::optional<std::size_t>(4000000ull * 1024));
}

TEST(MemoryProbeTest, MissingOrDamagedMemAvailable) {
    EXPECT_EQ(ParseMemAvailable("MemTotal: 10 kB\n"), std::nullopt);
    EXPECT_EQ(ParseMemAvailable("MemAvailable: lots\n"), std::nullopt);
    EXPECT_EQ(ParseMemAvailable(""), std::nullopt);
}

TEST(MemoryProbeTest, ByteCounts) {
    EXPECT_EQ(ParseByteCount("200000"), std::optional<std::size_t>(200000));
    EXPECT_EQ(ParseByteCount("0"), std::optional<std::size_t>(0));
    EXPECT_EQ(ParseByteCount(""), std::nullopt);
    // Only bare digits parse; a suffix or a sign rejects the whole value.
    EXPECT_EQ(ParseByteCount("12k"), std::nullopt);
    EXPECT_EQ(ParseByteCount("-5"), std::nullopt);
}

// Sets QUORVANE_FREE_MEMORY for one test and puts the old value back.
class FreeMemoryOverride : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv(kName)) saved_ = old;
    }
    // A variable that was unset before the test is unset again rather than left empty.
    void TearDown() override {
        if (saved_)
            ::setenv(kName, saved_->c_str(), 1);
        else
            ::unsetenv(kName);
    }
    static constexpr const char* kName = "QUORVANE_FREE_MEMORY";
    std::optional<std::string> saved_;
};

TEST_F(FreeMemoryOverride, OverrideWins) {
    ::setenv(kName, "200000", 1);
    // A valid override comes back unchanged, in bytes.
    EXPECT_EQ(ProbeFreeMemory(), 200000u);
}

TEST_F(FreeMemoryOverride, InvalidOverrideIsIgnored) {
    ::setenv(kName, "plenty", 1);
    const std::size_t probed = ProbeFreeMemory();
    // An unparsable override falls back to the real probe, which must give a positive count no
    // greater than the cap.
    EXPECT_GT(probed, 0u);
    EXPECT_LE(probed, kFreeMemoryCap);
}

TEST_F(FreeMemoryOverride, WithoutOverrideTheProbeIsCapped) {
    ::unsetenv(kName);
    EXPECT_LE(ProbeFreeMemory(), kFreeMemoryCap);
}

}  // namespace
}  // namespace quorvane::platform::terminal
