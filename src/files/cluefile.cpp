#include "files/cluefile.h"

#include "board/board.h"
#include "files/fields.h"

namespace {

// Reads one clue list into an empty line: up to its 0, or 20 numbers. A
// number that cannot be read leaves its slot 0, which ends the list. False
// for a negative number, which is no run length.
bool readlist(FieldReader& in, ClueLine& line)
{
    line.fill(0);
    for (int k = 0; k < MAXCLUE; ++k) {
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

FileResult parsenum(std::string_view text)
{
    FieldReader in{text};
    // Read into a copy, so that a refused file leaves the board as it was.
    Board next = board;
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
    board = next;
    return result;
}

FileResult loadnum(std::string_view path) { return loadtext(path, parsenum); }
