/*
 * Plans a book's pages with tovprint's own layout code and compares the words read back from a
 * printed PDF with that plan. `planned` yields boards with their grid, cell and pitch sizes;
 * `clues_in_their_cells` turns one board into expected number boxes and pairs them with the words
 * that `words_in` picks out. Positions on both sides are measured from the page's top left, y
 * growing downwards.
 */
#include "book_pages.h"

#include "tovprint/book.h"

using namespace foreign;
using namespace puzzles;

std::vector<tovprint::PagePlan> planned(const std::vector<Rows>& pictures, bool answers, const tovprint::Paper& paper,
                                        bool warned)
{
    std::vector<tovprint::BoardShape> shapes;
    // Shapes keep the order of `pictures`, so a caller can find a placed board's picture by its
    // `puzzle` index.
    for (const Rows& rows : pictures) {
        tovprint::Printable printable;
        printable.puzzle = puzzle_of(rows);
        shapes.push_back(tovprint::shape_of(printable, warned));
    }
    std::vector<tovprint::PagePlan> pages;
    std::string error;
    // EXPECT, since ASSERT cannot be used in a function that returns a value: after a failure
    // `pages` is still returned, so callers check its size before indexing.
    EXPECT_TRUE(tovprint::plan_book(shapes, {paper, false, answers, 0}, pages, error)) << error;
    return pages;
}

std::vector<const Word*> words_in(const std::vector<Word>& words, int page, double left, double top, double right,
                                  double bottom)
{
    // Pointers into `words`, which must outlive them unchanged.
    std::vector<const Word*> found;
    for (const Word& w : words) {
        const double x = (w.left + w.right) / 2, y = (w.top + w.bottom) / 2;
        if (w.page == page && x > left && x < right && y > top && y < bottom)
            found.push_back(&w);
    }
    return found;
}

testing::AssertionResult clues_in_their_cells(const std::vector<Word>& words, int page,
                                              const tovprint::PlacedBoard& b, const Puzzle& puzzle)
{
    struct Expected {
        std::string text;
        double left, top, width, height;
    };
    std::vector<Expected> expected;
    // A line without runs is expected to show a single 0.
    auto numbers = [](const Runs& runs) { return runs.empty() ? Runs{0} : runs; };
    // `r` counts rows of the whole puzzle, positions those of the part: in a part from row 20, row
    // 22 lies two cells below `grid_top`.
    for (int r = b.part.rows.first; r < b.part.rows.end(); ++r) {
        const Runs runs = numbers(puzzle.rows[r]);
        // With three runs, a pitch of 10 and the grid at 100, the cells start at 70, 80 and 90.
        for (std::size_t k = 0; k < runs.size(); ++k)
            expected.push_back({std::to_string(runs[k]), b.grid_left - double(runs.size() - k) * b.row_pitch,
                                b.grid_top + (r - b.part.rows.first) * b.cell, b.row_pitch, b.cell});
    }
    for (int c = b.part.cols.first; c < b.part.cols.end(); ++c) {
        const Runs runs = numbers(puzzle.cols[c]);
        for (std::size_t k = 0; k < runs.size(); ++k)
            expected.push_back({std::to_string(runs[k]), b.grid_left + (c - b.part.cols.first) * b.cell,
                                b.grid_top - double(runs.size() - k) * b.col_pitch, b.cell, b.col_pitch});
    }
    const double right = b.grid_left + b.part.cols.count * b.cell, bottom = b.grid_top + b.part.rows.count * b.cell;
    // This box takes in the grid too, so a stray word there is counted.
    std::vector<const Word*> inside = words_in(words, page, b.row_clue_left(0), b.grid_top, right, bottom);
    for (const Word* w : words_in(words, page, b.grid_left, b.col_clue_top(0), right, b.grid_top))
        inside.push_back(w);
    const double slack = b.cell * 0.05;
    std::vector<bool> used(inside.size());
    int missing = 0;
    std::string told;
    for (const Expected& e : expected) {
        bool found = false;
        for (std::size_t i = 0; i < inside.size() && !found; ++i) {
            const Word& w = *inside[i];
            if (!used[i] && w.text == e.text && w.left >= e.left - slack && w.right <= e.left + e.width + slack &&
                w.top >= e.top - slack && w.bottom <= e.top + e.height + slack)
                found = used[i] = true;
        }
        if (!found && ++missing <= 5)
            told += " " + e.text + " at " + std::to_string(e.left) + ", " + std::to_string(e.top) + ";";
    }
    if (missing > 0)
        return testing::AssertionFailure() << missing << " numbers not in their cells:" << told;
    // Each number found has used up a word of its own, so a difference here means words left over.
    if (inside.size() != expected.size())
        return testing::AssertionFailure() << inside.size() << " words in the clue cells and the grid, not "
                                           << expected.size();
    return testing::AssertionSuccess();
}


std::string foot_of(const std::vector<Word>& words, int page, double height)
{
    std::string text;
    for (const Word* w : words_in(words, page, 0, height - tovprint::MARGIN - tovprint::FOOTER, 10000, height))
        text += (text.empty() ? "" : " ") + w->text;
    return text;
}

