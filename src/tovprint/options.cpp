/*
 * Turns the command line into an Options value and refuses combinations that make no sense. The
 * option table ties each row to a field, while names that are not options go through a callback
 * that sorts them into puzzles or the one screen. That sorting goes by extension, except that a
 * PNG is opened to see whether it records a cell size. Rules that span several arguments are
 * checked after the whole line is read, so the order in which they were typed does not matter.
 */
#include "tovprint/options.h"

#include <algorithm>

#include "cli/parser.h"
#include "cli/readers.h"
#include "files/names.h"
#include "foreign/formats.h"
#include "foreign/standard_streams.h"
#include "system/dosfile.h"
#include "system/language.h"
#include "system/png_image.h"

namespace tovprint {

const cli::Help HELP = {
    N_("Usage: tovprint [OPTION]... [-o OUT.pdf|OUT.png|OUT.html] PUZZLE...\n"
       "       tovprint [--paper NAME] [--landscape] [-o OUT.pdf|OUT.png] [SCREEN.png]\n"
       "Prints a book of puzzles of tov: each puzzle numbered, under its title,\n"
       "author and size, its row clues at the left of the grid and its column\n"
       "clues on top; several a page where they fit at cells of 5 mm or more, a\n"
       "board too large for a page in parts, each with its clues and a map of\n"
       "where it stands; a contents list first when it fits a page, and every\n"
       "page numbered. A PUZZLE is a picture (.dat), clue file (.num), saved game\n"
       "(.gam), .non file, puzzle XML set (.xml) of every puzzle, or image (.pbm,\n"
       "or a .png tovconv or tovgen wrote); a SCREEN is a screen of tov saved as a\n"
       "PNG (.png), printed as it stands. Without names it prints the puzzle\n"
       "TOV_PUZZLE names, or else the screen TOV_SCREEN names, as tov -p sets\n"
       "them. The pages go to the default printer through lp when there is one,\n"
       "otherwise to tovprint.pdf (tovprint-2.pdf, ...) here. A puzzle whose clues\n"
       "fit more than one picture, or none, is warned of and printed so.\n"),
    "",
    16,
};

// Each reader is made over a field of `options`, so reading an option writes straight into it, and
// `options` has to stay alive as long as the table is used.
std::vector<cli::Option> optiontable(Options& options)
{
    return {
        {"solution", 's', "", N_("add the answers, several a page after the puzzles"), cli::flag(options.solution)},
        {"paper", 0, "NAME",
         N_("the paper: any size libpaper knows (a4, a3, a5, letter,\n"
            "legal, ...); else PAPERSIZE, /etc/papersize, libpaper's\n"
            "default"),
         cli::text(options.paper)},
        {"landscape", 0, "", N_("every page across the paper"), cli::flag(options.landscape)},
        {"per-page", 0, "N", N_("at most N puzzles a page (1 for a puzzle a page)"), cli::count(options.per_page, 1)},
        {"strict", 0, "",
         N_("print nothing, status 1, when a puzzle's clues do not fit\n"
            "exactly one picture or tovsolve cannot tell"),
         cli::flag(options.strict)},
        {"", 'o', "OUT",
         N_("write the pages to OUT instead: a PDF, a 300 dpi PNG image\n"
            "of one page, or a web page (.html or .htm), one file that\n"
            "any browser opens offline to play the puzzles and print\n"
            "them (TOVPRINT_OUT in the environment does the same)"),
         cli::file_name(options.output)},
        {"force", 'f', "", N_("replace the file of -o when it exists"), cli::flag(options.force)},
        {"index", 0, "N", N_("of an XML puzzle set, the Nth puzzle alone (default every one)"),
         cli::count(options.index, 1)},
        {"from", 0, "KIND",
         N_("the kind of the puzzle on standard input (PUZZLE -): dat, gam,\n"
            "num, non, xml, png or pbm (default: told by its content)"),
         foreign::kindreader(options.from)},
        {"help", 'h', "", N_("show this help"), cli::flag(options.help)},
        {"version", 0, "", N_("show the program's name and version"), cli::flag(options.version)},
    };
}

namespace {

// A PNG that records no cell size, as tov's screens do not, or one that
// cannot be read, which the screen's reading then tells of.
bool maybescreen(const std::string& name)
{
    std::string bytes, error;
    plat::GreyImage image;
    // The decoder runs only once the bytes have been read. The bound passed is 64 << 20, or
    // 67,108,864 bytes, widened to size_t before the shift.
    if (plat::read_bounded(name, std::size_t(64) << 20, bytes) != 0 || !plat::decode_grey_png(bytes, image, error))
        return true;
    // A cell of 0 means no size was recorded; any other value makes names_a_puzzle() take the file
    // as a puzzle.
    return image.cell == 0;
}

}  // namespace

bool names_a_puzzle(std::string_view name)
{
    // PNG is left out of this set on purpose: its extension alone cannot tell a puzzle from a
    // screen, so it gets a test of its own below.
    constexpr foreign::FormatSet puzzles{foreign::PuzzleFormat::picture, foreign::PuzzleFormat::savedgame, foreign::PuzzleFormat::clues,
                                foreign::PuzzleFormat::non,     foreign::PuzzleFormat::xml,       foreign::PuzzleFormat::pbm};
    const std::string path(name);
    if (path == foreign::STREAM_NAME || foreign::formatof(path, false, puzzles) != foreign::PuzzleFormat::none)
        return true;
    // The file is opened only when the name is a PNG's, so for those names the answer depends on
    // what the file holds at this moment, and a missing one counts as a screen.
    return foreign::formatof(path, false, foreign::FormatSet{foreign::PuzzleFormat::png}) == foreign::PuzzleFormat::png && !maybescreen(path);
}

namespace {

// A name whose own extension is none of the kinds tovprint reads: neither a
// puzzle nor a screen, whatever tov's letter rule makes of it.
bool names_another_kind(std::string_view name)
{
    const std::string_view own = files::ownname(name);
    const std::size_t dot = own.rfind('.');
    // No dot, a leading dot or a final dot is no extension: "shot", ".shot" and "shot." all return
    // false here and may still be taken as a screen, while "shot.jpg" goes on to the list.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == own.size())
        return false;
    // .png has to be listed although names_a_puzzle() has already turned this name down, or every
    // screen would be refused as another kind of file.
    for (std::string_view ext : {".png", ".dat", ".gam", ".num", ".non", ".xml", ".pbm"})
        if (files::hasext(own, ext))
            return false;
    return true;
}

}  // namespace

std::string parse_options(const std::vector<std::string>& args, Options& options)
{
    // The callback returns a message to refuse a name and an empty text to accept it.
    std::string error = cli::parse(optiontable(options), args, [&](const std::string& name) {
        if (name.empty())
            return std::string(_("a file's name is empty"));
        // The order of these tests matters. Puzzles are taken first, then foreign extensions are
        // refused, and whatever is left is the screen. With "a.num shot.png", where the PNG
        // records no cell size, a.num joins the puzzles and shot.png becomes the screen; the last
        // check of this function then refuses the pair.
        if (names_a_puzzle(name))
            options.puzzles.push_back(name);
        else if (names_another_kind(name))
            return plat::formatted(_("%s: tovprint reads pictures (.dat), clue files (.num), saved games (.gam), "
                                     ".non files, puzzle XML (.xml), images of puzzles (.pbm, .png) and screens of "
                                     "tov (.png), not this kind of file"),
                                   name.c_str());
        else if (!options.screen.empty())
            return std::string(_("only one screen can be printed at a time"));
        else
            options.screen = name;
        return std::string();
    });
    if (!error.empty())
        return error;
    // Standard input can be read through just once, so a second "-" would find nothing left.
    if (std::count(options.puzzles.begin(), options.puzzles.end(), std::string(foreign::STREAM_NAME)) > 1)
        return _("- is standard input, which is read once; give it once");
    // Without "-" among the puzzles, --from would have nothing to apply to, and it is refused
    // rather than ignored.
    if (options.from != foreign::PuzzleFormat::none &&
        std::find(options.puzzles.begin(), options.puzzles.end(), std::string(foreign::STREAM_NAME)) == options.puzzles.end())
        return _("--from tells the kind of standard input, and no puzzle is read from it (-)");
    // An index of 0 means the option was not given. One XML name among several puzzles is enough
    // to pass. none_of is true for an empty list, so --index without any puzzle file is refused
    // too.
    if (options.index && std::none_of(options.puzzles.begin(), options.puzzles.end(), [](const std::string& name) {
            return foreign::formatof(name, false) == foreign::PuzzleFormat::xml;
        }))
        return _("--index chooses a puzzle of an XML puzzle set, and no puzzle file named is one");
    // Checked here and not in the callback, since the screen may come before or after the puzzles.
    // Naming neither passes, as the puzzle or screen may come from the environment.
    if (!options.screen.empty() && !options.puzzles.empty())
        return plat::formatted(_("a screen is printed alone: name %s without puzzle files"), options.screen.c_str());
    return {};
}

}  // namespace tovprint
