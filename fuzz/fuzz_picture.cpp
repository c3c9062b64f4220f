// Reads any bytes as a picture file, then checks the board and that writing
// the board read and reading it again gives the same board.
#include <cstdint>
#include <string>
#include <string_view>

#include "board_checks.h"
#include "files/names.h"
#include "system/dosfile.h"
#include "files/picture.h"

using namespace boards;
using namespace files;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file as its reader sees it.
    std::string text = plat::dos_text({reinterpret_cast<const char*>(data), size});

    patternboard();
    const Board before = board;
    FileResult result = parsefile(board, text);
    checkboard();
    check(result.title.size() <= MAXNAME);
    check(board.rowclue == before.rowclue && board.colclue == before.colclue);
    check(board.rowans == before.rowans && board.colans == before.colans);
    if (!result.ok()) {
        check(std::memcmp(&board, &before, sizeof board) == 0);
        return 0;
    }
    for (int c = 0; c < MAXLINE; ++c)
        for (int r = 0; r < MAXLINE; ++r) {
            check(board.cell[c][r] <= 3);
            if (c >= board.cols || r >= board.rows)
                check(board.cell[c][r] == MARKED);
        }

    // An empty title would let the size line be read as the title.
    if (result.title.empty())
        return 0;
    const Board read = board;
    FileResult again = parsefile(board, picturetext(board, result.title));
    check(again.ok() && again.title == result.title);
    check(std::memcmp(&board, &read, sizeof board) == 0);
    return 0;
}
