// The SAT search's first look for a second solution: in windows round the
// first, by line logic while they are small, then by the SAT solver.
#include <algorithm>
#include <optional>

#include "solver/sat.h"
#include "solver/sat_solver.h"
#include "solver/window_search.h"
#include "solver/windows.h"

// The first solution's value of every open cell outside the window, as
// assumptions; nothing when the window holds no open cell, and so no other
// solution.
std::optional<std::vector<int>> SatSearch::outside(const Window& window, const Picture& first) const
{
    std::vector<int> assumptions;
    if (!eachoutside(model_, root_, window, [&](int r, int c) {
            assumptions.push_back(first.at(r, c) ? cellvar(model_, r, c) : -cellvar(model_, r, c));
        }))
        return std::nullopt;
    return assumptions;
}

// A second solution is looked for first in windows round the first: every
// open cell outside the window keeps its value, so each window is a small
// problem, and most puzzles that have two solutions have them differ in a
// small part. Windows start 8 cells a side and double until one would cover
// the board. The small ones are searched by line logic first, which needs
// no SAT problem at all; what that leaves, the SAT solver searches. True
// when a second solution turned up.
bool SatSearch::near(Turn& built)
{
    constexpr int LINE_WINDOW_SIDE = 16;
    constexpr long LINE_WINDOW_GUESSES = 100;
    constexpr long WINDOW_CONFLICTS = 200;
    const Picture first = solutions_->at(0);
    auto solvewindow = [&](const std::vector<int>& assumptions) {
        if (!solver_) {
            built = build();
            if (built != Turn::budget)
                return false;
        }
        return solveonce(WINDOW_CONFLICTS, assumptions) == Turn::enough;
    };
    std::vector<Window> forsat;
    {
        WindowSearch lines(model_, root_, first, deadline_);
        lines.stopwhen(cancelled_);
        for (int side = 8; side <= LINE_WINDOW_SIDE && side < std::max(model_.width, model_.height); side *= 2)
            for (const Window& window : windowsof(model_.width, model_.height, side)) {
                if (solutions_->enough())
                    return true;
                if (!keepgoing() || deadline_.passed())
                    return false;
                ++windows_;
                switch (lines.look(window, LINE_WINDOW_GUESSES)) {
                case WindowSearch::Found::other:
                    if (nearest_) {
                        // The search's stands when the solver finds none soon.
                        solvewindow(*outside(window, first));
                        built = Turn::budget;
                    }
                    solutions_->add(lines.other());
                    return true;
                case WindowSearch::Found::none: break;
                case WindowSearch::Found::gaveup: forsat.push_back(window); break;
                }
            }
    }
    for (int side = 2 * LINE_WINDOW_SIDE; side < std::max(model_.width, model_.height); side *= 2)
        for (const Window& window : windowsof(model_.width, model_.height, side))
            forsat.push_back(window);
    for (const Window& window : forsat) {
        if (solutions_->enough())
            return true;
        if (!keepgoing() || deadline_.passed())
            return false;
        std::optional<std::vector<int>> assumptions = outside(window, first);
        if (!assumptions)
            continue;
        if (solvewindow(*assumptions))
            return true;
        if (built != Turn::budget)
            return false;
        ++windows_;
    }
    return false;
}
