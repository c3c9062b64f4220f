// The questions after editing: the picture's name and author, saving (and
// the name again when a save did not happen), printing.
#pragma once

#include <string>
#include <string_view>

namespace flow {

// When `name` is empty: a typed name with ".dat", and the author typed into
// the board. Otherwise nothing changes.
void askname(std::string& name);
// The name typed at the file name prompt with `extension` added, asked
// after a save under another name did not happen. An empty answer gives up:
// the program ends with status 1.
std::string askothername(std::string_view extension);
// True when the user answers Y or y to replacing the file `path`.
bool askreplace(std::string_view path);
// 0 when the user wants the board saved (Y or y), 1 otherwise. Dims the
// drawing first.
int asksave();
// The file that holds the puzzle the screen shows: set by the mode once a
// file does (the puzzle played, the picture saved), empty while none does.
extern std::string shownpuzzle;

// On Y or y blanks the cells and runs the print program named by `arg` from
// its third character on, in this program's place, naming `shownpuzzle` to
// it. Returns when the user declines or no program is named.
void askprint(std::string_view arg);

}  // namespace flow
