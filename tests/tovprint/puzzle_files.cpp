/*
 * Builds the text of puzzle files for the tests: boards packed as hexadecimal, plain clue lists,
 * and .non and XML puzzles. A picture passes through puzzle_of, which counts the runs of each row
 * and column, and the clue writers work from that result; board_file packs the cells directly.
 * Nothing is kept between calls, so they may come in any order. A picture's width is taken from
 * its first row, so its rows must be equally long.
 */
#include "puzzle_files.h"

#include <cstdio>

using namespace foreign;
using namespace puzzles;

namespace {

// Pads both numbers to three places, columns first: a 6 by 3 board gives "  6,  3".
std::string size_line(int cols, int rows)
{
    char line[16];
    std::snprintf(line, sizeof line, "%3d,%3d", cols, rows);
    return line;
}

}  // namespace

// Two bits a cell, four cells a hexadecimal pair, the leftmost highest.
std::string board_file(const std::string& title, const Rows& rows, const std::string& author)
{
    const int cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    std::string text = title + "\r\n" + size_line(cols, static_cast<int>(rows.size())) + "\r\n";
    for (const std::string& row : rows) {
        for (int group = 0; group < cols; group += 4) {
            // Each cell shifts the earlier ones up two bits, so "##.." becomes 01 01 00 00,
            // written 50. The largest value, four marked cells, is aa, so two digits are enough.
            unsigned pair = 0;
            for (int c = group; c < group + 4; ++c) {
                // A width that is no multiple of four is filled up with empty cells: the last two
                // of "##..##" also become 50.
                char cell = c < cols ? row[c] : '.';
                pair = pair << 2 | (cell == '#' ? 1u : cell == 'x' ? 2u : 0u);
            }
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", pair);
            text += hex;
        }
        text += "\r\n";
    }
    return text + author + "\r\n";
}

namespace {

// The 0 ends the list, so runs 13 and 14 give "13 14 0" and an empty line is a lone 0.
std::string list_line(const Runs& runs)
{
    std::string line;
    for (int run : runs)
        line += std::to_string(run) + " ";
    return line + "0\r\n";
}

}  // namespace

std::string clue_file(const std::string& title, const Rows& rows, const std::string& author)
{
    return clues_file(title, puzzle_of(rows), author);
}

std::string clues_file(const std::string& title, const Puzzle& puzzle, const std::string& author)
{
    // The size comes from width and height but the lines from the two lists, so these must agree.
    // Rows come before columns, with nothing between them.
    std::string text = title + "\r\n" + size_line(puzzle.width, puzzle.height) + "\r\n";
    for (const Runs& runs : puzzle.rows)
        text += list_line(runs);
    for (const Runs& runs : puzzle.cols)
        text += list_line(runs);
    return text + author + "\r\n";
}

Puzzle puzzle_of(const Rows& rows)
{
    Puzzle puzzle;
    puzzle.height = static_cast<int>(rows.size());
    puzzle.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    // A filled cell after an empty one, or at the start, opens a run of 1, and further filled
    // cells lengthen it: "##..##" gives 2, 2. A line with nothing filled gives an empty list, not
    // a 0.
    auto runs = [](auto filled, int length) {
        Runs found;
        for (int i = 0; i < length; ++i)
            if (filled(i) && (i == 0 || !filled(i - 1)))
                found.push_back(1);
            else if (filled(i))
                ++found.back();
        return found;
    };
    for (int r = 0; r < puzzle.height; ++r)
        puzzle.rows.push_back(runs([&](int c) { return rows[r][c] == '#'; }, puzzle.width));
    for (int c = 0; c < puzzle.width; ++c)
        puzzle.cols.push_back(runs([&](int r) { return rows[r][c] == '#'; }, puzzle.height));
    return puzzle;
}

namespace {

std::string runs_text(const Runs& runs)
{
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i)
        text += (i ? "," : "") + std::to_string(runs[i]);
    return runs.empty() ? "0" : text;
}

// An empty line gets no count element at all, where the other formats write a 0.
std::string xml_clues(const char* type, const std::vector<Runs>& lines)
{
    std::string text = std::string("<clues type=\"") + type + "\">\n";
    for (const Runs& runs : lines) {
        text += "<line>";
        for (int run : runs)
            text += "<count>" + std::to_string(run) + "</count>";
        text += "</line>\n";
    }
    return text + "</clues>\n";
}

}  // namespace

std::string non_puzzle_file(const std::string& title, const std::string& author, const Puzzle& puzzle,
                            const Rows& goal)
{
    std::string text = "title \"" + title + "\"\n";
    if (!author.empty())
        text += "by \"" + author + "\"\n";
    text += "width " + std::to_string(puzzle.width) + "\nheight " + std::to_string(puzzle.height) + "\n\nrows\n";
    for (const Runs& runs : puzzle.rows)
        text += runs_text(runs) + "\n";
    text += "\ncolumns\n";
    for (const Runs& runs : puzzle.cols)
        text += runs_text(runs) + "\n";
    if (!goal.empty()) {
        text += "\ngoal \"";
        // The goal is one unbroken string, row after row; only the width tells where a row ends.
        // "#.#" over "..." gives 101000.
        for (const std::string& row : goal)
            for (char cell : row)
                text += cell == '#' ? '1' : '0';
        text += "\"\n";
    }
    return text;
}

std::string xml_puzzle_file(const std::string& title, const std::string& author, const Puzzle& puzzle,
                            const Rows& goal)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<puzzleset>\n<puzzle type=\"grid\" "
                       "defaultcolor=\"black\">\n<title>" + title + "</title>\n";
    if (!author.empty())
        text += "<author>" + author + "</author>\n";
    // Columns come before rows here, the reverse of the other formats. The two colour characters
    // are the ones the solution image below uses.
    text += "<color name=\"white\" char=\".\">fff</color>\n<color name=\"black\" char=\"X\">000</color>\n" +
            xml_clues("columns", puzzle.cols) + xml_clues("rows", puzzle.rows);
    if (!goal.empty()) {
        text += "<solution type=\"goal\">\n<image>\n";
        for (const std::string& row : goal) {
            text += '|';
            for (char cell : row)
                text += cell == '#' ? 'X' : '.';
            text += "|\n";
        }
        text += "</image>\n</solution>\n";
    }
    return text + "</puzzle>\n</puzzleset>\n";
}

Rows fifty_by_thirty()
{
    const int long_runs[4][2] = {{13, 14}, {20, 23}, {28, 12}, {10, 30}};
    Rows rows(30, std::string(50, '.'));
    for (int r = 0; r < 30; ++r) {
        std::string& row = rows[r];
        if (r % 3 == 0) {
            int at = 1;
            // Runs start at column 1 with two empty cells between them: 13 and 14 fill columns 1
            // to 13 and 16 to 29.
            for (int run : long_runs[r / 3 % 4]) {
                for (int i = 0; i < run && at + i < 50; ++i)
                    row[at + i] = '#';
                at += run + 2;
            }
        } else {
            // Every third cell gives 17 runs of 1. In the other rows a step right adds 7 modulo
            // 11, and only a remainder of 4 leads to another below 5, so no run is longer than 2.
            for (int c = 0; c < 50; ++c)
                if (r % 3 == 1 ? c % 3 == 0 : (c * 7 + r * 5) % 11 < 5)
                    row[c] = '#';
        }
    }
    return rows;
}
