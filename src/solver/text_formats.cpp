#include "solver/text_formats.h"

#include "foreign/non_format.h"
#include "foreign/taai_format.h"

namespace {

// The puzzles another format's reader found, as the solver takes them.
TextResult puzzlesof(ForeignRead read, const std::string& name, bool numbered)
{
    TextResult result;
    result.error = std::move(read.error);
    for (Nonogram& clues : read.puzzles) {
        Puzzle puzzle;
        puzzle.name = numbered ? name + "#" + clues.id : name;
        puzzle.origin = Origin::text;
        puzzle.title = std::move(clues.title);
        puzzle.author = std::move(clues.author);
        puzzle.width = clues.width;
        puzzle.height = clues.height;
        puzzle.rows = std::move(clues.rows);
        puzzle.cols = std::move(clues.cols);
        puzzle.goal = std::move(clues.goal);
        result.puzzles.push_back(std::move(puzzle));
    }
    return result;
}

}  // namespace

TextResult parsenon(std::string_view text, const std::string& name)
{
    return puzzlesof(readnon(text, TOVSOLVE_LIMITS), name, false);
}

TextResult parsetaai(std::string_view text, const std::string& name)
{
    return puzzlesof(readtaai(text, name, TOVSOLVE_LIMITS), name, true);
}
