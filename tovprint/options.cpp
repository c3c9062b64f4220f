#include "options.h"

namespace tovprint {

const char* const USAGE =
    "Usage: tovprint [-o OUT.pdf|OUT.png] [SCREEN.png]\n"
    "Prints the puzzle on a screen of tov: the screen named, or else the one\n"
    "TOV_SCREEN names. The page goes to the default printer through lp when\n"
    "there is one, otherwise to tovprint.pdf (tovprint-2.pdf, ...) here.\n"
    "  -o OUT   write the page to OUT instead: a PDF, or a 300 dpi PNG image\n"
    "           (TOVPRINT_OUT in the environment does the same)\n"
    "  -h       show this help\n";

bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error)
{
    bool only_names = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!only_names && arg == "--") {
            only_names = true;
        } else if (!only_names && (arg == "-h" || arg == "--help")) {
            options.help = true;
        } else if (!only_names && arg.starts_with("-o")) {
            if (arg.size() > 2) {
                options.output = arg.substr(2);
            } else if (i + 1 < args.size()) {
                options.output = args[++i];
            } else {
                error = "-o needs the name of the output file";
                return false;
            }
            if (options.output.empty()) {
                error = "-o needs the name of the output file";
                return false;
            }
        } else if (!only_names && arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return false;
        } else if (!options.screen.empty()) {
            error = "only one screen can be printed at a time";
            return false;
        } else if (arg.empty()) {
            error = "the screen's name is empty";
            return false;
        } else {
            options.screen = arg;
        }
    }
    return true;
}

}  // namespace tovprint
