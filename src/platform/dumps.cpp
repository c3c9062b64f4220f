#include "platform/dumps.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/end_signals.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "system/atomic_file.h"
#include "system/file_identity.h"
#include "system/language.h"
#include "system/png.h"
#include "system/terminal_text.h"

namespace plat {

namespace {

// Replaces `path` with `bytes`; a failure is told with `failed` (its "%s"
// the name and the reason).
int dump(const std::string& path, const std::string& bytes, const char* failed)
{
    // The puzzle, its saved game's puzzle or the input script is never
    // replaced by a dump; the run goes on without it.
    if (const std::string input = run_input_at(path); !input.empty()) {
        std::fflush(stdout);
        std::fprintf(stderr, failed, formatted(_("%s: the run reads this file"), path.c_str()).c_str());
        return EEXIST;
    }
    // A FIFO nobody reads is not waited for, and one whose reader stops
    // reading is waited for only until an end signal comes.
    const Replaced written = write_atomically_waiting(path, bytes, end_now_if_signalled);
    if (!written.ok()) {
        std::fflush(stdout);
        const std::string reason = written.error == ENXIO ? _("nothing reads from it") : std::strerror(written.error);
        std::fprintf(stderr, failed, (visible(path) + ": " + reason).c_str());
        return written.error;
    }
    if (written.sync_error != 0) {
        std::fflush(stdout);
        std::fprintf(stderr, "tov: %s\n", unsynced_warning(visible(path), written.sync_error).c_str());
    }
    return 0;
}

}  // namespace

int dump_screen_to(const std::string& path)
{
    std::string bytes, error;
    if (!encode_screen_png(machine().screen, bytes, error)) {
        std::fflush(stdout);
        std::fprintf(stderr, _("tov: cannot write the screen: %s\n"), error.c_str());
        return ENOMEM;  // all that makes libpng fail on a screen in memory
    }
    return dump(path, bytes, _("tov: cannot write the screen: %s\n"));
}

int dump_text_to(const std::string& path) { return dump(path, text::dump(), _("tov: cannot write the text screen: %s\n")); }

void dump_for_environment()
{
    if (const char* path = std::getenv("TOV_SCREEN"); path && *path)
        dump_screen_to(path);
    if (const char* path = std::getenv("TOV_TEXT"); path && *path)
        dump_text_to(path);
}

}  // namespace plat
