// What the window's keyboard gives the machine, free of SDL so that the rules
// can be tested on their own.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace plat {

enum class SpecialKey { enter, backspace, tab, escape };

// Turns typed text and the keys that type no text into the keyboard
// buffer's byte codes: Shift-JIS for text, a double-byte character as its
// two bytes in order.
class KeyTranslator {
public:
    explicit KeyTranslator(std::deque<std::uint8_t>& keys) : keys_(keys) {}

    // Text typed or committed by the input method, in pieces of any length.
    // Characters with no Shift-JIS form are dropped and named in `refused`.
    void text(std::string_view utf8, std::uint32_t time_ms, std::string& refused);
    // The input method's composition changed; empty when it ended.
    void editing(std::string_view composition, std::uint32_t time_ms);
    void special(SpecialKey key, std::uint32_t time_ms);
    // Ctrl with a letter: 01h to 1Ah (Ctrl-C is 03h).
    void control(char letter);

private:
    std::deque<std::uint8_t>& keys_;
    std::string partial_;  // the start of a character split between two pieces
    bool composing_ = false;
    bool committed_ = false;  // the last text ended a composition
    std::uint32_t commit_time_ = 0;
};

}  // namespace plat
