#include "solving.h"

#include <cstdio>

#include "puzzle.h"
#include "solve.h"

namespace tovconv {

Solving solvesheet(Sheet& sheet, const std::string& name, const Options& options)
{
    const Nonogram& clues = sheet.puzzle;
    Puzzle puzzle;
    puzzle.name = name;
    puzzle.width = clues.width;
    puzzle.height = clues.height;
    puzzle.rows = clues.rows;
    puzzle.cols = clues.cols;
    if (auto problem = limitproblem(puzzle))
        return {1, name + " holds clues but no picture, and the solver cannot take it: " + *problem};
    SolveSettings settings;
    settings.seconds = options.seconds;
    Verdict verdict = solvepuzzle(puzzle, settings);
    switch (verdict.answer) {
    case Answer::unique:
        sheet.puzzle.goal = verdict.solutions.front();
        return {};
    case Answer::multiple:
        if (options.first) {
            sheet.puzzle.goal = verdict.solutions.front();
            return {0, name + " has several solutions; the first one found is written"};
        }
        return {2, name + " has several solutions, so its picture is not written (--first writes the first one found)"};
    case Answer::none: return {3, name + " has no solution: its clues contradict each other"};
    case Answer::undecided: break;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", options.seconds);
    return {4, name + " was not solved within " + seconds + " s (-t SECONDS gives it more time)"};
}

}  // namespace tovconv
