/*
 * Tests IsProgramFileName, which accepts the program's own upper-case names with or without an
 * extra ending. It also tests IsProgramFile, which tells whether a path leads to such a file in a
 * given folder. That path may be the plain name, a dot segment, a symbolic or hard link, or a
 * dangling link that would create the file. Relative candidates and folders count from the working
 * folder.
 */
#include "platform/program_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "temp_folder.h"

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFileNameTest, TheProgramsNamesWithAndWithoutAnEnding) {
    for (const char* own : {"QUORVANE.DAT", "QUORVANE.PTR", "QUORVANE.CFG", "QUORVANE.DOC", "QUORVANE.LCK",
                            "QUORVANE.RCV", "QUORVANE.RCV.0012ABCD", "QUORVANE.RCX", "QUORVANE.CFX",
                            "QUORVANE.$DA.x1y2z3", "TEMP.$$$"})
        EXPECT_TRUE(IsProgramFileName(own)) << own;
    // Rejected: another ending, a longer ending, lower case, another base name, no ending at all
    // and the empty name.
    for (const char* other : {"QUORVANE.TXT", "QUORVANE.DATA", "quorvane.dat", "REPORT.DAT", "QUORVANE", ""})
        EXPECT_FALSE(IsProgramFileName(other)) << other;
}

class ProgramFileTest : public ::testing::Test {
protected:
    testing::TempFolder program;  // the program's folder
    testing::TempFolder elsewhere;

    // Both folders get a QUORVANE.DAT, so a file with the program's name in another folder can be
    // told apart from the program's own.
    ProgramFileTest() {
        std::ofstream(program.path() / "QUORVANE.DAT") << "clients";
        std::ofstream(elsewhere.path() / "QUORVANE.DAT") << "a copy";
        std::ofstream(elsewhere.path() / "notes.txt") << "notes";
    }
};

TEST_F(ProgramFileTest, TheSameFileByAnyPathIsRefusedAndOthersAreNot) {
    const fs::path& folder = program.path();
    fs::create_symlink(folder / "QUORVANE.DAT", elsewhere.path() / "link.txt");
    fs::create_hard_link(folder / "QUORVANE.DAT", elsewhere.path() / "hard.txt");
    // The target does not exist yet; writing through the link would create QUORVANE.PTR in the
    // program's folder.
    fs::create_symlink(folder / "QUORVANE.PTR", elsewhere.path() / "dangling.txt");
    struct Case {
        fs::path candidate;
        bool refused;
    };
    const Case cases[] = {
        {folder / "QUORVANE.DAT", true},
        {folder / "." / "QUORVANE.DAT", true},
        {folder / "QUORVANE.PTR", true},           // not there yet, still the program's
        {folder / "QUORVANE.RCV.00C0FFEE", true},
        {elsewhere.path() / "link.txt", true},     // a link to the client file
        {elsewhere.path() / "hard.txt", true},     // the client file under another name
        {elsewhere.path() / "dangling.txt", true}, // would create the printer file
        {elsewhere.path() / "QUORVANE.DAT", false},  // another folder's
        {elsewhere.path() / "notes.txt", false},
        {folder / "REPORT.TXT", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsProgramFile(c.candidate, folder), c.refused) << c.candidate;
}

// A relative name counts from the working folder, as the report opens it.
TEST_F(ProgramFileTest, ARelativeNameIsResolvedFromTheWorkingFolder) {
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process, so it is set back at the end of the test.
    fs::current_path(program.path());
    EXPECT_TRUE(IsProgramFile("QUORVANE.DAT", program.path()));
    EXPECT_TRUE(IsProgramFile("QUORVANE.DAT", "."));
    EXPECT_FALSE(IsProgramFile("QUORVANE.DAT", elsewhere.path()));
    fs::current_path(before);
}

}  // namespace
}  // namespace quorvane::platform
