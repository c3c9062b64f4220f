#include "foreign/tovarin_files.h"

#include <cstring>

#include "files/cluefile.h"
#include "files/names.h"
#include "files/picture.h"
#include "platform/encoding.h"
#include "platform/terminal_text.h"

std::string fileproblem(const FileResult& result, const std::string& name)
{
    switch (result.status) {
    case FileStatus::ok: return {};
    case FileStatus::cannotopen: return "cannot open " + name + ": " + std::strerror(result.error);
    case FileStatus::badsize: return name + ": the board's size is not 0 to 80";
    case FileStatus::notpuzzle: return name + ": no title and board size: not a puzzle file";
    case FileStatus::toolarge: return name + ": larger than 1 MiB: not a puzzle file";
    case FileStatus::badclue: return name + ": a clue number is negative";
    case FileStatus::cannotwrite: return "cannot write " + name + ": " + std::strerror(result.error);
    }
    return name + ": cannot be read";
}

FileResult loadpuzzlefile(const std::string& sjisname, std::int16_t kind)
{
    board = Board{};
    return kind == KIND_PICTURE ? loadfile(sjisname) : loadnum(sjisname);
}

GamePuzzle loadgamepuzzle(const std::string& title, const std::string& sjisgame, const std::string& gamename)
{
    GamePuzzle puzzle;
    std::string shown = plat::visible(plat::sjis_to_utf8_lossy(title));
    puzzle.kind = filekind(title);
    if (puzzle.kind != KIND_PICTURE && puzzle.kind != KIND_CLUES) {
        puzzle.error = gamename + ": the saved game names \"" + shown + "\", which is neither a picture file nor a clue file";
        return puzzle;
    }
    puzzle.found = title;
    FileResult result = loadpuzzlefile(title, puzzle.kind);
    std::size_t slash = sjisgame.rfind('/');
    std::string beside = slash == std::string::npos ? title : sjisgame.substr(0, slash + 1) + title;
    if (result.status == FileStatus::cannotopen && !title.starts_with('/') && beside != title) {
        puzzle.found = beside;
        result = loadpuzzlefile(beside, puzzle.kind);
    }
    if (result.status == FileStatus::cannotopen)
        puzzle.error = gamename + ": cannot open its puzzle " + shown + ": " + std::strerror(result.error);
    else if (!result.ok())
        puzzle.error = gamename + ": its puzzle " + fileproblem(result, shown);
    return puzzle;
}

Runs runsofline(const ClueLine& line)
{
    Runs runs;
    for (std::uint8_t slot : line) {
        if (slot == 0)
            break;
        runs.push_back(slot);
    }
    return runs;
}
