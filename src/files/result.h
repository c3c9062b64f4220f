// What a file reader or writer tells its caller. The modes decide what the
// user sees; nothing in the file layer prints or ends the program.
#pragma once

#include <cstddef>
#include <string>

namespace files {

// Bytes of a puzzle file's text, far beyond any real one (an 80 x 80 clue
// file with every list full is under 10 KB); a larger file is refused, and
// reading stops just past the limit.
inline constexpr std::size_t MAXFILESIZE = 1 << 20;

enum class FileStatus {
    ok,
    cannotopen,   // the file could not be opened for reading
    badsize,      // cols or rows outside 0 to MAXLINE; nothing was stored
    notpuzzle,    // no title or no size at all (empty, text, binary); nothing was stored
    toolarge,     // more than MAXFILESIZE bytes; nothing was stored
    badclue,      // a negative number read in a clue list, or one beyond MAXLINE to write; nothing was stored
    cannotwrite,  // creating, writing or replacing the file failed; the old file is whole
};

struct FileResult {
    FileStatus status = FileStatus::ok;
    int error = 0;      // the system's errno for cannotopen and cannotwrite
    std::string title;  // loaders: the title word read (Shift-JIS)
    int syncerror = 0;  // savers: the file is written, but its folder could not be synced (errno)

    bool ok() const { return status == FileStatus::ok; }
};

}  // namespace files
