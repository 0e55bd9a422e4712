// Several programs at work in one folder at once: processes that save,
// replace and delete clients as the filer screens do and import them as
// the command line does. Afterwards every client a program reported saved
// is in the file exactly once, whole and in its last version, and no
// deleted client remains.
//
// QUORVANE_STRESS_ROUNDS sets the operations per process (make stress runs
// many); the default keeps the test short.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "cli/client_export.h"
#include "cli_fixture.h"
#include "filer/client_store.h"
#include "platform/file_calls.h"
#include "platform/file_lock.h"
#include "platform/leftover_files.h"

namespace quorvane::cli {
namespace {

using testing::CliTest;
using testing::ThreeDebts;

int Rounds() {
    const char* rounds = std::getenv("QUORVANE_STRESS_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 12;
}

filer::ClientRecord Version(const std::string& name, int version) {
    illustration::Illustration client = testing::MakeClient(name, ThreeDebts());
    client.SetTitle("Version " + std::to_string(version));
    return client.CopyBlockOut();
}

// What one worker did, as lines of its log: "saved NAME VERSION",
// "deleted NAME", "imported NAME".
class WorkLog {
public:
    explicit WorkLog(const std::filesystem::path& path) : out_(path) {}
    void Write(const std::string& line) { out_ << line << "\n" << std::flush; }

private:
    std::ofstream out_;
};

// The filer's way: the list read once, then saves, replaces and deletions
// by what it last read, while the others change the file under it.
void ScreenWorker(const std::filesystem::path& folder, int worker, int rounds, WorkLog& log) {
    std::mt19937 random(static_cast<unsigned>(worker * 7919 + 1));
    filer::ClientStore store(folder);
    (void)store.LoadIndex();
    std::map<std::string, int> mine;  // name -> version
    int next = 0;
    for (int round = 0; round < rounds; ++round) {
        const int action = static_cast<int>(random() % 3);
        if (action == 0 || mine.empty()) {
            const std::string name = "S" + std::to_string(worker) + "-" + std::to_string(++next);
            if (store.SaveNewClient(Version(name, 1)).ok()) {
                mine[name] = 1;
                log.Write("saved " + name + " 1");
            }
        } else {
            auto it = mine.begin();
            std::advance(it, static_cast<long>(random() % mine.size()));
            const std::string name = it->first;
            (void)store.Refresh();
            const auto entry = store.FindClient(name);
            if (!entry) continue;
            const auto recordNumber = static_cast<std::size_t>(store.index().entry(*entry).recordNumber);
            // Another program may change the file between reading the list
            // and acting on it.
            if (random() % 2 == 0) ::usleep(1000);
            if (action == 1) {
                const int version = it->second + 1;
                if (store.ReplaceClient(recordNumber, Version(name, version)).ok()) {
                    it->second = version;
                    log.Write("saved " + name + " " + std::to_string(version));
                }
            } else {
                store.deletionMarks()[recordNumber] = true;
                const filer::DeleteResult deleted = store.DeleteMarked();
                if (deleted.ok() && deleted.outcome.deleted == 1) {
                    mine.erase(it);
                    log.Write("deleted " + name);
                }
            }
        }
    }
}

// The command line's way: imports of two new clients at a time.
void ImportWorker(const std::filesystem::path& folder, int worker, int rounds, WorkLog& log) {
    for (int round = 1; round <= rounds; ++round) {
        std::vector<illustration::Illustration> clients;
        for (int k = 1; k <= 2; ++k)
            clients.push_back(testing::MakeClient(
                "I" + std::to_string(worker) + "-" + std::to_string(round) + "-" + std::to_string(k), ThreeDebts()));
        const std::filesystem::path csv = folder / ("import-" + std::to_string(worker) + ".csv");
        testing::WriteFile(csv, ClientsCsv(clients));
        const std::string folderText = folder.string();
        const std::string csvText = csv.string();
        const char* argv[] = {"quorvane", "--folder", folderText.c_str(), "--wait", "60", "import", csvText.c_str()};
        std::istringstream in;
        std::ostringstream out, err;
        if (RunCommandLine(7, argv, nullptr, in, out, err).exitCode == 0)
            for (const auto& client : clients) log.Write("imported " + client.ProducedFor());
    }
}

class SharedFolderStressTest : public CliTest {
protected:
    // Runs the workers as separate processes and waits for them all.
    void RunWorkers(int screens, int importers, int rounds) {
        std::vector<pid_t> children;
        for (int w = 0; w < screens + importers; ++w) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                WorkLog log(LogPath(w));
                if (w < screens)
                    ScreenWorker(folder(), w, rounds, log);
                else
                    ImportWorker(folder(), w, rounds, log);
                ::_exit(0);
            }
            children.push_back(child);
        }
        for (pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        workers_ = screens + importers;
    }
    std::filesystem::path LogPath(int worker) const { return Path("log-" + std::to_string(worker)); }

    // The last word of every log on each client.
    void Expected(std::map<std::string, int>& saved, std::set<std::string>& imported, std::set<std::string>& deleted) {
        for (int w = 0; w < workers_; ++w) {
            std::ifstream in(LogPath(w));
            std::string what, name;
            while (in >> what >> name) {
                if (what == "saved") {
                    in >> saved[name];
                    deleted.erase(name);
                } else if (what == "deleted") {
                    saved.erase(name);
                    deleted.insert(name);
                } else {
                    imported.insert(name);
                }
            }
        }
    }

    int workers_ = 0;
};

TEST_F(SharedFolderStressTest, NoSavedClientIsLostAndNoDeletedOneRemains) {
    RunWorkers(3, 2, Rounds());
    std::map<std::string, int> saved;
    std::set<std::string> imported, deleted;
    Expected(saved, imported, deleted);

    const auto snapshot = filer::ClientFile(folder()).ReadAll();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot.value().strayBytes, 0U);
    std::map<std::string, int> seen;
    for (const filer::ClientRecord& record : snapshot.value().records) {
        const std::string name = filer::ClientName(record);
        ++seen[name];
        if (const auto it = saved.find(name); it != saved.end()) {
            EXPECT_TRUE(record == Version(name, it->second)) << name << " is not in its last version";
        }
    }
    for (const auto& [name, version] : saved) EXPECT_EQ(seen[name], 1) << name;
    for (const std::string& name : imported) EXPECT_EQ(seen[name], 1) << name;
    for (const std::string& name : deleted) EXPECT_EQ(seen.count(name), 0U) << name;
    EXPECT_EQ(snapshot.value().records.size(), saved.size() + imported.size());
    EXPECT_TRUE(platform::FileLock::TryAcquire(folder(), platform::LockedFile::Clients, platform::LockMode::Exclusive));
}

// A program killed at any moment of a save, a deletion or an import leaves
// the client file whole and no lock behind.
TEST_F(SharedFolderStressTest, AKilledProgramLeavesTheFileWholeAndNoLock) {
    std::mt19937 random(42);
    const int kills = Rounds() * 3;
    for (int k = 0; k < kills; ++k) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WorkLog log(LogPath(k % 2));
            for (;;) {
                ScreenWorker(folder(), 10 + k, 6, log);
                ImportWorker(folder(), 10 + k, 1, log);
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + random() % 30000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        SCOPED_TRACE("kill " + std::to_string(k));
        const auto snapshot = filer::ClientFile(folder()).ReadAll();
        if (!snapshot) {
            EXPECT_TRUE(snapshot.error().missing());
        } else {
            EXPECT_EQ(snapshot.value().strayBytes, 0U);
        }
        EXPECT_TRUE(platform::FileLock::TryAcquire(folder(), platform::LockedFile::Clients, platform::LockMode::Exclusive));
        // The next start, with no other program at work, clears what the
        // killed one left aside.
        EXPECT_TRUE(platform::EnterSharedFolder(folder()));
        EXPECT_TRUE(platform::TemporaryFilesIn(folder(), platform::kTemporaryPrefixes).empty());
        // Keep the file well within the limit for the next round.
        if (snapshot && snapshot.value().records.size() > 200) std::filesystem::remove(Path("QUORVANE.DAT"));
    }
}

// While another program holds the client file's lock, a command waits up
// to --wait seconds, then gives up with exit code 6 and writes nothing.
TEST_F(CliTest, ACommandGivesUpAfterItsWait) {
    Save(testing::MakeClient("Anne", ThreeDebts()));
    const std::string before = testing::ReadFile(Path("QUORVANE.DAT"));
    testing::WriteFile(Path("new.csv"), ClientsCsv({testing::MakeClient("Ben", ThreeDebts())}));
    auto held = platform::FileLock::TryAcquire(folder(), platform::LockedFile::Clients, platform::LockMode::Exclusive);
    ASSERT_TRUE(held);
    for (const auto& words : {std::vector<std::string>{"--wait", "0.1", "import", Path("new.csv").string()},
                              std::vector<std::string>{"--wait", "0.1", "clients"},
                              std::vector<std::string>{"--wait", "0", "report", "--client", "Anne"}}) {
        std::vector<std::string> all{"quorvane", "--folder", folder().string()};
        all.insert(all.end(), words.begin(), words.end());
        std::vector<const char*> argv;
        for (const std::string& w : all) argv.push_back(w.c_str());
        std::istringstream in;
        std::ostringstream out, err;
        const auto outcome = RunCommandLine(static_cast<int>(argv.size()), argv.data(), nullptr, in, out, err);
        EXPECT_EQ(outcome.exitCode, 6) << words[2];
        EXPECT_NE(err.str().find("another program is using the client file"), std::string::npos) << err.str();
    }
    EXPECT_EQ(testing::ReadFile(Path("QUORVANE.DAT")), before);
    held = platform::FileLock{};
    EXPECT_EQ(Command({"import", Path("new.csv").string()}).exitCode, 0);
}

}  // namespace
}  // namespace quorvane::cli
