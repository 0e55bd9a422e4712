#include "platform/printer_ports.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "printer_ports_fixture.h"
#include "private_cups_server.h"

namespace quorvane::platform {
namespace {

using testing::Environment;
using testing::ReadBytes;
using testing::TempDir;
using testing::PrivateCupsServer;
using testing::WaitUntil;

TEST(PrinterDestinationTest, ResolvesEachPortFromTheEnvironment) {
    struct Case {
        int port;
        std::map<std::string, std::string> env;
        PrinterDestination expected;
    };
    using Kind = PrinterDestination::Kind;
    const std::vector<Case> cases = {
        {1, {}, {Kind::Command, "", {"lp", "-o", "raw"}}},
        {2, {}, {Kind::Path, "/dev/lp1", {}}},
        {3, {}, {Kind::Path, "/dev/lp2", {}}},
        {1, {{"QUORVANE_LPT1", "/tmp/out.prn"}}, {Kind::Path, "/tmp/out.prn", {}}},
        {2, {{"QUORVANE_LPT2", "|lp  -d  office"}}, {Kind::Command, "", {"lp", "-d", "office"}}},
        // A semicolon is an ordinary character of a word: nothing is run by a shell.
        {3, {{"QUORVANE_LPT3", "|cat;rm -rf x"}}, {Kind::Command, "", {"cat;rm", "-rf", "x"}}},
        // Another port's variable does not count.
        {2, {{"QUORVANE_LPT1", "/tmp/a"}}, {Kind::Path, "/dev/lp1", {}}},
        {1, {{"QUORVANE_LPT1", ""}}, {Kind::Command, "", {"lp", "-o", "raw"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("port " + std::to_string(c.port));
        EXPECT_EQ(ResolvePrinterDestination(c.port, Environment(c.env)), c.expected);
    }
}

class PrinterPortsTest : public ::testing::Test {
protected:
    TempDir dir;
    // Every byte value, so that control codes are seen to pass unchanged.
    std::vector<std::uint8_t> AllBytes() const {
        std::vector<std::uint8_t> bytes;
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<std::uint8_t>(b));
        return bytes;
    }
};

TEST_F(PrinterPortsTest, FileDestinationIsCreatedAnewAndReceivesEveryByte) {
    const std::string out = dir.path("out.prn");
    std::ofstream(out) << "old contents that must go";
    PrinterPorts ports(Environment({{"QUORVANE_LPT2", out}}));
    EXPECT_TRUE(ports.status(2).selected);
    ASSERT_TRUE(ports.open(2));
    const auto bytes = AllBytes();
    ASSERT_TRUE(ports.write(2, bytes));
    ASSERT_TRUE(ports.write(2, std::vector<std::uint8_t>{'\r', '\n', 12}));
    EXPECT_TRUE(ports.close(2));
    auto expected = bytes;
    expected.insert(expected.end(), {'\r', '\n', 12});
    EXPECT_EQ(ReadBytes(out), expected);
    EXPECT_FALSE(ports.close(2)) << "a closed port cannot be closed again";
}

TEST_F(PrinterPortsTest, CommandDestinationReceivesTheBytesOnItsInput) {
    const std::string out = dir.path("job.prn");
    PrinterPorts ports(Environment({{"QUORVANE_LPT1", "|cp /dev/stdin " + out}}));
    EXPECT_TRUE(ports.status(1).selected);
    ASSERT_TRUE(ports.open(1));
    const auto bytes = AllBytes();
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(ports.write(1, bytes));
    EXPECT_TRUE(ports.close(1));
    const auto received = ReadBytes(out);
    ASSERT_EQ(received.size(), 25600u);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), received.end() - 256));
}

TEST_F(PrinterPortsTest, DestinationsThatCannotBeOpenedAreNotSelected) {
    struct Case {
        std::string value;
    };
    const std::vector<Case> cases = {
        {dir.path("missing-folder/out.prn")},
        {"|no-such-print-command-here"},
        {"|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PrinterPorts ports(Environment({{"QUORVANE_LPT3", c.value}}));
        EXPECT_FALSE(ports.status(3).selected);
        EXPECT_FALSE(ports.open(3));
        EXPECT_FALSE(ports.write(3, std::vector<std::uint8_t>{'x'}));
    }
}

// A FIFO that nobody reads would hold an open for writing for ever: it
// fails at once instead, as a printer that is not on line.
TEST_F(PrinterPortsTest, AFifoWithoutAReaderIsNotOpened) {
    const std::string fifo = dir.path("printer.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    PrinterPorts ports(Environment({{"QUORVANE_LPT2", fifo}}));
    EXPECT_FALSE(ports.open(2));
    EXPECT_FALSE(ports.write(2, std::vector<std::uint8_t>{'x'}));
}

// finish() never waits for a command; stop() ends one that does not end.
TEST_F(PrinterPortsTest, ACommandThatDoesNotEndCanBeStopped) {
    PrinterPorts ports(Environment({{"QUORVANE_LPT1", "|sleep 1000"}}));
    ASSERT_TRUE(ports.open(1));
    ASSERT_TRUE(ports.write(1, std::vector<std::uint8_t>{'x'}));
    EXPECT_EQ(ports.finish(1), std::nullopt);
    EXPECT_EQ(ports.finish(1), std::nullopt);
    EXPECT_FALSE(ports.stop(1));
    EXPECT_EQ(ports.finish(1), std::optional<bool>(false)) << "nothing left to wait for";
    // A command that ends is reported by finish() as close() would.
    PrinterPorts quick(Environment({{"QUORVANE_LPT1", "|true"}}));
    ASSERT_TRUE(quick.open(1));
    std::optional<bool> done;
    for (int i = 0; i < 500 && !done; ++i) {
        done = quick.finish(1);
        if (!done) ::usleep(10000);
    }
    EXPECT_EQ(done, std::optional<bool>(true));
}

TEST_F(PrinterPortsTest, CommandThatFailsIsReportedAtCloseAndDoesNotKillTheProgram) {
    PrinterPorts ports(Environment({{"QUORVANE_LPT1", "|false"}}));
    ASSERT_TRUE(ports.open(1));
    // The command ends without reading: once the pipe is full or gone the
    // writes fail with EPIPE instead of raising SIGPIPE.
    const std::vector<std::uint8_t> block(65536, 'x');
    bool failed = false;
    for (int i = 0; i < 64 && !failed; ++i) failed = !ports.write(1, block);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(ports.status(1).selected);
    EXPECT_FALSE(ports.close(1));
}

TEST_F(PrinterPortsTest, OpenPortReportsTheKindOfTheLastFailedWrite) {
    // /dev/full is a character device that refuses every write with ENOSPC,
    // the answer of a printer device that is out of paper, and knows no
    // printer status query.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    PrinterPorts ports(Environment({{"QUORVANE_LPT2", "/dev/full"}}));
    ASSERT_TRUE(ports.open(2));
    EXPECT_FALSE(ports.write(2, std::vector<std::uint8_t>{'x'}));
    const PrinterStatus status = ports.status(2);
    EXPECT_TRUE(status.selected);
    EXPECT_TRUE(status.outOfPaper);
    EXPECT_TRUE(ports.close(2));
}

TEST_F(PrinterPortsTest, PortNumbersOutsideOneToThreeAreRefused) {
    PrinterPorts ports(Environment({}));
    for (int port : {0, 4, -1}) {
        SCOPED_TRACE(port);
        EXPECT_FALSE(ports.open(port));
        EXPECT_FALSE(ports.status(port).selected);
        EXPECT_FALSE(ports.close(port));
    }
}

// Sets an environment variable for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrinterSpoolerTest, ReportPrintedThroughLpArrivesUnchanged) {
    const char* path = std::getenv("PATH");
    ScopedEnv withSbin("PATH", std::string(path ? path : "/usr/bin:/bin") + ":/usr/sbin:/sbin");
    for (const char* tool : {"cupsd", "lpadmin", "lp"})
        if (!ProgramExists(tool))
            GTEST_SKIP() << "CUPS cannot run here: " << tool
                         << " is not installed (Debian packages cups-daemon and cups-client)";
    PrivateCupsServer server;
    if (const std::string why = server.Start(); !why.empty())
        GTEST_SKIP() << "CUPS cannot run here: " << why;
    ScopedEnv cupsServer("CUPS_SERVER", server.Server());
    ScopedEnv destination("LPDEST", PrivateCupsServer::kQueue);

    // A page as the report output sends it: printer codes, text with every
    // byte value, line ends and a form feed.
    std::string report = "\x1B@\x1B" "2";
    for (int line = 1; line <= 59; ++line) report += "\x12   Line " + std::to_string(line) + "\r\n";
    for (int b = 0; b < 256; ++b) report.push_back(static_cast<char>(b));
    report += "\r\n\f\x1B@";
    const std::vector<std::uint8_t> bytes(report.begin(), report.end());

    // LPT1 left unset prints through the spooler as a raw job.
    PrinterPorts ports(Environment({}));
    ASSERT_TRUE(ports.status(1).selected);
    ASSERT_TRUE(ports.open(1));
    ASSERT_TRUE(ports.write(1, bytes));
    ASSERT_TRUE(ports.close(1)) << "lp reported an error";
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(server.Captured()); },
                          std::chrono::seconds(30)))
        << "the job never reached the capture backend";
    EXPECT_EQ(ReadBytes(server.Captured()), bytes);
}

}  // namespace
}  // namespace quorvane::platform
