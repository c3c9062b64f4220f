// tov's own files as the companion programs read them: through the
// program's readers into a board of their own, a saved game's puzzle found
// as play mode finds it, and what went wrong told in words.
#pragma once

#include <cstdint>
#include <string>

#include "board/board.h"
#include "files/result.h"
#include "foreign/nonogram.h"

namespace foreign {

// What a failed read or write of `name` tells its user ("cannot open
// bird.dat: No such file or directory").
std::string fileproblem(const files::FileResult& result, const std::string& name);

// Reads a picture file (KIND_PICTURE) or a clue file (KIND_CLUES) into a
// fresh board.
files::FileResult loadpuzzlefile(boards::Board& target, const std::string& sjisname, std::int16_t kind);

struct GamePuzzle {
    std::int16_t kind = 0;  // KIND_PICTURE or KIND_CLUES
    std::string found;      // the name it was read under (Shift-JIS)
    std::string error;      // empty when read
};

// Reads into a fresh board the puzzle that a saved game's title names, a
// picture file or a clue file: under the title, and when that cannot be
// opened, beside the game `sjisgame`. `gamename` is the game as messages
// name it.
GamePuzzle loadgamepuzzle(boards::Board& target, const std::string& title, const std::string& sjisgame,
                          const std::string& gamename);

// The runs of a clue line of the board: up to its 0, or all 20.
Runs runsofline(const boards::ClueLine& line);

}  // namespace foreign
