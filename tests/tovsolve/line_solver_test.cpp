#include <gtest/gtest.h>

#include <random>

#include "solver/line_cache.h"
#include "solver/line_solver.h"

using namespace foreign;
using namespace solver;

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

// The same by counting, for lines too long to try every filling: whether
// the first i cells can hold the first k runs, whether the cells from i on
// can hold the runs from k on, and so which cells some arrangement fills or
// leaves empty.
std::string bycounting(const Runs& runs, const std::string& before)
{
    const int n = static_cast<int>(before.size());
    const int count = static_cast<int>(runs.size());
    auto canempty = [&](int i) { return before[i] != '#'; };
    // blocked[i]: cells before i that cannot be filled.
    std::vector<int> blocked(n + 1, 0);
    for (int i = 0; i < n; ++i)
        blocked[i + 1] = blocked[i] + (before[i] == '.');
    auto canfill = [&](int from, int length) { return blocked[from + length] == blocked[from]; };
    std::vector<std::vector<char>> head(n + 1, std::vector<char>(count + 1, 0));
    std::vector<std::vector<char>> tail(n + 2, std::vector<char>(count + 1, 0));
    head[0][0] = 1;
    for (int i = 1; i <= n; ++i)
        for (int k = 0; k <= count; ++k) {
            bool ok = head[i - 1][k] && canempty(i - 1);
            if (!ok && k > 0) {
                int length = runs[k - 1], from = i - length;
                if (from >= 0 && canfill(from, length))
                    ok = from == 0 ? k == 1 : head[from - 1][k - 1] && canempty(from - 1);
            }
            head[i][k] = ok;
        }
    tail[n][count] = 1;
    for (int i = n - 1; i >= 0; --i)
        for (int k = count; k >= 0; --k) {
            bool ok = tail[i + 1][k] && canempty(i);
            if (!ok && k < count) {
                int length = runs[k], end = i + length;
                if (end <= n && canfill(i, length))
                    ok = end == n ? k + 1 == count : canempty(end) && tail[end + 1][k + 1];
            }
            tail[i][k] = ok;
        }
    if (!head[n][count])
        return "contradiction";
    std::vector<int> filledfrom(n + 1, 0);  // runs placed over each cell, as differences
    std::string after(n, '?');
    for (int i = 0; i < n; ++i) {
        bool empty = false;
        for (int k = 0; k <= count && !empty; ++k)
            empty = canempty(i) && head[i][k] && tail[i + 1][k];
        if (!empty)
            after[i] = '#';
    }
    for (int k = 0; k < count; ++k)
        for (int from = 0; from + runs[k] <= n; ++from) {
            int end = from + runs[k];
            if (!canfill(from, runs[k]))
                continue;
            bool left = from == 0 ? k == 0 : head[from - 1][k] && canempty(from - 1);
            bool right = end == n ? k + 1 == count : canempty(end) && tail[end + 1][k + 1];
            if (left && right) {
                ++filledfrom[from];
                --filledfrom[end];
            }
        }
    for (int i = 0, over = 0; i < n; ++i) {
        over += filledfrom[i];
        if (over == 0)
            after[i] = after[i] == '#' ? 'X' : '.';
    }
    return after.find('X') == std::string::npos ? after : "neither";
}

// "#.#.#", `length` cells.
std::string alternate(int length)
{
    std::string line;
    for (int i = 0; i < length; ++i)
        line += i % 2 ? '.' : '#';
    return line;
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
        // Lines of up to 64 cells whose clue needs every cell have a state
        // or two more than 64.
        {Runs(32, 1), std::string(63, '?'), alternate(63)},
        {{30, 33}, std::string(64, '?'), std::string(30, '#') + "." + std::string(33, '#')},
        // Lines of 200 cells: freedom 63, the most a one-word window of
        // states holds, and 64, one more.
        {{137}, std::string(200, '?'), std::string(63, '?') + std::string(74, '#') + std::string(63, '?')},
        {{136}, std::string(200, '?'), std::string(64, '?') + std::string(72, '#') + std::string(64, '?')},
        {{137}, "#" + std::string(199, '?'), std::string(137, '#') + std::string(63, '.')},
        {{136}, std::string(199, '?') + "#", std::string(64, '.') + std::string(136, '#')},
        {{137}, std::string(100, '?') + "." + std::string(99, '?'), "contradiction"},
        {Runs(100, 1), std::string(199, '?'), alternate(199)},
        {Runs(100, 1), std::string(200, '?'), std::string(200, '?')},
        {{200}, std::string(200, '?'), std::string(200, '#')},
        {{201}, std::string(200, '?'), "contradiction"},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(solved(c.runs, c.before), c.after) << c.before;
}

// A third of the cells known, then two thirds, so that lines often open
// only in their middle, or not at all.
TEST(LineSolver, AgreesWithTryingEveryFilling)
{
    std::mt19937 random(7);
    for (int round = 0; round < 6000; ++round) {
        const bool dense = round >= 3000;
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
            before += (random() % 3 == 0) != dense ? picture[i] : '?';
        ASSERT_EQ(solved(runs, before), bruteforce(runs, before)) << before;
    }
}

// Lines of 65 to 200 cells, from nearly empty to nearly full, so that
// their freedom lies on both sides of what a one-word window of states
// holds, with some cells known and now and then a clue of another line.
TEST(LineSolver, LongLinesAgreeWithCounting)
{
    std::mt19937 random(13);
    for (int round = 0; round < 600; ++round) {
        int length = 65 + static_cast<int>(random() % 136);
        int density = 20 + static_cast<int>(random() % 75);
        std::string picture;
        std::vector<bool> cells(length);
        for (int i = 0; i < length; ++i) {
            cells[i] = static_cast<int>(random() % 100) < density;
            picture += cells[i] ? '#' : '.';
        }
        Runs runs = runsof(cells);
        if (round % 5 == 0 && !runs.empty())
            runs[random() % runs.size()] += 1;
        std::string before;
        int shown = static_cast<int>(random() % 8);
        for (int i = 0; i < length; ++i)
            before += static_cast<int>(random() % 8) < shown ? picture[i] : '?';
        ASSERT_EQ(solved(runs, before), bycounting(runs, before)) << before;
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

// Tables that start at 2 slots and grow to at most 16, so that answers
// push each other out and are moved as the tables grow, hold lines of
// each kind in a table of their own; every answer, remembered or not, is
// the line solver's own.
TEST(LineCache, AnswersAsTheLineSolverDoes)
{
    std::mt19937 random(11);
    struct Line {
        std::vector<bool> cells;
        LineClue clue;
    };
    // Three lines of one word, three of two and two of four, one clue
    // each; a line of 64, 80 and 200 cells has a clue that no filling of its
    // cells fits when enough of them are known. The short line, #.##., is often asked with the
    // same filled cells and different empty ones.
    std::vector<Line> lines;
    for (int length : {5, 30, 64, 65, 72, 80, 130, 200}) {
        std::vector<bool> cells(length);
        for (int i = 0; i < length; ++i)
            cells[i] = length == 5 ? i != 1 && i != 4 : random() % 2;
        Runs runs = runsof(cells);
        if ((length == 64 || length == 80 || length == 200) && !runs.empty())
            runs.front() += 1;
        lines.push_back({cells, makelineclue(runs, length)});
    }
    LineCache cache(4, 1);
    const std::size_t first = cache.slots();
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
    // Every table grew to its largest: the answers were checked across
    // the moves.
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(cache.slots(), 3u * 16);
}

}  // namespace
