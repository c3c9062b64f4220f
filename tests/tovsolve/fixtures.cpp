#include "fixtures.h"

#include <functional>
#include <random>

using namespace foreign;
using namespace puzzles;

Picture picture(const std::vector<std::string>& rows)
{
    Picture result = emptypicture(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int r = 0; r < result.height; ++r)
        for (int c = 0; c < result.width; ++c)
            result.set(r, c, rows[r][c] == '#');
    return result;
}

std::vector<std::string> rowsof(const Picture& picture)
{
    std::vector<std::string> rows;
    for (int r = 0; r < picture.height; ++r) {
        std::string row;
        for (int c = 0; c < picture.width; ++c)
            row += picture.at(r, c) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

Picture randompicture(int width, int height, unsigned seed, int percentfilled)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    Picture result = emptypicture(width, height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            result.set(r, c, percent(random) < percentfilled);
    return result;
}

int bruteforcecount(const Puzzle& puzzle, int cap)
{
    int w = puzzle.width;
    int h = puzzle.height;
    // Every row pattern with the row's runs.
    std::vector<std::vector<unsigned>> choices(h);
    for (int r = 0; r < h; ++r)
        for (unsigned bits = 0; bits < (1u << w); ++bits) {
            std::vector<bool> line(w);
            for (int c = 0; c < w; ++c)
                line[c] = bits >> c & 1;
            if (runsof(line) == puzzle.rows[r])
                choices[r].push_back(bits);
        }
    std::vector<unsigned> chosen(h);
    int count = 0;
    std::function<void(int)> place = [&](int r) {
        if (count >= cap)
            return;
        if (r == h) {
            for (int c = 0; c < w; ++c) {
                std::vector<bool> line(h);
                for (int i = 0; i < h; ++i)
                    line[i] = chosen[i] >> c & 1;
                if (runsof(line) != puzzle.cols[c])
                    return;
            }
            ++count;
            return;
        }
        for (unsigned bits : choices[r]) {
            chosen[r] = bits;
            place(r + 1);
        }
    };
    place(0);
    return count;
}

std::string non_text(const Puzzle& puzzle)
{
    std::string text = "width " + std::to_string(puzzle.width) + "\nheight " + std::to_string(puzzle.height) + "\n";
    auto lists = [&](const char* key, const std::vector<Runs>& lines) {
        text += std::string(key) + "\n";
        for (const Runs& runs : lines) {
            std::string line;
            for (int run : runs)
                line += (line.empty() ? "" : ",") + std::to_string(run);
            text += (line.empty() ? "0" : line) + "\n";
        }
    };
    lists("rows", puzzle.rows);
    lists("columns", puzzle.cols);
    return text;
}
