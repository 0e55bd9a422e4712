// What the benchmarks share: a temporary folder of the program's files and
// the helpers that build their clients.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "illustration/model/illustration.h"

namespace quorvane::bench {

// Cumulative N, Dollar N, Calendar, Screen, format 1, Schedule & Summary,
// Dates On All Pages N.
inline constexpr illustration::PrintSettingsBytes kPrintDefaults = {'N', 'N', 1, 0, 1, 0, 1, 0, 1, 0, 'N'};

// A fresh folder under the system's temporary folder, removed afterwards.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void AddDebt(illustration::Illustration& client, int row, const std::string& name, double minimum,
                    double current, double balance, double rate) {
    client.SetDebtName(row, name);
    client.SetMinimumPayment(row, minimum);
    client.SetCurrentPayment(row, current);
    client.SetCurrentBalance(row, balance);
    client.SetEffectiveInterestRate(row, rate);
}

}  // namespace quorvane::bench
