// Map: numbers and texts (points, the lines of text), the heading (title,
// size and author, the map of a cut board's parts), the board (clue cells,
// answer cells, grid, clue numbers), the contents list, a page, and the
// pages' markup and style.
#include "tovprint/web_paper.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "system/language.h"
#include "tovprint/book_page.h"
#include "tovprint/html_text.h"

namespace tovprint {

namespace {

constexpr double MAP_HEIGHT = 34;  // a cut board's map of its parts, at the heading's right

// A length in points to a hundredth, without trailing zeros: a hundredth of
// a point is less than a printer's dot.
std::string points(double value)
{
    std::string text = std::to_string(std::round(value * 100) / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// About how wide a text is in type of `size` points: a letter or digit is
// about 0.6 of its type across. The browser's font is not known here, so a
// line is squeezed to its room only where it would surely not fit.
double about(std::string_view utf8, double size)
{
    const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<double>(characters) * size * 0.6;
}

// A line of text on the page.
struct Line {
    double size = 0, x = 0, baseline = 0;
    double room = 0;  // squeezed to it where it would surely be wider; 0 for no room given
    const char* anchor = nullptr;  // "middle" or "end"; from x when none
    bool bold = false;
};

void text(std::string& svg, const std::string& words, const Line& line)
{
    svg += "<text x=\"" + points(line.x) + "\" y=\"" + points(line.baseline) + "\" font-size=\"" + points(line.size) +
           "\"";
    if (line.anchor)
        svg += std::string(" text-anchor=\"") + line.anchor + "\"";
    if (line.bold)
        svg += " font-weight=\"bold\"";
    if (line.room > 0 && about(words, line.size) > line.room)
        svg += " textLength=\"" + points(line.room) + "\" lengthAdjust=\"spacingAndGlyphs\"";
    svg += ">" + html_text(words) + "</text>";
}

void centred(std::string& svg, const std::string& words, double size, double left, double room, double baseline,
             bool bold = false)
{
    text(svg, words, {size, left + room / 2, baseline, room, "middle", bold});
}

// The warning under a title, on one line where it fits in type of 6 points
// or more, else on two at 6 points, broken at the blank nearest its middle.
void warning_lines(std::string& svg, const std::string& words, double left, double room, double baseline)
{
    const std::size_t blank = words.rfind(' ', words.size() / 2);
    if (about(words, WARNING_POINTS) * MIN_NUMBER_POINTS / WARNING_POINTS <= room || blank == std::string::npos) {
        centred(svg, words, WARNING_POINTS, left, room, baseline);
        return;
    }
    const double size = MIN_NUMBER_POINTS;
    centred(svg, words.substr(0, blank), size, left, room, baseline - size * 0.6);
    centred(svg, words.substr(blank + 1), size, left, room, baseline + size * 0.65);
}

// The whole board's outline cut into its parts, this part grey: where the
// page stands in the whole. Returns its width.
double part_map(std::string& svg, const PlacedBoard& b, const puzzles::Puzzle& puzzle, double right, double top)
{
    const double scale = MAP_HEIGHT / std::max(puzzle.width, puzzle.height);
    const double w = puzzle.width * scale, h = puzzle.height * scale, left = right - w;
    svg += "<rect x=\"" + points(left + b.part.cols.first * scale) + "\" y=\"" +
           points(top + b.part.rows.first * scale) + "\" width=\"" + points(b.part.cols.count * scale) +
           "\" height=\"" + points(b.part.rows.count * scale) + "\" fill=\"#999\"/>";
    svg += "<rect x=\"" + points(left) + "\" y=\"" + points(top) + "\" width=\"" + points(w) + "\" height=\"" +
           points(h) + "\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.5\"/>";
    return w;
}

void heading(std::string& svg, const PlacedBoard& b, const BookEntry& entry)
{
    const Printable& p = *entry.printable;
    const std::string title = numbered_title(b.puzzle + 1, p.title);
    if (b.answer) {
        centred(svg, title, ANSWER_TITLE_POINTS, b.left, b.heading_room, b.top + ANSWER_TITLE_POINTS, true);
        return;
    }
    double left = b.left, room = b.heading_room;
    if (b.cut()) {
        // The map at the right; the lines centred in what is left beside it.
        const double w = part_map(svg, b, p.puzzle, b.left + b.heading_room, b.top + 2);
        room -= 2 * (w + 6);
        left += w + 6;
    }
    centred(svg, title, TITLE_POINTS, left, room, b.top + TITLE_POINTS * 0.95, true);
    centred(svg, size_and_author(b, p), LINE_POINTS, left, room, b.top + TITLE_POINTS * 0.95 + LINE_POINTS * 1.6);
    if (!entry.warning.empty())
        warning_lines(svg, entry.warning, left, room, b.top + PUZZLE_HEADING);
}

// A path's lines, each from (x0, y) across to x1 or from (x, y0) down to y1.
void across_line(std::string& d, double x0, double y, double x1)
{
    d += "M" + points(x0) + " " + points(y) + "H" + points(x1);
}

void down_line(std::string& d, double x, double y0, double y1)
{
    d += "M" + points(x) + " " + points(y0) + "V" + points(y1);
}

void path(std::string& svg, const std::string& d, const std::string& paint)
{
    if (!d.empty())
        svg += "<path d=\"" + d + "\" " + paint + "/>";
}

// A position to a tenth of a point, for a number in its clue cell: closer
// than a printer's dot, and a byte shorter than a hundredth, which the many
// numbers of a large board feel.
std::string tenths(double value) { return points(std::round(value * 10) / 10); }

// A line of the whole board is heavy every fifth and at its edges; a part's
// edges frame it heavy too.
bool heavy(int line, const LineRange& range, int count)
{
    return line % 5 == 0 || line == count || line == range.first || line == range.end();
}

// The board's lines with the grid's top left corner at (0, 0): the light
// lines around the clue cells left of the grid and above it, then the
// grid's thin lines, and the heavy ones over them, whose square ends close
// the corners.
void board_lines(std::string& svg, const PlacedBoard& b, const puzzles::Puzzle& puzzle)
{
    const int cols = b.part.cols.count, rows = b.part.rows.count;
    const double right = cols * b.cell, bottom = rows * b.cell;
    const double thin = std::clamp(b.cell / 25, 0.3, 0.6);
    if (b.row_clue_cells > 0) {
        std::string d;
        const double clues_left = b.row_clue_left(0) - b.grid_left, clues_top = b.col_clue_top(0) - b.grid_top;
        for (int r = 0; r <= rows; ++r)
            across_line(d, clues_left, r * b.cell, 0);
        for (int k = 0; k < b.row_clue_cells; ++k)
            down_line(d, b.row_clue_left(k) - b.grid_left, 0, bottom);
        for (int c = 0; c <= cols; ++c)
            down_line(d, c * b.cell, clues_top, 0);
        for (int k = 0; k < b.col_clue_cells; ++k)
            across_line(d, 0, b.col_clue_top(k) - b.grid_top, right);
        path(svg, d, "stroke=\"#999\" stroke-width=\"" + points(thin) + "\" fill=\"none\"");
    }
    for (bool thick : {false, true}) {
        std::string d;
        for (int r = 0; r <= rows; ++r)
            if (heavy(b.part.rows.first + r, b.part.rows, puzzle.height) == thick)
                across_line(d, 0, r * b.cell, right);
        for (int c = 0; c <= cols; ++c)
            if (heavy(b.part.cols.first + c, b.part.cols, puzzle.width) == thick)
                down_line(d, c * b.cell, 0, bottom);
        path(svg, d,
             "stroke=\"#000\" fill=\"none\" stroke-width=\"" + points(thick ? 3 * thin : thin) +
                 "\" stroke-linecap=\"" + (thick ? "square" : "butt") + "\"");
    }
}

// An empty line shows its 0, as on the screen.
foreign::Runs shown(const foreign::Runs& runs) { return runs.empty() ? foreign::Runs{0} : runs; }

// The type of a clue's number in a cell `w` across: the group's, but for
// one of three digits, set smaller where it would fill more of its cell
// across than THREE_DIGIT_SHARE.
std::string number_type(const PlacedBoard& b, int run, double w)
{
    const std::string digits = std::to_string(run);
    const double across = static_cast<double>(digits.size()) * 0.56;
    if (digits.size() >= 3 && across * b.number_points > THREE_DIGIT_SHARE * w)
        return " font-size=\"" + points(THREE_DIGIT_SHARE * w / across) + "\"";
    return "";
}

std::string numbers_group(const PlacedBoard& b)
{
    return "<g font-size=\"" + points(b.number_points) + "\" text-anchor=\"middle\" dominant-baseline=\"central\">";
}

// A clue line's numbers as one text, each number a chunk of its own centred
// at the middle of its clue cell (xs, ys): the numbers of one digit from
// the line's start each a character placed by the text's lists of
// positions, every number after the first of more digits a span placed on
// its own, its digits together. A row's numbers share their y, which the
// characters after the first keep; a column's each take their x.
void clue_line(std::string& svg, const PlacedBoard& b, const foreign::Runs& runs, const std::vector<double>& xs,
               const std::vector<double>& ys, bool row, double w)
{
    std::size_t single = 0;
    while (single < runs.size() && runs[single] < 10)
        ++single;
    auto list = [&](const std::vector<double>& at, std::size_t count) {
        std::string text;
        for (std::size_t k = 0; k < count; ++k)
            text += (k == 0 ? "" : " ") + tenths(at[k]);
        return text;
    };
    svg += "<text";
    if (single > 0)
        svg += " x=\"" + list(xs, single) + "\"";
    if (row)
        svg += " y=\"" + tenths(ys[0]) + "\"";
    else if (single > 0)
        svg += " y=\"" + list(ys, single) + "\"";
    svg += ">";
    for (std::size_t k = 0; k < single; ++k)
        svg += std::to_string(runs[k]);
    for (std::size_t k = single; k < runs.size(); ++k) {
        svg += "<tspan x=\"" + tenths(xs[k]) + "\"";
        if (!row)
            svg += " y=\"" + tenths(ys[k]) + "\"";
        svg += number_type(b, runs[k], w) + ">" + std::to_string(runs[k]) + "</tspan>";
    }
    svg += "</text>";
}

// A line's numbers end next to the grid, as puzzle books set them: the last
// run's number in the clue cell beside its first cell. The part's rows'
// numbers and its columns', with the grid's top left corner at (0, 0).
void row_numbers(std::string& svg, const PlacedBoard& b, const puzzles::Puzzle& puzzle)
{
    svg += numbers_group(b);
    for (int r = 0; r < b.part.rows.count; ++r) {
        const foreign::Runs runs = shown(puzzle.rows[b.part.rows.first + r]);
        const int first = b.row_clue_cells - static_cast<int>(runs.size());
        std::vector<double> xs;
        for (std::size_t k = 0; k < runs.size(); ++k)
            xs.push_back(b.row_clue_left(first + static_cast<int>(k)) - b.grid_left + b.row_pitch / 2);
        clue_line(svg, b, runs, xs, {(r + 0.5) * b.cell}, true, b.row_pitch);
    }
    svg += "</g>";
}

void col_numbers(std::string& svg, const PlacedBoard& b, const puzzles::Puzzle& puzzle)
{
    svg += numbers_group(b);
    for (int c = 0; c < b.part.cols.count; ++c) {
        const foreign::Runs runs = shown(puzzle.cols[b.part.cols.first + c]);
        const int first = b.col_clue_cells - static_cast<int>(runs.size());
        std::vector<double> ys;
        for (std::size_t k = 0; k < runs.size(); ++k)
            ys.push_back(b.col_clue_top(first + static_cast<int>(k)) - b.grid_top + b.col_pitch / 2);
        clue_line(svg, b, runs, std::vector<double>(runs.size(), (c + 0.5) * b.cell), ys, false, b.cell);
    }
    svg += "</g>";
}

// An answer's filled cells, a rectangle for each run of them in a row.
void filled_cells(std::string& svg, const PlacedBoard& b, const foreign::Picture& answer)
{
    std::string d;
    for (int r = 0; r < b.part.rows.count; ++r)
        for (int c = 0; c < b.part.cols.count;) {
            if (!answer.at(b.part.rows.first + r, b.part.cols.first + c)) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < b.part.cols.count && answer.at(b.part.rows.first + r, b.part.cols.first + end))
                ++end;
            d += "M" + points(b.grid_left + c * b.cell) + " " + points(b.grid_top + r * b.cell) + "H" +
                 points(b.grid_left + end * b.cell) + "V" + points(b.grid_top + (r + 1) * b.cell) + "H" +
                 points(b.grid_left + c * b.cell) + "z";
            c = end;
        }
    path(svg, d, "fill=\"#000\"");
}

// The pages' markup as it is written: the pages, and what the parts of cut
// boards share, written once and used on every page that shows it.
struct Writer {
    const PaperBook& book;
    std::string defs;
    std::set<std::string> defined;

    // `draw` into the shared definitions under `id`, the first time; then
    // its use on the page with (0, 0) at (x, y).
    template <typename Draw>
    void shared(std::string& svg, const std::string& id, double x, double y, Draw draw)
    {
        if (defined.insert(id).second) {
            defs += "<g id=\"" + id + "\">";
            draw(defs);
            defs += "</g>";
        }
        svg += "<use href=\"#" + id + "\" x=\"" + points(x) + "\" y=\"" + points(y) + "\"/>";
    }

    // A board's lines and clues, drawn from its grid's corner. Those of a
    // board cut into parts are shared: the parts of a row of parts have the
    // same rows' clues, those of a column of parts the same columns', and
    // parts of the same size and the same place among the heavy lines the
    // same lines. So a board of a thousand parts writes each clue once.
    void board(std::string& svg, const PlacedBoard& b, const BookEntry& entry)
    {
        const Printable& p = *entry.printable;
        heading(svg, b, entry);
        if (b.answer && p.answer)
            filled_cells(svg, b, *p.answer);
        if (!b.cut()) {
            svg += "<g transform=\"translate(" + points(b.grid_left) + " " + points(b.grid_top) + ")\">";
            board_lines(svg, b, p.puzzle);
            if (!b.answer) {
                row_numbers(svg, b, p.puzzle);
                col_numbers(svg, b, p.puzzle);
            }
            svg += "</g>";
            return;
        }
        const std::string board_id = "tov-" + std::to_string(b.puzzle + 1) + (b.answer ? "a" : "p");
        const std::string lines_id = board_id + "-" + std::to_string(b.part.cols.count) + "-" +
                                     std::to_string(b.part.cols.first % 5) + "-" +
                                     std::to_string(b.part.rows.count) + "-" + std::to_string(b.part.rows.first % 5);
        shared(svg, lines_id, b.grid_left, b.grid_top, [&](std::string& into) { board_lines(into, b, p.puzzle); });
        if (b.answer)
            return;
        shared(svg, board_id + "-r" + std::to_string(b.part.down), b.grid_left, b.grid_top,
               [&](std::string& into) { row_numbers(into, b, p.puzzle); });
        shared(svg, board_id + "-c" + std::to_string(b.part.across), b.grid_left, b.grid_top,
               [&](std::string& into) { col_numbers(into, b, p.puzzle); });
    }

    void page_svg(std::string& svg, std::size_t index);
};

// A line for each puzzle: its number and title, size, how tovsolve decides
// it, its page, and its answer's page when the book has answers.
void contents(std::string& svg, const PaperBook& book, const PagePlan& page)
{
    const std::vector<PagePlan>& pages = book.pages;
    const bool answers = std::any_of(pages.begin(), pages.end(), [](const PagePlan& p) {
        return p.kind == PageKind::answers;
    });
    const double right = page.width - MARGIN, page_at = answers ? right - 48 : right;
    const double decided_at = page_at - 150, size_at = decided_at - 70;
    double baseline = MARGIN + PAGE_TITLE_HEADING + CONTENTS_POINTS;
    auto row = [&](const std::string& title, const std::string& size, const std::string& decided,
                   const std::string& on, const std::string& answer_on, bool bold) {
        text(svg, title, {CONTENTS_POINTS, MARGIN, baseline, size_at - 8 - MARGIN, nullptr, bold});
        text(svg, size, {CONTENTS_POINTS, size_at, baseline, decided_at - size_at - 8, nullptr, bold});
        text(svg, decided, {CONTENTS_POINTS, decided_at, baseline, page_at - decided_at - 40, nullptr, bold});
        text(svg, on, {CONTENTS_POINTS, page_at, baseline, 40, "end", bold});
        if (answers)
            text(svg, answer_on, {CONTENTS_POINTS, right, baseline, 44, "end", bold});
        baseline += CONTENTS_LEADING;
    };
    row(_("puzzle"), _("size"), _("decided by tovsolve"), _("page"), _("answer"), true);
    for (std::size_t i = 0; i < book.entries.size(); ++i) {
        const Printable& p = *book.entries[i].printable;
        row(numbered_title(i + 1, p.title), size_of(p.puzzle), book.entries[i].decided,
            std::to_string(page_of(pages, i, false)), answers ? std::to_string(page_of(pages, i, true)) : "", false);
    }
}

// What a page shows, in words, for assistive tools: its title and its
// boards' headings, and its number.
std::string page_label(const PaperBook& book, std::size_t index)
{
    const PagePlan& page = book.pages[index];
    std::string label = page.kind == PageKind::contents  ? std::string(_("Contents"))
                        : page.kind == PageKind::answers ? std::string(_("Solutions")) + ": "
                                                         : std::string();
    for (std::size_t k = 0; k < page.boards.size(); ++k) {
        const PlacedBoard& b = page.boards[k];
        label += (k == 0 ? "" : "; ") + numbered_title(b.puzzle + 1, book.entries.at(b.puzzle).printable->title);
        if (b.cut())
            label += ", " + plat::formatted(_("part %d of %d"), b.part.down * b.parts_across + b.part.across + 1,
                                            b.parts_across * b.parts_down);
    }
    if (book.pages.size() > 1)
        label += " (" + plat::formatted(_("page %zu of %zu"), index + 1, book.pages.size()) + ")";
    return label;
}

void Writer::page_svg(std::string& svg, std::size_t index)
{
    const PagePlan& page = book.pages[index];
    // One image to assistive tools, named by what it shows, rather than its
    // every number: a tagged print would carry an element for each.
    svg += "<svg class=\"tov-sheet\" viewBox=\"0 0 " + points(page.width) + " " + points(page.height) +
           "\" width=\"100%\" height=\"100%\" preserveAspectRatio=\"xMidYMin meet\" role=\"img\" aria-label=\"" +
           html_text(page_label(book, index)) + "\">";
    const double room = page.width - 2 * MARGIN;
    if (page.kind == PageKind::contents || page.kind == PageKind::answers)
        centred(svg, page.kind == PageKind::contents ? _("Contents") : _("Solutions"), PAGE_TITLE_POINTS, MARGIN, room,
                MARGIN + PAGE_TITLE_POINTS, true);
    if (page.kind == PageKind::contents)
        contents(svg, book, page);
    for (const PlacedBoard& b : page.boards)
        this->board(svg, b, book.entries.at(b.puzzle));
    if (book.pages.size() > 1)
        centred(svg, std::to_string(index + 1) + " / " + std::to_string(book.pages.size()), PAGE_NUMBER_POINTS, MARGIN,
                room, page.height - MARGIN - 4);
    svg += "</svg>";
}

// The sizes of the pages, each once, in the order they first come.
std::vector<std::pair<double, double>> page_sizes(const PaperBook& book)
{
    std::vector<std::pair<double, double>> sizes;
    for (const PagePlan& page : book.pages)
        if (std::find(sizes.begin(), sizes.end(), std::pair(page.width, page.height)) == sizes.end())
            sizes.emplace_back(page.width, page.height);
    return sizes;
}

std::size_t size_index(const std::vector<std::pair<double, double>>& sizes, const PagePlan& page)
{
    return static_cast<std::size_t>(std::find(sizes.begin(), sizes.end(), std::pair(page.width, page.height)) -
                                    sizes.begin());
}

}  // namespace

std::string paper_markup(const PaperBook& book, const std::string& unprinted, std::size_t most)
{
    std::string html = "<div class=\"tov-paper\">";
    if (book.pages.empty())
        return html + "<div class=\"tov-page tov-unprinted\">" + html_text(unprinted) + "</div></div>";
    const std::vector<std::pair<double, double>> sizes = page_sizes(book);
    Writer writer{book, {}, {}};
    std::string pages;
    for (std::size_t i = 0; i < book.pages.size(); ++i) {
        pages += "<div class=\"tov-page tov-size-" + std::to_string(size_index(sizes, book.pages[i])) + "\">";
        writer.page_svg(pages, i);
        pages += "</div>";
        if (pages.size() + writer.defs.size() > most)
            break;
    }
    // Nothing stands between the pages, not even a line end: a browser may
    // take the first page's paper from the first text, even a blank. What
    // the pages share comes after them.
    if (!writer.defs.empty())
        pages += "<svg class=\"tov-defs\" width=\"0\" height=\"0\"><defs>" + writer.defs + "</defs></svg>";
    return html + pages + "</div>";
}

std::string paper_style(const PaperBook& book)
{
    const std::vector<std::pair<double, double>> sizes = page_sizes(book);
    std::string style;
    for (std::size_t n = 0; n < sizes.size(); ++n) {
        const auto [width, height] = sizes[n];
        const std::string name = "tov-paper-" + std::to_string(n);
        style += "@page " + name + " { size: " + points(width) + "pt " + points(height) + "pt; margin: 0; }\n";
        style += ".tov-size-" + std::to_string(n) + " { page: " + name + "; width: min(" + points(width) +
                 "pt, 100vw); height: min(" + points(height - 1) + "pt, 100vh - 1pt); }\n";
    }
    if (!sizes.empty())
        style += "@media (scripting: none) { body { page: tov-paper-0; } }\n";
    return style;
}

}  // namespace tovprint
