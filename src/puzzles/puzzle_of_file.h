// A puzzle as a file holds it made into the puzzle record: its clues, its
// texts in the encodings the programs show them in, and a picture file's
// lines cut to what play mode shows.
#pragma once

#include <optional>
#include <string>

#include "foreign/file_puzzle.h"
#include "puzzles/puzzle.h"

namespace puzzles {

// The puzzle a file held, named `name` (a TAAI puzzle `name`, "#" and its
// number). One of tov's own files keeps its title and author in Shift-JIS,
// and a picture file (or the saved game of one) its cells as drawn, with no
// more than MAXRUNS runs a line, as play mode shows them; each line cut
// short is told in a warning. Another format's author becomes Shift-JIS
// (none when it holds a character Shift-JIS has not); `shown_author` keeps it
// whole.
Puzzle puzzle_of_file(const foreign::FilePuzzle& file, const std::string& name);
// The warning puzzle_of_file gives for a picture with lines of more than
// MAXRUNS runs, or nothing.
std::optional<std::string> overlong_warning(const foreign::Picture& picture);

}  // namespace puzzles
