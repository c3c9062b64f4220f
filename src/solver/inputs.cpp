#include "solver/inputs.h"

#include <cerrno>
#include <cstring>

#include "board/board.h"
#include "files/names.h"
#include "files/picture.h"
#include "foreign/tovarin_files.h"
#include "system/dosfile.h"
#include "system/encoding.h"
#include "system/language.h"
#include "solver/text_formats.h"

namespace {

// Bytes tovsolve reads of a TAAI question file: a whole tournament's (1000
// puzzles) takes some 600 KB. Every puzzle read is kept until all are
// solved, and a puzzle of a few bytes takes some hundred, so the limit is
// not set higher than it needs to be.
constexpr std::size_t MAXTAAISIZE = 4u << 20;

// The puzzle as play mode holds it: the board's size and clue tables.
Puzzle puzzleofboard()
{
    Puzzle puzzle;
    puzzle.origin = Origin::tovfile;
    puzzle.width = board.cols;
    puzzle.height = board.rows;
    for (int r = 0; r < board.rows; ++r)
        puzzle.rows.push_back(runsofline(board.rowclue[r]));
    for (int c = 0; c < board.cols; ++c)
        puzzle.cols.push_back(runsofline(board.colclue[c]));
    puzzle.author = std::string(board.author.data());
    return puzzle;
}

// The board's cells as a picture: an odd state is a filled cell.
Picture cellsofboard()
{
    Picture picture = emptypicture(board.cols, board.rows);
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            picture.set(r, c, board.cell[c][r] & 1);
    return picture;
}

// Play mode keeps the first 20 runs of a line; the picture drawn then no
// longer fits the clues shown, which a maker needs to hear of.
std::vector<std::string> overfulllines()
{
    std::vector<std::string> lines;
    auto count = [](auto cellat, int length) {
        int runs = 0;
        for (int i = 0; i < length; ++i)
            if ((cellat(i) & 1) && (i == 0 || !(cellat(i - 1) & 1)))
                ++runs;
        return runs;
    };
    for (int r = 0; r < board.rows; ++r)
        if (count([r](int c) { return board.cell[c][r]; }, board.cols) > MAXCLUE)
            lines.push_back(plat::formatted(_("row %d"), r + 1));
    for (int c = 0; c < board.cols; ++c)
        if (count([c](int r) { return board.cell[c][r]; }, board.rows) > MAXCLUE)
            lines.push_back(plat::formatted(_("column %d"), c + 1));
    return lines;
}

// The puzzle of the picture file (clues derived from its cells) or clue
// file that the board holds.
Puzzle puzzleofpuzzlefile(std::int16_t kind, const std::string& title)
{
    std::vector<std::string> overfull;
    if (kind == KIND_PICTURE) {
        overfull = overfulllines();
        makecolclues();
        makerowclues();
    }
    Puzzle puzzle = puzzleofboard();
    puzzle.title = title;
    if (kind == KIND_PICTURE)
        puzzle.drawn = cellsofboard();
    for (const std::string& line : overfull)
        puzzle.warnings.push_back(
            plat::formatted(_("%s of the picture has more than 20 runs; the puzzle keeps its first 20"), line.c_str()));
    return puzzle;
}

// Reads a picture file or a clue file into the board and the puzzle.
FileResult readpuzzlefile(const std::string& sjisname, std::int16_t kind, Puzzle& puzzle)
{
    FileResult result = loadpuzzlefile(sjisname, kind);
    if (!result.ok())
        return result;
    puzzle = puzzleofpuzzlefile(kind, result.title);
    return result;
}

// A saved game's puzzle is the file its title names, or that name beside the
// saved game.
LoadResult loadsavedgame(const std::string& argument, const std::string& sjisname)
{
    LoadResult loaded;
    board = Board{};
    FileResult game = loadfile(sjisname);
    if (!game.ok())
        return {{}, fileproblem(game, argument)};
    std::string title = game.title;
    GamePuzzle found = loadgamepuzzle(title, sjisname, argument);
    if (!found.error.empty())
        return {{}, found.error};
    Puzzle puzzle = puzzleofpuzzlefile(found.kind, title);
    puzzle.name = argument;
    puzzle.title = title;
    loaded.puzzles.push_back(std::move(puzzle));
    return loaded;
}

LoadResult fromtext(const std::string& argument, std::size_t limit,
                    TextResult (*parse)(std::string_view, const std::string&))
{
    std::string text;
    int error = plat::read_bounded(argument, limit, text);
    if (error == EFBIG)
        return {{}, plat::formatted(_("%s: larger than %zu MiB: not a puzzle file"), argument.c_str(), limit >> 20)};
    if (error != 0)
        return {{}, plat::formatted(_("cannot open %s: %s"), argument.c_str(), std::strerror(error))};
    TextResult parsed = parse(text, argument);
    if (!parsed.ok())
        return {{}, argument + ": " + parsed.error};
    for (Puzzle& puzzle : parsed.puzzles) {
        puzzle.author = plat::utf8_to_sjis(puzzle.author).value_or(std::string());
        if (auto problem = limitproblem(puzzle))
            return {{}, puzzle.name + ": " + *problem};
    }
    return {std::move(parsed.puzzles), {}};
}

}  // namespace

LoadResult loadpuzzle(const std::string& argument)
{
    if (argument.size() >= 4 && argument.compare(argument.size() - 4, 4, ".non") == 0)
        return fromtext(argument, MAXFILESIZE, parsenon);
    std::string sjisname = plat::program_name(argument);
    if (sjisname.size() > MAXNAME)
        return {{}, plat::formatted(_("%s: the name is too long"), argument.c_str())};
    std::int16_t kind = filekind(sjisname);
    if (kind == KIND_SAVEDGAME)
        return loadsavedgame(argument, sjisname);
    if (kind != KIND_PICTURE && kind != KIND_CLUES)
        return {{}, plat::formatted(_("%s: not a puzzle file by its name (a picture .dat, saved game .gam, "
                                      "clue file .num, or .non)"),
                                    argument.c_str())};
    Puzzle puzzle;
    FileResult result = readpuzzlefile(sjisname, kind, puzzle);
    if (!result.ok())
        return {{}, fileproblem(result, argument)};
    puzzle.name = argument;
    return {{std::move(puzzle)}, {}};
}

LoadResult loadtaai(const std::string& argument) { return fromtext(argument, MAXTAAISIZE, parsetaai); }
