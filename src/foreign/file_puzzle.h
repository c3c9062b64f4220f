// A puzzle as a file holds it, on its way from one file to another or into
// a program: the clues the nonogram world's formats share, and what tov's
// own files carry beside them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foreign/formats.h"
#include "foreign/nonogram.h"

namespace foreign {

struct FilePuzzle {
    PuzzleFormat format = PuzzleFormat::none;  // what it was read from
    Nonogram puzzle;               // texts in UTF-8; the goal when the picture is known
    // Read from one of tov's own files: its title line and author as they
    // stand (Shift-JIS), so that they pass to another of tov's files unchanged.
    bool fromtovarin = false;
    std::string title;
    std::string author;        // a saved game's is the game's own, which play mode shows
    std::string puzzleauthor;  // the puzzle file's own author: a saved game's puzzle's, else the same as author
    // The author was given anew after the file was read (puzzle.author, in
    // UTF-8): tov's files written take it from there, not from `author`.
    bool authorgiven = false;
    // A saved game: its puzzle, where it was found (as the host names it),
    // and its own size and cells row by row, 0 to 3; the cells are empty for
    // any other file.
    std::string puzzlefile;
    int gamecols = 0;
    int gamerows = 0;
    std::vector<std::uint8_t> game;
    std::vector<std::string> warnings;
};

}  // namespace foreign
