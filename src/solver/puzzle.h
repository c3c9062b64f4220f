// The clue model every solver part works on: a board's size and the run
// lengths of its rows and columns, with where the puzzle came from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foreign/file_puzzle.h"
#include "foreign/nonogram.h"

// Where a puzzle came from: the title of one of tov's own files is its
// Shift-JIS title line, a text format's is UTF-8.
enum class Origin { tovfile, text };

struct Puzzle {
    std::string name;    // as shown before the verdict (UTF-8)
    std::string title;   // Shift-JIS title line of the puzzle's own file, else the text format's (UTF-8)
    std::string author;  // Shift-JIS
    std::string shownauthor;  // UTF-8, every character the file holds, as a page shows it
    Origin origin = Origin::text;
    int width = 0;
    int height = 0;
    std::vector<Runs> rows;  // top to bottom
    std::vector<Runs> cols;  // left to right
    std::vector<std::string> warnings;
    std::optional<Picture> drawn;  // a picture file's own cells, its clues' source
    std::optional<Picture> goal;   // the picture a .non file gives as its solution
};

// The puzzle whose clues the picture gives, with no cap on runs a line.
Puzzle cluesof(const Picture& picture);
// The same, with the picture kept as a solution the solver need not find.
Puzzle drawnpuzzle(const Picture& picture);
bool satisfies(const Picture& picture, const Puzzle& puzzle);

// The puzzle a file held, named `name` (a TAAI puzzle `name`, "#" and its
// number). One of tov's own files keeps its title and author in Shift-JIS,
// and a picture file (or the saved game of one) its cells as drawn, with no
// more than MAXRUNS runs a line, as play mode shows them; each line cut
// short is told in a warning. Another format's author becomes Shift-JIS
// (none when it holds a character Shift-JIS has not); `shownauthor` keeps it
// whole.
Puzzle puzzleoffile(const FilePuzzle& file, const std::string& name);
// The warning puzzleoffile gives for a picture with lines of more than
// MAXRUNS runs, or nothing.
std::optional<std::string> overlongwarning(const Picture& picture);

inline constexpr int MAXSIDE = 80;
inline constexpr int MAXRUNS = 20;
inline constexpr int MAXRUNLENGTH = 99;
// What the solver takes, and so what its readers of other formats accept.
inline constexpr ReadLimits TOVSOLVE_LIMITS{MAXSIDE, MAXRUNS, MAXRUNLENGTH};

// Why the puzzle lies beyond what the program can hold, or nothing.
std::optional<std::string> limitproblem(const Puzzle& puzzle);
