#include "tovconv/convert.h"

#include <algorithm>

#include "foreign/file_puzzle.h"
#include "foreign/formats.h"
#include "foreign/preview.h"
#include "foreign/puzzle_io.h"
#include "foreign/screen_fit.h"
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
std::string misplaced(const Options& options, PuzzleFormat in, PuzzleFormat out)
{
    if (options.index && in != PuzzleFormat::xml)
        return plat::formatted(_("--index chooses a puzzle of an XML puzzle set, and the input is %s"), formatname(in));
    if ((options.fitwidth || options.threshold >= 0) && !isimage(in))
        return plat::formatted(_("%s reads an image, and the input is %s"), options.fitwidth ? "--fit" : "--threshold",
                               formatname(in));
    if (options.scale && !isimage(out))
        return plat::formatted(_("--scale sizes an image written, and the output is %s"), formatname(out));
    return textproblem(options.title.has_value(), options.author.has_value(), out);
}

bool needspicture(PuzzleFormat out)
{
    return out == PuzzleFormat::picture || out == PuzzleFormat::preview || isimage(out);
}

// The other programs' clue formats hold the picture too when it is known.
bool holdsgoal(PuzzleFormat out) { return out == PuzzleFormat::non || out == PuzzleFormat::xml; }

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
    PuzzleFormat in = formatof(input, false);
    PuzzleFormat out = formatof(output, true);
    if (input == "-")
        return fail(1, _("the input is read from a file; name it"));
    if (in == PuzzleFormat::none)
        return fail(1, plat::formatted(_("%s: no format tovconv reads by its name (%s)"), input.c_str(), KNOWN));
    if (out == PuzzleFormat::none)
        return fail(1, plat::formatted(_("%s: no format tovconv writes by its name (%s, or - for a preview)"),
                                       output.c_str(), KNOWN));
    if (std::string problem = misplaced(options, in, out); !problem.empty())
        return fail(1, problem);
    if (out != PuzzleFormat::preview && samefile(input, output))
        return fail(1, plat::formatted(_("%s is the input itself; name another output"), output.c_str()));

    OpenedPuzzles opened = openpuzzle(input, in, options.foreign());
    if (!opened.ok())
        return fail(1, opened.error);
    FilePuzzle file = std::move(opened.puzzles.front());
    if (std::string mismatch = gamemismatch(file, input); !mismatch.empty())
        return fail(1, mismatch);
    if (!file.puzzlefile.empty() && out != PuzzleFormat::preview && samefile(file.puzzlefile, output))
        return fail(1, plat::formatted(_("%s is the puzzle of the saved game %s; name another output"), output.c_str(),
                                       input.c_str()));
    if (options.title)
        file.puzzle.title = *options.title;
    if (options.author) {
        file.puzzle.author = *options.author;
        file.authorgiven = true;
    }
    bool played = std::any_of(file.game.begin(), file.game.end(), [](auto cell) { return cell; });
    if (out != PuzzleFormat::savedgame && played)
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
    if (out == PuzzleFormat::preview)
        done.preview = previewtext(file.puzzle);
    else
        error = writepuzzle(file, output, out, options.foreign());
    for (const std::string& warning : file.warnings)
        done.messages.push_back(warning);
    if (!error.empty())
        return fail(1, error);
    // Play mode and tovsolve judge the first 20 runs of each line of a
    // picture, as a clue file holds no more.
    if (out == PuzzleFormat::picture && file.puzzle.goal)
        if (auto warning = overlongwarning(*file.puzzle.goal))
            done.messages.push_back(output + ": " + *warning);
    if (istovarin(out))
        if (auto problem = screenproblem(file.puzzle))
            done.messages.push_back(output + ": " + *problem);
    return done;
}

}  // namespace tovconv
