// "-" as a puzzle's file: standard input read whole as the puzzle a program
// reads, standard output written whole with the puzzle a program writes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foreign/file_puzzle.h"
#include "foreign/foreign_side.h"
#include "foreign/formats.h"
#include "foreign/puzzle_io.h"

namespace foreign {

// The name that stands for standard input or output.
inline constexpr std::string_view STREAM_NAME = "-";

// The kind whose own signature the bytes begin with or hold: a PNG or PBM
// image, an XML puzzle, a .non file; none for anything else (tov's own
// files carry none that tells a picture from a saved game).
PuzzleFormat sniffedformat(std::string_view bytes);

// The kind --from or --to names ("dat", ".NON", ...: an extension without
// or with its dot, in either case), or none.
PuzzleFormat formatnamed(const std::string& kind);

// The reader of --from or --to: it stores the kind a value names in
// `format`, or tells why the option cannot name it.
std::function<std::string(const std::string& option, const std::string& kind)> kindreader(PuzzleFormat& format);

// The puzzles standard input holds, read whole, in `format`, or when that is
// none in the kind its content's signature tells. Messages name it "-".
OpenedPuzzles openstdin(PuzzleFormat format, const ForeignSettings& settings = {});

// The own name a puzzle written to standard output in `format` is given,
// which tov's own files take as their title: `stem` (a file's name, whose
// folders and extension go) with the format's extension, or "puzzle" when
// the stem is no title tov reads back.
std::string streamfilename(const std::string& stem, PuzzleFormat format);

// Writes the puzzle to standard output in `format`: the bytes a file named
// `ownname` would get (tov's own files take that name as their title line).
// Returns an error message, or nothing.
std::string writestdout(FilePuzzle& puzzle, PuzzleFormat format, const std::string& ownname,
                        const ForeignSettings& settings = {});

}  // namespace foreign
