/*
 * Converts the JSON form of the client export into the same record list the CSV reader produces,
 * so that one importer checks both. ClientRecordsOfJson parses the text, puts the export's CSV
 * header in as record 1, then hands the root to RecordMaker. RecordMaker checks each client object
 * for exactly the client columns plus "debts", turns its values into a heading record, and extends
 * a copy of that heading for each debt object. The first shape error stops the walk, and the
 * records are cleared so that only the message with its line and column is left.
 */
#include "cli/client_json.h"

#include <algorithm>
#include <optional>

#include "cli/client_columns.h"
#include "cli/client_export.h"
#include "cli/import_text.h"
#include "cli/json_reader.h"

namespace quorvane::cli {

namespace {

using Kind = JsonValue::Kind;

// The one extra member of a client object; unlike other extras, its value must be a JSON array.
constexpr const char* kDebtsName = "debts";

// A value that breaks the export shape, with its byte offset into the JSON text; the caller turns
// the offset into a line and column.
struct ShapeError {
    std::string reason;
    std::size_t offset;
};

// Number columns need a JSON number and every other column kind needs a JSON string, so a number
// written where a text column is expected is refused.
Kind KindOf(const ClientColumn& column) { return column.kind == ColumnKind::Number ? Kind::Number : Kind::String; }

// Walks the parsed JSON tree into ParsedRecords; the text is kept only to turn offsets into line
// numbers.
class RecordMaker {
public:
    explicit RecordMaker(std::string_view text) : text_(text) {}

    // Clients are numbered from 1 in array order, and the first bad one ends the walk, so
    // `records` may hold part of the output; ClientRecordsOfJson clears it on error.
    std::optional<ShapeError> Clients(const JsonValue& root, std::vector<ParsedRecord>& records) {
        if (root.kind != Kind::Array) return ShapeError{"the JSON is not an array of clients", root.offset};
        for (std::size_t n = 0; n < root.items.size(); ++n)
            if (auto error = Client(root.items[n], n + 1, records)) return error;
        return std::nullopt;
    }

private:
    // The member values in the order of `columns`, after checking that the
    // object has exactly those names (and `extra` when given) with values of
    // the right kind.
    std::optional<ShapeError> Members(const JsonValue& object, const std::vector<ClientColumn>& columns,
                                      const std::vector<std::string>& extra, std::vector<const JsonValue*>& values,
                                      const char* what) {
        if (object.kind != Kind::Object) return ShapeError{std::string(what) + " is not a JSON object", object.offset};
        // `names` holds the columns first and then the extras, so a name's position decides which
        // kind of value it needs.
        std::vector<std::string> names;
        for (const ClientColumn& column : columns) names.emplace_back(column.name);
        names.insert(names.end(), extra.begin(), extra.end());
        values.assign(names.size(), nullptr);
        for (const auto& [name, value] : object.members) {
            // A name that is not found gives `at == names.size()`.
            const auto at = std::find(names.begin(), names.end(), name) - names.begin();
            if (static_cast<std::size_t>(at) == names.size())
                return ShapeError{"\"" + name + "\" is not a name of the client export", value.offset};
            // A slot that is already filled means the object repeats a member name.
            if (values[static_cast<std::size_t>(at)] != nullptr)
                return ShapeError{"\"" + name + "\" is given twice", value.offset};
            // Members at a column position take that column's kind; the extras after them need an
            // array for "debts" and a number otherwise, so the debt row column must be a JSON
            // number.
            const Kind wanted = static_cast<std::size_t>(at) < columns.size()
                                    ? KindOf(columns[static_cast<std::size_t>(at)])
                                    : (name == kDebtsName ? Kind::Array : Kind::Number);
            if (value.kind != wanted)
                return ShapeError{"\"" + name + "\" is " + JsonKindName(value.kind) + ", not " + JsonKindName(wanted),
                                  value.offset};
            values[static_cast<std::size_t>(at)] = &value;
        }
        // Any slot still empty is a missing name; it is reported at the object's offset, since
        // there is no member to point to.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (values[i] == nullptr) return ShapeError{std::string(what) + " has no \"" + names[i] + "\"", object.offset};
        return std::nullopt;
    }

    std::optional<ShapeError> Client(const JsonValue& object, std::size_t number, std::vector<ParsedRecord>& records) {
        std::vector<const JsonValue*> values;
        if (auto error = Members(object, ClientColumns(), {kDebtsName}, values, "a client")) return error;
        // The heading's first field is the client's 1-based position as text, for example "3" for
        // the third client, at the object's offset.
        ParsedRecord heading{Line(object.offset), {std::to_string(number)}, {object.offset}};
        for (std::size_t k = 0; k < ClientColumns().size(); ++k) Append(heading, *values[k]);
        // "debts" is the last slot because the extras follow the columns and it is the only extra
        // here.
        const JsonValue& debts = *values.back();
        // A client with no debts still gives one record: the heading padded with 1 +
        // DebtColumns().size() empty fields, one for the row column and one for each debt column,
        // with offsets padded to the object's offset so fields and offsets stay the same length.
        if (debts.items.empty()) {
            ParsedRecord record = heading;
            record.fields.resize(record.fields.size() + 1 + DebtColumns().size());
            record.offsets.resize(record.fields.size(), object.offset);
            records.push_back(std::move(record));
        }
        for (const JsonValue& debt : debts.items) {
            std::vector<const JsonValue*> fields;
            // A debt needs every debt column plus the row column; a debt with a missing or unknown
            // name refuses the whole file.
            if (auto error = Members(debt, DebtColumns(), {kDebtRowColumn}, fields, "a debt")) return error;
            ParsedRecord record = heading;
            record.line = Line(debt.offset);
            // The row column (the last slot, the only extra) goes first, then the debt columns,
            // the same order the no-debt case pads.
            Append(record, *fields.back());
            for (std::size_t k = 0; k < DebtColumns().size(); ++k) Append(record, *fields[k]);
            records.push_back(std::move(record));
        }
        return std::nullopt;
    }

    // Fields and offsets are pushed together, so field i's position in the JSON is offsets[i].
    static void Append(ParsedRecord& record, const JsonValue& value) {
        record.fields.push_back(value.text);
        record.offsets.push_back(value.offset);
    }

    int Line(std::size_t offset) const { return PositionIn(text_, offset).line; }

    std::string_view text_;
};

}  // namespace

ParsedCsv ClientRecordsOfJson(std::string_view text) {
    ParsedCsv result;
    const JsonDocument document = ReadJson(text);
    // On failure, the position is worked out from the offset, the column is added to the message
    // and the line goes into errorLine; the records are cleared so that no part of the file is
    // returned.
    const auto fail = [&](const std::string& reason, std::size_t offset) {
        const TextPosition position = PositionIn(text, offset);
        result.error = reason + " (column " + std::to_string(position.column) + ")";
        result.errorLine = position.line;
        result.records.clear();
        return result;
    };
    // A JSON syntax error is reported in the same way as a shape error.
    if (document.error) return fail(*document.error, document.errorOffset);
    ParsedRecord header{1, ClientCsvHeader(), {}};
    header.offsets.assign(header.fields.size(), 0);
    result.records.push_back(std::move(header));
    if (auto error = RecordMaker(text).Clients(document.root, result.records)) return fail(error->reason, error->offset);
    return result;
}

}  // namespace quorvane::cli
