#include "platform/stdout_copy.h"

#include <cstdio>
#include <string>

#include "system/encoding.h"
#include "system/standard_output.h"
#include "system/terminal_text.h"

namespace plat {

namespace {

std::string held_lead;

// The console's own control bytes, which move the cursor on the text screen
// (line end, carriage return, tab, backspace), do the same on the terminal.
// The text screen shows no other control byte; here each is a visible
// escape, so that none can drive the terminal.
std::string shown_on_terminal(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (const char ch : utf8) {
        const bool own = ch == '\n' || ch == '\r' || ch == '\t' || ch == '\b';
        out += own ? std::string(1, ch) : visible(std::string_view(&ch, 1));
    }
    return out;
}

}  // namespace

void copy_to_stdout(std::string_view sjis)
{
    std::string bytes = held_lead;
    held_lead.clear();
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        if (sjis[i] == '\r' && i + 1 < sjis.size() && sjis[i + 1] == '\n')
            continue;
        bytes += sjis[i];
    }
    // Find where the last character starts; a lone lead byte there is held.
    std::size_t i = 0;
    while (i < bytes.size()) {
        const bool lead = sjis_lead(static_cast<unsigned char>(bytes[i]));
        if (lead && i + 1 == bytes.size()) {
            held_lead = bytes.substr(i);
            bytes.resize(i);
            break;
        }
        i += lead ? 2 : 1;
    }
    const std::string utf8 = shown_on_terminal(sjis_to_utf8_lossy(bytes));
    // A failed write is told at the program's end, with its reason.
    write_stdout(utf8);
}

}  // namespace plat
