#include "tovgen/generate.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "solver/deadline.h"
#include "tovgen/line_logic.h"

namespace tovgen {

int leveldensity(Level level, int width, int height)
{
    // Denser pictures leave fewer ways to place their runs: at 0.55 line
    // logic settles most boards, even 80 x 80 ones. Below one half the
    // smoothing leaves thinner shapes with more room between them, and those
    // are the ones probing cannot settle; at 0.45 a quarter or so of the
    // cells stay filled, still shapes and not specks.
    switch (level) {
    case Level::easy: return 550000;
    case Level::medium: return 520000;
    case Level::hard: break;
    }
    // Beyond 80 x 50 that sparse a picture is open nearly everywhere once
    // mended, and proving it unique takes the solver longer than its limit.
    // Denser, up to one half at 80 x 80, line logic settles most of it and
    // leaves the search a part, which the solver proves in a few seconds.
    constexpr int FEWCELLS = 4000, MOSTCELLS = puzzles::MAXSIDE * puzzles::MAXSIDE;
    int cells = std::clamp(width * height, FEWCELLS, MOSTCELLS);
    return 450000 + 50000 * (cells - FEWCELLS) / (MOSTCELLS - FEWCELLS);
}

namespace {

void flip(foreign::Picture& picture, int cell, bool symmetric)
{
    int row = cell / picture.width, col = cell % picture.width;
    picture.set(row, col, !picture.at(row, col));
    int mirror = mirrorcol(picture, col);
    if (symmetric && mirror != col)
        picture.set(row, mirror, !picture.at(row, mirror));
}

bool onedge(const foreign::Picture& picture, int row, int col)
{
    bool filled = picture.at(row, col);
    constexpr int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps) {
        int r = row + step[0], c = col + step[1];
        if (r >= 0 && r < picture.height && c >= 0 && c < picture.width && picture.at(r, c) != filled)
            return true;
    }
    return false;
}

// The cells on the edges of the picture's shapes, where turning one over
// keeps the shapes smooth.
std::vector<int> edgecells(const foreign::Picture& picture)
{
    std::vector<int> cells;
    for (int r = 0; r < picture.height; ++r)
        for (int c = 0; c < picture.width; ++c)
            if (onedge(picture, r, c))
                cells.push_back(r * picture.width + c);
    return cells;
}

// The cells where two solutions differ, those on the edges of the picture's
// shapes alone when there are any, so that mending keeps the shapes smooth.
std::vector<int> differingcells(const foreign::Picture& picture, const foreign::Picture& a, const foreign::Picture& b)
{
    std::vector<int> cells, onedges;
    for (std::size_t i = 0; i < a.cells.size(); ++i)
        if (a.cells[i] != b.cells[i]) {
            cells.push_back(static_cast<int>(i));
            if (onedge(picture, static_cast<int>(i) / picture.width, static_cast<int>(i) % picture.width))
                onedges.push_back(static_cast<int>(i));
        }
    return onedges.empty() ? cells : onedges;
}

// Changes tried on one drawn picture before drawing another.
int changesfor(const Look& look) { return 5 * (look.width + look.height); }

// Cells a picture may come to differ from its drawing in. Beyond that the
// shapes fray, and a fresh picture reaches the level sooner than one that
// has wandered that far without.
int farthestfor(const Look& look) { return 2 * (look.width + look.height); }

int cellsdiffering(const foreign::Picture& a, const foreign::Picture& b)
{
    int cells = 0;
    for (std::size_t i = 0; i < a.cells.size(); ++i)
        cells += a.cells[i] != b.cells[i];
    return cells;
}

// Of those, the tries to steer towards easy or medium. Line logic and
// probing stall in a few places, which a cell turned over at random seldom
// reaches on a large board, and a fresh picture drawn with the level's
// density is likelier to be of the level than many more tries.
constexpr int EASIERSTEERS = 40;

// Changes that leave the solver undecided, each costing it its whole time
// limit, tried on one picture before drawing another.
constexpr std::size_t MAXSTALLS = 3;

int distance(Level a, Level b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)); }

// Mending may empty cells, so the rule for a picture is the mended one's.
bool reached(const foreign::Picture& picture, const puzzles::Verdict& verdict, Level wanted)
{
    return verdict.answer == puzzles::Answer::unique && levelof(verdict.method) == wanted && fillsenough(picture);
}

// A change of a unique puzzle of another level is kept when the puzzle stays
// unique and comes no further from the level asked for. Towards hard, one
// that leaves several solutions is kept too: mending it again lands on
// another unique puzzle close to the edge of uniqueness, where the puzzles
// that need search lie, instead of only wandering among probing's.
bool keep(const puzzles::Verdict& tried, const puzzles::Verdict& before, Level wanted)
{
    if (tried.answer == puzzles::Answer::multiple)
        return wanted == Level::hard;
    return tried.answer == puzzles::Answer::unique &&
           distance(levelof(tried.method), wanted) <= distance(levelof(before.method), wanted);
}

// Changes the picture a cell at a time until the solver proves it unique at
// the level asked for: a picture with several solutions is mended by turning
// over a cell where two of its solutions differ, which changes the clues
// right where they leave room; a unique one of another level is steered by
// turning over a cell on the edge of a shape. True when the level is
// reached; `verdict` is then the solver's on the picture.
bool settle(foreign::Picture& picture, puzzles::Verdict& verdict, const Request& request, Random& random, const solver::SolveSettings& settings,
            const solver::Deadline& deadline)
{
    const Look& look = request.look;
    const foreign::Picture drawn = picture;
    verdict = solver::solvepuzzle(puzzles::drawn_puzzle(picture), settings);
    int steers = 0;
    std::vector<int> stalled;  // cells whose change left the solver undecided, for these two solutions
    for (int change = 0; change < changesfor(look) && !deadline.passed(); ++change) {
        if (reached(picture, verdict, request.level))
            return true;
        if (cellsdiffering(picture, drawn) > farthestfor(look))
            return false;
        if (verdict.answer == puzzles::Answer::multiple) {
            std::vector<int> cells = differingcells(picture, verdict.solutions[0], verdict.solutions[1]);
            std::erase_if(cells, [&](int cell) { return std::find(stalled.begin(), stalled.end(), cell) != stalled.end(); });
            if (cells.empty() || stalled.size() >= MAXSTALLS)
                return false;
            int cell = cells[random.below(static_cast<int>(cells.size()))];
            flip(picture, cell, look.symmetric);
            puzzles::Verdict tried = solvepuzzle(puzzles::drawn_puzzle(picture), settings);
            if (tried.answer == puzzles::Answer::undecided) {
                // Another of the cells where the two solutions differ may
                // mend the picture into one the solver decides in time.
                flip(picture, cell, look.symmetric);
                stalled.push_back(cell);
                continue;
            }
            stalled.clear();
            verdict = std::move(tried);
            continue;
        }
        if (verdict.answer != puzzles::Answer::unique)
            return false;
        if (request.level != Level::hard && ++steers > EASIERSTEERS)
            return false;
        std::vector<int> cells = edgecells(picture);
        if (cells.empty())
            return false;
        int cell = cells[random.below(static_cast<int>(cells.size()))];
        flip(picture, cell, look.symmetric);
        puzzles::Verdict tried = solvepuzzle(puzzles::drawn_puzzle(picture), settings);
        if (keep(tried, verdict, request.level))
            verdict = std::move(tried);
        else
            flip(picture, cell, look.symmetric);
    }
    return reached(picture, verdict, request.level);
}

constexpr int TRIEDCELLS = 4000;
// Up to 16 x 16 a random walk seldom meets a hard puzzle (at 10 x 10 it
// finds one for two seeds of nine within its pictures); from 20 x 15 on it
// does within a picture or two, faster than trying every cell.
constexpr int SMALLBOARD = 256;


// Cells tried for each change towards hard: on the smallest boards every
// candidate, where hard puzzles are fewest; on larger ones fewer, as each
// try costs the solver more.
std::size_t triesfor(const Look& look)
{
    return static_cast<std::size_t>(std::max(3, TRIEDCELLS / std::max(1, look.width * look.height)));
}

// Where hard puzzles are rare enough to be sought cell by cell. On larger
// boards search is needed often, a random change soon leads to it, and a
// try costs the solver more.
bool smallboard(const Look& look) { return look.width * look.height <= SMALLBOARD; }

// A change tried on the way to a hard puzzle, and what the solver says of it.
struct Step {
    int cell = -1;
    puzzles::Verdict verdict;
    int open = -1;  // unsettled cells, for a unique puzzle
};

// Towards hard: a unique puzzle probing settles is changed a cell at a
// time, each time by the cell on the edge of a shape that leaves line
// logic the most cells open while the puzzle stays unique; a puzzle with
// several solutions is mended by the cell where two of them differ that
// does the same. Where no change keeps it unique, one that leaves several
// solutions is taken and mended next. The first change that makes it
// unique and hard ends the search.
bool settlehard(foreign::Picture& picture, puzzles::Verdict& verdict, const Request& request, Random& random,
                const solver::SolveSettings& settings, const solver::Deadline& deadline)
{
    const Look& look = request.look;
    const foreign::Picture drawn = picture;
    verdict = solver::solvepuzzle(puzzles::drawn_puzzle(picture), settings);
    for (int change = 0; change < changesfor(look) && !deadline.passed(); ++change) {
        if (reached(picture, verdict, Level::hard))
            return true;
        if (cellsdiffering(picture, drawn) > farthestfor(look))
            return false;
        std::vector<int> cells;
        if (verdict.answer == puzzles::Answer::multiple)
            cells = differingcells(picture, verdict.solutions[0], verdict.solutions[1]);
        else if (verdict.answer == puzzles::Answer::unique)
            cells = edgecells(picture);
        // In an order of the seed's, so that among equals the same request
        // takes the same cell.
        for (std::size_t i = cells.size(); i > 1; --i)
            std::swap(cells[i - 1], cells[random.below(static_cast<int>(i))]);
        cells.resize(std::min(cells.size(), triesfor(look)));
        Step best, several;
        for (int cell : cells) {
            if (deadline.passed())
                return false;
            flip(picture, cell, look.symmetric);
            Step tried{cell, solvepuzzle(puzzles::drawn_puzzle(picture), settings)};
            if (reached(picture, tried.verdict, Level::hard)) {
                verdict = std::move(tried.verdict);
                return true;
            }
            if (tried.verdict.answer == puzzles::Answer::unique && fillsenough(picture))
                tried.open = openafterlinelogic(picture);
            flip(picture, cell, look.symmetric);
            if (tried.open > best.open)
                best = std::move(tried);
            else if (tried.verdict.answer == puzzles::Answer::multiple && several.cell < 0)
                several = std::move(tried);
        }
        Step& taken = best.cell >= 0 ? best : several;
        if (taken.cell < 0)
            return false;
        flip(picture, taken.cell, look.symmetric);
        verdict = std::move(taken.verdict);
    }
    return reached(picture, verdict, Level::hard);
}

}  // namespace

Made makepuzzle(const Request& request)
{
    Made made;
    Random random(request.seed);
    solver::SolveSettings settings;
    settings.seconds = request.seconds;
    settings.phase = request.phase;
    solver::Deadline deadline = solver::Deadline::after(request.budget);
    Look look = request.look;
    if (!request.densitygiven)
        look.density = leveldensity(request.level, look.width, look.height);
    while (made.pictures < MAXPICTURES && !deadline.passed()) {
        foreign::Picture picture = drawpicture(look, random);
        ++made.pictures;
        puzzles::Verdict verdict;
        bool settled = request.level == Level::hard && smallboard(look)
                           ? settlehard(picture, verdict, request, random, settings, deadline)
                           : settle(picture, verdict, request, random, settings, deadline);
        if (settled) {
            made.picture = std::move(picture);
            made.verdict = std::move(verdict);
            return made;
        }
    }
    return made;
}

}  // namespace tovgen
