#include "tovprint/options.h"

#include "files/names.h"
#include "system/encoding.h"
#include "system/language.h"

namespace tovprint {

const char* const USAGE = N_(
    "Usage: tovprint [--solution] [-o OUT.pdf|OUT.png] PUZZLE...\n"
    "       tovprint [-o OUT.pdf|OUT.png] [SCREEN.png]\n"
    "Prints puzzles of tov, a puzzle a page: the grid and every clue number,\n"
    "under the puzzle's title, author and size. A PUZZLE is a picture (.dat),\n"
    "clue file (.num) or saved game (.gam). Without names it prints the puzzle\n"
    "TOV_PUZZLE names, or else the screen TOV_SCREEN names, as tov -p sets them;\n"
    "a screen PNG is printed as it stands. The pages go to the default printer\n"
    "through lp when there is one, otherwise to tovprint.pdf (tovprint-2.pdf,\n"
    "...) here.\n"
    "  --solution  add each puzzle's answer, on pages after the puzzles\n"
    "  -o OUT      write the pages to OUT instead: a PDF, or a 300 dpi PNG\n"
    "              image of one page (TOVPRINT_OUT in the environment does the same)\n"
    "  -h          show this help\n");

bool names_a_puzzle(std::string_view name)
{
    if (hasext(name, ".png"))
        return false;
    if (hasext(name, ".non"))
        return true;
    std::int16_t kind = filekind(plat::program_name(name));
    return kind == KIND_PICTURE || kind == KIND_SAVEDGAME || kind == KIND_CLUES;
}

bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error)
{
    bool only_names = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!only_names && arg == "--") {
            only_names = true;
        } else if (!only_names && (arg == "-h" || arg == "--help")) {
            options.help = true;
        } else if (!only_names && (arg == "-s" || arg == "--solution")) {
            options.solution = true;
        } else if (!only_names && arg.starts_with("-o")) {
            if (arg.size() > 2) {
                options.output = arg.substr(2);
            } else if (i + 1 < args.size()) {
                options.output = args[++i];
            } else {
                error = _("-o needs the name of the output file");
                return false;
            }
            if (options.output.empty()) {
                error = _("-o needs the name of the output file");
                return false;
            }
        } else if (!only_names && arg.size() > 1 && arg[0] == '-') {
            error = plat::formatted(_("unknown option %s"), arg.c_str());
            return false;
        } else if (arg.empty()) {
            error = _("a file's name is empty");
            return false;
        } else if (names_a_puzzle(arg)) {
            options.puzzles.push_back(arg);
        } else if (!options.screen.empty()) {
            error = _("only one screen can be printed at a time");
            return false;
        } else {
            options.screen = arg;
        }
    }
    if (!options.screen.empty() && !options.puzzles.empty()) {
        error = plat::formatted(_("a screen is printed alone: name %s without puzzle files"), options.screen.c_str());
        return false;
    }
    return true;
}

}  // namespace tovprint
