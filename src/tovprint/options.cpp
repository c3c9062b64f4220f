#include "tovprint/options.h"

#include "cli/parser.h"
#include "cli/readers.h"
#include "foreign/formats.h"
#include "system/language.h"

namespace tovprint {

const cli::Help HELP = {
    N_("Usage: tovprint [--solution] [-o OUT.pdf|OUT.png|OUT.html] PUZZLE...\n"
       "       tovprint [-o OUT.pdf|OUT.png] [SCREEN.png]\n"
       "Prints puzzles of tov, a puzzle a page: the grid and every clue number,\n"
       "under the puzzle's title, author and size. A PUZZLE is a picture (.dat),\n"
       "clue file (.num), saved game (.gam), .non file or puzzle XML (.xml); a\n"
       "SCREEN is a screen of tov saved as a PNG (.png), printed as it stands.\n"
       "Without names it prints the puzzle TOV_PUZZLE names, or else the screen\n"
       "TOV_SCREEN names, as tov -p sets them. The pages go to the default printer\n"
       "through lp when there is one, otherwise to tovprint.pdf (tovprint-2.pdf,\n"
       "...) here.\n"),
    "",
    14,
};

std::vector<cli::Option> optiontable(Options& options)
{
    return {
        {"solution", 's', "", N_("add each puzzle's answer, on pages after the puzzles"), cli::flag(options.solution)},
        {"", 'o', "OUT",
         N_("write the pages to OUT instead: a PDF, a 300 dpi PNG image\n"
            "of one page, or a web page (.html or .htm), one file that\n"
            "any browser opens offline to play the puzzles and print\n"
            "them (TOVPRINT_OUT in the environment does the same)"),
         cli::file_name(options.output)},
        {"help", 'h', "", N_("show this help"), cli::flag(options.help)},
        {"version", 0, "", N_("show the program's name and version"), cli::flag(options.version)},
    };
}

bool names_a_puzzle(std::string_view name)
{
    constexpr FormatSet puzzles{PuzzleFormat::picture, PuzzleFormat::savedgame, PuzzleFormat::clues,
                                PuzzleFormat::non, PuzzleFormat::xml};
    return formatof(std::string(name), false, puzzles) != PuzzleFormat::none;
}

std::string parse_options(const std::vector<std::string>& args, Options& options)
{
    std::string error = cli::parse(optiontable(options), args, [&](const std::string& name) {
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
        return error;
    if (!options.screen.empty() && !options.puzzles.empty())
        return plat::formatted(_("a screen is printed alone: name %s without puzzle files"), options.screen.c_str());
    return {};
}

}  // namespace tovprint
