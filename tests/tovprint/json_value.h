// A strict JSON reader for the tests, so that they read the data a web page
// holds as its player does, independently of the program's writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Json {
    enum class Kind { null, boolean, number, string, array, object };
    Kind kind = Kind::null;
    bool boolean = false;
    double number = 0;
    std::string text;  // a string's UTF-8
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;  // in their order

    bool has(const std::string& key) const;
    // The member `key`, or a null value when there is none.
    const Json& operator[](const std::string& key) const;
    const Json& operator[](std::size_t index) const { return items.at(index); }
    // The members' names in order.
    std::vector<std::string> keys() const;
};

// The value `text` holds, whole; nothing when it is not JSON (RFC 8259: no
// raw control character in a string, no lone surrogate, nothing after).
std::optional<Json> parse_json(std::string_view text);

// An array of arrays of numbers, the runs of lines, as plain vectors.
std::vector<std::vector<int>> lines_of(const Json& json);
// An array of strings.
std::vector<std::string> strings_of(const Json& json);
