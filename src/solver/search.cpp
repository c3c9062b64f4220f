// The search's engine, written once for every kind of grid: what the board
// needs (bits.h) picks the kind, and grids cross into it and back at the
// engine's doors.
//
//   SearchEngine       what every kind shares: the counts, stopping, the
//                      line cache held while it works
//   EngineOf<M>        the doors, then probing: the order of a pass
//                      (probeorder), cells of unchanged lines that may be
//                      better to branch on (unprobed), one pass (probepass),
//                      passes to a fixed point (probein); then the search
//                      (run)
//   Search             the public face, which picks the kind
#include "solver/search.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "solver/propagate.h"

namespace solver {

// What every kind of engine shares, and its doors.
class SearchEngine {
public:
    SearchEngine(const Model& model, Deadline deadline, Solutions& solutions)
        : model_(model), deadline_(deadline), solutions_(solutions)
    {
    }
    virtual ~SearchEngine() = default;

    virtual bool probe(Grid& grid, Branch& best) = 0;
    virtual void start(const Grid& root) = 0;
    virtual void run(long maxguesses, long maxlinesolves) = 0;

    const std::atomic<bool>* stopflag_ = nullptr;
    bool complete_ = false;
    bool timedout_ = false;
    long guesses_ = 0;
    long linesolves_ = 0;

protected:
    bool stop();
    bool outofbudget() const { return linesolves_ >= maxlinesolves_; }

    const Model& model_;
    Deadline deadline_;
    Solutions& solutions_;
    long checks_ = 0;
    long maxlinesolves_ = LONG_MAX;
    // Holds the puzzle's shared line cache, or this search's own when another
    // search has it, while probing or searching.
    LineCache own_;
    LineCache* cache_ = nullptr;
    class Lease;
};

class SearchEngine::Lease {
public:
    explicit Lease(SearchEngine& search) : search_(search)
    {
        if (search_.cache_)
            return;  // held already, by the caller
        shared_ = search_.model_.cache->take();
        search_.cache_ = shared_ ? shared_ : &search_.own_;
        holds_ = true;
    }
    ~Lease()
    {
        if (!holds_)
            return;
        search_.cache_ = nullptr;
        if (shared_)
            search_.model_.cache->give();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

private:
    SearchEngine& search_;
    LineCache* shared_ = nullptr;
    bool holds_ = false;
};

bool SearchEngine::stop()
{
    if (timedout_ || solutions_.enough() || outofbudget())
        return true;
    if (stopflag_ && stopflag_->load(std::memory_order_relaxed))
        return true;
    // The clock is read every few probes: reading it costs about as much as
    // solving a short line.
    if (++checks_ % 16 == 0 && deadline_.passed())
        timedout_ = true;
    return timedout_;
}

namespace {

template <class M>
class EngineOf final : public SearchEngine {
public:
    using SearchEngine::SearchEngine;

    bool probe(Grid& wide, Branch& best) override
    {
        Lease lease(*this);
        BasicGrid<M>& grid = entry(wide);
        bool possible = probein(grid, best);
        if constexpr (!std::is_same_v<M, Mask>)
            if (possible)
                copyinto(wide, grid, model_);
        return possible;
    }

    void start(const Grid& root) override
    {
        npending_ = 0;
        push(root);
        complete_ = false;
    }

    void run(long maxguesses, long maxlinesolves) override;

private:
    // A grid of the puzzle in this engine's kind: the one given, or a copy
    // of it.
    BasicGrid<M>& entry(Grid& wide)
    {
        if constexpr (std::is_same_v<M, Mask>)
            return wide;
        else {
            copyinto(entry_, wide, model_);
            return entry_;
        }
    }

    bool probein(BasicGrid<M>& grid, Branch& best);
    // One pass over `cells`; false when the grid has no solution. `settled`
    // tells whether it settled any cell, `interrupted` whether it stopped.
    // `bestscore` is the best cell's score so far (-1 for none), and
    // `stopbelow` ends the pass at the first cell whose last score is no
    // more than it, for cells in order of their last scores.
    bool probepass(BasicGrid<M>& grid, const std::vector<int>& cells, Branch& best, long& bestscore, bool& settled,
                   bool& interrupted, bool stopbelow = false);
    // The open cells not in this pass whose last probes scored more than
    // `bestscore`, best first: probed on a grid with fewer cells known,
    // their scores are most often more than they would be now.
    void unprobed(const BasicGrid<M>& grid, long bestscore, std::vector<int>& cells);
    // The open cells of the lines changed, those whose last probe settled
    // most cells first, the others in reading order.
    void probeorder(const BasicGrid<M>& grid, M rows, M cols, std::vector<int>& cells);
    template <class From>
    void push(const BasicGrid<From>& grid)
    {
        if (npending_ == pending_.size())
            pending_.emplace_back();
        copyinto(pending_[npending_++], grid, model_);
    }
    void record(const BasicGrid<M>& grid) { solutions_.add(pictureof(model_, grid)); }
    bool settleagreed(BasicGrid<M>& grid, const BasicGrid<M>& a, const BasicGrid<M>& b);
    bool samecells(const BasicGrid<M>& a, const BasicGrid<M>& b) const;

    BasicGrid<M> entry_;
    // The grids still to search, the last one next; only the first
    // `npending_` are, the others kept for reuse.
    std::vector<BasicGrid<M>> pending_;
    std::size_t npending_ = 0;
    // A cell probed filled and empty, and the propagated grids of the best
    // cell's two values, kept as the children the search branches into: the
    // four swap places as better cells turn up.
    BasicGrid<M> trials_[4];
    BasicGrid<M>* filledtry_ = &trials_[0];
    BasicGrid<M>* emptytry_ = &trials_[1];
    BasicGrid<M>* bestfilled_ = &trials_[2];
    BasicGrid<M>* bestempty_ = &trials_[3];
    // The grid the best cell was chosen on, when the last probe ended on it:
    // probing that grid again (the root, once decided) needs no pass.
    BasicGrid<M> probed_;
    bool probedvalid_ = false;
    Branch probedbest_;
    // By cell, row by row: the cells its last probe settled in the grid
    // probed (0 when it settled none there, whatever its values settled
    // in their own grids), its score as a cell to branch on, and the pass
    // that last probed it.
    std::vector<int> settles_;
    std::vector<long> scores_;
    std::vector<long> pass_;
    long passes_ = 0;
    std::vector<int> order_;
};

// Settles the cells known alike in both grids; true when any was new. Both
// are `grid` with more cells known: a cell new in both lies in a row both
// changed.
template <class M>
bool EngineOf<M>::settleagreed(BasicGrid<M>& grid, const BasicGrid<M>& a, const BasicGrid<M>& b)
{
    bool settled = false;
    for (M rows = a.changedrows & b.changedrows; rows; rows = droplowest(rows)) {
        const int r = lowestbit(rows);
        M filled = a.rowfilled[r] & b.rowfilled[r] & ~grid.rowfilled[r];
        M empty = a.rowempty[r] & b.rowempty[r] & ~grid.rowempty[r];
        settled = settled || filled || empty;
        for (; filled; filled = droplowest(filled))
            setcell(grid, r, lowestbit(filled), true);
        for (; empty; empty = droplowest(empty))
            setcell(grid, r, lowestbit(empty), false);
    }
    return settled;
}

// Whether two grids know the same cells alike.
template <class M>
bool EngineOf<M>::samecells(const BasicGrid<M>& a, const BasicGrid<M>& b) const
{
    if (a.knowncells != b.knowncells)
        return false;
    for (int r = 0; r < model_.height; ++r)
        if (!(a.rowfilled[r] == b.rowfilled[r]) || !(a.rowempty[r] == b.rowempty[r]))
            return false;
    return true;
}

template <class M>
void EngineOf<M>::probeorder(const BasicGrid<M>& grid, M rows, M cols, std::vector<int>& cells)
{
    cells.clear();
    const M across = lowbitsof<M>(model_.width);
    for (int r = 0; r < model_.height; ++r) {
        M open = across & ~(grid.rowfilled[r] | grid.rowempty[r]);
        if (!hasbit(rows, r))
            open &= cols;
        for (; open; open = droplowest(open))
            cells.push_back(r * model_.width + lowestbit(open));
    }
    std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) { return settles_[a] > settles_[b]; });
}

template <class M>
void EngineOf<M>::unprobed(const BasicGrid<M>& grid, long bestscore, std::vector<int>& cells)
{
    cells.clear();
    for (int r = 0; r < model_.height; ++r)
        for (M open = lowbitsof<M>(model_.width) & ~(grid.rowfilled[r] | grid.rowempty[r]); open;
             open = droplowest(open)) {
            int cell = r * model_.width + lowestbit(open);
            if (pass_[cell] != passes_ && scores_[cell] > bestscore)
                cells.push_back(cell);
        }
    std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) { return scores_[a] > scores_[b]; });
}

template <class M>
bool EngineOf<M>::probepass(BasicGrid<M>& grid, const std::vector<int>& cells, Branch& best, long& bestscore,
                            bool& settled, bool& interrupted, bool stopbelow)
{
    for (int cell : cells) {
        int r = cell / model_.width;
        int c = cell % model_.width;
        if (known(grid, r, c))
            continue;
        if (stopbelow && scores_[cell] <= bestscore)
            break;
        pass_[cell] = passes_;
        if (stop()) {
            interrupted = true;
            return true;
        }
        int base = knowncount(grid);
        BasicGrid<M>& a = *filledtry_;
        copyinto(a, grid, model_);
        setcell(a, r, c, true);
        bool filledworks = propagate(model_, a, linesolves_, cache_);
        BasicGrid<M>& b = *emptytry_;
        copyinto(b, grid, model_);
        setcell(b, r, c, false);
        bool emptyworks = propagate(model_, b, linesolves_, cache_);
        if (!filledworks && !emptyworks)
            return false;
        if (!filledworks || !emptyworks) {
            const BasicGrid<M>& works = filledworks ? a : b;
            settles_[cell] = knowncount(works) - base;
            copyinto(grid, works, model_);
            settled = true;
            continue;
        }
        if (solved(model_, a))
            record(a);
        if (solved(model_, b))
            record(b);
        int gaina = knowncount(a) - base;
        int gainb = knowncount(b) - base;
        settles_[cell] = 0;
        if (settleagreed(grid, a, b)) {
            if (!propagate(model_, grid, linesolves_, cache_))
                return false;
            settles_[cell] = knowncount(grid) - base;
            settled = true;
            continue;
        }
        long score = long(gaina + 1) * (gainb + 1);
        scores_[cell] = score;
        if (score > bestscore) {
            bestscore = score;
            best = {r, c, gaina >= gainb};
            std::swap(filledtry_, bestfilled_);
            std::swap(emptytry_, bestempty_);
        }
    }
    return true;
}

template <class M>
bool EngineOf<M>::probein(BasicGrid<M>& grid, Branch& best)
{
    if (!(grid.changedrows | grid.changedcols) && probedvalid_ && samecells(grid, probed_)) {
        best = probedbest_;
        return true;
    }
    probedvalid_ = false;
    const std::size_t cells = static_cast<std::size_t>(model_.width) * model_.height;
    if (settles_.size() != cells) {
        settles_.assign(cells, 0);
        scores_.assign(cells, LONG_MAX);
        pass_.assign(cells, 0);
    }
    bool progressed = false;  // a pass on this grid has settled a cell
    for (;;) {
        M rows = grid.changedrows;
        M cols = grid.changedcols;
        if (!(rows | cols)) {
            if (solved(model_, grid))
                return true;
            // No line changed since the last pass, which has left no cell
            // to branch on: every open cell is probed.
            rows = lowbitsof<M>(model_.height);
            cols = lowbitsof<M>(model_.width);
        }
        grid.changedrows = grid.changedcols = 0;
        ++passes_;
        probeorder(grid, rows, cols, order_);
        long bestscore = -1;
        bool settled = false, interrupted = false;
        if (!probepass(grid, order_, best, bestscore, settled, interrupted))
            return false;
        if (!settled && !interrupted) {
            // A cell of a line unchanged may still be the best to branch on,
            // or, when this grid's passes have settled nothing yet, lead to a
            // contradiction now: then every such cell is probed, else only
            // those whose last probe scored more than the best.
            unprobed(grid, progressed ? bestscore : -1, order_);
            if (!probepass(grid, order_, best, bestscore, settled, interrupted, progressed))
                return false;
        }
        progressed = progressed || settled;
        if (interrupted) {
            // The pass is not done: its lines are probed again on resuming.
            grid.changedrows |= rows;
            grid.changedcols |= cols;
            return true;
        }
        if (settled)
            continue;
        if (bestscore >= 0) {
            copyinto(probed_, grid, model_);
            probedvalid_ = true;
            probedbest_ = best;
            return true;
        }
    }
}

template <class M>
void EngineOf<M>::run(long maxguesses, long maxlinesolves)
{
    Lease lease(*this);
    maxlinesolves_ = maxlinesolves;
    while (npending_ > 0) {
        if (stop() || guesses_ >= maxguesses)
            break;
        // The grid is worked on where it lies; its children take its place.
        BasicGrid<M>& grid = pending_[npending_ - 1];
        if (!propagate(model_, grid, linesolves_, cache_)) {
            --npending_;
            continue;
        }
        Branch best;
        if (!probein(grid, best)) {
            --npending_;
            continue;
        }
        // What probing settled holds; the grid waits for the next turn.
        if (stop())
            break;
        if (solved(model_, grid)) {
            record(grid);
            --npending_;
            continue;
        }
        ++guesses_;
        // The children are the best cell's probes, already propagated: the
        // value tried first is pushed last.
        const BasicGrid<M>& first = best.fillfirst ? *bestfilled_ : *bestempty_;
        const BasicGrid<M>& second = best.fillfirst ? *bestempty_ : *bestfilled_;
        copyinto(grid, second, model_);
        push(first);
    }
    complete_ = npending_ == 0;
    maxlinesolves_ = LONG_MAX;
}

std::unique_ptr<SearchEngine> enginefor(const Model& model, Deadline deadline, Solutions& solutions)
{
    int side = std::max(model.width, model.height);
    if (side <= SIDEOF<Word>)
        return std::make_unique<EngineOf<Word>>(model, deadline, solutions);
    if (side <= SIDEOF<Pair>)
        return std::make_unique<EngineOf<Pair>>(model, deadline, solutions);
    return std::make_unique<EngineOf<Wide>>(model, deadline, solutions);
}

}  // namespace

Search::Search(const Model& model, Deadline deadline, Solutions& solutions)
    : engine_(enginefor(model, deadline, solutions))
{
}

Search::~Search() = default;

bool Search::probe(Grid& grid, Branch& best) { return engine_->probe(grid, best); }
void Search::start(const Grid& root) { engine_->start(root); }
void Search::run(long maxguesses, long maxlinesolves) { engine_->run(maxguesses, maxlinesolves); }
void Search::stopwhen(const std::atomic<bool>& flag) { engine_->stopflag_ = &flag; }
bool Search::complete() const { return engine_->complete_; }
bool Search::timedout() const { return engine_->timedout_; }
long Search::guesses() const { return engine_->guesses_; }
long Search::linesolves() const { return engine_->linesolves_; }

}  // namespace solver
