// The headless machine's input script: one event a line, in UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class Button : std::uint8_t { left, right };

struct ScriptEvent {
    enum class Kind : std::uint8_t { move, press, release, key, screen_dump, text_dump };
    Kind kind = Kind::move;
    int line = 0;  // of the script, for messages
    int x = 0, y = 0;
    Button button = Button::left;
    std::uint8_t key = 0;
    std::string file;
};

struct InputScript {
    bool nomouse = false;
    std::vector<ScriptEvent> events;  // click, type and line already taken apart
};

// The script, or nothing with "line N: what is wrong" in `error`.
std::optional<InputScript> parse_input_script(std::string_view text, std::string& error);

}  // namespace plat
