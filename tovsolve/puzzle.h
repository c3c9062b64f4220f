// The clue model every solver part works on: a board's size and the run
// lengths of its rows and columns, with where the puzzle came from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Runs = std::vector<int>;

// A filled-or-empty picture, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;  // 1 filled, 0 empty; index row * width + column

    bool at(int row, int col) const { return cells[row * width + col] != 0; }
    void set(int row, int col, bool filled) { cells[row * width + col] = filled; }
    bool operator==(const Picture&) const = default;
};

// Where a puzzle came from decides what a written solution's title line is.
enum class Origin { tovfile, text };

struct Puzzle {
    std::string name;    // as shown before the verdict (UTF-8)
    std::string title;   // Shift-JIS title line of the puzzle's own file
    std::string author;  // Shift-JIS
    Origin origin = Origin::text;
    int width = 0;
    int height = 0;
    std::vector<Runs> rows;  // top to bottom
    std::vector<Runs> cols;  // left to right
    std::vector<std::string> warnings;
    std::optional<Picture> drawn;  // a picture file's own cells, its clues' source
};

Picture emptypicture(int width, int height);
// The runs of filled cells, first run first.
Runs runsof(const std::vector<bool>& line);
// The puzzle whose clues the picture gives, with no cap on runs a line.
Puzzle cluesof(const Picture& picture);
bool satisfies(const Picture& picture, const Puzzle& puzzle);

inline constexpr int MAXSIDE = 80;
inline constexpr int MAXRUNS = 20;
inline constexpr int MAXRUNLENGTH = 99;

// Why the puzzle lies beyond what the program can hold, or nothing.
std::optional<std::string> limitproblem(const Puzzle& puzzle);
