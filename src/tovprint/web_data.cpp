#include "tovprint/web_data.h"

#include "cli/program.h"
#include "tovprint/bidi_text.h"
#include "tovprint/json_text.h"
#include "tovprint/puzzle_key.h"

namespace tovprint {

namespace {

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
