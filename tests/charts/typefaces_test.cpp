// The fonts come from fontconfig; without DejaVu the error says which
// Debian package to install rather than drawing in some other font.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "charts/typefaces.h"

// fontconfig keeps a block from its start-up where LeakSanitizer cannot
// see it held (a program that only calls FcInit shows the same); these
// tests start fontconfig, so its own block is not reported as theirs.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so.1\n"; }

namespace quorvane::charts {
namespace {

// Death tests run first and in a fresh process each, so this one's
// fontconfig knows no fonts whatever the other tests loaded.
TEST(TypefacesDeathTest, AMissingFontNamesThePackageThatProvidesIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::filesystem::path config = std::filesystem::temp_directory_path() / "quorvane-no-fonts.conf";
            std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
            ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
            Typefaces faces;
            const auto failure = Typefaces::Load(faces);
            std::fprintf(stderr, "%s\n", failure ? failure->c_str() : "loaded");
            std::exit(failure ? 0 : 1);
        },
        ::testing::ExitedWithCode(0),
        "the font DejaVu Sans Mono is missing \\(the Debian package fonts-dejavu-core provides it\\)");
}

TEST(Typefaces, FindsAllFourDejaVuFaces) {
    Typefaces faces;
    ASSERT_EQ(Typefaces::Load(faces), std::nullopt);
    for (const Face face : {Face::kMono, Face::kMonoBold, Face::kSans, Face::kSansBold})
        EXPECT_NE(faces.Get(face), nullptr);
}

}  // namespace
}  // namespace quorvane::charts
