#include "flow/start.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/program.h"
#include "flow/filecheck.h"
#include "flow/messages.h"
#include "flow/modes.h"
#include "flow/options.h"
#include "flow/questions.h"
#include "system/encoding.h"
#include "system/language.h"
#include "platform/graphics.h"
#include "screen/console.h"
#include "screen/mouse.h"

namespace flow {

void opengraph()
{
    int driver = DETECT;
    int mode = 0;
    if (registerbgidriver(PC98_driver) < 0) {
        say(MSG_GRAPHICSERROR);
        screen::conexit(1);
    }
    initgraph(&driver, &mode, "");
}

void checkmouse()
{
    if (screen::mousereset() == 0) {
        say(MSG_NOMOUSE);
        say(MSG_NOMOUSEDRIVER);
        screen::conexit(1);
    }
}

void showusage(int argc)
{
    if (argc > 1)
        return;
    say(MSG_USAGE);
    say(MSG_USAGENEW);
    say(MSG_USAGEEDIT);
    say(MSG_USAGEPRINT);
    screen::conexit(1);
}

std::optional<int> helporversion(int argc, char** argv)
{
    std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--version") {
        std::fputs(cli::version_line("tov").c_str(), stdout);
        return 0;
    }
    if (first != "--help")
        return std::nullopt;
    // The same text the screen shows without arguments, in UTF-8.
    for (Message m : {MSG_USAGE, MSG_USAGENEW, MSG_USAGEEDIT, MSG_USAGEPRINT})
        std::fputs(plat::translated(msgid(m)), stdout);
    return 0;
}

namespace {

// The banner names the version as 2.%2d: the number after the project
// version's point.
int bannerversion()
{
    std::string_view version = cli::version();
    version.remove_prefix(version.find('.') + 1);
    int minor = 0;
    std::from_chars(version.data(), version.data() + version.size(), minor);
    return minor;
}

}  // namespace

int tovmain(int argc, char** argv)
{
    // The program works in Shift-JIS; the host names things in UTF-8.
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(plat::program_name(argv[i]));
    // An argument beyond the last one given is the empty text.
    auto arg = [&](int i) -> std::string_view { return i < argc ? std::string_view(args[i]) : std::string_view(); };

    opengraph();
    screen::conprint(text(MSG_BANNER), bannerversion());
    checkmouse();
    showusage(argc);

    std::int16_t bits = parseopt(0, arg(1));
    bits = parseopt(bits, arg(2));
    // The print argument is the one that carried the print option; the
    // later one when both did.
    std::string_view printarg = isprintoption(arg(2)) ? arg(2) : arg(1);
    if (bits & OPT_PRINT)
        mustfit(printarg.substr(2).size());

    std::string_view file = arg(fileargument(bits));
    switch (bits & (OPT_NEW | OPT_EDIT)) {
    case 0:
        playmode(file);
        break;
    case OPT_NEW:
        newmode(file);
        break;
    case OPT_EDIT:
        editmode(file);
        break;
    default:  // both: no mode runs
        break;
    }
    if (bits & OPT_PRINT)
        askprint(printarg);
    return 0;
}

}  // namespace flow
