#include "tovprint/printable.h"

#include <algorithm>

#include "files/names.h"
#include "tovprint/fonts.h"
#include "puzzles/inputs.h"
#include "system/encoding.h"
#include "system/language.h"

namespace tovprint {

namespace {

std::string shown_title(const puzzles::Puzzle& puzzle)
{
    // Tovarin's own files keep the title in Shift-JIS, a file's name with its
    // folders and extension ("heart.num"), shown as the puzzle's name alone;
    // the text formats keep it in UTF-8.
    std::string title = puzzle.origin == puzzles::Origin::tovfile
                            ? plat::sjis_to_utf8_lossy(files::stripext(files::ownname(puzzle.title)))
                            : puzzle.title;
    return title.empty() ? std::string(files::ownname(puzzle.name)) : title;
}

// A warning for each character of `text` that no installed font has: the page
// shows it as a box with its code.
void tell_missing(const std::string& name, const std::string& text, Weight weight, std::vector<std::string>& warnings)
{
    for (char32_t code : missing_characters(text, weight))
        warnings.push_back(plat::formatted(_("%s: no installed font has the character U+%04X of \"%s\""),
                                           name.c_str(), static_cast<unsigned>(code), text.c_str()));
}

// The digits of the clues and the signs of the line under the title, which
// every page shows: without a font for them a page is no use.
bool fonts_found(std::string& error)
{
    std::string missing;
    for (const char* sign : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "\u00d7", "\u00b7"})
        if (!missing_characters(sign, Weight::regular).empty())
            missing += sign;
    if (missing.empty())
        return true;
    error = plat::formatted(_("no installed font has the characters \"%s\" that every page shows; install "
                              "fonts-dejavu-core"),
                            missing.c_str());
    return false;
}

bool has_more_runs_than_solver(const std::vector<foreign::Runs>& lines)
{
    const auto most = static_cast<std::size_t>(puzzles::SOLVABLE_LIMITS.maxruns);
    return std::any_of(lines.begin(), lines.end(), [most](const foreign::Runs& runs) { return runs.size() > most; });
}

std::string no_picture_fits(const puzzles::Puzzle& puzzle)
{
    return plat::formatted(_("%s: no picture fits the clues, so there is no answer to print"), puzzle.name.c_str());
}

// The answer of a puzzle the solver does not hold: only its file can give
// it.
bool given_answer(Printable& printable, Beyond beyond, std::string& error)
{
    const puzzles::Puzzle& puzzle = printable.puzzle;
    if (puzzle.goal) {
        printable.answer = puzzle.goal;
        return true;
    }
    if (beyond == Beyond::side)
        error = plat::formatted(_("%s: the board is %d x %d, too large for tovsolve (at most %d a side) to find its "
                                  "answer, and the file gives none"),
                                puzzle.name.c_str(), puzzle.width, puzzle.height, puzzles::SOLVABLE_LIMITS.maxside);
    else if (beyond == Beyond::runs)
        error = plat::formatted(_("%s: %s, so tovsolve cannot find its answer, and the file gives none"),
                                puzzle.name.c_str(), puzzles::limit_problem(puzzle).value_or("").c_str());
    else
        error = no_picture_fits(puzzle);
    return false;
}

}  // namespace

bool read_printable(const std::string& name, std::vector<Printable>& into, std::vector<std::string>& warnings,
                    std::string& error, Medium medium, int index, foreign::PuzzleFormat from)
{
    const bool paper = medium == Medium::paper;
    puzzles::LoadedPuzzles loaded = puzzles::load_puzzle(name, foreign::FOREIGN_LIMITS, index, from);
    if (!loaded) {
        error = loaded.error();
        return false;
    }
    if (paper && !fonts_found(error))
        return false;
    for (puzzles::Puzzle& puzzle : *loaded) {
        if (puzzle.width == 0 || puzzle.height == 0) {
            error = plat::formatted(_("%s: the board is %d x %d cells: nothing to print"), puzzle.name.c_str(),
                                    puzzle.width, puzzle.height);
            return false;
        }
        for (const std::string& warning : puzzle.warnings)
            warnings.push_back(puzzle.name + ": " + warning);
        Printable printable;
        printable.title = printed_text(shown_title(puzzle));
        printable.author = printed_text(puzzle.shown_author);
        if (paper) {
            tell_missing(puzzle.name, printable.title, Weight::bold, warnings);
            tell_missing(puzzle.name, printable.author, Weight::regular, warnings);
        }
        printable.puzzle = std::move(puzzle);
        into.push_back(std::move(printable));
    }
    return true;
}

Beyond beyond_solver(const puzzles::Puzzle& puzzle)
{
    if (!puzzles::limit_problem(puzzle))
        return Beyond::within;
    if (puzzle.width > puzzles::SOLVABLE_LIMITS.maxside || puzzle.height > puzzles::SOLVABLE_LIMITS.maxside)
        return Beyond::side;
    if (has_more_runs_than_solver(puzzle.rows) || has_more_runs_than_solver(puzzle.cols))
        return Beyond::runs;
    return Beyond::runlength;
}

bool solver_takes(const puzzles::Puzzle& puzzle) { return beyond_solver(puzzle) == Beyond::within; }

bool take_answer(Printable& printable, const puzzles::Verdict& verdict, double seconds, std::string& error)
{
    const puzzles::Puzzle& puzzle = printable.puzzle;
    if (puzzle.drawn) {
        printable.answer = puzzle.drawn;
        return true;
    }
    if (Beyond beyond = beyond_solver(puzzle); beyond != Beyond::within)
        return given_answer(printable, beyond, error);
    switch (verdict.answer) {
    case puzzles::Answer::unique:
        printable.answer = verdict.solutions.at(0);
        return true;
    case puzzles::Answer::multiple:
        error = plat::formatted(_("%s: more than one picture fits the clues, so there is no answer to print "
                                  "(tovsolve -v shows two)"),
                                puzzle.name.c_str());
        return false;
    case puzzles::Answer::none:
        error = no_picture_fits(puzzle);
        return false;
    case puzzles::Answer::undecided:
        break;
    }
    error = plat::formatted(_("%s: no answer was found in %d seconds"), puzzle.name.c_str(), static_cast<int>(seconds));
    return false;
}

}  // namespace tovprint
