// A book of puzzles on paper: how tovsolve decides each one, what the run
// warns of, the answers, the pages planned, and the pages rendered as a PDF
// file or a PNG image.
#pragma once

#include <string>
#include <vector>

#include "tovprint/book_layout.h"
#include "tovprint/book_page.h"
#include "tovprint/decided.h"
#include "tovprint/printable.h"
#include "tovprint/render.h"

namespace tovprint {

struct PaperBook {
    std::vector<BookEntry> entries;  // a puzzle each, in order
    std::vector<PagePlan> pages;
};

// What the run says of puzzle `number` when its clues do not fit exactly
// one picture, or tovsolve does not decide it ("puzzle 4, amb.dat:
// multiple: ..."); empty for one that fits one.
std::string doubt(std::size_t number, const Printable& printable, const puzzles::Verdict& verdict, double seconds);
// The same as --strict's error.
std::string strictly_refused(const std::string& doubted);

// The layout's view of a puzzle.
BoardShape shape_of(const Printable& printable, bool warned);

// Decides every puzzle once (several at a time), takes the answers with
// `settings.answers`, and plans the pages. A puzzle whose clues fit more
// than one picture or none is warned of in `notes` and on its page; one
// tovsolve cannot decide is noted. With `strict` any of them is an error
// instead. False with the reason in `error`.
bool make_paper_book(std::vector<Printable>& printables, const BookSettings& settings, bool strict, PaperBook& book,
                     std::vector<std::string>& notes, std::string& error);

// The entries of the puzzles (how each is decided, its page's warning) and
// the pages planned, from the verdicts found already. False with the reason
// in `error` when a board's clues do not fit the paper.
bool plan_paper_book(const std::vector<Printable>& printables, const std::vector<puzzles::Verdict>& verdicts, double seconds,
                     const BookSettings& settings, PaperBook& book, std::string& error);

// The pages as a PDF, or the first as a PNG image at IMAGE_DPI. Returns false
// with a message in `error` when cairo fails.
bool render_book(const PaperBook& book, Format format, std::string& bytes, std::string& error);

}  // namespace tovprint
