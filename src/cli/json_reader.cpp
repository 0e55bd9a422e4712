/*
 * A recursive-descent parser that builds a JsonValue tree from text. Read parses one value and
 * then requires nothing but blanks after it. Each parsing method advances the shared cursor at_;
 * on an error it stores a reason through Fail and returns false up the chain, and Failed copies
 * that reason and the cursor position into the document. Strings are decoded to UTF-8 and numbers
 * are kept as their text.
 */
#include "cli/json_reader.h"

#include <cctype>

#include "platform/cp437.h"

namespace quorvane::cli {

namespace {

// Deeper nesting than any export holds is refused rather than followed.
constexpr int kDeepest = 32;

// Meant for one use: the cursor is never reset, and ReadJson makes a fresh reader for each call.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    JsonDocument Read() {
        JsonDocument document;
        SkipBlanks();
        if (!Value(document.root, 0)) return Failed(document);
        SkipBlanks();
        if (at_ < text_.size()) {
            error_ = "text after the end of the JSON value";
            return Failed(document);
        }
        return document;
    }

private:
    JsonDocument& Failed(JsonDocument& document) {
        document.error = error_;
        // The error offset is where the cursor stopped, which may be partway into a token.
        document.errorOffset = at_;
        return document;
    }

    bool Fail(const std::string& reason) {
        error_ = reason;
        return false;
    }

    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // Depth counts containers from 0 at the root, so a value 33 levels in is refused before it is
    // parsed.
    bool Value(JsonValue& value, int depth) {
        if (depth > kDeepest) return Fail("the JSON is nested too deeply");
        // For a string, String overwrites this offset with the position just after the opening
        // quote.
        value.offset = at_;
        const char c = Peek();
        if (c == '{') return Object(value, depth);
        if (c == '[') return Array(value, depth);
        if (c == '"') {
            value.kind = JsonValue::Kind::String;
            return String(value.text, value.offset);
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Number(value);
        for (const auto& [word, kind] : {std::pair{"true", JsonValue::Kind::Boolean},
                                         std::pair{"false", JsonValue::Kind::Boolean},
                                         std::pair{"null", JsonValue::Kind::Null}}) {
            // Only the prefix is compared, so "truex" reads as true; the x is then refused by the
            // caller, as text after the value or as a missing comma.
            if (text_.substr(at_, std::string_view(word).size()) == word) {
                value.kind = kind;
                value.text = word;
                at_ += std::string_view(word).size();
                return true;
            }
        }
        // Running out of text and meeting an unexpected character get different messages.
        return Fail(at_ < text_.size() ? "not a JSON value" : "the JSON ends too early");
    }

    bool Object(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        ++at_;
        SkipBlanks();
        // An empty object is accepted here; after a comma a name is required, so a trailing comma
        // fails with "a name in quotes was expected".
        if (Peek() == '}') return ++at_, true;
        for (;;) {
            SkipBlanks();
            if (Peek() != '"') return Fail("a name in quotes was expected");
            std::string name;
            std::size_t nameOffset = 0;
            if (!String(name, nameOffset)) return false;
            SkipBlanks();
            if (Peek() != ':') return Fail("a colon was expected after the name");
            ++at_;
            SkipBlanks();
            JsonValue member;
            if (!Value(member, depth + 1)) return false;
            // Members keep their order, and duplicate names are all kept.
            value.members.emplace_back(std::move(name), std::move(member));
            SkipBlanks();
            if (Peek() == ',') {
                ++at_;
                continue;
            }
            if (Peek() == '}') return ++at_, true;
            return Fail("a comma or } was expected");
        }
    }

    bool Array(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        ++at_;
        SkipBlanks();
        // After a comma a value is required, so "[1,]" fails with "not a JSON value".
        if (Peek() == ']') return ++at_, true;
        for (;;) {
            SkipBlanks();
            JsonValue item;
            if (!Value(item, depth + 1)) return false;
            value.items.push_back(std::move(item));
            SkipBlanks();
            if (Peek() == ',') {
                ++at_;
                continue;
            }
            if (Peek() == ']') return ++at_, true;
            return Fail("a comma or ] was expected");
        }
    }

    // The number's text is checked for shape (sign, digits, fraction, exponent) but not converted.
    bool Number(JsonValue& value) {
        const std::size_t start = at_;
        const auto digits = [&] {
            const std::size_t from = at_;
            while (std::isdigit(static_cast<unsigned char>(Peek()))) ++at_;
            return at_ > from;
        };
        if (Peek() == '-') ++at_;
        if (!digits()) return Fail("not a JSON number");
        if (Peek() == '.') {
            ++at_;
            if (!digits()) return Fail("not a JSON number");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (!digits()) return Fail("not a JSON number");
        }
        value.kind = JsonValue::Kind::Number;
        value.text = std::string(text_.substr(start, at_ - start));
        return true;
    }

    bool Hex4(char32_t& code) {
        if (at_ + 4 > text_.size()) return Fail("a \\u escape needs four hex digits");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[at_++];
            if (!std::isxdigit(static_cast<unsigned char>(h))) return Fail("a \\u escape needs four hex digits");
            // Each digit shifts the code left by four bits: "004A" gives 0x4A, which is 74.
            code = code * 16 + static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(h)) ? h - '0'
                                                                                               : (std::tolower(h) - 'a' + 10));
        }
        return true;
    }

    bool Escape(std::string& out) {
        // A backslash at the very end: the error lies at the end, not past it.
        if (at_ >= text_.size()) return Fail("a string is not closed");
        const char c = Peek();
        ++at_;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return Fail("an unknown escape in a string");
        }
        char32_t code = 0;
        if (!Hex4(code)) return false;
        // A high surrogate must be followed by a low one: D83D followed by DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200, which is 0x1F600.
        if (code >= 0xD800 && code < 0xDC00) {  // a surrogate pair
            char32_t low = 0;
            if (text_.substr(at_, 2) != "\\u") return Fail("a lone surrogate in a string");
            at_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail("a lone surrogate in a string");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return Fail("a lone surrogate in a string");
        }
        // The decoded code point is appended as UTF-8.
        platform::cp437::AppendUtf8(out, code);
        return true;
    }

    bool String(std::string& out, std::size_t& offset) {
        // The offset points just after the opening quote.
        ++at_;
        offset = at_;
        for (;;) {
            if (at_ >= text_.size()) return Fail("a string is not closed");
            const char c = text_[at_];
            if (c == '"') return ++at_, true;
            // Raw characters below 0x20, tab and newline included, are refused and must be
            // escaped; bytes from 0x80 up pass through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character inside a string");
            ++at_;
            if (c == '\\') {
                if (!Escape(out)) return false;
            } else {
                out += c;
            }
        }
    }

    // A view of the caller's text, which must outlive the reader; parsed names and values are
    // copied into strings.
    std::string_view text_;
    std::size_t at_ = 0;
    std::string error_;
};

}  // namespace

JsonDocument ReadJson(std::string_view text) { return JsonReader(text).Read(); }

const char* JsonKindName(JsonValue::Kind kind) {
    switch (kind) {
        case JsonValue::Kind::Null: return "null";
        case JsonValue::Kind::Boolean: return "true or false";
        case JsonValue::Kind::Number: return "a number";
        case JsonValue::Kind::String: return "a string";
        case JsonValue::Kind::Array: return "an array";
        case JsonValue::Kind::Object: return "an object";
    }
    // Reached only for a kind value outside the enumerators.
    return "a value";
}

}  // namespace quorvane::cli
