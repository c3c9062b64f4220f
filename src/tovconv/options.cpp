#include "tovconv/options.h"

#include "cli/parser.h"
#include "cli/readers.h"
#include "foreign/nonogram.h"
#include "foreign/standard_streams.h"
#include "system/png_image.h"
#include "system/language.h"

namespace tovconv {

const cli::Help HELP = {
    N_("Usage: tovconv [options] INPUT OUTPUT\n"
       "Converts a puzzle between tov's files and the formats of other nonogram programs;\n"
       "each side's format follows the extension of its own name, in either case:\n"
       "  .dat .gam .num  a picture file, saved game or clue file\n"
       "  .non            the .non format     .xml  webpbn's puzzle XML (black and white)\n"
       "  .png .pbm       an image            -     (OUTPUT) a text preview on standard output\n"
       "Options:\n"),
    N_("Exit status: 0 written, 1 an error, 2 the clues have several solutions, 3 none,\n"
       "4 not decided within the time.\n"),
    17,
};

std::vector<cli::Option> optiontable(Options& options)
{
    return {
        {"", 't', "SECONDS", N_("time for solving a puzzle given by its clues (default 10)"),
         cli::seconds(options.seconds)},
        {"first", 0, "", N_("when the clues have several solutions, write the first found"), cli::flag(options.first)},
        {"index", 0, "N", N_("the Nth puzzle of an XML puzzle set (default 1)"), cli::count(options.index, 1)},
        {"fit", 0, "WxH",
         N_("scale a picture of more than W x H cells down to fit, keeping\n"
            "its shape"),
         cli::size(options.fitwidth, options.fitheight, 1, foreign::FOREIGN_LIMITS.maxside)},
        {"cell", 0, "N",
         N_("an image read has cells of N pixels a side (default: found from\n"
            "its square blocks)"),
         cli::count(options.cell, 1, plat::MAXIMAGESIDE)},
        {"threshold", 0, "N", N_("a pixel darker than N (0 to 255, default 128) is a filled cell"),
         cli::count(options.threshold, 0, 255)},
        {"scale", 0, "N", N_("pixels a cell of an image written (1 to 64, default 8)"), cli::count(options.scale, 1, 64)},
        {"title", 0, "TEXT", N_("the puzzle's title in a .non or .xml written (default the input's)"),
         cli::text(options.title)},
        {"author", 0, "TEXT",
         N_("its author in a .non, .xml or tov's file written (default the\n"
            "input's; an image gives none)"),
         cli::text(options.author)},
        {"from", 0, "KIND",
         N_("the kind of INPUT - on standard input: dat, gam, num, non, xml,\n"
            "png or pbm (default: told by its content)"),
         foreign::kindreader(options.from)},
        {"to", 0, "KIND", N_("OUTPUT - is a puzzle of this kind on standard output, not the preview"),
         foreign::kindreader(options.to)},
        {"force", 'f', "", N_("replace an OUTPUT that exists"), cli::flag(options.force)},
        {"help", 'h', "", N_("this text"), cli::flag(options.help)},
        {"version", 0, "", N_("the program's name and version"), cli::flag(options.version)},
    };
}

std::string parseoptions(const std::vector<std::string>& arguments, Options& options)
{
    std::vector<std::string> names;
    std::string error = cli::parse(optiontable(options), arguments, [&](const std::string& name) {
        names.push_back(name);
        return std::string();
    });
    if (!error.empty() || options.help || options.version)
        return error;
    if (names.size() != 2)
        return names.size() < 2 ? _("name the INPUT and the OUTPUT") : _("more than an INPUT and an OUTPUT given");
    options.input = names[0];
    options.output = names[1];
    if (options.from != foreign::PuzzleFormat::none && options.input != foreign::STREAM_NAME)
        return plat::formatted(_("--from tells the kind of standard input (INPUT -), and the input is %s"),
                               options.input.c_str());
    if (options.to != foreign::PuzzleFormat::none && options.output != foreign::STREAM_NAME)
        return plat::formatted(_("--to tells the kind of standard output (OUTPUT -), and the output is %s"),
                               options.output.c_str());
    return {};
}

}  // namespace tovconv
