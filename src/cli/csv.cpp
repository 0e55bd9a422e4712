/*
 * Writes and reads CSV with comma separators, doubled quotes and CRLF record ends. CsvLine joins
 * fields, quoting only those that need it, and CsvAmount formats money for a field. ParseCsv gives
 * the text to a CsvReader, a single-pass cursor over the input. It builds records holding their
 * fields, the start offset of each field and the line each record began on. It stops at the first
 * malformed field with a message and that field's line.
 */
#include "cli/csv.h"

#include "numbers/numbers.h"

namespace quorvane::cli {

namespace {

// A field is quoted only when it holds a comma, a quote, CR or LF, and its inner quotes are
// doubled: a"b becomes "a""b".
std::string Quoted(std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
    std::string out = "\"";
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Reads records one character at a time; `line` counts LF characters seen.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    ParsedCsv Read() {
        ParsedCsv result;
        while (at_ < text_.size()) {
            // A blank line (LF or CRLF alone) produces no record but still advances the line
            // count.
            if (text_[at_] == '\n' || (text_[at_] == '\r' && Peek(1) == '\n')) {
                SkipLineEnd();
                continue;
            }
            ParsedRecord record{line_, {}, {}};
            if (!ReadRecord(record)) {
                result.error = error_;
                result.errorLine = line_;
                return result;
            }
            result.records.push_back(std::move(record));
        }
        return result;
    }

private:
    // Returns '\0' past the end, so lookahead needs no bounds check at its call sites.
    char Peek(std::size_t ahead) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

    void SkipLineEnd() {
        if (text_[at_] == '\r') ++at_;
        ++at_;
        ++line_;
    }

    bool ReadRecord(ParsedRecord& record) {
        for (;;) {
            std::string field;
            // For a quoted field the offset points past the opening quote, at the first byte of
            // its content.
            record.offsets.push_back(at_ < text_.size() && text_[at_] == '"' ? at_ + 1 : at_);
            if (!ReadField(field)) return false;
            record.fields.push_back(std::move(field));
            // Text that ends without a line break still ends the record.
            if (at_ >= text_.size()) return true;
            if (text_[at_] == ',') {
                ++at_;
                continue;
            }
            // ReadField returns true only at a field end, so when the character here is not a
            // comma it is an LF or the CR of a CRLF.
            SkipLineEnd();
            return true;
        }
    }

    bool AtFieldEnd() const {
        return at_ >= text_.size() || text_[at_] == ',' || text_[at_] == '\n' ||
               (text_[at_] == '\r' && Peek(1) == '\n');
    }

    bool ReadField(std::string& field) {
        if (at_ < text_.size() && text_[at_] == '"') return ReadQuotedField(field);
        while (!AtFieldEnd()) {
            // A quote is allowed only at the very start of a field.
            if (text_[at_] == '"') {
                error_ = "a quote inside a field that does not start with one";
                return false;
            }
            field += text_[at_++];
        }
        return true;
    }

    bool ReadQuotedField(std::string& field) {
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) {
                error_ = "a quoted field is not closed";
                return false;
            }
            const char c = text_[at_++];
            if (c == '"') {
                // A doubled quote inside quotes is a literal quote, so "a""b" reads as a"b.
                if (Peek(0) == '"') {
                    field += '"';
                    ++at_;
                    continue;
                }
                if (!AtFieldEnd()) {
                    error_ = "text after the closing quote of a field";
                    return false;
                }
                return true;
            }
            // Line breaks inside quotes belong to the field but still advance the line count, so
            // later records keep their true line numbers.
            if (c == '\n') ++line_;
            field += c;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::string error_;
};

}  // namespace

std::string CsvLine(const CsvRecord& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += Quoted(fields[i]);
    }
    return out + "\r\n";
}

// Any comma that FormatNumber produces is removed so the amount stays one unquoted field; a
// grouped 1,234.50 becomes 1234.50.
std::string CsvAmount(double x) {
    std::string text = numbers::FormatNumber(x, 1, 2);
    std::erase(text, ',');
    // A small negative amount that rounds to zero is written as 0.00 rather than -0.00.
    if (text == "-0.00") text = "0.00";
    return text;
}

ParsedCsv ParseCsv(std::string_view text) { return CsvReader(text).Read(); }

}  // namespace quorvane::cli
