#include "files/picture.h"

#include <cstdio>

#include "board/board.h"
#include "files/fields.h"
#include "system/dosfile.h"

namespace files {

namespace {

constexpr char hexdigits[] = "0123456789abcdef";

// The text of a field written with "%s": up to its first zero byte.
std::string_view ctext(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

// Four cells, the first in the two highest bits. A group that runs past the
// board carries the grid cells beyond it as they stand.
unsigned pairvalue(const boards::Board& grid, int group, int row)
{
    unsigned value = 0;
    for (int c = 4 * group; c < 4 * group + 4; ++c)
        value = value << 2 | (grid.cell[c][row] & 3u);
    return value;
}

}  // namespace

std::string picturetext(const boards::Board& grid, std::string_view title)
{
    std::string text;
    text.reserve(title.size() + 16 + grid.rows * (2 * boards::MAXLINE / 4 + 1) + sizeof grid.author);
    text += ctext(title);
    text += '\n';
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d,%3d\n", grid.cols, grid.rows);
    text += buf;
    int groups = (grid.cols + 3) / 4;
    for (int r = 0; r < grid.rows; ++r) {
        for (int g = 0; g < groups; ++g) {
            unsigned value = pairvalue(grid, g, r);  // "%02x"
            text += hexdigits[value >> 4];
            text += hexdigits[value & 15];
        }
        text += '\n';
    }
    text += ctext(std::string_view(grid.author.data(), grid.author.size()));
    text += '\n';
    return text;
}

FileResult savefile(const boards::Board& grid, std::string_view path, std::string_view title)
{
    // The board's own rules keep its size in range; a size outside it would
    // read cells beyond the grid, so such a board is never written.
    if (!sizefits(grid.cols, grid.rows))
        return {FileStatus::badsize, 0, {}};
    plat::Replaced written = plat::write_dos_text(path, picturetext(grid, title));
    if (!written.ok())
        return {FileStatus::cannotwrite, written.error, {}};
    return {FileStatus::ok, 0, {}, written.sync_error};
}

FileResult parsefile(boards::Board& grid, std::string_view text)
{
    FieldReader in{text};
    // Read into a copy, so that a refused file leaves the board as it was.
    boards::Board next = grid;
    FileResult result;
    result.status = readheader(in, next, result.title);
    if (!result.ok())
        return result;

    // One value serves every pair: a pair that cannot be read leaves the
    // last one read, and the cells of its group are set from that.
    unsigned pair = 0;
    for (int r = 0; r < next.rows; ++r)
        for (int c = 0; c < next.cols; ++c) {
            if (c % 4 == 0)
                if (auto read = in.hexpair())
                    pair = *read;
            next.cell[c][r] = static_cast<std::uint8_t>(pair >> (6 - 2 * (c % 4)) & 3u);
        }

    readauthor(in, next.author);
    grid = next;
    return result;
}

FileResult loadfile(boards::Board& grid, std::string_view path) { return loadtext(grid, path, parsefile); }

}  // namespace files
