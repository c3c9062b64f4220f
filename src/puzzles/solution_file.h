// Writing a solution in the kind its name says.
#pragma once

#include <string>
#include <vector>

#include "foreign/formats.h"
#include "puzzles/puzzle.h"
#include "system/expected.h"

namespace puzzles {

// The file is of the kind its name says (a picture, a clue file, .non,
// .xml, .png or .pbm), a picture when the name says none. In tov's own
// files the title line is the file's own name without its folders, so that a
// game saved from it finds this picture, not the puzzle it was made from;
// the author is the puzzle's. A .non or XML file holds the puzzle's title
// (one of tov's own files' without folders and extension) and its author. Fails with the message to show;
// `warnings` tell of what the file could not hold as it was and of a file
// written whose folder could not be synced.
// "-" is standard output, in the kind `to` names (a picture when none).
plat::Expected<void, std::string> write_solution(const Puzzle& puzzle, const foreign::Picture& picture, const std::string& path,
                                                 std::vector<std::string>& warnings,
                                                 foreign::PuzzleFormat to = foreign::PuzzleFormat::none);

// Why `path`, given with `option` (-o, --fix), cannot hold a solution (it
// names a saved game, or "-" is given --to=gam), as the error; nothing when
// it can.
plat::Expected<void, std::string> solution_problem(const std::string& option, const std::string& path,
                                                   foreign::PuzzleFormat to = foreign::PuzzleFormat::none);

}  // namespace puzzles
