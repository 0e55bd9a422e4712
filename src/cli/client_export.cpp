/*
 * Writes saved clients as CSV or JSON through the column table, so both formats carry the same
 * texts that the import parses back. CSV records repeat a client's heading fields before each
 * filled debt row, while JSON nests the filled rows under "debts". Both formats walk rows 1 to
 * kMaxDebts and skip the empty ones.
 */
#include "cli/client_export.h"

#include <cstdio>

#include "cli/client_columns.h"
#include "cli/csv.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonValue(const ClientColumn& column, const Illustration& client, int row) {
    const std::string text = column.read(client, row);
    // Number columns go out unquoted as JSON numbers; text and Y/N columns go out as strings.
    return column.kind == ColumnKind::Number ? text : JsonString(text);
}

std::string JsonDebt(const Illustration& client, int row) {
    std::string out = "{\"" + std::string(kDebtRowColumn) + "\": " + std::to_string(row);
    for (const ClientColumn& column : DebtColumns())
        out += ", \"" + std::string(column.name) + "\": " + JsonValue(column, client, row);
    return out + "}";
}

std::string JsonClient(const Illustration& client) {
    std::string out = "  {\n";
    for (const ClientColumn& column : ClientColumns())
        out += "    \"" + std::string(column.name) + "\": " + JsonValue(column, client, 0) + ",\n";
    // debts comes last so every field line before it can end with a comma; a client without debts
    // gets "[]".
    out += "    \"debts\": [";
    bool first = true;
    for (int row = 1; row <= illustration::kMaxDebts; ++row) {
        if (client.IsEmpty(row)) continue;
        out += (first ? "\n      " : ",\n      ") + JsonDebt(client, row);
        first = false;
    }
    return out + (first ? "]\n  }" : "\n    ]\n  }");
}

}  // namespace

std::vector<std::string> ClientCsvHeader() {
    std::vector<std::string> names{kClientNumberColumn};
    for (const ClientColumn& column : ClientColumns()) names.emplace_back(column.name);
    names.emplace_back(kDebtRowColumn);
    for (const ClientColumn& column : DebtColumns()) names.emplace_back(column.name);
    return names;
}

std::string ClientsCsv(const std::vector<Illustration>& clients) {
    std::string out = CsvLine(ClientCsvHeader());
    for (std::size_t n = 0; n < clients.size(); ++n) {
        const Illustration& client = clients[n];
        // The heading is built once per client and copied in front of each filled debt row; the
        // client number is the file position plus one.
        CsvRecord heading{std::to_string(n + 1)};
        for (const ClientColumn& column : ClientColumns()) heading.push_back(column.read(client, 0));
        bool anyDebt = false;
        for (int row = 1; row <= illustration::kMaxDebts; ++row) {
            if (client.IsEmpty(row)) continue;
            CsvRecord record = heading;
            record.push_back(std::to_string(row));
            for (const ClientColumn& column : DebtColumns()) record.push_back(column.read(client, row));
            out += CsvLine(record);
            anyDebt = true;
        }
        if (!anyDebt) {
            // resize adds empty strings for debt_row and every debt column, so the record is as
            // wide as the header and the import reads it as a client without debts.
            heading.resize(heading.size() + 1 + DebtColumns().size());
            out += CsvLine(heading);
        }
    }
    return out;
}

std::string ClientsJson(const std::vector<Illustration>& clients) {
    std::string out = "[";
    for (std::size_t n = 0; n < clients.size(); ++n) out += (n == 0 ? "\n" : ",\n") + JsonClient(clients[n]);
    // An empty client list gives "[]".
    return out + (clients.empty() ? "]\n" : "\n]\n");
}

}  // namespace quorvane::cli
