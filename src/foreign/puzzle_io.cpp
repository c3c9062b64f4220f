#include "foreign/puzzle_io.h"

#include <cerrno>
#include <cstring>

#include "foreign/tovarin_side.h"
#include "system/dosfile.h"
#include "system/encoding.h"
#include "system/language.h"
#include "system/regular_file.h"

namespace foreign {

OpenedPuzzles openpuzzle(const std::string& name, PuzzleFormat format, const ForeignSettings& settings)
{
    OpenedPuzzles opened;
    if (istovarin(format)) {
        FilePuzzle puzzle;
        opened.error = readtovarin(name, format, puzzle);
        if (opened.ok())
            opened.puzzles.push_back(std::move(puzzle));
        return opened;
    }
    std::string bytes;
    std::size_t limit = readlimit(format);
    if (int failure = plat::read_bounded(name, limit, bytes); failure == EFBIG)
        return {{}, plat::formatted(_("%s: larger than %zu MiB: not a puzzle file"), name.c_str(), limit >> 20)};
    else if (failure != 0)
        return {{}, plat::formatted(_("cannot open %s: %s"), name.c_str(), plat::read_failure(failure).c_str())};
    opened = readpuzzles(bytes, name, format, settings);
    if (!opened.ok())
        opened.error = name + ": " + opened.error;
    return opened;
}

OpenedPuzzles readpuzzles(std::string_view bytes, const std::string& name, PuzzleFormat format,
                          const ForeignSettings& settings)
{
    ForeignRead read = readforeign(bytes, name, format, settings);
    if (!read.ok())
        return {{}, read.error};
    OpenedPuzzles opened;
    for (Nonogram& clues : read.puzzles) {
        FilePuzzle puzzle;
        if (cuttext(clues.title))
            puzzle.warnings.push_back(plat::formatted(_("%s: the title is cut to its first %zu characters"),
                                                      name.c_str(), MAXTEXTCHARS));
        if (cuttext(clues.author))
            puzzle.warnings.push_back(plat::formatted(_("%s: the author is cut to its first %zu characters"),
                                                      name.c_str(), MAXTEXTCHARS));
        puzzle.format = format;
        puzzle.puzzle = std::move(clues);
        opened.puzzles.push_back(std::move(puzzle));
    }
    return opened;
}

std::string gamemismatch(const FilePuzzle& file, const std::string& name)
{
    const Nonogram& puzzle = file.puzzle;
    if (file.format != PuzzleFormat::savedgame || (file.gamecols == puzzle.width && file.gamerows == puzzle.height))
        return {};
    std::string shown = plat::sjis_to_utf8_lossy(file.title);
    return plat::formatted(_("%s: the game is %d x %d, its puzzle %s %d x %d"), name.c_str(), file.gamecols,
                           file.gamerows, shown.c_str(), puzzle.width, puzzle.height);
}

std::string writepuzzle(FilePuzzle& puzzle, const std::string& name, PuzzleFormat format,
                        const ForeignSettings& settings)
{
    if (istovarin(format))
        return writetovarin(puzzle, name, format);
    return writeforeign(puzzle, name, format, settings);
}

}  // namespace foreign
