// Pictures of puzzle-site size for tests, as rows of '#' and '.'.
#pragma once

#include <string>
#include <vector>

// 120 x 100: rows of 25 runs that fill their line with one cell between
// runs (20 of 4, 4 of 3, one of 4), every other row mirrored, so that most
// columns alternate, 50 runs of 1.
inline std::vector<std::string> many_runs_picture()
{
    std::string row;
    for (int i = 0; i < 20; ++i)
        row += "####.";
    for (int i = 0; i < 4; ++i)
        row += "###.";
    row += "####";
    const std::string mirrored(row.rbegin(), row.rend());
    std::vector<std::string> rows;
    for (int r = 0; r < 100; ++r)
        rows.push_back(r % 2 == 0 ? row : mirrored);
    return rows;
}
