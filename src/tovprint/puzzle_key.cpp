#include "tovprint/puzzle_key.h"

#include "tovprint/digest.h"

namespace tovprint {

namespace {

void add_line(std::string& text, const foreign::Runs& runs)
{
    for (std::size_t i = 0; i < runs.size(); ++i)
        text += (i == 0 ? "" : " ") + std::to_string(runs[i]);
    text += '\n';
}

}  // namespace

std::string clue_text(const puzzles::Puzzle& puzzle)
{
    std::string text = std::to_string(puzzle.width) + " " + std::to_string(puzzle.height) + "\n";
    for (const foreign::Runs& row : puzzle.rows)
        add_line(text, row);
    for (const foreign::Runs& col : puzzle.cols)
        add_line(text, col);
    return text;
}

std::string puzzle_key(const puzzles::Puzzle& puzzle) { return sha256_hex(clue_text(puzzle)); }

std::string book_key(const std::vector<std::string>& puzzle_keys)
{
    std::string text;
    for (const std::string& key : puzzle_keys)
        text += key + '\n';
    return sha256_hex(text).substr(0, 16);
}

std::string storage_key(const std::string& book, std::size_t place, const std::string& puzzle_key)
{
    return "tovarin/" + book + "/" + std::to_string(place) + "/" + puzzle_key;
}

}  // namespace tovprint
