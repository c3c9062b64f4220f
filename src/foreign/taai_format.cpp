#include "foreign/taai_format.h"

#include <utility>

#include "foreign/text_lines.h"
#include "system/language.h"
#include "system/terminal_text.h"

namespace foreign {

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

TaaiReader::TaaiReader(std::string name, const ReadLimits& limits) : name_(std::move(name)), limits_(limits) {}

std::optional<Nonogram> TaaiReader::finish()
{
    std::optional<Nonogram> done = std::exchange(current_, std::nullopt);
    std::string problem;
    if (fillpuzzle(lists_, limits_, *done, problem))
        return done;
    error_ = plat::formatted(_("line %ld: %s"), static_cast<long>(startline_),
                             (name_ + "#" + done->id + ": " + problem).c_str());
    return std::nullopt;
}

std::optional<Nonogram> TaaiReader::line(std::string_view text)
{
    if (!ok())
        return std::nullopt;
    ++lines_;
    std::string_view line = trim(text);
    if (line.empty())
        return std::nullopt;
    if (line.front() == '$') {
        std::optional<Nonogram> done;
        if (current_ && !(done = finish()))
            return std::nullopt;
        current_.emplace();
        current_->id = plat::excerpt(line.substr(1));
        startline_ = lines_;
        any_ = true;
        lists_.clear();
        return done;
    }
    auto numbers = numbersof(line, "");
    if (!current_ || !numbers) {
        error_ = plat::formatted(_("line %ld: \"%s\" is no clue line"), static_cast<long>(lines_),
                                 plat::excerpt(line).c_str());
        return std::nullopt;
    }
    Runs runs = std::move(*numbers);
    if (runs.size() == 1 && runs[0] == 0)
        runs.clear();
    lists_.push_back(std::move(runs));
    return std::nullopt;
}

std::optional<Nonogram> TaaiReader::end()
{
    if (!ok())
        return std::nullopt;
    if (!any_) {
        error_ = _("no puzzle in the file");
        return std::nullopt;
    }
    if (!current_)
        return std::nullopt;
    return finish();
}

ForeignRead readtaai(std::string_view text, const std::string& name, const ReadLimits& limits)
{
    ForeignRead result;
    TaaiReader reader(name, limits);
    for (std::string_view line : splitlines(text)) {
        if (std::optional<Nonogram> done = reader.line(line))
            result.puzzles.push_back(std::move(*done));
        if (!reader.ok())
            return {{}, reader.error()};
    }
    std::optional<Nonogram> last = reader.end();
    if (!reader.ok())
        return {{}, reader.error()};
    result.puzzles.push_back(std::move(*last));
    return result;
}

}  // namespace foreign
