#include "platform/text_screen.h"

#include <algorithm>
#include <cstdint>

#include "system/encoding.h"
#include "platform/machine.h"

namespace plat::text {

namespace {

struct WriterState {
    long long scrolled = 0;   // lines that have left the top of the screen
    int pending_lead = -1;    // a lead byte whose trail byte has not come yet
};

WriterState writer;

Machine& m() { return machine(); }

TextCell& cell(int line, int column) { return m().text[line][column]; }

// Blanks one cell; a double-byte character loses its other half too, so no
// half character is ever left on the screen.
void blank(int line, int column)
{
    TextCell& c = cell(line, column);
    if (c.half == Half::lead && column + 1 < TEXT_COLUMNS)
        cell(line, column + 1) = TextCell{};
    if (c.half == Half::trail && column > 0)
        cell(line, column - 1) = TextCell{};
    c = TextCell{};
}

void scroll_up()
{
    auto& text = m().text;
    std::move(text.begin() + 1, text.end(), text.begin());
    text.back().fill(TextCell{});
    ++writer.scrolled;
}

void line_feed()
{
    if (m().cursor_line + 1 >= TEXT_LINES)
        scroll_up();
    else
        ++m().cursor_line;
}

void advance(int columns)
{
    m().cursor_column += columns;
    if (m().cursor_column >= TEXT_COLUMNS) {
        m().cursor_column = 0;
        line_feed();
    }
}

void put_single(std::uint8_t byte)
{
    blank(m().cursor_line, m().cursor_column);
    cell(m().cursor_line, m().cursor_column) = TextCell{byte, Half::single};
    advance(1);
}

void put_double(std::uint8_t lead, std::uint8_t trail)
{
    // A character that would start in the last column goes whole to the next line.
    if (m().cursor_column == TEXT_COLUMNS - 1) {
        blank(m().cursor_line, m().cursor_column);
        advance(1);
    }
    const int line = m().cursor_line, column = m().cursor_column;
    blank(line, column);
    blank(line, column + 1);
    cell(line, column) = TextCell{lead, Half::lead};
    cell(line, column + 1) = TextCell{trail, Half::trail};
    advance(2);
}

void put_control(std::uint8_t byte)
{
    switch (byte) {
    case '\r':
        m().cursor_column = 0;
        break;
    case '\n':
        line_feed();
        break;
    case '\t':
        do
            put_single(' ');
        while (m().cursor_column % 8 != 0);
        break;
    case '\b':
        if (m().cursor_column > 0)
            --m().cursor_column;
        break;
    default:
        break;
    }
}

}  // namespace

void put(std::string_view bytes)
{
    for (unsigned char b : bytes) {
        if (writer.pending_lead >= 0) {
            const auto lead = static_cast<std::uint8_t>(writer.pending_lead);
            writer.pending_lead = -1;
            if (sjis_trail(b)) {
                put_double(lead, b);
                continue;
            }
            put_single(lead);  // not a character after all: shown as it came
        }
        if (sjis_lead(b))
            writer.pending_lead = b;
        else if (b < 0x20 || b == 0x7F)
            put_control(b);
        else
            put_single(b);
    }
    ++m().text_version;
}

void clear()
{
    for (auto& line : m().text)
        line.fill(TextCell{});
    m().cursor_line = 0;
    m().cursor_column = 0;
    writer.pending_lead = -1;
    ++m().text_version;
}

Place cursor() { return {writer.scrolled + m().cursor_line, m().cursor_column}; }

void erase_back_to(Place from)
{
    long long line = from.line - writer.scrolled;
    int column = from.column;
    if (line < 0) {
        line = 0;
        column = 0;
    }
    const Place to = cursor();
    for (long long l = line; l <= to.line - writer.scrolled; ++l) {
        const int first = l == line ? column : 0;
        const int end = l == to.line - writer.scrolled ? to.column : TEXT_COLUMNS;
        for (int c = first; c < end; ++c)
            blank(static_cast<int>(l), c);
    }
    m().cursor_line = static_cast<int>(line);
    m().cursor_column = column;
    ++m().text_version;
}

std::string dump()
{
    std::string out;
    for (const auto& line : m().text) {
        std::string utf8, bytes;
        for (const TextCell& c : line) {
            if (c.half == Half::single && sjis_lead(c.byte)) {
                // A lead byte that came without its trail: it must not pair
                // with the next cell.
                utf8 += sjis_to_utf8_lossy(bytes) + "\xEF\xBF\xBD";
                bytes.clear();
            } else {
                bytes += static_cast<char>(c.byte);
            }
        }
        utf8 += sjis_to_utf8_lossy(bytes);
        utf8.erase(utf8.find_last_not_of(' ') + 1);
        out += utf8;
        out += '\n';
    }
    return out;
}

}  // namespace plat::text
