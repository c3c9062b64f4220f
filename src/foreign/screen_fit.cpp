#include "foreign/screen_fit.h"

#include <algorithm>

#include "board/board.h"
#include "system/language.h"

namespace foreign {

namespace {

// The widest clue list play mode shows: it keeps the first MAXCLUE runs of
// a picture's line.
int mostruns(const std::vector<Runs>& lines)
{
    std::size_t most = 1;  // an empty line still shows its 0
    for (const Runs& runs : lines)
        most = std::max(most, std::min<std::size_t>(runs.size(), boards::MAXCLUE));
    return static_cast<int>(most);
}

// The screen is 80 x 50 cells of 8 pixels: the board from the corner, one
// blank cell, then a cell for each run of the longest list.
constexpr int SCREENCOLS = 80;
constexpr int SCREENROWS = 50;

}  // namespace

std::optional<std::string> screenproblem(const Nonogram& puzzle)
{
    int wide = puzzle.width + 1 + mostruns(puzzle.rows);
    int high = puzzle.height + 1 + mostruns(puzzle.cols);
    if (wide <= SCREENCOLS && high <= SCREENROWS)
        return std::nullopt;
    return plat::formatted(_("the board and its clues take %d x %d pixels, and tov's screen of 640 x 400 shows only part "
                             "of it"),
                           wide * 8, high * 8);
}

}  // namespace foreign
