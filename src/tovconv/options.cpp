#include "tovconv/options.h"

#include "cli/parser.h"
#include "cli/readers.h"
#include "foreign/nonogram.h"
#include "system/png_image.h"
#include "system/language.h"

namespace tovconv {

const char* const USAGE = N_(
    "Usage: tovconv [options] INPUT OUTPUT\n"
    "Converts a puzzle between tov's files and the formats of other nonogram programs;\n"
    "each side's format follows the extension of its own name, in either case:\n"
    "  .dat .gam .num  a picture file, saved game or clue file\n"
    "  .non            the .non format     .xml  webpbn's puzzle XML (black and white)\n"
    "  .png .pbm       an image            -     (OUTPUT) a text preview on standard output\n"
    "Options:\n"
    "  -t SECONDS     time for solving a puzzle given by its clues (default 10)\n"
    "  --first        when the clues have several solutions, write the first found\n"
    "  --index N      the Nth puzzle of an XML puzzle set (default 1)\n"
    "  --fit WxH      scale a picture of more than W x H cells down to fit, keeping\n"
    "                 its shape\n"
    "  --cell N       an image read has cells of N pixels a side (default: found from\n"
    "                 its square blocks)\n"
    "  --threshold N  a pixel darker than N (0 to 255, default 128) is a filled cell\n"
    "  --scale N      pixels a cell of an image written (1 to 64, default 8)\n"
    "  --title TEXT   the puzzle's title in a .non or .xml written (default the input's)\n"
    "  --author TEXT  its author in a .non, .xml or tov's file written (default the\n"
    "                 input's; an image gives none)\n"
    "  -f, --force    replace an OUTPUT that exists\n"
    "  -h, --help     this text\n"
    "  --version      the program's name and version\n"
    "Exit status: 0 written, 1 an error, 2 the clues have several solutions, 3 none,\n"
    "4 not decided within the time.\n");

ParsedOptions parseoptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    Options& options = parsed.options;
    auto fail = [&](const std::string& error) {
        parsed.error = error;
        return parsed;
    };
    const cli::Option table[] = {
        {"help", 'h', false, cli::flag(options.help)},
        {"version", 0, false, cli::flag(options.version)},
        {"force", 'f', false, cli::flag(options.force)},
        {"", 't', true, cli::seconds(options.seconds)},
        {"first", 0, false, cli::flag(options.first)},
        {"index", 0, true, cli::count(options.index, 1)},
        {"fit", 0, true, cli::size(options.fitwidth, options.fitheight, 1, FOREIGN_LIMITS.maxside)},
        {"threshold", 0, true, cli::count(options.threshold, 0, 255)},
        {"scale", 0, true, cli::count(options.scale, 1, 64)},
        {"cell", 0, true, cli::count(options.cell, 1, plat::MAXIMAGESIDE)},
        {"title", 0, true, cli::text(options.title)},
        {"author", 0, true, cli::text(options.author)},
    };
    std::vector<std::string> names;
    std::string error = cli::parse(table, arguments, [&](const std::string& name) {
        names.push_back(name);
        return std::string();
    });
    if (!error.empty())
        return fail(error);
    if (options.help || options.version)
        return parsed;
    if (names.size() != 2)
        return fail(names.size() < 2 ? _("name the INPUT and the OUTPUT") : _("more than an INPUT and an OUTPUT given"));
    options.input = names[0];
    options.output = names[1];
    return parsed;
}

}  // namespace tovconv
