// Every saved client whole, for backup and migration.
//
// CSV: a header row, then one record per filled debt row of each client
// (a client without debts has one record with the debt columns empty). The
// first column numbers the clients 1, 2, ... in file order; the client
// columns repeat on each of a client's records.
//
// JSON: an array of client objects with the same names, numbers as JSON
// numbers, and the debt rows in a "debts" array.
#pragma once

#include <string>
#include <vector>

#include "illustration/model/illustration.h"

namespace quorvane::cli {

// The names of the CSV header row, in order.
std::vector<std::string> ClientCsvHeader();

std::string ClientsCsv(const std::vector<illustration::Illustration>& clients);
std::string ClientsJson(const std::vector<illustration::Illustration>& clients);

}  // namespace quorvane::cli
