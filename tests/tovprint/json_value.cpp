/*
 * Parses JSON text into a tree of Json values by recursive descent and answers lookups on that
 * tree. parse_json makes a Reader whose single position moves forward through the text: read looks
 * at the next character and hands over to string, number, array or object, and the last two call
 * read again for what they hold. A failure at any depth passes up as an empty optional or false,
 * so no partial tree gets out. The position is not put back after a failure, so a Reader serves
 * one parse.
 */
#include "json_value.h"

#include <cstdlib>

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Json> whole()
    {
        // Only space may follow the value: "1 2" reads as 1 and then fails, because the position
        // stops short of the end.
        std::optional<Json> value = read();
        space();
        if (!value || at_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;

    void space()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    bool take(std::string_view word)
    {
        // A tail shorter than the word compares unequal, so no length check is needed. The
        // position moves only on a match, which lets callers try one word after another.
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    std::optional<Json> read()
    {
        space();
        Json value;
        if (at_ >= text_.size())
            return std::nullopt;
        const char c = text_[at_];
        if (c == '{')
            return object();
        if (c == '[')
            return array();
        if (c == '"') {
            value.kind = Json::Kind::string;
            return string(value.text) ? std::optional(value) : std::nullopt;
        }
        // No word boundary is checked here: "truex" yields true and leaves the x, which whole or
        // the enclosing array or object then refuses.
        for (bool truth : {true, false})
            if (take(truth ? "true" : "false")) {
                value.kind = Json::Kind::boolean;
                value.boolean = truth;
                return value;
            }
        if (take("null"))
            return value;
        // Anything unrecognised ends up here too; with no number character to collect, number
        // fails on the empty run.
        return number();
    }

    std::optional<Json> number()
    {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        // Collects a run of number characters and leaves the grammar to strtod, which has to use
        // up the whole run: "1-2" is collected entire but strtod stops after the 1, so it fails.
        // Letters other than e and E end the run, so strtod never sees its "inf", "nan" or
        // hexadecimal forms.
        while (at_ < text_.size() && std::string_view("0123456789.eE+-").find(text_[at_]) != std::string_view::npos)
            ++at_;
        std::string digits(text_.substr(start, at_ - start));
        char* end = nullptr;
        Json value;
        value.kind = Json::Kind::number;
        value.number = std::strtod(digits.c_str(), &end);
        if (digits.empty() || end != digits.c_str() + digits.size())
            return std::nullopt;
        return value;
    }

    std::optional<Json> array()
    {
        Json value;
        value.kind = Json::Kind::array;
        ++at_;
        space();
        if (take("]"))
            return value;
        for (;;) {
            // After a comma a value has to follow: in "[1,]" read meets the bracket, finds no
            // number there and fails.
            std::optional<Json> item = read();
            if (!item)
                return std::nullopt;
            value.items.push_back(std::move(*item));
            space();
            if (take("]"))
                return value;
            if (!take(","))
                return std::nullopt;
        }
    }

    std::optional<Json> object()
    {
        Json value;
        value.kind = Json::Kind::object;
        ++at_;
        space();
        if (take("}"))
            return value;
        for (;;) {
            space();
            std::string key;
            if (at_ >= text_.size() || text_[at_] != '"' || !string(key))
                return std::nullopt;
            space();
            if (!take(":"))
                return std::nullopt;
            std::optional<Json> member = read();
            if (!member)
                return std::nullopt;
            // Duplicate keys are all kept, in order of appearance. For {"a":1,"a":2} keys gives
            // "a" twice, while operator[] finds the 1.
            value.members.emplace_back(std::move(key), std::move(*member));
            space();
            if (take("}"))
                return value;
            if (!take(","))
                return std::nullopt;
        }
    }

    bool hex4(unsigned& code)
    {
        if (at_ + 4 > text_.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0)
                return false;
            // Four digits build up from the left: "00e9" goes 0, 0, 14, 233, which is 0xE9.
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    // The lead byte tells the length and each later byte carries six bits. 0xE9 takes two bytes:
    // 0xC0 | 3 is 0xC3 and 0x80 | 0x29 is 0xA9.
    static void append_utf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool escape(std::string& out)
    {
        if (at_ >= text_.size())
            return false;
        const char c = text_[at_++];
        // The two strings pair up by position, so they must stay the same length and order: n is
        // at index 5 in one and the newline at index 5 in the other.
        const std::string_view simple = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
        if (std::size_t i = simple.find(c); i != std::string_view::npos) {
            out += meant[i];
            return true;
        }
        unsigned code = 0;
        if (c != 'u' || !hex4(code))
            return false;
        if (code >= 0xDC00 && code <= 0xDFFF)
            return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (!take("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            // Each half of a surrogate pair gives ten bits: D83D and DE00 give 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        append_utf8(out, code);
        return true;
    }

    bool string(std::string& out)
    {
        // The position is on the opening quote, which the callers have already seen. On failure
        // out may hold part of the text, and the callers drop it.
        ++at_;
        while (at_ < text_.size()) {
            // Unsigned, because a UTF-8 byte from 0x80 up could be negative as a plain char and be
            // refused below as a control character.
            const unsigned char c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (!escape(out))
                    return false;
            } else {
                out += static_cast<char>(c);
            }
        }
        return false;
    }
};

}  // namespace

bool Json::has(const std::string& key) const
{
    for (const auto& [name, value] : members)
        if (name == key)
            return true;
    return false;
}

const Json& Json::operator[](const std::string& key) const
{
    // Static, so that the reference outlives the call and a chain such as json["a"]["b"] gives
    // null when "a" is absent.
    static const Json none;
    for (const auto& [name, value] : members)
        if (name == key)
            return value;
    return none;
}

std::vector<std::string> Json::keys() const
{
    std::vector<std::string> names;
    for (const auto& member : members)
        names.push_back(member.first);
    return names;
}

std::optional<Json> parse_json(std::string_view text) { return Reader(text).whole(); }

// Nothing is checked for kind: an entry that is not an array gives an empty line, and a run that
// is not a number gives 0. Fractions are cut off.
std::vector<std::vector<int>> lines_of(const Json& json)
{
    std::vector<std::vector<int>> lines;
    for (const Json& line : json.items) {
        lines.emplace_back();
        for (const Json& run : line.items)
            lines.back().push_back(static_cast<int>(run.number));
    }
    return lines;
}

std::vector<std::string> strings_of(const Json& json)
{
    std::vector<std::string> texts;
    for (const Json& item : json.items)
        texts.push_back(item.text);
    return texts;
}
