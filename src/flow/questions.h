// The questions after editing: the picture's name and author, saving, printing.
#pragma once

#include <string>
#include <string_view>

// When `name` is empty: a typed name with ".dat", and the author typed into
// the board. Otherwise nothing changes.
void askname(std::string& name);
// 0 when the user wants the board saved (Y or y), 1 otherwise. Dims the
// drawing first.
int asksave();
// On Y or y blanks the cells and runs the print program named by `arg` from
// its third character on, in this program's place. Returns when the user
// declines or no program is named.
void askprint(std::string_view arg);
