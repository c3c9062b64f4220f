#include "foreign/nonogram.h"

#include <algorithm>

#include "system/language.h"

namespace foreign {

Picture emptypicture(int width, int height)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.cells.assign(static_cast<std::size_t>(width) * height, 0);
    return picture;
}

Runs runsof(const std::vector<bool>& line)
{
    Runs runs;
    int run = 0;
    for (bool filled : line) {
        if (filled) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0)
        runs.push_back(run);
    return runs;
}

namespace {

Runs rowruns(const Picture& picture, int row)
{
    std::vector<bool> line(picture.width);
    for (int c = 0; c < picture.width; ++c)
        line[c] = picture.at(row, c);
    return runsof(line);
}

Runs colruns(const Picture& picture, int col)
{
    std::vector<bool> line(picture.height);
    for (int r = 0; r < picture.height; ++r)
        line[r] = picture.at(r, col);
    return runsof(line);
}

}  // namespace

Nonogram nonogramof(const Picture& picture)
{
    Nonogram puzzle;
    puzzle.width = picture.width;
    puzzle.height = picture.height;
    for (int r = 0; r < picture.height; ++r)
        puzzle.rows.push_back(rowruns(picture, r));
    for (int c = 0; c < picture.width; ++c)
        puzzle.cols.push_back(colruns(picture, c));
    puzzle.goal = picture;
    return puzzle;
}

std::optional<std::string> goalmismatch(const Nonogram& puzzle)
{
    if (!puzzle.goal)
        return std::nullopt;
    const Picture& goal = *puzzle.goal;
    if (goal.width != puzzle.width || goal.height != puzzle.height)
        return plat::formatted(_("the picture is %d x %d, the clues %d x %d"), goal.width, goal.height, puzzle.width,
                               puzzle.height);
    for (int r = 0; r < puzzle.height; ++r)
        if (rowruns(goal, r) != puzzle.rows[r])
            return plat::formatted(_("row %d"), r + 1);
    for (int c = 0; c < puzzle.width; ++c)
        if (colruns(goal, c) != puzzle.cols[c])
            return plat::formatted(_("column %d"), c + 1);
    return std::nullopt;
}

namespace {

// `where` names a line by its number: "row %d" or "column %d".
std::optional<std::string> lineproblem(const std::vector<Runs>& lines, const char* where, const ReadLimits& limits)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Runs& runs = lines[i];
        const std::string line = plat::formatted(plat::translated(where), static_cast<int>(i + 1));
        if (runs.size() > static_cast<std::size_t>(limits.maxruns))
            return plat::formatted(_("%s has %zu numbers; at most %d fit a line"), line.c_str(), runs.size(),
                                   limits.maxruns);
        for (int run : runs)
            if (run < 1 || run > limits.maxrun)
                return plat::formatted(_("%s has the number %d; runs are 1 to %d"), line.c_str(), run, limits.maxrun);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> limitproblem(int width, int height, const std::vector<Runs>& rows,
                                        const std::vector<Runs>& cols, const ReadLimits& limits)
{
    if (width < 0 || width > limits.maxside || height < 0 || height > limits.maxside)
        return plat::formatted(_("the board is %d x %d; at most %d x %d fits"), width, height, limits.maxside,
                               limits.maxside);
    if (rows.size() != static_cast<std::size_t>(height) || cols.size() != static_cast<std::size_t>(width))
        return std::string(_("the clue lists do not match the board's size"));
    if (auto problem = lineproblem(rows, N_("row %d"), limits))
        return problem;
    return lineproblem(cols, N_("column %d"), limits);
}

namespace {

// The length of the UTF-8 character at the start of `text`, or 0 when it
// begins with no well-formed one.
std::size_t utf8length(std::string_view text)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                       : lead >= 0xF0 && lead <= 0xF4   ? 4
                                                                        : 0;
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    // No overlong forms, no surrogates, nothing beyond U+10FFFF, and neither
    // U+FFFE nor U+FFFF, which no XML file may hold.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90) ||
        (lead == 0xF4 && byte(1) > 0x8F) || (lead == 0xEF && byte(1) == 0xBF && byte(2) >= 0xBE))
        return 0;
    return length;
}

}  // namespace

std::string plaintext(std::string_view text)
{
    std::string plain;
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F || byte == ' ') {
            blank = !plain.empty();
            ++i;
            continue;
        }
        if (blank)
            plain += ' ';
        blank = false;
        std::size_t length = utf8length(text.substr(i));
        if (length == 0) {
            plain += "\xEF\xBF\xBD";
            ++i;
        } else {
            plain.append(text.substr(i, length));
            i += length;
        }
    }
    return plain;
}

bool cuttext(std::string& text)
{
    std::size_t at = 0;
    for (std::size_t chars = 0; at < text.size() && chars < MAXTEXTCHARS; ++chars)
        at += std::max<std::size_t>(1, utf8length(std::string_view(text).substr(at)));
    if (at >= text.size())
        return false;
    text.resize(at);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return true;
}

}  // namespace foreign
