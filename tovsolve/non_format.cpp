// The .non format: "width N", "height N", then "rows" and "columns" each
// followed by one clue list a line, numbers separated by commas, "0" for an
// empty line. Other keys (title, by, goal, catalogue, ...) say nothing about
// the clues and are passed over.
#include <charconv>

#include "platform/terminal_text.h"
#include "text_formats.h"
#include "text_lines.h"

namespace {

struct NonReader {
    std::vector<std::string_view> lines;
    std::size_t next = 0;
    std::string error;

    bool fail(std::size_t line, const std::string& what)
    {
        error = "line " + std::to_string(line + 1) + ": " + what;
        return false;
    }

    // The next `count` lines that are not blank, as clue lists.
    bool readlists(int count, const char* kind, std::vector<Runs>& lists)
    {
        while (static_cast<int>(lists.size()) < count) {
            while (next < lines.size() && trim(lines[next]).empty())
                ++next;
            if (next >= lines.size())
                return fail(next - 1, "the file ends after " + std::to_string(lists.size()) + " of " +
                                          std::to_string(count) + " " + kind + " lists");
            std::string_view text = trim(lines[next]);
            auto numbers = numbersof(text, ",");
            if (!numbers || numbers->empty())
            {
                std::string what = "\"" + plat::excerpt(text);
                what.append("\" is no clue list (").append(kind).append(" ");
                what.append(std::to_string(lists.size() + 1)).append(" of ").append(std::to_string(count)).append(")");
                return fail(next, what);
            }
            Runs runs = *numbers;
            if (runs.size() == 1 && runs[0] == 0)
                runs.clear();
            for (int run : runs)
                if (run < 1 || run > MAXRUNLENGTH)
                    return fail(next, "the number " + std::to_string(run) + " is no run length (1 to 99)");
            if (runs.size() > MAXRUNS)
                return fail(next, std::to_string(runs.size()) + " numbers; at most 20 fit a line");
            lists.push_back(runs);
            ++next;
        }
        // A list line after the last one the size asks for is one too many,
        // not something to pass over: the puzzle would lose it unseen.
        while (next < lines.size() && trim(lines[next]).empty())
            ++next;
        std::string_view after = next < lines.size() ? trim(lines[next]) : std::string_view();
        if (!after.empty() && after.front() >= '0' && after.front() <= '9') {
            const char* side = std::string_view(kind) == "row" ? "height" : "width";
            return fail(next, std::string("more ") + kind + " lists than the " + side + " " + std::to_string(count));
        }
        return true;
    }
};

std::string_view keyof(std::string_view line)
{
    std::size_t end = line.find_first_of(" \t");
    return line.substr(0, end);
}

// Text after the key with its quotes removed.
std::string valueof(std::string_view line)
{
    std::string_view key = keyof(line);
    std::string_view value = trim(line.substr(key.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

}  // namespace

TextResult parsenon(std::string_view text, const std::string& name)
{
    NonReader in;
    in.lines = splitlines(text);
    Puzzle puzzle;
    puzzle.name = name;
    puzzle.origin = Origin::text;
    bool haswidth = false, hasheight = false, hasrows = false, hascols = false;
    TextResult result;
    auto failed = [&] {
        result.error = in.error;
        return result;
    };
    while (in.next < in.lines.size()) {
        std::size_t at = in.next++;
        std::string_view line = trim(in.lines[at]);
        if (line.empty() || line.front() == '#')
            continue;
        std::string_view key = keyof(line);
        if (key == "width" || key == "height") {
            bool& seen = key == "width" ? haswidth : hasheight;
            if (seen) {
                in.fail(at, std::string(key) + " is given twice");
                return failed();
            }
            std::string value = valueof(line);
            int number = -1;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (error != std::errc() || end != value.data() + value.size() || value.empty() || number < 0) {
                in.fail(at, std::string(key) + " \"" + plat::excerpt(value) + "\" is no number");
                return failed();
            }
            if (number > MAXSIDE) {
                in.fail(at, std::string(key) + " " + value + " is more than 80");
                return failed();
            }
            (key == "width" ? puzzle.width : puzzle.height) = number;
            seen = true;
        } else if (key == "rows" || key == "columns") {
            bool isrows = key == "rows";
            if (isrows ? hasrows : hascols) {
                in.fail(at, std::string(key) + " are given twice");
                return failed();
            }
            if (!(isrows ? hasheight : haswidth)) {
                in.fail(at, std::string(key) + " come before the " + (isrows ? "height" : "width"));
                return failed();
            }
            if (!in.readlists(isrows ? puzzle.height : puzzle.width, isrows ? "row" : "column",
                              isrows ? puzzle.rows : puzzle.cols))
                return failed();
            (isrows ? hasrows : hascols) = true;
        } else if (key == "by") {
            puzzle.author = valueof(line);
        } else if (key == "title") {
            puzzle.title = valueof(line);
        }
    }
    for (auto [present, what] : {std::pair{haswidth, "width"}, std::pair{hasheight, "height"},
                                 std::pair{hasrows, "rows"}, std::pair{hascols, "columns"}})
        if (!present) {
            result.error = std::string("no ") + what + " given";
            return result;
        }
    result.puzzles.push_back(std::move(puzzle));
    return result;
}
