#include "solver/fix.h"

#include <algorithm>

#include "solver/deadline.h"

namespace solver {

namespace {

struct Trial {
    const Deadline& deadline;
    double seconds;
    bool undecided = false;  // some picture tried was left undecided

    puzzles::Answer answer(const foreign::Picture& picture)
    {
        SolveSettings settings;
        settings.seconds = std::max(0.001, std::min(seconds, deadline.left()));
        puzzles::Verdict verdict = solvepuzzle(puzzles::drawn_puzzle(picture), settings);
        if (verdict.answer == puzzles::Answer::undecided)
            undecided = true;
        return verdict.answer;
    }
};

std::vector<int> changedcells(const foreign::Picture& from, const foreign::Picture& to)
{
    std::vector<int> cells;
    for (std::size_t i = 0; i < from.cells.size(); ++i)
        if (from.cells[i] != to.cells[i])
            cells.push_back(static_cast<int>(i));
    return cells;
}

// Turns over a cell where two solutions differ, the first in reading order
// not turned over yet (turning one back could go round in circles), until
// the puzzle is unique, or the picture has drifted as far as it has cells.
std::optional<foreign::Picture> quickmend(const foreign::Picture& picture, const Deadline& deadline)
{
    foreign::Picture mending = picture;
    for (std::size_t step = 0; step < picture.cells.size() && !deadline.passed(); ++step) {
        SolveSettings settings;
        settings.seconds = std::max(0.001, deadline.left());
        settings.nearest = true;
        puzzles::Verdict verdict = solvepuzzle(puzzles::drawn_puzzle(mending), settings);
        if (verdict.answer == puzzles::Answer::unique)
            return mending;
        if (verdict.answer != puzzles::Answer::multiple)
            return std::nullopt;
        std::vector<int> open = changedcells(verdict.solutions[0], verdict.solutions[1]);
        auto untouched = std::find_if(open.begin(), open.end(), [&](int cell) { return mending.cells[cell] == picture.cells[cell]; });
        int cell = untouched == open.end() ? open.front() : *untouched;
        mending.cells[cell] = !mending.cells[cell];
    }
    return std::nullopt;
}

// Every set of `count` cells turned over, in order, until one gives a unique
// picture. False when none does or the time ran out (`timedout`).
bool trysets(const foreign::Picture& picture, int count, Trial& trial, foreign::Picture& found, bool& timedout)
{
    int cells = static_cast<int>(picture.cells.size());
    if (count > cells)
        return false;
    std::vector<int> chosen(count);
    for (int k = 0; k < count; ++k)
        chosen[k] = k;
    while (true) {
        if (trial.deadline.passed()) {
            timedout = true;
            return false;
        }
        foreign::Picture tried = picture;
        for (int cell : chosen)
            tried.cells[cell] = !tried.cells[cell];
        if (trial.answer(tried) == puzzles::Answer::unique) {
            found = tried;
            return true;
        }
        int k = count - 1;
        while (k >= 0 && chosen[k] == cells - count + k)
            --k;
        if (k < 0)
            return false;
        ++chosen[k];
        for (int j = k + 1; j < count; ++j)
            chosen[j] = chosen[j - 1] + 1;
    }
}

}  // namespace

Mending mendpicture(const foreign::Picture& picture, double seconds)
{
    Deadline deadline = Deadline::after(seconds);
    Trial trial{deadline, seconds};
    Mending mending;
    mending.before = trial.answer(picture);
    if (mending.before == puzzles::Answer::unique) {
        mending.mended = picture;
        mending.fewest = true;
        return mending;
    }
    if (mending.before != puzzles::Answer::multiple)
        return mending;

    std::optional<foreign::Picture> best = quickmend(picture, deadline);
    int bound = best ? static_cast<int>(changedcells(picture, *best).size()) : static_cast<int>(picture.cells.size()) + 1;
    bool timedout = false;
    for (int count = 1; count < bound && !timedout; ++count) {
        foreign::Picture tried;
        if (trysets(picture, count, trial, tried, timedout)) {
            best = tried;
            break;
        }
    }
    // Every smaller set was tried: either one was found, or the quick mending
    // has the fewest.
    mending.fewest = best && !timedout && !trial.undecided;
    mending.mended = best;
    if (best)
        for (int cell : changedcells(picture, *best))
            mending.changes.push_back({cell % picture.width, cell / picture.width, best->cells[cell] != 0});
    return mending;
}

}  // namespace solver
