#include "foreign/tovarin_side.h"

#include <cstring>

#include "board/board.h"
#include "files/cluefile.h"
#include "files/names.h"
#include "files/picture.h"
#include "foreign/tovarin_files.h"
#include "system/atomic_file.h"
#include "system/encoding.h"
#include "system/language.h"

namespace foreign {

namespace {

// Shift-JIS from a file as UTF-8; a byte that is no Shift-JIS becomes
// U+FFFD, with the warning `warning` (its "%s" the file's name).
std::string utf8of(const std::string& sjis, const char* warning, const std::string& name, FilePuzzle& file)
{
    if (auto text = plat::sjis_to_utf8(sjis))
        return *text;
    file.warnings.push_back(plat::formatted(plat::translated(warning), name.c_str()));
    return plat::sjis_to_utf8_lossy(sjis);
}

Picture pictureofboard(const boards::Board& grid)
{
    Picture picture = emptypicture(grid.cols, grid.rows);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c)
            picture.set(r, c, grid.cell[c][r] & 1);
    return picture;
}

// The puzzle a board holds after a picture file (its cells) or a clue file
// (its lists) was read.
Nonogram puzzleofboard(const boards::Board& grid, bool picture)
{
    if (picture)
        return nonogramof(pictureofboard(grid));
    Nonogram puzzle;
    puzzle.width = grid.cols;
    puzzle.height = grid.rows;
    for (int r = 0; r < grid.rows; ++r)
        puzzle.rows.push_back(runsofline(grid.rowclue[r]));
    for (int c = 0; c < grid.cols; ++c)
        puzzle.cols.push_back(runsofline(grid.colclue[c]));
    return puzzle;
}

std::string readsavedgame(const std::string& name, const std::string& sjisname, FilePuzzle& file)
{
    boards::Board saved{};
    files::FileResult game = files::loadfile(saved, sjisname);
    if (!game.ok())
        return fileproblem(game, name);
    std::string title = game.title;
    boards::Board grid;
    GamePuzzle found = loadgamepuzzle(grid, title, sjisname, name);
    if (!found.error.empty())
        return found.error;
    file.puzzle = puzzleofboard(grid, found.kind == files::KIND_PICTURE);
    file.puzzlefile = plat::host_name(found.found);
    file.title = title;
    // The game's author replaces the puzzle's, as it does in play mode.
    file.author = std::string(saved.author.data());
    file.puzzleauthor = std::string(grid.author.data());
    file.gamecols = saved.cols;
    file.gamerows = saved.rows;
    for (int r = 0; r < saved.rows; ++r)
        for (int c = 0; c < saved.cols; ++c)
            file.game.push_back(saved.cell[c][r]);
    return {};
}

}  // namespace

std::string readtovarin(const std::string& name, PuzzleFormat format, FilePuzzle& file)
{
    std::string sjisname = plat::program_name(name);
    if (sjisname.size() > files::MAXNAME)
        return plat::formatted(_("%s: the name is too long"), name.c_str());
    file.format = format;
    file.fromtovarin = true;
    if (format == PuzzleFormat::savedgame) {
        if (std::string error = readsavedgame(name, sjisname, file); !error.empty())
            return error;
    } else {
        boards::Board grid;
        std::int16_t kind = format == PuzzleFormat::picture ? files::KIND_PICTURE : files::KIND_CLUES;
        files::FileResult result = loadpuzzlefile(grid, sjisname, kind);
        if (!result.ok())
            return fileproblem(result, name);
        file.puzzle = puzzleofboard(grid, format == PuzzleFormat::picture);
        file.title = result.title;
        file.author = std::string(grid.author.data());
        file.puzzleauthor = file.author;
    }
    // Another program's title is the puzzle's name without tov's extension,
    // and without the folders it may have been saved from.
    file.puzzle.title = plaintext(utf8of(files::stripext(files::ownname(file.title)),
                                         N_("%s: the title holds bytes that are no Shift-JIS; each is written as U+FFFD"),
                                         name, file));
    file.puzzle.author = plaintext(utf8of(
        file.author, N_("%s: the author holds bytes that are no Shift-JIS; each is written as U+FFFD"), name, file));
    return {};
}

namespace {

// A UTF-8 text as Shift-JIS, character by character; one with no Shift-JIS
// form becomes "?".
std::string sjisof(std::string_view utf8, bool& replaced)
{
    std::string sjis;
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::string_view ch = utf8.substr(i, length);
        i += length;
        if (auto converted = plat::utf8_to_sjis(ch)) {
            sjis += *converted;
        } else {
            sjis += '?';
            replaced = true;
        }
    }
    return sjis;
}

std::string authorfor(FilePuzzle& file, const std::string& name)
{
    std::string author = file.author;
    bool fromutf8 = !file.fromtovarin || file.authorgiven;
    if (fromutf8) {
        bool replaced = false;
        author = sjisof(file.puzzle.author, replaced);
        if (replaced)
            file.warnings.push_back(
                plat::formatted(_("%s: the author \"%s\" has characters with no Shift-JIS form; each is written as \"?\""),
                                name.c_str(), file.puzzle.author.c_str()));
    }
    boards::AuthorText kept{};
    boards::setauthor(kept, author);
    std::string written(kept.data());
    if (written.size() < author.size())
        file.warnings.push_back(plat::formatted(_("%s: the author is cut to %d bytes: \"%s\""), name.c_str(),
                                                boards::MAXAUTHOR, plat::sjis_to_utf8_lossy(written).c_str()));
    if (std::size_t blank = written.find_first_of(" \t"); blank != std::string::npos && fromutf8)
        file.warnings.push_back(plat::formatted(_("%s: tov reads an author up to its first blank, so \"%s\" reads back "
                                                  "as \"%s\""),
                                                name.c_str(), plat::sjis_to_utf8_lossy(written).c_str(),
                                                plat::sjis_to_utf8_lossy(written.substr(0, blank)).c_str()));
    return written;
}

// The file's own name, without its folders: a saved game of it, written
// beside it, then finds it, and a file copied or mended under a new name
// names itself, never the file it was made from.
std::string titleline(const std::string& sjisname, const std::string& name, std::string& error)
{
    std::string title(files::ownname(sjisname));
    if (!files::readabletitle(title))
        error = plat::formatted(_("%s: the file's own name is its title, and a title is one word without blanks or "
                                  "control characters"),
                                name.c_str());
    return title;
}

std::string sizeproblem(const Nonogram& puzzle, const std::string& name)
{
    if (puzzle.width <= boards::MAXLINE && puzzle.height <= boards::MAXLINE)
        return {};
    return plat::formatted(_("%s: tov's files hold boards of at most 80 x 80, and the puzzle is %d x %d"), name.c_str(),
                           puzzle.width, puzzle.height);
}

// The lists as the board's clue tables: at most 20 runs a line, each at
// most 80 long. `where` names a line by its number: "row %d" or "column %d".
std::string fillclues(const std::vector<Runs>& lines, boards::ClueTable& table, const char* where, const std::string& name)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Runs& runs = lines[i];
        const std::string line = plat::formatted(plat::translated(where), static_cast<int>(i + 1));
        if (runs.size() > boards::MAXCLUE)
            return plat::formatted(_("%s: %s has %zu runs; a clue list holds at most 20"), name.c_str(), line.c_str(),
                                   runs.size());
        for (int run : runs)
            if (run > boards::MAXLINE)
                return plat::formatted(_("%s: %s has the run %d; tov's clue numbers are at most 80"), name.c_str(),
                                       line.c_str(), run);
        table[i].fill(0);
        for (std::size_t k = 0; k < runs.size(); ++k)
            table[i][k] = static_cast<std::uint8_t>(runs[k]);
    }
    return {};
}

}  // namespace

std::string writetovarin(FilePuzzle& file, const std::string& name, PuzzleFormat format)
{
    std::string sjisname = plat::program_name(name);
    if (sjisname.size() > files::MAXNAME)
        return plat::formatted(_("%s: the name is too long"), name.c_str());
    const Nonogram& puzzle = file.puzzle;
    if (std::string problem = sizeproblem(puzzle, name); !problem.empty())
        return problem;
    std::string error;
    std::string title;
    if (format == PuzzleFormat::savedgame) {
        // A saved game names the puzzle file it plays, as play mode writes it.
        if (!file.fromtovarin)
            return plat::formatted(_("%s: a saved game names the puzzle file it plays; write the puzzle as a picture "
                                     "file (.dat) or a clue file (.num) and play that with tov"),
                                   name.c_str());
        title = file.title;
    } else {
        title = titleline(sjisname, name, error);
        if (!error.empty())
            return error;
    }
    boards::Board grid{};
    grid.cols = static_cast<std::int16_t>(puzzle.width);
    grid.rows = static_cast<std::int16_t>(puzzle.height);
    std::string author = authorfor(file, name);
    boards::setauthor(grid.author, author);
    files::FileResult result;
    if (format == PuzzleFormat::clues) {
        error = fillclues(puzzle.rows, grid.rowclue, N_("row %d"), name);
        if (error.empty())
            error = fillclues(puzzle.cols, grid.colclue, N_("column %d"), name);
        if (!error.empty())
            return error;
        result = files::savenum(grid, sjisname, title);
    } else {
        for (int r = 0; r < puzzle.height; ++r)
            for (int c = 0; c < puzzle.width; ++c) {
                std::size_t at = static_cast<std::size_t>(r) * puzzle.width + c;
                if (format == PuzzleFormat::savedgame)
                    grid.cell[c][r] = file.game.empty() ? std::uint8_t(boards::EMPTY) : file.game[at];
                else
                    grid.cell[c][r] = puzzle.goal->at(r, c) ? boards::FILLED : boards::EMPTY;
            }
        result = files::savefile(grid, sjisname, title);
    }
    if (result.ok() && result.syncerror != 0)
        file.warnings.push_back(plat::unsynced_warning(name, result.syncerror));
    return fileproblem(result, name);
}

}  // namespace foreign
