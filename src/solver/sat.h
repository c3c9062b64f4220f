// The hardest puzzles go to a CDCL SAT solver: every line becomes its
// automaton unrolled over the line's cells, limited to the states that the
// cells already known allow.
//
// The solver takes turns with the depth-first search. Stopping a solver's
// run and starting it again would throw away the rhythm of its restarts and
// modes, which costs it dearly on the hardest puzzles, so it runs on a thread
// of its own (one of a few kept for the whole run) that waits, in the middle of its run, while the search has its
// turn: one of the two works at any moment. With a core to spare it runs
// alongside the search instead, never waiting.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "solver/deadline.h"
#include "solver/grid.h"
#include "solver/solutions.h"
#include "solver/windows.h"

namespace CaDiCaL {
class Solver;
}

class SatSearch {
public:
    // Looks for solutions of the open cells of `root`, a propagated grid.
    // With `nearest`, a second solution found by line logic near the first
    // is looked for again by the SAT solver, whose phases are the first's:
    // it most often finds the one that differs from the first least, at the
    // cost of building its problem.
    SatSearch(const Model& model, const Grid& root, Deadline deadline, bool nearest = false);
    ~SatSearch();
    SatSearch(const SatSearch&) = delete;
    SatSearch& operator=(const SatSearch&) = delete;

    enum class Turn {
        exact,     // no solution beyond those in `solutions` exists
        enough,    // there are two solutions
        budget,    // the turn's conflicts are used up
        timedout,  // the deadline passed
    };

    // Looks for solutions beyond those already in `solutions`, found here
    // or elsewhere, for about `maxconflicts` more conflicts. `solutions`
    // must be the same on every turn and is left alone between turns.
    Turn run(Solutions& solutions, long maxconflicts);

    // Runs alongside the search instead of taking turns with it, on its own
    // thread, until it decides, the deadline passes or stop() is called.
    // Solutions found here land in `solutions`.
    void alongside(Solutions& solutions);
    // Tells the solver to stop and waits until it has: only then may
    // conflicts() and outcome() be read while it runs alongside. Its
    // problem is then torn down on its own thread, which nothing waits for.
    void stop();
    // How its search ended; `timedout` also when it was stopped.
    Turn outcome() const { return result_; }
    // Set once the solver has ended its search by itself: it proved that no
    // solution beyond those known exists, or it stopped for the time limit,
    // early enough to be torn down within it. A search alongside it should
    // stop then too.
    const std::atomic<bool>& ended() const { return ended_; }

    long conflicts() const { return conflicts_; }

private:
    class Clock;
    class Counter;

    // On the solver's thread. Its turns:
    void work();
    Turn search();
    bool keepgoing();  // waits out the search's turn once this one is used up
    // Its problem:
    Turn build();
    void blocknew();
    Turn solveonce(long maxconflicts, const std::vector<int>& assumptions);
    // The windows round a first solution:
    bool near(Turn& built);  // `built` says why no SAT problem could be built
    std::optional<std::vector<int>> outside(const Window& window, const Picture& first) const;

    const Model& model_;
    const Grid& root_;
    Deadline deadline_;
    bool nearest_;
    std::unique_ptr<CaDiCaL::Solver> solver_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Counter> counter_;
    Solutions* solutions_ = nullptr;
    std::size_t blocked_ = 0;  // solutions already excluded from the solver
    long conflicts_ = 0;
    long windows_ = 0;  // windows searched, each counted in a turn as a conflict
    long turnend_ = 0;  // where spent() ends this turn
    std::size_t seen_ = 0;  // solutions known when the current run began
    long spent() const { return conflicts_ + windows_; }

    // Whose turn it is, handed over under the lock.
    std::mutex mutex_;
    std::condition_variable handed_;
    bool solverturn_ = false;
    std::atomic<bool> cancelled_{false};  // the verdict is in: the solver stops
    std::atomic<bool> ended_{false};
    bool finished_ = false;
    Turn result_ = Turn::budget;
    bool started_ = false;  // its thread has been given the search
};
