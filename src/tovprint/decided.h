// How the solver decides each puzzle of a book, for the web page to tell.
#pragma once

#include <string>
#include <vector>

#include "solver/solve.h"
#include "tovprint/printable.h"

namespace tovprint {

// The solver's verdict on each puzzle, in order, from its clues (a picture's
// too), several puzzles at a time on the cores there are.
std::vector<Verdict> verdicts_of(const std::vector<Printable>& printables, const SolveSettings& settings);

// The way a puzzle with one picture was decided, in tovsolve's words for
// its steps ("line logic", "probing", "search"), or what the solver found
// instead: "more than one picture fits", "no picture fits", "not decided in
// N seconds". In English, as the page's data is.
std::string decided_words(const Verdict& verdict, double seconds);

}  // namespace tovprint
