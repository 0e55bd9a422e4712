#include "platform/terminal/terminal_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quorvane::platform {
namespace {

// Changes TERM for one test and puts the old value back.
class TerminalTypeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("TERM")) saved_ = old;
    }
    void TearDown() override {
        if (saved_)
            ::setenv("TERM", saved_->c_str(), 1);
        else
            ::unsetenv("TERM");
    }
    std::optional<std::string> saved_;
};

// Whether or not the test runs on a terminal, these never take it over.
TEST_F(TerminalTypeFixture, UnknownTerminalTypeIsRefusedWithAMessage) {
    ::setenv("TERM", "no-such-terminal-type", 1);
    std::string error;
    EXPECT_EQ(TerminalPlatform::Open(error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(TerminalTypeFixture, MissingTerminalTypeIsRefusedWithAMessage) {
    ::unsetenv("TERM");
    std::string error;
    EXPECT_EQ(TerminalPlatform::Open(error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quorvane::platform
