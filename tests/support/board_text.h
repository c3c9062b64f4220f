// Boards written as text for tests: one string per row, '#' FILLED,
// 'x' MARKED, '.' EMPTY and '3' for the fourth cell value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"

inline std::uint8_t cellvalue(char ch)
{
    switch (ch) {
    case '#': return boards::FILLED;
    case 'x': return boards::MARKED;
    case '3': return 3;
    default: return boards::EMPTY;
    }
}

inline char cellchar(std::uint8_t value)
{
    static const char chars[] = ".#x3";
    return value < 4 ? chars[value] : '?';
}

// Sets the grid's cols and rows from the picture and its cells; the rest of
// the grid is left as it is.
inline void setpicture(boards::Board& grid, const std::vector<std::string>& picture)
{
    grid.rows = static_cast<std::int16_t>(picture.size());
    grid.cols = static_cast<std::int16_t>(picture.empty() ? 0 : picture[0].size());
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c)
            grid.cell[c][r] = cellvalue(picture[r][c]);
}

// The cells of the grid proper.
inline std::vector<std::string> picture(const boards::Board& grid)
{
    std::vector<std::string> rows;
    for (int r = 0; r < grid.rows; ++r) {
        std::string row;
        for (int c = 0; c < grid.cols; ++c)
            row += cellchar(grid.cell[c][r]);
        rows.push_back(row);
    }
    return rows;
}

// A clue list as its numbers with blanks between, up to its 0 or all 20.
inline std::string listtext(const boards::ClueLine& line)
{
    std::string text;
    for (int k = 0; k < boards::MAXCLUE && line[k] != 0; ++k)
        text += (k ? " " : "") + std::to_string(line[k]);
    return text;
}

// The lists of lines 0 to count - 1 of a table, one string each.
inline std::vector<std::string> liststexts(const boards::ClueTable& table, int count)
{
    std::vector<std::string> lists;
    for (int i = 0; i < count; ++i)
        lists.push_back(listtext(table[i]));
    return lists;
}

inline boards::ClueLine cluelist(std::initializer_list<int> numbers)
{
    boards::ClueLine line{};
    int k = 0;
    for (int n : numbers)
        line[k++] = static_cast<std::uint8_t>(n);
    return line;
}

inline std::string authortext(const boards::Board& grid) { return std::string(grid.author.data()); }
