#include "puzzles/puzzle_of_file.h"

#include <algorithm>

#include "system/encoding.h"
#include "system/language.h"

namespace puzzles {

namespace {

// Keeps the first MAXRUNS runs of each line; `where` names a line by its
// number. Adds the name of each line cut to `cut`.
void keep_first_runs(std::vector<foreign::Runs>& lines, const char* where, std::vector<std::string>& cut)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() <= MAXRUNS)
            continue;
        lines[i].resize(MAXRUNS);
        cut.push_back(plat::formatted(plat::translated(where), static_cast<int>(i + 1)));
    }
}

// Lines named in the warning about lines cut short; a large picture drawn
// finely may cut dozens.
constexpr std::size_t NAMED_LINES = 5;

// One warning for all the lines cut short, naming the first few.
std::optional<std::string> cut_warning(const std::vector<std::string>& cut)
{
    if (cut.empty())
        return std::nullopt;
    if (cut.size() == 1)
        return plat::formatted(_("%s of the picture has more than 20 runs; the puzzle keeps its first 20"),
                               cut.front().c_str());
    std::string named;
    for (std::size_t i = 0; i < std::min(cut.size(), NAMED_LINES); ++i)
        named += (i == 0 ? "" : ", ") + cut[i];
    if (cut.size() > NAMED_LINES)
        named += ", ...";
    return plat::formatted(plat::translated_plural("%zu line of the picture has more than 20 runs (%s); the puzzle "
                                                   "keeps the first 20 of each",
                                                   "%zu lines of the picture have more than 20 runs (%s); the puzzle "
                                                   "keeps the first 20 of each",
                                                   cut.size()),
                           cut.size(), named.c_str());
}

}  // namespace

Puzzle puzzle_of_file(const foreign::FilePuzzle& file, const std::string& name)
{
    const foreign::Nonogram& clues = file.puzzle;
    Puzzle puzzle;
    puzzle.name = file.format == foreign::PuzzleFormat::taai ? name + "#" + clues.id
                  : clues.place > 0                ? name + "#" + std::to_string(clues.place)
                                                   : name;
    puzzle.width = clues.width;
    puzzle.height = clues.height;
    puzzle.rows = clues.rows;
    puzzle.cols = clues.cols;
    // What the reader told of the puzzle's texts (a title or an author cut
    // short, a byte no character) goes with it, without the file's name,
    // which the program puts before every warning of the puzzle.
    const std::string named = name + ": ";
    for (const std::string& warning : file.warnings)
        puzzle.warnings.push_back(warning.starts_with(named) ? warning.substr(named.size()) : warning);
    if (!file.fromtovarin) {
        puzzle.origin = Origin::text;
        puzzle.title = clues.title;
        puzzle.author = plat::utf8_to_sjis(clues.author).value_or(std::string());
        puzzle.shown_author = clues.author;
        puzzle.goal = clues.goal;
        return puzzle;
    }
    puzzle.origin = Origin::tovfile;
    puzzle.title = file.title;
    puzzle.author = file.puzzleauthor;
    puzzle.shown_author = plat::sjis_to_utf8_lossy(puzzle.author);
    if (clues.goal) {
        puzzle.drawn = clues.goal;
        std::vector<std::string> cut;
        keep_first_runs(puzzle.rows, N_("row %d"), cut);
        keep_first_runs(puzzle.cols, N_("column %d"), cut);
        if (auto warning = cut_warning(cut))
            puzzle.warnings.push_back(*warning);
    }
    return puzzle;
}

std::optional<std::string> overlong_warning(const foreign::Picture& picture)
{
    foreign::Nonogram clues = foreign::nonogramof(picture);
    std::vector<std::string> cut;
    keep_first_runs(clues.rows, N_("row %d"), cut);
    keep_first_runs(clues.cols, N_("column %d"), cut);
    return cut_warning(cut);
}

}  // namespace puzzles
