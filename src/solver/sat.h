// The hardest puzzles go to a CDCL SAT solver: every line becomes its
// automaton unrolled over the line's cells, limited to the states that the
// cells already known allow.
//
// The solver takes turns with the depth-first search, on the one thread that
// solves the puzzle. Stopping a solver's run and starting it again would
// throw away the rhythm of its restarts and modes, which costs it dearly on
// the hardest puzzles, so the search's turn is taken in the middle of the
// solver's run, from the hook where the solver asks whether to stop. Asked
// to, it runs alongside the search instead, on a thread of its own (one of a
// few kept for the whole run), never waiting.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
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

namespace solver {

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

    // The other side's turn, taken once the solver's turn is used up: the
    // conflicts of the solver's next turn, or 0 when the solver is to stop
    // (the verdict is in, or the time is up).
    using Between = std::function<long()>;

    // Looks for solutions beyond those already in `solutions`, found here
    // or elsewhere (also during `between`), on the calling thread: for about
    // `maxconflicts` conflicts, then `between` has its turn, and so on,
    // until the solver decides, the deadline passes, or `between` is empty
    // or gives 0 (then `budget`). Runs once: the solver is gone after it.
    Turn run(Solutions& solutions, long maxconflicts, const Between& between = {});

    // Runs alongside the search instead of taking turns with it, on its own
    // thread, until it decides, the deadline passes or stop() is called.
    // Solutions found here land in `solutions`.
    void alongside(Solutions& solutions);
    // Alongside: tells the solver to stop and waits until it has; only then
    // may conflicts() and outcome() be read. Its problem is then torn down
    // on its own thread, which nothing waits for. After run(), nothing.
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

    // Its turns:
    void work();  // alongside, on its own thread
    Turn search();
    bool keepgoing();  // gives the other side its turn once this one is used up
    // Its problem:
    Turn build();
    void blocknew();
    Turn solveonce(long maxconflicts, const std::vector<int>& assumptions);
    // The windows round a first solution:
    bool near(Turn& built);  // `built` says why no SAT problem could be built
    std::optional<std::vector<int>> outside(const Window& window, const foreign::Picture& first) const;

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
    bool probed_ = false;  // the root's probes are in the problem
    bool phased_ = false;  // the open cells' first values are set from their lines
    long windows_ = 0;  // windows searched, each counted in a turn as a conflict
    long turnend_ = 0;  // where spent() ends this turn
    std::size_t seen_ = 0;  // solutions known when the current run began
    long spent() const { return conflicts_ + windows_; }

    const Between* between_ = nullptr;  // the other side's turn, while run() runs
    bool handedback_ = false;           // stopped where its turn ran out

    // Alongside: the outcome, handed over under the lock.
    std::mutex mutex_;
    std::condition_variable handed_;
    std::atomic<bool> cancelled_{false};  // the verdict is in: the solver stops
    std::atomic<bool> ended_{false};
    bool finished_ = false;
    Turn result_ = Turn::budget;
    bool started_ = false;  // its thread has been given the search
};

}  // namespace solver
