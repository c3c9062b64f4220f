#include "tovconv/solving.h"

#include <cstdio>

#include "puzzles/puzzle_of_file.h"
#include "solver/solve.h"
#include "system/language.h"

namespace tovconv {

Solving findgoal(foreign::FilePuzzle& file, const std::string& name, const Options& options)
{
    puzzles::Puzzle puzzle = puzzles::puzzle_of_file(file, name);
    if (auto problem = puzzles::limit_problem(puzzle))
        return {1, plat::formatted(_("%s holds clues but no picture, and the solver cannot take it: %s"), name.c_str(),
                                   problem->c_str())};
    solver::SolveSettings settings;
    settings.seconds = options.seconds;
    puzzles::Verdict verdict = solvepuzzle(puzzle, settings);
    switch (verdict.answer) {
    case puzzles::Answer::unique:
        file.puzzle.goal = verdict.solutions.front();
        return {};
    case puzzles::Answer::multiple:
        if (options.first) {
            file.puzzle.goal = verdict.solutions.front();
            return {0, plat::formatted(_("%s has several solutions; the first one found is written"), name.c_str())};
        }
        return {2, plat::formatted(_("%s has several solutions, so its picture is not written (--first writes the "
                                     "first one found)"),
                                   name.c_str())};
    case puzzles::Answer::none:
        return {3, plat::formatted(_("%s has no solution: its clues contradict each other"), name.c_str())};
    case puzzles::Answer::undecided: break;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", options.seconds);
    return {4, plat::formatted(_("%s was not solved within %s s (-t SECONDS gives it more time)"), name.c_str(),
                               seconds)};
}

}  // namespace tovconv
