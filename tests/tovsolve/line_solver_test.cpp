#include <gtest/gtest.h>

#include <random>

#include "solver/line_cache.h"
#include "solver/line_solver.h"

namespace {

// A line's known cells as text: '#' filled, '.' empty, '?' open.
struct Known {
    Mask filled = 0;
    Mask empty = 0;
};

Known known(const std::string& text)
{
    Known line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#')
            line.filled |= Mask(1) << i;
        if (text[i] == '.')
            line.empty |= Mask(1) << i;
    }
    return line;
}

std::string text(const Known& line, int length)
{
    std::string result;
    for (int i = 0; i < length; ++i)
        result += hasbit(line.filled, i) ? '#' : hasbit(line.empty, i) ? '.' : '?';
    return result;
}

// "contradiction" when no arrangement agrees.
std::string solved(const Runs& runs, const std::string& before)
{
    int length = static_cast<int>(before.size());
    Known line = known(before);
    if (!solveline(makelineclue(runs, length), line.filled, line.empty))
        return "contradiction";
    return text(line, length);
}

// What every arrangement agreeing with `before` has in common, by trying
// every filling of the line.
std::string bruteforce(const Runs& runs, const std::string& before)
{
    int length = static_cast<int>(before.size());
    Known line = known(before);
    Mask always = lowbits(length), never = lowbits(length);
    bool any = false;
    for (unsigned bits = 0; bits < (1u << length); ++bits) {
        Mask cells = bits;
        if ((cells & line.empty) || (line.filled & ~cells))
            continue;
        std::vector<bool> cellsvector(length);
        for (int i = 0; i < length; ++i)
            cellsvector[i] = bits >> i & 1;
        if (runsof(cellsvector) != runs)
            continue;
        any = true;
        always &= cells;
        never &= ~cells;
    }
    if (!any)
        return "contradiction";
    return text({always, never}, length);
}

struct LineCase {
    Runs runs;
    std::string before;
    std::string after;
};

TEST(LineSolver, SettlesWhatEveryArrangementShares)
{
    const LineCase cases[] = {
        {{}, "?????", "....."},
        {{5}, "?????", "#####"},
        {{3}, "?????", "??#??"},
        {{1, 1}, "???", "#.#"},
        {{2, 1}, "?????", "?#???"},
        {{1}, "??#??", "..#.."},
        {{2}, "#????", "##..."},
        {{1, 2}, "?????", "???#?"},
        {{6}, "?????", "contradiction"},
        {{1, 1, 1}, "????", "contradiction"},
        {{}, "??#", "contradiction"},
        {{2}, "#.#??", "contradiction"},
        {{1}, "", "contradiction"},
        {{}, "", ""},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         "???????????????????????????????????????",
         "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#"},
        {{99}, std::string(80, '?'), "contradiction"},
        {{80}, std::string(80, '?'), std::string(80, '#')},
        {{40}, std::string(79, '?') + "#", std::string(40, '.') + std::string(40, '#')},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(solved(c.runs, c.before), c.after) << c.before;
}

TEST(LineSolver, AgreesWithTryingEveryFilling)
{
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        int length = 1 + round % 12;
        std::string before;
        std::string picture;
        for (int i = 0; i < length; ++i)
            picture += random() % 2 ? '#' : '.';
        std::vector<bool> cells(length);
        for (int i = 0; i < length; ++i)
            cells[i] = picture[i] == '#';
        // The clue of a random line, sometimes of another one so that some
        // known cells contradict it.
        Runs runs = runsof(cells);
        if (round % 5 == 0 && !runs.empty())
            runs.back() += 1;
        for (int i = 0; i < length; ++i)
            before += random() % 3 == 0 ? picture[i] : '?';
        ASSERT_EQ(solved(runs, before), bruteforce(runs, before)) << before;
    }
}

TEST(LineSolver, StatesOfALineThatFitsOnlyOneWay)
{
    LineClue clue = makelineclue({2, 1}, 4);
    StateLayers layers;
    ASSERT_TRUE(linestates(clue, 0, 0, layers));
    // States: gap 0, the first run 1-2, gap 3, the second run 4, gap 5;
    // the line ends in the last run, so never in gap 5.
    const Mask expected[] = {0b1, 0b10, 0b100, 0b1000, 0b10000};
    for (int i = 0; i <= 4; ++i)
        EXPECT_TRUE(layers[i] == expected[i]) << i;
    EXPECT_FALSE(linestates(clue, 0b1111, 0, layers));
}

// A table of 4 slots, so that answers push each other out, holds lines of
// up to 64 cells in one table and longer ones in another; every answer,
// remembered or not, is the line solver's own.
TEST(LineCache, AnswersAsTheLineSolverDoes)
{
    std::mt19937 random(11);
    struct Line {
        std::vector<bool> cells;
        LineClue clue;
    };
    // Three narrow lines and three wide ones, one clue each; the last of
    // each kind has a clue that no filling of its cells fits when enough
    // of them are known. The short line, #.##., is often asked with the
    // same filled cells and different empty ones.
    std::vector<Line> lines;
    for (int length : {5, 30, 64, 65, 72, 80}) {
        std::vector<bool> cells(length);
        for (int i = 0; i < length; ++i)
            cells[i] = length == 5 ? i != 1 && i != 4 : random() % 2;
        Runs runs = runsof(cells);
        if ((length == 64 || length == 80) && !runs.empty())
            runs.front() += 1;
        lines.push_back({cells, makelineclue(runs, length)});
    }
    LineCache cache(2);
    for (int round = 0; round < 4000; ++round) {
        int k = static_cast<int>(random() % lines.size());
        const Line& line = lines[k];
        Mask filled = 0, empty = 0;
        for (std::size_t i = 0; i < line.cells.size(); ++i)
            if (random() % 4 == 0)
                (line.cells[i] ? filled : empty) |= Mask(1) << i;
        Mask expectfilled = filled, expectempty = empty;
        bool fits = solveline(line.clue, expectfilled, expectempty);
        // The second time the answer is the one remembered.
        for (int again = 0; again < 2; ++again) {
            Mask gotfilled = filled, gotempty = empty;
            ASSERT_EQ(cache.solve(line.clue, k, gotfilled, gotempty), fits) << "round " << round;
            if (fits) {
                ASSERT_TRUE(gotfilled == expectfilled && gotempty == expectempty) << "round " << round;
            }
        }
    }
}

}  // namespace
