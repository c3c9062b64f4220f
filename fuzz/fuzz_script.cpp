// Reads any bytes as an input script of the headless machine, parsing only
// (nothing is run and no screen is written), then checks the events it gives:
// every one in range and on a line of the script, and the same script read
// the same way twice.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input_script.h"
#include "system/screen_image.h"

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool same(const plat::ScriptEvent& a, const plat::ScriptEvent& b)
{
    return a.kind == b.kind && a.line == b.line && a.x == b.x && a.y == b.y && a.button == b.button &&
           a.key == b.key && a.file == b.file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    std::string error;
    const auto script = plat::parse_input_script(text, error);
    if (!script) {
        check(error.starts_with("line "));
        return 0;
    }
    using Kind = plat::ScriptEvent::Kind;
    int previous = 1;
    for (const plat::ScriptEvent& e : script->events) {
        check(e.line >= previous && e.line <= lines);
        previous = e.line;
        check(e.kind >= Kind::move && e.kind <= Kind::text_dump);
        check(e.button == plat::Button::left || e.button == plat::Button::right);
        if (e.kind == Kind::move) {
            check(e.x >= 0 && e.x < plat::SCREEN_WIDTH);
            check(e.y >= 0 && e.y < plat::SCREEN_HEIGHT);
        }
        const bool dump = e.kind == Kind::screen_dump || e.kind == Kind::text_dump;
        check(dump != e.file.empty());
        if (dump) {
            check(e.file.find('\n') == std::string::npos && e.file.find('#') == std::string::npos);
            check(e.file.front() != ' ' && e.file.front() != '\t' && e.file.back() != ' ' && e.file.back() != '\t' &&
                  e.file.back() != '\r');
        }
    }

    std::string again_error;
    const auto again = plat::parse_input_script(text, again_error);
    check(again && again->nomouse == script->nomouse && again->events.size() == script->events.size());
    for (std::size_t i = 0; i < script->events.size(); ++i)
        check(same(again->events[i], script->events[i]));
    return 0;
}
