#include "platform/input_script.h"

#include <algorithm>
#include <charconv>

#include "platform/encoding.h"
#include "platform/screen_image.h"

namespace plat {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && (blank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the first word; `rest` keeps what follows, blanks trimmed.
std::string_view first_word(std::string_view line, std::string_view& rest)
{
    std::size_t end = 0;
    while (end < line.size() && !blank(line[end]))
        ++end;
    rest = trim(line.substr(end));
    return line.substr(0, end);
}

std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    while (!s.empty()) {
        std::string_view rest;
        out.push_back(first_word(s, rest));
        s = rest;
    }
    return out;
}

ScriptEvent event_of(ScriptEvent::Kind kind)
{
    ScriptEvent e;
    e.kind = kind;
    return e;
}

struct Parser {
    InputScript script;
    int line = 0;
    std::string error;

    bool fail(std::string what)
    {
        error = "line " + std::to_string(line) + ": " + what;
        return false;
    }

    void add(ScriptEvent e)
    {
        e.line = line;
        script.events.push_back(std::move(e));
    }

    bool coordinate(std::string_view word, int limit, int& out)
    {
        long long value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || end != word.data() + word.size())
            return fail("\"" + std::string(word) + "\" is not a whole number");
        out = static_cast<int>(std::clamp(value, 0LL, static_cast<long long>(limit - 1)));
        return true;
    }

    bool position(std::string_view args, int& x, int& y)
    {
        const auto w = words(args);
        if (w.size() != 2)
            return fail("expected two numbers, X and Y");
        return coordinate(w[0], SCREEN_WIDTH, x) && coordinate(w[1], SCREEN_HEIGHT, y);
    }

    bool button(std::string_view args, Button& b)
    {
        if (args == "left")
            b = Button::left;
        else if (args == "right")
            b = Button::right;
        else
            return fail("expected a button, left or right");
        return true;
    }

    void keys(std::string_view sjis)
    {
        for (char c : sjis) {
            ScriptEvent e = event_of(ScriptEvent::Kind::key);
            e.key = static_cast<std::uint8_t>(c);
            add(e);
        }
    }

    bool text_keys(std::string_view utf8)
    {
        const auto sjis = utf8_to_sjis(utf8);
        if (!sjis)
            return fail("\"" + std::string(utf8) + "\" has no Shift-JIS form");
        keys(*sjis);
        return true;
    }

    bool key(std::string_view args)
    {
        if (args.empty())
            return fail("key needs a key (a # begins a comment: write it as 0x23)");
        static constexpr std::pair<std::string_view, char> named[] = {
            {"enter", '\r'}, {"esc", '\x1b'}, {"bs", '\b'}, {"tab", '\t'}, {"space", ' '}, {"ctrl-c", '\x03'}};
        for (const auto& [name, code] : named)
            if (args == name) {
                keys(std::string_view(&code, 1));
                return true;
            }
        if (args.size() > 2 && args.size() <= 4 && args[0] == '0' && (args[1] == 'x' || args[1] == 'X')) {
            unsigned value = 0;
            auto [end, ec] = std::from_chars(args.data() + 2, args.data() + args.size(), value, 16);
            if (ec == std::errc() && end == args.data() + args.size()) {
                const char code = static_cast<char>(value);
                keys(std::string_view(&code, 1));
                return true;
            }
        }
        const auto sjis = utf8_to_sjis(args);
        const bool one_character =
            sjis && (sjis->size() == 1 || (sjis->size() == 2 && sjis_lead(static_cast<unsigned char>((*sjis)[0]))));
        if (!one_character)
            return fail("expected one character, enter, esc, bs, tab, space, ctrl-c or 0xNN, not \"" +
                        std::string(args) + "\"");
        keys(*sjis);
        return true;
    }

    bool event(std::string_view name, std::string_view args)
    {
        ScriptEvent e = event_of(ScriptEvent::Kind::move);
        if (name == "nomouse") {
            if (!args.empty())
                return fail("nomouse takes nothing after it");
            if (!script.events.empty())
                return fail("nomouse must come before every event");
            script.nomouse = true;
            return true;
        }
        if (name == "move" || name == "click" || name == "rclick") {
            if (!position(args, e.x, e.y))
                return false;
            add(e);
            if (name != "move") {
                ScriptEvent b = event_of(ScriptEvent::Kind::press);
                b.button = name == "click" ? Button::left : Button::right;
                add(b);
                b.kind = ScriptEvent::Kind::release;
                add(b);
            }
            return true;
        }
        if (name == "press" || name == "release") {
            e.kind = name == "press" ? ScriptEvent::Kind::press : ScriptEvent::Kind::release;
            if (!button(args, e.button))
                return false;
            add(e);
            return true;
        }
        if (name == "key")
            return key(args);
        if (name == "type") {
            if (args.empty())
                return fail("type needs a text");
            return text_keys(args);
        }
        if (name == "line") {
            if (!text_keys(args))
                return false;
            keys("\r");
            return true;
        }
        if (name == "screen" || name == "text") {
            if (args.empty())
                return fail(std::string(name) + " needs a file name");
            e.kind = name == "screen" ? ScriptEvent::Kind::screen_dump : ScriptEvent::Kind::text_dump;
            e.file = std::string(args);
            add(e);
            return true;
        }
        return fail("unknown event \"" + std::string(name) + "\"");
    }
};

}  // namespace

std::optional<InputScript> parse_input_script(std::string_view text, std::string& error)
{
    Parser p;
    std::size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // a byte order mark some editors write
    while (pos < text.size()) {
        ++p.line;
        const std::size_t end = text.find('\n', pos);
        std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        if (const std::size_t hash = raw.find('#'); hash != std::string_view::npos)
            raw = raw.substr(0, hash);
        raw = trim(raw);
        if (raw.empty())
            continue;
        std::string_view args;
        const std::string_view name = first_word(raw, args);
        if (!p.event(name, args)) {
            error = p.error;
            return std::nullopt;
        }
    }
    return std::move(p.script);
}

}  // namespace plat
