// The turns: the solver's thread, the turn handed to it and back, and what
// it does with its turns.
#include "solver/sat.h"

#include <algorithm>
#include <climits>

#include "solver/sat_solver.h"
#include "solver/sat_workers.h"

SatSearch::SatSearch(const Model& model, const Grid& root, Deadline deadline, bool nearest)
    : model_(model), root_(root), deadline_(deadline), nearest_(nearest)
{
}

SatSearch::~SatSearch() { stop(); }

void SatSearch::stop()
{
    if (!started_)
        return;
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        solverturn_ = true;
    }
    handed_.notify_all();
    {
        std::unique_lock lock(mutex_);
        handed_.wait(lock, [&] { return finished_; });
    }
    // All that is left on the solver's thread is tearing the solver down,
    // which touches nothing here.
    started_ = false;
}

void SatSearch::alongside(Solutions& solutions)
{
    std::lock_guard lock(mutex_);
    solutions_ = &solutions;
    turnend_ = LONG_MAX;
    solverturn_ = true;
    started_ = true;
    runonworker([this] { work(); });
}

SatSearch::Turn SatSearch::run(Solutions& solutions, long maxconflicts)
{
    std::unique_lock lock(mutex_);
    if (finished_)
        return result_;
    solutions_ = &solutions;
    turnend_ = maxconflicts >= LONG_MAX - spent() ? LONG_MAX : spent() + std::max(1L, maxconflicts);
    solverturn_ = true;
    if (started_) {
        lock.unlock();
        handed_.notify_all();
        lock.lock();
    } else {
        started_ = true;
        runonworker([this] { work(); });
    }
    handed_.wait(lock, [&] { return !solverturn_; });
    if (finished_)
        return result_;
    return deadline_.passed() ? Turn::timedout : Turn::budget;
}

bool SatSearch::keepgoing()
{
    std::unique_lock lock(mutex_);
    if (!cancelled_ && spent() >= turnend_) {
        solverturn_ = false;
        lock.unlock();
        handed_.notify_all();
        lock.lock();
        handed_.wait(lock, [&] { return solverturn_; });
        if (clock_)
            clock_->resume();
    }
    // Once cancelled, the solver never waits again: it only winds down.
    return !cancelled_;
}

void SatSearch::work()
{
    Turn result = Turn::timedout;
    try {
        result = search();
        if ((result == Turn::exact || result == Turn::timedout) && !cancelled_)
            ended_ = true;
    } catch (const std::bad_alloc&) {
        // Out of memory: the puzzle stays undecided rather than the program
        // ending.
    }
    // Freeing a large problem's clauses takes milliseconds, as long as an
    // easy puzzle's whole verdict: the solver is torn down here, once the
    // outcome is handed over, while the caller goes on.
    std::unique_ptr<CaDiCaL::Solver> solver = std::move(solver_);
    std::unique_ptr<Clock> clock = std::move(clock_);
    std::unique_ptr<Counter> counter = std::move(counter_);
    if (solver) {
        solver->disconnect_learner();
        solver->disconnect_terminator();
    }
    {
        // Notified under the lock: once the caller sees the outcome it may
        // destroy this object, the condition variable with it.
        std::lock_guard lock(mutex_);
        finished_ = true;
        result_ = result;
        solverturn_ = false;
        handed_.notify_all();
    }
}

SatSearch::Turn SatSearch::search()
{
    bool searchednear = false;
    for (;;) {
        if (solutions_->enough())
            return Turn::enough;
        if (!keepgoing() || deadline_.passed())
            return Turn::timedout;
        if (solutions_->count() == 1 && !searchednear) {
            searchednear = true;
            Turn built = Turn::budget;
            if (near(built))
                return Turn::enough;
            if (built != Turn::budget)
                return built;
            continue;
        }
        if (!solver_)
            if (Turn built = build(); built != Turn::budget)
                return built;
        std::size_t found = solutions_->count();
        Turn turn = solveonce(INT_MAX, {});
        if (turn == Turn::exact || turn == Turn::enough)
            return turn;
        // With no limit set, only the clock or being told to stop ends a
        // run without a solution.
        if (solutions_->count() == found)
            return Turn::timedout;
    }
}
