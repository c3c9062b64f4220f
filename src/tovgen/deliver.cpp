#include "tovgen/deliver.h"

#include "foreign/screen_fit.h"
#include "solver/verdict_text.h"
#include "system/language.h"
#include "tovgen/output.h"

namespace tovgen {

namespace {

// "puzzle 3 of 5", for a puzzle of a batch: the numbers of the files go to
// the puzzles made.
std::string puzzlenumber(std::size_t number, int count) { return plat::formatted(_("puzzle %zu of %d"), number, count); }

// Why no puzzle was made for `request`: the pictures it may draw, or its
// time, ran out. `what` names the puzzle.
std::string failuretext(const std::string& what, const Made& made, const Request& request, double seconds)
{
    const std::string seedtext = std::to_string(request.seed);
    const int width = request.look.width, height = request.look.height;
    if (made.pictures >= MAXPICTURES)
        return plat::formatted(
            plat::translated_plural("%s: no %s puzzle of %d x %d found in %d picture, the most tovgen draws "
                                    "for one (seed %s); try another seed, size, level or density",
                                    "%s: no %s puzzle of %d x %d found in %d pictures, the most tovgen draws "
                                    "for one (seed %s); try another seed, size, level or density",
                                    made.pictures),
            what.c_str(), levelname(request.level), width, height, made.pictures, seedtext.c_str());
    return plat::formatted(
        plat::translated_plural("%s: no %s puzzle of %d x %d found in %d picture before the %g seconds "
                                "ran out (seed %s); try another seed, size, level or density, or more "
                                "time with -t",
                                "%s: no %s puzzle of %d x %d found in %d pictures before the %g seconds "
                                "ran out (seed %s); try another seed, size, level or density, or more "
                                "time with -t",
                                made.pictures),
        what.c_str(), levelname(request.level), width, height, made.pictures, seconds, seedtext.c_str());
}

}  // namespace

int deliver(const std::vector<Made>& made, const std::vector<Request>& requests, const std::vector<std::string>& names,
            const Options& options, const std::function<void(const std::string&)>& complain,
            const std::function<void(const std::string& text, bool toerror)>& say)
{
    int status = 0;
    std::size_t missing = 0;
    for (std::size_t k = 0; k < made.size(); ++k) {
        if (made[k].picture)
            continue;
        ++missing;
        status = 1;
        complain(failuretext(made.size() == 1 ? names[k] : puzzlenumber(k + 1, options.count), made[k], requests[k],
                             options.seconds));
    }
    if (missing > 0 && missing < made.size())
        complain(plat::formatted(plat::translated_plural("%zu of %d puzzle could not be made; the other %zu are "
                                                         "written, numbered on from 1",
                                                         "%zu of %d puzzles could not be made; the other %zu are "
                                                         "written, numbered on from 1",
                                                         options.count),
                                 missing, options.count, made.size() - missing));
    std::size_t number = 0;
    for (std::size_t k = 0; k < made.size(); ++k) {
        if (!made[k].picture)
            continue;
        const std::string& name = names[number++];
        const Picture& picture = *made[k].picture;
        std::string preview;
        std::vector<std::string> warnings;
        std::string error = writepuzzle(picture, name, options.texts, preview, warnings);
        for (const std::string& warning : warnings)
            complain(warning);
        if (!error.empty()) {
            complain(error);
            status = 1;
            continue;
        }
        if (auto problem = screenproblem(nonogramof(picture)))
            complain(name + ": " + *problem);
        // Scripts read this line, like tovsolve's verdict line: its words are
        // the same in every language.
        std::string line = verdictline(name, tovsolveverdict(picture, name)) + ", " + levelname(options.level) +
                           ", seed " + std::to_string(requests[k].seed) + "\n";
        // The preview goes to standard output, so the report line goes beside
        // the messages instead.
        if (name == "-") {
            say(preview, false);
            say(line, true);
        } else {
            say(line, false);
        }
    }
    return status;
}

}  // namespace tovgen
