#include <vector>

#include "platform/dos.h"
#include "system/encoding.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/stdout_copy.h"
#include "platform/text_screen.h"

namespace dos {

namespace {

constexpr std::uint8_t CTRL_C = 0x03;
constexpr std::uint8_t BACKSPACE = 0x08;
constexpr std::uint8_t ENTER = 0x0D;

std::uint8_t take_key()
{
    auto& keys = plat::machine().keys;
    const std::uint8_t k = keys.front();
    keys.pop_front();
    return k;
}

// A character of the line being typed: where its echo began and its bytes.
struct Typed {
    plat::text::Place place;
    int bytes;
};

}  // namespace

void write(std::string_view bytes)
{
    plat::text::put(bytes);
    plat::copy_to_stdout(bytes);
}

int readline(char* buffer, int capacity)
{
    const int room = capacity > 0 ? capacity - 1 : 0;
    std::vector<Typed> typed;
    int stored = 0;
    int lead = -1;  // a lead byte waiting for its trail
    bool any = false;
    bool full = false;  // a character did not fit: the rest of the line is dropped
    auto finish = [&](int result) {
        if (capacity > 0)
            buffer[stored] = '\0';
        return result;
    };
    // Stores and echoes a character when it fits whole; from the first one
    // that does not, nothing more is stored or echoed until a backspace
    // makes room.
    auto accept = [&](std::string_view ch) {
        full = full || stored + static_cast<int>(ch.size()) > room;
        if (full)
            return;
        typed.push_back({plat::text::cursor(), static_cast<int>(ch.size())});
        for (char c : ch)
            buffer[stored++] = c;
        write(ch);
    };

    for (;;) {
        plat::host().before_read(plat::InputRead::take_line);
        if (plat::machine().keys.empty() && !plat::host().wait_key(plat::InputRead::take_line))
            return finish(any ? stored : -1);
        const std::uint8_t k = take_key();
        any = true;
        if (lead >= 0) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(k)};
            lead = -1;
            if (plat::sjis_trail(k)) {
                accept(std::string_view(pair, 2));
                continue;
            }
        }
        if (k == CTRL_C)
            breakout();
        if (k == ENTER) {
            write("\r\n");
            return finish(stored);
        }
        if (k == BACKSPACE) {
            full = false;
            if (!typed.empty()) {
                const Typed last = typed.back();
                typed.pop_back();
                stored -= last.bytes;
                plat::text::erase_back_to(last.place);
                plat::copy_to_stdout(last.bytes == 2 ? "\b\b  \b\b" : "\b \b");
            }
            continue;
        }
        if (plat::sjis_lead(k)) {
            lead = k;
            continue;
        }
        if ((k < 0x20 && k != '\t') || k == 0x7F)
            continue;  // LF, Esc and the other control keys take no part in a line
        const char single = static_cast<char>(k);
        accept(std::string_view(&single, 1));
    }
}

int getkey()
{
    plat::host().before_read(plat::InputRead::take_key);
    if (plat::machine().keys.empty() && !plat::host().wait_key(plat::InputRead::take_key))
        breakout();
    return take_key();
}

bool keywaiting()
{
    plat::host().before_read(plat::InputRead::key_test);
    auto& keys = plat::machine().keys;
    if (keys.empty())
        return false;
    if (keys.front() == CTRL_C) {
        keys.pop_front();
        breakout();
    }
    return true;
}

void cleartext() { plat::text::clear(); }

}  // namespace dos
