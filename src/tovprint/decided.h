// How the solver decides each puzzle of a book, for the web page to tell,
// and a clue file's answer found by it.
#pragma once

#include <string>
#include <vector>

#include "solver/solve.h"
#include "tovprint/printable.h"

namespace tovprint {

// The solver's verdict on each puzzle, in order, from its clues (a picture's
// too), several puzzles at a time on the cores there are. A puzzle beyond
// what the solver holds is never given to it: its verdict stays undecided.
std::vector<puzzles::Verdict> verdicts_of(const std::vector<Printable>& printables, const solver::SolveSettings& settings);

// The answer: a picture's own cells, otherwise the one solution the solver
// finds for the clues; of a puzzle the solver does not hold, the solution
// its file gives. False with the reason when there is not one.
bool find_answer(Printable& printable, std::string& error);

// The way a puzzle with one picture was decided, in tovsolve's words for
// its steps ("line logic", "probing", "search"), or what the solver found
// instead: "more than one picture fits", "no picture fits", "not decided in
// N seconds"; for a puzzle beyond the solver, why it is not decided ("too
// large for tovsolve (more than 80 a side)"), or "no picture fits" for a run
// longer than its line. In English, as the page's data is.
std::string decided_words(const puzzles::Puzzle& puzzle, const puzzles::Verdict& verdict, double seconds);

}  // namespace tovprint
