/*
 * Words tovgen's messages and picks the stream for each. makerun hands complain and tellwritten on
 * as callbacks, while notfound and reportline only build text and print nothing. Standard output
 * is kept for results, so that a preview or the report lines can be piped without complaints mixed
 * in.
 */
#include "tovgen/report.h"

#include <cstdio>

#include "puzzles/verdict_text.h"
#include "system/language.h"
#include "system/standard_output.h"
#include "system/terminal_text.h"

namespace tovgen {

// The message is an argument and not the format, so a percent sign in a file name is printed as it
// stands.
void complain(const std::string& message) { std::fprintf(stderr, "tovgen: %s\n", plat::visible_utf8(message).c_str()); }

std::string notfound(const std::string& name, const Request& request, const Made& made)
{
    // Turned into text because the printf conversion for a 64-bit number differs between
    // platforms.
    const std::string seedtext = std::to_string(request.seed);
    // The picture count alone tells the two endings apart. At the limit more time would not help,
    // so only the other message suggests -t.
    if (made.pictures >= MAXPICTURES)
        return plat::formatted(
            plat::translated_plural("%s: no %s puzzle of %d x %d found in %d picture, the most tovgen draws "
                                    "for one (seed %s); try another seed, size, level or density",
                                    "%s: no %s puzzle of %d x %d found in %d pictures, the most tovgen draws "
                                    "for one (seed %s); try another seed, size, level or density",
                                    made.pictures),
            name.c_str(), levelname(request.level), request.look.width, request.look.height, made.pictures,
            seedtext.c_str());
    // The count may be 0 when the time ran out early. Singular and plural take the same arguments
    // in the same order, as either may be chosen.
    return plat::formatted(
        plat::translated_plural("%s: no %s puzzle of %d x %d found in %d picture before the %g seconds "
                                "ran out (seed %s); try another seed, size, level or density, or more "
                                "time with -t",
                                "%s: no %s puzzle of %d x %d found in %d pictures before the %g seconds "
                                "ran out (seed %s); try another seed, size, level or density, or more "
                                "time with -t",
                                made.pictures),
        name.c_str(), levelname(request.level), request.look.width, request.look.height, made.pictures,
        request.budget, seedtext.c_str());
}

std::string reportline(const std::string& name, const puzzles::Verdict& verdict, Level level, std::uint64_t seed)
{
    return puzzles::verdict_line(name, verdict) + ", " + levelname(level) + ", seed " + std::to_string(seed) + "\n";
}

void tellwritten(const std::string& name, const std::string& preview, const std::string& line)
{
    // The line already ends in its newline, so neither branch adds one.
    if (name == "-") {
        plat::write_stdout(preview);
        std::fputs(line.c_str(), stderr);
    } else {
        plat::write_stdout(line);
    }
}

}  // namespace tovgen
