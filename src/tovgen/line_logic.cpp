/*
 * Counts the cells line logic leaves open by sweeping all rows, then all columns, over one shared
 * board until a whole sweep settles nothing. Each line is copied out, narrowed by a backward and a
 * forward pass over its possible arrangements, and copied back, so the columns already use what
 * the rows of the same sweep settled. Cells only go from open to settled, which is why the
 * sweeping must end.
 */
#include "tovgen/line_logic.h"

#include <cstdint>
#include <vector>

namespace tovgen {

namespace {

constexpr std::int8_t OPEN = -1, EMPTY = 0, FILLED = 1;

// Settles what every arrangement of the runs over the line's known cells
// agrees on. False when no arrangement fits. A state (i, j) is cell i with
// runs 0 to j - 1 placed before it; `fits[i][j]` tells whether the runs
// from j on fit from cell i to the end.
bool solveline(std::vector<std::int8_t>& line, const foreign::Runs& runs)
{
    const int n = static_cast<int>(line.size()), k = static_cast<int>(runs.size());
    auto can = [&](int cell, std::int8_t state) { return line[cell] == OPEN || line[cell] == state; };
    auto runfits = [&](int at, int j) {
        int end = at + runs[j];
        if (end > n)
            return false;
        for (int c = at; c < end; ++c)
            if (!can(c, FILLED))
                return false;
        return end == n || can(end, EMPTY);
    };
    std::vector<std::vector<char>> fits(n + 2, std::vector<char>(k + 1, 0));
    // Past the last cell only the state with no run left to place succeeds; the other entries stay
    // 0.
    fits[n][k] = fits[n + 1][k] = 1;
    for (int i = n - 1; i >= 0; --i)
        for (int j = k; j >= 0; --j) {
            bool empty = can(i, EMPTY) && fits[i + 1][j];
            // runfits comes first because a run past the end would index outside the table. The
            // gap after a run is taken together with it, so runs never touch: in a line of 5 with
            // runs 2 and 1, placing the 2 at cell 0 leads on to cell 3, while the 1 at cell 4 ends
            // at the edge and needs no gap.
            bool placed = j < k && runfits(i, j) && fits[i + runs[j] + (i + runs[j] < n ? 1 : 0)][j + 1];
            fits[i][j] = empty || placed;
        }
    if (!fits[0][0])
        return false;
    // The forward pass marks only states both reachable from the start and able to finish, so each
    // mark belongs to a complete arrangement. An open line of 5 with a run of 3 can start at 0, 1
    // or 2: cell 2 is filled each time, while the other four can be either.
    std::vector<char> canfill(n, 0), canempty(n, 0);
    std::vector<std::vector<char>> reached(n + 2, std::vector<char>(k + 1, 0));
    reached[0][0] = 1;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= k; ++j) {
            if (!reached[i][j])
                continue;
            if (can(i, EMPTY) && fits[i + 1][j]) {
                canempty[i] = 1;
                reached[i + 1][j] = 1;
            }
            if (j < k && runfits(i, j)) {
                int end = i + runs[j], next = end < n ? end + 1 : end;
                if (fits[next][j + 1]) {
                    for (int c = i; c < end; ++c)
                        canfill[c] = 1;
                    if (end < n)
                        canempty[end] = 1;
                    reached[next][j + 1] = 1;
                }
            }
        }
    // An arrangement exists here, so each cell has at least one mark; equal marks mean both states
    // are possible and the cell stays open.
    for (int c = 0; c < n; ++c)
        if (line[c] == OPEN && canfill[c] != canempty[c])
            line[c] = canfill[c] ? FILLED : EMPTY;
    return true;
}

}  // namespace

int openafterlinelogic(const foreign::Picture& picture)
{
    const foreign::Nonogram clues = nonogramof(picture);
    const int width = picture.width, height = picture.height;
    std::vector<std::int8_t> cells(static_cast<std::size_t>(width) * height, OPEN);
    std::vector<std::int8_t> line;
    for (bool changed = true; changed;) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            const bool rows = pass == 0;
            const int lines = rows ? height : width, length = rows ? width : height;
            for (int l = 0; l < lines; ++l) {
                auto at = [&](int i) -> std::int8_t& {
                    return cells[rows ? static_cast<std::size_t>(l) * width + i : static_cast<std::size_t>(i) * width + l];
                };
                line.resize(length);
                for (int i = 0; i < length; ++i)
                    line[i] = at(i);
                if (!solveline(line, rows ? clues.rows[l] : clues.cols[l]))
                    return 0;
                for (int i = 0; i < length; ++i)
                    if (at(i) != line[i]) {
                        at(i) = line[i];
                        changed = true;
                    }
            }
        }
    }
    int open = 0;
    for (std::int8_t cell : cells)
        open += cell == OPEN;
    return open;
}

}  // namespace tovgen
