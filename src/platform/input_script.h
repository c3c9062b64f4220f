// The headless machine's input script: one event a line, in UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mouse_order.h"
#include "platform/script_source.h"

namespace plat {

struct ScriptEvent {
    enum class Kind : std::uint8_t { move, press, release, key, screen_dump, text_dump };
    Kind kind = Kind::move;
    long line = 0;  // of the script, for messages
    int x = 0, y = 0;
    Button button = Button::left;
    std::uint8_t key = 0;
    std::string file;
};

// The most bytes a script's line may hold before its line feed. No event
// needs more, and it bounds what reading a line costs.
inline constexpr std::size_t SCRIPT_LINE_MAX = 65536;

// Reads a script a line at a time as its events are wanted, so that memory
// stays the same however long the script is. A script that can be read twice
// is checked whole first, so that a bad line is told before any event is used.
class ScriptReader {
public:
    explicit ScriptReader(std::unique_ptr<ScriptSource> source);

    // Checks the script when it can be read again, then reads up to its first
    // event. False with the error ("line N: what is wrong", or the system's
    // reason when reading failed).
    bool start(std::string& error);
    bool nomouse() const { return nomouse_; }

    // The next event; null at the end of the script, or when a line is bad
    // or reading failed (then `error()` says what).
    const ScriptEvent* peek();
    void pop();
    // Empty while nothing went wrong.
    const std::string& error() const { return error_; }
    // The error came from reading, not from a line of the script.
    bool read_failed() const { return read_failed_; }

private:
    bool next_line(std::string& line);
    bool fill();
    void parse(std::string_view line);
    bool fail(const std::string& what);
    bool event(std::string_view name, std::string_view args);
    bool coordinate(std::string_view word, int limit, int& out);
    bool position(std::string_view args, int& x, int& y);
    bool button(std::string_view args, Button& b);
    bool key(std::string_view args);
    bool text_keys(std::string_view utf8);
    void add(ScriptEvent e);
    void reset();

    std::unique_ptr<ScriptSource> source_;
    std::vector<char> buffer_;
    std::size_t at_ = 0, filled_ = 0;
    bool source_ended_ = false;

    long line_ = 0;
    bool nomouse_ = false;
    bool any_event_ = false;
    std::string error_;
    bool read_failed_ = false;

    // The events of the line read last, not yet taken: its keys (a `type`
    // line's can be many) or up to three others.
    std::string keys_;
    std::size_t key_at_ = 0;
    std::vector<ScriptEvent> events_;
    std::size_t event_at_ = 0;
    long events_line_ = 0;
    ScriptEvent key_event_;
};

struct InputScript {
    bool nomouse = false;
    std::vector<ScriptEvent> events;  // click, type and line already taken apart
};

// A whole script given as text, every event at once, or nothing with
// "line N: what is wrong" in `error`.
std::optional<InputScript> parse_input_script(std::string_view text, std::string& error);

}  // namespace plat
