// The shipped user manual keeps to the text format the manual viewer reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shipped_manual.h"

namespace quorvane::manual {
namespace {

TEST(ShippedManual, FitsTheViewersLimits) {
    const std::string text = testing::ManualText();
    ASSERT_FALSE(text.empty()) << "docs/QUORVANE.DOC is missing";
    // The whole file must stay within 63,999 bytes and 2,000 lines; the lower bound of 20 lines
    // catches a truncated or placeholder file.
    EXPECT_LE(text.size(), 63999u);
    const std::vector<std::string> lines = testing::ManualLines(text);
    EXPECT_LE(lines.size(), 2000u);
    EXPECT_GT(lines.size(), 20u);
}

TEST(ShippedManual, EveryLineEndsInCrLfAndFitsTheScreen) {
    const std::string text = testing::ManualText();
    ASSERT_GE(text.size(), 2u);
    // Checking the final CR LF first means the loop below always finds an end for the last line.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "line " << number << " has no CR LF";
        const std::string line = text.substr(start, end - start);
        EXPECT_LE(line.size(), 78u) << "line " << number;
        for (char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            // Printable ASCII only, and the form feed of a page break.
            EXPECT_TRUE((byte >= 32 && byte <= 126) || byte == '\f')
                << "line " << number << " holds byte " << int(byte);
        }
        if (line.find('\f') != std::string::npos) {
            // A form feed must stand alone on its line, so it can only be a page break.
            EXPECT_EQ(line, "\f") << "line " << number;
        }
        start = end + 2;
        ++number;
    }
}

TEST(ShippedManual, PagesAreSeparatedByFormFeedLinesAndFitAPrintedPage) {
    const std::vector<std::string> lines = testing::ManualLines(testing::ManualText());
    // Counting starts with one open page, and each form feed line opens the next page without
    // being counted itself.
    std::vector<int> pageLengths{0};
    for (const std::string& line : lines) {
        if (line == "\f") {
            pageLengths.push_back(0);
        } else {
            ++pageLengths.back();
        }
    }
    EXPECT_GE(pageLengths.size(), 20u);
    for (std::size_t page = 0; page < pageLengths.size(); ++page) {
        // An empty page would come from two form feeds in a row or from one on the first line.
        EXPECT_GT(pageLengths[page], 0) << "page " << page + 1 << " is empty";
        EXPECT_LE(pageLengths[page], 60) << "page " << page + 1 << " overruns a 60-line sheet";
    }
    // A trailing form feed would open a final page with no lines.
    EXPECT_NE(lines.back(), "\f") << "the manual ends with an empty page";
}

TEST(ShippedManual, NamesEveryChapterOfItsContents) {
    const std::string text = testing::ManualText();
    // Only the presence of each heading is checked, not its order or numbering.
    for (const char* heading :
         {"GETTING STARTED", "THE DEBT ENTRY SCREEN", "THE TEN PRIORITY METHODS",
          "THE LOAN CONSOLIDATION", "THE REPORT PRINT SETTINGS", "THE EFFECTIVE RATE CALCULATOR",
          "THE CLIENT FILER", "SYSTEM CONFIGURATION", "PRINTER DEFINITIONS AND PRINTER CODES",
          "PRINTER DESTINATIONS", "THE FILES THE PROGRAM KEEPS", "MESSAGES: WHAT THEY MEAN"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
}

}  // namespace
}  // namespace quorvane::manual
