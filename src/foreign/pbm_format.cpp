#include "foreign/pbm_format.h"

#include <algorithm>

#include "system/language.h"

namespace foreign {

namespace {

struct PbmReader {
    std::string_view bytes;
    std::size_t pos = 0;
    int cell = 0;  // the block size a header comment records

    bool white(char ch) const { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

    // White space and comments before a header field.
    void skip()
    {
        while (pos < bytes.size()) {
            if (bytes[pos] == '#') {
                std::size_t start = pos + 1;
                while (pos < bytes.size() && bytes[pos] != '\n' && bytes[pos] != '\r')
                    ++pos;
                comment(bytes.substr(start, pos - start));
            } else if (white(bytes[pos])) {
                ++pos;
            } else {
                return;
            }
        }
    }

    // "# Tovarin cell N" records the block size N.
    void comment(std::string_view text)
    {
        auto trimmed = [](std::string_view t) { return t.substr(std::min(t.size(), t.find_first_not_of(' '))); };
        text = trimmed(text);
        std::string_view key = plat::CELL_KEYWORD;
        if (!text.starts_with(key) || !text.substr(key.size()).starts_with(' '))
            return;
        text = trimmed(text.substr(key.size()));
        int value = 0;
        for (char ch : text) {
            if (ch < '0' || ch > '9' || value > plat::MAXIMAGESIDE)
                return;
            value = value * 10 + (ch - '0');
        }
        if (!text.empty() && value <= plat::MAXIMAGESIDE)
            cell = value;
    }

    // A decimal header number, at most `limit`; -1 when none is there, -2
    // when it is larger.
    long number(long limit)
    {
        skip();
        long value = 0;
        std::size_t start = pos;
        while (pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9') {
            value = value * 10 + (bytes[pos] - '0');
            ++pos;
            if (value > limit)
                return -2;
        }
        return pos == start ? -1 : value;
    }
};

}  // namespace

bool readpbm(std::string_view bytes, plat::GreyImage& image, std::string& error)
{
    if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '1' && bytes[1] != '4')) {
        error = _("not a PBM file (P1 or P4)");
        return false;
    }
    bool plain = bytes[1] == '1';
    PbmReader in{bytes, 2};
    long width = in.number(plat::MAXIMAGESIDE);
    long height = width < 0 ? width : in.number(plat::MAXIMAGESIDE);
    if (width == -2 || height == -2) {
        error = plat::formatted(_("the image is larger than %d pixels a side"), plat::MAXIMAGESIDE);
        return false;
    }
    if (width < 1 || height < 1) {
        error = _("the header gives no width and height");
        return false;
    }
    // A file too short for its pixels is known before they are made room
    // for: a plain pixel takes a byte at least, a raw row whole bytes after
    // the header's one white space.
    std::size_t rowbytes = plain ? static_cast<std::size_t>(width) : (static_cast<std::size_t>(width) + 7) / 8;
    std::size_t rest = bytes.size() - in.pos;
    if (plain && rest < rowbytes * height) {
        error = plat::formatted(_("the file holds fewer than the %ld pixels its header gives"), width * height);
        return false;
    }
    if (!plain && rest > 0 && rest - 1 < rowbytes * height) {
        error = plat::formatted(_("the file ends in row %zu"), (rest - 1) / rowbytes + 1);
        return false;
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.cell = in.cell;
    image.levels.assign(static_cast<std::size_t>(width) * height, 255);
    if (plain) {
        for (std::size_t i = 0; i < image.levels.size(); ++i) {
            while (in.pos < bytes.size() && in.white(bytes[in.pos]))
                ++in.pos;
            if (in.pos >= bytes.size() || (bytes[in.pos] != '0' && bytes[in.pos] != '1')) {
                const std::size_t row = i / width + 1;
                error = in.pos >= bytes.size()
                            ? plat::formatted(_("the file ends in row %zu"), row)
                            : plat::formatted(_("row %zu holds \"%c\"; a pixel is 0 or 1"), row, bytes[in.pos]);
                return false;
            }
            image.levels[i] = bytes[in.pos++] == '1' ? 0 : 255;
        }
        return true;
    }
    // One white space character ends the header of the raw form.
    if (in.pos >= bytes.size() || !in.white(bytes[in.pos])) {
        error = _("no white space between the header and the pixels");
        return false;
    }
    ++in.pos;
    for (long y = 0; y < height; ++y) {
        if (bytes.size() - in.pos < rowbytes) {
            error = plat::formatted(_("the file ends in row %zu"), static_cast<std::size_t>(y + 1));
            return false;
        }
        for (long x = 0; x < width; ++x) {
            auto byte = static_cast<unsigned char>(bytes[in.pos + x / 8]);
            if (byte >> (7 - x % 8) & 1)
                image.levels[static_cast<std::size_t>(y) * width + x] = 0;
        }
        in.pos += rowbytes;
    }
    return true;
}

std::string pbmbytes(const plat::BitImage& image)
{
    std::string bytes = "P4\n";
    if (image.cell > 0)
        bytes += "# " + std::string(plat::CELL_KEYWORD) + " " + std::to_string(image.cell) + "\n";
    bytes += std::to_string(image.width) + " " + std::to_string(image.height) + "\n";
    bytes.append(reinterpret_cast<const char*>(image.bits.data()), image.bits.size());
    return bytes;
}

}  // namespace foreign
