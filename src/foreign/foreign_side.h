// The other programs' formats, read from their bytes and written from a file
// puzzle, and how they are read and written.
#pragma once

#include <string>
#include <string_view>

#include "foreign/file_puzzle.h"
#include "foreign/formats.h"
#include "foreign/nonogram.h"

namespace foreign {

// How puzzles are read and written; 0 or -1 where not given, for the
// default.
struct ForeignSettings {
    int index = 0;       // the puzzle of an XML set (0: the first, or every one with wholeset)
    bool wholeset = false;
    int fitwidth = 0;    // images larger than fitwidth x fitheight are scaled down
    int fitheight = 0;
    int threshold = -1;  // below it a pixel is filled (-1: 128)
    int scale = 0;       // pixels a cell of an image written (0: 8)
    int cell = 0;        // pixels a cell of an image read (0: found from the image)
    ReadLimits limits = FOREIGN_LIMITS;  // what the readers of clue texts accept
};

// Bytes read at most of a file in one of the other programs' formats.
std::size_t readlimit(PuzzleFormat format);

// The puzzles of a .non file, an XML puzzle (puzzle --index of a set), an
// image (by --threshold and --fit) or a TAAI question file (each puzzle's
// id its number) held in `bytes`; the error says what is wrong without the
// file's name.
ForeignRead readforeign(std::string_view bytes, const std::string& name, PuzzleFormat format,
                        const ForeignSettings& settings);

// Writes the puzzle as a .non file, an XML puzzle or an image (its goal must
// be known; --scale pixels a cell). Returns an error message, or nothing; a
// file written whose folder could not be synced adds a warning to the puzzle.
std::string writeforeign(FilePuzzle& file, const std::string& name, PuzzleFormat format,
                         const ForeignSettings& settings);

}  // namespace foreign
