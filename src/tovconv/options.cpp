#include "tovconv/options.h"

#include <charconv>
#include <cmath>

#include "foreign/nonogram.h"
#include "system/language.h"

namespace tovconv {

const char* const USAGE = N_(
    "usage: tovconv [options] INPUT OUTPUT\n"
    "Converts a puzzle between tov's files and the formats of other nonogram programs;\n"
    "each side's format follows its name:\n"
    "  .dat .gam .num  a picture file, saved game or clue file (told apart as tov does)\n"
    "  .non            the .non format     .xml  webpbn's puzzle XML (black and white)\n"
    "  .png .pbm       an image            -     (OUTPUT) a text preview on standard output\n"
    "Options:\n"
    "  -t SECONDS     time for solving a puzzle given by its clues (default 10)\n"
    "  --first        when the clues have several solutions, write the first found\n"
    "  --index N      the Nth puzzle of an XML puzzle set (default 1)\n"
    "  --fit WxH      scale an image larger than W x H down to fit, keeping its shape\n"
    "  --threshold N  a pixel darker than N (0 to 255, default 128) is a filled cell\n"
    "  --scale N      pixels a cell of an image written (1 to 64, default 8)\n"
    "  -h             this text\n"
    "Exit status: 0 written, 1 an error, 2 the clues have several solutions, 3 none,\n"
    "4 not decided within the time.\n");

namespace {

bool readint(std::string_view text, int& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool readfit(const std::string& text, int& width, int& height)
{
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || !readint(std::string_view(text).substr(0, x), width) ||
        !readint(std::string_view(text).substr(x + 1), height))
        return false;
    return width >= 1 && height >= 1 && width <= FOREIGN_LIMITS.maxside && height <= FOREIGN_LIMITS.maxside;
}

}  // namespace

ParsedOptions parseoptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    Options& options = parsed.options;
    auto fail = [&](const std::string& error) {
        parsed.error = error;
        return parsed;
    };
    std::vector<std::string> names;
    bool optionsdone = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        if (optionsdone || argument.size() < 2 || argument[0] != '-') {
            names.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsdone = true;
            continue;
        }
        // A value in the same argument: -t5, --index=2.
        std::string attached;
        bool hasattached = false;
        if (argument.starts_with("--")) {
            if (std::size_t equals = argument.find('='); equals != std::string::npos) {
                attached = argument.substr(equals + 1);
                argument.resize(equals);
                hasattached = true;
            }
        } else if (argument.size() > 2 && argument[1] == 't') {
            attached = argument.substr(2);
            argument.resize(2);
            hasattached = true;
        }
        if (argument == "-h" || argument == "--help") {
            options.help = true;
            continue;
        }
        if (argument == "--first") {
            options.first = true;
            continue;
        }
        bool takesvalue = argument == "-t" || argument == "--index" || argument == "--fit" ||
                          argument == "--threshold" || argument == "--scale";
        if (!takesvalue)
            return fail(plat::formatted(_("unknown option %s"), argument.c_str()));
        if (!hasattached && i + 1 >= arguments.size())
            return fail(plat::formatted(_("%s needs a value"), argument.c_str()));
        const std::string value = hasattached ? attached : arguments[++i];
        if (argument == "-t") {
            double seconds = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (error != std::errc() || end != value.data() + value.size() || value.empty() ||
                !std::isfinite(seconds) || seconds <= 0)
                return fail(plat::formatted(_("-t takes a number of seconds above 0, not \"%s\""), value.c_str()));
            options.seconds = seconds;
        } else if (argument == "--index") {
            if (!readint(value, options.index) || options.index < 1)
                return fail(plat::formatted(_("--index takes a puzzle's number from 1, not \"%s\""), value.c_str()));
        } else if (argument == "--fit") {
            if (!readfit(value, options.fitwidth, options.fitheight))
                return fail(plat::formatted(_("--fit takes WIDTHxHEIGHT in cells, each 1 to %d, not \"%s\""),
                                            FOREIGN_LIMITS.maxside, value.c_str()));
        } else if (argument == "--threshold") {
            if (!readint(value, options.threshold) || options.threshold < 0 || options.threshold > 255)
                return fail(plat::formatted(_("--threshold takes a grey level from 0 to 255, not \"%s\""), value.c_str()));
        } else {
            if (!readint(value, options.scale) || options.scale < 1 || options.scale > 64)
                return fail(plat::formatted(_("--scale takes pixels a cell from 1 to 64, not \"%s\""), value.c_str()));
        }
    }
    if (options.help)
        return parsed;
    if (names.size() != 2)
        return fail(names.size() < 2 ? _("name the INPUT and the OUTPUT") : _("more than an INPUT and an OUTPUT given"));
    options.input = names[0];
    options.output = names[1];
    return parsed;
}

}  // namespace tovconv
