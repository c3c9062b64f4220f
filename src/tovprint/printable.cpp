#include "tovprint/printable.h"

#include "files/names.h"
#include "tovprint/fonts.h"
#include "solver/inputs.h"
#include "system/encoding.h"
#include "system/language.h"
#include "solver/solve.h"

namespace tovprint {

namespace {

std::string shown_title(const Puzzle& puzzle)
{
    // Tovarin's own files keep the title in Shift-JIS; the text formats in UTF-8.
    std::string title = puzzle.origin == Origin::tovfile ? plat::sjis_to_utf8_lossy(puzzle.title) : puzzle.title;
    return title.empty() ? std::string(ownname(puzzle.name)) : title;
}

// A warning for each character of `text` that no installed font has: the page
// shows it as its font's sign for a missing character, or not at all.
void tell_missing(const std::string& name, const std::string& text, Weight weight, std::vector<std::string>& warnings)
{
    const Lettering lettering(text, weight);
    for (char32_t code : lettering.missing())
        warnings.push_back(plat::formatted(_("%s: no installed font has the character U+%04X of \"%s\""),
                                           name.c_str(), static_cast<unsigned>(code), text.c_str()));
}

}  // namespace

bool read_printable(const std::string& name, std::vector<Printable>& into, std::vector<std::string>& warnings,
                    std::string& error)
{
    LoadResult loaded = loadpuzzle(name);
    if (!loaded.ok()) {
        error = loaded.error;
        return false;
    }
    for (Puzzle& puzzle : loaded.puzzles) {
        if (puzzle.width == 0 || puzzle.height == 0) {
            error = plat::formatted(_("%s: the board is %d x %d cells: nothing to print"), puzzle.name.c_str(),
                                    puzzle.width, puzzle.height);
            return false;
        }
        for (const std::string& warning : puzzle.warnings)
            warnings.push_back(puzzle.name + ": " + warning);
        Printable printable;
        printable.title = shown_title(puzzle);
        printable.author = puzzle.shownauthor;
        tell_missing(puzzle.name, printable.title, Weight::bold, warnings);
        tell_missing(puzzle.name, printable.author, Weight::regular, warnings);
        printable.puzzle = std::move(puzzle);
        into.push_back(std::move(printable));
    }
    return true;
}

bool find_answer(Printable& printable, std::string& error)
{
    const Puzzle& puzzle = printable.puzzle;
    if (puzzle.drawn) {
        printable.answer = puzzle.drawn;
        return true;
    }
    SolveSettings settings;
    Verdict verdict = solvepuzzle(puzzle, settings);
    switch (verdict.answer) {
    case Answer::unique:
        printable.answer = verdict.solutions.at(0);
        return true;
    case Answer::multiple:
        error = plat::formatted(_("%s: more than one picture fits the clues, so there is no answer to print "
                                  "(tovsolve -v shows two)"),
                                puzzle.name.c_str());
        return false;
    case Answer::none:
        error =
            plat::formatted(_("%s: no picture fits the clues, so there is no answer to print"), puzzle.name.c_str());
        return false;
    case Answer::undecided:
        break;
    }
    error = plat::formatted(_("%s: no answer was found in %d seconds"), puzzle.name.c_str(),
                            static_cast<int>(settings.seconds));
    return false;
}

}  // namespace tovprint
