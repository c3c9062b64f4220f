#include "tovconv/solving.h"

#include <cstdio>

#include "puzzles/puzzle_of_file.h"
#include "solver/solve.h"
#include "system/language.h"

namespace tovconv {

Solving findgoal(FilePuzzle& file, const std::string& name, const Options& options)
{
    Puzzle puzzle = puzzle_of_file(file, name);
    if (auto problem = limit_problem(puzzle))
        return {1, plat::formatted(_("%s holds clues but no picture, and the solver cannot take it: %s"), name.c_str(),
                                   problem->c_str())};
    SolveSettings settings;
    settings.seconds = options.seconds;
    Verdict verdict = solvepuzzle(puzzle, settings);
    switch (verdict.answer) {
    case Answer::unique:
        file.puzzle.goal = verdict.solutions.front();
        return {};
    case Answer::multiple:
        if (options.first) {
            file.puzzle.goal = verdict.solutions.front();
            return {0, plat::formatted(_("%s has several solutions; the first one found is written"), name.c_str())};
        }
        return {2, plat::formatted(_("%s has several solutions, so its picture is not written (--first writes the "
                                     "first one found)"),
                                   name.c_str())};
    case Answer::none:
        return {3, plat::formatted(_("%s has no solution: its clues contradict each other"), name.c_str())};
    case Answer::undecided: break;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", options.seconds);
    return {4, plat::formatted(_("%s was not solved within %s s (-t SECONDS gives it more time)"), name.c_str(),
                               seconds)};
}

}  // namespace tovconv
