// tov's own files, read into a file puzzle and written from one through the
// program's own readers and writers, each on a board of its own.
#pragma once

#include <string>

#include "foreign/file_puzzle.h"
#include "foreign/formats.h"

namespace foreign {

// Reads a picture file, saved game or clue file. A saved game brings the
// puzzle its title names (looked for under that name, then beside the
// game), with the game's own cells beside it. Returns an error message, or
// nothing.
std::string readtovarin(const std::string& name, PuzzleFormat format, FilePuzzle& file);

// Writes the puzzle as a picture file (its goal must be known), a clue file
// or a saved game. The title line of a picture or clue file is the file's
// own name; a saved game's names its puzzle. Warnings go into the puzzle.
// Returns an error message, or nothing.
std::string writetovarin(FilePuzzle& file, const std::string& name, PuzzleFormat format);

}  // namespace foreign
