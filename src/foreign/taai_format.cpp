#include "foreign/taai_format.h"

#include "foreign/text_lines.h"
#include "system/language.h"
#include "system/terminal_text.h"

namespace {

bool fillpuzzle(const std::vector<Runs>& lists, const ReadLimits& limits, Nonogram& puzzle, std::string& error)
{
    if (lists.empty()) {
        error = _("no clue lines: a board of 0 x 0");
        return false;
    }
    if (lists.size() % 2 != 0 || lists.size() / 2 > static_cast<std::size_t>(limits.maxside)) {
        error = plat::formatted(_("%zu clue lines; a square board of at most %d needs an even number"), lists.size(),
                                limits.maxside);
        return false;
    }
    int side = static_cast<int>(lists.size() / 2);
    puzzle.width = puzzle.height = side;
    puzzle.cols.assign(lists.begin(), lists.begin() + side);
    puzzle.rows.assign(lists.begin() + side, lists.end());
    if (auto problem = limitproblem(puzzle.width, puzzle.height, puzzle.rows, puzzle.cols, limits)) {
        error = *problem;
        return false;
    }
    return true;
}

}  // namespace

ForeignRead readtaai(std::string_view text, const std::string& name, const ReadLimits& limits)
{
    ForeignRead result;
    std::vector<std::string_view> lines = splitlines(text);
    std::vector<Runs> lists;
    Nonogram* current = nullptr;
    std::size_t startline = 0;
    auto finish = [&]() {
        if (!current)
            return true;
        if (fillpuzzle(lists, limits, *current, result.error))
            return true;
        result.error = plat::formatted(_("line %ld: %s"), static_cast<long>(startline + 1),
                                       (name + "#" + current->id + ": " + result.error).c_str());
        return false;
    };
    auto failed = [&]() {
        result.puzzles.clear();
        return result;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = trim(lines[i]);
        if (line.empty())
            continue;
        if (line.front() == '$') {
            if (!finish())
                return failed();
            result.puzzles.emplace_back();
            current = &result.puzzles.back();
            current->id = plat::excerpt(line.substr(1));
            startline = i;
            lists.clear();
            continue;
        }
        auto numbers = numbersof(line, "");
        if (!current || !numbers) {
            result.error = plat::formatted(_("line %ld: \"%s\" is no clue line"), static_cast<long>(i + 1),
                                           plat::excerpt(line).c_str());
            return failed();
        }
        Runs runs = *numbers;
        if (runs.size() == 1 && runs[0] == 0)
            runs.clear();
        lists.push_back(runs);
    }
    if (!finish() || result.puzzles.empty()) {
        if (result.error.empty())
            result.error = _("no puzzle in the file");
        return failed();
    }
    return result;
}
