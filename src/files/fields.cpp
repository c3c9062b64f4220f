#include "files/fields.h"

#include <cerrno>

#include "system/dosfile.h"
#include "system/encoding.h"
#include "system/file_identity.h"

namespace files {

void FieldReader::skipspace()
{
    while (pos < text.size() && iswhite(text[pos]))
        ++pos;
}

std::optional<std::string_view> FieldReader::word()
{
    skipspace();
    std::size_t start = pos;
    while (pos < text.size() && !iswhite(text[pos]) && text[pos] != '\0')
        ++pos;
    if (pos == start)
        return std::nullopt;
    return text.substr(start, pos - start);
}

std::optional<int> FieldReader::number(int width)
{
    skipspace();
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
        --width;
    }
    int value = 0;
    int digits = 0;
    for (; width > 0 && pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; --width, ++pos, ++digits)
        value = value * 10 + (text[pos] - '0');
    if (digits == 0)
        return std::nullopt;
    return negative ? -value : value;
}

namespace {

int hexdigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<unsigned> FieldReader::hexpair()
{
    // As strtoul reads base 16: an optional sign, an optional 0x prefix, then
    // digits, all within the width of two. "0x" alone reads as 0.
    skipspace();
    int width = 2;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
        --width;
    }
    unsigned value = 0;
    int digits = 0;
    if (width > 0 && pos < text.size() && text[pos] == '0') {
        ++pos;
        --width;
        ++digits;
        if (width > 0 && pos < text.size() && (text[pos] == 'x' || text[pos] == 'X')) {
            ++pos;
            --width;
        }
    }
    for (; width > 0 && pos < text.size() && hexdigit(text[pos]) >= 0; --width, ++pos, ++digits)
        value = value * 16 + static_cast<unsigned>(hexdigit(text[pos]));
    if (digits == 0)
        return std::nullopt;
    return negative ? 0u - value : value;
}

bool FieldReader::literal(char ch)
{
    if (pos < text.size() && text[pos] == ch) {
        ++pos;
        return true;
    }
    return false;
}

std::string readtitle(FieldReader& in)
{
    auto title = in.word();
    if (!title)
        return {};
    return std::string(title->substr(0, MAXNAME));
}

bool readsize(FieldReader& in, int& cols, int& rows)
{
    auto first = in.number(3);
    if (!first)
        return false;
    cols = *first;
    // A blank before the comma stops the size line, so rows stays as it was.
    if (!in.literal(','))
        return true;
    if (auto second = in.number(3))
        rows = *second;
    return true;
}

void readauthor(FieldReader& in, boards::AuthorText& author)
{
    if (auto name = in.word())
        boards::setauthor(author, *name);
}

FileStatus readheader(FieldReader& in, boards::Board& next, std::string& title)
{
    title = readtitle(in);
    int cols = next.cols;
    int rows = next.rows;
    // Without a title the size line is at the end of the text, or at a zero
    // byte, and fails as well.
    if (!readsize(in, cols, rows))
        return FileStatus::notpuzzle;
    if (!sizefits(cols, rows))
        return FileStatus::badsize;
    next.cols = static_cast<std::int16_t>(cols);
    next.rows = static_cast<std::int16_t>(rows);
    return FileStatus::ok;
}

FileResult loadtext(boards::Board& target, std::string_view path, FileResult (*parse)(boards::Board&, std::string_view))
{
    int error = 0;
    auto text = plat::read_dos_text(path, MAXFILESIZE, error);
    if (text) {
        // A dump of the screen must not replace a file the run has read.
        plat::note_run_input(plat::host_name(path));
        return parse(target, *text);
    }
    if (error == EFBIG)
        return {FileStatus::toolarge, 0, {}};
    return {FileStatus::cannotopen, error, {}};
}

}  // namespace files
