/*
 * Reads a client export back into Illustrations. ImportClients checks that the bytes are text and
 * parses them as JSON or CSV into the same records. It then requires the exact export header,
 * feeds each later record in order to an Importer and calls Finish once. The Importer groups
 * consecutive records by client number, checks that repeated client fields match the first record,
 * and writes each debt row through the column table, gathering every refusal with its line or
 * position. Any refusal discards all clients, so an import is all or nothing.
 */
#include "cli/client_import.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cli/client_columns.h"
#include "cli/client_export.h"
#include "cli/client_json.h"
#include "cli/csv.h"
#include "cli/import_text.h"
#include "illustration/priority_ranking.h"
#include "platform/cp437.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;

constexpr illustration::PrintSettingsBytes kNoPrintSettings{};

// Where the debt columns start in a record: after the client number, the
// client columns and the debt row.
std::size_t DebtRowField() { return 1 + ClientColumns().size(); }

// Starts at debt_row itself, so a record counts as having no debt only when the row number and
// every debt field are empty, as the export writes a client without debts.
bool DebtFieldsEmpty(const CsvRecord& fields) {
    return std::all_of(fields.begin() + static_cast<std::ptrdiff_t>(DebtRowField()), fields.end(),
                       [](const std::string& field) { return field.empty(); });
}

// The whole text must be a number from 1 up: "0", "-1", "+1" and "1.0" are refused.
std::optional<int> PositiveNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// Holds the client being read: current_ is its number (0 before the first client or after a
// refused start), firstFields_ is its first record for comparing later ones, usedRows_ holds the
// debt rows given so far and seen_ holds every number started.
class Importer {
public:
    Importer(ImportedClients& result, std::string_view text, const std::vector<std::string>& savedNames)
        : result_(result), text_(text), savedNames_(savedNames) {}

    void Record(const ParsedRecord& record) {
        // line_ and record_ are set first because Refuse and Write read them.
        line_ = record.line;
        record_ = &record;
        const CsvRecord& fields = record.fields;
        // The width is checked before any field is indexed.
        if (fields.size() != ClientCsvHeader().size()) {
            Refuse("the record has " + std::to_string(fields.size()) + " fields, the header " +
                   std::to_string(ClientCsvHeader().size()));
            return;
        }
        const auto number = PositiveNumber(fields[0]);
        if (!number) {
            Refuse(std::string(kClientNumberColumn) + ": \"" + fields[0] + "\" is not a client number");
            return;
        }
        // A new number starts a client; a repeated number must repeat the client fields exactly
        // before its debt row is added.
        if (*number != current_) {
            if (!StartClient(*number, fields)) return;
        } else if (!SameClientFields(fields)) {
            return;
        }
        AddDebt(fields);
    }

    void Finish() {
        // The last client's name is checked only here, since CheckName otherwise runs when the
        // next client starts.
        if (current_ != 0) CheckName();
    }

private:
    void Refuse(const std::string& reason) { result_.refusals.push_back("line " + std::to_string(line_) + ": " + reason); }

    // Stores the field's text through its column, or refuses it naming the
    // line the field is on (and for a character the program cannot show,
    // that character and where it stands).
    void Write(const ClientColumn& column, int row, std::size_t field) {
        const std::string& text = record_->fields[field];
        // offsets hold each field's byte offset in the whole text when the parser provides them;
        // without them the search starts at 0.
        const std::size_t start = field < record_->offsets.size() ? record_->offsets[field] : 0;
        const std::string prefix = std::string(column.name) + ": ";
        if (column.kind == ColumnKind::Text) {
            if (const auto at = FirstUnshownCharacter(text)) {
                // The export writes characters as they are, so the first
                // occurrence from the field's start is the one.
                const std::size_t length = UnshownCharacterLength(text, *at);
                // Looks for the character's bytes from the field's start, and uses the field's
                // start when they are not found.
                const std::size_t found = text_.find(text.substr(*at, length), start);
                const std::size_t offset = found == std::string_view::npos ? start : found;
                result_.refusals.push_back(PositionText(PositionIn(text_, offset)) + ": " + prefix +
                                           UnshownCharacterReason(text, *at));
                return;
            }
        }
        if (const auto reason = column.write(result_.clients.back(), row, text)) {
            // Reports the line the field starts on, which can differ from the record's line when
            // the record spans several lines.
            const int line = record_->offsets.empty() ? line_ : PositionIn(text_, start).line;
            result_.refusals.push_back("line " + std::to_string(line) + ": " + prefix + *reason);
        }
    }

    static std::size_t UnshownCharacterLength(const std::string& text, std::size_t at) {
        std::size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
        return length;
    }

    bool StartClient(int number, const CsvRecord& fields) {
        // The previous client is complete once a new number appears, so its name is checked first.
        if (current_ != 0) CheckName();
        // Numbers must rise and never come back: 1, 1, 2 is accepted, while 1, 2, 1 is refused.
        // current_ then goes to 0 so the client whose name was just checked is not checked again.
        if (number <= current_ || std::find(seen_.begin(), seen_.end(), number) != seen_.end()) {
            Refuse("the records of client " + std::to_string(number) + " are not together in the file");
            current_ = 0;
            return false;
        }
        seen_.push_back(number);
        current_ = number;
        firstLine_ = line_;
        firstFields_ = fields;
        debtRecords_ = 0;
        noDebtRecord_ = false;
        usedRows_.clear();
        // Each client starts from defaults, then its client fields are written from field 1 on
        // with row 0.
        result_.clients.emplace_back().SetDefaults("", kNoPrintSettings);
        for (std::size_t k = 0; k < ClientColumns().size(); ++k) Write(ClientColumns()[k], 0, 1 + k);
        return true;
    }

    bool SameClientFields(const CsvRecord& fields) {
        for (std::size_t k = 0; k < ClientColumns().size(); ++k) {
            // Compares raw texts, not stored values: "1.50" after "1.5" is refused even though
            // both store the same amount.
            if (fields[1 + k] != firstFields_[1 + k]) {
                Refuse(std::string(ClientColumns()[k].name) + ": differs from the client's first record on line " +
                       std::to_string(firstLine_));
                return false;
            }
        }
        return true;
    }

    void AddDebt(const CsvRecord& fields) {
        const std::string& rowText = fields[DebtRowField()];
        // debtRecords_ counts every record of the client, and noDebtRecord_ is set only when the
        // first record has no debt. Example: a no-debt record followed by row 1 is refused at the
        // second record, and so is row 1 followed by a no-debt record.
        const bool noDebt = rowText.empty() && DebtFieldsEmpty(fields);
        ++debtRecords_;
        if (noDebt) {
            noDebtRecord_ = debtRecords_ == 1;
            if (debtRecords_ > 1) Refuse("a record without a debt in a client that has debts");
            return;
        }
        if (noDebtRecord_ && debtRecords_ == 2) Refuse("a debt after the client's record without debts");
        const auto row = PositiveNumber(rowText);
        // A row that is not a number, or lies outside 1 to kMaxDebts, is refused before any debt
        // field is written.
        if (!row || *row > illustration::kMaxDebts) {
            Refuse(std::string(kDebtRowColumn) + ": \"" + rowText + "\" is not a row from 1 to 20");
            return;
        }
        // A row given twice is refused and not written again.
        if (std::find(usedRows_.begin(), usedRows_.end(), *row) != usedRows_.end()) {
            Refuse(std::string(kDebtRowColumn) + ": row " + rowText + " of this client is given twice");
            return;
        }
        usedRows_.push_back(*row);
        for (std::size_t k = 0; k < DebtColumns().size(); ++k) Write(DebtColumns()[k], *row, DebtRowField() + 1 + k);
    }

    // The client file is keyed by name: no second client of a saved name.
    void CheckName() {
        // Runs for the client just finished, the last one appended. It compares that client's name
        // with the saved names and with the clients before it in this import. line_ points at the
        // client's first record so the refusal names that line, and is restored afterwards.
        const std::string name = result_.clients.back().ProducedFor();
        const bool saved = std::find(savedNames_.begin(), savedNames_.end(), name) != savedNames_.end();
        const bool twice = std::count_if(result_.clients.begin(), result_.clients.end() - 1,
                                         [&](const Illustration& c) { return c.ProducedFor() == name; }) > 0;
        const int keep = line_;
        line_ = firstLine_;
        if (saved) Refuse("produced_for: a client named \"" + platform::cp437::ToUtf8(name) + "\" is already saved");
        if (twice) Refuse("produced_for: a second client named \"" + platform::cp437::ToUtf8(name) + "\" in the file");
        line_ = keep;
    }

    ImportedClients& result_;
    std::string_view text_;
    const std::vector<std::string>& savedNames_;
    // Points at the record being handled; it is set at the start of each Record call.
    const ParsedRecord* record_ = nullptr;
    CsvRecord firstFields_;
    std::vector<int> seen_;
    std::vector<int> usedRows_;
    int current_ = 0;
    int line_ = 0;
    int firstLine_ = 0;
    int debtRecords_ = 0;
    bool noDebtRecord_ = false;
};

}  // namespace

ImportedClients ImportClients(std::string_view bytes, const std::vector<std::string>& savedNames) {
    ImportedClients result;
    // Bytes that are not text end the import with notText and no refusals.
    const ImportText text = CheckImportText(bytes);
    if (text.error) {
        result.notText = text.error;
        return result;
    }
    const bool json = LooksLikeJson(text.text);
    // JSON is turned into the same records as CSV, so the checks that follow do not depend on the
    // format.
    const ParsedCsv parsed = json ? ClientRecordsOfJson(text.text) : ParseCsv(text.text);
    if (parsed.error) {
        result.notTheLayout = true;
        result.refusals.push_back("line " + std::to_string(parsed.errorLine) + ": " + *parsed.error);
        return result;
    }
    // The first record must equal the export header exactly, in names and order; otherwise no
    // record is read.
    if (parsed.records.empty() || parsed.records.front().fields != ClientCsvHeader()) {
        result.notTheLayout = true;
        result.refusals.push_back("line 1: the header is not the one the client export writes");
        return result;
    }
    Importer importer(result, text.text, savedNames);
    for (std::size_t i = 1; i < parsed.records.size(); ++i) importer.Record(parsed.records[i]);
    importer.Finish();
    // All or nothing: a single refusal drops every client, while every refusal is kept for the
    // report.
    if (!result.refusals.empty()) result.clients.clear();
    // Priority Methods 1 to 9 decide the priorities, as on the debt entry screen.
    for (Illustration& client : result.clients) illustration::RankPriorities(client);
    return result;
}

}  // namespace quorvane::cli
