// The fields of the puzzle files, read as the C library's formatted input
// reads them from a text stream: each field skips white space first, takes
// what fits, and leaves the first character that does not fit for the next
// field. A field that cannot be read yields nothing, so its target keeps the
// value it had.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "files/names.h"
#include "files/result.h"

namespace files {

struct FieldReader {
    std::string_view text;
    std::size_t pos = 0;

    // "%s": the bytes up to the next white space, zero byte or end, at
    // least one. Bytes 80h to FFh always belong to the word.
    std::optional<std::string_view> word();
    // "%Nd" with width N: an optional sign and decimal digits, at most N
    // characters in all. A sign with no digit after it is taken and fails.
    std::optional<int> number(int width);
    // "%02x": at most two characters, hexadecimal digits of either case,
    // after an optional sign and "0x" as the C library takes them. A
    // negative value comes back as its unsigned form, whose low 8 bits are
    // the cells.
    std::optional<unsigned> hexpair();
    // A literal character of the format, which skips no white space.
    bool literal(char ch);

private:
    void skipspace();
};

// Space and the bytes 09h to 0Dh.
constexpr bool iswhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// The fields both formats open and close with.

// The title word, cut at MAXNAME bytes with the rest of the word skipped;
// empty when no word could be read.
std::string readtitle(FieldReader& in);

// "%3d,%3d" read as one call: when the first number or its comma fails, the
// second number is not read. A failed number leaves its target as it was.
// False when not even the first number could be read.
bool readsize(FieldReader& in, int& cols, int& rows);

// True when both dimensions lie in 0 to MAXLINE.
constexpr bool sizefits(int cols, int rows) { return cols >= 0 && cols <= boards::MAXLINE && rows >= 0 && rows <= boards::MAXLINE; }

// The title and the size line of either format, read into `next`. A file
// that gives no size at all (no title, or no first number: an empty file,
// text, binary) is notpuzzle; one whose size lies outside the grid badsize.
// Either is refused. A size line read in part keeps the reader's rules: a
// blank before the comma leaves rows as it was.
FileStatus readheader(FieldReader& in, boards::Board& next, std::string& title);

// Reads the file `path` as DOS text and hands it to `parse` with `board`;
// cannotopen with the system's errno when it cannot be read, toolarge beyond
// MAXFILESIZE.
FileResult loadtext(boards::Board& target, std::string_view path, FileResult (*parse)(boards::Board&, std::string_view));

// The author word into `author`, cut to fit; `author` is left as it was when
// no word can be read.
void readauthor(FieldReader& in, boards::AuthorText& author);

}  // namespace files
