#include "platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "system/encoding.h"
#include "system/language.h"
#include "system/screen_image.h"
#include "system/terminal_text.h"

namespace plat {

namespace {

// How much is read from the source at a time.
constexpr std::size_t CHUNK = 65536;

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

}  // namespace

ScriptReader::ScriptReader(std::unique_ptr<ScriptSource> source) : source_(std::move(source)) {}

bool ScriptReader::start(std::string& error)
{
    if (source_->rewind()) {
        while (peek()) {
            key_at_ = keys_.size();
            event_at_ = events_.size();
        }
        if (error_.empty() && !source_->rewind())
            fail(_("the script cannot be read again"));
        if (!error_.empty()) {
            error = error_;
            return false;
        }
        reset();
    }
    peek();  // up to the first event, so that nomouse is known
    error = error_;
    return error_.empty();
}

void ScriptReader::reset()
{
    at_ = filled_ = 0;
    source_ended_ = false;
    line_ = 0;
    nomouse_ = any_event_ = false;
    keys_.clear();
    key_at_ = 0;
    events_.clear();
    event_at_ = 0;
}

const ScriptEvent* ScriptReader::peek()
{
    std::string line;
    for (;;) {
        if (key_at_ < keys_.size()) {
            key_event_.kind = ScriptEvent::Kind::key;
            key_event_.line = events_line_;
            key_event_.key = static_cast<std::uint8_t>(keys_[key_at_]);
            return &key_event_;
        }
        if (event_at_ < events_.size())
            return &events_[event_at_];
        if (!error_.empty() || !next_line(line))
            return nullptr;
        keys_.clear();
        key_at_ = 0;
        events_.clear();
        event_at_ = 0;
        events_line_ = line_;
        parse(line);
    }
}

void ScriptReader::pop()
{
    if (key_at_ < keys_.size())
        ++key_at_;
    else if (event_at_ < events_.size())
        ++event_at_;
}

bool ScriptReader::fill()
{
    if (source_ended_)
        return false;
    if (buffer_.empty())
        buffer_.resize(CHUNK);
    std::string reason;
    const long n = source_->read(buffer_.data(), buffer_.size(), reason);
    if (n <= 0) {
        source_ended_ = true;
        if (n < 0) {
            error_ = reason;
            read_failed_ = true;
        }
        return false;
    }
    at_ = 0;
    filled_ = static_cast<std::size_t>(n);
    return true;
}

// The next line without its line feed; false at the end of the script and
// when reading failed or the line is too long.
bool ScriptReader::next_line(std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        if (at_ == filled_ && !fill()) {
            if (!any || !error_.empty())
                return false;
            ++line_;
            return true;
        }
        any = true;
        const char* start = buffer_.data() + at_;
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', filled_ - at_));
        const std::size_t n = feed ? static_cast<std::size_t>(feed - start) : filled_ - at_;
        if (line.size() + n > SCRIPT_LINE_MAX) {
            ++line_;
            return fail(plat::formatted(_("longer than %zu bytes"), SCRIPT_LINE_MAX));
        }
        line.append(start, n);
        at_ += n;
        if (feed) {
            ++at_;
            ++line_;
            return true;
        }
    }
}

void ScriptReader::parse(std::string_view raw)
{
    if (line_ == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF")  // a byte order mark some editors write
        raw.remove_prefix(3);
    if (const std::size_t hash = raw.find('#'); hash != std::string_view::npos)
        raw = raw.substr(0, hash);
    raw = trim(raw);
    if (raw.empty())
        return;
    std::string_view args;
    const std::string_view name = first_word(raw, args);
    if (!event(name, args)) {
        keys_.clear();  // nothing of a bad line is used
        events_.clear();
    }
}

bool ScriptReader::fail(const std::string& what)
{
    error_ = plat::formatted(_("line %ld: %s"), line_, what.c_str());
    return false;
}

void ScriptReader::add(ScriptEvent e)
{
    e.line = line_;
    events_.push_back(std::move(e));
    any_event_ = true;
}

bool ScriptReader::coordinate(std::string_view word, int limit, int& out)
{
    long long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
        return fail(plat::formatted(_("\"%s\" is not a whole number"), visible(word).c_str()));
    out = static_cast<int>(std::clamp(value, 0LL, static_cast<long long>(limit - 1)));
    return true;
}

bool ScriptReader::position(std::string_view args, int& x, int& y)
{
    const auto w = words(args);
    if (w.size() != 2)
        return fail(_("expected two numbers, X and Y"));
    return coordinate(w[0], SCREEN_WIDTH, x) && coordinate(w[1], SCREEN_HEIGHT, y);
}

bool ScriptReader::button(std::string_view args, Button& b)
{
    if (args == "left")
        b = Button::left;
    else if (args == "right")
        b = Button::right;
    else
        return fail(_("expected a button, left or right"));
    return true;
}

bool ScriptReader::text_keys(std::string_view utf8)
{
    const auto sjis = utf8_to_sjis(utf8);
    if (!sjis)
        return fail(plat::formatted(_("\"%s\" has no Shift-JIS form"), visible(utf8).c_str()));
    keys_ += *sjis;
    any_event_ = any_event_ || !sjis->empty();
    return true;
}

bool ScriptReader::key(std::string_view args)
{
    if (args.empty())
        return fail(_("key needs a key (a # begins a comment: write it as 0x23)"));
    static constexpr std::pair<std::string_view, char> named[] = {
        {"enter", '\r'}, {"esc", '\x1b'}, {"bs", '\b'}, {"tab", '\t'}, {"space", ' '}, {"ctrl-c", '\x03'}};
    for (const auto& [name, code] : named)
        if (args == name) {
            keys_ += code;
            any_event_ = true;
            return true;
        }
    if (args.size() > 2 && args.size() <= 4 && args[0] == '0' && (args[1] == 'x' || args[1] == 'X')) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(args.data() + 2, args.data() + args.size(), value, 16);
        if (ec == std::errc() && end == args.data() + args.size()) {
            keys_ += static_cast<char>(value);
            any_event_ = true;
            return true;
        }
    }
    const auto sjis = utf8_to_sjis(args);
    const bool one_character =
        sjis && (sjis->size() == 1 || (sjis->size() == 2 && sjis_lead(static_cast<unsigned char>((*sjis)[0]))));
    if (!one_character)
        return fail(plat::formatted(_("expected one character, enter, esc, bs, tab, space, ctrl-c or 0xNN, not \"%s\""),
                                    visible(args).c_str()));
    keys_ += *sjis;
    any_event_ = true;
    return true;
}

bool ScriptReader::event(std::string_view name, std::string_view args)
{
    ScriptEvent e = event_of(ScriptEvent::Kind::move);
    if (name == "nomouse") {
        if (!args.empty())
            return fail(_("nomouse takes nothing after it"));
        if (any_event_)
            return fail(_("nomouse must come before every event"));
        nomouse_ = true;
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
            return fail(_("type needs a text"));
        return text_keys(args);
    }
    if (name == "line") {
        if (!text_keys(args))
            return false;
        keys_ += '\r';
        any_event_ = true;
        return true;
    }
    if (name == "screen" || name == "text") {
        if (args.empty())
            return fail(plat::formatted(_("%s needs a file name"), std::string(name).c_str()));
        e.kind = name == "screen" ? ScriptEvent::Kind::screen_dump : ScriptEvent::Kind::text_dump;
        e.file = std::string(args);
        add(e);
        return true;
    }
    return fail(plat::formatted(_("unknown event \"%s\""), visible(name).c_str()));
}

std::optional<InputScript> parse_input_script(std::string_view text, std::string& error)
{
    ScriptReader reader(script_text(std::string(text)));
    if (!reader.start(error))
        return std::nullopt;
    InputScript script;
    script.nomouse = reader.nomouse();
    for (const ScriptEvent* e = reader.peek(); e; e = reader.peek()) {
        script.events.push_back(*e);
        reader.pop();
    }
    return script;
}

}  // namespace plat
