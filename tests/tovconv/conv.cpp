#include "conv.h"

#include <random>

#include "board/board.h"
#include "files/picture.h"

using namespace boards;
using namespace files;

namespace {

// The board these tests write from, as a companion program has one of its
// own.
Board board{};

}  // namespace

Ran tovconv(const std::vector<std::string>& args, const std::string& dir)
{
    std::vector<std::string> command{TOVCONV_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    return run(command, {}, dir);
}

std::string example(const std::string& name) { return read_file(std::string(TOV_SOURCE_DIR) + "/examples/" + name); }

std::string picturefile(const std::vector<std::string>& rows, const std::string& title, const std::string& author)
{
    board = Board{};
    board.rows = static_cast<std::int16_t>(rows.size());
    board.cols = static_cast<std::int16_t>(rows.empty() ? 0 : rows[0].size());
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            board.cell[c][r] = rows[r][c] == '#' ? FILLED : EMPTY;
    setauthor(board.author, author);
    std::string text;
    for (char ch : picturetext(board, title)) {
        if (ch == '\n')
            text += '\r';
        text += ch;
    }
    return text;
}

std::vector<std::string> cellsoffile(const std::string& path)
{
    board = Board{};
    if (!loadfile(board, path).ok())
        return {};
    std::vector<std::string> rows;
    for (int r = 0; r < board.rows; ++r) {
        std::string row;
        for (int c = 0; c < board.cols; ++c)
            row += board.cell[c][r] & 1 ? '#' : board.cell[c][r] == MARKED ? 'x' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> randomrows(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::string> rows(height, std::string(width, '.'));
    for (auto& row : rows)
        for (char& cell : row)
            cell = random() % 2 ? '#' : '.';
    return rows;
}
