#include "generate.h"

#include <cstdlib>
#include <vector>

#include "deadline.h"

namespace tovgen {

namespace {

// A picture with several solutions is mended a cell at a time: a cell where
// two of its solutions differ is turned over, which changes the clues right
// where they leave room, until the solver finds one solution or this many
// cells have been tried.
int mendsfor(const Look& look) { return look.width + look.height; }

void flip(Picture& picture, int row, int col, bool symmetric)
{
    picture.set(row, col, !picture.at(row, col));
    int mirror = mirrorcol(picture, col);
    if (symmetric && mirror != col)
        picture.set(row, mirror, !picture.at(row, mirror));
}

std::vector<int> differingcells(const Picture& a, const Picture& b)
{
    std::vector<int> cells;
    for (std::size_t i = 0; i < a.cells.size(); ++i)
        if (a.cells[i] != b.cells[i])
            cells.push_back(static_cast<int>(i));
    return cells;
}

bool onedge(const Picture& picture, int row, int col)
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

// Drawn pictures are mostly settled by line logic on small boards and need
// probing on large ones; hard ones are rare everywhere. From a unique picture
// of another level, cells on the edges of its shapes are turned over one at
// a time (the shapes stay smooth), each change kept when the puzzle stays
// unique and comes no further from the level asked for, until it reaches the
// level or this many changes have been tried.
int steeringsfor(const Look& look) { return 4 * (look.width + look.height); }

int distance(Level a, Level b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)); }

bool steer(Picture& picture, Verdict& verdict, Level wanted, const Look& look, Random& random,
           const SolveSettings& settings, const Deadline& deadline)
{
    Level reached = levelof(verdict.method);
    for (int step = 0; step < steeringsfor(look) && !deadline.passed(); ++step) {
        int row = random.below(picture.height), col = random.below(picture.width);
        if (!onedge(picture, row, col))
            continue;
        flip(picture, row, col, look.symmetric);
        Verdict tried = solvepuzzle(cluesof(picture), settings);
        Level level = levelof(tried.method);
        if (tried.answer == Answer::unique && distance(level, wanted) <= distance(reached, wanted)) {
            reached = level;
            verdict = tried;
            if (level == wanted)
                return true;
        } else {
            flip(picture, row, col, look.symmetric);
        }
    }
    return false;
}

}  // namespace

Made makepuzzle(const Request& request)
{
    Made made;
    Random random(request.seed);
    SolveSettings settings;
    settings.seconds = request.seconds;
    Deadline deadline = Deadline::after(request.budget);
    while (made.pictures < MAXPICTURES && !deadline.passed()) {
        Picture picture = drawpicture(request.look, random);
        ++made.pictures;
        for (int mend = 0; mend <= mendsfor(request.look) && !deadline.passed(); ++mend) {
            Verdict verdict = solvepuzzle(cluesof(picture), settings);
            if (verdict.answer == Answer::unique) {
                if (levelof(verdict.method) == request.level ||
                    steer(picture, verdict, request.level, request.look, random, settings, deadline)) {
                    made.picture = picture;
                    made.verdict = verdict;
                    return made;
                }
                break;
            }
            if (verdict.answer != Answer::multiple)
                break;
            std::vector<int> cells = differingcells(verdict.solutions[0], verdict.solutions[1]);
            int cell = cells[random.below(static_cast<int>(cells.size()))];
            flip(picture, cell / picture.width, cell % picture.width, request.look.symmetric);
        }
    }
    return made;
}

}  // namespace tovgen
