#include "solver/output_file.h"

#include <cstring>
#include <optional>

#include "board/board.h"
#include "files/names.h"
#include "files/picture.h"
#include "system/atomic_file.h"
#include "system/encoding.h"
#include "system/language.h"

std::string writesolution(const Puzzle& puzzle, const Picture& picture, const std::string& path,
                          std::string& warning)
{
    warning.clear();
    std::string sjispath = plat::program_name(path);
    if (sjispath.size() > MAXNAME)
        return plat::formatted(_("%s: the name is too long"), path.c_str());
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
        return plat::formatted(_("cannot write %s: a blank or a control character in its name would make a title "
                                 "line that cannot be read back"),
                               path.c_str());
    FileResult result = savefile(sjispath, *title);
    if (!result.ok())
        return plat::formatted(_("cannot write %s: %s"), path.c_str(),
                               result.error ? std::strerror(result.error) : _("bad board size"));
    if (result.syncerror != 0)
        warning = plat::unsynced_warning(path, result.syncerror);
    return {};
}
