#include "foreign/tovarin_files.h"

#include <cstring>

#include "files/cluefile.h"
#include "files/names.h"
#include "files/picture.h"
#include "system/encoding.h"
#include "system/language.h"
#include "system/regular_file.h"
#include "system/terminal_text.h"

namespace foreign {

std::string fileproblem(const files::FileResult& result, const std::string& name)
{
    switch (result.status) {
    case files::FileStatus::ok: return {};
    case files::FileStatus::cannotopen:
        return plat::formatted(_("cannot open %s: %s"), name.c_str(), plat::read_failure(result.error).c_str());
    case files::FileStatus::badsize: return plat::formatted(_("%s: the board's size is not 0 to 80"), name.c_str());
    case files::FileStatus::notpuzzle:
        return plat::formatted(_("%s: no title and board size: not a puzzle file"), name.c_str());
    case files::FileStatus::toolarge: return plat::formatted(_("%s: larger than 1 MiB: not a puzzle file"), name.c_str());
    case files::FileStatus::badclue: return plat::formatted(_("%s: a clue number is negative"), name.c_str());
    case files::FileStatus::cannotwrite:
        return plat::formatted(_("cannot write %s: %s"), name.c_str(), std::strerror(result.error));
    }
    return plat::formatted(_("%s: cannot be read"), name.c_str());
}

files::FileResult loadpuzzlefile(boards::Board& target, const std::string& sjisname, std::int16_t kind)
{
    target = boards::Board{};
    return kind == files::KIND_PICTURE ? files::loadfile(target, sjisname) : files::loadnum(target, sjisname);
}

GamePuzzle loadgamepuzzle(boards::Board& target, const std::string& title, const std::string& sjisgame,
                          const std::string& gamename)
{
    GamePuzzle puzzle;
    std::string shown = plat::visible_utf8(plat::sjis_to_utf8_lossy(title));
    puzzle.kind = files::filekind(title);
    if (puzzle.kind != files::KIND_PICTURE && puzzle.kind != files::KIND_CLUES) {
        puzzle.error = plat::formatted(_("%s: the saved game names \"%s\", which is neither a picture file nor a clue "
                                         "file"),
                                       gamename.c_str(), shown.c_str());
        return puzzle;
    }
    puzzle.found = title;
    files::FileResult result = loadpuzzlefile(target, title, puzzle.kind);
    std::size_t slash = sjisgame.rfind('/');
    std::string beside = slash == std::string::npos ? title : sjisgame.substr(0, slash + 1) + title;
    if (result.status == files::FileStatus::cannotopen && !title.starts_with('/') && beside != title) {
        puzzle.found = beside;
        result = loadpuzzlefile(target, beside, puzzle.kind);
    }
    if (result.status == files::FileStatus::cannotopen)
        puzzle.error = plat::formatted(_("%s: cannot open its puzzle %s: %s"), gamename.c_str(), shown.c_str(),
                                       plat::read_failure(result.error).c_str());
    else if (!result.ok())
        puzzle.error = plat::formatted(_("%s: its puzzle %s"), gamename.c_str(), fileproblem(result, shown).c_str());
    return puzzle;
}

Runs runsofline(const boards::ClueLine& line)
{
    Runs runs;
    for (std::uint8_t slot : line) {
        if (slot == 0)
            break;
        runs.push_back(slot);
    }
    return runs;
}

}  // namespace foreign
