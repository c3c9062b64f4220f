#include "platform/window_render.h"

#include <string>
#include <string_view>

#include "system/encoding.h"

namespace plat {

namespace {

constexpr char32_t NOT_DECODED = 0xFFFFFFFF;
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr int CELL_WIDTH = SCREEN_WIDTH / TEXT_COLUMNS;
constexpr int CELL_HEIGHT = SCREEN_HEIGHT / TEXT_LINES;

int utf8_length(unsigned char lead) { return lead < 0xC0 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2; }

// The character at the start of a UTF-8 text.
char32_t code_point(std::string_view utf8)
{
    if (utf8.empty())
        return REPLACEMENT;
    const auto b0 = static_cast<unsigned char>(utf8[0]);
    const int length = utf8_length(b0);
    if (b0 >= 0x80 && b0 < 0xC0)
        return REPLACEMENT;
    if (static_cast<int>(utf8.size()) < length)
        return REPLACEMENT;
    char32_t c = length == 1 ? b0 : b0 & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return c;
}

bool blank(const TextCell& cell) { return cell.half == Half::single && (cell.byte == ' ' || cell.byte == 0); }

}  // namespace

std::uint32_t argb_of(Level level)
{
    return 0xFF000000u | std::uint32_t{channel(level.r)} << 16 | std::uint32_t{channel(level.g)} << 8 |
           channel(level.b);
}

ScreenRenderer::ScreenRenderer(const Font& font) : font_(font), double_codes_(0x10000, NOT_DECODED)
{
    single_codes_.fill(NOT_DECODED);
}

char32_t ScreenRenderer::decode(std::uint8_t lead, std::optional<std::uint8_t> trail)
{
    char32_t& slot = trail ? double_codes_[lead << 8 | *trail] : single_codes_[lead];
    if (slot == NOT_DECODED) {
        std::string bytes(1, static_cast<char>(lead));
        if (trail)
            bytes += static_cast<char>(*trail);
        const std::optional<std::string> utf8 = sjis_to_utf8(bytes);
        slot = utf8 ? code_point(*utf8) : REPLACEMENT;
    }
    return slot;
}

// A glyph narrower than its cells is centred in them; a wider one shows its
// middle.
void ScreenRenderer::draw_character(std::uint32_t* argb, int line, int column, int cells, char32_t c) const
{
    const Glyph* glyph = font_.find(c);
    if (!glyph)
        glyph = font_.find(REPLACEMENT);
    const int width = cells * CELL_WIDTH;
    const int shift = glyph ? (width - glyph->width) / 2 : 0;
    for (int y = 0; y < CELL_HEIGHT; ++y) {
        std::uint32_t* row = argb + (line * CELL_HEIGHT + y) * SCREEN_WIDTH + column * CELL_WIDTH;
        for (int x = 0; x < width; ++x) {
            const int gx = x - shift;
            const bool lit = glyph && gx >= 0 && gx < glyph->width && glyph->lit(gx, y);
            row[x] = lit ? TEXT_INK : TEXT_PAPER;
        }
    }
}

// Each character takes the cells it would take on the text screen: two for a
// double-byte one. What does not fit on the line is not shown.
void ScreenRenderer::draw_composition(std::uint32_t* argb, TextPosition at, const std::string& utf8) const
{
    int column = at.column;
    for (std::size_t i = 0; i < utf8.size();) {
        const int length = utf8_length(static_cast<unsigned char>(utf8[i]));
        const std::string_view character = std::string_view(utf8).substr(i, length);
        i += length;
        const std::optional<std::string> sjis = utf8_to_sjis(character);
        const Glyph* glyph = font_.find(code_point(character));
        const int cells = sjis ? static_cast<int>(sjis->size()) : glyph && glyph->width > CELL_WIDTH ? 2 : 1;
        if (column + cells > TEXT_COLUMNS)
            break;
        draw_character(argb, at.line, column, cells, code_point(character));
        for (int x = 0; x < cells * CELL_WIDTH; ++x)
            argb[(at.line * CELL_HEIGHT + CELL_HEIGHT - 1) * SCREEN_WIDTH + column * CELL_WIDTH + x] = TEXT_INK;
        column += cells;
    }
}

void ScreenRenderer::compose(const Machine& m, std::uint32_t* argb, const Overlay& overlay)
{
    std::array<std::uint32_t, PALETTE_SIZE> colours;
    for (int i = 0; i < PALETTE_SIZE; ++i)
        colours[i] = argb_of(m.screen.palette[i]);
    for (std::size_t i = 0; i < m.screen.plane.size(); ++i)
        argb[i] = colours[m.screen.plane[i] & 15];

    for (int line = 0; line < TEXT_LINES; ++line) {
        const auto& cells = m.text[line];
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            const TextCell& cell = cells[column];
            if (blank(cell))
                continue;
            const bool pair = cell.half == Half::lead && column + 1 < TEXT_COLUMNS &&
                              cells[column + 1].half == Half::trail;
            if (pair) {
                draw_character(argb, line, column, 2, decode(cell.byte, cells[column + 1].byte));
                ++column;
            } else {
                draw_character(argb, line, column, 1, decode(cell.byte, std::nullopt));
            }
        }
    }

    const auto on_screen = [](TextPosition p) {
        return p.line >= 0 && p.line < TEXT_LINES && p.column >= 0 && p.column < TEXT_COLUMNS;
    };
    if (const std::optional<TextPosition>& cursor = overlay.cursor; cursor && on_screen(*cursor))
        for (int y = CELL_HEIGHT - 2; y < CELL_HEIGHT; ++y)
            for (int x = 0; x < CELL_WIDTH; ++x)
                argb[(cursor->line * CELL_HEIGHT + y) * SCREEN_WIDTH + cursor->column * CELL_WIDTH + x] = TEXT_INK;
    if (const TextPosition at{m.cursor_line, m.cursor_column}; !overlay.composition.empty() && on_screen(at))
        draw_composition(argb, at, overlay.composition);
}

}  // namespace plat
