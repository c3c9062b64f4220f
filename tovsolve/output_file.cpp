#include "output_file.h"

#include <cstring>
#include <optional>

#include "board/board.h"
#include "files/names.h"
#include "files/picture.h"
#include "platform/encoding.h"

std::string writesolution(const Puzzle& puzzle, const Picture& picture, const std::string& path)
{
    std::string sjispath = plat::program_name(path);
    if (sjispath.size() > MAXNAME)
        return path + ": the name is too long";
    board = Board{};
    board.cols = static_cast<std::int16_t>(picture.width);
    board.rows = static_cast<std::int16_t>(picture.height);
    for (int r = 0; r < picture.height; ++r)
        for (int c = 0; c < picture.width; ++c)
            board.cell[c][r] = picture.at(r, c) ? FILLED : EMPTY;
    setauthor(board.author, puzzle.author);
    std::optional<std::string> title =
        puzzle.origin == Origin::tovfile && !puzzle.title.empty() ? puzzle.title : titlefor(sjispath);
    if (!title)
        return "cannot write " + path + ": a blank or a control character in its name would make a title line "
               "that cannot be read back";
    FileResult result = savefile(sjispath, *title);
    if (!result.ok())
        return "cannot write " + path + ": " + (result.error ? std::strerror(result.error) : "bad board size");
    return {};
}
