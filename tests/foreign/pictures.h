// Pictures written as rows of '#' (filled) and '.' (empty), and puzzles
// compared field by field.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foreign/nonogram.h"

inline foreign::Picture picture(const std::vector<std::string>& rows)
{
    foreign::Picture result = foreign::emptypicture(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int r = 0; r < result.height; ++r)
        for (int c = 0; c < result.width; ++c)
            result.set(r, c, rows[r][c] == '#');
    return result;
}

inline std::vector<std::string> rowsof(const foreign::Picture& picture)
{
    std::vector<std::string> rows;
    for (int r = 0; r < picture.height; ++r) {
        std::string row;
        for (int c = 0; c < picture.width; ++c)
            row += picture.at(r, c) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

inline void expectsame(const foreign::Nonogram& read, const foreign::Nonogram& expected, const std::string& where)
{
    EXPECT_EQ(read.title, expected.title) << where;
    EXPECT_EQ(read.author, expected.author) << where;
    EXPECT_EQ(read.width, expected.width) << where;
    EXPECT_EQ(read.height, expected.height) << where;
    EXPECT_EQ(read.rows, expected.rows) << where;
    EXPECT_EQ(read.cols, expected.cols) << where;
    ASSERT_EQ(read.goal.has_value(), expected.goal.has_value()) << where;
    if (read.goal) {
        EXPECT_EQ(rowsof(*read.goal), rowsof(*expected.goal)) << where;
    }
}

// The puzzle of a picture with a title and an author.
inline foreign::Nonogram puzzleof(const std::vector<std::string>& rows, const std::string& title = "",
                         const std::string& author = "")
{
    foreign::Nonogram puzzle = nonogramof(picture(rows));
    puzzle.title = title;
    puzzle.author = author;
    return puzzle;
}

// The same without its picture: a puzzle known by its clues only.
inline foreign::Nonogram cluesonly(foreign::Nonogram puzzle)
{
    puzzle.goal.reset();
    return puzzle;
}
