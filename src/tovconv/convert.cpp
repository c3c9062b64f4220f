#include "tovconv/convert.h"

#include <algorithm>

#include "cli/replacing.h"
#include "foreign/file_puzzle.h"
#include "foreign/formats.h"
#include "foreign/preview.h"
#include "foreign/puzzle_io.h"
#include "foreign/screen_fit.h"
#include "foreign/standard_streams.h"
#include "system/encoding.h"
#include "system/file_identity.h"
#include "system/language.h"
#include "puzzles/puzzle_of_file.h"
#include "tovconv/solving.h"

namespace tovconv {

namespace {

const char* const KNOWN = ".dat .gam .num, .non, .xml, .png, .pbm";

bool samefile(const std::string& a, const std::string& b)
{
    return a == b || plat::same_host_file(a, b);
}

// An option that has nothing to work on here is a mistake worth hearing of.
std::string misplaced(const Options& options, foreign::PuzzleFormat in, foreign::PuzzleFormat out)
{
    if (options.index && in != foreign::PuzzleFormat::xml)
        return plat::formatted(_("--index chooses a puzzle of an XML puzzle set, and the input is %s"), foreign::formatname(in));
    if ((options.fitwidth || options.threshold >= 0 || options.cell) && !foreign::isimage(in))
        return plat::formatted(_("%s reads an image, and the input is %s"),
                               options.fitwidth ? "--fit" : options.cell ? "--cell" : "--threshold", foreign::formatname(in));
    if (options.scale && !foreign::isimage(out))
        return plat::formatted(_("--scale sizes an image written, and the output is %s"), foreign::formatname(out));
    return foreign::textproblem(options.title.has_value(), options.author.has_value(), out);
}

// What a puzzle of standard input is called in a file of tov's written from
// it: its title.
std::string streamstem(const foreign::FilePuzzle& file)
{
    return file.fromtovarin ? plat::sjis_to_utf8_lossy(file.title) : file.puzzle.title;
}

bool needspicture(foreign::PuzzleFormat out)
{
    return out == foreign::PuzzleFormat::picture || out == foreign::PuzzleFormat::preview || isimage(out);
}

// The other programs' clue formats hold the picture too when it is known.
bool holdsgoal(foreign::PuzzleFormat out) { return out == foreign::PuzzleFormat::non || out == foreign::PuzzleFormat::xml; }

}  // namespace

Conversion convert(const Options& options)
{
    Conversion done;
    auto fail = [&](int status, const std::string& message) {
        done.status = status;
        done.messages.push_back(message);
        return done;
    };
    const std::string& input = options.input;
    const std::string& output = options.output;
    // "-": standard input, of the kind --from names or its content tells;
    // standard output, the preview or the kind --to names.
    const bool fromstdin = input == foreign::STREAM_NAME;
    const bool tostdout = output == foreign::STREAM_NAME && options.to != foreign::PuzzleFormat::none;
    foreign::PuzzleFormat in = fromstdin ? options.from : foreign::formatof(input, false);
    foreign::PuzzleFormat out = tostdout ? options.to : foreign::formatof(output, true);
    if (in == foreign::PuzzleFormat::none && !fromstdin)
        return fail(1, plat::formatted(_("%s: no format tovconv reads by its name (%s)"), input.c_str(), KNOWN));
    if (out == foreign::PuzzleFormat::none)
        return fail(1, plat::formatted(_("%s: no format tovconv writes by its name (%s, or - for a preview)"),
                                       output.c_str(), KNOWN));
    if (!tostdout)
        if (std::string problem = foreign::tovnameproblem(output, out); !problem.empty())
            return fail(1, problem);
    if (in != foreign::PuzzleFormat::none)
        if (std::string problem = misplaced(options, in, out); !problem.empty())
            return fail(1, problem);
    const bool tofile = out != foreign::PuzzleFormat::preview && !tostdout;
    if (tofile && !fromstdin && samefile(input, output))
        return fail(1, plat::formatted(_("%s is the input itself; name another output"), output.c_str()));

    foreign::OpenedPuzzles opened = fromstdin ? openstdin(in, options.foreign()) : openpuzzle(input, in, options.foreign());
    if (!opened.ok())
        return fail(1, opened.error);
    foreign::FilePuzzle file = std::move(opened.puzzles.front());
    if (in == foreign::PuzzleFormat::none)
        if (std::string problem = misplaced(options, file.format, out); !problem.empty())
            return fail(1, problem);
    if (std::string mismatch = foreign::gamemismatch(file, input); !mismatch.empty())
        return fail(1, mismatch);
    if (!file.puzzlefile.empty() && tofile && samefile(file.puzzlefile, output))
        return fail(1, plat::formatted(_("%s is the puzzle of the saved game %s; name another output"), output.c_str(),
                                       input.c_str()));
    if (tofile)
        if (std::string problem = cli::replace_problem(output, options.force); !problem.empty())
            return fail(1, problem);
    if (options.title)
        file.puzzle.title = *options.title;
    if (options.author) {
        file.puzzle.author = *options.author;
        file.authorgiven = true;
    }
    bool played = std::any_of(file.game.begin(), file.game.end(), [](auto cell) { return cell; });
    if (out != foreign::PuzzleFormat::savedgame && played)
        file.warnings.push_back(plat::formatted(_("%s: the game's own cells are not carried; %s holds its puzzle"),
                                                input.c_str(), output.c_str()));

    if ((needspicture(out) || holdsgoal(out)) && !file.puzzle.goal) {
        Solving solving = findgoal(file, input, options);
        if (solving.status != 0 && !needspicture(out)) {
            done.messages.push_back(
                plat::formatted(_("%s; %s holds its clues only"), solving.message.c_str(), output.c_str()));
        } else {
            if (!solving.message.empty())
                done.messages.push_back(solving.message);
            if (solving.status != 0) {
                done.status = solving.status;
                return done;
            }
        }
    }

    std::string error;
    if (out == foreign::PuzzleFormat::preview)
        done.preview = foreign::previewtext(file.puzzle);
    else if (tostdout)
        error = foreign::writestdout(file, out, foreign::streamfilename(fromstdin ? streamstem(file) : input, out), options.foreign());
    else
        error = foreign::writepuzzle(file, output, out, options.foreign());
    for (const std::string& warning : file.warnings)
        done.messages.push_back(warning);
    if (!error.empty())
        return fail(1, error);
    // Play mode and tovsolve judge the first 20 runs of each line of a
    // picture, as a clue file holds no more.
    if (out == foreign::PuzzleFormat::picture && file.puzzle.goal)
        if (auto warning = puzzles::overlong_warning(*file.puzzle.goal))
            done.messages.push_back(output + ": " + *warning);
    if (foreign::istovarin(out))
        if (auto problem = foreign::screenproblem(file.puzzle))
            done.messages.push_back(output + ": " + *problem);
    return done;
}

}  // namespace tovconv
