// Comma-separated values as RFC 4180 has them: fields separated by commas,
// records ended by CR LF, a field holding a comma, a quote, CR or LF put in
// quotes with its quotes doubled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

using CsvRecord = std::vector<std::string>;

// One record, ended by CR LF.
std::string CsvLine(const CsvRecord& fields);

// An amount with a point and two decimals, no thousands separators, rounded
// as the report rounds it.
std::string CsvAmount(double x);

struct ParsedRecord {
    int line = 0;  // the file line the record starts on, from 1
    CsvRecord fields;
    // Where each field's text starts in the parsed text (after an opening quote).
    std::vector<std::size_t> offsets;
};

struct ParsedCsv {
    std::vector<ParsedRecord> records;
    // Set when the text is not CSV (a quote left open, text after a closing
    // quote); `errorLine` is the line where it was found.
    std::optional<std::string> error;
    int errorLine = 0;
};

// Accepts CR LF and bare LF line ends; empty lines are skipped; a final
// line end is optional.
ParsedCsv ParseCsv(std::string_view text);

}  // namespace quorvane::cli
