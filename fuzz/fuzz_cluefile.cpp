// Reads any bytes as a clue file, then checks the board: size in range,
// author ended, no cell nor answer touched, only the board's lines read.
#include <cstdint>
#include <string>

#include "board_checks.h"
#include "files/cluefile.h"
#include "files/names.h"
#include "system/dosfile.h"

using namespace boards;
using namespace files;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file as its reader sees it.
    std::string text = plat::dos_text({reinterpret_cast<const char*>(data), size});

    patternboard();
    const Board before = board;
    FileResult result = parsenum(board, text);
    checkboard();
    check(result.title.size() <= MAXNAME);
    check(board.cell == before.cell);
    check(board.rowans == before.rowans && board.colans == before.colans);
    if (!result.ok()) {
        check(std::memcmp(&board, &before, sizeof board) == 0);
        return 0;
    }
    for (int r = board.rows; r < MAXLINE; ++r)
        check(board.rowclue[r] == before.rowclue[r]);
    for (int c = board.cols; c < MAXLINE; ++c)
        check(board.colclue[c] == before.colclue[c]);
    for (int r = 0; r < board.rows; ++r)
        for (auto slot : board.rowclue[r])
            check(slot <= 99);
    for (int c = 0; c < board.cols; ++c)
        for (auto slot : board.colclue[c])
            check(slot <= 99);
    return 0;
}
