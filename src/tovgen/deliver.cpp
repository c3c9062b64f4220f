/*
 * Goes through a finished batch twice: first to tell which puzzles have no picture, then to write
 * and report the others. Names are dealt out in the second pass, to pictures only, while requests
 * keep their place in the batch. A failure sets the exit status but does not stop the rest.
 */
#include "tovgen/deliver.h"

#include "foreign/screen_fit.h"
#include "system/language.h"
#include "tovgen/output.h"
#include "tovgen/report.h"

namespace tovgen {

int deliver(const std::vector<Made>& made, const std::vector<Request>& requests, const std::vector<std::string>& names,
            const Options& options, const std::function<void(const std::string&)>& complain,
            const std::function<void(const std::string& name, const std::string& preview, const std::string& line)>&
                told)
{
    int status = 0;
    std::size_t missing = 0;
    for (std::size_t k = 0; k < made.size(); ++k) {
        if (made[k].picture)
            continue;
        ++missing;
        status = 1;
        // A puzzle of a batch is named by its place in it: the files'
        // numbers go to the puzzles made.
        std::string what =
            made.size() == 1 ? names[k] : plat::formatted(_("puzzle %zu of %zu"), k + 1, made.size());
        complain(notfound(what, requests[k], made[k]));
    }
    // Left out when every puzzle is missing, as no others are written. With 2 of 5 missing it says
    // that the other 3 are.
    if (missing > 0 && missing < made.size())
        complain(plat::formatted(plat::translated_plural("%zu of %zu puzzle could not be made; the other %zu are "
                                                         "written, numbered on from 1",
                                                         "%zu of %zu puzzles could not be made; the other %zu are "
                                                         "written, numbered on from 1",
                                                         made.size()),
                                 missing, made.size(), made.size() - missing));
    // Runs apart from k: if the second of three puzzles is missing, k = 0 and 2 take names[0] and
    // names[1].
    std::size_t number = 0;
    for (std::size_t k = 0; k < made.size(); ++k) {
        if (!made[k].picture)
            continue;
        const std::string& name = names[number++];
        const foreign::Picture& picture = *made[k].picture;
        std::string preview;
        std::vector<std::string> warnings;
        std::string error = writepuzzle(picture, name, options.texts, preview, warnings);
        for (const std::string& warning : warnings)
            complain(warning);
        // The name is already used up, so the next picture takes the following one.
        if (!error.empty()) {
            complain(error);
            status = 1;
            continue;
        }
        // Only a warning: the puzzle is written by now, and the status stays as it is.
        if (auto problem = foreign::screenproblem(foreign::nonogramof(picture)))
            complain(name + ": " + *problem);
        // The seed is looked up by k, not by `number`, or the report would give another puzzle's
        // seed after a gap.
        told(name, preview, reportline(name, tovsolveverdict(picture, name), options.level, requests[k].seed));
    }
    return status;
}

}  // namespace tovgen
