#include "cli/json_reader.h"

#include <gtest/gtest.h>

namespace quorvane::cli {
namespace {

// Texts that end inside a value: the error lies within the text (found by
// fuzzing: a backslash at the end put it one past the end).
TEST(JsonReaderTest, TextEndingInsideAValueFailsWithinTheText) {
    for (const std::string_view text : {"[\"\\", "\"\\", "[\"ab", "{\"a\":", "[1,"}) {
        const JsonDocument document = ReadJson(text);
        ASSERT_TRUE(document.error) << text;
        EXPECT_LE(document.errorOffset, text.size()) << text;
    }
    EXPECT_EQ(*ReadJson("[\"\\").error, "a string is not closed");
}

}  // namespace
}  // namespace quorvane::cli
