// The JSON of the client export (clients --format json) read back into the
// records of its CSV layout, header first, so that one importer checks both:
// each debt of a client becomes one record, a client without debts one
// record with the debt columns empty. Texts and numbers keep the text they
// were written with; offsets point into the JSON text.
#pragma once

#include <string_view>

#include "cli/csv.h"

namespace quorvane::cli {

// `error` is set when the text is not JSON or not the export's shape (an
// array of client objects with exactly the export's names and kinds of value).
ParsedCsv ClientRecordsOfJson(std::string_view text);

}  // namespace quorvane::cli
