// Opening any puzzle file and writing any: tov's own three kinds, the other
// programs' formats and TAAI's question file, each as its format says. Every
// program reads and writes puzzles through these two; which formats each
// takes is the program's choice, made by the FormatSet it tells names by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foreign/file_puzzle.h"
#include "foreign/foreign_side.h"
#include "foreign/formats.h"

namespace foreign {

struct OpenedPuzzles {
    std::vector<FilePuzzle> puzzles;  // one, or a TAAI file's every puzzle
    std::string error;                // empty when read; else the message, naming the file

    bool ok() const { return error.empty(); }
};

// Reads the file `name` in `format` (any but the preview and none).
OpenedPuzzles openpuzzle(const std::string& name, PuzzleFormat format, const ForeignSettings& settings = {});
// The same for one of the other programs' formats or TAAI's held in
// `bytes`; the error names no file.
OpenedPuzzles readpuzzles(std::string_view bytes, const std::string& name, PuzzleFormat format,
                          const ForeignSettings& settings = {});

// Why a saved game read does not fit its puzzle (their sizes differ), or
// nothing; any other file always fits. A program that carries the game's
// cells on refuses such a game.
std::string gamemismatch(const FilePuzzle& puzzle, const std::string& name);

// Writes the puzzle under `name` in `format` (any of tov's kinds or the
// other programs' formats). Warnings go into the puzzle. Returns an error
// message, or nothing.
std::string writepuzzle(FilePuzzle& puzzle, const std::string& name, PuzzleFormat format,
                        const ForeignSettings& settings = {});

}  // namespace foreign
