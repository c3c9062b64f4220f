#include "platform/window_font.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "system/dosfile.h"
#include "system/language.h"
#include "system/regular_file.h"
#include "system/terminal_text.h"

namespace plat {

namespace {

constexpr std::size_t PLANE_SIZE = 0x10000;
// Unifont's Japanese font is under 4 MiB, and even one of every plane far
// under this. A line is bounded by what parse_line takes (at most 73 bytes).
constexpr std::size_t FONT_LIMIT = std::size_t{16} << 20;

std::optional<unsigned> hex_value(std::string_view digits)
{
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    unsigned value = 0;
    for (char d : digits) {
        unsigned v;
        if (d >= '0' && d <= '9')
            v = d - '0';
        else if (d >= 'A' && d <= 'F')
            v = d - 'A' + 10;
        else if (d >= 'a' && d <= 'f')
            v = d - 'a' + 10;
        else
            return std::nullopt;
        value = value * 16 + v;
    }
    return value;
}

// One "CODE:BITMAP" line; 32 hex digits are an 8 x 16 glyph, 64 a 16 x 16 one.
bool parse_line(std::string_view line, unsigned& code, Glyph& glyph)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::optional<unsigned> c = hex_value(line.substr(0, colon));
    std::string_view bits = line.substr(colon + 1);
    if (!c || (bits.size() != 32 && bits.size() != 64))
        return false;
    const std::size_t per_row = bits.size() / 16;
    glyph.width = static_cast<std::uint8_t>(per_row * 4);
    for (int y = 0; y < 16; ++y) {
        const std::optional<unsigned> row = hex_value(bits.substr(y * per_row, per_row));
        if (!row)
            return false;
        glyph.rows[y] = static_cast<std::uint16_t>(per_row == 2 ? *row << 8 : *row);
    }
    code = *c;
    return true;
}

}  // namespace

bool Font::load(const std::string& path, std::string& error)
{
    // Read whole but bounded, and only from a regular file: a FIFO, a
    // device or a huge file named as the font neither blocks nor fills
    // the memory.
    std::string bytes;
    if (const int failed = read_bounded(path, FONT_LIMIT, bytes); failed == EFBIG) {
        error = plat::formatted(_("the font %s is not a Unifont .hex file (larger than %zu MiB)"),
                                plat::visible(path).c_str(), FONT_LIMIT >> 20);
        return false;
    }
    else if (failed != 0) {
        error = plat::formatted(_("cannot read the font %s (%s); install the unifont package or set TOV_FONT to a "
                                  "Unifont .hex file"),
                                plat::visible(path).c_str(), read_failure(failed).c_str());
        return false;
    }
    std::vector<Glyph> glyphs(PLANE_SIZE);
    std::string_view rest = bytes;
    int number = 0;
    int loaded = 0;
    while (!rest.empty()) {
        ++number;
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        unsigned code = 0;
        Glyph glyph;
        if (!parse_line(line, code, glyph)) {
            error = plat::formatted(_("the font %s is not a Unifont .hex file (line %d)"), plat::visible(path).c_str(), number);
            return false;
        }
        if (code < PLANE_SIZE) {  // glyphs beyond the plane cannot come from Shift-JIS
            glyphs[code] = glyph;
            ++loaded;
        }
    }
    if (loaded == 0) {
        error = plat::formatted(_("the font %s holds no glyphs"), plat::visible(path).c_str());
        return false;
    }
    glyphs_ = std::move(glyphs);
    return true;
}

const Glyph* Font::find(char32_t c) const
{
    if (c >= glyphs_.size() || glyphs_[c].width == 0)
        return nullptr;
    return &glyphs_[c];
}

std::string font_path()
{
    const char* path = std::getenv("TOV_FONT");
    return path && *path ? path : "/usr/share/unifont/unifont_jp.hex";
}

}  // namespace plat
