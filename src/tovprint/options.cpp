#include "tovprint/options.h"

#include "cli/parser.h"
#include "cli/readers.h"
#include "files/names.h"
#include "system/encoding.h"
#include "system/language.h"

namespace tovprint {

const char* const USAGE = N_(
    "Usage: tovprint [OPTION]... [-o OUT.pdf|OUT.png|OUT.html] PUZZLE...\n"
    "       tovprint [--paper=NAME] [--landscape] [-o OUT.pdf|OUT.png] [SCREEN.png]\n"
    "Prints a book of puzzles of tov: each puzzle numbered, under its title,\n"
    "author and size, its row clues at the left of the grid and its column\n"
    "clues on top; several a page where they fit at cells of 5 mm or more, a\n"
    "board too large for a page in parts, each with its clues and a map of\n"
    "where it stands; a contents list first when it fits a page, and every\n"
    "page numbered. A PUZZLE is a picture (.dat), clue file (.num), saved game\n"
    "(.gam), .non file or puzzle XML (.xml); a SCREEN is a screen of tov saved\n"
    "as a PNG (.png), printed as it stands. Without names it prints the puzzle\n"
    "TOV_PUZZLE names, or else the screen TOV_SCREEN names, as tov -p sets\n"
    "them. The pages go to the default printer through lp when there is one,\n"
    "otherwise to tovprint.pdf (tovprint-2.pdf, ...) here. A puzzle whose clues\n"
    "fit more than one picture, or none, is warned of and printed so.\n"
    "  --solution      add the answers, several a page after the puzzles\n"
    "  --paper=NAME    the paper: any size libpaper knows (a4, a3, a5, letter,\n"
    "                  legal, ...); else PAPERSIZE, /etc/papersize, libpaper's\n"
    "                  default\n"
    "  --landscape     every page across the paper\n"
    "  --per-page=N    at most N puzzles a page (1 for a puzzle a page)\n"
    "  --strict        print nothing, status 1, when a puzzle's clues do not fit\n"
    "                  exactly one picture or tovsolve cannot tell\n"
    "  -o OUT          write the pages to OUT instead: a PDF, a 300 dpi PNG\n"
    "                  image of one page, or a web page (.html or .htm), one\n"
    "                  file that any browser opens offline to play the puzzles\n"
    "                  and print them (TOVPRINT_OUT in the environment does the\n"
    "                  same)\n"
    "  -h, --help      show this help\n"
    "  --version       show the program's name and version\n");

bool names_a_puzzle(std::string_view name)
{
    if (hasext(name, ".png"))
        return false;
    if (hasext(name, ".non") || hasext(name, ".xml"))
        return true;
    std::int16_t kind = filekind(plat::program_name(name));
    return kind == KIND_PICTURE || kind == KIND_SAVEDGAME || kind == KIND_CLUES;
}

bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error)
{
    const cli::Option table[] = {
        {"help", 'h', false, cli::flag(options.help)},
        {"version", 0, false, cli::flag(options.version)},
        {"solution", 's', false, cli::flag(options.solution)},
        {"", 'o', true, cli::file_name(options.output)},
        {"paper", 0, true, cli::text(options.paper)},
        {"landscape", 0, false, cli::flag(options.landscape)},
        {"per-page", 0, true, cli::count(options.per_page, 1)},
        {"strict", 0, false, cli::flag(options.strict)},
    };
    error = cli::parse(table, args, [&](const std::string& name) {
        if (name.empty())
            return std::string(_("a file's name is empty"));
        if (names_a_puzzle(name))
            options.puzzles.push_back(name);
        else if (!options.screen.empty())
            return std::string(_("only one screen can be printed at a time"));
        else
            options.screen = name;
        return std::string();
    });
    if (!error.empty())
        return false;
    if (!options.screen.empty() && !options.puzzles.empty()) {
        error = plat::formatted(_("a screen is printed alone: name %s without puzzle files"), options.screen.c_str());
        return false;
    }
    return true;
}

}  // namespace tovprint
