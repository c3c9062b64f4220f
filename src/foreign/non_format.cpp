#include "foreign/non_format.h"

#include <charconv>

#include "foreign/text_lines.h"
#include "system/language.h"
#include "system/terminal_text.h"

namespace foreign {

namespace {

struct NonReader {
    std::vector<std::string_view> lines;
    std::size_t next = 0;
    ReadLimits limits;
    std::string error;

    bool fail(std::size_t line, const std::string& what)
    {
        error = plat::formatted(_("line %ld: %s"), static_cast<long>(line + 1), what.c_str());
        return false;
    }

    // The next `count` lines that are not blank, as clue lists of rows or
    // of columns.
    bool readlists(int count, bool rows, std::vector<Runs>& lists)
    {
        while (static_cast<int>(lists.size()) < count) {
            while (next < lines.size() && trim(lines[next]).empty())
                ++next;
            if (next >= lines.size())
                return fail(next - 1, plat::formatted(rows ? _("the file ends after %zu of %d row lists")
                                                           : _("the file ends after %zu of %d column lists"),
                                                      lists.size(), count));
            std::string_view text = trim(lines[next]);
            auto numbers = numbersof(text, ",");
            if (!numbers || numbers->empty())
                return fail(next, plat::formatted(rows ? _("\"%s\" is no clue list (row %zu of %d)")
                                                       : _("\"%s\" is no clue list (column %zu of %d)"),
                                                  plat::excerpt(text).c_str(), lists.size() + 1, count));
            Runs runs = *numbers;
            if (runs.size() == 1 && runs[0] == 0)
                runs.clear();
            for (int run : runs)
                if (run < 1 || run > limits.maxrun)
                    return fail(next, plat::formatted(_("the number %d is no run length (1 to %d)"), run, limits.maxrun));
            if (runs.size() > static_cast<std::size_t>(limits.maxruns))
                return fail(next, plat::formatted(_("%zu numbers; at most %d fit a line"), runs.size(), limits.maxruns));
            lists.push_back(runs);
            ++next;
        }
        // A list line after the last one the size asks for is one too many,
        // not something to pass over: the puzzle would lose it unseen.
        while (next < lines.size() && trim(lines[next]).empty())
            ++next;
        std::string_view after = next < lines.size() ? trim(lines[next]) : std::string_view();
        if (!after.empty() && after.front() >= '0' && after.front() <= '9')
            return fail(next, plat::formatted(rows ? _("more row lists than the height %d")
                                                   : _("more column lists than the width %d"),
                                              count));
        return true;
    }
};

std::string_view keyof(std::string_view line)
{
    std::size_t end = line.find_first_of(" \t");
    return line.substr(0, end);
}

// Text after the key with its quotes removed.
std::string_view rawvalueof(std::string_view line)
{
    std::string_view key = keyof(line);
    std::string_view value = trim(line.substr(key.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

std::string valueof(std::string_view line) { return std::string(rawvalueof(line)); }

void appendutf8(std::string& text, unsigned long code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

struct Entity {
    std::string_view name;
    char ch;
};
constexpr Entity NAMED[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

// The character an entity at the start of `text` stands for, and its length;
// nothing when it is no entity this reader knows. Strings in the format may
// give characters as HTML references: numeric ones and the five of XML are
// turned into their characters, any other stays as it is written.
std::optional<std::pair<std::string, std::size_t>> entityat(std::string_view text)
{
    // An entity is at most ten bytes before its ";": looking no further keeps
    // a long text's reading linear.
    std::size_t end = text.substr(0, 11).find(';');
    if (text.empty() || text[0] != '&' || end == std::string_view::npos || end < 2 || end > 10)
        return std::nullopt;
    std::string_view body = text.substr(1, end - 1);
    if (body[0] == '#') {
        bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        std::string_view digits = body.substr(hex ? 2 : 1);
        unsigned long code = 0;
        auto [stop, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        if (digits.empty() || failed != std::errc() || stop != digits.data() + digits.size() || code == 0 ||
            code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        std::string ch;
        appendutf8(ch, code);
        return std::pair{ch, end + 1};
    }
    for (const Entity& entity : NAMED)
        if (body == entity.name)
            return std::pair{std::string(1, entity.ch), end + 1};
    return std::nullopt;
}

std::string decoded(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (auto entity = entityat(text.substr(i))) {
            plain += entity->first;
            i += entity->second;
        } else {
            plain += text[i++];
        }
    }
    return plaintext(plain);
}

// A "&" that would read back as the start of an entity is written as one.
std::string encoded(std::string_view text)
{
    std::string written;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && entityat(text.substr(i)))
            written += "&amp;";
        else
            written += text[i];
    }
    return written;
}

// "goal": the cells row by row, 0 empty and 1 filled; blanks between them
// are allowed.
bool readgoal(NonReader& in, std::size_t at, std::string_view value, Nonogram& puzzle)
{
    Picture goal = emptypicture(puzzle.width, puzzle.height);
    std::size_t cells = static_cast<std::size_t>(puzzle.width) * puzzle.height;
    std::size_t count = 0;
    for (char ch : value) {
        if (ch == ' ' || ch == '\t')
            continue;
        if (ch != '0' && ch != '1')
            return in.fail(at, plat::formatted(_("goal: \"%c\" is no cell (0 or 1)"), ch));
        if (count < cells)
            goal.cells[count] = ch == '1';
        ++count;
    }
    if (count != cells)
        return in.fail(at, plat::formatted(_("goal has %zu cells; the board has %zu"), count, cells));
    puzzle.goal = std::move(goal);
    return true;
}

}  // namespace

ForeignRead readnon(std::string_view text, const ReadLimits& limits)
{
    NonReader in;
    in.lines = splitlines(text);
    in.limits = limits;
    Nonogram puzzle;
    bool haswidth = false, hasheight = false, hasrows = false, hascols = false;
    std::string_view goalvalue;
    std::size_t goalline = 0;
    bool hasgoal = false;
    std::string lastlists;  // "3 row lists": the block read last, or empty
    ForeignRead result;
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
        std::string value = valueof(line);
        // "rows N" and "columns N" give the size, as "height N" and "width N" do.
        bool sizeline = key == "width" || key == "height" ||
                        ((key == "rows" || key == "columns") && !value.empty());
        if (sizeline) {
            bool iswidth = key == "width" || key == "columns";
            std::string_view name = iswidth ? "width" : "height";
            bool& seen = iswidth ? haswidth : hasheight;
            if (seen) {
                in.fail(at, plat::formatted(_("%s is given twice"), std::string(name).c_str()));
                return failed();
            }
            int number = -1;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (error != std::errc() || end != value.data() + value.size() || value.empty() || number < 0) {
                in.fail(at, plat::formatted(_("%s \"%s\" is no number"), std::string(key).c_str(),
                                            plat::excerpt(value).c_str()));
                return failed();
            }
            if (number > limits.maxside) {
                in.fail(at, plat::formatted(_("%s %s is more than %d"), std::string(key).c_str(), value.c_str(),
                                            limits.maxside));
                return failed();
            }
            (iswidth ? puzzle.width : puzzle.height) = number;
            seen = true;
        } else if (key == "rows" || key == "columns") {
            bool isrows = key == "rows";
            if (isrows ? hasrows : hascols) {
                in.fail(at, plat::formatted(_("%s are given twice"), std::string(key).c_str()));
                return failed();
            }
            if (!(isrows ? hasheight : haswidth)) {
                in.fail(at, plat::formatted(_("%s come before the %s"), std::string(key).c_str(),
                                            isrows ? "height" : "width"));
                return failed();
            }
            if (!in.readlists(isrows ? puzzle.height : puzzle.width, isrows, isrows ? puzzle.rows : puzzle.cols))
                return failed();
            (isrows ? hasrows : hascols) = true;
            lastlists = plat::formatted(isrows ? _("%d row lists") : _("%d column lists"),
                                        isrows ? puzzle.height : puzzle.width);
        } else if (numbersof(line, ",").has_value()) {
            // A list more than the size asks for would otherwise pass for a
            // key the reader does not know.
            const std::string list = plat::excerpt(line);
            in.fail(at, lastlists.empty()
                            ? plat::formatted(_("\"%s\" is a clue list before rows and columns"), list.c_str())
                            : plat::formatted(_("\"%s\" is a clue list beyond the %s"), list.c_str(), lastlists.c_str()));
            return failed();
        } else if (key == "goal") {
            if (hasgoal) {
                in.fail(at, _("goal is given twice"));
                return failed();
            }
            hasgoal = true;
            goalvalue = rawvalueof(line);
            goalline = at;
        } else if (key == "by") {
            puzzle.author = decoded(value);
        } else if (key == "title") {
            puzzle.title = decoded(value);
        }
    }
    for (auto [present, what] : {std::pair{haswidth, "width"}, std::pair{hasheight, "height"},
                                 std::pair{hasrows, "rows"}, std::pair{hascols, "columns"}})
        if (!present) {
            result.error = plat::formatted(_("no %s given"), what);
            return result;
        }
    if (hasgoal && !readgoal(in, goalline, goalvalue, puzzle))
        return failed();
    if (auto where = goalmismatch(puzzle)) {
        in.fail(goalline, plat::formatted(_("the goal does not give the clues of %s"), where->c_str()));
        return failed();
    }
    result.puzzles.push_back(std::move(puzzle));
    return result;
}

namespace {

std::string listtext(const Runs& runs)
{
    if (runs.empty())
        return "0";
    std::string line;
    for (int run : runs) {
        if (!line.empty())
            line += ',';
        line += std::to_string(run);
    }
    return line;
}

}  // namespace

std::string nontext(const Nonogram& puzzle)
{
    std::string text;
    std::string title = plaintext(puzzle.title);
    std::string author = plaintext(puzzle.author);
    if (!title.empty())
        text += "title \"" + encoded(title) + "\"\n";
    if (!author.empty())
        text += "by \"" + encoded(author) + "\"\n";
    text += "width " + std::to_string(puzzle.width) + "\nheight " + std::to_string(puzzle.height) + "\n";
    text += "\nrows\n";
    for (const Runs& runs : puzzle.rows)
        text += listtext(runs) + "\n";
    text += "\ncolumns\n";
    for (const Runs& runs : puzzle.cols)
        text += listtext(runs) + "\n";
    if (puzzle.goal) {
        text += "\ngoal \"";
        for (std::uint8_t cell : puzzle.goal->cells)
            text += cell ? '1' : '0';
        text += "\"\n";
    }
    return text;
}

}  // namespace foreign
