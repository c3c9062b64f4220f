// tovgen: makes random puzzles with exactly one solution, of a chosen
// difficulty.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/program.h"
#include "cli/progress.h"
#include "foreign/screen_fit.h"
#include "tovgen/batch.h"
#include "tovgen/options.h"
#include "tovgen/output.h"
#include "system/language.h"
#include "system/terminal_text.h"
#include "puzzles/verdict_text.h"

int main(int argc, char** argv)
{
    using namespace tovgen;
    plat::start_messages();
    ParsedOptions parsed = parseoptions(std::vector<std::string>(argv + 1, argv + argc));
    auto complain = [](const std::string& message) {
        std::fprintf(stderr, "tovgen: %s\n", plat::visible_utf8(message).c_str());
    };
    if (!parsed.error.empty()) {
        cli::tell_usage_error("tovgen", parsed.error);
        return 1;
    }
    const Options& options = parsed.options;
    if (cli::told_help_or_version("tovgen", options.help, options.version, USAGE))
        return 0;
    if (auto problem = outputproblem(options.output, options.texts)) {
        complain(*problem);
        return 1;
    }
    std::uint64_t seed = options.seed;
    if (!options.seeded)
        seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

    std::vector<Request> requests(options.count);
    std::vector<std::string> names(options.count);
    for (int k = 0; k < options.count; ++k) {
        requests[k].look = options.look;
        requests[k].densitygiven = options.densitygiven;
        requests[k].level = options.level;
        requests[k].seed = seed + static_cast<std::uint64_t>(k);
        requests[k].budget = options.seconds;
        names[k] = options.count == 1 || options.output == "-" ? options.output
                                                               : numberedname(options.output, k + 1, options.count);
    }
    // On a terminal: the puzzles made of how many, or for one what the
    // solver is doing with the picture it tries.
    std::atomic<std::size_t> finished{0};
    PhaseReport phase{Phase::linelogic};
    if (options.count == 1)
        requests.front().phase = &phase;
    cli::ProgressLine progress("tovgen", [&] {
        cli::Progress now;
        now.done = finished.load();
        now.total = requests.size();
        if (options.count == 1) {
            now.what = names.front() == "-" ? "" : names.front();
            now.limit = options.seconds;
            now.doing = phasetext(phase.load(std::memory_order_relaxed));
        }
        return now;
    });
    int status = 0;
    makeall(requests, cli::jobs_at_once("tovgen", options.jobs), [&](std::size_t k, const Made& made) {
        cli::ProgressLine::Hold hold(progress);
        ++finished;
        const std::string& name = names[k];
        if (!made.picture) {
            // What stopped the search: the pictures it may draw, or its time.
            const std::string seedtext = std::to_string(requests[k].seed);
            if (made.pictures >= MAXPICTURES)
                complain(plat::formatted(
                    plat::translated_plural("%s: no %s puzzle of %d x %d found in %d picture, the most tovgen draws "
                                            "for one (seed %s); try another seed, size, level or density",
                                            "%s: no %s puzzle of %d x %d found in %d pictures, the most tovgen draws "
                                            "for one (seed %s); try another seed, size, level or density",
                                            made.pictures),
                    name.c_str(), levelname(options.level), options.look.width, options.look.height, made.pictures,
                    seedtext.c_str()));
            else
                complain(plat::formatted(
                    plat::translated_plural("%s: no %s puzzle of %d x %d found in %d picture before the %g seconds "
                                            "ran out (seed %s); try another seed, size, level or density, or more "
                                            "time with -t",
                                            "%s: no %s puzzle of %d x %d found in %d pictures before the %g seconds "
                                            "ran out (seed %s); try another seed, size, level or density, or more "
                                            "time with -t",
                                            made.pictures),
                    name.c_str(), levelname(options.level), options.look.width, options.look.height, made.pictures,
                    options.seconds, seedtext.c_str()));
            status = 1;
            return;
        }
        std::string preview;
        std::vector<std::string> warnings;
        std::string error = writepuzzle(*made.picture, name, options.texts, preview, warnings);
        for (const std::string& warning : warnings)
            complain(warning);
        if (!error.empty()) {
            complain(error);
            status = 1;
            return;
        }
        if (auto problem = screenproblem(nonogramof(*made.picture)))
            complain(name + ": " + *problem);
        // Scripts read this line, like tovsolve's verdict line: its words are
        // the same in every language.
        std::string line = verdictline(name, tovsolveverdict(*made.picture, name)) + ", " + levelname(options.level) + ", seed " +
                           std::to_string(requests[k].seed) + "\n";
        // The preview goes to standard output, so the report line goes beside
        // the messages instead.
        std::fputs((preview + (name == "-" ? "" : line)).c_str(), stdout);
        if (name == "-")
            std::fputs(line.c_str(), stderr);
        std::fflush(stdout);
    });
    progress.stop();
    if (std::ferror(stdout)) {
        std::perror(_("tovgen: standard output"));
        return 1;
    }
    return status;
}
