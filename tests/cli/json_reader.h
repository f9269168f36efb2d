// A tiny JSON reader, enough to check what the program prints.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zephalon::cli_test {

struct JsonMember;

struct Json {
    using Array = std::vector<Json>;
    using Object = std::vector<JsonMember>; // in document order

    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    bool Bool() const { return std::get<bool>(value); }
    double Number() const { return std::get<double>(value); }
    const std::string& Str() const { return std::get<std::string>(value); }
    const Array& Items() const { return std::get<Array>(value); }
    const Object& Members() const { return std::get<Object>(value); }

    // The member of an object; throws when it has none of that name.
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;

    // An array of strings as its strings.
    std::vector<std::string> Strings() const;
};

struct JsonMember {
    std::string name;
    Json value;
};

// The one document that text holds; throws std::runtime_error on anything else.
Json ParseJson(std::string_view text);

} // namespace zephalon::cli_test
