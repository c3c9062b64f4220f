#include "tovprint/web_data.h"

#include <cmath>

#include "cli/program.h"
#include "tovprint/bidi_text.h"
#include "tovprint/json_text.h"
#include "tovprint/puzzle_key.h"

namespace tovprint {

namespace {

// A length in points to a hundredth, without trailing zeros: the browser
// draws the plan as tovprint's pages are drawn, and a hundredth of a point
// is less than a printer's dot.
std::string points(double value)
{
    std::string text = std::to_string(std::round(value * 100) / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// A board of a page as [puzzle, answer, first column, end column, first
// row, end row, the part's column and row in the map of parts, the parts
// across and down, heading's left and top, width, heading room, grid's
// left and top, cell, row and column clue cells, their pitches, the clue
// digits' size]: an array, not an object, as a book of many pages carries
// many of them.
std::string board_json(const PlacedBoard& b)
{
    std::string json = "[" + std::to_string(b.puzzle) + "," + (b.answer ? "1" : "0");
    for (int n : {b.part.cols.first, b.part.cols.end(), b.part.rows.first, b.part.rows.end(), b.part.across,
                  b.part.down, b.parts_across, b.parts_down})
        json += "," + std::to_string(n);
    for (double x : {b.left, b.top, b.width, b.heading_room, b.grid_left, b.grid_top, b.cell})
        json += "," + points(x);
    json += "," + std::to_string(b.row_clue_cells) + "," + std::to_string(b.col_clue_cells);
    for (double x : {b.row_pitch, b.col_pitch, b.number_points})
        json += "," + points(x);
    return json + "]";
}

// A page's kind as one letter: "c" the contents, "p" puzzles, "a" answers.
const char* kind_name(PageKind kind)
{
    switch (kind) {
    case PageKind::contents: return "c";
    case PageKind::answers: return "a";
    case PageKind::puzzles: break;
    }
    return "p";
}

// The pages tovprint's PDF of the same puzzles has, for the browser's
// print to draw: each page as [kind, width, height, [boards]] (a board cut
// into hundreds of parts has a page for each), and the warning under the
// title of a puzzle whose clues fit more or fewer pictures than one.
// Without pages, why there are none.
std::string print_json(const PaperBook& paper, const std::string& unprinted)
{
    if (paper.pages.empty())
        return ",\"print\":{\"error\":" + json_string(unprinted) + "}";
    std::string json = ",\"print\":{\"pages\":[";
    for (std::size_t i = 0; i < paper.pages.size(); ++i) {
        const PagePlan& page = paper.pages[i];
        json += std::string(i == 0 ? "" : ",") + "\n[\"" + kind_name(page.kind) + "\"," + points(page.width) + "," +
                points(page.height) + ",[";
        for (std::size_t k = 0; k < page.boards.size(); ++k)
            json += (k == 0 ? "" : ",") + board_json(page.boards[k]);
        json += "]]";
    }
    json += "],\"warnings\":[";
    bool first = true;
    for (std::size_t i = 0; i < paper.entries.size(); ++i) {
        if (paper.entries[i].warning.empty())
            continue;
        json += (first ? "[" : ",[") + std::to_string(i) + "," + json_string(paper.entries[i].warning) + "]";
        first = false;
    }
    return json + "]}";
}

std::string runs_json(const foreign::Runs& runs)
{
    std::string json = "[";
    for (std::size_t i = 0; i < runs.size(); ++i)
        json += (i == 0 ? "" : ",") + std::to_string(runs[i]);
    return json + "]";
}

std::string lines_json(const std::vector<foreign::Runs>& lines)
{
    std::string json = "[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        json += (i == 0 ? "" : ",") + runs_json(lines[i]);
    return json + "]";
}

std::string picture_json(const foreign::Picture& picture)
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
    const puzzles::Puzzle& puzzle = printable.puzzle;
    // The title, shown beside the size and how it is decided in the index,
    // never turns them; the player sets the author apart itself.
    std::string json = "{\"key\":" + json_string(key) + ",\"store\":" + json_string(store) +
                       ",\"title\":" + json_string(isolated(printable.title)) +
                       ",\"author\":" + json_string(printable.author) + ",\"width\":" + std::to_string(puzzle.width) +
                       ",\"height\":" + std::to_string(puzzle.height) + ",\"rows\":" + lines_json(puzzle.rows) +
                       ",\"cols\":" + lines_json(puzzle.cols) + ",\"decided\":" + json_string(decided);
    if (solutions)
        json += ",\"solution\":" + picture_json(printable.answer.value());
    return json + "}";
}

}  // namespace

std::size_t book_data_least_size(std::span<const Printable> printables, bool solutions)
{
    std::vector<std::string> keys;
    for (const Printable& printable : printables)
        keys.push_back(puzzle_key(printable.puzzle));
    const std::string book = book_key(keys);
    std::size_t least = 0;
    for (std::size_t i = 0; i < printables.size(); ++i) {
        const Printable& printable = printables[i];
        // The line end before it, and its data without the solver's words.
        least += 1 + puzzle_json(printable, keys[i], storage_key(book, i + 1, keys[i]), "", false).size();
        // ,"solution":["..",...]: 13 bytes, and each row its cells, quotes
        // and a comma or the closing bracket.
        if (solutions)
            least += 13 + static_cast<std::size_t>(printable.puzzle.height) * (printable.puzzle.width + 3);
    }
    return least;
}

std::string book_data(const std::vector<Printable>& printables, const std::vector<std::string>& decided,
                      bool solutions, const std::string& title, const PaperBook& paper, const std::string& unprinted)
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
    return json + "\n]" + print_json(paper, unprinted) + "}";
}

}  // namespace tovprint
