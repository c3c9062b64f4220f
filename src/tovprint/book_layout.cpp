#include "tovprint/book_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "system/language.h"

namespace tovprint {

namespace {

// The part of a page the boards may take.
struct Area {
    double left = 0, top = 0, width = 0, height = 0;
};

struct Page {
    double width = 0, height = 0;
};

Page page_of_paper(const Paper& paper, bool turned)
{
    const Paper p = turned ? across(paper) : paper;
    return {p.width, p.height};
}

Area area_of(const Page& page, bool numbered, bool titled)
{
    const double top = MARGIN + (titled ? PAGE_TITLE_HEADING : 0);
    const double bottom = page.height - MARGIN - (numbered ? FOOTER : 0);
    return {MARGIN, top, page.width - 2 * MARGIN, bottom - top};
}

double heading_of(const BoardShape& shape, bool answer)
{
    return answer ? ANSWER_HEADING : PUZZLE_HEADING + (shape.warned ? WARNING_HEADING : 0);
}

// A board's clue cells are its grid's, unless its clues would take more
// than half the area's side: then they narrow as far as the smallest clue
// type allows, so that a line of many runs still leaves room for cells.
double clue_pitch(int cells, double cell, double side, double least)
{
    if (cells == 0 || cells * cell <= side / 2)
        return cell;
    return std::max(least, std::min(cell, side / 2 / cells));
}

// A board (or part) laid out at `cell`, its heading at (0, 0); false when
// its clues leave no room for one cell in `area`.
bool board_at(const BoardShape& shape, bool answer, const BoardPart& part, double cell, const Area& area,
              PlacedBoard& board)
{
    board.answer = answer;
    board.part = part;
    board.cell = cell;
    board.row_clue_cells = answer ? 0 : shape.row_clue_cells;
    board.col_clue_cells = answer ? 0 : shape.col_clue_cells;
    const double heading = heading_of(shape, answer);
    board.row_pitch = clue_pitch(board.row_clue_cells, cell, area.width,
                                 shape.three_digits ? std::min(cell, MIN_THREE_DIGIT_PITCH) : MIN_CLUE_PITCH);
    board.col_pitch = clue_pitch(board.col_clue_cells, cell, area.height - heading, MIN_STACK_PITCH);
    board.number_points = std::min(NUMBER_SHARE * std::min(cell, board.row_pitch), board.col_pitch / STACK_SHARE);
    const double row_clues = board.row_clue_cells * board.row_pitch;
    const double col_clues = board.col_clue_cells * board.col_pitch;
    board.width = row_clues + part.cols.count * cell;
    board.grid_left = row_clues;
    board.grid_top = heading + col_clues;
    return row_clues + cell <= area.width + 1e-9 && heading + col_clues + cell <= area.height + 1e-9;
}

double height_of(const PlacedBoard& board) { return board.grid_top + board.part.rows.count * board.cell; }

void move_by(PlacedBoard& board, double x, double y)
{
    board.left += x;
    board.top += y;
    board.grid_left += x;
    board.grid_top += y;
}

BoardPart whole(const BoardShape& shape) { return {{0, shape.cols}, {0, shape.rows}, 0, 0}; }

// Boards `first` to `first + count - 1` of `shapes` at `cell`, in shelves:
// left to right while they fit across, each shelf centred, the shelves from
// the area's top down. False when they do not fit; `placed` is filled only
// when they do.
bool shelve(const std::vector<BoardShape>& shapes, std::size_t first, std::size_t count, bool answer, double cell,
            const Area& area, std::vector<PlacedBoard>* placed)
{
    std::vector<PlacedBoard> boards;
    for (std::size_t i = first; i < first + count; ++i) {
        PlacedBoard board;
        board.puzzle = i;
        if (!board_at(shapes[i], answer, whole(shapes[i]), cell, area, board) || board.width > area.width + 1e-9)
            return false;
        boards.push_back(board);
    }
    // Shelves as ranges of `boards`.
    std::vector<std::pair<std::size_t, std::size_t>> shelves;
    double y = 0, shelf_height = 0, x = 0;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const double w = boards[i].width, h = height_of(boards[i]);
        if (!shelves.empty() && x + GAP + w <= area.width + 1e-9) {
            x += GAP + w;
            shelves.back().second = i + 1;
            shelf_height = std::max(shelf_height, h);
            continue;
        }
        if (!shelves.empty())
            y += shelf_height + GAP;
        shelves.push_back({i, i + 1});
        x = w;
        shelf_height = h;
    }
    if (y + shelf_height > area.height + 1e-9)
        return false;
    if (!placed)
        return true;
    y = area.top;
    for (auto [from, to] : shelves) {
        double across = GAP * static_cast<double>(to - from - 1), tallest = 0;
        for (std::size_t i = from; i < to; ++i) {
            across += boards[i].width;
            tallest = std::max(tallest, height_of(boards[i]));
        }
        double left = area.left + (area.width - across) / 2;
        // Each heading takes its board's width and a share of what the shelf
        // leaves over, centred over its board.
        const double spare = (area.width - across) / static_cast<double>(to - from);
        for (std::size_t i = from; i < to; ++i) {
            boards[i].heading_room = to - from == 1 ? area.width : boards[i].width + GAP + spare;
            const double heading_left =
                to - from == 1 ? area.left : left + boards[i].width / 2 - boards[i].heading_room / 2;
            move_by(boards[i], left, y);
            boards[i].left = heading_left;
            left += boards[i].width + GAP;
        }
        y += tallest + GAP;
    }
    *placed = std::move(boards);
    return true;
}

// The largest cell from `least` to `most` for which `fits` holds, which
// it does at `least`.
double largest_cell(double least, double most, const std::function<bool(double)>& fits)
{
    if (fits(most))
        return most;
    for (int i = 0; i < 40; ++i) {
        const double middle = (least + most) / 2;
        (fits(middle) ? least : most) = middle;
    }
    return least;
}

struct Planner {
    const std::vector<BoardShape>& shapes;
    const BookSettings& settings;
    bool numbered;
    std::vector<PagePlan>& pages;
    std::string& error;

    std::vector<bool> orientations() const
    {
        return settings.landscape ? std::vector<bool>{true} : std::vector<bool>{false, true};
    }

    // A puzzle's parts at `cell`, none when its clues leave no room.
    std::vector<BoardPart> parts_at(const BoardShape& shape, bool answer, double cell, const Area& area) const
    {
        PlacedBoard board;
        if (!board_at(shape, answer, whole(shape), cell, area, board))
            return {};
        const double heading = heading_of(shape, answer);
        return board_parts(shape.cols, shape.rows,
                           {area.width, area.height - heading, cell, board.grid_left, board.grid_top - heading});
    }

    // A board that fits no page whole at the smallest cell: a page for each
    // part, on the paper that takes the fewest, at the largest cell that
    // keeps that many.
    bool cut(std::size_t index, bool answer, double least, double most, bool titled)
    {
        const BoardShape& shape = shapes[index];
        std::size_t fewest = 0;
        bool turned = false;
        for (bool turn : orientations()) {
            const std::size_t count =
                parts_at(shape, answer, least, area_of(page_of_paper(settings.paper, turn), numbered, titled)).size();
            if (count != 0 && (fewest == 0 || count < fewest)) {
                fewest = count;
                turned = turn;
            }
        }
        if (fewest == 0) {
            error = plat::formatted(_("puzzle %zu: its clues do not fit on the paper %s even in the smallest type: "
                                      "give larger paper (--paper) or --landscape"),
                                    index + 1, settings.paper.name.c_str());
            return false;
        }
        const Page page = page_of_paper(settings.paper, turned);
        const Area area = area_of(page, numbered, titled);
        const double cell = largest_cell(
            least, most, [&](double c) { return parts_at(shape, answer, c, area).size() == fewest; });
        const std::vector<BoardPart> parts = parts_at(shape, answer, cell, area);
        int across = 0, down = 0;
        for (const BoardPart& part : parts) {
            across = std::max(across, part.across + 1);
            down = std::max(down, part.down + 1);
        }
        for (const BoardPart& part : parts) {
            PlacedBoard board;
            board.puzzle = index;
            board_at(shape, answer, part, cell, area, board);
            board.parts_across = across;
            board.parts_down = down;
            board.heading_room = area.width;
            move_by(board, area.left + (area.width - board.width) / 2, area.top);
            board.left = area.left;
            pages.push_back({answer ? PageKind::answers : PageKind::puzzles, page.width, page.height, {board}});
        }
        return true;
    }

    bool section(bool answer)
    {
        const double least = answer ? MIN_ANSWER_CELL : MIN_PUZZLE_CELL;
        const double most = answer ? MAX_ANSWER_CELL : MAX_PUZZLE_CELL;
        const bool titled = answer;
        const std::size_t cap = answer || settings.per_page <= 0 ? shapes.size() : std::size_t(settings.per_page);
        for (std::size_t i = 0; i < shapes.size();) {
            // As many as fit on the paper upright or turned, whichever takes
            // more (upright when both take as many).
            std::size_t count = 0;
            Page page;
            Area area;
            for (bool turn : orientations()) {
                const Page p = page_of_paper(settings.paper, turn);
                const Area a = area_of(p, numbered, titled);
                std::size_t n = 0;
                while (i + n < shapes.size() && n < cap && shelve(shapes, i, n + 1, answer, least, a, nullptr))
                    ++n;
                if (n > count) {
                    count = n;
                    page = p;
                    area = a;
                }
            }
            PagePlan plan{answer ? PageKind::answers : PageKind::puzzles, page.width, page.height, {}};
            if (count >= 2) {
                const double cell = largest_cell(
                    least, most, [&](double c) { return shelve(shapes, i, count, answer, c, area, nullptr); });
                shelve(shapes, i, count, answer, cell, area, &plan.boards);
                pages.push_back(std::move(plan));
                i += count;
                continue;
            }
            // One board alone: on the paper upright or turned, whichever
            // prints it larger.
            double best = 0;
            for (bool turn : orientations()) {
                const Page alone = page_of_paper(settings.paper, turn);
                const Area room = area_of(alone, numbered, titled);
                if (!shelve(shapes, i, 1, answer, least, room, nullptr))
                    continue;
                const double cell = largest_cell(
                    least, most, [&](double c) { return shelve(shapes, i, 1, answer, c, room, nullptr); });
                if (cell > best) {
                    best = cell;
                    plan.width = alone.width;
                    plan.height = alone.height;
                    plan.boards.clear();
                    shelve(shapes, i, 1, answer, cell, room, &plan.boards);
                }
            }
            if (best > 0)
                pages.push_back(std::move(plan));
            else if (!cut(i, answer, least, most, titled))
                return false;
            ++i;
        }
        return true;
    }
};

}  // namespace

int contents_lines(double page_height, bool numbered)
{
    // A line of column names heads the list.
    const double room = page_height - 2 * MARGIN - (numbered ? FOOTER : 0) - PAGE_TITLE_HEADING;
    return std::max(0, static_cast<int>(std::floor(room / CONTENTS_LEADING)) - 1);
}

bool plan_book(const std::vector<BoardShape>& shapes, const BookSettings& settings, std::vector<PagePlan>& pages,
               std::string& error)
{
    // A book of one page carries no page number, so its board has the
    // footer's room too.
    for (bool numbered : {shapes.size() > 1 || settings.answers, true}) {
        pages.clear();
        const Page first = page_of_paper(settings.paper, settings.landscape);
        if (shapes.size() > 1 && shapes.size() <= static_cast<std::size_t>(contents_lines(first.height, numbered)))
            pages.push_back({PageKind::contents, first.width, first.height, {}});
        Planner planner{shapes, settings, numbered, pages, error};
        if (!planner.section(false) || (settings.answers && !planner.section(true)))
            return false;
        if (numbered || pages.size() == 1)
            return true;
    }
    return true;
}

int page_of(const std::vector<PagePlan>& pages, std::size_t puzzle, bool answer)
{
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PlacedBoard& board : pages[p].boards)
            if (board.puzzle == puzzle && board.answer == answer)
                return static_cast<int>(p) + 1;
    return 0;
}

}  // namespace tovprint
