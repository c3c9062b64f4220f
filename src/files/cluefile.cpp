#include "files/cluefile.h"

#include <cstdio>

#include "board/board.h"
#include "files/fields.h"
#include "system/dosfile.h"

namespace files {

namespace {

// Reads one clue list into an empty line: up to its 0, or 20 numbers. A
// number that cannot be read leaves its slot 0, which ends the list. False
// for a negative number, which is no run length.
bool readlist(FieldReader& in, boards::ClueLine& line)
{
    line.fill(0);
    for (int k = 0; k < boards::MAXCLUE; ++k) {
        auto number = in.number(2);
        if (!number)
            return true;
        if (*number < 0)
            return false;
        line[k] = static_cast<std::uint8_t>(*number);
        if (*number == 0)
            return true;
    }
    return true;
}

}  // namespace

FileResult parsenum(boards::Board& grid, std::string_view text)
{
    FieldReader in{text};
    // Read into a copy, so that a refused file leaves the board as it was.
    boards::Board next = grid;
    FileResult result;
    result.status = readheader(in, next, result.title);
    if (!result.ok())
        return result;

    // A character that can begin no number fails every later list at once,
    // and the author is then read from it.
    for (int r = 0; r < next.rows; ++r)
        if (!readlist(in, next.rowclue[r])) {
            result.status = FileStatus::badclue;
            return result;
        }
    for (int c = 0; c < next.cols; ++c)
        if (!readlist(in, next.colclue[c])) {
            result.status = FileStatus::badclue;
            return result;
        }

    readauthor(in, next.author);
    grid = next;
    return result;
}

FileResult loadnum(boards::Board& grid, std::string_view path) { return loadtext(grid, path, parsenum); }

namespace {

// The slots of a list up to its 0, or all 20.
int listlength(const boards::ClueLine& line)
{
    int k = 0;
    while (k < boards::MAXCLUE && line[k] != 0)
        ++k;
    return k;
}

void appendlist(std::string& text, const boards::ClueLine& line)
{
    int length = listlength(line);
    for (int k = 0; k < length; ++k)
        text += std::to_string(line[k]) + ' ';
    if (length < boards::MAXCLUE)
        text += '0';
    else
        text.pop_back();
    text += '\n';
}

bool listfits(const boards::ClueLine& line)
{
    int length = listlength(line);
    for (int k = 0; k < length; ++k)
        if (line[k] > boards::MAXLINE)
            return false;
    return true;
}

}  // namespace

std::string numtext(const boards::Board& grid, std::string_view title)
{
    std::string text(title.substr(0, title.find('\0')));
    text += '\n';
    char size[16];
    std::snprintf(size, sizeof size, "%3d,%3d\n", grid.cols, grid.rows);
    text += size;
    for (int r = 0; r < grid.rows; ++r)
        appendlist(text, grid.rowclue[r]);
    for (int c = 0; c < grid.cols; ++c)
        appendlist(text, grid.colclue[c]);
    std::string_view author(grid.author.data(), grid.author.size());
    text += author.substr(0, author.find('\0'));
    text += '\n';
    return text;
}

FileResult savenum(const boards::Board& grid, std::string_view path, std::string_view title)
{
    if (!sizefits(grid.cols, grid.rows))
        return {FileStatus::badsize, 0, {}};
    for (int r = 0; r < grid.rows; ++r)
        if (!listfits(grid.rowclue[r]))
            return {FileStatus::badclue, 0, {}};
    for (int c = 0; c < grid.cols; ++c)
        if (!listfits(grid.colclue[c]))
            return {FileStatus::badclue, 0, {}};
    plat::Replaced written = plat::write_dos_text(path, numtext(grid, title));
    if (!written.ok())
        return {FileStatus::cannotwrite, written.error, {}};
    return {FileStatus::ok, 0, {}, written.sync_error};
}

}  // namespace files
