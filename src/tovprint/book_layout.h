// Which boards go on which page of a book, at which cell, and where: the
// contents list first, the puzzles packed several a page where they fit at
// a cell a pencil can fill, a board too large for a page cut into parts,
// and the answers gathered small at the back. Pure arithmetic in points,
// the page's top left corner the origin; book_page.cpp draws what it plans.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tovprint/board_parts.h"
#include "tovprint/paper.h"

namespace tovprint {

inline constexpr double POINTS_PER_MM = 72 / 25.4;
inline constexpr double MARGIN = 36;  // half an inch on every side
// A puzzle's cell: at least 5 mm, for pencil; at most 24 points (8.5 mm),
// so that a small puzzle does not fill the sheet with a few cells.
inline constexpr double MIN_PUZZLE_CELL = 5 * POINTS_PER_MM;
inline constexpr double MAX_PUZZLE_CELL = 24;
// An answer's: at least 2 mm, at most 12 points, several a page.
inline constexpr double MIN_ANSWER_CELL = 2 * POINTS_PER_MM;
inline constexpr double MAX_ANSWER_CELL = 12;
// Clue digits are 0.58 of their cell, so that two digits fill three
// quarters of it across with a clear gap either side, and never under 6
// points: a clue cell is never narrower than this.
inline constexpr double NUMBER_SHARE = 0.58;
inline constexpr double MIN_NUMBER_POINTS = 6;
inline constexpr double MIN_CLUE_PITCH = MIN_NUMBER_POINTS / NUMBER_SHARE;
// A column's numbers stand one above another: each needs its type's height
// and a little, so a column clue cell is never lower than this.
inline constexpr double STACK_SHARE = 1.3;
inline constexpr double MIN_STACK_PITCH = STACK_SHARE * MIN_NUMBER_POINTS;
// A number of three digits (a run of 100 or more) is set smaller to fill at
// most 0.85 of its cell across, and never under 6 points either: three
// digits of 6 points take 11.5 points, so a row clue cell holding one is
// never narrower than this.
inline constexpr double THREE_DIGIT_SHARE = 0.85;
inline constexpr double MIN_THREE_DIGIT_PITCH = 3 * 0.64 * MIN_NUMBER_POINTS / THREE_DIGIT_SHARE;

// The lines above a puzzle's board: its number and title, the author and
// size; a warning adds a line under them. An answer has its number and
// title alone, in smaller type.
inline constexpr double TITLE_POINTS = 18;
inline constexpr double LINE_POINTS = 11;
inline constexpr double PUZZLE_HEADING = 48;
inline constexpr double WARNING_POINTS = 9;
inline constexpr double WARNING_HEADING = 14;
inline constexpr double ANSWER_TITLE_POINTS = 8;
inline constexpr double ANSWER_HEADING = 13;
// The room between two boards of a page, and a page's own title
// ("Solutions", "Contents") and number.
inline constexpr double GAP = 18;
inline constexpr double PAGE_TITLE_POINTS = 14;
inline constexpr double PAGE_TITLE_HEADING = 30;
inline constexpr double PAGE_NUMBER_POINTS = 9;
inline constexpr double FOOTER = 20;
// The contents list's lines.
inline constexpr double CONTENTS_POINTS = 10;
inline constexpr double CONTENTS_LEADING = 14;

// What the layout needs to know of a puzzle.
struct BoardShape {
    int cols = 0, rows = 0;
    int row_clue_cells = 1, col_clue_cells = 1;  // the most numbers of a row, of a column (an empty line shows 0)
    bool warned = false;                         // its heading carries a warning line
    bool three_digits = false;                   // a row's clue holds a run of 100 or more
};

// One board on a page: a whole puzzle, or one part of it; its answer or
// the puzzle to solve.
struct PlacedBoard {
    std::size_t puzzle = 0;  // in the book's order, from 0
    bool answer = false;
    BoardPart part;                      // the whole board when it is not cut
    int parts_across = 1, parts_down = 1;
    double left = 0, top = 0;            // the heading's top left corner
    double width = 0;                    // the board with its clues
    double heading_room = 0;             // how wide its heading lines may be
    double grid_left = 0, grid_top = 0;  // the grid's top left corner
    double cell = 0;
    int row_clue_cells = 0, col_clue_cells = 0;  // none on an answer
    double row_pitch = 0;                // a row clue's cell across
    double col_pitch = 0;                // a column clue's cell down
    double number_points = 0;            // the clue digits' size

    bool cut() const { return parts_across * parts_down > 1; }
    // The left edge of row clue cell k (0 the farthest from the grid) and
    // the top of column clue cell k.
    double row_clue_left(int k) const { return grid_left - (row_clue_cells - k) * row_pitch; }
    double col_clue_top(int k) const { return grid_top - (col_clue_cells - k) * col_pitch; }
};

enum class PageKind { contents, puzzles, answers };

struct PagePlan {
    PageKind kind = PageKind::puzzles;
    double width = 0, height = 0;  // the page, as it is printed
    std::vector<PlacedBoard> boards;
};

struct BookSettings {
    Paper paper;
    bool landscape = false;  // every page across; otherwise a page of one board turns when that prints it larger
    bool answers = false;
    int per_page = 0;        // at most this many puzzles a page; 0 for no cap
};

// The book's pages in order. False with a message in `error` when a board's
// clues do not fit across or down the paper even at the smallest clue type.
bool plan_book(const std::vector<BoardShape>& shapes, const BookSettings& settings, std::vector<PagePlan>& pages,
               std::string& error);

// The first page of puzzle `puzzle` (or of its answer), from 1; 0 when it
// is not in the book.
int page_of(const std::vector<PagePlan>& pages, std::size_t puzzle, bool answer);

// How many puzzles the contents list holds on one page of that height.
int contents_lines(double page_height, bool numbered);

}  // namespace tovprint
