#include "tovprint/web_data.h"

#include <algorithm>

#include "cli/program.h"
#include "tovprint/bidi_text.h"
#include "tovprint/board_parts.h"
#include "tovprint/json_text.h"
#include "tovprint/puzzle_key.h"

namespace tovprint {

namespace {

// The paper the browser's print fits, A4 and Letter alike, in points, its
// half-inch margins, and the lines above a part's board (the title, the
// size line and the part's place).
constexpr double PAPER_SHORT = 594, PAPER_LONG = 792, MARGIN = 36, HEADING = 62;
// A puzzle's cell is at least 5 mm on paper, for pencil; an answer's 2 mm.
// Clue digits are 0.58 of their clue cell and never under 6 points, so a
// clue cell narrows, when the clues would take more than half the page, no
// further than that.
constexpr double MIN_PUZZLE_CELL = 5 * 72 / 25.4, MIN_ANSWER_CELL = 2 * 72 / 25.4;
constexpr double MIN_CLUE_PITCH = 6 / 0.58;

double clue_reach(int cells, double cell, double side)
{
    if (cells == 0 || cells * cell <= side / 2)
        return cells * cell;
    return cells * std::max(MIN_CLUE_PITCH, std::min(cell, side / 2 / cells));
}

int most_runs(const std::vector<Runs>& lines)
{
    std::size_t most = 1;
    for (const Runs& runs : lines)
        most = std::max(most, runs.size());
    return static_cast<int>(most);
}

// The parts a board prints in, upright or across as it takes fewer pages:
// with `answer` the answer's board, which has no clues and smaller cells.
std::vector<BoardPart> print_parts(const Puzzle& puzzle, bool answer)
{
    std::vector<BoardPart> fewest;
    for (bool turned : {false, true}) {
        const double width = (turned ? PAPER_LONG : PAPER_SHORT) - 2 * MARGIN;
        const double height = (turned ? PAPER_SHORT : PAPER_LONG) - 2 * MARGIN - HEADING;
        const double cell = answer ? MIN_ANSWER_CELL : MIN_PUZZLE_CELL;
        PartRoom room{width, height, cell, answer ? 0 : clue_reach(most_runs(puzzle.rows), cell, width),
                      answer ? 0 : clue_reach(most_runs(puzzle.cols), cell, height)};
        std::vector<BoardPart> parts = board_parts(puzzle.width, puzzle.height, room);
        if (!parts.empty() && (fewest.empty() || parts.size() < fewest.size()))
            fewest = std::move(parts);
    }
    return fewest;
}

// A board's parts as [[first column, end column, first row, end row], ...],
// written only for a board cut into several.
std::string parts_json(const char* name, const std::vector<BoardPart>& parts)
{
    if (parts.size() < 2)
        return "";
    std::string json = std::string(",\"") + name + "\":[";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const BoardPart& part = parts[i];
        json += (i == 0 ? "[" : ",[") + std::to_string(part.cols.first) + "," + std::to_string(part.cols.end()) + "," +
                std::to_string(part.rows.first) + "," + std::to_string(part.rows.end()) + "]";
    }
    return json + "]";
}

std::string runs_json(const Runs& runs)
{
    std::string json = "[";
    for (std::size_t i = 0; i < runs.size(); ++i)
        json += (i == 0 ? "" : ",") + std::to_string(runs[i]);
    return json + "]";
}

std::string lines_json(const std::vector<Runs>& lines)
{
    std::string json = "[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        json += (i == 0 ? "" : ",") + runs_json(lines[i]);
    return json + "]";
}

std::string picture_json(const Picture& picture)
{
    std::string json = "[";
    for (int row = 0; row < picture.height; ++row) {
        std::string line;
        for (int col = 0; col < picture.width; ++col)
            line += picture.cells[static_cast<std::size_t>(row) * picture.width + col] ? '#' : '.';
        json += (row == 0 ? "" : ",") + json_string(line);
    }
    return json + "]";
}

std::string puzzle_json(const Printable& printable, const std::string& key, const std::string& store,
                        const std::string& decided, bool solutions)
{
    const Puzzle& puzzle = printable.puzzle;
    // The title, shown beside the size and how it is decided in the index,
    // never turns them; the player sets the author apart itself.
    std::string json = "{\"key\":" + json_string(key) + ",\"store\":" + json_string(store) +
                       ",\"title\":" + json_string(isolated(printable.title)) +
                       ",\"author\":" + json_string(printable.author) + ",\"width\":" + std::to_string(puzzle.width) +
                       ",\"height\":" + std::to_string(puzzle.height) + ",\"rows\":" + lines_json(puzzle.rows) +
                       ",\"cols\":" + lines_json(puzzle.cols) + ",\"decided\":" + json_string(decided) +
                       parts_json("parts", print_parts(puzzle, false));
    if (solutions)
        json += ",\"solution\":" + picture_json(printable.answer.value()) +
                parts_json("answer_parts", print_parts(puzzle, true));
    return json + "}";
}

}  // namespace

std::size_t book_data_least_size(std::span<const Printable> printables, bool solutions)
{
    std::size_t least = 0;
    for (const Printable& printable : printables) {
        // The line end before it, and its data without the solver's words.
        least += 1 + puzzle_json(printable, "", "", "", false).size();
        // ,"solution":["..",...]: 13 bytes, and each row its cells, quotes
        // and a comma or the closing bracket.
        if (solutions)
            least += 13 + static_cast<std::size_t>(printable.puzzle.height) * (printable.puzzle.width + 3);
    }
    return least;
}

std::string book_data(const std::vector<Printable>& printables, const std::vector<std::string>& decided,
                      bool solutions, const std::string& title)
{
    std::vector<std::string> keys;
    for (const Printable& printable : printables)
        keys.push_back(puzzle_key(printable.puzzle));
    const std::string book = book_key(keys);
    std::string json = "{\"generator\":" + json_string(std::string("tovprint (Tovarin) ") + cli::version()) +
                       ",\"title\":" + json_string(title) + ",\"book\":" + json_string(book) +
                       ",\"solutions\":" + (solutions ? "true" : "false") + ",\"puzzles\":[";
    for (std::size_t i = 0; i < printables.size(); ++i)
        json += (i == 0 ? "\n" : ",\n") +
                puzzle_json(printables[i], keys[i], storage_key(book, i + 1, keys[i]), decided.at(i), solutions);
    return json + "\n]}";
}

}  // namespace tovprint
