// The SAT search (sat.h) whole, in one file, since its parts call each
// other back: the other side's turn is taken inside the solver's own run.
// What lies where:
//   - the solver's hooks: Clock, when to stop and where the other side's
//     turn comes, and Counter, the conflicts;
//   - the turns: run() on the caller's thread, the other side's turn in
//     keepgoing(), the thread of its own alongside the search, and what it
//     does with its turns;
//   - the problem: every line's clauses and the known cells, the solutions
//     known blocked, and one run of the solver;
//   - the windows: the first look for a second solution, in windows round
//     the first, by line logic while they are small, then by the SAT solver.
#include "solver/sat.h"

#include <cadical.hpp>

#include <algorithm>
#include <climits>
#include <optional>

#include "solver/probe_clauses.h"
#include "solver/sat_encoding.h"
#include "solver/sat_workers.h"
#include "solver/window_search.h"
#include "solver/windows.h"

namespace solver {

// The solver's hooks.

// The solver asks whether to stop every so often, but some of its steps
// (collecting garbage, simplifying) run long between two asks. So it stops
// once the next ask, if it came as late as the longest wait so far, would
// come after the deadline. An ask is also where it waits for its next turn,
// and a solution the search found meanwhile ends the run, so that the
// windows round it are searched next.
class SatSearch::Clock : public CaDiCaL::Terminator {
public:
    // `teardown`: what tearing the solver down will take, left before the
    // deadline.
    Clock(SatSearch& owner, Deadline deadline, Deadline::Clock::duration teardown)
        : owner_(owner), deadline_(deadline), teardown_(teardown)
    {
    }
    // The time since the last ask was spent elsewhere.
    void resume() { last_ = Deadline::Clock::now(); }
    bool terminate() override
    {
        if (!owner_.keepgoing() || owner_.solutions_->count() != owner_.seen_)
            return true;
        const auto now = Deadline::Clock::now();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        return deadline_.passed(teardown_ + longest_);
    }

private:
    SatSearch& owner_;
    Deadline deadline_;
    Deadline::Clock::duration teardown_;
    Deadline::Clock::time_point last_;
    Deadline::Clock::duration longest_{};
};

class SatSearch::Counter : public CaDiCaL::Learner {
public:
    explicit Counter(long& count) : count_(count) {}
    bool learning(int) override
    {
        ++count_;
        return false;  // the count is enough; the clause itself is not needed
    }
    void learn(int) override {}

private:
    long& count_;
};

// The turns: run() on the caller's thread, the other side's turn taken in
// the middle of it, the thread of its own alongside the search, and what it
// does with its turns.

SatSearch::SatSearch(const Model& model, const Grid& root, Deadline deadline, bool nearest)
    : model_(model), root_(root), deadline_(deadline), nearest_(nearest)
{
}

SatSearch::~SatSearch() { stop(); }

void SatSearch::stop()
{
    if (!started_)
        return;
    cancelled_ = true;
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
    started_ = true;
    runonworker([this] {
        deadline_.join();
        work();
    });
}

namespace {

long turnendafter(long spent, long conflicts)
{
    return conflicts >= LONG_MAX - spent ? LONG_MAX : spent + std::max(1L, conflicts);
}

}  // namespace

SatSearch::Turn SatSearch::run(Solutions& solutions, long maxconflicts, const Between& between)
{
    if (finished_ || started_)
        return result_;
    solutions_ = &solutions;
    turnend_ = turnendafter(spent(), maxconflicts);
    between_ = &between;
    Turn result = Turn::timedout;
    try {
        result = search();
    } catch (const std::bad_alloc&) {
        // Out of memory: the puzzle stays undecided rather than the program
        // ending.
    }
    between_ = nullptr;
    solver_.reset();
    clock_.reset();
    counter_.reset();
    finished_ = true;
    // Stopped where its turn ran out, with no turn to follow.
    if (handedback_ && result == Turn::timedout)
        result = deadline_.passed() ? Turn::timedout : Turn::budget;
    result_ = result;
    return result_;
}

bool SatSearch::keepgoing()
{
    // Once cancelled, the solver never works again: it only winds down.
    if (cancelled_)
        return false;
    if (spent() < turnend_)
        return true;
    // Its turn is used up (never alongside the search, whose turn has no
    // end): the other side's turn comes here, on this thread, in the middle
    // of the solver's run.
    const long next = between_ && *between_ ? (*between_)() : 0;
    if (next <= 0) {
        handedback_ = true;
        cancelled_ = true;
        return false;
    }
    turnend_ = turnendafter(spent(), next);
    if (clock_)
        clock_->resume();
    return true;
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
    // easy puzzle's whole verdict: alongside the search, the solver is torn
    // down here, once the outcome is handed over, while the caller goes on.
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
        handed_.notify_all();
    }
}

SatSearch::Turn SatSearch::search()
{
    // The root's probes cost a probe pass over the board, more than a
    // puzzle the solver decides in a few hundred conflicts takes in all:
    // they are added once the solver has had this many.
    constexpr long PROBE_AFTER = 1000;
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
        if (!probed_ && conflicts_ >= PROBE_AFTER) {
            probed_ = true;
            std::vector<int> clauses;
            probeclauses(model_, root_, clauses, deadline_, cancelled_);
            for (int literal : clauses)
                solver_->add(literal);
            // The first guesses have done their part: held for good they
            // would keep the solver from its own saved phases, which cost it
            // far more conflicts. A solution found meanwhile set phases of
            // its own, kept.
            if (phased_ && solutions_->empty())
                for (int r = 0; r < model_.height; ++r)
                    for (int c = 0; c < model_.width; ++c)
                        if (!known(root_, r, c))
                            solver_->unphase(cellvar(model_, r, c));
            phased_ = false;
        }
        Turn turn = solveonce(probed_ ? INT_MAX : std::max(1L, PROBE_AFTER - conflicts_), {});
        if (turn == Turn::exact || turn == Turn::enough)
            return turn;
        // With no limit set, only the clock or being told to stop ends a
        // run without a solution.
        if (solutions_->count() == found && probed_)
            return Turn::timedout;
    }
}

// The problem: every line's clauses and the known cells, the solutions known
// blocked, and one run of the solver.

namespace {

// Excludes one picture: some open cell must differ from it.
void block(CaDiCaL::Solver& solver, const Model& model, const Grid& grid, const foreign::Picture& picture)
{
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            if (!known(grid, r, c)) {
                int x = cellvar(model, r, c);
                solver.add(picture.at(r, c) ? -x : x);
            }
    solver.add(0);
}

enum class Built { problem, impossible, timedout };

// Adds every line's clauses and the known cells. Tearing the solver down
// again takes about as long as building it did, so building stops once the
// time left would not cover that, or once the verdict is in elsewhere.
//
// The clauses are gathered first so that the solver can be told how many
// variables there are before it gets any. Meeting them clause by clause, it
// doubles its tables each time they run out, which on the largest boards
// left a fifth of them unused and held both copies while growing.
Built encode(CaDiCaL::Solver& solver, const Model& model, const Grid& grid, Deadline deadline,
             const std::atomic<bool>& cancelled)
{
    const auto started = Deadline::Clock::now();
    auto outoftime = [&] { return cancelled || deadline.passed(Deadline::Clock::now() - started); };
    int nextvar = 1 + model.width * model.height;
    std::vector<int> clauses;
    int cells[GRIDSIDE];
    for (int r = 0; r < model.height; ++r) {
        if (outoftime())
            return Built::timedout;
        for (int c = 0; c < model.width; ++c)
            cells[c] = cellvar(model, r, c);
        if (!encodeline(clauses, model.rows[r], grid.rowfilled[r], grid.rowempty[r], cells, nextvar))
            return Built::impossible;
    }
    for (int c = 0; c < model.width; ++c) {
        if (outoftime())
            return Built::timedout;
        for (int r = 0; r < model.height; ++r)
            cells[r] = cellvar(model, r, c);
        if (!encodeline(clauses, model.cols[c], grid.colfilled[c], grid.colempty[c], cells, nextvar))
            return Built::impossible;
    }
    solver.reserve(nextvar - 1);
    for (int literal : clauses)
        solver.add(literal);
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            if (known(grid, r, c)) {
                solver.add(hasbit(grid.rowfilled[r], c) ? cellvar(model, r, c) : -cellvar(model, r, c));
                solver.add(0);
            }
    return Built::problem;
}

// A first value for every open cell, from what its row's and its column's
// arrangements say of it. Each line's share alone, weighed as if the two
// lines were independent, is a fair guess; better is to let the lines tell
// each other (belief propagation): a row's arrangements are weighed by what
// the columns say of its cells, which gives each cell the row's word on it
// beyond the column's, and the other way round, for a few rounds. On
// puzzles of many solutions a good first guess for every cell finds one in
// far fewer conflicts (bench/tovsolve/NOTES.md). The rounds are bounded in
// the work of the lines' sweeps: a board too large for all of them (80 x 50
// and over), where fewer rounds were measured to lose a verdict the
// independent guess keeps, takes the independent guess.
void setphases(CaDiCaL::Solver& solver, const Model& model, const Grid& grid)
{
    constexpr int ROUNDS = 30;
    constexpr long WORK = 4'000'000;  // cells times states swept, all rounds
    const int height = model.height, width = model.width;
    long perround = 0;
    for (const LineClue& clue : model.rows)
        perround += long(clue.length) * (clue.length + 2);
    for (const LineClue& clue : model.cols)
        perround += long(clue.length) * (clue.length + 2);
    const int rounds = perround * ROUNDS <= WORK ? ROUNDS : 0;
    const std::size_t cells = static_cast<std::size_t>(height) * static_cast<std::size_t>(width);
    auto at = [&](int r, int c) { return static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + c; };
    // What each cell's row and its column say of it, as odds of filled.
    std::vector<double> fromrow(cells, 1.0), fromcol(cells, 1.0);
    // A line's word on a cell beyond what the cell weighed in it; near-sure
    // words are kept from growing past what a double's products hold.
    auto beyond = [](double share, double odds) {
        share = std::clamp(share, 1e-9, 1 - 1e-9);
        return std::clamp(share / (1 - share) / odds, 1e-6, 1e6);
    };
    bool told = rounds > 0;
    std::vector<double> odds;
    for (int round = 0; told && round < rounds; ++round) {
        for (int r = 0; told && r < height; ++r) {
            odds.resize(static_cast<std::size_t>(width));
            for (int c = 0; c < width; ++c)
                odds[static_cast<std::size_t>(c)] = fromcol[at(r, c)];
            const std::vector<double> shares =
                filledshares(model.rows[r], grid.rowfilled[r], grid.rowempty[r], odds.data());
            told = !shares.empty();
            for (std::size_t c = 0; c < shares.size(); ++c)
                fromrow[at(r, int(c))] = beyond(shares[c], odds[c]);
        }
        for (int c = 0; told && c < width; ++c) {
            odds.resize(static_cast<std::size_t>(height));
            for (int r = 0; r < height; ++r)
                odds[static_cast<std::size_t>(r)] = fromrow[at(r, c)];
            const std::vector<double> shares =
                filledshares(model.cols[c], grid.colfilled[c], grid.colempty[c], odds.data());
            told = !shares.empty();
            for (std::size_t r = 0; r < shares.size(); ++r)
                fromcol[at(int(r), c)] = beyond(shares[r], odds[r]);
        }
    }
    if (!told) {
        // The independent guess: each line's share on its own.
        std::fill(fromcol.begin(), fromcol.end(), 1.0);
        for (int r = 0; r < height; ++r) {
            const std::vector<double> shares = filledshares(model.rows[r], grid.rowfilled[r], grid.rowempty[r]);
            for (std::size_t c = 0; c < shares.size(); ++c)
                fromrow[at(r, int(c))] = beyond(shares[c], 1.0);
        }
        for (int c = 0; c < width; ++c) {
            const std::vector<double> shares = filledshares(model.cols[c], grid.colfilled[c], grid.colempty[c]);
            for (std::size_t r = 0; r < shares.size(); ++r)
                fromcol[at(int(r), c)] = beyond(shares[r], 1.0);
        }
    }
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (!known(grid, r, c)) {
                const int x = cellvar(model, r, c);
                solver.phase(fromrow[at(r, c)] * fromcol[at(r, c)] > 1 ? x : -x);
            }
}

}  // namespace

SatSearch::Turn SatSearch::build()
{
    solver_ = std::make_unique<CaDiCaL::Solver>();
    // Tuned for satisfiable problems: most puzzles that get this far have
    // solutions, often many, and finding one or two is the work. Of the
    // configurations and options tried on the bench sets, this costs least
    // (bench/tovsolve/NOTES.md).
    solver_->configure("sat");
    // Bumping the variables of the reasons of a learned clause too, as well
    // as its own, costs time at every conflict and on these problems leads
    // to more conflicts, not fewer (bench/tovsolve/NOTES.md).
    solver_->set("bumpreason", 0);
    // It would otherwise write notes of its own to the standard output.
    solver_->set("quiet", 1);
    // It asks its terminator only every few decisions, and its first quick
    // tries at a trivial solution stretch that a hundredfold: a verdict
    // found meanwhile by the search would wait a thousand decisions, tens of
    // milliseconds, on an easy puzzle. Asking at every other decision costs
    // nothing measurable.
    solver_->set("terminateint", 1);
    const auto started = Deadline::Clock::now();
    switch (encode(*solver_, model_, root_, deadline_, cancelled_)) {
    case Built::impossible: return Turn::exact;
    case Built::timedout: return Turn::timedout;
    case Built::problem: break;
    }
    // The solver stops early enough to be torn down within the limit.
    clock_ = std::make_unique<Clock>(*this, deadline_, Deadline::Clock::now() - started);
    solver_->connect_terminator(clock_.get());
    counter_ = std::make_unique<Counter>(conflicts_);
    solver_->connect_learner(counter_.get());
    // With no solution known yet, the first guesses come from the lines'
    // arrangements (a solution known gives them instead, in blocknew()).
    if (solutions_->empty()) {
        setphases(*solver_, model_, root_);
        phased_ = true;
    }
    return Turn::budget;
}

void SatSearch::blocknew()
{
    const Solutions& solutions = *solutions_;
    for (; blocked_ < solutions.count(); ++blocked_) {
        const foreign::Picture picture = solutions.at(blocked_);
        block(*solver_, model_, root_, picture);
        // Another solution is most often near the one known.
        for (int r = 0; r < model_.height; ++r)
            for (int c = 0; c < model_.width; ++c)
                solver_->phase(picture.at(r, c) ? cellvar(model_, r, c) : -cellvar(model_, r, c));
    }
}

SatSearch::Turn SatSearch::solveonce(long maxconflicts, const std::vector<int>& assumptions)
{
    blocknew();
    seen_ = solutions_->count();
    for (int literal : assumptions)
        solver_->assume(literal);
    if (maxconflicts < INT_MAX)
        solver_->limit("conflicts", static_cast<int>(maxconflicts));
    clock_->resume();
    switch (solver_->solve()) {
    case 10: break;
    case 20: return Turn::exact;
    default: return Turn::budget;
    }
    foreign::Picture picture = foreign::emptypicture(model_.width, model_.height);
    for (int r = 0; r < model_.height; ++r)
        for (int c = 0; c < model_.width; ++c)
            picture.set(r, c, known(root_, r, c) ? hasbit(root_.rowfilled[r], c) : solver_->val(cellvar(model_, r, c)) > 0);
    solutions_->add(picture);
    blocknew();
    return solutions_->enough() ? Turn::enough : Turn::budget;
}

// The windows: the SAT search's first look for a second solution, in
// windows round the first, by line logic while they are small, then by the
// SAT solver.

// The first solution's value of every open cell outside the window, as
// assumptions; nothing when the window holds no open cell, and so no other
// solution.
std::optional<std::vector<int>> SatSearch::outside(const Window& window, const foreign::Picture& first) const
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
    const foreign::Picture first = solutions_->at(0);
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

}  // namespace solver
