// The puzzle as the nonogram world's formats hold it: a board's size, the
// runs of every row and column, the picture when it is known, a title and an
// author. Texts here are UTF-8; the program's own files hold Shift-JIS.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foreign {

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

Picture emptypicture(int width, int height);
// The runs of filled cells, first run first.
Runs runsof(const std::vector<bool>& line);

struct Nonogram {
    std::string title;   // empty when the file gives none
    std::string author;  // likewise
    std::string id;      // its number in a collection, when the file gives one
    int place = 0;       // its place in a file of several puzzles (1 the first), 0 in a file of one
    int width = 0;
    int height = 0;
    std::vector<Runs> rows;  // top to bottom
    std::vector<Runs> cols;  // left to right
    std::optional<Picture> goal;
};

// The puzzle whose clues the picture gives: every run of every line.
Nonogram nonogramof(const Picture& picture);
// Where the goal's own clues differ from the puzzle's ("row 3"), or nothing.
std::optional<std::string> goalmismatch(const Nonogram& puzzle);

// What a reader accepts: boards up to maxside a side, at most maxruns runs a
// line, runs of 1 to maxrun.
struct ReadLimits {
    int maxside;
    int maxruns;
    int maxrun;
};
// The formats themselves set no bound; this one takes any puzzle made for
// people, and the file of any such puzzle stays within a puzzle file's
// MAXFILESIZE.
inline constexpr ReadLimits FOREIGN_LIMITS{200, 200, 200};

// Why a puzzle of this size and these lists lies beyond the limits, or
// nothing: the size, a list for every line, the count and the length of
// the runs of each ("row 3 has 21 numbers; at most 20 fit a line").
std::optional<std::string> limitproblem(int width, int height, const std::vector<Runs>& rows,
                                        const std::vector<Runs>& cols, const ReadLimits& limits);

// What a reader of the foreign formats found: its puzzles, or what is wrong
// and where ("line 4: ...").
struct ForeignRead {
    std::vector<Nonogram> puzzles;
    std::string error;

    bool ok() const { return error.empty(); }
};

// A title or an author as one line of UTF-8: every control character and
// line end becomes a blank, runs of blanks become one, the ends are trimmed,
// and a byte that is no part of a UTF-8 character (or U+FFFE or U+FFFF)
// becomes U+FFFD.
std::string plaintext(std::string_view text);

// The most characters of a title or an author read from another program's
// file: more than a page or a screen line shows, and a text of any length
// would cost its layout time and memory for nothing.
inline constexpr std::size_t MAXTEXTCHARS = 256;

// Cuts a plaintext() text to its first MAXTEXTCHARS characters, never inside
// one, and drops a blank left at the end: true when it was longer.
bool cuttext(std::string& text);

}  // namespace foreign
