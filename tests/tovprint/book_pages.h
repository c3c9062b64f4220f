// A book's pages as tovprint plans them, and the checks that its PDF, read
// back by poppler, shows each board as planned.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_text.h"
#include "puzzle_files.h"
#include "tovprint/book_layout.h"

inline const tovprint::Paper A4{"a4", 595, 842};

// The pages tovprint plans for `pictures` on `paper`, the heading of each
// with a warning line when `warned`.
std::vector<tovprint::PagePlan> planned(const std::vector<Rows>& pictures, bool answers = false,
                                        const tovprint::Paper& paper = A4, bool warned = false);

// The words of `page` that lie within the box, by their middle.
std::vector<const Word*> words_in(const std::vector<Word>& words, int page, double left, double top, double right,
                                  double bottom);

// Every clue number of the board, in the clue cells its plan gives: a row's
// numbers ending at the grid's left, a column's at its top, each number's
// box within its cell; and nothing else in the clue cells or the grid, so
// two numbers run together would fail as one word in one cell's place.
testing::AssertionResult clues_in_their_cells(const std::vector<Word>& words, int page,
                                              const tovprint::PlacedBoard& b, const puzzles::Puzzle& puzzle);

// The words at the foot of a page of `height`, below the last board.
std::string foot_of(const std::vector<Word>& words, int page, double height);
