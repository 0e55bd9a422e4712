// A small JSON reader (RFC 8259) for the client export read back: objects
// keep their members in file order, numbers keep the text they were
// written with, and every value knows where it starts in the text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane::cli {

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    std::string text;  // a string's characters (UTF-8), a number's text, "true" or "false"
    std::vector<JsonValue> items;                             // Array
    std::vector<std::pair<std::string, JsonValue>> members;  // Object
    std::size_t offset = 0;  // where the value starts; for a string, its first character
};

struct JsonDocument {
    JsonValue root;
    std::optional<std::string> error;  // the text is not JSON
    std::size_t errorOffset = 0;
};

JsonDocument ReadJson(std::string_view text);

// "an array", "a string", ... for messages.
const char* JsonKindName(JsonValue::Kind kind);

}  // namespace quorvane::cli
