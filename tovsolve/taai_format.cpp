// The TAAI tournament's question file: for each puzzle a line "$N", then one
// line of blank-separated clue numbers for every column (left to right) and
// then every row (top to bottom) of a square board.
#include "platform/terminal_text.h"
#include "text_formats.h"
#include "text_lines.h"

namespace {

bool fillpuzzle(const std::vector<Runs>& lists, Puzzle& puzzle, std::string& error)
{
    if (lists.size() % 2 != 0 || lists.size() / 2 > MAXSIDE) {
        error = std::to_string(lists.size()) + " clue lines; a square board of at most 80 needs an even number";
        return false;
    }
    int side = static_cast<int>(lists.size() / 2);
    puzzle.width = puzzle.height = side;
    puzzle.cols.assign(lists.begin(), lists.begin() + side);
    puzzle.rows.assign(lists.begin() + side, lists.end());
    if (auto problem = limitproblem(puzzle)) {
        error = *problem;
        return false;
    }
    return true;
}

}  // namespace

TextResult parsetaai(std::string_view text, const std::string& name)
{
    TextResult result;
    std::vector<std::string_view> lines = splitlines(text);
    std::vector<Runs> lists;
    Puzzle* current = nullptr;
    std::size_t startline = 0;
    auto finish = [&]() {
        if (!current)
            return true;
        if (fillpuzzle(lists, *current, result.error))
            return true;
        result.error = "line " + std::to_string(startline + 1) + ": " + current->name + ": " + result.error;
        return false;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = trim(lines[i]);
        if (line.empty())
            continue;
        if (line.front() == '$') {
            if (!finish())
                return result;
            result.puzzles.emplace_back();
            current = &result.puzzles.back();
            current->name = name + "#" + plat::excerpt(line.substr(1));
            startline = i;
            lists.clear();
            continue;
        }
        auto numbers = numbersof(line, "");
        if (!current || !numbers) {
            result.error = "line " + std::to_string(i + 1) + ": \"" + plat::excerpt(line) + "\" is no clue line";
            result.puzzles.clear();
            return result;
        }
        Runs runs = *numbers;
        if (runs.size() == 1 && runs[0] == 0)
            runs.clear();
        lists.push_back(runs);
    }
    if (!finish() || result.puzzles.empty()) {
        if (result.error.empty())
            result.error = "no puzzle in the file";
        result.puzzles.clear();
    }
    return result;
}
